// Stub bodies, filled in family by family.
#include "checks/InstrFamilies.h"

int adda2NWCS(int /*line*/) { return 0; }
int addl2NWCS(int /*line*/) { return 0; }
int suba2NWCS(int /*line*/) { return 0; }
int subl2NWCS(int /*line*/) { return 0; }
int and2NWCS(int /*line*/) { return 0; }
int or2NWCS(int /*line*/) { return 0; }
int xor2NWCS(int /*line*/) { return 0; }
int adda2NWPCS(int /*line*/) { return 0; }
int addl2NWPCS(int /*line*/) { return 0; }
int suba2NWP(int /*line*/) { return 0; }
int subl2NWP(int /*line*/) { return 0; }
int and2NWPCS(int /*line*/) { return 0; }
int or2NWPCS(int /*line*/) { return 0; }
int xor2NWPCS(int /*line*/) { return 0; }
int adda2NACS(int /*line*/) { return 0; }
int addl2NACS(int /*line*/) { return 0; }
int suba2NACS(int /*line*/) { return 0; }
int subl2NACS(int /*line*/) { return 0; }
int and2NACS(int /*line*/) { return 0; }
int or2NACS(int /*line*/) { return 0; }
int xor2NACS(int /*line*/) { return 0; }
int adda2APCS(int /*line*/) { return 0; }
int addl2APCS(int /*line*/) { return 0; }
int suba2AP(int /*line*/) { return 0; }
int subl2AP(int /*line*/) { return 0; }
int and2APCS(int /*line*/) { return 0; }
int or2APCS(int /*line*/) { return 0; }
int xor2APCS(int /*line*/) { return 0; }
int adda2(int /*line*/) { return 0; }
int addl2(int /*line*/) { return 0; }
int subaCkNH(int /*line*/) { return 0; }
int sublCkNH(int /*line*/) { return 0; }
int and2(int /*line*/) { return 0; }
int or2(int /*line*/) { return 0; }
int xorCkNH(int /*line*/) { return 0; }
