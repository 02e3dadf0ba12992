// What the START, DS and macro checks share: table texts in an engine's character
// type, the filling of their messages and the lines a wide record keeps of them, the
// operand slots of a line in each engine's storage, and the NH rows.
#pragma once
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/OprndCore.h"
#include "directives/ImageCalls.h"
#include "platform/Console.h"
#include "store/BasicData.h"
#include "store/CharText.h"
#include "store/CorrectScode.h"
#include "store/Engines.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace dirk {

// The text pieces the operand passes of line analysis already share.
using oprnd::IsBlankTab;
using oprnd::Num;
using oprnd::SameAscii;
// A table keeps one CP932 text; the wide engines print it widened.
template <class Ch>
std::basic_string<Ch> T(const char* cp932) {
  return oprnd::Txt<Ch>(cp932);
}

// 0 Japanese, 1 English: the column of a message table.

template <class Ch>
constexpr bool IsCapital(Ch c) {
  return chtext::IsCap(c);
}

using chtext::IsDigit;

using chtext::At;
using chtext::IsRegName;
using oprnd::Trim;

// The line stores of the engines with line records; a line outside them is no line.
template <class E>
bool HasLine(int line) {
  return line >= 0 && static_cast<size_t>(line) < E::Lines().size();
}

// Operand slot k (1 to 4) of a line: the AP/WP buffer or the NA/NaW/NWW row.
template <class E>
CompactStr<typename E::Char>& Oprnd(typename E::Line& ln, int k) {
  if constexpr (E::heapOperands) {
    return ln.OprndChHP(k);
  } else {
    return ln.OprndChH(k);
  }
}

// The program a line belongs to, as the line record says.
template <class E>
int PrgOfLine(int line) {
  if constexpr (E::wide) {
    return GetPrgIndexW(line);
  } else {
    return GetPrgIndexA(line);
  }
}

// The first line of program `prg`, from its START line up to its END line, whose label
// is `name`; -1 when there is none, or no such program. Asked of the program's index of
// labels (image/, through directives/ImageCalls.h), which the passes over the program
// share: a line that names a label costs no walk over the program.
template <class E>
int FindLabel(int prg, std::basic_string_view<typename E::Char> name) {
  if (prg < 0 || static_cast<size_t>(prg) >= E::Prgs().size()) return -1;
  return LabelLine<typename E::Char>(prg, name);
}

inline WordRec Word(int value, const char* text = "", int rel = 0, int ab = 0, int line = 0) {
  WordRec w;
  w.Word = value;
  w.RelAdr = rel;
  w.AbAdr = ab;
  w.Line = line;
  w.Text = text;
  return w;
}

// ---- messages from table texts ----
//
// A START or macro text is a `TX` literal filled with %1 the head of the message's
// kind at the line (the English error head, whatever the language, for the internal
// fault that has only English), %2 the operand, %3 the quoted operand, %4 the opcode,
// %5 a number. "\n" breaks a line inside a text; the report ends the last line, or
// leaves it open where an engine has always gone on printing on it.
template <class Ch>
struct MsgArgs {
  std::basic_string<Ch> op;
  std::basic_string<Ch> quoted;
  std::basic_string<Ch> opcode;
  long long num = 0;
};

template <class Ch>
std::basic_string<Ch> FillMsg(const msg::Tx& text, const std::basic_string<Ch>& head, const MsgArgs<Ch>& a) {
  return msg::Fill(text.Get<Ch>(), {head, a.op, a.quoted, a.opcode, Num<Ch>(a.num)});
}

// The English error head whatever the language ("Error : line 12: "), for the internal
// faults that have only an English text.
template <class Ch>
std::basic_string<Ch> EnglishErrorHead(int line) {
  return T<Ch>("Error : ") + T<Ch>("line ") + Num<Ch>(line + 1) + T<Ch>(": ");
}

// The lines of a message text, as a record keeps them.
inline std::vector<std::wstring> SplitLines(const std::wstring& text) {
  std::vector<std::wstring> lines;
  size_t from = 0;
  while (from < text.size()) {
    size_t nl = text.find(L'\n', from);
    if (nl == std::wstring::npos) nl = text.size();
    lines.push_back(text.substr(from, nl - from));
    from = nl + 1;
  }
  return lines;
}

// ---- NH rows ----

inline constexpr size_t kNhRowRoom = 81;

inline std::string Row(const char* row, size_t room) { return std::string(row, strnlen(row, room)); }

inline void SetRow(char* row, size_t room, const std::string& text) {
  size_t n = std::min(text.size(), room - 1);
  std::memcpy(row, text.data(), n);
  row[n] = '\0';
}

inline bool NhLine(int line) { return line >= 0 && line < kNhLines; }
inline std::string NhOprnd(const TCorrectScode& cs, int line, int k) {
  return NhLine(line) && k >= 0 && k <= 4 ? Row(cs.OprndChH[line][k], kNhRowRoom) : std::string();
}
inline void SetNhOprnd(TCorrectScode& cs, int line, int k, const std::string& s) {
  if (NhLine(line) && k >= 0 && k <= 4) SetRow(cs.OprndChH[line][k], kNhRowRoom, s);
}
inline std::string NhOpcode(const TCorrectScode& cs, int line) {
  return NhLine(line) ? Row(cs.OpChH[line], sizeof cs.OpChH[line]) : std::string();
}
inline std::string NhLabel(const TCorrectScode& cs, int line) {
  return NhLine(line) ? Row(cs.LabelChH[line], sizeof cs.LabelChH[line]) : std::string();
}

// The start address of the NH program at work.
inline int NhPrgStartAdr() {
  int p = BasicDataP->CurPrgIndex;
  return p >= 0 && p < kNhPrgSlots ? BasicDataP->PrgStartAdrNH[p] : 0;
}

// The sum of the NH word counts of the lines from `from` up to `to` - 1.
inline int NhWordsBetween(const TCorrectScode& cs, int from, int to) {
  int sum = 0;
  for (int l = from < 0 ? 0 : from; l < to && l <= kNhLines; ++l) sum += cs.word_kazu[l];
  return sum;
}

// Appends one word to the NH macro word area; a word past its end is dropped, as the
// NH image could not hold it either.
inline void AppendMacroWord(TCorrectScode& cs, int word) {
  constexpr int kRoom = static_cast<int>(sizeof cs.MacroMry / sizeof cs.MacroMry[0]);
  if (cs.MacroKazu < 0) cs.MacroKazu = 0;
  if (cs.MacroKazu >= kRoom) return;
  cs.MacroMry[cs.MacroKazu++] = word;
}

}  // namespace dirk
