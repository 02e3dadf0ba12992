// The operand checks run the line analysis's full-width checks on a word they refuse,
// on the checking object and in its language.
#include "checks/AnalysisCalls.h"

#include "analysis/ZenKaku.h"
#include "store/CorrectScode.h"

int CallZenKakuSpaceAnalystNW(std::wstring word, int line) {
  return ZenKakuSpaceAnalystNW(*CorrectScodeP, std::move(word), static_cast<unsigned>(line)) > 0 ? 1 : 0;
}
int CallZenKakuSpaceAnalyst(std::string word, int line) {
  return ZenKakuSpaceAnalyst(*CorrectScodeP, word.c_str(), line) ? 1 : 0;
}
int CallAnalystZenKSpace20NA(std::string word, int line) {
  return AnalystZenKSpace20NA(*CorrectScodeP, std::move(word), static_cast<unsigned>(line)) > 0 ? 1 : 0;
}
