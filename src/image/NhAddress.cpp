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
#include "platform/CodePage.h"
#include "platform/Console.h"
#include "platform/Numbers.h"
#include "image/Passes.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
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

void SayUnlisted(TCorrectScode& cs, int line, const std::string& op) {
  auto& os = plat::ConA();
  os << cs.LineHeadA(MsgKind::Error, line);
  if (msg::Col(cs) == 0) {
    os << QuoteA(op) << " に該当する命令がない。word_kazu[" << Num(line) << "]=" << Num(cs.word_kazu[line]) << std::endl
       << std::endl;
  } else {
    os << "There is not any opcode which is identical with " << QuoteA(op) << ". " << op << " is not an opcode. "
       << std::endl;
  }
  cs.Count(MsgKind::Error);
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

const char* const kNameBadChar[2] = {
    "アドレス定数に英大文字と数字以外の文字がある。\n\n",
    "An address constant should be written in capital alphanumeric letters. \n"
    "There is a non alphanumeric letter in the address constant. \n\n",
};
const char* const kNameSmall[2] = {
    "アドレス定数の中に小文字がある。 \nCASL2 では小文字は使えない。\n",
    "There is a small letter in the address constant. \nA small letter cannnot be used in casl2. \n",
};
const char* const kNameLength[2][2] = {
    {"アドレス定数は８文字以内の制限がある。 ", " 文字ある。 \n"},
    {"An address constant must be 1 to 8 characters in length. There are ", " characters in it. \n"},
};
const char* const kHexBadChar[2] = {
    " 16進数字に0-9又はA-F以外の文字がある。 \n",
    " A hexadecimal number is written in 0-9 nad A-F. \n",
};
const char* const kHexNotFour[2] = {
    " １６ 進数は ４ 桁で記述する。(仕様2･3 (4)) \n",
    " A hexadecimal nmuber should be written in four digits. \n(Spec. 2.3 (4)) \n",
};
const char* const kHexNothing[2] = {"# の右に記述がない。\n", "There is no descrioption at the right side of #. \n"};
const char* const kHexDigits[2][2] = {{"", " 桁ある。\n"}, {"It is only ", " digit(s). \n"}};
const char* const kHexShort[2][2] = {
    {" １６ 進数は ４ 桁で記述する。(仕様2･3 (4)) \n", " 桁しかない。\n"},
    {" A hexadecimal number should be written in four digits. (Spec. 2.3 (4)) \nIt is only ", " digit(s). \n"},
};
const char* const kDecNonDigit[2] = {
    "１０進数の中に数字以外の文字がある。\n",
    "There is a non-numerical character in the decimal number. \n",
};
// [unsigned, signed][language]
const char* const kDecRange[2][2] = {
    {
        "10 進数の記述が 0 から 65535 までの範囲外にある。\n"
        "その下位 16 ビットが格納される。(仕様 １・２、 注の２)  \n"
        "10 進数の記述が -32768 から 32767 のとき、"
        "16ビットの2進数データ（最上位ビットを符号ビットとする ）として格納される。 \n"
        "その範囲外にあるとき、その下位 16 ビットが格納される。（独自仕様）  \n",
        "The decimal number is out of range. \n"
        "The range of a decimal number is from zerp to 65535.\n"
        "When a decimal number exceeds the range, its lower 16-bits is\n"
        "saved in a memory. (Spec. of CASL2 2.3 (4)) \n"
        "When a decimal number is between -32768 and 32767 \n"
        "it is saved in a memory as a binary data in 16 digits. \n"
        "The 15th bit is a sign bit. (Spec. of Plenkor) \n",
    },
    {
        "10 進数の記述が 0 から 65535 までの範囲外にある。\n"
        "その下位 16 ビットが格納される。(仕様 １・２、 注の２)  \n"
        "10 進数の記述が -32768 から 32767 のとき、\n"
        "16ビットの2進数データ（最上位ビットを符号ビットとする ）として格納される。\n"
        "その範囲外にあるとき、その下位 16 ビットが格納される。（独自仕様）\n",
        "The decimal number is out of range. \n"
        "The range of a decimal number is between zero and 65535. \n"
        "When a decimal number exceeds the range, its lower 16-bits is \n"
        "saved in a memory. (Spec. of 1.2, note 2) \n"
        "A decimal number between -32768 and 32767 \n"
        "is saved in a memory as a binary data in 16 digits. \n"
        "The 15th bit is a sign bit. (Spec. of Plenkor) \n",
    },
};
const char* const kUndefined[2][3] = {
    {"*アドレス定数 ", " と一致するラベル又はプログラム名（START アセンブラ命令の左にあるラベル）が存在しない。\n", ""},
    {" Undefined address constant.  There is neither label nor program name which is identical with "
     "the address constant of ",
     ". \nThe program name is a label at the left side of START assembler instruction. \n", ""},
};
const char* const kNoLiteral[2][2] = {
    {"= と その直後の文字 の組み合わせ ", " は、リテラルにもラベルにも読み取れない。\n"},
    {"The = and the following letters cannot be read as a literal. \n", ""},
};

// The hexadecimal value of the characters after the mark, as the conversion reads it:
// at most seven characters.
int HexValue(const std::string& digits) {
  return Word16NH(plat::StrToL32("0x" + digits.substr(0, kHexRoom), nullptr, 16));
}

// A decimal operand out of -32768..65535 is noted; the word keeps its lower 16 bits.
void DecimalWord(TCorrectScode& cs, int line, const std::string& t, bool sign) {
  const long long v = plat::AtoL32(t);
  if (v < -32768 || v > 65535) {
    plat::ConA() << cs.LineHeadA(MsgKind::Note, line) << kDecRange[sign ? 1 : 0][msg::Col(cs)];
    cs.Count(MsgKind::Note);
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
  if (FindNonAlNumCapA(op) > 0) {
    os << QuoteA(op) << ": " << cs.LineHeadA(MsgKind::Error, line) << kNameBadChar[lg];
    cs.Count(MsgKind::Error);
    AnalystZenKMoziA(cs, op.c_str(), static_cast<unsigned>(line), "");
  }
  if (CkMoziSmall(op.c_str()) > 0) {
    os << QuoteA(op) << " " << cs.LineHeadA(MsgKind::Error, line) << kNameSmall[lg];
    cs.Count(MsgKind::Error);
  }
  if (op.size() > 8) {
    os << cs.LineHeadA(MsgKind::Error, line) << q << ": " << kNameLength[lg][0] << Num(static_cast<long long>(op.size()))
       << kNameLength[lg][1];
    cs.Count(MsgKind::Error);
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
  os << cs.LineHeadA(MsgKind::Error, line);
  if (lg == 0) {
    os << kUndefined[0][0] << q << kUndefined[0][1];
  } else {
    os << q << kUndefined[1][0] << QuoteA(op) << kUndefined[1][1];
  }
  cs.Count(MsgKind::Error);
  ZenKakuSpaceAnalyst(cs, op.c_str(), line);
  return 1;
}

int CkHex(TCorrectScode& cs, int line, const std::string& op) {
  const int lg = msg::Col(cs);
  auto& os = plat::ConA();
  const std::string q = QuoteLocA(op);
  const std::string head = cs.LineHeadA(MsgKind::Error, line);
  if (CkMozi20ACS(op.c_str()) != 0) {
    os << head << q << kHexBadChar[lg];
    cs.Count(MsgKind::Error);
  }
  const size_t d = op.size() - 1;
  if (d == 0 || d > 4) {
    os << head << q << kHexNotFour[lg];
    cs.Count(MsgKind::Error);
    if (d == 0) {
      os << kHexNothing[lg];
      return 1;
    }
    os << kHexDigits[lg][0] << Num(static_cast<long long>(d)) << kHexDigits[lg][1];
  } else if (d < 4) {
    os << head << q << kHexShort[lg][0] << Num(static_cast<long long>(d)) << kHexShort[lg][1];
    cs.Count(MsgKind::Error);
  }
  cs.SecondWordN[line] = HexValue(op.substr(1));
  return 0;
}

int CkUnsigned(TCorrectScode& cs, int line, const std::string& op) {
  if (LaterNonDigit(op, 1)) {
    plat::ConA() << cs.LineHeadA(MsgKind::Error, line) << '"' << op << "\" " << kDecNonDigit[msg::Col(cs)];
    cs.Count(MsgKind::Error);
    ZenKakuSpaceAnalyst(cs, op.c_str(), line);
    return 1;
  }
  DecimalWord(cs, line, op, false);
  return 0;
}

int CkSigned(TCorrectScode& cs, int line, const std::string& op) {
  if (LaterNonDigit(op, 1)) {
    auto& os = plat::ConA();
    os << cs.LineHeadA(MsgKind::Error, line);
    if (msg::Col(cs) == 0) os << ": ";
    os << QuoteLocA(op) << ": " << kDecNonDigit[msg::Col(cs)];
    cs.Count(MsgKind::Error);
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
      const int lg = msg::Col(cs);
      plat::ConA() << cs.LineHeadA(MsgKind::Error, line) << QuoteLocA(op) << kHexNotFour[lg] << kHexDigits[lg][0]
                   << Num(static_cast<long long>(digits.size())) << kHexDigits[lg][1];
      cs.Count(MsgKind::Error);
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
  const int lg = msg::Col(cs);
  plat::ConA() << cs.LineHeadA(MsgKind::Error, line) << kNoLiteral[lg][0] << (lg == 0 ? QuoteLocA(op) : "")
               << kNoLiteral[lg][1];
  cs.Count(MsgKind::Error);
  return 1;
}

int SetLiteDecConstMryInNH(TCorrectScode& cs, int line, int oprnd) {
  if (line < 0 || line >= kNhLines || oprnd < 0 || oprnd > 4) return 0;
  const std::string op = Oprnd(cs, line, oprnd);
  const long long a = plat::AtoL32(op.substr(1));
  if (a < -32768 || a > 32767) {
    auto& os = plat::ConA();
    if (msg::Col(cs) == 0) {
      os << "注意： " << Num(line + 1) << " 行目： " << Num(oprnd + 1) << " 番目の定数： リテラル 十進定数 " << Num(a)
         << " が -32768 から 32767 までの範囲にないので、その下位１６ビットが格納される。（独自仕様）  " << std::endl;
    } else {
      os << "Note : line " << Num(line + 1) << " Constant Nr=" << Num(oprnd + 1) << ": The decimal number " << Num(a)
         << " is out of range. The decimal number " << Num(a)
         << " should be between -32768 and 32767. The lower 16-bits are saved in a memory. "
            "(Specification of plenkor). "
         << std::endl;
    }
    cs.Count(MsgKind::Note);
  }
  LayLiteWord(cs, line, Word16NH(a), true);
  cs.max_rl_memory_l = cs.LiteIndex;
  return 0;
}

int SetLiteCharConstMryInNH(TCorrectScode& cs, int line, int oprnd) {
  if (line < 0 || line >= kNhLines || oprnd < 0 || oprnd > 4) return 0;
  const std::string op = Oprnd(cs, line, oprnd);
  const std::wstring w = plat::Cp932ToWide(op);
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
