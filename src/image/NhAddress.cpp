// The NH address pass: no location counting (a line's address follows from the word
// counts above it), the address operands resolved into the per-line words, the macro
// words collected, and the literals laid in the program's literal area.
#include "image/NhAddress.h"

#include <cstring>
#include <ostream>
#include <string>

#include "analysis/ZenKaku.h"
#include "checks/InstrTable.h"
#include "image/NhAreas.h"
#include "image/NhMacro.h"
#include "platform/Console.h"
#include "platform/Numbers.h"
#include "image/Passes.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/Engines.h"
#include "store/MsgKit.h"
#include "store/TextHelpers.h"

namespace {

constexpr int kHexRoom = 7;  // characters of a hexadecimal text the conversion reads


std::string Row(const char* row, size_t room) { return std::string(row, strnlen(row, room)); }
std::string Oprnd(const TCorrectScode& cs, int line, int k) {
  return Row(cs.OprndChH[line][k], sizeof cs.OprndChH[line][k]);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsCap(char c) { return c >= 'A' && c <= 'Z'; }
bool IsSignedDigit(const std::string& t, size_t at) {
  return t.size() > at + 1 && (t[at] == '+' || t[at] == '-') && IsDigit(t[at + 1]);
}

std::string Num(long long v) { return std::to_string(v); }

// ---- the table of the address pass ----

enum class Act { Oprnd2, Nothing, Oprnd1, InOut, RPush, RPop, Start };

struct PassRow {
  const char* ops[17];
  int words;  // 0 stands for "1 or 2"
  Act act;
};

const PassRow kPassRows[] = {
    {{"LD", "ST", "LAD", "ADDA", "SUBA", "ADDL", "SUBL", "AND", "OR", "XOR", "CPA", "CPL", "SLA", "SRA", "SLL", "SRL"},
     2, Act::Oprnd2},
    {{"POP"}, 1, Act::Nothing},
    {{"JMI", "JNZ", "JZE", "JUMP", "JPL", "JOV", "PUSH", "CALL", "SVC"}, 2, Act::Oprnd1},
    {{"IN", "OUT"}, 12, Act::InOut},
    {{"RPUSH"}, 14, Act::RPush},
    {{"RPOP"}, 7, Act::RPop},
    {{"NOP", "RET", "EXIT"}, 1, Act::Nothing},
    {{"START"}, 0, Act::Start},
};

// RPUSH is PUSH 0,GR1 .. PUSH 0,GR7 (two words each); RPOP is POP GR7 .. POP GR1.
using opcode::kPOP;
using opcode::kPUSH;
const int kRPushWords[14] = {kPUSH | 1, 0, kPUSH | 2, 0, kPUSH | 3, 0, kPUSH | 4, 0,
                             kPUSH | 5, 0, kPUSH | 6, 0, kPUSH | 7, 0};
const int kRPopWords[7] = {kPOP | 0x70, kPOP | 0x60, kPOP | 0x50, kPOP | 0x40, kPOP | 0x30, kPOP | 0x20, kPOP | 0x10};

const PassRow* FindRow(const char* op, int words) {
  for (const PassRow& r : kPassRows) {
    const bool fits = r.words == 0 ? (words == 1 || words == 2) : words == r.words;
    if (!fits) continue;
    for (const char* m : r.ops) {
      if (m != nullptr && std::strcmp(m, op) == 0) return &r;
    }
  }
  return nullptr;
}

// [language]: %1 the quoted opcode, %2 the line index, %3 its words, %4 the opcode.
const msg::Tx kUnlisted[2] = {
    TX("%1 に該当する命令がない。word_kazu[%2]=%3\n"),
    TX("There is not any opcode which is identical with %1. %4 is not an opcode. "),
};

void SayUnlisted(TCorrectScode& cs, int line, const std::string& op) {
  msg::ReportAt<EngineNH>(
      cs, MsgKind::Error, line,
      msg::Fill(kUnlisted[msg::Col(cs)].a(), {QuoteA(op), Num(line), Num(cs.word_kazu[line]), op}));
}

// ---- literal words ----

// The address of the next literal word of the program at work.
int NextLiteAdr(const TCorrectScode& cs) {
  return BasicDataP->PrgStartAdrNH[CurPrgNH()] + cs.CodeKazu + cs.max_rl_memory_d + cs.LiteIndex;
}

// Lays one literal word; the first word of a literal gives the line its address word.
void LayLiteWord(TCorrectScode& cs, int line, int word, bool first) {
  const int adr = NextLiteAdr(cs);
  if (first) cs.SecondWordN[line] = adr;
  MapAdrToLineNH(adr, line);
  AppendLiteWordNH(cs, word);
}

// The characters of a quoted text after its opening apostrophe (from `from`), a doubled
// apostrophe as one, up to the closing apostrophe at the end.
template <class Str>
Str QuotedChars(const Str& t, size_t from) {
  Str out;
  for (size_t i = from; i < t.size(); ++i) {
    if (t[i] == '\'' && i + 1 == t.size()) break;
    if (t[i] == '\'' && i + 1 < t.size() && t[i + 1] == '\'') ++i;
    out.push_back(t[i]);
  }
  return out;
}

// ---- the messages of the address-constant check: [language] ----
// %1 is the quoted operand where a text has it.

const msg::Tx kNameBadChar[2] = {
    TX("アドレス定数に英大文字と数字以外の文字がある。\n"),
    TX("An address constant should be written in capital alphanumeric letters. \n"
       "There is a non alphanumeric letter in the address constant. \n"),
};
const msg::Tx kNameSmall[2] = {
    TX("アドレス定数の中に小文字がある。 \nCASL2 では小文字は使えない。"),
    TX("There is a small letter in the address constant. \nA small letter cannnot be used in casl2. "),
};
// %2 the characters of the operand.
const msg::Tx kNameLength[2] = {
    TX("%1: アドレス定数は８文字以内の制限がある。 %2 文字ある。 "),
    TX("%1: An address constant must be 1 to 8 characters in length. There are %2 characters in it. "),
};
const msg::Tx kHexBadChar[2] = {
    TX("%1 16進数字に0-9又はA-F以外の文字がある。 "),
    TX("%1 A hexadecimal number is written in 0-9 nad A-F. "),
};
// The first line of a report that goes on with kHexNothing or kHexDigits.
const msg::Tx kHexNotFour[2] = {
    TX("%1 １６ 進数は ４ 桁で記述する。(仕様2･3 (4)) \n"),
    TX("%1 A hexadecimal nmuber should be written in four digits. \n(Spec. 2.3 (4)) \n"),
};
const msg::Tx kHexNothing[2] = {TX("# の右に記述がない。"), TX("There is no descrioption at the right side of #. ")};
// %1 the digits.
const msg::Tx kHexDigits[2] = {TX("%1 桁ある。"), TX("It is only %1 digit(s). ")};
// %2 the digits.
const msg::Tx kHexShort[2] = {
    TX("%1 １６ 進数は ４ 桁で記述する。(仕様2･3 (4)) \n%2 桁しかない。"),
    TX("%1 A hexadecimal number should be written in four digits. (Spec. 2.3 (4)) \nIt is only %2 digit(s). "),
};
// An unsigned number with %1 the operand as it is; a signed one.
const msg::Tx kDecNonDigit[2][2] = {
    {TX("\"%1\" １０進数の中に数字以外の文字がある。"),
     TX("\"%1\" There is a non-numerical character in the decimal number. ")},
    {TX(": %1: １０進数の中に数字以外の文字がある。"),
     TX("%1: There is a non-numerical character in the decimal number. ")},
};
// [unsigned, signed][language]
const msg::Tx kDecRange[2][2] = {
    {
        TX("10 進数の記述が 0 から 65535 までの範囲外にある。\n"
           "その下位 16 ビットが格納される。(仕様 １・２、 注の２)  \n"
           "10 進数の記述が -32768 から 32767 のとき、"
           "16ビットの2進数データ（最上位ビットを符号ビットとする ）として格納される。 \n"
           "その範囲外にあるとき、その下位 16 ビットが格納される。（独自仕様）  "),
        TX("The decimal number is out of range. \n"
           "The range of a decimal number is from zerp to 65535.\n"
           "When a decimal number exceeds the range, its lower 16-bits is\n"
           "saved in a memory. (Spec. of CASL2 2.3 (4)) \n"
           "When a decimal number is between -32768 and 32767 \n"
           "it is saved in a memory as a binary data in 16 digits. \n"
           "The 15th bit is a sign bit. (Spec. of Plenkor) "),
    },
    {
        TX("10 進数の記述が 0 から 65535 までの範囲外にある。\n"
           "その下位 16 ビットが格納される。(仕様 １・２、 注の２)  \n"
           "10 進数の記述が -32768 から 32767 のとき、\n"
           "16ビットの2進数データ（最上位ビットを符号ビットとする ）として格納される。\n"
           "その範囲外にあるとき、その下位 16 ビットが格納される。（独自仕様）"),
        TX("The decimal number is out of range. \n"
           "The range of a decimal number is between zero and 65535. \n"
           "When a decimal number exceeds the range, its lower 16-bits is \n"
           "saved in a memory. (Spec. of 1.2, note 2) \n"
           "A decimal number between -32768 and 32767 \n"
           "is saved in a memory as a binary data in 16 digits. \n"
           "The 15th bit is a sign bit. (Spec. of Plenkor) "),
    },
};
// %2 the operand quoted plainly.
const msg::Tx kUndefined[2] = {
    TX("*アドレス定数 %1 と一致するラベル又はプログラム名（START アセンブラ命令の左にあるラベル）が存在しない。"),
    TX("%1 Undefined address constant.  There is neither label nor program name which is identical with "
       "the address constant of %2. \nThe program name is a label at the left side of START assembler instruction. "),
};
const msg::Tx kNoLiteral[2] = {
    TX("= と その直後の文字 の組み合わせ %1 は、リテラルにもラベルにも読み取れない。"),
    TX("The = and the following letters cannot be read as a literal. "),
};
// A literal decimal constant out of range: %1 the line, %2 the operand's place, %3 its value.
const msg::Tx kLiteDecRange[2] = {
    TX("%1 行目： %2 番目の定数： リテラル 十進定数 %3 が -32768 から 32767 までの範囲にないので、"
       "その下位１６ビットが格納される。（独自仕様）  "),
    TX("line %1 Constant Nr=%2: The decimal number %3 is out of range. The decimal number %3 should be between "
       "-32768 and 32767. The lower 16-bits are saved in a memory. (Specification of plenkor). "),
};

// A hexadecimal number of other than four digits: its first line, then `tail`.
void SayHexNotFour(TCorrectScode& cs, int line, const std::string& q, const std::string& tail) {
  msg::ReportAt<EngineNH>(cs, MsgKind::Error, line, msg::Fill(kHexNotFour[msg::Col(cs)].a(), {q}) + tail);
}

// The hexadecimal value of the characters after the mark, as the conversion reads it:
// at most seven characters.
int HexValue(const std::string& digits) {
  return Word16NH(plat::StrToL32("0x" + digits.substr(0, kHexRoom), nullptr, 16));
}

// A decimal operand out of -32768..65535 is noted; the word keeps its lower 16 bits.
void DecimalWord(TCorrectScode& cs, int line, const std::string& t, bool sign) {
  const long long v = plat::AtoL32(t);
  if (v < -32768 || v > 65535) {
    msg::ReportAt<EngineNH>(cs, MsgKind::Note, line, kDecRange[sign ? 1 : 0][msg::Col(cs)].a());
  }
  cs.SecondWordN[line] = static_cast<int>(v & 0xFFFF);
}

bool LaterNonDigit(const std::string& t, size_t from) {
  for (size_t i = from; i < t.size(); ++i) {
    if (!IsDigit(t[i])) return true;
  }
  return false;
}

int CkName(TCorrectScode& cs, int line, const std::string& op) {
  const int lg = msg::Col(cs);
  auto& os = plat::ConA();
  const std::string q = QuoteLocA(op);
  // These two put the operand before the line head.
  if (FindNonAlNumCapA(op) > 0) {
    msg::Report(cs, MsgKind::Error, os, QuoteA(op) + ": " + msg::LineHead<char>(cs, MsgKind::Error, line) + kNameBadChar[lg].a());
    AnalystZenKMoziA(cs, op.c_str(), static_cast<unsigned>(line), "");
  }
  if (CkMoziSmall(op.c_str()) > 0) {
    msg::Report(cs, MsgKind::Error, os, QuoteA(op) + " " + msg::LineHead<char>(cs, MsgKind::Error, line) + kNameSmall[lg].a());
  }
  if (op.size() > 8) {
    msg::ReportAt<EngineNH>(cs, MsgKind::Error, line,
                            msg::Fill(kNameLength[lg].a(), {q, Num(static_cast<long long>(op.size()))}));
    return 1;
  }
  // Labels of the program at work come before the names of programs.
  const int last = cs.CurEndLine > kNhLines ? kNhLines : cs.CurEndLine;
  for (int k = cs.CurStartLine < 0 ? 0 : cs.CurStartLine; k < last; ++k) {
    if (op != Row(cs.LabelChH[k], sizeof cs.LabelChH[k])) continue;
    const int adr = LineAdrNH(cs, k);
    if (line == cs.CurStartLine) {
      cs.FirstWordN[line] = adr;
    } else {
      cs.SecondWordN[line] = adr;
    }
    cs.LabelAdr[k] = adr;
    cs.LabelRefKazu[k] = 1;
    return 0;
  }
  TBasicData& bd = *BasicDataP;
  const int prgs = bd.PrgKazuInFile < kNhPrgSlots - 1 ? bd.PrgKazuInFile : kNhPrgSlots - 1;
  for (int j = 0; j < prgs; ++j) {
    if (op != Row(bd.PrgNameChH[j], sizeof bd.PrgNameChH[j])) continue;
    cs.SecondWordN[line] = bd.PrgStartAdrNH[j];
    const int startLine = bd.PrgNameLine[j];
    if (startLine >= 0 && startLine < kNhLines) cs.LabelRefKazu[startLine] = 1;
    bd.PrgCalled[j] = 1;
    return 0;
  }
  msg::ReportAt<EngineNH>(cs, MsgKind::Error, line, msg::Fill(kUndefined[lg].a(), {q, QuoteA(op)}));
  ZenKakuSpaceAnalyst(cs, op.c_str(), line);
  return 1;
}

int CkHex(TCorrectScode& cs, int line, const std::string& op) {
  const int lg = msg::Col(cs);
  const std::string q = QuoteLocA(op);
  if (CkMozi20ACS(op.c_str()) != 0) msg::ReportAt<EngineNH>(cs, MsgKind::Error, line, msg::Fill(kHexBadChar[lg].a(), {q}));
  const size_t d = op.size() - 1;
  if (d == 0) {
    SayHexNotFour(cs, line, q, kHexNothing[lg].a());
    return 1;
  }
  if (d > 4) {
    SayHexNotFour(cs, line, q, msg::Fill(kHexDigits[lg].a(), {Num(static_cast<long long>(d))}));
  } else if (d < 4) {
    msg::ReportAt<EngineNH>(cs, MsgKind::Error, line, msg::Fill(kHexShort[lg].a(), {q, Num(static_cast<long long>(d))}));
  }
  cs.SecondWordN[line] = HexValue(op.substr(1));
  return 0;
}

int CkUnsigned(TCorrectScode& cs, int line, const std::string& op) {
  if (LaterNonDigit(op, 1)) {
    msg::ReportAt<EngineNH>(cs, MsgKind::Error, line, msg::Fill(kDecNonDigit[0][msg::Col(cs)].a(), {op}));
    ZenKakuSpaceAnalyst(cs, op.c_str(), line);
    return 1;
  }
  DecimalWord(cs, line, op, false);
  return 0;
}

int CkSigned(TCorrectScode& cs, int line, const std::string& op) {
  if (LaterNonDigit(op, 1)) {
    msg::ReportAt<EngineNH>(cs, MsgKind::Error, line, msg::Fill(kDecNonDigit[1][msg::Col(cs)].a(), {QuoteLocA(op)}));
    return 1;
  }
  DecimalWord(cs, line, op, true);
  return 0;
}

int CkLiteral(TCorrectScode& cs, int line, int oprnd, const std::string& op) {
  if (op.size() > 1 && op[1] == '#') {
    const std::string digits = op.substr(2);
    if (digits.size() > static_cast<size_t>(kHexRoom)) {
      // More than the conversion can hold: refused as too long a hexadecimal number.
      SayHexNotFour(cs, line, QuoteLocA(op),
                    msg::Fill(kHexDigits[msg::Col(cs)].a(), {Num(static_cast<long long>(digits.size()))}));
      return 1;
    }
    LayLiteWord(cs, line, HexValue(digits), true);
    cs.max_rl_memory_l = cs.LiteIndex;
    return 0;
  }
  if ((op.size() > 1 && IsDigit(op[1])) || IsSignedDigit(op, 1)) {
    SetLiteDecConstMryInNH(cs, line, oprnd);
    return 0;
  }
  if (op.size() > 1 && op[1] == '\'') {
    SetLiteCharConstMryInNH(cs, line, oprnd);
    return 0;
  }
  return -1;
}

}  // namespace

int CkAdrConst3(TCorrectScode& cs, int line, int oprnd) {
  if (line < 0 || line >= kNhLines || oprnd < 0 || oprnd > 4) return 1;
  const std::string op = Oprnd(cs, line, oprnd);
  const char c = op.empty() ? '\0' : op[0];
  if (IsCap(c)) return CkName(cs, line, op);
  if (c == '#') return CkHex(cs, line, op);
  if (IsDigit(c)) return CkUnsigned(cs, line, op);
  if (IsSignedDigit(op, 0)) return CkSigned(cs, line, op);
  if (c == '=') {
    const int r = CkLiteral(cs, line, oprnd, op);
    if (r >= 0) return r;
  }
  msg::ReportAt<EngineNH>(cs, MsgKind::Error, line, msg::Fill(kNoLiteral[msg::Col(cs)].a(), {QuoteLocA(op)}));
  return 1;
}

int SetLiteDecConstMryInNH(TCorrectScode& cs, int line, int oprnd) {
  if (line < 0 || line >= kNhLines || oprnd < 0 || oprnd > 4) return 0;
  const std::string op = Oprnd(cs, line, oprnd);
  const long long a = plat::AtoL32(op.substr(1));
  if (a < -32768 || a > 32767) {
    // Its English head has no colon after the line number: not the common line head.
    msg::Report(cs, MsgKind::Note, plat::ConA(),
                msg::KindHead<char>(cs, MsgKind::Note) +
                    msg::Fill(kLiteDecRange[msg::Col(cs)].a(), {Num(line + 1), Num(oprnd + 1), Num(a)}));
  }
  LayLiteWord(cs, line, Word16NH(a), true);
  cs.max_rl_memory_l = cs.LiteIndex;
  return 0;
}

int SetLiteCharConstMryInNH(TCorrectScode& cs, int line, int oprnd) {
  if (line < 0 || line >= kNhLines || oprnd < 0 || oprnd > 4) return 0;
  const std::string op = Oprnd(cs, line, oprnd);
  std::wstring w(op.size() + 39, L'\0');
  MbChToNewWCs(w.size(), w.data(), op.c_str());
  w.resize(w.find(L'\0'));
  if (w.empty()) return SetLiteCharBytesMryInNH(cs, line, oprnd);
  bool first = true;
  for (wchar_t c : QuotedChars(w, 2)) {
    LayLiteWord(cs, line, static_cast<int>(c), first);
    first = false;
  }
  cs.max_rl_memory_l = cs.LiteIndex;
  return 0;
}

int SetLiteCharBytesMryInNH(TCorrectScode& cs, int line, int oprnd) {
  if (line < 0 || line >= kNhLines || oprnd < 0 || oprnd > 4) return 0;
  bool first = true;
  for (char c : QuotedChars(Oprnd(cs, line, oprnd), 2)) {
    LayLiteWord(cs, line, static_cast<signed char>(c), first);
    first = false;
  }
  cs.max_rl_memory_l = cs.LiteIndex;
  return 0;
}

int AdrCk3(TCorrectScode& cs, int prg) {
  const int p = PrgSlotNH(prg);
  const int s = cs.StartLineList[p] < 0 ? 0 : cs.StartLineList[p];
  const int d = cs.DefLineList[p] > kNhLines ? kNhLines : cs.DefLineList[p];
  cs.CodeKazu = 0;
  for (int i = s; i < d; ++i) cs.CodeKazu += cs.word_kazu[i];
  cs.LiteIndex = 0;
  for (int i = s; i < d; ++i) {
    const char* op = cs.OpChH[i];
    if (op[0] == '\0') {
      cs.word_kazu[i] = 0;
      continue;
    }
    const PassRow* row = FindRow(op, cs.word_kazu[i]);
    if (row == nullptr) {
      // The one-word register forms end here; their words are in the line tables.
      if (cs.word_kazu[i] == 1) continue;
      SayUnlisted(cs, i, Row(op, sizeof cs.OpChH[i]));
      return 1;
    }
    switch (row->act) {
      case Act::Oprnd2: CkAdrConst3(cs, i, 2); break;
      case Act::Oprnd1: CkAdrConst3(cs, i, 1); break;
      case Act::InOut:
        CkMacroOprndNH(cs, i, 1);
        CkMacroOprndNH(cs, i, 2);
        InOut1NH(cs, i);
        break;
      case Act::RPush:
        for (int w : kRPushWords) AppendMacroWordNH(cs, w);
        break;
      case Act::RPop:
        for (int w : kRPopWords) AppendMacroWordNH(cs, w);
        break;
      case Act::Start: CkStartAdrOperand(cs, i); break;
      case Act::Nothing: break;
    }
  }
  return 0;
}
