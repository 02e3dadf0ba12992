// Stub bodies, filled in family by family.
#include "checks/InstrFamilies.h"

int CkOpTypeOprndOneAdrNW(int /*line*/, std::wstring /*mnemonic*/, std::wstring /*jaName*/, std::wstring /*enName*/) { return 0; }
int CkOpTypeOprndOneAdrNWCS(int /*line*/, std::wstring /*mnemonic*/, std::wstring /*jaName*/, std::wstring /*enName*/) { return 0; }
int CkOpTypeOprndOneRegNW(int /*line*/, std::wstring /*mnemonic*/) { return 0; }
bool CkCommaNotNeededNW(int /*line*/, std::wstring /*mnemonic*/) { return false; }
int CkOpTypeOprndOneAdrWP(int /*line*/, std::wstring /*mnemonic*/, std::wstring /*jaName*/, std::wstring /*enName*/) { return 0; }
int CkOpTypeOprndOneAdrNWPCS(int /*line*/, std::wstring /*mnemonic*/, std::wstring /*jaName*/, std::wstring /*enName*/) { return 0; }
int CkOpTypeOprndOneRegWP(int /*line*/, std::wstring /*mnemonic*/) { return 0; }
bool CkCommaNotNeededWP(int /*line*/, std::wstring /*mnemonic*/) { return false; }
int CkOpTypeOprndOneAdrNA(int /*line*/, std::string /*mnemonic*/, std::string /*jaName*/, std::string /*enName*/) { return 0; }
int CkOpTypeOprndOneAdrNACS(int /*line*/, std::string /*mnemonic*/, std::string /*jaName*/, std::string /*enName*/) { return 0; }
int CkOpTypeOprndOneRegNA(int /*line*/, std::string /*mnemonic*/) { return 0; }
bool CkCommaNotNeededNA(int /*line*/, std::string /*mnemonic*/) { return false; }
int CkOpTypeOprndOneAdrAP(int /*line*/, std::string /*mnemonic*/, std::string /*jaName*/, std::string /*enName*/) { return 0; }
int CkOpTypeOprndOneAdrAPCS(int /*line*/, std::string /*mnemonic*/, std::string /*jaName*/, std::string /*enName*/) { return 0; }
int CkOpTypeOprndOneRegAP(int /*line*/, std::string /*mnemonic*/) { return 0; }
bool CkCommaNotNeededAP(int /*line*/, std::string /*mnemonic*/) { return false; }
int CkOpTypeOprndOneAdr(int /*line*/, std::string /*mnemonic*/, std::string /*jaName*/, std::string /*enName*/) { return 0; }
int CkOpTypeOprndOneReg(int /*line*/, std::string /*mnemonic*/) { return 0; }
bool GRxLabelAll(int /*line*/, std::string /*mnemonic*/) { return false; }
