#include "analysis/ZenKaku.h"

#include "store/CorrectScode.h"

int AnalystZenKakuMoziStrA(TCorrectScode&, std::string, unsigned int, std::string) { return 0; }
int AnalystZenKMoziA(TCorrectScode&, const char*, unsigned int, std::string) { return 0; }
int AnalystZenKakuMoziStrW(TCorrectScode&, std::wstring, unsigned int, std::wstring) { return 0; }
int ZenKakuMoziAnalyst(TCorrectScode&, const wchar_t*, int, std::wstring) { return 0; }
bool ZenKakuSpaceAnalyst(TCorrectScode&, const char*, int) { return false; }
bool ZenKakuSpaceAnalyst(TCorrectScode&, const wchar_t*, int) { return false; }
int64_t AnalystZenKSpace20NA(TCorrectScode&, std::string, unsigned int) { return 0; }
int64_t ZenKakuSpaceAnalystNW(TCorrectScode&, std::wstring, unsigned int) { return 0; }
int64_t CkZenSpaceOfCopyW(TCorrectScode& cs, std::wstring word, int line) {
  return ZenKakuSpaceAnalystNW(cs, word, static_cast<unsigned int>(line));
}
