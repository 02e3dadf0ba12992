// The passes of the address, label and program-name families as the per-program
// pipelines and the drivers call them. Operations of the checking object or of the
// application object take that object as their first argument.
#pragma once

class TGame;
class TCorrectScode;

// Labels defined twice on the lines of one program ; the label syntax passes hand
// their line range on to them.
int CkLabelDoubleNW(int firstLine, int lastLine);
int CkLabelDoubleNA(int firstLine, int lastLine);
int CkLabelDouble(TCorrectScode& cs, int firstLine, int lastLine);

// Program names.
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

// The words of DS and DC lines.
int SetMryInAtDS_NWCS(int prg);
int SetMryInAtDS_NWP(int prg);
int SetMryInAtDS_NACS(int prg);
int SetMryInAtDS_APCS(int prg);
int SetMryInAtDC_NW(TCorrectScode& cs, int prg);
int SetMryInAtDC_NA(int prg);

// Address pass of one program.
int AdrCk53NWCS(TCorrectScode& cs, int prg);
int AdrCk53NWPCS(TCorrectScode& cs, int prg);
int AdrCk53NACS(TCorrectScode& cs, int prg);
int AdrCk53APCS(TCorrectScode& cs, int prg);
// The same pass again in the link, after the pipeline's run over the same lines: it
// checks and says again what the first run checked and said, and writes again only the
// words a forward reference changes.
int AdrCk53LinkNWCS(TCorrectScode& cs, int prg);
int AdrCk53LinkNWPCS(TCorrectScode& cs, int prg);
int AdrCk53LinkNACS(TCorrectScode& cs, int prg);
int AdrCk53LinkAPCS(TCorrectScode& cs, int prg);

// NH: DC/DS word counts and area, address pass, memory size of one program, loading
// it into the machine, and the start address of every program. AdrCk3, CkMaxMemory and SetPrgStartAdrsNH are
// above 0 when a limit is exceeded.
int dcdsWordKazu40(TCorrectScode& cs, int prg);
int dcds_memory_in(TCorrectScode& cs, int prg);
int AdrCk3(TCorrectScode& cs, int prg);
int CkMaxMemory(TCorrectScode& cs, int prg);
int InitialSetMemory(TGame& game, TCorrectScode& cs);
int SetPrgStartAdrsNH();
// NH: the rows as the per-program checks start from them, kept for the link, which
// checks every program again from the same rows.
void KeepRowsForLinkNH();
