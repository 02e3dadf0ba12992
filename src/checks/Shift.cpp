// Stub bodies, filled in family by family.
#include "checks/InstrFamilies.h"

int sla2NWCS(int /*line*/) { return 0; }
int sra2NWCS(int /*line*/) { return 0; }
int sll2NWCS(int /*line*/) { return 0; }
int srl2NWCS(int /*line*/) { return 0; }
int sla2NWP(int /*line*/) { return 0; }
int sra2NWP(int /*line*/) { return 0; }
int sll2NWP(int /*line*/) { return 0; }
int srl2NWP(int /*line*/) { return 0; }
int sla2NACS(int /*line*/) { return 0; }
int sra2NACS(int /*line*/) { return 0; }
int sll2NACS(int /*line*/) { return 0; }
int srl2NACS(int /*line*/) { return 0; }
int sla2AP(int /*line*/) { return 0; }
int sra2AP(int /*line*/) { return 0; }
int sll2AP(int /*line*/) { return 0; }
int srl2AP(int /*line*/) { return 0; }
int slaCkNH(int /*line*/) { return 0; }
int sraCkNH(int /*line*/) { return 0; }
int sllCkNH(int /*line*/) { return 0; }
int srlCkNH(int /*line*/) { return 0; }
