#include "analysis/OprndTrim.h"

bool IsJumpOpA(const std::string&) { return false; }
bool IsJumpOpW(const std::wstring&) { return false; }
bool IsRAdrOpA(const std::string&) { return false; }
bool IsRAdrOpW(const std::wstring&) { return false; }
bool IsNoOprndOpW(const std::wstring&) { return false; }
bool IsNoOrOneOprndOpA(const std::string&) { return false; }
bool IsNoOrOneOprndOpW(const std::wstring&) { return false; }
bool IsAdrOprndOpW(const std::wstring&) { return false; }
std::wstring TabToBlankW(std::wstring s) { return s; }
std::string TabToBlankA(std::string s) { return s; }
std::wstring SqueezeBlankW(std::wstring s) { return s; }
std::string SqueezeBlankA(std::string s) { return s; }
std::wstring CutBlankCommaW(std::wstring s) { return s; }
std::string CutBlankCommaA(std::string s) { return s; }
std::string CutBlankEqualA(std::string s) { return s; }
int TrimZenOprndComNW() { return 0; }
int TrimZenOprndComNACS() { return 0; }
int TrimSrcLinesW(int) { return 0; }
int TrimSrcLinesA(int) { return 0; }
int SetComFromOprndComA(int) { return 0; }
