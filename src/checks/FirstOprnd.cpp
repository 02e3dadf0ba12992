#include "checks/OperandCores.h"
#include "store/CorrectScode.h"

int CkOpTypeOprndOneNW(int line, std::wstring m, std::wstring j, std::wstring e) { return CkOpTypeOprndOneNWCS(line, m, j, e); }
int CkOpTypeOprndOneNWCS(int, std::wstring, std::wstring, std::wstring) { return CorrectScodeP->ErrorKazu; }
int CkOpTypeOprndOneWP(int line, std::wstring m, std::wstring j, std::wstring e) { return CkOpTypeOprndOneNWPCS(line, m, j, e); }
int CkOpTypeOprndOneNWPCS(int, std::wstring, std::wstring, std::wstring) { return CorrectScodeP->ErrorKazu; }
int CkOpTypeOprndOneNA(int line, std::string m, std::string j, std::string e) { return CkOpTypeOprndOneNACS(line, m, j, e); }
int CkOpTypeOprndOneNACS(int, std::string, std::string, std::string) { return CorrectScodeP->ErrorKazu; }
int CkOpTypeOprndOneAP(int line, std::string m, std::string j, std::string e) { return CkOpTypeOprndOneAPCS(line, m, j, e); }
int CkOpTypeOprndOneAPCS(int, std::string, std::string, std::string) { return CorrectScodeP->ErrorKazu; }
int CkOpTypeOprndOne(int, std::string) { return CorrectScodeP->ErrorKazu; }
bool CkCommaNeededNW(int) { return true; }
bool CkCommaNeededWP(int) { return true; }
bool CkCommaNeededNA(int) { return true; }
bool CkCommaNeededAP(int) { return true; }
bool GRxLabelAllComma(int) { return true; }
int AnalystNW(std::wstring, int) { return 0; }
int Analyst(std::string, int) { return 0; }
int AnalystRegMoziNA(int) { return 0; }
