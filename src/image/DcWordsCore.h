// Small pieces shared by the DC, DS and literal word builders: the kind of a constant
// by its first character, safe line and program access, numbers and line heads in
// either width, and the reduction of a value to one COMET II word.
#pragma once
#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/CharText.h"
#include "store/CorrectScode.h"
#include "store/Engines.h"
#include "store/MsgKit.h"
#include "store/TextHelpers.h"

namespace dcw {

// What the first character of a constant makes of it. A sign that is not followed
// by a digit is its own kind: the counters give it no word, the narrow setters refuse
// it, the wide setter reads it as a decimal.
enum class Kind { kOther, kHex, kChar, kDec, kSignNonDigit, kAdr };

// Narrow texts are tested byte by byte as signed characters, so a CP932 lead byte
// (negative) falls into no row but the last.
template <class Ch>
Kind KindOf(std::basic_string_view<Ch> t) {
  if (t.empty()) return Kind::kOther;
  const Ch c = t[0];
  if (c == Ch('#')) return Kind::kHex;
  if (c == Ch('\'')) return Kind::kChar;
  if (c >= Ch('0') && c <= Ch('9')) return Kind::kDec;
  if (c == Ch('+') || c == Ch('-')) {
    const Ch d = t.size() > 1 ? t[1] : Ch();
    return d >= Ch('0') && d <= Ch('9') ? Kind::kDec : Kind::kSignNonDigit;
  }
  if (c >= Ch('A') && c <= Ch('Z')) return Kind::kAdr;
  return Kind::kOther;
}

// "", "#", "+" or "-": a constant with nothing in it.
template <class Ch>
bool IsEmptyConst(std::basic_string_view<Ch> t) {
  return t.empty() || (t.size() == 1 && (t[0] == Ch('#') || t[0] == Ch('+') || t[0] == Ch('-')));
}

// Every value that becomes a memory word keeps only its low 16 bits.
inline int Word16(long long v) { return static_cast<int>(static_cast<unsigned long long>(v) & 0xFFFFu); }

using chtext::Num;

// "1st", "2nd", "3rd", "4th" ... in the text width of the message.
template <class Ch>
std::basic_string<Ch> Ordinal(int n) {
  if constexpr (sizeof(Ch) == 1) {
    return GetOrdinalStrA(n);
  } else {
    return GetOrdinalStrW(n);
  }
}

// An empty constant in a DC list, in English whatever the language: %1 the line
// number, %2 the constant, %3 its ordinal ("1st", "2nd" ...). The DC words print it in
// three lines, the constant quoted as a subject; the word counter in one.
inline constexpr msg::Tx kEmptyConst[2] = {
    TX("Error : line %1: \n%2: \nThe %3 operand at DC is empty in description."),
    TX("Error : line %1: \"%2\": The %3 operand at DC is empty in description."),
};

// An empty character constant in the wide engines' DC words and memory image,
// [language][sentence]: %1 the constant's number, %2 the object's word for a constant
// (" 番目の定数： " after the number, " Constant Nr=" before it).
inline constexpr msg::Tx kEmptyCharConst[2][3] = {
    {TX("%1%2の文字列定数: サイズがゼロである。"), TX("文字列定数は文字数は1以上でなければならない。"),
     TX("文字列の文字数（＞０）分の連続した領域を確保する。（CASL2の仕様２．３（４）文字定数） ")},
    {TX("%2%1: The size of the constant is zero, that is, the character constant is empty. "),
     TX("One or more characters must be contained in a character constant. "),
     TX("This instruction allocates a continuous area for the number of characters(> 0) in the character "
        "string.(Spec. of CASL2  2.3 (4) Character Constant）")},
};

// The three sentences of an empty character constant, the 0-based `k`th of its line, in
// the object's language.
inline std::vector<std::wstring> EmptyCharSentences(const TCommonBase& who, int k) {
  const int col = msg::Col(who);
  const msg::Tx* s = kEmptyCharConst[col];
  return {msg::Fill(s[0].w(), {std::to_wstring(k + 1), who.HeadW[col != 0 ? 11 : 5]}), s[1].w(), s[2].w()};
}

// The line record at `line`, or null outside the store: a bad index reads nothing.
template <class E>
typename E::Line* LineAt(int line) {
  auto& v = E::Lines();
  if (line < 0 || static_cast<size_t>(line) >= v.size()) return nullptr;
  return &v[static_cast<size_t>(line)];
}

// The lines START .. END-1 of program `prg` that lie inside the store, as [first, last).
template <class E>
bool PrgLines(int prg, int& first, int& last) {
  auto& prgs = E::Prgs();
  if (prg < 0 || static_cast<size_t>(prg) >= prgs.size()) return false;
  const int n = static_cast<int>(E::Lines().size());
  first = prgs[static_cast<size_t>(prg)].StartLine;
  last = prgs[static_cast<size_t>(prg)].EndLine;
  if (first < 0) first = 0;
  if (last > n) last = n;
  return first < last;
}

template <class Ch>
bool Is(std::basic_string_view<Ch> a, const char* b) {
  size_t i = 0;
  for (; b[i] != '\0'; ++i) {
    if (i >= a.size() || a[i] != Ch(b[i])) return false;
  }
  return i == a.size();
}

// The first of the lines from `from` to `to` - 1 whose opcode is `mnemonic` of number
// `nr` (asked by number where the line has one, store/Records.h), or `to`: a walk over a
// program looks for a few such lines among many. A call of its own keeps the search in
// registers, whatever the walk around it holds.
template <class Lines>
[[gnu::noinline]] int NextLineOf(const Lines& lines, int from, int to, uint8_t nr, std::string_view mnemonic) {
  const auto* ln = lines.data();
  while (from < to && !ln[from].OpIs(nr, mnemonic)) ++from;
  return from;
}

// Whether a line is a DC or a DS line, asked by number as OpIs asks.
template <class Line>
bool IsDcOrDs(const Line& ln) {
  using Ch = typename decltype(ln.OpStr)::value_type;
  const auto byText = [&ln] {
    const std::basic_string_view<Ch> t = ln.OpStr.view();
    return t.size() == 2 && t[0] == Ch('D') && (t[1] == Ch('C') || t[1] == Ch('S'));
  };
  const bool is = ln.OpNr != 0 ? ln.OpNr == kOpNrDC || ln.OpNr == kOpNrDS : byText();
  assert(is == byText() && "the opcode changed after it was numbered");
  return is;
}

// A 16-bit code unit of a narrow byte widened as a signed character, as a UTF-16
// console shows it.
inline wchar_t WidenSigned(char c) {
  return static_cast<wchar_t>(static_cast<unsigned short>(static_cast<short>(static_cast<signed char>(c))));
}

// The words of the characters between the first and the last unit of a character
// constant or literal: a doubled apostrophe is one apostrophe, every other UTF-16 unit
// its own word; the closing apostrophe never becomes a word. `words` is emptied first
// and keeps its room.
template <class Words>
void CharWordsInto(std::wstring_view t, Words& words) {
  words.clear();
  if (t.size() < 2) return;
  const std::wstring_view inner = t.substr(1, t.size() - 2);
  words.reserve(inner.size());
  size_t k = 0;
  while (k < inner.size()) {
    CharWordItem w;
    if (inner[k] == L'\'' && k + 1 < inner.size() && inner[k + 1] == L'\'') {
      w.Code = '\'';
      k += 2;
    } else {
      w.Code = Word16(inner[k]);
      k += 1;
    }
    words.push_back(w);
  }
}

}  // namespace dcw
