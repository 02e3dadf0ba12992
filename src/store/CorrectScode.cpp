/*
 * Builds, resets and queries the per-instruction check object and copies its NH label rows into
 * the label space. The plain constructor zeroes every large table and runs Init, while the
 * zeroed-storage one trusts static zero storage and runs only InitSmall. Resetting is split
 * between small counters and sentinels (InitSmall, ClearPrgSmall) and the large text rows and
 * memory images (ClearTables, ClearPrgTables). CountLabelKazuInFile must run before CopyLabel,
 * because AllocLabels sizes the label space from its count and CopyLabel checks its own count
 * against it.
 */
#include "store/CorrectScode.h"

#include <cstring>

#include "platform/Console.h"
#include "platform/Locale.h"
#include "store/TextHelpers.h"
#include "store/MsgKit.h"

// Faults of the program itself, said as notes.
const char* const kFirstWordBelow =
    "PrgError: line < 0  Get_first_word(int)\nline should be positive. It is corrected to be line=0;";
const char* const kFirstWordAbove = "Prg Error: MaxLine < line Get_firs_word(int)\nline is Corrected to be Maxline.";
const char* const kLabelCountsDiffer =
    "Prg Error: CorrectScodeとLabelSpaceで求めたLabelKazuInFileが一致しない。\n"
    "LabelKazuInFile(TLabelSpace::, CorrectScoed::)=(%1, %2)\nCopyLabel(), LabelSpace.cpp  ADD36CB0";

namespace {
const char* const kGRNamesA[8] = {"GR0", "GR1", "GR2", "GR3", "GR4", "GR5", "GR6", "GR7"};
const wchar_t* const kGRNamesW[8] = {L"GR0", L"GR1", L"GR2", L"GR3", L"GR4", L"GR5", L"GR6", L"GR7"};
const char* const kCsHeadA[6] = {"エラー ", "警告 ", "行目 ", "Error: ", "Warning: ", "line= "};

// The tables the zero storage gives the program's object, for one built anywhere else.
template <class... Table>
void ZeroTables(Table&... t) {
  (std::memset(&t, 0, sizeof t), ...);
}
}  // namespace

TCorrectScode::TCorrectScode() {
  // Each table is a plain int or char array, so one memset over its whole size zeroes it.
  ZeroTables(LabelAdr, LabelRefKazu, DcLine, DcConstKazu, OprndKazuN, FirstWordN, SecondWordN, word_kazu, LabelChH,
             OpChH, OprndChH, DcChH, DsNumChH);
  InitNameTables();
  plat::SetUserLocale();
  Init();
}

TCorrectScode::TCorrectScode(OnZeroedStorage) {
  InitNameTables();
  plat::SetUserLocale();
  InitSmall();
}

void TCorrectScode::InitNameTables() {
  for (int i = 0; i < 6; ++i) CsHeadA[i] = kCsHeadA[i];
  CkCommaNeeded = true;
  // Only the first 8 of the 15 slots get a name, GR0 to GR7; the rest hold null pointers and empty
  // strings.
  for (int i = 0; i < 15; ++i) {
    GRNameChHP[i] = i < 8 ? kGRNamesA[i] : nullptr;
    GRNameWCsP[i] = i < 8 ? kGRNamesW[i] : nullptr;
    GRNameStr[i] = i < 8 ? kGRNamesA[i] : "";
    GRNameWStr[i] = i < 8 ? kGRNamesW[i] : L"";
  }
  MaxLabelLen = 8;
}

void TCorrectScode::Init() {
  InitSmall();
  ClearTables();
}

void TCorrectScode::ClearTables() {
  // Writing only the first byte empties each row as a C string; it then starts with no capital, so
  // it counts as no label.
  for (int l = 0; l < kNhLines; ++l) LabelChH[l][0] = '\0';
  ClearPrgTables();
}

void TCorrectScode::InitSmall() {
  CurStartLine = CurDefLine = CurEndLine = 0;
  PrgKazuInFile = 0;
  for (int k = 0; k < 6; ++k) {
    StartLineList[k] = 0;
    DefLineList[k] = 0;
    EndLineList[k] = 0;
  }
  for (int l = 0; l < kNhLines; ++l) {
    // -99 marks a label with no address yet, the same fill AllocLabels uses.
    LabelAdr[l] = -99;
    LabelRefKazu[l] = 0;
  }
  ClearPrgSmall();
  InitNameTables();
}

void TCorrectScode::ClearPassState() {
  OprndFlags = TOprndFlags{};
  LiteralWorkA.reset();
  LiteralWorkW.reset();
  LiteralCloseA.reset();
  LiteralCloseW.reset();
  ClosedCallsA = ClosedCallsW = 0;
  DcLinesNH = DsLinesNH = 0;
  AdrScopeA = nullptr;
  AdrScopeW = nullptr;
  AdrKeepA = nullptr;
  AdrKeepW = nullptr;
  AdrFound.clear();
  DcQuiet.clear();
}

void TCorrectScode::ClearPrg() {
  ClearPrgSmall();
  ClearPrgTables();
}

void TCorrectScode::ClearPrgTables() {
  for (int l = 0; l < kNhLines; ++l) {
    OpChH[l][0] = '\0';
    for (auto& row : OprndChH[l]) row[0] = '\0';
    DsNumChH[l][0] = '\0';
  }
  for (int j = 0; j < kNhDcLines; ++j) {
    for (int r = 0; r < 20; ++r) DcChH[j][r][0] = '\0';
  }
  std::memset(DcDsMry, 0, sizeof DcDsMry);
  std::memset(LiteMry, 0, sizeof LiteMry);
  std::memset(MacroMry, 0, sizeof MacroMry);
}

void TCorrectScode::ClearPrgSmall() {
  for (int l = 0; l < kNhLines; ++l) {
    OprndKazuN[l] = 0;
    FirstWordN[l] = 0;
    SecondWordN[l] = 0;
    word_kazu[l] = 0;
  }
  for (int j = 0; j < kNhDcLines; ++j) {
    // -1 marks a DC slot that holds no line.
    DcLine[j] = -1;
    DcConstKazu[j] = 0;
  }
  DcLineKazu = 0;
  DcDsIndex = LiteIndex = CodeKazu = 0;
  max_rl_memory_d = max_rl_memory_l = MacroKazu = 0;
}

int TCorrectScode::SetPrgKazuInFile() {
  int n = BasicDataP->GetPrgKazuInFile();
  // A negative count is reported as a note but still stored.
  if (n < 0) {
    msg::Note(plat::ConA(), msg::Fill("PrgError: kazu is negative. kazu=%1  TCorrectScode::SetPrgKazuInFile(int)",
                                      {IntToStrA(n)}));
  }
  PrgKazuInFile = n;
  return 0;
}

int GetLangInt() { return CorrectScodeP->Lang; }

int SetPrgLineBound(int k, int v) {
  // A slot outside 0 to kNhPrgSlots - 1 is ignored; the result is 0 either way.
  if (k < 0 || k >= kNhPrgSlots) return 0;
  CorrectScodeP->EndLineList[k] = v;
  CorrectScodeP->DefLineList[k] = v;
  BasicDataP->EndLineList[k] = v;
  return 0;
}

namespace {
// A row holds a label only when its first character is an ASCII capital; an empty row starts with
// '\0' and fails.
bool StartsWithCapital(const char* row) { return row[0] >= 'A' && row[0] <= 'Z'; }
}  // namespace

void CountLabelKazuInFile() {
  int n = 0;
  for (int l = 0; l < kNhLines; ++l) {
    if (StartsWithCapital(CorrectScodeP->LabelChH[l])) ++n;
  }
  CorrectScodeP->LabelKazuInFile = n;
}

int Get_firs_word(int line) {
  // An out-of-range line is reported and clamped; kNhLines itself is a valid index, since
  // FirstWordN has kNhLines + 1 entries.
  if (line < 0) {
    msg::Note(plat::ConA(), std::string_view(kFirstWordBelow));
    line = 0;
  } else if (line > kNhLines) {
    msg::Note(plat::ConA(), std::string_view(kFirstWordAbove));
    line = kNhLines;
  }
  return CorrectScodeP->FirstWordN[line];
}

void TLabelSpace::Init() {
  LabelKazu = 0;
  FreeLabels();
}

void TLabelSpace::AllocLabels() {
  int n = CorrectScodeP->LabelKazuInFile;
  if (n < 0) n = 0;
  LabelKazu = n;
  // Ten spare slots beyond the count: 3 labels give 13 slots, leaving room for the end marker.
  size_t room = static_cast<size_t>(n) + 10;
  // Vectors replace what was held before, so a second allocation leaks nothing.
  LabelNameStr.assign(room, std::string());
  LabelChHs.assign(room, std::array<char, 15>{});
  LabelLine.assign(room, -1);
  LabelAdrs.assign(room, -99);
  LabelRefMark.assign(room, 0);
}

void TLabelSpace::FreeLabels() {
  LabelNameStr.clear();
  LabelChHs.clear();
  LabelLine.clear();
  LabelRefMark.clear();
  LabelAdrs.clear();
}

int CopyLabel() {
  TLabelSpace& ls = *LabelSpaceP;
  TCorrectScode& cs = *CorrectScodeP;
  ls.AllocLabels();
  size_t room = ls.LabelLine.size();
  size_t i = 0;
  // Stops when only one slot is left, which the end marker takes at index i.
  for (int l = 0; l < kNhLines && i + 1 < room; ++l) {
    const char* row = cs.LabelChH[l];
    if (!StartsWithCapital(row)) continue;
    auto& dst = ls.LabelChHs[i];
    // At most 14 characters are copied and the last cell is then forced to '\0', so a longer label
    // row is cut to 14.
    std::strncpy(dst.data(), row, dst.size() - 1);
    dst[dst.size() - 1] = '\0';
    ls.LabelNameStr[i] = dst.data();
    ls.LabelLine[i] = l;
    ls.LabelAdrs[i] = cs.LabelAdr[l];
    // Only the low 8 bits of the reference count are kept: 300 becomes 44.
    ls.LabelRefMark[i] = static_cast<unsigned char>(cs.LabelRefKazu[l] & 0xFF);
    ++i;
  }
  // The end marker follows the last label: first byte 0xFF, line and address -1, mark 0xFF.
  ls.LabelChHs[i][0] = static_cast<char>(0xFF);
  ls.LabelLine[i] = -1;
  ls.LabelAdrs[i] = -1;
  ls.LabelRefMark[i] = 0xFF;
  if (i + 1 < room) ls.LabelNameStr[i + 1].clear();
  int count = static_cast<int>(i);
  // On a mismatch LabelKazu keeps the count AllocLabels set, and the note gives the copied count
  // first, then the count from CountLabelKazuInFile.
  if (count == cs.LabelKazuInFile) {
    ls.LabelKazu = count;
  } else {
    msg::Note(plat::ConA(), msg::Fill(kLabelCountsDiffer, {IntToStrA(count), IntToStrA(cs.LabelKazuInFile)}));
  }
  return 0;
}
