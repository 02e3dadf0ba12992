// The opcode check. An unknown opcode is told about once per program (the first
// one: the rest of the program is usually the same slip again), together with the
// hints that explain its usual causes. The wide and narrow members are one template;
// NH takes the opcodes out of its own rows and is written apart, sharing the finders
// and the texts.
#include "analysis/OpText.h"

#include <cstring>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "analysis/MnemonicKeys.h"
#include "analysis/OpNumber.h"
#include "analysis/ZenKaku.h"
#include "platform/CodePage.h"
#include "platform/Console.h"
#include "platform/Locale.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/Engines.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace {

using msg::Tx;

// ---- message tables: [language]; 0 Japanese, 1 English ----

// After the quoted opcode.
const Tx kUnknown[2] = {
    TX(" は アセンブラ命令 でも 機械語命令 でも マクロ命令 でもない。  正しい 命令語 の記述が必要です。 "),
    TX(" is not either assembler instruction, machine instruction, or macro instruction.  "),
};
// NH English puts the opcode (%1) in apostrophes instead of quoting it.
const Tx kUnknownNhEn = TX("'%1' is not either assembler instruction, machine instruction, or macro instruction.  ");
// A report after the head of the opcode reports (%1) that leaves the colon to it.
const Tx kAfterHead = TX("%1: %2");

// Full-width blank in the opcode: [engine: 0 wide, 1 narrow][language].
const Tx kZenSpace[2][2] = {
    {TX("Error: 全角の空白文字がある。"), TX("Error: 2-Byte Space")},
    {TX("Error: 全角の空白文字がある。"), TX("Error: 2-byte Space")},
};

// Small letter: before and after the opcode.
const Tx kSmall[2][2] = {
    {TX("演算子 "), TX(" の中に小文字がある。")},
    {TX("There is a small letter in "), TX(". ")},
};

const Tx kComma[2] = {
    TX("演算子の右は空白にする。コンマは不要です。 "),
    TX("A space is expected at the right side of the opcode. A comma is of no use. "),
};

// The comment mark glued to an instruction without operands. Wide: the six lines
// (the first after the head and the quoted blank form).
const Tx kGluedW[2][6] = {
    {TX(""), TX("オペランドをとらない命令（NOP, RPUSH, RPOP, RET, END）の右に記述する"),
     TX("コメントには、命令の直後にひとつ以上の空白と セミコロン; が必要。"),
     TX("例１： RPUSH; GR1 - GR7　の内容をスタックへ格納(正）"), TX("例２： RPUSH;GR1-GR7　の内容をスタックへ格納 (誤）"),
     TX("仕様２．１（４）表の３行目")},
    {TX(": "), TX("NOP, RPUSH, RPOP, RET, and END do not take any operand, but a space at the right side. "),
     TX("One space or more are expected between the opcode and a comment mark(;)."),
     TX("Example 1: RPUSH ;Comments (Good)"), TX("Example 2: RPUSH;Comments  (Error)"), TX("Spec. 2. 1, Table (4) Row 3.")},
};
// Narrow: the rest of the first line, then three lines.
const Tx kGluedA[2][4] = {
    {TX("オペランドをとらない命令（NOP, RPUSH, RPOP, RET, END）の右に記述する"
     "コメントには、命令の直後にひとつ以上の空白と セミコロン; が必要。"),
     TX("例１： RPUSH ;GR1-GR7　の内容をスタックへ格納 (正）"), TX("例２： RPUSH;GR1-GR7　の内容をスタックへ格納 (誤）"),
     TX("仕様２．１（４）表の３行目")},
    {TX(": NOP, RPUSH, RPOP, RET and END do not take any operand, but a space. "
     "One space or more are expected between the opcode and a comment mark(;)."),
     TX("Example 1: RPUSH ;Comments (Good)"), TX("Example 2: RPUSH;Comments  (Error)"), TX("Spec. 2. 1, Table (4) Row 3.")},
};
// NH: the same hint without head; an empty text ends the lines.
const Tx kGluedNH[2][4] = {
    {TX("オペランドをとらない命令（NOP, RPUSH, RPOP, RET, END）の右に記述する"
     "コメントには、命令の直後にひとつ以上の空白と セミコロン; が必要です。"
     "例：  RPUSH ;GR1-GR7　の内容をスタックへ格納 (正）"),
     TX("例：  RPUSH;GR1-GR7　の内容をスタックへ格納 (誤）"), TX("仕様２．１（４）表の３行目"), TX("")},
    {TX("These opcodes such as NOP, RPUSH, RPOP, RET, END do not take any operand. "
     "One space or more are expected between the opcode and a comment mark(;)."),
     TX("Example 1: RPUSH ;Comments (Good)"), TX("Example 2: RPUSH;Comments  (Error)"), TX("Spec. 2. 1, Table (4) Row 3.")},
};

// NH: an opcode longer than five characters; %1 the line head, %2 the quoted head of
// the opcode, %3 the limit.
const Tx kTooLong[2] = {
    TX("%1%3 文字を超える演算子は存在しない。%2 "),
    TX("%1%2: There does not exist any operator which consists of more than %3 characters. "),
};
constexpr size_t kNhOpMax = 5;

const Tx kDcDsPlace[2] = {
    TX("DC と DS の 非実行文は、ソースコードを読みやすくするために、 "
    "END アセンブラ命令の直前にまとめて記述する（独自仕様）。 "
    "Ｃ言語でも同様の理由で関数の前半に定義文をまとめる。"),
    TX("Both DC and DS are assembler instructions. They should be described between all the machine "
    "instructions and END assembler instruction. (Spec. of plenkor) "
    "It improves readability of the source codes. "),
};

// ---- mnemonics ----

constexpr std::string_view kKnown[] = {"START", "END",  "DC",  "DS",  "LD",  "LAD",  "ST",   "ADDA", "SUBA",
                                       "ADDL",  "SUBL", "AND", "OR",  "XOR", "CPA",  "CPL",  "SRA",  "SRL",
                                       "SLA",   "SLL",  "JPL", "JMI", "JZE", "JNZ",  "JOV",  "JUMP", "CALL",
                                       "RET",   "PUSH", "POP", "NOP", "SVC", "IN",   "OUT",  "RPUSH", "RPOP"};
// NH looks only between START and END, and knows EXIT.
constexpr std::string_view kKnownNH[] = {"LD",  "LAD", "ST",  "ADDA", "SUBA", "ADDL", "SUBL", "AND", "OR",
                                         "XOR", "CPA", "CPL", "SRA",  "SRL",  "SLA",  "SLL",  "JPL", "JMI",
                                         "JZE", "JNZ", "JOV", "JUMP", "CALL", "RET",  "EXIT", "PUSH", "POP",
                                         "NOP", "SVC", "DC",  "DS",  "IN",   "OUT",  "RPUSH", "RPOP"};
constexpr std::string_view kNoOperand[] = {"NOP", "RPUSH", "RPOP", "RET", "END"};
constexpr std::string_view kGluedNHOps[] = {"NOP;", "RPUSH;", "RPOP;", "RET;", "END;"};

template <class Ch>
bool EqAscii(std::basic_string_view<Ch> s, std::string_view a) {
  if (s.size() != a.size()) return false;
  for (size_t k = 0; k < a.size(); ++k) {
    if (s[k] != static_cast<Ch>(static_cast<unsigned char>(a[k]))) return false;
  }
  return true;
}

template <class Ch>
size_t FindAscii(std::basic_string_view<Ch> s, std::string_view a) {
  if (a.size() > s.size()) return s.npos;
  for (size_t k = 0; k + a.size() <= s.size(); ++k) {
    if (EqAscii(s.substr(k, a.size()), a)) return k;
  }
  return s.npos;
}

template <class Ch, size_t N>
bool InList(std::basic_string_view<Ch> s, const std::string_view (&list)[N]) {
  for (std::string_view m : list) {
    if (EqAscii(s, m)) return true;
  }
  return false;
}

constexpr auto kKnownKeys = KeysOf(kKnown);
// An opcode is known when its number names one of kKnown, which every name there has.
constexpr PlaceByOpNumber kKnownByNr(kKnownKeys);
constexpr bool EveryKnownIsNumbered() {
  for (std::string_view name : kKnown) {
    if (kOpNameKeys.IndexOf(name) < 0) return false;
  }
  return true;
}
static_assert(EveryKnownIsNumbered(), "every known opcode has its number");
constexpr auto kKnownNHKeys = KeysOf(kKnownNH);

template <class Ch>
std::basic_string<Ch> Widen(std::string_view a) {
  return std::basic_string<Ch>(a.begin(), a.end());
}

// A small letter a-z, read as characters: the trail byte of a CP932 character (the
// second byte of many katakana and kanji lies in a-z) is no letter.
bool HasSmallLetter(std::string_view s) {
  for (size_t k = 0; k < s.size(); k += plat::Cp932Step(s, k)) {
    if (s[k] >= 'a' && s[k] <= 'z') return true;
  }
  return false;
}
bool HasSmallLetter(std::wstring_view s) {
  for (wchar_t c : s) {
    if (c >= L'a' && c <= L'z') return true;
  }
  return false;
}

bool HasZenSpace(std::wstring_view s) { return s.find(L'\x3000') != s.npos; }
bool HasZenSpace(std::string_view s) { return s.size() > 1 && s.find("\x81\x40") != s.npos; }


// The head of the opcode reports: in English the line number is not followed by a
// colon, each report puts its own after it where it wants one.
std::string LineHead(const TCorrectScode& cs, int line, char) {
  if (!cs.IsEnglish()) return cs.LineHeadA(MsgKind::Error, line);
  return cs.KindHeadA(MsgKind::Error) + cs.HeadA[10] + IntToStrA(line + 1);
}
std::wstring LineHead(const TCorrectScode& cs, int line, wchar_t) {
  if (!cs.IsEnglish()) return cs.LineHeadW(MsgKind::Error, line);
  return cs.KindHeadW(MsgKind::Error) + cs.HeadW[10] + IntToWStr(line + 1);
}
std::string Quote(std::string s) { return QuoteLocA(std::move(s)); }
std::wstring Quote(std::wstring s) { return QuoteLocW(std::move(s)); }

TMsgRecW Kept(const TCorrectScode& cs, int line, const std::vector<std::wstring>& texts) {
  return msg::Record(cs, kMsgError, 0, line, std::wstring(), texts);
}

// A report of one line; the wide engines keep `kept` as its record.
template <class Ch>
void ReportKept(TCorrectScode& cs, int line, const std::basic_string<Ch>& shown, const std::basic_string<Ch>& kept) {
  if constexpr (std::is_same_v<Ch, wchar_t>) {
    msg::Report(cs, MsgKind::Error, plat::ConW(), shown, Kept(cs, line, {kept}));
  } else {
    msg::Report(cs, MsgKind::Error, plat::ConA(), shown);
  }
}

// The glued comment mark: the mnemonic must end the code part of the raw line, right
// before its comment mark. A mnemonic that only appears inside a comment or a
// character constant ("; see RET;") is no find.
template <class Ch>
bool GluedToCommentMark(std::basic_string_view<Ch> raw, std::string_view mnemonic) {
  bool quoted = false;
  for (size_t k = 0; k < raw.size(); ++k) {
    if (raw[k] == Ch('\'')) {
      quoted = !quoted;
    } else if (raw[k] == Ch(';') && !quoted) {
      if (k < mnemonic.size() + 1) return false;
      Ch before = raw[k - mnemonic.size() - 1];
      return (before == Ch(' ') || before == Ch('\t')) &&
             EqAscii(raw.substr(k - mnemonic.size(), mnemonic.size()), mnemonic);
    }
  }
  return false;
}

// The first no-operand mnemonic inside the opcode whose blank or tab form with a
// glued semicolon stands in the raw line; empty when there is none. The mark must be
// the opcode's own: an operand named RET or END glued to a comment is no instruction.
template <class Ch>
std::string_view GluedMnemonic(std::basic_string_view<Ch> op, std::basic_string_view<Ch> raw) {
  for (std::string_view m : kNoOperand) {
    if (FindAscii(op, m) == op.npos) continue;
    const bool opGlued = op.size() > m.size() && op[m.size()] == Ch(';') && EqAscii(op.substr(0, m.size()), m);
    return opGlued && GluedToCommentMark(raw, m) ? m : std::string_view();
  }
  return {};
}

// The comma hint. The wide member ends its line, the narrow ones leave it open.
template <class Ch>
void ReportComma(TCorrectScode& cs, int line, bool endLine) {
  const int lang = msg::Col(cs);
  const std::basic_string<Ch> head = LineHead(cs, line, Ch());
  const std::basic_string<Ch> body(kComma[lang].View<Ch>());
  const std::basic_string<Ch> text = lang != 0 ? msg::Fill(kAfterHead.Get<Ch>(), {head, body}) : head + body;
  if (endLine) {
    msg::Report(cs, MsgKind::Error, msg::Con<Ch>(), text);
  } else {
    msg::ReportOpen(cs, MsgKind::Error, msg::Con<Ch>(), std::basic_string_view<Ch>(text));
  }
}

template <class Ch>
void ReportSmall(TCorrectScode& cs, int line, std::basic_string_view<Ch> op) {
  const int lang = msg::Col(cs);
  std::basic_string<Ch> text = kSmall[lang][0].Get<Ch>();
  text += op;
  text += kSmall[lang][1].Get<Ch>();
  ReportKept(cs, line, msg::Fill(kAfterHead.Get<Ch>(), {LineHead(cs, line, Ch()), text}), text);
}

// `faults`: the errors the hint stands for in the summary.
template <class E>
int RemoveNoOprndOpSemiColnT(TCorrectScode& cs, int line, int faults = 1) {
  using Ch = typename E::Char;
  auto& lines = E::Lines();
  if (line < 0 || static_cast<size_t>(line) >= lines.size()) return 0;
  const auto& ln = lines[static_cast<size_t>(line)];
  std::string_view m = GluedMnemonic<Ch>(ln.OpStr.view(), ln.SrcStr.view());
  if (m.empty()) return 0;
  const int lang = msg::Col(cs);
  // The hint quotes the blank form, whichever form the line holds.
  std::basic_string<Ch> q = Quote(Widen<Ch>(" ") + Widen<Ch>(m) + Widen<Ch>(";"));
  const std::basic_string<Ch> head = msg::KindHead<Ch>(cs, MsgKind::Error);
  if constexpr (E::wide) {
    std::vector<std::wstring> kept{q + kGluedW[lang][0].w()};
    for (int k = 1; k < 6; ++k) kept.push_back(kGluedW[lang][k].w());
    std::vector<std::wstring> shown = kept;
    shown[0] = head + shown[0];
    msg::ReportLinesCounted(cs, MsgKind::Error, faults, plat::ConW(), shown, Kept(cs, line, kept));
  } else {
    std::vector<std::string> shown{head + q + kGluedA[lang][0].a()};
    for (int k = 1; k < 4; ++k) shown.push_back(kGluedA[lang][k].a());
    msg::ReportLinesCounted(cs, MsgKind::Error, faults, plat::ConA(), shown);
  }
  return -1;
}

template <class E>
int CkOpStrT(TCorrectScode& cs, int prg) {
  using Ch = typename E::Char;
  plat::SetUserLocale();
  int first = 0, last = -1;
  if (!PrgLinesWithEnd<E>(prg, first, last)) return 0;
  auto& lines = E::Lines();
  int i = first;
  for (; i <= last; ++i) {
    auto& ln = lines[static_cast<size_t>(i)];
    const uint8_t nr = OpNumberOf(ln.OpStr.view());
    if (kKnownByNr[nr] < 0) {
      ln.OpNr = 0;
      if (!ln.OpStr.empty()) break;
    } else {
      ln.OpNr = nr;
    }
  }
  if (i > last) return 0;

  const int lang = msg::Col(cs);
  const std::basic_string<Ch> op = lines[static_cast<size_t>(i)].OpStr.str();
  const std::basic_string<Ch> unknown = Quote(op) + kUnknown[lang].Get<Ch>();
  ReportKept(cs, i, LineHead(cs, i, Ch()) + unknown, unknown);

  if constexpr (E::wide) {
    ZenKakuSpaceAnalystNW(cs, op, static_cast<unsigned>(i));
  } else {
    AnalystZenKSpace20NA(cs, op, static_cast<unsigned>(i));
  }
  if (HasZenSpace(std::basic_string_view<Ch>(op))) {
    const std::basic_string<Ch> text = kZenSpace[E::wide ? 0 : 1][lang].template Get<Ch>();
    ReportKept(cs, i, text, text);
  }
  // The hint stands for two errors: the mistake it explains and the unknown opcode.
  RemoveNoOprndOpSemiColnT<E>(cs, i, 2);
  if (HasSmallLetter(std::basic_string_view<Ch>(op))) {
    ReportSmall<Ch>(cs, i, op);
  }
  if constexpr (E::wide) {
    AnalystOPNWCS(cs, i);
  } else if (!op.empty() && op.back() == ',') {
    ReportComma<char>(cs, i, false);
  }
  return -cs.ErrorKazu;
}

// NH rows: a row is at most 80 characters; the end row starts with 0xFF.
bool IsEndRow(const char* row) { return static_cast<unsigned char>(row[0]) == 0xFF; }
size_t RowLen(const char* row) { return strnlen(row, sizeof BasicDataP->ChHLine[0]); }

void ReportTooLong(TCorrectScode& cs, int row, std::string_view head) {
  const int lang = msg::Col(cs);
  msg::Report(cs, MsgKind::Error, plat::ConA(),
              msg::Fill(kTooLong[lang].a(), {msg::LineHead<char>(cs, MsgKind::Error, row), QuoteA(std::string(head)),
                                           IntToStrA(static_cast<int>(kNhOpMax))}));
}

// Fills the opcode table from the rows `from` to `to`, both included, up to the end row
// of the file (marked in the table); false after an opcode longer than the table allows
// (reported).
bool FillOpTableNH(TCorrectScode& cs, int from, int to) {
  int r = from < 0 ? 0 : from;
  for (; r <= to && r < kNhLines && !IsEndRow(BasicDataP->ChHLine[r]); ++r) {
    const char* row = BasicDataP->ChHLine[r];
    const size_t len = RowLen(row);
    char* entry = cs.OpChH[r];
    if (len == 1 && row[0] == ' ') {
      entry[0] = '\0';
      cs.word_kazu[r] = 0;
      continue;
    }
    const char* blank = static_cast<const char*>(std::memchr(row, ' ', len));
    if (blank == nullptr) continue;
    size_t k = 0;
    for (const char* p = blank + 1; p < row + len && *p != ' '; ++p) {
      entry[k++] = *p;
      if (k > kNhOpMax) {
        entry[k] = '\0';
        ReportTooLong(cs, r, std::string_view(entry, k));
        return false;
      }
    }
    entry[k] = '\0';
  }
  if (r < kNhLines && IsEndRow(BasicDataP->ChHLine[r])) cs.OpChH[r][0] = static_cast<char>(0xFF);
  return true;
}

bool IsDcDs(const char* op) { return std::strcmp(op, "DC") == 0 || std::strcmp(op, "DS") == 0; }

}  // namespace

int CkOpStrNW(TCorrectScode& cs, int prg) { return CkOpStrT<EngineNWW>(cs, prg); }
int CkOpStrNACS(int prg) { return CkOpStrT<EngineNA>(*CorrectScodeP, prg); }

int RemoveNoOprndOpSemiColnNW(TCorrectScode& cs, int line) { return RemoveNoOprndOpSemiColnT<EngineNWW>(cs, line); }
int RemoveNoOprndOpSemiColnNACS(TCorrectScode& cs, int line) { return RemoveNoOprndOpSemiColnT<EngineNA>(cs, line); }

int AnalystOPNWCS(TCorrectScode& cs, int line) {
  auto& lines = BasicDataP->vecSrcW;
  if (line < 0 || static_cast<size_t>(line) >= lines.size()) return 0;
  // The whole opcode is looked at, however long it is.
  const auto& op = lines[static_cast<size_t>(line)].OpStr;
  if (op.empty() || op.back() != L',') return 0;
  ReportComma<wchar_t>(cs, line, true);
  return 1;
}

int AnalystOP(TCorrectScode& cs, int line) {
  if (line < 0 || line >= kNhLines) return 0;
  std::string_view op(cs.OpChH[line], strnlen(cs.OpChH[line], sizeof cs.OpChH[line]));
  if (!InList(op, kGluedNHOps)) return 0;
  for (const Tx& text : kGluedNH[msg::Col(cs)]) {
    if (text.na() == 0) break;
    plat::ConA() << text.a() << std::endl;
  }
  return 1;
}

int op30(TCorrectScode& cs, int prg) {
  // The tables hold one program at a time, so each call fills its own program's rows;
  // the first program's call reads every row of the file, and an opcode too long for
  // the table stops the file there, wherever it stands.
  const bool first = prg == 0;
  if (!FillOpTableNH(cs, first ? 0 : cs.CurStartLine, first ? kNhLines - 1 : cs.CurEndLine)) return 1;
  const int lang = msg::Col(cs);
  auto& os = plat::ConA();
  const int s = cs.CurStartLine;
  const int e = cs.CurEndLine < kNhLines ? cs.CurEndLine : kNhLines - 1;
  const int from = s + 1 < 0 ? 0 : s + 1;
  for (int i = from; i < e; ++i) {
    std::string_view op(cs.OpChH[i], strnlen(cs.OpChH[i], sizeof cs.OpChH[i]));
    if (op.empty() || kKnownNHKeys.Has(op)) continue;
    const std::string head = LineHead(cs, i, char());
    const std::string opText(op);
    const std::string body =
        lang == 0 ? QuoteLocA(opText) + kUnknown[0].a() : msg::Fill(kUnknownNhEn.a(), {opText});
    // One error however many hints follow it.
    msg::Report(cs, MsgKind::Error, os, msg::Fill(kAfterHead.a(), {head, body}));
    ZenKakuSpaceAnalyst(cs, opText.c_str(), i);
    AnalystOP(cs, i);
    if (HasSmallLetter(op)) {
      os << msg::Fill(kAfterHead.a(), {head, kSmall[lang][0].a() + opText + kSmall[lang][1].a()}) << std::endl;
    }
    if (op.back() == ',') ReportComma<char>(cs, i, false);
    // Four errors are enough to start mending; more would scroll the first away.
    if (cs.ErrorKazu > 3) return 1;
  }
  if (cs.ErrorKazu > 0) return 1;

  int f = e < 0 ? 0 : e;
  for (int i = from; i < e; ++i) {
    if (IsDcDs(cs.OpChH[i])) {
      f = i;
      break;
    }
  }
  cs.CurDefLine = f;
  if (prg >= 0 && prg < kNhPrgSlots) {
    cs.DefLineList[prg] = f;
    BasicDataP->DefLineList[prg] = f;
  }
  for (int i = f; i < e; ++i) {
    if (cs.OpChH[i][0] == '\0' || IsDcDs(cs.OpChH[i])) continue;
    msg::Report(cs, MsgKind::Error, os, msg::LineHead<char>(cs, MsgKind::Error, i) + kDcDsPlace[lang].a());
    return 1;
  }
  return 0;
}
