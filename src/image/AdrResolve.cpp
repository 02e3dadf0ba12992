// Address operands and the shared name lookup (bodies being filled in).
#include "image/AdrResolve.h"

#include "store/CorrectScode.h"

int CkAdrConst20NW(TCorrectScode&, int, int) { return 0; }
int CkAdrConst20NWP(TCorrectScode&, int, int) { return 0; }
int CkAdrConst20NA(TCorrectScode&, int, int) { return 0; }
int CkAdrConst20AP(TCorrectScode&, int, int) { return 0; }

AdrNameHit FindAdrNameW(int, std::wstring_view) { return {}; }
AdrNameHit FindAdrNameA(int, std::string_view) { return {}; }
AdrNameHit FindLabelW(int, std::wstring_view) { return {}; }
AdrNameHit FindLabelA(int, std::string_view) { return {}; }

AdrNameScope::AdrNameScope(bool wide, int) : wide_(wide), saved_(nullptr) {}
AdrNameScope::~AdrNameScope() = default;

bool LineTakesLiteralW(const SrcDataW& line) {
  return !line.OpStr.empty() && line.word_kazu != 0 && !line.vecLiteral.empty();
}
bool LineTakesLiteralA(const SrcDataA& line) {
  return !line.OpStr.empty() && line.word_kazu != 0 && !line.vecLiteral.empty();
}
