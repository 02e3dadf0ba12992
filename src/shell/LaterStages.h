// The steps of the pipelines and drivers that belong to the operand checks, the
// assembler instructions and constants, and the address passes. Each is called at its
// own place in the order of a request; until its family is built it does nothing and
// gives the neutral result 0, so a request goes on to the step after it.
// Those that will be operations of the checking object or of TGame take that object as
// their first argument here.
#pragma once

class TGame;
class TCorrectScode;


// Labels defined twice on the lines of one program (filled in by the label-table
// passes); the label syntax passes hand their line range on to them.
int CkLabelDoubleNW(int firstLine, int lastLine);
int CkLabelDoubleNA(int firstLine, int lastLine);
int CkLabelDouble(TCorrectScode& cs, int firstLine, int lastLine);
// Hands the three to the label syntax passes; the drivers call it when they start.
void ConnectLabelDoubleChecks();

// Program names (filled in by the label and program-name checks).
int CkPrgNameNW(TCorrectScode& cs, int prg);
int CkPrgNameNACS(TCorrectScode& cs, int prg);
int CkPrgNameN(TCorrectScode& cs, int prg);
// Negative after a name defined twice (NH: 1).
int CkPrgNameDoubleNW();
int CkPrgNameDoubleNABD();
int CkPrgNameDoubleBD();
// Notes for labels nothing refers to; warnings for programs nothing calls.
int CkLabelInUseNW();
int CkLabelInUseNA();
int CkLabelInUse();
int CkPrgNameInUseNW();
int CkPrgNameInUseNABD();
int CkPrgNameInUseBD();

// The words of DS and DC lines (filled in by the address passes).
int SetMryInAtDS_NWCS(int prg);
int SetMryInAtDS_NWP(int prg);
int SetMryInAtDS_NACS(int prg);
int SetMryInAtDS_APCS(int prg);
int SetMryInAtDC_NW(TCorrectScode& cs, int prg);
int SetMryInAtDC_NA(int prg);

// Address pass of one program (filled in by the address passes).
int AdrCk53NWCS(TCorrectScode& cs, int prg);
int AdrCk53NWPCS(TCorrectScode& cs, int prg);
int AdrCk53NACS(TCorrectScode& cs, int prg);
int AdrCk53APCS(TCorrectScode& cs, int prg);

// NH: DC/DS word counts and area, address pass, memory size of one program, loading
// it into the machine, and the start address of every program (filled in by the
// address passes and the NH linker). AdrCk3, CkMaxMemory and SetPrgStartAdrsNH are
// above 0 when a limit is exceeded.
int dcdsWordKazu40(TCorrectScode& cs, int prg);
int dcds_memory_in(TCorrectScode& cs, int prg);
int AdrCk3(TCorrectScode& cs, int prg);
int CkMaxMemory(TCorrectScode& cs, int prg);
int InitialSetMemory(TGame& game, TCorrectScode& cs);
int SetPrgStartAdrsNH();
