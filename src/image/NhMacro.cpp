// The NH operands of IN and OUT, their twelve words, and the START operand. The macro
// members print without a line end: what follows continues the line.
#include "image/NhMacro.h"

#include <cstring>
#include <ostream>
#include <string>

#include "analysis/ZenKaku.h"
#include "image/NhAreas.h"
#include "platform/Console.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/TextHelpers.h"

namespace {

// Any LangFlag other than 0 selects index 1 of the two-language text tables below.
int Lg(const TCorrectScode& cs) { return cs.LangFlag == 0 ? 0 : 1; }
std::string Row(const char* row, size_t room) { return std::string(row, strnlen(row, room)); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsCap(char c) { return c >= 'A' && c <= 'Z'; }
bool IsSep(char c) { return c == ' ' || c == '\t' || c == ','; }
std::string Num(long long v) { return std::to_string(v); }

// A register name is GR0 to GR7 followed by the end or a separator. So "GR3" and "GR3,X" match,
// while "GR37" and "GR8" do not.
bool IsRegisterName(const std::string& s) {
  return s.size() >= 3 && s[0] == 'G' && s[1] == 'R' && s[2] >= '0' && s[2] <= '7' && (s.size() == 3 || IsSep(s[3]));
}

// True for a sign at at followed by a digit. "-5" and "+0" match at 0; a lone "-" or "-A" does
// not.
bool IsSignedDigit(const std::string& t, size_t at) {
  return t.size() > at + 1 && (t[at] == '+' || t[at] == '-') && IsDigit(t[at + 1]);
}

// The line of the program at work whose label is the text, or -1.
int FindLabel(const TCorrectScode& cs, const std::string& s) {
  // An empty text never matches, so rows with no label cannot be found through it.
  if (s.empty()) return -1;
  // The search runs from CurStartLine up to but not including CurEndLine, both clamped to the
  // table, and the first matching row wins.
  const int last = cs.CurEndLine > kNhLines ? kNhLines : cs.CurEndLine;
  for (int k = cs.CurStartLine < 0 ? 0 : cs.CurStartLine; k < last; ++k) {
    if (s == Row(cs.LabelChH[k], sizeof cs.LabelChH[k])) return k;
  }
  return -1;
}

// ---- texts: [language] ----

const char* const kMacroBadChar[2] = {"アドレス定数に英大文字と数字以外の文字がある。",
                                      "There is non-capital and non-alphanumeric character in the address constant. "};
// The three parts go around the character count; the English text also puts the operand between
// the second and third.
const char* const kMacroLength[2][3] = {
    {"アドレス定数は８文字以内。", " 文字ある。", ""},
    {"An address constant(or a label) must be written in eight letters or less. There are ", " characters in ", ". "},
};
const char* const kMacroRegister[2] = {
    " マクロ命令のオペランドに予約語( GR0 - GR7 )は使えない。ラベル で指定する。（仕様2-4）",
    " ; Every reserved words (GR0-GR7) cannot be used as an operand of the macro instruction. "
    "An operand of a macro must be a label in the program. (Spec. 2-4) ",
};
const char* const kMacroNotLabel[2] = {
    "IN と OUT のオペランドはラベルで指定する。（仕様２・４）",
    "An operand of IN must be a label in the program. (Spec. 2-4) "
    "An operand of OUT must be a label in the program. (Spec. 2-4) ",
};
const char* const kMacroTwoOprnds[2] = {" はオペランドを二つ必要とする。  ", " takes two operands. "};
const char* const kExpandTwoOprnds[2] = {" はオペランドを二つ必要とする。　", " takes two operands. "};
const char* const kUndefinedFirst[2][2] = {
    {"アドレス定数 ", " と一致するラベルが存在しない。ラベルのミススペリングではありませんか？ "},
    {" is an undefined address constant. Neither label nor program name is identical with the address constant. "
     "Make sure of your spelling of ",
     ". "},
};
const char* const kUndefinedSecond[2][2] = {
    {"アドレス定数 ", " と一致するラベルが存在しない。"},
    {" is an undefined address contant. There is not any label or any programming name "
     "which is identical with the address contant. ",
     ""},
};
const char* const kNotAdrConst[2] = {" はアドレス定数ではない。", " is not an address constant. "};

// An operand of IN or OUT that names no label of the program, reported by its look.
void SayNotFound(TCorrectScode& cs, int line, int oprnd, const std::string& s) {
  // A register name returns here with no message and no error counted.
  if (IsRegisterName(s)) return;
  const int lg = Lg(cs);
  auto& os = plat::ConA();
  if (s.empty()) {
    // A missing operand is reported only when no error has been counted on cs yet.
    if (cs.ErrorKazu > 0) return;
    os << cs.LineHeadA(MsgKind::Error, line) << Row(cs.OpChH[line], sizeof cs.OpChH[line]) << kExpandTwoOprnds[lg];
  } else if (IsCap(s[0])) {
    const auto& t = oprnd == 1 ? kUndefinedFirst[lg] : kUndefinedSecond[lg];
    os << cs.LineHeadA(MsgKind::Error, line);
    if (lg == 0) {
      os << t[0] << s << t[1];
    } else {
      os << s << t[0] << (oprnd == 1 ? s : "") << t[1];
    }
  } else {
    // Anything else, such as a small-letter word or a number, is said not to be an address
    // constant.
    os << cs.LineHeadA(MsgKind::Error, line) << s << kNotAdrConst[lg];
  }
  // Each message printed here counts as one error.
  cs.Count(MsgKind::Error);
}

// ---- START operand: [language] ----

const char* const kStartTop[2] = {
    " 命令は、プログラムの先頭を定義する。 実行開始番地は、そのプログラム内で定義されたラベルで指定する。（仕様 2・3（１））",
    " assembler instruction defines a top of the program. A top of the address at which a program starts is "
    "specified by a label defined in a program. (Spec. 2.3 (1)) ",
};
const char* const kStartPrgName[2][2] = {
    {"", " 命令の右にあるアドレス定数を修正する必要がある。"},
    {": The address constant at the right side of the ", " is expected to be corrected. "},
};

}  // namespace

// Returns 1 when the operand cannot stand as a label and 0 otherwise. A line outside the table, or
// an operand index outside 1 to 4, returns 1 with no message.
int CkMacroOprndNH(TCorrectScode& cs, int line, int oprnd) {
  if (line < 0 || line >= kNhLines || oprnd < 1 || oprnd > 4) return 1;
  const std::string s = Row(cs.OprndChH[line][oprnd], sizeof cs.OprndChH[line][oprnd]);
  const std::string op = Row(cs.OpChH[line], sizeof cs.OpChH[line]);
  const int lg = Lg(cs);
  auto& os = plat::ConA();
  const char c = s.empty() ? '\0' : s[0];
  if (IsCap(c)) {
    // A bad character is reported and counted once but does not fail the operand by itself:
    // "BUF-1" gives one error and still returns 0 below.
    for (char x : s) {
      if (IsCap(x) || IsDigit(x)) continue;
      os << s << ": " << cs.LineHeadA(MsgKind::Error, line) << kMacroBadChar[lg];
      cs.Count(MsgKind::Error);
      break;
    }
    // Nine or more characters fail: "ADDRESSES" has 9 and returns 1.
    if (s.size() > 8) {
      const auto& t = kMacroLength[lg];
      os << cs.LineHeadA(MsgKind::Error, line) << t[0] << Num(static_cast<long long>(s.size())) << t[1]
         << (lg == 0 ? "" : s) << t[2];
      cs.Count(MsgKind::Error);
      return 1;
    }
    // A capital operand such as "GR2" passes the character and length checks and is refused here.
    if (IsRegisterName(s)) {
      os << cs.LineHeadA(MsgKind::Error, line) << op << kMacroRegister[lg];
      cs.Count(MsgKind::Error);
      return 1;
    }
    return 0;
  }
  // A literal is = followed by #, a digit, a signed digit or a quote, as in "=#0010", "=5", "=-3"
  // or "='A'".
  const bool literal = c == '=' && s.size() > 1 && (s[1] == '#' || IsDigit(s[1]) || IsSignedDigit(s, 1) || s[1] == '\'');
  // Constants and literals are refused, since the IN and OUT operand must be a label.
  if (c == '#' || IsDigit(c) || IsSignedDigit(s, 0) || literal) {
    os << cs.LineHeadA(MsgKind::Error, line) << kMacroNotLabel[lg];
    cs.Count(MsgKind::Error);
    return 1;
  }
  // An empty operand is refused but reported only when no error was counted yet. An operand
  // starting with any other character, such as a small letter, returns 0.
  if (s.empty()) {
    if (cs.ErrorKazu > 0) return 1;
    os << cs.LineHeadA(MsgKind::Error, line) << op << kMacroTwoOprnds[lg];
    cs.Count(MsgKind::Error);
    return 1;
  }
  return 0;
}

// Appends the line's address as the next macro word. When the line has a label, that label is also
// marked referenced and given the same address. A line outside the table appends nothing and
// returns 0.
int LabelAdrOfLineNH(TCorrectScode& cs, int line) {
  if (line < 0 || line >= kNhLines) return 0;
  const int adr = LineAdrNH(cs, line);
  const char first = cs.LabelChH[line][0];
  if (first != '\0' && first != ' ' && first != '\t') {
    cs.LabelRefKazu[line] = 1;
    cs.LabelAdr[line] = adr;
  }
  AppendMacroWordNH(cs, adr);
  return 0;
}

int InOut1NH(TCorrectScode& cs, int line) {
  if (line < 0 || line >= kNhLines) return 1;
  // The twelve words go in this order: these five fixed words, the address of operand 1, a fixed
  // word, the address of operand 2, a fixed word, 1 for IN or 2 for OUT, and two more fixed words.
  for (int w : {0x7001, 0x0000, 0x7002, 0x0000, 0x1210}) AppendMacroWordNH(cs, w);
  const std::string s1 = Row(cs.OprndChH[line][1], sizeof cs.OprndChH[line][1]);
  const int k1 = FindLabel(cs, s1);
  // A failed lookup returns 1 with the words appended so far left in place: five for the first
  // operand, seven for the second.
  if (k1 < 0) {
    SayNotFound(cs, line, 1, s1);
    return 1;
  }
  LabelAdrOfLineNH(cs, k1);
  AppendMacroWordNH(cs, 0x1220);
  const std::string s2 = Row(cs.OprndChH[line][2], sizeof cs.OprndChH[line][2]);
  const int k2 = FindLabel(cs, s2);
  if (k2 < 0) {
    SayNotFound(cs, line, 2, s2);
    return 1;
  }
  LabelAdrOfLineNH(cs, k2);
  AppendMacroWordNH(cs, 0xF000);
  const char* op = cs.OpChH[line];
  if (std::strcmp(op, "IN") == 0) {
    AppendMacroWordNH(cs, 1);
  } else if (std::strcmp(op, "OUT") == 0) {
    AppendMacroWordNH(cs, 2);
  } else {
    // An opcode other than IN or OUT prints a message with the 1-based line number and no line
    // end, and counts no error.
    plat::ConA() << "Error : line " << Num(line + 1)
                 << ": An unknown error has happened in InOut1(i). Please check the source program in it.";
    return 1;
  }
  AppendMacroWordNH(cs, 0x7120);
  AppendMacroWordNH(cs, 0x7110);
  return 0;
}

// With no operand, the START line gets one word, 0. An operand naming a label of this program
// gives two words, 0x6400 and the label's address, and marks the label referenced. Every other
// case prints, counts an error and returns 1.
int CkStartAdrOperand(TCorrectScode& cs, int line) {
  if (line < 0 || line >= kNhLines) return 1;
  const std::string op = Row(cs.OprndChH[line][1], sizeof cs.OprndChH[line][1]);
  if (op.empty()) {
    cs.FirstWordN[line] = 0;
    cs.word_kazu[line] = 1;
    return 0;
  }
  const int lg = Lg(cs);
  auto& os = plat::ConA();
  const std::string head = cs.LineHeadA(MsgKind::Error, line);
  const std::string opcode = Row(cs.OpChH[line], sizeof cs.OpChH[line]);
  const std::string q = QuoteA(op);
  // An operand starting with anything but a capital letter gets the START text and is handed to
  // the wide-space analysis.
  if (!IsCap(op[0])) {
    os << head << opcode << kStartTop[lg] << std::endl;
    cs.Count(MsgKind::Error);
    AnalystZenKSpace20NA(cs, op, static_cast<unsigned>(line));
    return 1;
  }
  // Bad characters after the first letter are reported and counted but do not stop the checks;
  // only the length and the lookup below decide the result.
  if (FindNonAlNumCapA(op.substr(1)) > 0) {
    os << op << ": " << head;
    if (lg == 0) {
      os << q << " アドレス定数に英大文字と数字以外の文字がある。";
    } else {
      os << "There is a non-alphanumeric letter in the address constant of " << q
         << ". The address constant should be written in capital alphanumeric letters. ";
    }
    os << std::endl;
    cs.Count(MsgKind::Error);
  }
  // The Japanese text gives the character count; the English text does not.
  if (op.size() > 8) {
    if (lg == 0) {
      os << head << q << " アドレス定数は８文字以内。" << Num(static_cast<long long>(op.size())) << " 文字ある。"
         << std::endl;
    } else {
      os << head << q << " An address constant must be 1 to 8 characters in length. " << std::endl << std::endl;
    }
    cs.Count(MsgKind::Error);
    return 1;
  }
  const int k = FindLabel(cs, op);
  if (k >= 0) {
    const int adr = LineAdrNH(cs, k);
    cs.FirstWordN[line] = 0x6400;
    cs.SecondWordN[line] = adr;
    cs.LabelAdr[k] = adr;
    cs.LabelRefKazu[k] = 1;
    cs.word_kazu[line] = 2;
    return 0;
  }
  TBasicData& bd = *BasicDataP;
  bool prgName = false;
  // At most kNhPrgSlots - 1 names are searched. The search only chooses the message: an operand
  // that is a program name is still an error, as the START text says.
  const int prgs = bd.PrgKazuInFile < kNhPrgSlots - 1 ? bd.PrgKazuInFile : kNhPrgSlots - 1;
  for (int j = 0; j < prgs && !prgName; ++j) prgName = op == Row(bd.PrgNameChH[j], sizeof bd.PrgNameChH[j]);
  if (prgName) {
    os << head << opcode << kStartTop[lg] << opcode << kStartPrgName[lg][0] << (lg == 0 ? "" : opcode)
       << kStartPrgName[lg][1] << std::endl;
  } else if (lg == 0) {
    os << head << "アドレス定数 " << q << " と一致するラベルが存在しない。" << std::endl;
  } else {
    os << head << "There does not exist any label which is identical with an address constant of the " << q << ". "
       << std::endl;
  }
  cs.Count(MsgKind::Error);
  AnalystZenKSpace20NA(cs, op, static_cast<unsigned>(line));
  return 1;
}
