// The AP and WP pipelines keep a place for a comma pass before the operand checks.
// No step marks a line for it, so it examines no line; the faults it is named after (a
// comma after the last operand, two operands without a comma between them) are
// reported by the operand checks themselves.
#include "checks/CommaPrePass.h"

int CkNextOprndAriWithCommaAP_CS(int /*prg*/) { return 0; }
int CkNextOprndAriWithCommaWP_CS(int /*prg*/) { return 0; }
