// Where a line's comment starts, and taking it off the code. A ';' inside a character
// constant belongs to the constant, so each pass knows what it can see at its point of
// the request: the first cut follows the apostrophes, the later ones mend what a stray
// or unclosed apostrophe hid from it. The narrow passes walk bytes: neither ';' nor
// the apostrophe is ever the second byte of a CP932 character.
#include "analysis/Comments.h"

#include <cassert>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "analysis/FieldText.h"
#include "analysis/MnemonicKeys.h"
#include "platform/Console.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/Engines.h"
#include "store/MsgKit.h"
#include "store/TextHelpers.h"

namespace {


// Position of the first ';' outside apostrophes (a doubled apostrophe changes nothing),
// or npos.
template <class Ch>
size_t CommentStart(std::basic_string_view<Ch> s) {
  // Most lines hold no ';' at all; the library's search says so in a few steps.
  const size_t first = s.find(Ch(';'));
  if (first == std::basic_string_view<Ch>::npos) return first;
  bool inside = false;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == Ch('\'')) {
      if (i + 1 < s.size() && s[i + 1] == Ch('\'')) {
        ++i;
      } else {
        inside = !inside;
      }
    } else if (s[i] == Ch(';') && !inside) {
      return i;
    }
  }
  return std::basic_string_view<Ch>::npos;
}

// A text read without a ';' leaves none in any field of its lines: a pass that acts
// only at a ';' has nothing to do in any program. The debug build asks the program's
// lines all the same.
template <class E>
bool NoSemicolonIn([[maybe_unused]] int from, [[maybe_unused]] int to,
                   [[maybe_unused]] CompactStr<typename E::Char> E::Line::*field) {
  using Ch = typename E::Char;
  if (!FactsOfLines<Ch>(*BasicDataP).noSemicolon) return false;
#ifndef NDEBUG
  const auto& lines = E::Lines();
  for (int i = from; i < to; ++i) assert((lines[i].*field).find(Ch(';')) == CompactStr<Ch>::npos);
#endif
  return true;
}

template <class E>
int CutCommentLines(int prg) {
  int from = 0, to = 0;
  if (!PrgLines<E>(prg, from, to) || NoSemicolonIn<E>(from, to, &E::Line::WorkStr)) return 0;
  auto& lines = E::Lines();
  for (int i = from; i < to; ++i) {
    size_t d = CommentStart(lines[i].WorkStr.view());
    if (d != std::basic_string_view<typename E::Char>::npos) lines[i].WorkStr = lines[i].WorkStr.view().substr(0, d);
  }
  return 0;
}

// The mnemonics whose operands never hold a character constant or literal, packed.
constexpr std::string_view kNoCharConstOps[] = {"JPL", "JMI", "JNZ", "JZE", "JOV", "JUMP", "CALL",
                                                "PUSH", "SVC", "POP", "DS", "RPUSH", "RPOP", "RET",
                                                "NOP", "END", "IN", "OUT", "START"};
constexpr auto kNoCharConstKeys = KeysOf(kNoCharConstOps);

template <class Ch>
bool TakesNoCharConst(std::basic_string_view<Ch> op) {
  return kNoCharConstKeys.Has(op);
}

template <class E, class Core>
int SearchApostLines(int prg, Core core) {
  int from = 0, to = 0;
  if (!PrgLines<E>(prg, from, to) || NoSemicolonIn<E>(from, to, &E::Line::OprndComStr)) return 0;
  auto& lines = E::Lines();
  for (int i = from; i < to; ++i) {
    // The core does nothing where the operand text holds no ';', which most lines
    // answer more cheaply than their mnemonic does.
    if (lines[i].OprndComStr.find(typename E::Char(';')) == CompactStr<typename E::Char>::npos) continue;
    if (TakesNoCharConst(lines[i].OpStr.view())) core(i);
  }
  return 0;
}

// The comment after an unclosed constant or literal; `anySemicolons`: the narrow pass
// cuts at the last ';' after the last apostrophe however many there are, the wide one
// only when it is the only ';'.
template <class E>
int CutCommentAfterLiteral(int prg, bool anySemicolons) {
  using Str = typename E::Str;
  int from = 0, to = 0;
  if (!PrgLines<E>(prg, from, to) || NoSemicolonIn<E>(from, to, &E::Line::WorkStr)) return 0;
  auto& lines = E::Lines();
  for (int i = from; i < to; ++i) {
    // Most lines hold no ';' and are left without a copy.
    if (lines[i].WorkStr.find(typename E::Char(';')) == Str::npos) continue;
    Str text = lines[i].WorkStr.str();
    size_t d = text.find(';');
    size_t e = text.find('\'');
    if (d < e) {
      lines[i].WorkStr = text.substr(0, d);
      lines[i].ComStr = text.substr(d);
    }
    size_t g = text.rfind(';');
    size_t h = text.rfind('\'');
    if (h != Str::npos && h < g && (anySemicolons || d == g)) {
      lines[i].WorkStr = text.substr(0, g);
      lines[i].ComStr = text.substr(g);
    }
  }
  return 0;
}

template <class Str>
Str CutSemicolon(Str s) {
  size_t d = s.find(';');
  if (d != Str::npos && d < s.find('\'')) return s.substr(0, d);
  for (;;) {
    size_t h = s.rfind('\'');
    size_t g = s.rfind(';');
    if (h == Str::npos || g == Str::npos || g < h) return s;
    s.resize(g);
  }
}

template <class Str>
void CutAtSemicolon(Str& s) {
  const size_t d = s.find(';');
  if (d != Str::npos) s.resize(d);
}

// One NH row: cut at a ';' met before the first stop character (or the end of the row).
void CutRowN(char* row, size_t room, const char* stops) {
  for (size_t j = 0; j < room && row[j] != '\0'; ++j) {
    if (std::strchr(stops, row[j]) != nullptr) return;
    if (row[j] == ';') {
      row[j] = '\0';
      return;
    }
  }
}

}  // namespace

int CutCommentNW(int prg) { return CutCommentLines<EngineNWW>(prg); }
int CutCommentNA(int prg) { return CutCommentLines<EngineNA>(prg); }

int SearchApostCoreW(int line) {
  auto& lines = BasicDataP->vecSrcW;
  if (line < 0 || static_cast<size_t>(line) >= lines.size()) return 0;
  SrcDataW& l = lines[line];
  std::wstring_view text = l.OprndComStr.view();
  size_t d = text.find(L';');
  if (d == std::wstring::npos) return 0;
  ftext::Set(l.ComStr, text.substr(d));
  l.OprndComStr = text.substr(0, d);
  return 0;
}

int SearchApostForNonCharConstOPW(int prg) {
  return SearchApostLines<EngineNWW>(prg, [](int i) { SearchApostCoreW(i); });
}

// A semicolon that opens the operand field (%1 the line index); said in English only.
const msg::Tx kNoOperands = TX("Error: line=%1: No description of operands. ");

int SearchApostForNonCharConstOP_NAWCS(TCorrectScode& cs, int line) {
  auto& lines = BasicDataP->vecSrcA;
  if (line < 0 || static_cast<size_t>(line) >= lines.size()) return 2;
  SrcDataA& l = lines[line];
  size_t d = l.OprndComStr.find(';');
  if (d == std::string::npos) return 2;
  if (d == 0) {
    msg::Report(cs, MsgKind::Error, plat::ConA(), msg::Fill(kNoOperands.a(), {IntToStrA(line)}));
    return -2;
  }
  l.ComStr = l.OprndComStr.substr(d);
  return 0;
}

int SearchApostForNonCharConstOPA(int prg) {
  return SearchApostLines<EngineNA>(prg, [](int i) { SearchApostForNonCharConstOP_NAWCS(*CorrectScodeP, i); });
}

int CutCommentLiteralNW(int prg) { return CutCommentAfterLiteral<EngineNWW>(prg, false); }
int SplitCodeCommentA(int prg) { return CutCommentAfterLiteral<EngineNA>(prg, true); }

int CutCommentN(TCorrectScode& cs, int prg) {
  if (prg < 0 || prg >= kNhPrgSlots) return 0;
  int s = cs.StartLineList[prg];
  int e = cs.EndLineList[prg];
  // The first DC or DS line lies inside the program; a table not yet set never widens
  // the cut beyond it.
  int f = cs.DefLineList[prg] < s ? s : cs.DefLineList[prg];
  auto clamp = [](int i) { return i < 0 ? 0 : (i > kNhLines + 1 ? kNhLines + 1 : i); };
  constexpr size_t room = sizeof BasicDataP->ChHLine[0];
  // Before the first DC or DS line a literal's '=' also stops the search: a ';' after
  // it may belong to the literal.
  for (int i = clamp(s); i < clamp(f); ++i) CutRowN(BasicDataP->ChHLine[i], room, "='");
  for (int i = clamp(f); i < clamp(e + 1); ++i) CutRowN(BasicDataP->ChHLine[i], room, "'");
  return 0;
}

std::wstring CutSemicolonW(std::wstring s) { return CutSemicolon(std::move(s)); }
std::string CutSemicolonA(std::string s) { return CutSemicolon(std::move(s)); }
std::wstring CutAtSemicolonW(std::wstring s) {
  CutAtSemicolon(s);
  return s;
}
std::string CutAtSemicolonA(std::string s) {
  CutAtSemicolon(s);
  return s;
}
