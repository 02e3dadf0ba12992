// The closing apostrophe of a character literal, and the tidy operand text the split
// expects. One pass serves the wide engines (NaW, NWW, WP: wide stream and records)
// and one the narrow ones (AP, NA: narrow stream, no records); they differ in their
// texts and in which blanks after "=" they close up. Like the form checks, the pass
// never reads the comment of a line.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/FieldText.h"
#include "analysis/OprndCore.h"
#include "directives/Literal.h"
#include "directives/LiteralCore.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/Engines.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace {

using lit::At;
using lit::IsBlankTab;

// ---- message tables: [language]; 0 Japanese, 1 English ----

// Not closed, wide: the lines after the first, which is the head (with the quoted
// text in English); then an empty line.
const msg::Tx kNotClosedW[2][7] = {
    {TX(": 文字定数が正しく閉じていない。 "), TX("文字定数は文字列の両側をアポストロフィで囲む。"), TX("例１． :　'ABC'  （正）"),
     TX("例２． :  'ABC '' 123'  （正）"), TX("文字定数の中のアポストロフィ（'）は、二個続けて書く。"),
     TX("CASL2の仕様：２．３　（４）"), {}},
    {TX(": "), TX("A character constant is not correctly closed. "),
     TX("The both ends of the constant must be enclosed by a pair of apostrophes. "), TX("Good Example 1.:  'ABC' "),
     TX("Good Example 2.:  'ABC '' 123'"),
     TX("Note: An apostrophye (') must be written twice consecutively in a character constant. "),
     TX("Spec. of CASL2: 2.3 (4)")},
};
// Not closed, narrow: four lines, the first after the head and the quoted text.
const msg::Tx kNotClosedA[2][4] = {
    {TX(": 文字定数が正しく閉じていない。 文字定数は文字列の両側をアポストロフィで囲む。"), TX("例１． :　'ABC'  （正）"),
     TX("例２． :  'ABC '' 123'  （正）"), TX("文字定数の中のアポストロフィ（'）は、二個続けて書く。CASL2の仕様：２．３　（４）")},
    {TX(": A character constant is not correctly closed. The both ends of the constant must be enclosed by a pair of "
        "apostrophes."),
     TX("Good Example 1.:  'ABC' "), TX("Good Example 2.:  'ABC '' 123'"),
     TX("Note: An apostrophye (') must be written twice consecutively in a character constant. Spec. of CASL2: 2.3 (4)")},
};

// The literal-closing message of the pass: after the quoted text, then two examples.
const msg::Tx kLiteralClosingW[2][3] = {
    {TX(": "), TX("正例１．：　='Ruby' "), TX("正例２．：  ='Ruby '' 123'")},
    {TX(": A literal charcter constant is not correctly closed."), TX("Good Example 1.:  ='Ruby' "),
     TX("Good Example 2.:  ='Ruby '' 123'")},
};
// Narrow: its own head (%1 the line number), then the same layout.
const msg::Tx kLiteralClosingHeadA[2] = {TX("エラー：　line=%1: "), TX("Error: line=%1: ")};
const msg::Tx kLiteralClosingA[2][3] = {
    {TX(": リテラル文字定数が正しく閉じていない。"), TX("例１．：　='Ruby' "), TX("例２．：  ='Ruby '' 123'")},
    {TX(": A literal charcter constant is not correctly closed."), TX("Example 1.:  ='Ruby' "), TX("Example 2.:  ='Ruby '' 123'")},
};

// Internal faults, printed and kept but never counted. A closing search that did not
// start at an apostrophe: [wide, narrow][line]; the wide one prints, after its first
// line, %1 what it started at.
const msg::Tx kNotAtApost[2][2] = {
    {TX("Prg Error: 文字列定数開始位置0x27の引き渡しではない。"), TX("0x27 以外の文字で引き渡された。 ")},
    {TX("Prg Error: 文字列定数：開始位置0x27の引き渡しではない。"), TX("0x27 以外で引き渡された。")},
};
const msg::Tx kNotAtApostTail = TX("%1 で引き渡された。");
// No text to judge: [wide, narrow], then %1 the calls so far.
const msg::Tx kNoText[2] = {TX("Prg. Error: NULL==wchH, []"), TX("Prg. Error: NULL==chH, []")};
const msg::Tx kCallsSoFar = TX("nr=%1");
const msg::Tx kBufferLeft = TX("Prg Error: chMoziH should have been NULL.");

// The record of an internal note.
TMsgRecW NoteRecord(const TCorrectScode& cs, int line, const std::vector<std::wstring>& lines) {
  return msg::Record(cs, kMsgPrgError, -1, line, std::wstring(), lines);
}

// One wide error: its lines, each with its line end, its record, and with `blankAfter`
// an empty line after them (not in the record).
void ReportLinesW(TCorrectScode& cs, int line, const std::wstring& subject, const std::vector<std::wstring>& lines,
                  bool blankAfter = false) {
  std::wstring text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += L'\n';
    text += lines[i];
  }
  if (blankAfter) text += L'\n';
  msg::Report(cs, MsgKind::Error, plat::ConW(), text, msg::Record(cs, kMsgError, 0, line, subject, lines));
}

template <class Ch>
size_t Clamp(int p, const std::basic_string<Ch>& s) {
  return p < 0 ? 0 : (static_cast<size_t>(p) > s.size() ? s.size() : static_cast<size_t>(p));
}

// From the opening apostrophe at p to the closing one, or to the end.
template <class Ch>
void SkipToClosing(int& pos, const std::basic_string<Ch>& s) {
  size_t p = Clamp(pos, s);
  if (p < s.size() && s[p] == Ch('\'')) ++p;
  for (;;) {
    while (p < s.size() && s[p] != Ch('\'')) ++p;
    if (p + 1 < s.size() && s[p + 1] == Ch('\'')) {
      p += 2;
      continue;
    }
    break;
  }
  pos = static_cast<int>(p);
}

// What follows the apostrophe at p: 10 to 60 closed, 0 not at an apostrophe, 1 not closed.
template <class Ch>
int JudgeClosing(int& pos, const std::basic_string<Ch>& s) {
  size_t p = Clamp(pos, s);
  if (p >= s.size()) return 1;
  if (s[p] != Ch('\'')) return 0;
  const std::basic_string_view<Ch> v(s);
  const Ch next = At(v, p + 1);
  if (next == Ch()) return 10;
  if (next == Ch(',')) return 20;
  if (next == Ch(';')) return 30;
  ++p;
  while (p < s.size() && IsBlankTab(s[p])) ++p;
  pos = static_cast<int>(p);
  const Ch after = At(v, p);
  if (after == Ch(',')) return 40;
  if (after == Ch(';')) return 50;
  if (after == Ch()) return 60;
  return 1;
}

// The text in front of the first "=" loses the blanks and tabs next to its commas and
// ends at a ";"; from the "=" on it stays. Done in place: a character is only ever
// moved down, over those dropped before it, so what is still to be read is untouched.
template <class Ch>
void SqueezeToLiteral(std::basic_string<Ch>& s) {
  const size_t eq = s.find(Ch('='));
  const size_t end = eq == std::basic_string<Ch>::npos ? s.size() : eq;
  size_t kept = 0;
  for (size_t i = 0; i < end; ++i) {
    const Ch c = s[i];
    if (c == Ch(';')) {
      s.resize(kept);
      return;
    }
    if (IsBlankTab(c) && At(std::basic_string_view<Ch>(s), i + 1) == Ch(',')) continue;
    s[kept++] = c;
    if (c == Ch(',')) {
      while (i + 1 < end && IsBlankTab(s[i + 1])) ++i;
    }
  }
  s.erase(kept, end - kept);
}

template <class Ch>
bool Untouched(std::basic_string_view<Ch> s) {
  for (Ch c : s) {
    if (c == Ch(' ') || c == Ch('\t') || c == Ch(';') || c == Ch('=')) return false;
  }
  return true;
}

// The literal-closing message of the pass, after the not-closed one.
template <class E>
void SayLiteralClosing(TCorrectScode& cs, int line, const typename E::Str& text) {
  const int lang = msg::Col(cs);
  if constexpr (E::wide) {
    const std::wstring q = QuoteW(text);
    const std::vector<std::wstring> lines = {msg::LineHead<wchar_t>(cs, MsgKind::Error, line) + q + kLiteralClosingW[lang][0].w(),
                                             kLiteralClosingW[lang][1].w(), kLiteralClosingW[lang][2].w()};
    ReportLinesW(cs, line, q, lines);
  } else {
    msg::Report(cs, MsgKind::Error, plat::ConA(),
                msg::Fill(kLiteralClosingHeadA[lang].a(), {IntToStrA(line + 1)}) + QuoteLocA(text) +
                    kLiteralClosingA[lang][0].a() + "\n" + kLiteralClosingA[lang][1].a() + "\n" + kLiteralClosingA[lang][2].a());
  }
}

// One program. The wide pass closes up the blanks after the first "=", the narrow one
// after every "=" outside a character constant.
template <class E>
int CloseCheckPass(TCorrectScode& cs, int prg) {
  using Ch = typename E::Char;
  using Str = typename E::Str;
  auto& buf = [&]() -> std::optional<Str>& {
    if constexpr (E::wide) {
      return cs.LiteralCloseW;
    } else {
      return cs.LiteralCloseA;
    }
  }();
  if constexpr (!E::wide) {
    if (buf) msg::Note(plat::ConA(), std::string(kBufferLeft.a()));
  }
  buf.reset();
  int from = 0, to = 0;
  if (PrgLines<E>(prg, from, to)) {
    auto& lines = E::Lines();
    buf.emplace();
    for (int i = from; i < to; ++i) {
      auto& line = lines[static_cast<size_t>(i)];
      if (oprnd::SameAscii(line.OpStr.view(), "DC")) continue;
      // A text without blanks, tabs, ";" or "=" has no comment to cut, nothing to close
      // up or squeeze and no literal: the pass would leave it as it is.
      if (Untouched(line.OprndComStr.view())) continue;
      // One buffer serves every line of the program: its room is reused, and the
      // line's text is stored again only when the pass changed it.
      buf->assign(lit::CodeView(line.OprndComStr.view()));
      if constexpr (E::wide) {
        lit::CloseUpAt(*buf, buf->find(Ch('=')));
      } else {
        *buf = lit::CloseUpAfterEveryEqual(std::move(*buf));
      }
      const Ch pair[2] = {Ch('='), Ch('\'')};
      const size_t at = buf->find(std::basic_string_view<Ch>(pair, 2));
      if (at != Str::npos) {
        int pos = static_cast<int>(at) + 1;
        DetStrConstGL10(cs, pos, &*buf);
        if (IsStrConstClosedGL10(cs, i, pos, &*buf) < 0) SayLiteralClosing<E>(cs, i, *buf);
      }
      if constexpr (E::wide) {
        SqueezeOprndToLiteralW(cs);
      } else {
        SqueezeOprndToLiteralA(cs);
      }
      ftext::Set(line.OprndComStr, std::basic_string_view<Ch>(*buf));
    }
  }
  buf.reset();
  return 0;
}

}  // namespace

int CkStrConstLiteralNW(TCorrectScode& cs, int prg) { return CloseCheckPass<EngineNWW>(cs, prg); }
int CkStrConstLiteralNA10CS(int prg) { return CloseCheckPass<EngineNA>(*CorrectScodeP, prg); }

int SqueezeOprndToLiteralW(TCorrectScode& cs) {
  if (cs.LiteralCloseW) SqueezeToLiteral(*cs.LiteralCloseW);
  return 0;
}
int SqueezeOprndToLiteralA(TCorrectScode& cs) {
  if (cs.LiteralCloseA) SqueezeToLiteral(*cs.LiteralCloseA);
  return 0;
}

int DetStrConstGL10(TCorrectScode& cs, int& pos, const std::wstring* text) {
  if (text == nullptr) return 0;
  const size_t p = Clamp(pos, *text);
  if (p >= text->size() || (*text)[p] != L'\'') {
    const std::wstring found = text->substr(p, p < text->size() ? 1 : 0);
    const std::wstring first(kNotAtApost[0][0].w());
    msg::Note(plat::ConW(), first + msg::Fill(kNotAtApostTail.w(), {found}),
              NoteRecord(cs, 0, {first, kNotAtApost[0][1].w()}));
  }
  SkipToClosing(pos, *text);
  return 0;
}

int DetStrConstGL10(TCorrectScode& cs, int& pos, const std::string* text) {
  if (text == nullptr) return 0;
  const size_t p = Clamp(pos, *text);
  if (p >= text->size() || (*text)[p] != '\'') {
    const std::wstring first(kNotAtApost[1][0].w()), second(kNotAtApost[1][1].w());
    msg::Note(plat::ConW(), first + second, NoteRecord(cs, 0, {first, second}));
  }
  SkipToClosing(pos, *text);
  return 0;
}

int IsStrConstClosedGL10(TCorrectScode& cs, int line, int& pos, const std::wstring* text) {
  ++cs.ClosedCallsW;
  if (text == nullptr) {
    msg::KeepNote(NoteRecord(cs, line, {kNoText[0].w(), msg::Fill(kCallsSoFar.w(), {IntToWStr(cs.ClosedCallsW)})}));
    return -99;
  }
  const int r = JudgeClosing(pos, *text);
  if (r != 1) return r;
  const int lang = msg::Col(cs);
  const std::wstring q = QuoteW(*text);
  const std::wstring head = msg::LineHead<wchar_t>(cs, MsgKind::Error, line);
  std::vector<std::wstring> lines;
  if (lang != 0) {
    lines.push_back(head + q + kNotClosedW[1][0].w());
    for (int i = 1; i < 7; ++i) lines.push_back(kNotClosedW[1][i].w());
  } else {
    lines.push_back(head);
    lines.push_back(q + kNotClosedW[0][0].w());
    for (int i = 1; i < 6; ++i) lines.push_back(kNotClosedW[0][i].w());
  }
  ReportLinesW(cs, line, q, lines, true);
  return -1;
}

int IsStrConstClosedGL10(TCorrectScode& cs, int line, int& pos, const std::string* text) {
  ++cs.ClosedCallsA;
  if (text == nullptr) {
    msg::Note(plat::ConA(), std::string(kNoText[1].a()) + "\n" + msg::Fill(kCallsSoFar.a(), {IntToStrA(cs.ClosedCallsA)}));
    return -99;
  }
  const int r = JudgeClosing(pos, *text);
  if (r != 1) return r;
  const int lang = msg::Col(cs);
  msg::Report(cs, MsgKind::Error, plat::ConA(),
              msg::LineHead<char>(cs, MsgKind::Error, line) + QuoteLocA(*text) + kNotClosedA[lang][0].a() + "\n" +
                  kNotClosedA[lang][1].a() + "\n" + kNotClosedA[lang][2].a() + "\n" + kNotClosedA[lang][3].a());
  return -1;
}
