// A DC line's operand list: present, then its commas and blanks checked and the list
// rewritten in place, then cut into constants. WP reads each position through a
// sequence of steps; the other engines apply the first rule that fits, with NH's own
// variants of a few rules.
#include "directives/DcList.h"

#include <type_traits>

#include "directives/DcCore.h"
#include "directives/DcSplit.h"
#include "store/MsgKit.h"

namespace {

using namespace dccore;

// ---- texts: [column][language]; 0 Japanese, 1 English ----
// WP prints most faults over several lines and keeps those lines as its record; the
// others print one line. %1 is the error head (the note head for N1).

const Msg kNoOprnd[2] = {
    {{TX("%1DC 命令 の 右に オペランド(定数) の記述がない。")}},
    {{TX("%1An constant operand is empty. "),
      TX("An constant operand is expected at the right side of DC instruction. ")},
     0b1u},
};

#define DC_ONE(ja, en) {{{TX(ja)}}, {{TX(en)}}}

const Msg kDupComma[kCols][2] = {
    {{{TX("%1"), TX("%4 コンマの連続 ")}}, {{TX("%1"), TX("%4 Duplication of comma. ")}}},
    DC_ONE("%1コンマの連続 ", "%1Duplication of comma. "),
    DC_ONE("%1コンマの連続 ", "%1Duplication of comma. "),
    DC_ONE("%1コンマの連続 ", "%1Duplication of comma. "),
    DC_ONE("%1コンマの連続 ", "%1Duplication of comma. "),
};
// WP only: a comma, a blank and a comma.
const Msg kDupCommaBlank[kCols][2] = {
    {{{TX("%1"), TX("コンマの連続 ")}}, {{TX("%1"), TX("Duplication of comma. ")}}},
    DC_ONE("", ""), DC_ONE("", ""), DC_ONE("", ""), DC_ONE("", ""),
};

#define DC_SIGN_EN "There is a space after a sign mark(+, -). Remove off the space123. "
const Msg kSignBlank[kCols][2] = {
    {{{TX("%1"), TX("正負符号の直後に空白がある。空白を取り除くこと。")}, 0b1u},
     {{TX("%1"), TX("There is a space after a sign mark(+, -). "), TX("Remove off the space123. ")}, 0b11u}},
    DC_ONE("%1正負符号の直後に空白がある。空白を取り除くこと。", "%1" DC_SIGN_EN),
    DC_ONE("%1正負符号の直後に空白がある。空白を取り除くこと。", "%1" DC_SIGN_EN),
    DC_ONE("%1正負符号の直後に空白がある。空白を取り除くこと。", "%1" DC_SIGN_EN),
    DC_ONE("", ""),  // NH drops the blank instead
};

#define DC_HEX_JA1 "１６進数を表す記号 # の直後に空白がある。"
#define DC_HEX_JA2 "# と１６進数数字の間にある空白を取り除くこと。"
#define DC_HEX_EN1 "Hex constants must have at least one hex digit. "
#define DC_HEX_EN2 "There is a space just after #. The # is a prefix of hexadecimal number. "
#define DC_HEX_EN3 "Remove off the space at the right side of the #. "
const Msg kHexBlank[kCols][2] = {
    {{{TX("%1"), TX(DC_HEX_JA1), TX(DC_HEX_JA2)}, 0b11u},
     {{TX("%1%4"), TX(DC_HEX_EN1), TX(DC_HEX_EN2), TX(DC_HEX_EN3)}, 0b111u}},
    DC_ONE("%1" DC_HEX_JA1 DC_HEX_JA2, "%1" DC_HEX_EN1 DC_HEX_EN2 DC_HEX_EN3),
    DC_ONE("%1" DC_HEX_JA1 DC_HEX_JA2, "%1" DC_HEX_EN1 DC_HEX_EN2 DC_HEX_EN3),
    DC_ONE("%1" DC_HEX_JA1 DC_HEX_JA2, "%1" DC_HEX_EN1 DC_HEX_EN2 DC_HEX_EN3),
    DC_ONE("%1" DC_HEX_JA1 DC_HEX_JA2, "%1" DC_HEX_EN1 DC_HEX_EN2 DC_HEX_EN3),
};

#define DC_N1_JA "%1%4 コンマの右に 定数 がないのだからコンマは不要です。 "
#define DC_N1_EN_NA                                                                                       \
  "%1%4 The comma is of no use at the end of the constant. Because there is not any constant description " \
  "at the right side of the comma. "
const Msg kEndComma[kCols][2] = {
    {{{TX("%1"), TX("%4 "), TX("コンマの右に 定数 がないのだからコンマは不要です。 ")}, 0b11u},
     {{TX("%1"), TX("%4 "),
       TX("The comma is of no use at the end of the constant, because there is not any more constant description "
          "at the right side of the comma. ")},
      0b11u}},
    DC_ONE(DC_N1_JA, "%1%4 The comma is of no use at the end of the constant. Because there is not any more "
                     "constant description at the right side of the comma. "),
    DC_ONE(DC_N1_JA, DC_N1_EN_NA),
    DC_ONE(DC_N1_JA, DC_N1_EN_NA),
    DC_ONE(DC_N1_JA, DC_N1_EN_NA),
};

#define DC_E5_JA                                                                                          \
  "%1: \"%5\" が定数ならば、定数の前にコンマが必要です。 定数でないならばセミコロン；を記述して"               \
  "明示的に注釈にすること。（推奨） 定数 DC 命令の複数のオペランドはコンマで区切る。"                       \
  "　例： LABEL DC 22, 55, 'abc', 88 ; コメント"
#define DC_E5_EN                                                                                            \
  "%1: \"%5\" : Is this a constant or a comment?  You should clarify your intention. If \"%5\" is a "       \
  "constant, a comma is needed at the left side of the constant.  If this is a comment, a semicolon is "      \
  "needed there. Multiple operands of DC insturction are separated by a comma.  Example:  LABEL DC 22, 55, " \
  "'abc', 88 ; Comments "
const Msg kBlankItem[kCols][2] = {
    {{{TX("%1"), TX("%4 が定数ならば、"), TX("定数でないならばセミコロン；を記述して"),
       TX("定数 DC 命令の複数のオペランドはコンマで区切る。"), TX("　例： LABEL DC 22, 55, 'abc', 88 ; コメント")},
      0b1111u},
     {{TX("%1%4"), TX("Is this a constant or a comment?  You should clarify your intention. "),
       TX("If %4 is a constant, "), TX("a comma is needed at the left side of the constant.  "),
       TX("If this is a comment, a semicolon is needed at the top of the comment. "),
       TX("Each of the multiple operands of DC insturction is separated by a comma.  "),
       TX("Example:  LABEL DC 22, 55, 'abc', 88 ; Comments ")},
      0b111111u}},
    DC_ONE(DC_E5_JA, DC_E5_EN),
    DC_ONE("", ""),  // AP and NA keep the blank in the constant
    DC_ONE("", ""),
    DC_ONE(DC_E5_JA, DC_E5_EN),
};

// A line that is no DC line, an internal fault printed but never counted: [WP, NaW/NWW,
// the narrow engines]; %1 its opcode, %2 its index.
const Tx kNotDc[3] = {TX("Prg. Error: tOp=%1, line=%2: A DC command line is expected. "),
                      TX("Prg. Error: tOp=%1\nA line at DC shoud have been called. "),
                      TX("Prg. Error: tOp=%1\nIt shoud have been DC.")};
// The same before the list is looked at, the line left open: [wide, narrow].
const Tx kNotDcOpen[2] = {TX("Prg. Error: A line at DC should have been called. "), TX("Prg. Error: ")};

// Reports one fault of the list; WP also keeps its record.
template <class E>
void Fault(TCorrectScode& cs, const Msg (&table)[kCols][2], MsgKind kind, int line, const typename E::Str& quoted,
           const typename E::Str& raw = typename E::Str()) {
  using Ch = typename E::Char;
  Fill<Ch> f;
  f.H = msg::LineHead<Ch>(cs, kind, line);
  f.Q = quoted;
  f.R = raw;
  const bool note = kind == MsgKind::Note;
  Report<Ch>(cs, kind, table[ColOf<E>()][msg::Col(cs)], f, Str<Ch>(), E::id == kEngWP, note ? kMsgNote : kMsgError,
             note ? 3 : 0, line, quoted);
}

// ---- the first-rule pass of AP, NA, NaW, NWW and NH ----

struct Rules {
  bool tabAfterComma;     // blank-comma-blank takes a tab after the comma too
  bool dropAllAfterComma; // comma-blank drops every blank after the comma
  bool commaBlankComma;   // a comma, a blank and a comma are two commas in a row
  bool signBlankStops;    // a blank after a sign is an error (else it is dropped)
  bool hexBlankStops;     // a blank after "#" ends the pass (else the pass goes on)
  bool keepEndComma;      // a comma that ends the list stays in it
  bool blankItemError;    // a blank with text after it is an error (else it is copied)
  bool quoteFieldAtStart; // the end-comma note quotes the field as the pass found it
};

// NaW and NWW share their rules; WP has none, as it reads its lists by steps.
constexpr Rules kRulesNW{true, true, false, true, true, true, true, false};
constexpr Rules kRulesAP{true, true, false, true, true, true, false, true};
constexpr Rules kRulesNA{true, true, false, true, true, true, false, false};
constexpr Rules kRulesNH{false, false, true, false, false, false, true, false};

// The engine's entry: its rules, or kNoMember.
template <class E>
constexpr decltype(auto) RulesEntry() {
  return PickEngine<E::id>(kRulesNW, kRulesNW, kNoMember, kRulesAP, kRulesNA, kRulesNH);
}
template <class E>
constexpr bool kHasRules = std::is_same_v<std::remove_cvref_t<decltype(RulesEntry<E>())>, Rules>;

template <class E>
constexpr Rules RulesOf() {
  return RulesEntry<E>();
}

// 1 after an error (the field keeps what was rewritten so far), else 0 with the field
// ended at the write position. `start`: where the list begins (NH: inside its row).
template <class E>
int RulePass(TCorrectScode& cs, int line, Work<typename E::Char>& b, size_t start) {
  using Ch = typename E::Char;
  constexpr Rules R = RulesOf<E>();
  const Str<Ch> found = R.quoteFieldAtStart ? b.s : Str<Ch>();
  size_t r = start, w = start;
  auto put = [&](Ch c) { b.put(w++, c); };
  for (;;) {
    const Ch c = b.at(r);
    if (c == Ch()) break;
    if (c == Ch('\'')) {
      if (!CopyStretch(b, r, w)) break;
      continue;
    }
    const Ch c1 = b.at(r + 1), c2 = b.at(r + 2);
    if (Blank(c) && c1 == Ch(',') && (R.tabAfterComma ? Blank(c2) : c2 == Ch(' '))) {
      put(Ch(','));
      r += 3;
    } else if (Blank(c) && c1 == Ch(',')) {
      put(Ch(','));
      r += 2;
    } else if (R.commaBlankComma && c == Ch(',') && Blank(c1) && c2 == Ch(',')) {
      Fault<E>(cs, kDupComma, MsgKind::Error, line, chk::Quote<E>(b.s));
      return 1;
    } else if (c == Ch(',') && Blank(c1)) {
      put(Ch(','));
      r += 2;
      while (R.dropAllAfterComma && Blank(b.at(r))) ++r;
    } else if (c == Ch(',') && c1 == Ch(',')) {
      Fault<E>(cs, kDupComma, MsgKind::Error, line, chk::Quote<E>(b.s));
      return 1;
    } else if ((c == Ch('+') || c == Ch('-')) && Blank(c1)) {
      if (R.signBlankStops) {
        Fault<E>(cs, kSignBlank, MsgKind::Error, line, Str<Ch>());
        return 1;
      }
      put(c);
      r += 2;
    } else if (c == Ch('#') && Blank(c1)) {
      Fault<E>(cs, kHexBlank, MsgKind::Error, line, Str<Ch>());
      if (R.hexBlankStops) return 1;
      put(c);
      ++r;
    } else if (c == Ch(',') && c1 == Ch()) {
      Fault<E>(cs, kEndComma, MsgKind::Note, line, chk::Quote<E>(R.quoteFieldAtStart ? found : b.s));
      if (R.keepEndComma) put(c);
      ++r;
      break;
    } else if (R.blankItemError && Blank(c)) {
      if (c1 != Ch()) {
        Fault<E>(cs, kBlankItem, MsgKind::Error, line, Str<Ch>(), b.from(r + 1));
        return 1;
      }
      ++r;
      break;
    } else {
      put(c);
      ++r;
    }
  }
  b.cut(w);
  return 0;
}

// A list the rule pass would leave as it is and report nothing of: outside its
// constants no blank or tab, no comma next to another and none at the end. Such a
// list, the common one, is not copied. An engine without rules (WP, whose step pass
// reads every list) is not asked.
template <class E>
bool RulesLeaveAsIs(std::basic_string_view<typename E::Char> t) {
  using Ch = typename E::Char;
  if constexpr (!kHasRules<E>) {
    (void)t;
    return false;
  } else {
    return LeftAsIs(t, false, [t](size_t i) {
      const Ch c = t[i];
      if (Blank(c)) return false;
      return c != Ch(',') || (i + 1 < t.size() && t[i + 1] != Ch(','));
    });
  }
}

// ---- the step pass of WP ----

template <class E>
int StepPass(TCorrectScode& cs, int line, Work<typename E::Char>& b) {
  using Ch = typename E::Char;
  const Str<Ch> field = b.s;
  size_t r = 0, w = 0;
  auto put = [&](Ch c) { b.put(w++, c); };
  for (;;) {
    bool open = false;
    while (b.at(r) == Ch('\'')) {
      if (!CopyStretch(b, r, w)) {
        open = true;
        break;
      }
    }
    if (open) break;
    if (Blank(b.at(r)) && b.at(r + 1) == Ch(',') && Blank(b.at(r + 2))) {
      put(Ch(','));
      r += 3;
    }
    if (Blank(b.at(r)) && b.at(r + 1) == Ch(',')) {
      put(Ch(','));
      r += 2;
    } else if (b.at(r) == Ch(',') && Blank(b.at(r + 1))) {
      put(Ch(','));
      ++r;
      while (Blank(b.at(r))) ++r;
    }
    if (b.at(r) == Ch(',')) {
      if (b.at(r + 1) == Ch(',')) {
        Fault<E>(cs, kDupComma, MsgKind::Error, line, QuoteW(field));
        return 1;
      }
      if (Blank(b.at(r + 1)) && b.at(r + 2) == Ch(',')) {
        Fault<E>(cs, kDupCommaBlank, MsgKind::Error, line, Str<Ch>());
        return 1;
      }
      if (Blank(b.at(r + 1))) {
        put(Ch(','));
        r += 2;
      }
    }
    const Ch c = b.at(r);
    if (c == Ch()) break;
    if ((c == Ch('+') || c == Ch('-')) && Blank(b.at(r + 1))) {
      Fault<E>(cs, kSignBlank, MsgKind::Error, line, Str<Ch>());
      return 1;
    }
    if (c == Ch('#') && Blank(b.at(r + 1))) {
      Fault<E>(cs, kHexBlank, MsgKind::Error, line, QuoteW(b.from(r)));
      return 1;
    }
    if (c == Ch(',') && b.at(r + 1) == Ch()) {
      Fault<E>(cs, kEndComma, MsgKind::Note, line, QuoteW(field));
      put(c);
      break;
    }
    if (Blank(c)) {
      if (b.at(r + 1) != Ch()) {
        Fault<E>(cs, kBlankItem, MsgKind::Error, line, QuoteW(b.from(r + 1)));
        return 1;
      }
      break;
    }
    put(c);
    ++r;
  }
  b.cut(w);
  return 0;
}

// ---- the line records ----

template <class E>
bool IsDcLine(int line) {
  using A = chk::Acc<E>;
  const auto op = A::OpcodeView(line);
  return op.size() == 2 && op[0] == typename E::Char('D') && op[1] == typename E::Char('C');
}

template <class E>
int Split(TCorrectScode& cs, int line) {
  return PickEngine<E::id>(CharConstAtDCW, CharConstAtDCW, TakeOutOprndsAtDC_NWP, TakeOutOprndsAtDC_AP, CharConstAtDCA,
                           CharConstAtDCA)(cs, line);
}

// The list pass of a line record: -1 when the line is no DC line.
template <class E>
int ListPass(TCorrectScode& cs, int line) {
  using Ch = typename E::Char;
  using A = chk::Acc<E>;
  if (!IsDcLine<E>(line)) {
    const Str<Ch> op = A::Opcode(line);
    const Tx& notDc = PickEngine<E::id>(kNotDc[1], kNotDc[1], kNotDc[0], kNotDc[2], kNotDc[2], kNoMember);
    const Str<Ch> said = msg::Fill(notDc.template Get<Ch>(), {op, Num<Ch>(line)});
    if constexpr (E::id == kEngWP) {
      msg::Note(msg::Con<Ch>(), said, msg::Record(cs, kMsgPrgError, -1, line, L"", {said}));
    } else {
      msg::Note(msg::Con<Ch>(), said);
    }
    return -1;
  }
  if (!RulesLeaveAsIs<E>(A::Slot(line, 0).view())) {
    Work<Ch> b{A::Slot(line, 0).str()};
    int r = 0;
    if constexpr (kHasRules<E>) {
      r = RulePass<E>(cs, line, b, 0);
    } else {
      r = StepPass<E>(cs, line, b);
    }
    // Stored only when the tidying changed it: a tidy list keeps its block.
    A::Set(line, 0, b.s);
    if (r != 0) return 1;
  }
  return Split<E>(cs, line) > 0 ? 1 : 0;
}

// Presence, then the list pass.
template <class E>
int Presence(TCorrectScode& cs, int line) {
  using Ch = typename E::Char;
  using A = chk::Acc<E>;
  if (!IsDcLine<E>(line)) {
    msg::NoteOpen(msg::Con<Ch>(), T<Ch>(kNotDcOpen[E::wide ? 0 : 1]));
    return -1;
  }
  if (A::Slot(line, 0).empty()) {
    Fill<Ch> f;
    f.H = msg::LineHead<Ch>(cs, MsgKind::Error, line);
    Report<Ch>(cs, MsgKind::Error, kNoOprnd[msg::Col(cs)], f, Str<Ch>());
    return 1;
  }
  return ListPass<E>(cs, line) != 0 ? 1 : 0;
}

}  // namespace

int OprndAtDC_NWPCS(TCorrectScode& cs, int line) { return Presence<EngineWP>(cs, line); }
int OprndAtDC_APCS(TCorrectScode& cs, int line) { return Presence<EngineAP>(cs, line); }
int OprndAtDC_NWCS(TCorrectScode& cs, int line) { return Presence<EngineNWW>(cs, line); }
int OprndAtDC_NACS(TCorrectScode& cs, int line) { return Presence<EngineNA>(cs, line); }

// Every line of the store has its working copy (an empty one when the field is empty),
// so the pass never meets a DC line without one.
int dc40NWP(TCorrectScode& cs, int line) { return ListPass<EngineWP>(cs, line); }
int dc45APCS(TCorrectScode& cs, int line) { return ListPass<EngineAP>(cs, line); }
int dc45NWCS(TCorrectScode& cs, int line) { return ListPass<EngineNWW>(cs, line); }
int dc45NACS(TCorrectScode& cs, int line) { return ListPass<EngineNA>(cs, line); }

int dc40N(TCorrectScode& cs, int line, int pos) {
  if (line < 0 || line >= kNhLines || pos < 0) return 0;
  constexpr size_t kRoom = sizeof BasicDataP->ChHLine[0];
  char* row = BasicDataP->ChHLine[line];
  Work<char> b{RowText(row, kRoom)};
  const size_t start = static_cast<size_t>(pos) < b.s.size() ? static_cast<size_t>(pos) : b.s.size();
  const int r = RulePass<EngineNH>(cs, line, b, start);
  SetRow(row, kRoom, b.s);
  if (r != 0) return 1;
  return dcTakeOutOperand(cs, line, pos) > 0 ? 1 : 0;
}
