// Neutral stand-ins for the directive checks that the address operands and the
// address pass call, until those checks are in this tree: each does nothing and
// answers as a clean line would. Delete this file when directives/ConstText.h,
// directives/Start.h and directives/Macro.h arrive (see AdrPassCalls.h).
#include "image/AdrPassCalls.h"

int DetNonAdrConstMoziPosAW(TCorrectScode&, std::string, size_t&) { return 0; }
int DetNonAdrConstMoziPosAW(TCorrectScode&, std::wstring, int, size_t&) { return 0; }
int CkHexConstG(TCorrectScode&, std::wstring, int, int) { return 0; }
int CkHexConstGA(TCorrectScode&, std::string, int, int) { return 0; }
int HexStrToIntG(TCorrectScode&, std::wstring, int, int) { return 0; }
int HexStrToIntGA(TCorrectScode&, std::string, int, int) { return 0; }
int CkDecConstG(TCorrectScode&, std::wstring, int, int) { return 0; }
int CkDecConstGA(TCorrectScode&, std::string, int, int) { return 0; }
int DecStrToIntG(TCorrectScode&, std::wstring, int, int) { return 0; }
int DecStrToIntGA(TCorrectScode&, std::string, int, int) { return 0; }

int CkStartAdrOperandWP(TCorrectScode&, int, int, int) { return 0; }
int CkStartAdrOperandAP(TCorrectScode&, int, int, int) { return 0; }
int CkStartAdrOperandNW(TCorrectScode&, int, int) { return 0; }
int CkStartAdrOperandNA(TCorrectScode&, int, int) { return 0; }

int address3_ckNWP(TCorrectScode&, int, int) { return 0; }
int address3_ck(TCorrectScode&, int, int) { return 0; }
int CkInOutAdrConstNW(TCorrectScode&, int, int) { return 0; }
int CkInOutAdrConstNA(TCorrectScode&, int, int) { return 0; }
int InOut1NWP(TCorrectScode&, int) { return 0; }
int InOut1(TCorrectScode&, int) { return 0; }
int InOut1NW(TCorrectScode&, int) { return 0; }
int InOut1NA(TCorrectScode&, int) { return 0; }

int SetRPushWordsNW(int, int&, int&) { return 0; }
int SetRPopWordsNW(int, int&, int&) { return 0; }
int SetRPushWordsNA(int, int&, int&) { return 0; }
int SetRPopWordsNA(int, int&, int&) { return 0; }
