// NH labels and program names: labels defined twice in a program, labels nothing
// refers to, the program names on the START lines, names used twice and programs
// nothing calls. All print on the narrow stream and keep no message records.
#include <cstring>
#include <ostream>
#include <string>

#include "analysis/ZenKaku.h"
#include "image/NhAreas.h"
#include "platform/Console.h"
#include "image/Passes.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/MsgKit.h"
#include "store/TextHelpers.h"

namespace {

constexpr size_t kNameRoom = sizeof BasicDataP->PrgNameChH[0] - 1;  // 14 characters and the end mark

std::string Row(const char* row, size_t room) { return std::string(row, strnlen(row, room)); }
std::string Num(long long v) { return std::to_string(v); }

std::string LabelRow(const TCorrectScode& cs, int line) { return Row(cs.LabelChH[line], sizeof cs.LabelChH[line]); }

// Rows that hold no label: empty, or the single blank or tab that marks none.
bool TakesPart(const std::string& label) { return !(label.empty() || label == " " || label == "\t"); }

// ---- program-name texts: [language] ----

const char* const kNoLabel[2] = {"START アセンブラ命令の左にラベルが必要。",
                                 "A label is expected at the left side of the START assembler instruction. \n"};
const char* const kFirstLetter[2] = {
    "ラベルの先頭文字は英大文字であること。\n先頭文字に数字は使えない。\n",
    "The first letter of a label must be a capital alphabetical letter. \n"
    "A numeral is not allowed to be used as the first letter of a label. \n",
};
const char* const kBadChar[2][2] = {
    {"ラベル '", "' に英大文字、 数字 以外の文字が使われている。 "},
    {"There is non-alpha-numeral character in the label of '", "'. "},
};
const char* const kSmall[2] = {"ラベルに英小文字が使われている。　英小文字は使えない。 ",
                               "There is a small letter in the label. A small letter is not allowed for casl2. \n"};
const char* const kLength[2][2] = {
    {"ラベルの長さは８文字まで。 \n", " 文字ある。\n"},
    {"A label must be 1 to 8 characters in length. \nThere are ", " letters. \n"},
};
const char* const kRegister[2] = {"ラベルに予約語(GR0 - GR7) は使えない。\n",
                                  "The reserved words(GR0-GR7) are not allowed in a label of casl2. \n"};

bool IsRegister(const std::string& l) { return l.size() == 3 && l[0] == 'G' && l[1] == 'R' && l[2] >= '0' && l[2] <= '7'; }

}  // namespace

int CkLabelDouble(TCorrectScode& cs, int firstLine, int lastLine) {
  const int first = firstLine < 0 ? 0 : firstLine;
  const int last = lastLine > kNhLines - 1 ? kNhLines - 1 : lastLine;
  auto& os = plat::ConA();
  for (int i = first; i <= last; ++i) {
    const std::string li = LabelRow(cs, i);
    if (!TakesPart(li)) continue;
    for (int j = i + 1; j <= last; ++j) {
      if (LabelRow(cs, j) != li) continue;
      if (msg::Col(cs) == 0) {
        os << "エラー： " << Num(i + 1) << " 行目 と " << Num(j + 1) << " 行目： 同じラベル " << li << " が二つある。";
      } else {
        os << "Error : The label " << li << " is already defined. Duplication of the same label of " << li
           << ". line=" << Num(i + 1) << " and line=" << Num(j + 1)
           << " Each of the labels must be unique in a program. ";
      }
      cs.Count(MsgKind::Error);
      break;
    }
  }
  return 0;
}

int CkLabelInUse() {
  TCorrectScode& cs = *CorrectScodeP;
  auto& os = plat::ConA();
  for (int r = 0; r < kNhLines; ++r) {
    const char c = cs.LabelChH[r][0];
    if (c < 'A' || c > 'Z' || cs.LabelRefKazu[r] != 0) continue;
    const std::string q = QuoteA(LabelRow(cs, r));
    os << cs.LineHeadA(MsgKind::Note, r);
    if (msg::Col(cs) == 0) {
      os << "ラベル " << q << " は一度も参照されない。 ";
    } else {
      os << q << "Unreferenced label  ";
    }
    os << std::endl;
    cs.Count(MsgKind::Note);
  }
  return 0;
}

int CkPrgNameN(TCorrectScode& cs, int prg) {
  TBasicData& bd = *BasicDataP;
  if (prg < 0 || prg >= kNhPrgSlots - 1) return 0;
  const int b = bd.StartLineList[prg];
  if (b < 0 || b >= kNhLines) return 0;
  cs.LabelAdr[b] = bd.PrgStartAdrNH[prg];
  if (prg == 0) cs.LabelRefKazu[b] = 1;
  const int lg = msg::Col(cs);
  auto& os = plat::ConA();
  const std::string head = cs.LineHeadA(MsgKind::Error, b);
  const std::string row = Row(bd.ChHLine[b], sizeof bd.ChHLine[b]);
  if (!row.empty() && row[0] == ' ') {
    os << head << kNoLabel[lg];
    cs.Count(MsgKind::Error);
    return -1;
  }
  const std::string label = row.substr(0, row.find(' '));
  // The slot keeps what it can hold; a longer name is refused below all the same.
  const std::string slot = label.substr(0, kNameRoom);
  std::memcpy(bd.PrgNameChH[prg], slot.c_str(), slot.size() + 1);
  bd.PrgNameLine[prg] = b;
  if (!row.empty() && row[0] != '\t' && (row[0] < 'A' || row[0] > 'Z')) {
    os << head << kFirstLetter[lg];
    cs.Count(MsgKind::Error);
    return -2;
  }
  if (label.empty() || FindNonAlNumCapA(label) > 0) {
    cs.Count(MsgKind::Error);
    os << head << kBadChar[lg][0] << label << kBadChar[lg][1];
    ZenKakuSpaceAnalyst(cs, label.c_str(), b);
    if (CkMoziSmall(label.c_str()) > 0) {
      os << kSmall[lg];
      cs.Count(MsgKind::Error);
    }
    return -3;
  }
  const size_t c = row.find_first_of(" \t") == std::string::npos ? row.size() : row.find_first_of(" \t");
  if (c > 8) {
    os << head << kLength[lg][0] << Num(static_cast<long long>(c)) << kLength[lg][1];
    cs.Count(MsgKind::Error);
    return -4;
  }
  if (IsRegister(label)) {
    os << head << kRegister[lg];
    cs.Count(MsgKind::Error);
    return -5;
  }
  return 0;
}

int CkPrgNameDoubleBD() {
  TBasicData& bd = *BasicDataP;
  const int n = PrgCountNH();
  for (int t = 0; t < n; ++t) {
    const std::string name = Row(bd.PrgNameChH[t], sizeof bd.PrgNameChH[t]);
    for (int j = t + 1; j < n; ++j) {
      if (name != Row(bd.PrgNameChH[j], sizeof bd.PrgNameChH[j])) continue;
      auto& os = plat::ConA();
      if (msg::Col(bd) == 0) {
        os << "エラー： プログラム名の重複： " << QuoteA(name) << " ２ 個ある。 " << std::endl
           << Num(t + 1) << " 番目と " << Num(j + 1) << " 番目のプログラムが同名である。 ";
      } else {
        os << "Error : " << QuoteA(name)
           << " Duplication of the program name. The program name has been already defined in both Program "
           << Num(t + 1) << " and Program " << Num(j + 1) << ". " << std::endl
           << "Each of the names must be unique. " << std::endl;
      }
      bd.Count(MsgKind::Error);
      return 1;
    }
  }
  return 0;
}

int CkPrgNameInUseBD() {
  TBasicData& bd = *BasicDataP;
  bd.PrgCalled[0] = 1;
  const int n = PrgCountNH();
  auto& os = plat::ConA();
  for (int j = 0; j < n; ++j) {
    if (bd.PrgCalled[j] != 0) continue;
    const std::string name = Row(bd.PrgNameChH[j], sizeof bd.PrgNameChH[j]);
    os << bd.LineHeadA(MsgKind::Warning, bd.PrgNameLine[j]);
    if (msg::Col(bd) == 0) {
      os << "プログラム " << name << " は他のプログラムから呼び出しがなく一度も実行されない。 ";
    } else {
      os << "A program of the '" << name << "' is never executed. Becasue it is not called by any other program. ";
    }
    os << std::endl;
    bd.Count(MsgKind::Warning);
  }
  return 0;
}
