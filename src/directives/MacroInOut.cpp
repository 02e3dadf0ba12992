// IN and OUT: twelve words that save GR1 and GR2, load the addresses of the buffer and
// of the length word, call the small operating system (SVC 1 reads, SVC 2 writes) and
// restore the registers. The operand checks cut the commas and count the words; the
// address passes check both operands and expand the line with the addresses of their
// run, so a second run (the link) rebuilds the same words with the final addresses.
#include <cstdint>

#include "analysis/ZenKaku.h"
#include "checks/InstrTable.h"
#include "directives/DirectiveLines.h"
#include "directives/Macro.h"
#include "directives/MacroCore.h"
#include "store/MsgKit.h"

namespace {

using namespace dirk;

constexpr int kInOutWords = 12;

// The words before the buffer address, between the two addresses, and after them.
constexpr int kSvcIn = 1;
constexpr int kSvcOut = 2;
constexpr int kPushGR1 = opcode::kPUSH | 0x0001;
constexpr int kPushGR2 = opcode::kPUSH | 0x0002;
constexpr int kLadGR1 = opcode::kLAD | 0x0010;
constexpr int kLadGR2 = opcode::kLAD | 0x0020;
constexpr int kPopGR2 = opcode::kPOP | 0x0020;
constexpr int kPopGR1 = opcode::kPOP | 0x0010;

// ---- texts: [column][message][language]; 0 Japanese, 1 English. %1 the head of the
// message's kind at the line (the English error head for the internal fault), %2 the
// operand, %3 the quoted operand, %4 the opcode, %5 a count ----
// Columns: NaW/NWW, WP (a line per item, kept as records too), and the narrow engines
// AP, NA and NH (NH leaves the line open after them).
enum IoCol { kColNW = 0, kColWP = 1, kColNarrow = 2, kCols = 3 };

enum IoMsg {
  kCommaExpected,   // A: no comma after operand 1
  kUselessComma,    // B: a comma after operand 2
  kNotMacro,        // C: an opcode other than IN and OUT
  kBadChar,         // D
  kTooLong,         // E
  kRegister,        // F
  kLabelExpected,   // G
  kLabelExpectedDigit,  // G when the operand begins with a digit
  kTwoOperands,     // H
  kUndefined1,      // I
  kUndefined2,      // J
  kEmpty1,          // K, operand 1
  kEmpty2,          // K, operand 2
  kNotAdrConst1,    // L, operand 1
  kNotAdrConst2,    // L, operand 2
  kInternal,        // the expansion of a line that is neither IN nor OUT
  kMsgs
};

#define COMMA_TEXTS                                                                         \
  {TX("%1マクロ命令の１番目のオペランドの右にコンマが必要です。　"                               \
      "IN と OUT のマクロ命令はオペランドを2つとる。"),                                         \
   TX("%1A comma is expected at the right side of the first operand. "                         \
      "Each of the IN and OUT macro instructions takes two operands. ")},                      \
  {TX("%1二つ目のオペランドの右のコンマは不要です。空白が適切です。 "),                         \
   TX("%1A comma at the right side of the second operand "                                      \
      "is of no use.  It should be deleted. ")},                                                \
  {TX("%1該当するマクロ命令がない。"), TX("%1%4 is not a macro instruction in casl2. ")}

#define LABEL_EXPECTED_EN                                               \
  TX("%1An operand of IN must be a label in the program. (Spec. 2-4) "     \
     "An operand of OUT must be a label in the program. (Spec. 2-4) ")

const msg::Tx kIoText[kCols][kMsgs][2] = {
    {
        COMMA_TEXTS,
        {TX("%2: %1アドレス定数に英大文字と数字以外の文字がある。"),
         TX("%2: %1There is non-capital and non-alphanumeric character "
            "in the address constant. ")},
        {TX("%1アドレス定数は８文字以内。%5 文字ある。"),
         TX("%1An address constant(or a label) must be written "
            "in eight letters or less. "
            "There are %5 characters in %3. ")},
        {TX("%1%4 マクロ命令のオペランドに予約語( GR0 - GR7 )は使えない。"
            "ラベル で指定する。（仕様2-4）"),
         TX("%1%4 ; "
            "Every reserved words (GR0-GR7) "
            "cannot be used as an operand of the macro instruction. "
            "An operand of a macro must be a label in the program. "
            "(Spec. 2-4) ")},
        {TX("%1IN と OUT のオペランドはラベルで指定する。（仕様２・４）"), LABEL_EXPECTED_EN},
        {TX("%1: IN と OUT のオペランドはラベルで指定する。（仕様２・４）"), LABEL_EXPECTED_EN},
        {TX("%1: %4 はオペランドを二つ必要とする。  "), TX("%1%4 takes two operands. ")},
        {TX("%1アドレス定数 %3 と一致するラベルが存在しない。"
            "ラベルのミススペリングではありませんか？ "),
         TX("%1%3 is an undefined address constant. "
            "Neither label nor program name "
            "is identical with the address constant. "
            "Make sure of your spelling of %3. ")},
        {TX("%1アドレス定数 %3 と一致するラベルが存在しない。"),
         TX("%1%3 is an undefined address contant. "
            "There is not any label or any programming name "
            "which is identical with the address contant. ")},
        {TX("%1: %4 はオペランドを二つ必要とする。　"), TX("%1%4 takes two operands. ")},
        {TX("%1%4 はオペランドを二つ必要とする。　"), TX("%1%4 takes two operands. ")},
        {TX("%1: %3 はアドレス定数ではない。"), TX("%1%3 is not an address constant. ")},
        {TX("%1%3 はアドレス定数ではない。"), TX("%1%3 is not an address constant. ")},
        {TX("%1An unknown error has happened in InOut1(i). Please check the source program in it."),
         TX("%1An unknown error has happened in InOut1(i). Please check the source program in it.")},
    },
    {
        COMMA_TEXTS,
        {TX("%1%3: \nアドレス定数に英大文字と数字以外の文字がある。"),
         TX("%1%3: \nThere is non-capital and non-alphanumeric character in the address constant. ")},
        {TX("%1%3\nアドレス定数は８文字以内の制限がある。\n%5 文字ある。"),
         TX("%1\nAn address constant(or a label) must be written in eight letters or less. \n"
            "There are %5 characters in %3. ")},
        {TX("%1: %4\n マクロ命令のオペランドに予約語( GR0 - GR7 )は使えない。\n"
            "マクロ命令のオペランドはラベル で指定する。（CASL2の仕様 2-4）"),
         TX("%1%4\nGR0-GR7 are reserved words.  They cannot be used as an operand of the macro instruction. \n"
            "Every operand of macro instructions must be a label in the program. (Spec. of CASL2  2-4) ")},
        {TX("%1IN と OUT のオペランドはラベルで指定する。（仕様２・４）"), LABEL_EXPECTED_EN},
        {TX("%1IN と OUT のオペランドはラベルで指定する。（仕様２・４）"), LABEL_EXPECTED_EN},
        {TX("%1: \n%4 はオペランドを二つ必要とする。  "), TX("%1\n%4 takes two operands. ")},
        {TX("%1アドレス定数 %3 と一致するラベルが存在しない。\n"
            "ラベルのミススペリングではありませんか？ \n"),
         TX("%1\n%3 is an undefined address constant. \n"
            "Neither label nor program name is identical with the address constant. \n"
            "Make sure of your spelling of %3. \n")},
        {TX("%1\nアドレス定数 %3 と一致するラベルが存在しない。"),
         TX("%1\n%3 is an undefined address contant. \n"
            "There is not any label or any programming name which is identical with the address contant. ")},
        {TX("%1: \n%4 はオペランドを二つ必要とする。　"), TX("%1\n%4 takes two operands. ")},
        {TX("%1\n%4 はオペランドを二つ必要とする。　"), TX("%1\n%4 takes two operands. ")},
        {TX("%1: \n%3 はアドレス定数ではない。"), TX("%1\n%3 is not an address constant. ")},
        {TX("%1\n%3 はアドレス定数ではない。\n"), TX("%1\n%3 is not an address constant. \n")},
        {TX("%1\nAn unknown error has happened in InOut1(i). \nPlease check the source program in it."),
         TX("%1\nAn unknown error has happened in InOut1(i). \nPlease check the source program in it.")},
    },
    {
        COMMA_TEXTS,
        {TX("%2: %1アドレス定数に英大文字と数字以外の文字がある。"),
         TX("%2: %1There is non-capital and non-alphanumeric character "
            "in the address constant. ")},
        {TX("%1アドレス定数は８文字以内。%5 文字ある。"),
         TX("%1An address constant(or a label) must be written "
            "in eight letters or less. "
            "There are %5 characters in %2. ")},
        {TX("%1%4 マクロ命令のオペランドに予約語( GR0 - GR7 )は使えない。"
            "ラベル で指定する。（仕様2-4）"),
         TX("%1%4 ; "
            "Every reserved words (GR0-GR7) "
            "cannot be used as an operand of the macro instruction. "
            "An operand of a macro must be a label in the program. "
            "(Spec. 2-4) ")},
        {TX("%1IN と OUT のオペランドはラベルで指定する。（仕様２・４）"), LABEL_EXPECTED_EN},
        {TX("%1IN と OUT のオペランドはラベルで指定する。（仕様２・４）"), LABEL_EXPECTED_EN},
        {TX("%1%4 はオペランドを二つ必要とする。  "), TX("%1%4 takes two operands. ")},
        {TX("%1アドレス定数 %2 と一致するラベルが存在しない。"
            "ラベルのミススペリングではありませんか？ "),
         TX("%1%3 is an undefined address constant. "
            "Neither label nor program name "
            "is identical with the address constant. "
            "Make sure of your spelling of %3. ")},
        {TX("%1アドレス定数 %2 と一致するラベルが存在しない。"),
         TX("%1%3 is an undefined address contant. "
            "There is not any label or any programming name "
            "which is identical with the address contant. ")},
        {TX("%1%4 はオペランドを二つ必要とする。　"), TX("%1%4 takes two operands. ")},
        {TX("%1%4 はオペランドを二つ必要とする。　"), TX("%1%4 takes two operands. ")},
        {TX("%1%2 はアドレス定数ではない。"), TX("%1%2 is not an address constant. ")},
        {TX("%1%2 はアドレス定数ではない。"), TX("%1%2 is not an address constant. ")},
        {TX("%1An unknown error has happened in InOut1(i). Please check the source program in it."),
         TX("%1An unknown error has happened in InOut1(i). Please check the source program in it.")},
    },
};
#undef COMMA_TEXTS
#undef LABEL_EXPECTED_EN

// NH names an opcode that is no macro more briefly: [language].
const msg::Tx kNhNotMacro[2] = {TX("%1該当するマクロ命令がない。"), TX("%1%4 is not a macro instruction. ")};

// Whether a WP record of the message names the operand as its subject.
bool HasSubject(IoMsg m) {
  return m == kBadChar || m == kTooLong || m == kUndefined1 || m == kUndefined2 || m == kNotAdrConst1 ||
         m == kNotAdrConst2;
}

// ---- the engines: where a line's operands live and how its messages go out ----

// The members of the engines with line records.
template <class E>
struct IoRec {
  using Ch = typename E::Char;
  using Str = typename E::Str;
  static constexpr bool kNH = false;
  static constexpr IoCol kCol = PickEngine<E::id>(kColNW, kColNW, kColWP, kColNarrow, kColNarrow, kNoMember);
  // AP and WP cut only the comma after operand 2, the others a blank before it too.
  static constexpr bool kCommaOnly = E::heapOperands;
  static constexpr const char* kWord1Text = E::wide ? "MacroINorOUT" : "MacroIN";

  static bool Valid(int line) { return HasLine<E>(line); }
  static auto& Ln(int line) { return E::Lines()[static_cast<size_t>(line)]; }
  static Str Op(TCorrectScode&, int line, int k) { return Oprnd<E>(Ln(line), k).str(); }
  static void SetOp(TCorrectScode&, int line, int k, const Str& s) { Oprnd<E>(Ln(line), k) = s; }
  static Str Opcode(TCorrectScode&, int line) { return Ln(line).OpStr.str(); }
  static int& WordKazu(TCorrectScode&, int line) { return Ln(line).word_kazu; }
};

struct IoNH {
  using Ch = char;
  using Str = std::string;
  static constexpr bool kNH = true;
  static constexpr IoCol kCol = kColNarrow;
  static constexpr bool kCommaOnly = false;

  static bool Valid(int line) { return NhLine(line); }
  static Str Op(TCorrectScode& cs, int line, int k) { return NhOprnd(cs, line, k); }
  static void SetOp(TCorrectScode& cs, int line, int k, const Str& s) { SetNhOprnd(cs, line, k, s); }
  static Str Opcode(TCorrectScode& cs, int line) { return NhOpcode(cs, line); }
  static int& WordKazu(TCorrectScode& cs, int line) { return cs.word_kazu[line]; }
};

// Reports message m of the line: the comma warning a warning, the internal fault a
// note that counts nothing, every other an error. NH leaves the line open; WP keeps the
// record of every message but the comma rules'.
template <class I>
void Say(TCorrectScode& cs, IoMsg m, int line, const typename I::Str& x, const typename I::Str& opcode,
         long long num = 0) {
  using Ch = typename I::Ch;
  const int lang = msg::Col(cs);
  const msg::Tx& text = I::kNH && m == kNotMacro ? kNhNotMacro[lang] : kIoText[I::kCol][m][lang];
  const MsgKind kind = m == kUselessComma ? MsgKind::Warning : MsgKind::Error;
  MsgArgs<Ch> a;
  a.op = x;
  if constexpr (sizeof(Ch) > 1) {
    a.quoted = QuoteW(x);
  } else {
    a.quoted = QuoteA(x);
  }
  a.opcode = opcode;
  a.num = num;
  const std::basic_string<Ch> head = m == kInternal ? EnglishErrorHead<Ch>(line) : msg::LineHead<Ch>(cs, kind, line);
  const std::basic_string<Ch> said = FillMsg(text, head, a);
  const bool comma = m == kCommaExpected || m == kUselessComma || m == kNotMacro;
  if constexpr (sizeof(Ch) > 1) {
    if (I::kCol == kColWP && !comma) {
      if (m == kInternal) {
        msg::Note(msg::Con<Ch>(), said, msg::Record(cs, kMsgPrgError, -1, line, std::wstring(), SplitLines(said)));
      } else {
        msg::Report(cs, kind, msg::Con<Ch>(), said,
                    msg::Record(cs, kMsgError, 0, line, HasSubject(m) ? a.quoted : std::wstring(), SplitLines(said)));
      }
      return;
    }
  }
  if (m == kInternal) {
    if (I::kNH) {
      msg::NoteOpen(msg::Con<Ch>(), said);
    } else {
      msg::Note(msg::Con<Ch>(), said);
    }
  } else if (I::kNH) {
    msg::ReportOpen(cs, kind, msg::Con<Ch>(), said);
  } else {
    msg::Report(cs, kind, msg::Con<Ch>(), said);
  }
}

template <class S>
bool EndsWithBlankComma(const S& s) {
  return s.size() >= 2 && s.back() == typename S::value_type(',') && IsBlankTab(s[s.size() - 2]);
}

// ---- comma rules ----

template <class I>
int CommaRulesT(TCorrectScode& cs, int line) {
  using Ch = typename I::Ch;
  using Str = typename I::Str;
  if (!I::Valid(line)) return 1;
  I::WordKazu(cs, line) = kInOutWords;
  Str t1 = I::Op(cs, line, 1);
  if (EndsWithBlankComma(t1)) {
    t1.resize(t1.size() - 2);
    I::SetOp(cs, line, 1, t1);
  } else if (!t1.empty() && t1.back() == Ch(',')) {
    t1.pop_back();
    I::SetOp(cs, line, 1, t1);
  } else {
    Say<I>(cs, kCommaExpected, line, Str(), Str());
  }
  Str t2 = I::Op(cs, line, 2);
  if (!t2.empty() && t2.back() == Ch(',')) {
    t2.pop_back();
    if (!I::kCommaOnly && !t2.empty() && IsBlankTab(t2.back())) t2.pop_back();
    I::SetOp(cs, line, 2, t2);
    Say<I>(cs, kUselessComma, line, Str(), Str());
  } else if (!t2.empty() && IsBlankTab(t2.back())) {
    t2.pop_back();
    I::SetOp(cs, line, 2, t2);
    I::SetOp(cs, line, 3, Str());
  }
  const Str op = I::Opcode(cs, line);
  if (SameAscii<Ch>(op, "IN") || SameAscii<Ch>(op, "OUT")) {
    I::WordKazu(cs, line) = kInOutWords;
    return 0;
  }
  Say<I>(cs, kNotMacro, line, Str(), op);
  return 1;
}

// ---- operand check ----

template <class I>
int OperandCheckT(TCorrectScode& cs, int line, int k) {
  using Ch = typename I::Ch;
  using Str = typename I::Str;
  if (!I::Valid(line) || k < 1 || k > 2) return 1;
  const Str s = I::Op(cs, line, k);
  const Str op = I::Opcode(cs, line);
  const Ch c = At(s, 0);
  if (IsCapital(c)) {
    for (Ch x : s) {
      if (!IsCapital(x) && !IsDigit(x)) {
        Say<I>(cs, kBadChar, line, s, op);
        break;
      }
    }
    if (s.size() > 8) {
      Say<I>(cs, kTooLong, line, s, op, static_cast<long long>(s.size()));
      return 1;
    }
    if (IsRegName(s)) {
      Say<I>(cs, kRegister, line, s, op);
      return 1;
    }
    return 0;
  }
  const Ch c1 = At(s, 1);
  const bool signDigit = (c == Ch('+') || c == Ch('-')) && IsDigit(c1);
  const bool literal = c == Ch('=') && (c1 == Ch('#') || IsDigit(c1) || c1 == Ch('\'') ||
                                        ((c1 == Ch('+') || c1 == Ch('-')) && IsDigit(At(s, 2))));
  if (c == Ch('#') || IsDigit(c) || signDigit || literal) {
    Say<I>(cs, IsDigit(c) ? kLabelExpectedDigit : kLabelExpected, line, s, op);
    return 1;
  }
  if (s.empty()) {
    if (cs.ErrorKazu > 0) return 1;
    Say<I>(cs, kTwoOperands, line, s, op);
    return 1;
  }
  return 0;
}

// ---- expansion ----

// Reports operand k (1 or 2) that names no label of the program; always 1.
template <class I>
int Unresolved(TCorrectScode& cs, int line, int k, const typename I::Str& x, const typename I::Str& op) {
  if (IsRegName(x)) return 1;
  if (IsCapital(At(x, 0))) {
    Say<I>(cs, k == 1 ? kUndefined1 : kUndefined2, line, x, op);
  } else if (x.empty()) {
    if (cs.ErrorKazu > 0) return 1;
    Say<I>(cs, k == 1 ? kEmpty1 : kEmpty2, line, x, op);
  } else {
    Say<I>(cs, k == 1 ? kNotAdrConst1 : kNotAdrConst2, line, x, op);
  }
  return 1;
}

// The SVC operand of the line, or 0 for an opcode that is neither IN nor OUT.
template <class Ch>
int SvcOf(const std::basic_string<Ch>& op) {
  if (SameAscii<Ch>(op, "IN")) return kSvcIn;
  if (SameAscii<Ch>(op, "OUT")) return kSvcOut;
  return 0;
}

template <class E>
int InOut1T(TCorrectScode& cs, int line) {
  using I = IoRec<E>;
  using Str = typename E::Str;
  if (!HasLine<E>(line)) return 1;
  auto& lines = E::Lines();
  auto& ln = lines[static_cast<size_t>(line)];
  ln.vecWord.clear();
  for (int w : {kPushGR1, 0, kPushGR2, 0, kLadGR1}) ln.vecWord.push_back(Word(w, ln.vecWord.empty() ? I::kWord1Text : ""));
  const int prg = PrgOfLine<E>(line);
  const Str op = ln.OpStr.str();
  for (int k = 1; k <= 2; ++k) {
    const Str x = Oprnd<E>(ln, k).str();
    const int j = FindLabel<E>(prg, x);
    if (j < 0) return Unresolved<I>(cs, line, k, x, op);
    auto& target = lines[static_cast<size_t>(j)];
    ln.vecWord.push_back(Word(target.AbAdr, "", target.RelAdr, target.AbAdr));
    target.LabelInUse = true;
    ln.vecWord.push_back(Word(k == 1 ? kLadGR2 : opcode::kSVC));
  }
  const int svc = SvcOf(op);
  if (svc == 0) {
    Say<I>(cs, kInternal, line, Str(), op);
    return 1;
  }
  for (int w : {svc, kPopGR2, kPopGR1}) ln.vecWord.push_back(Word(w));
  return 0;
}

// NH: the first line of the program at work, START to END - 1, labelled `name`.
int FindLabelNH(const TCorrectScode& cs, const std::string& name) {
  const int to = std::min(cs.CurEndLine, kNhLines);
  for (int i = cs.CurStartLine < 0 ? 0 : cs.CurStartLine; i < to; ++i) {
    const std::string label = NhLabel(cs, i);
    if (!TrimA(label).empty() && label == name) return i;
  }
  return -1;
}

}  // namespace

int macro2NWPCS(TCorrectScode& cs, int line) { return CommaRulesT<IoRec<EngineWP>>(cs, line); }
int macro2APCS(TCorrectScode& cs, int line) { return CommaRulesT<IoRec<EngineAP>>(cs, line); }
int macro2NWCS(TCorrectScode& cs, int line) { return CommaRulesT<IoRec<EngineNWW>>(cs, line); }
int macro2NACS(TCorrectScode& cs, int line) { return CommaRulesT<IoRec<EngineNA>>(cs, line); }
int InOutCommaNH(TCorrectScode& cs, int line) { return CommaRulesT<IoNH>(cs, line); }

int address3_ckNWP(TCorrectScode& cs, int line, int k) { return OperandCheckT<IoRec<EngineWP>>(cs, line, k); }
int address3_ck(TCorrectScode& cs, int line, int k) { return OperandCheckT<IoRec<EngineAP>>(cs, line, k); }
int CkInOutAdrConstNW(TCorrectScode& cs, int line, int k) { return OperandCheckT<IoRec<EngineNWW>>(cs, line, k); }
int CkInOutAdrConstNA(TCorrectScode& cs, int line, int k) { return OperandCheckT<IoRec<EngineNA>>(cs, line, k); }
int CkMacroOprndNH(TCorrectScode& cs, int line, int k) { return OperandCheckT<IoNH>(cs, line, k); }

int InOut1NWP(TCorrectScode& cs, int line) { return InOut1T<EngineWP>(cs, line); }
int InOut1(TCorrectScode& cs, int line) { return InOut1T<EngineAP>(cs, line); }
int InOut1NW(TCorrectScode& cs, int line) { return InOut1T<EngineNWW>(cs, line); }
int InOut1NA(TCorrectScode& cs, int line) { return InOut1T<EngineNA>(cs, line); }

// NH: the twelve words go into the program's macro word area, the label addresses
// computed from the words of the lines before them.
int InOut1NH(TCorrectScode& cs, int line) {
  if (!NhLine(line)) return 1;
  for (int w : {kPushGR1, 0, kPushGR2, 0, kLadGR1}) AppendMacroWord(cs, w);
  const std::string op = NhOpcode(cs, line);
  for (int k = 1; k <= 2; ++k) {
    const std::string x = NhOprnd(cs, line, k);
    const int j = FindLabelNH(cs, x);
    if (j < 0) return Unresolved<IoNH>(cs, line, k, x, op);
    LabelAdrOfLineNH(cs, j);
    AppendMacroWord(cs, k == 1 ? kLadGR2 : opcode::kSVC);
  }
  const int svc = SvcOf(op);
  if (svc == 0) {
    Say<IoNH>(cs, kInternal, line, std::string(), op);
    return 1;
  }
  for (int w : {svc, kPopGR2, kPopGR1}) AppendMacroWord(cs, w);
  return 0;
}

int LabelAdrOfLineNH(TCorrectScode& cs, int line) {
  if (!NhLine(line)) return 0;
  const int adr = NhPrgStartAdr() + NhWordsBetween(cs, cs.CurStartLine, line);
  if (!TrimA(NhLabel(cs, line)).empty()) {
    cs.LabelRefKazu[line] = 1;
    cs.LabelAdr[line] = adr;
  }
  AppendMacroWord(cs, static_cast<int16_t>(static_cast<uint16_t>(adr & 0xFFFF)));
  return 0;
}

int AppendMacroWordNH(TCorrectScode& cs, int word) {
  AppendMacroWord(cs, word);
  return 0;
}

// The operand-check dispatchers hand every IN and OUT line here.
int DirectiveInOutLine(EngineId engine, int line) {
  TCorrectScode& cs = *CorrectScodeP;
  return OnEngine(engine, [&](auto id) {
    return PickEngine<decltype(id)::value>(macro2NWCS, macro2NWCS, macro2NWPCS, macro2APCS, macro2NACS,
                                           InOutCommaNH)(cs, line);
  });
}
