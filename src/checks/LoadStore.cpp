// Stub bodies, filled in family by family.
#include "checks/InstrFamilies.h"

int ld2NWCS(int /*line*/) { return 0; }
int st2NWCS(int /*line*/) { return 0; }
int lad2NWCS(int /*line*/) { return 0; }
int ld2NWPCS(int /*line*/) { return 0; }
int st2NWP(int /*line*/) { return 0; }
int lad2NWPCS(int /*line*/) { return 0; }
int ld2NACS(int /*line*/) { return 0; }
int st2NACS(int /*line*/) { return 0; }
int lad2NACS(int /*line*/) { return 0; }
int ld2APCS(int /*line*/) { return 0; }
int st2AP(int /*line*/) { return 0; }
int lad2APCS(int /*line*/) { return 0; }
int ld2(int /*line*/) { return 0; }
int st2N(int /*line*/) { return 0; }
int lad2N(int /*line*/) { return 0; }
int AnalystGR89NWCS(int /*line*/) { return 0; }
int AnalystGR89NWPCS(int /*line*/) { return 0; }
int AnalystGR89NACS(int /*line*/) { return 0; }
int AnalystGR89APCS(int /*line*/) { return 0; }
int AnalystGR89(int /*line*/) { return 0; }
int DspSyntaxErrorMsgWP(int /*line*/, std::wstring /*mnemonic*/) { return 0; }
int DspSyntaxErrorMsgAP(int /*line*/, std::string /*mnemonic*/) { return 0; }
