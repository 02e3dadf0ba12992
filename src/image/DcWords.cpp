#include "image/DcWords.h"

int SetMryInAtDC_NW(TCorrectScode&, int) { return 0; }
int SetMryInAtDC_NA(int) { return 0; }
int SetMryInAtDC_APCS(int) { return 0; }
int CkCharConstAtDCandMryInNW(TCorrectScode&, int, int) { return 0; }
int CkAdrConstAtDCandMryInNW(TCorrectScode&, int, int) { return 0; }
int HexAtDCandMryInNW(int, int) { return 0; }
int CkDecAtDCandMryInNW(TCorrectScode&, int, int) { return 0; }
int CkCharConstAtDCandMryInA(int, int) { return 0; }
int HexAtDCandMryInA(int, int) { return 0; }
int CkAdrConstAtDCandMryInAP(TCorrectScode&, int, int) { return 0; }
int CkAdrConstAtDCandMryInNA(TCorrectScode&, int, int) { return 0; }
int CkDecAtDCandMryInAP(int, int) { return 0; }
int CkDecAtDCandMryInNA(int, int) { return 0; }
int CharConstToWordsW(ConstItemW&) { return 0; }
int GetCharConstMozi(ConstItemA&) { return 0; }
