#include "directives/ConstText.h"

bool FindNonAdrConstMoziA(std::string, size_t& pos) { pos = std::string::npos; return false; }
bool FindNonAdrConstMoziW(std::wstring, size_t& pos) { pos = std::wstring::npos; return false; }
int DetNonAdrConstMoziPosAW(TCorrectScode&, std::string, size_t& pos) { pos = std::string::npos; return 0; }
int DetNonAdrConstMoziPosAW(TCorrectScode&, std::wstring, int, size_t& pos) { pos = std::wstring::npos; return 0; }
int CkHexConstG(TCorrectScode&, std::wstring, int, int) { return 0; }
int CkHexConstGA(TCorrectScode&, std::string, int, int) { return 0; }
int HexStrToIntG(TCorrectScode&, std::wstring, int, int) { return 0; }
int HexStrToIntGA(TCorrectScode&, std::string, int, int) { return 0; }
int CkDecConstG(TCorrectScode&, std::wstring, int, int) { return 0; }
int CkDecConstGA(TCorrectScode&, std::string, int, int) { return 0; }
int DecStrToIntG(TCorrectScode&, std::wstring, int, int) { return 0; }
int DecStrToIntGA(TCorrectScode&, std::string, int, int) { return 0; }
