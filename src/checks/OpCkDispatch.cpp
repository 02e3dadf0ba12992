#include "checks/OpCkDispatch.h"

#include "checks/DirectiveCalls.h"
#include "checks/InstrFamilies.h"
#include "checks/InstrTable.h"
#include "store/CorrectScode.h"

int OpCkNWCS(int) { return 0; }
int OpCkWPCS(int) { return 0; }
int OpCkNA10CS(int) { return 0; }
int OpCkAP10CS(int) { return 0; }
int TCorrectScode::OpCk(int) { return 0; }
