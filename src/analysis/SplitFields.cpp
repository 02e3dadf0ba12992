// The field split is the same walk in every line-record engine; only what the
// operand-and-comment text is copied into afterwards differs (the fixed row of
// NaW/NWW with its 225-character room, the WP buffer, nothing for AP/NA).
#include "analysis/SplitFields.h"

#include <ostream>
#include <string>
#include <string_view>

#include "analysis/FieldText.h"
#include "store/BasicData.h"
#include "store/Engines.h"
#include "store/MsgKit.h"
#include "store/TextHelpers.h"

namespace {

// The operand row of NaW/NWW keeps this much of a line; the rest is read past.
constexpr size_t kOprndComRoom = kFixedOprndRoom - 25;

// ---- message table: [language]; 0 Japanese, 1 English ----
// The long-line warning: %1 the store's word "line " (English only), %2 the line
// number, %3 the length, %4 the room.
const msg::Tx kLongLine[2] = {
    TX("警告: %2行目：Plenkorの仕様よりも長い行がある。 %3 文字ある。%4 文字まで読取り、それ以降の文字は読み捨てる。"),
    TX("Warning: %1%2: There are %3 characters in the line. The Spec. of Plenkor has a length limit for every line. "
       "The assembler reads %4 characters or less a line. This might have caused an error for all your intention. "),
};

// The lines of program prg, START and END included.
template <class E, class F>
void ForPrgLines(int prg, F f) {
  int first = 0, last = 0;
  if (!PrgLinesWithEnd<E>(prg, first, last)) return;
  auto& lines = E::Lines();
  for (int i = first; i <= last; ++i) f(lines[static_cast<size_t>(i)], static_cast<size_t>(i));
}

// The steps of the split work on one line each. A whole split takes every line through
// all of its steps in one walk: a step reads only what the steps before it wrote on
// the same line, and only the last one speaks.

// Label and rest: the label is what stands before the first blank or tab. Answers the
// rest as the line now holds it, so the steps after it need not read it again.
template <class E>
[[gnu::always_inline]] inline std::basic_string_view<typename E::Char> LabelAndRestOf(typename E::Line& ln) {
  using Ch = typename E::Char;
  if (ln.WorkStr.empty()) return ln.RestStr.view();
  std::basic_string_view<Ch> work = ln.WorkStr.view();
  size_t d = ftext::FindBlank(work);
  if (d == work.npos) {
    ftext::Set(ln.LabelStr, work);
    ln.RestStr.clear();
    return {};
  }
  // Most lines begin with a blank: they have no label, and emptying asks no compare.
  if (d == 0) {
    ln.LabelStr.clear();
  } else {
    ftext::Set(ln.LabelStr, work.substr(0, d));
  }
  ftext::SetPart(ln.RestStr, ln.WorkStr, ftext::TrimLeft(work.substr(d + 1)));
  return ln.RestStr.view();
}

// The opcode: the first word of the rest (the text the line's RestStr holds). Answers
// its length.
template <class E>
[[gnu::always_inline]] inline size_t OpOf(typename E::Line& ln, ftext::Recent<typename E::Char>& ops,
                                          std::basic_string_view<typename E::Char> rest) {
  if (rest.empty()) {
    ln.OpStr.clear();
    return 0;
  }
  rest = ftext::TrimLeft(rest);
  const auto op = rest.substr(0, ftext::FindBlank(rest));
  ops.Set(ln.OpStr, op);
  return op.size();
}
template <class E>
void OpOf(typename E::Line& ln, ftext::Recent<typename E::Char>& ops) {
  OpOf<E>(ln, ops, ln.RestStr.view());
}

// What follows the opcode (of opLen characters) and its one separator in the rest,
// without leading blanks and tabs.
template <class Ch>
std::basic_string_view<Ch> OprndComOf(std::basic_string_view<Ch> rest, size_t opLen) {
  return ftext::TrimLeft(ftext::From(rest, opLen + 1));
}
template <class E>
std::basic_string_view<typename E::Char> OprndComOf(const typename E::Line& ln) {
  return OprndComOf(ln.RestStr.view(), ln.OpStr.size());
}

void WarnLongLine(size_t line, size_t len) {
  const int lang = msg::Col(*BasicDataP);
  plat::ConW() << msg::Fill(kLongLine[lang].w(), {BasicDataP->HeadW[10], IntToWStr(static_cast<int>(line + 1)),
                                                IntToWStr(static_cast<int>(len)),
                                                IntToWStr(static_cast<int>(kOprndComRoom))})
               << std::endl;
}

// The operand-and-comment text of NaW/NWW, kept whole and in the fixed row; the first
// line of a program too long for the row warns, the later ones stay silent. `rest` and
// opLen are the texts the line's RestStr and OpStr hold.
[[gnu::always_inline]] inline void OprndComNW(SrcDataW& ln, size_t i, bool& warned, std::wstring_view rest,
                                              size_t opLen) {
  if (opLen == 0 || rest.empty()) return;
  std::wstring_view oc = OprndComOf(rest, opLen);
  if (oc.size() > kOprndComRoom && !warned) {
    WarnLongLine(i, oc.size());
    warned = true;
  }
  ftext::SetPart(ln.OprndComStr, ln.RestStr, oc);
  // A text that fits is the same text: the row shares its block. A line is split once,
  // so the row is mostly still empty: then there is nothing to compare.
  if (oc.size() <= kOprndComRoom) {
    if (ln.OprndComChH.empty()) {
      ln.OprndComChH = ln.OprndComStr;
    } else {
      ftext::Set(ln.OprndComChH, ln.OprndComStr);
    }
  } else {
    ftext::Set(ln.OprndComChH, oc.substr(0, kOprndComRoom));
  }
}

void OprndComNW(SrcDataW& ln, size_t i, bool& warned) { OprndComNW(ln, i, warned, ln.RestStr.view(), ln.OpStr.size()); }

void OprndComWP(SrcDataW& ln) {
  if (ln.OpStr.empty() || ln.RestStr.empty()) return;
  std::wstring_view oc = OprndComOf<EngineWP>(ln);
  ftext::SetPart(ln.OprndComStr, ln.RestStr, oc);
  ln.OprndComLen = oc.size();
  ln.NewOprndComChHP(L"TakeOutOprndComStrNWP2");
  ln.OprndComChHP = oc;
}

void OprndComNA(SrcDataA& ln) {
  if (ln.RestStr.empty()) return;
  std::string_view rest = ln.RestStr.view();
  size_t b = ftext::FindBlank(rest);
  ftext::SetPart(ln.OprndComStr, ln.RestStr, b == rest.npos ? std::string_view() : ftext::TrimLeft(rest.substr(b)));
}

}  // namespace

int SplitLineFieldsW(int prg) {
  bool warned = false;
  ftext::Recent<wchar_t> ops;
  ForPrgLines<EngineNWW>(prg, [&warned, &ops](SrcDataW& ln, size_t i) {
    const std::wstring_view rest = LabelAndRestOf<EngineNWW>(ln);
    OprndComNW(ln, i, warned, rest, OpOf<EngineNWW>(ln, ops, rest));
  });
  return 0;
}

int SplitLabelRestW(int prg) {
  ftext::Recent<wchar_t> ops;
  ForPrgLines<EngineWP>(prg, [&ops](SrcDataW& ln, size_t) {
    OpOf<EngineWP>(ln, ops, LabelAndRestOf<EngineWP>(ln));
    OprndComWP(ln);
  });
  return 0;
}

int SplitLineFieldsA(int prg) {
  ftext::Recent<char> ops;
  ForPrgLines<EngineNA>(prg, [&ops](SrcDataA& ln, size_t) {
    OpOf<EngineNA>(ln, ops, LabelAndRestOf<EngineNA>(ln));
    OprndComNA(ln);
  });
  return 0;
}

int TakeOutOpStrW(int prg) {
  ftext::Recent<wchar_t> ops;
  ForPrgLines<EngineNWW>(prg, [&ops](SrcDataW& ln, size_t) { OpOf<EngineNWW>(ln, ops); });
  return 0;
}
int TakeOutOpStrA(int prg) {
  ftext::Recent<char> ops;
  ForPrgLines<EngineNA>(prg, [&ops](SrcDataA& ln, size_t) { OpOf<EngineNA>(ln, ops); });
  return 0;
}

int TakeOutOprndComStrNW2(int prg) {
  bool warned = false;
  ForPrgLines<EngineNWW>(prg, [&warned](SrcDataW& ln, size_t i) { OprndComNW(ln, i, warned); });
  return 0;
}

int TakeOutOprndComStrNWP2(int prg) {
  ForPrgLines<EngineWP>(prg, [](SrcDataW& ln, size_t) { OprndComWP(ln); });
  return 0;
}

int TakeOutOprndComStrNA(int prg) {
  ForPrgLines<EngineNA>(prg, [](SrcDataA& ln, size_t) { OprndComNA(ln); });
  return 0;
}

int SetComFromOprndComW(int line) {
  auto& lines = BasicDataP->vecSrcW;
  if (line < 0 || static_cast<size_t>(line) >= lines.size()) return 0;
  SrcDataW& ln = lines[static_cast<size_t>(line)];
  if (!ln.OprndComStr.empty() && ln.ComStr.empty()) ln.ComStr = TrimZenW(ln.OprndComStr.str());
  return 0;
}
