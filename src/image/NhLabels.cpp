// NH labels and program names: labels defined twice in a program, labels nothing
// refers to, the program names on the START lines, names used twice and programs
// nothing calls. All print on the narrow stream and keep no message records.
#include <cstring>
#include <ostream>
#include <string>

#include "analysis/ZenKaku.h"
#include "image/Labels.h"
#include "image/NhAreas.h"
#include "image/PrgNames.h"
#include "platform/Console.h"
#include "image/Passes.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/Engines.h"
#include "store/MsgKit.h"
#include "store/TextHelpers.h"

namespace {

// CkPrgNameN cuts each START label to this many characters before copying it, so the copy plus its
// end mark fits the name slot.
constexpr size_t kNameRoom = sizeof BasicDataP->PrgNameChH[0] - 1;  // 14 characters and the end mark

// Reading stops at the first end mark or after room characters, so a row filled to its end without
// a mark is still read within its bounds.
std::string Row(const char* row, size_t room) { return std::string(row, strnlen(row, room)); }
std::string Num(long long v) { return std::to_string(v); }

std::string LabelRow(const TCorrectScode& cs, int line) { return Row(cs.LabelChH[line], sizeof cs.LabelChH[line]); }

// Rows that hold no label: empty, or the single blank or tab that marks none.
bool TakesPart(const std::string& label) { return !(label.empty() || label == " " || label == "\t"); }

// ---- program-name texts: [language] ----

const msg::Tx kNoLabel[2] = {TX("START アセンブラ命令の左にラベルが必要。"),
                             TX("A label is expected at the left side of the START assembler instruction. \n")};
const msg::Tx kFirstLetter[2] = {
    TX("ラベルの先頭文字は英大文字であること。\n先頭文字に数字は使えない。\n"),
    TX("The first letter of a label must be a capital alphabetical letter. \n"
       "A numeral is not allowed to be used as the first letter of a label. \n"),
};
const msg::Tx kBadChar[2] = {
    TX("ラベル '%1' に英大文字、 数字 以外の文字が使われている。 "),
    TX("There is non-alpha-numeral character in the label of '%1'. "),
};
const msg::Tx kSmall[2] = {TX("ラベルに英小文字が使われている。　英小文字は使えない。 "),
                           TX("There is a small letter in the label. A small letter is not allowed for casl2. \n")};
const msg::Tx kLength[2] = {
    TX("ラベルの長さは８文字まで。 \n%1 文字ある。\n"),
    TX("A label must be 1 to 8 characters in length. \nThere are %1 letters. \n"),
};
const msg::Tx kRegister[2] = {TX("ラベルに予約語(GR0 - GR7) は使えない。\n"),
                              TX("The reserved words(GR0-GR7) are not allowed in a label of casl2. \n")};
const msg::Tx kNameTwice[2] = {
    TX("プログラム名の重複： %1 ２ 個ある。 \n%2 番目と %3 番目のプログラムが同名である。 "),
    TX("%1 Duplication of the program name. The program name has been already defined in both Program %2 and "
       "Program %3. \nEach of the names must be unique. \n"),
};

// Only the exact three-character names GR0 to GR7 match; GR8, GR10 and GR1X do not.
bool IsRegister(const std::string& l) { return l.size() == 3 && l[0] == 'G' && l[1] == 'R' && l[2] >= '0' && l[2] <= '7'; }

}  // namespace

// Compares each row that takes part with every later row up to last, with both bounds clamped to
// the table. Only the first later match is reported for each row, so a label on rows 3, 5 and 9
// gives two reports, 3 with 5 and 5 with 9, and none for 3 with 9. Always returns 0.
int CkLabelDouble(TCorrectScode& cs, int firstLine, int lastLine) {
  const int first = firstLine < 0 ? 0 : firstLine;
  const int last = lastLine > kNhLines - 1 ? kNhLines - 1 : lastLine;
  for (int i = first; i <= last; ++i) {
    const std::string li = LabelRow(cs, i);
    if (!TakesPart(li)) continue;
    for (int j = i + 1; j <= last; ++j) {
      if (LabelRow(cs, j) != li) continue;
      msg::ReportOpen(cs, MsgKind::Error, plat::ConA(), LabelDoubleTextA(cs, i, j, li));
      break;
    }
  }
  return 0;
}

// Scans every row of the table, not one program's range. A row whose label starts with a capital
// letter and has no counted reference gets a note; rows whose label starts otherwise are passed
// over.
int CkLabelInUse() {
  TCorrectScode& cs = *CorrectScodeP;
  for (int r = 0; r < kNhLines; ++r) {
    const char c = cs.LabelChH[r][0];
    if (c < 'A' || c > 'Z' || cs.LabelRefKazu[r] != 0) continue;
    msg::ReportOpen(cs, MsgKind::Note, plat::ConA(), LabelUnusedTextA(cs, r, LabelRow(cs, r)));
  }
  return 0;
}

int CkPrgNameN(TCorrectScode& cs, int prg) {
  TBasicData& bd = *BasicDataP;
  // The last slot is never checked. A slot out of range, or one whose START row lies outside the
  // table, returns 0 with nothing reported.
  if (prg < 0 || prg >= kNhPrgSlots - 1) return 0;
  const int b = bd.StartLineList[prg];
  if (b < 0 || b >= kNhLines) return 0;
  // The START label takes the program's start address. The first program is counted as referenced,
  // so CkLabelInUse never notes its name.
  cs.LabelAdr[b] = bd.PrgStartAdrNH[prg];
  if (prg == 0) cs.LabelRefKazu[b] = 1;
  const int lg = msg::Col(cs);
  auto& os = plat::ConA();
  const std::string head = msg::LineHead<char>(cs, MsgKind::Error, b);
  const std::string row = Row(bd.ChHLine[b], sizeof bd.ChHLine[b]);
  // A leading blank means the START line has no label; the name slot is left untouched then.
  if (!row.empty() && row[0] == ' ') {
    msg::ReportOpen(cs, MsgKind::Error, os, head + kNoLabel[lg].a());
    return -1;
  }
  // The label is the row up to its first blank, or the whole row when it has none.
  const std::string label = row.substr(0, row.find(' '));
  // The slot keeps what it can hold; a longer name is refused below all the same.
  const std::string slot = label.substr(0, kNameRoom);
  // Name and line are stored before the checks below, so a program whose name is refused still has
  // them for the duplicate and caller checks.
  std::memcpy(bd.PrgNameChH[prg], slot.c_str(), slot.size() + 1);
  bd.PrgNameLine[prg] = b;
  // A row starting with a tab passes this test.
  if (!row.empty() && row[0] != '\t' && (row[0] < 'A' || row[0] > 'Z')) {
    msg::ReportOpen(cs, MsgKind::Error, os, head + kFirstLetter[lg].a());
    return -2;
  }
  // Return -3 covers an empty label or any character outside capitals and digits. The wide-space
  // analysis and the small-letter message add detail to the same fault.
  if (label.empty() || FindNonAlNumCapA(label) > 0) {
    msg::ReportOpen(cs, MsgKind::Error, os, head + msg::Fill(kBadChar[lg].a(), {label}));
    ZenKakuSpaceAnalyst(cs, label.c_str(), b);
    if (CkMoziSmall(label.c_str()) > 0) msg::ReportOpen(cs, MsgKind::Error, os, std::string(kSmall[lg].a()));
    return -3;
  }
  // Length runs to the first blank or tab, else to the row's end. With "PROGRAMXY START" c is 9
  // and -4 is returned; "MAIN START" gives 4 and passes.
  const size_t c = row.find_first_of(" \t") == std::string::npos ? row.size() : row.find_first_of(" \t");
  if (c > 8) {
    msg::ReportOpen(cs, MsgKind::Error, os, head + msg::Fill(kLength[lg].a(), {Num(static_cast<long long>(c))}));
    return -4;
  }
  if (IsRegister(label)) {
    msg::ReportOpen(cs, MsgKind::Error, os, head + kRegister[lg].a());
    return -5;
  }
  return 0;
}

// Names are compared pairwise in order, and only the first duplicate is reported, numbered from 1.
// If slots 0 and 2 share a name, the message names Program 1 and Program 3, and 1 is returned at
// once.
int CkPrgNameDoubleBD() {
  TBasicData& bd = *BasicDataP;
  const int n = PrgCountNH();
  for (int t = 0; t < n; ++t) {
    const std::string name = Row(bd.PrgNameChH[t], sizeof bd.PrgNameChH[t]);
    for (int j = t + 1; j < n; ++j) {
      if (name != Row(bd.PrgNameChH[j], sizeof bd.PrgNameChH[j])) continue;
      msg::ReportOpen(bd, MsgKind::Error, plat::ConA(),
                      msg::KindHead<char>(bd, MsgKind::Error) +
                          msg::Fill(kNameTwice[msg::Col(bd)].a(), {QuoteA(name), Num(t + 1), Num(j + 1)}));
      return 1;
    }
  }
  return 0;
}

// Program 0 is marked called before the scan, so the first program is never warned about. Each
// later program with no recorded call gets one warning at its START line.
int CkPrgNameInUseBD() {
  TBasicData& bd = *BasicDataP;
  bd.PrgCalled[0] = 1;
  const int n = PrgCountNH();
  for (int j = 0; j < n; ++j) {
    if (bd.PrgCalled[j] != 0) continue;
    const std::string name = Row(bd.PrgNameChH[j], sizeof bd.PrgNameChH[j]);
    msg::ReportOpen(bd, MsgKind::Warning, plat::ConA(), PrgNeverCalledTextA(kEngNH, bd, bd.PrgNameLine[j], name));
  }
  return 0;
}
