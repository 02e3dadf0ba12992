/*
 * Holds the store behind BasicDataP and the functions that reset it and read its lines. A clear of
 * one width moves that width's line records aside instead of destroying them; FreshLinesA/W
 * destroy the set-aside records of both widths when the next file is read and keep whichever
 * vector has more room. InitBasicData resets the NH tables to their no-line and no-address marks.
 * The per-program helpers walk lines from a program's StartLine up to its EndLine, skipping
 * indexes outside the line vector.
 */
#include "store/BasicData.h"

#include <cstring>

#include "platform/Console.h"
#include "platform/Files.h"
#include "platform/Locale.h"
#include "store/TextHelpers.h"
#include "store/MsgKit.h"

// Faults of the program itself, said as notes; each width has its own mark.
struct {
  const char* a;
  const wchar_t* w;
} const kNoPrgOfLine = {"Prg. Error: (vecSrcW.size() < line)\nTemp: return 0;  5793E102",
                        L"Prg. Error: (vecSrcW.size() < line)\nTemp: return 0;  41D6"};

// Builds the zeroed-storage state first, then zeroes the large NH tables itself, so they are zero
// wherever the object lives.
TBasicData::TBasicData() : TBasicData(OnZeroedStorage{}) {
  std::memset(ChHLine, 0, sizeof ChHLine);
  std::memset(ChHLineKept, 0, sizeof ChHLineKept);
  std::memset(LineToAdr, 0, sizeof LineToAdr);
  std::memset(LineToWordKazu, 0, sizeof LineToWordKazu);
  std::memset(AdrToLine, 0, sizeof AdrToLine);
}

// The clears below move no records aside here, since both line vectors start empty.
TBasicData::TBasicData(OnZeroedStorage) : IniFilename("plenkor.ini") {
  TextEditorPath[0] = "notepad.exe";
  plat::SetUserLocale();
  ClearBasicDataA(*this);
  ClearBasicDataW(*this);
}

void TBasicData::SetPrgKazuInFile(int n) {
  // A negative count is reported but still stored.
  if (n < 0) {
    msg::Note(plat::ConA(), msg::Fill("PrgError: kazu is negative. kazu=%1  TBasicData::SetPrgKazuInFile(int)",
                                      {IntToStrA(n)}));
  }
  PrgKazuInFile = n;
}

void TBasicData::SetTextEdIndex(int v) {
  // Only 0 to 2 pass; any other value is noted and stored as 0, so 3 becomes 0.
  if (v < 0 || v > 2) {
    msg::Note(plat::ConA(), std::string_view("PrgError: index < 0 || 2 < index\nThe index was corrected to be zero.\n"
                                             "TBasicData::SetTextEdIndex(int)"));
    v = 0;
  }
  TextEditorIndex = v;
}

namespace {
// The records leave the store at once; their destruction waits for FreshLines. Records
// retired earlier and not yet taken back go first.
template <class Lines>
void RetireLines(Lines& lines, Lines& retired) {
  // An empty store keeps what was set aside before, so a second clear in a row destroys nothing.
  if (lines.empty()) return;
  // Records set aside earlier are destroyed here; after the swap the store is empty and keeps the
  // old retired vector's room.
  retired.clear();
  lines.swap(retired);
}

// Both widths' retired records go, so that an engine of the other width, after a
// change of mode, reuses their texts' blocks as before.
template <class Lines>
Lines& FreshLines(TBasicData& bd, Lines& lines, Lines& retired) {
  // Both widths' facts are reset along with both retired vectors, since the lines they were learnt
  // from are gone.
  lines.clear();
  bd.factsSrcA = {};
  bd.factsSrcW = {};
  bd.retiredSrcA.clear();
  bd.retiredSrcW.clear();
  // The emptied store takes the larger room: a store of capacity 0 beside a retired vector of
  // capacity 20000 swaps and gets that room back.
  if (retired.capacity() > lines.capacity()) lines.swap(retired);
  return lines;
}
}  // namespace

SrcLinesA& FreshLinesA(TBasicData& bd) { return FreshLines(bd, bd.vecSrcA, bd.retiredSrcA); }
SrcLinesW& FreshLinesW(TBasicData& bd) { return FreshLines(bd, bd.vecSrcW, bd.retiredSrcW); }

void ClearBasicDataA(TBasicData& bd) {
  // The reserved size, program count and current program are shared by both widths, so either
  // clear zeroes them for both.
  plat::SetUserLocale();
  RetireLines(bd.vecSrcA, bd.retiredSrcA);
  bd.factsSrcA = {};
  bd.ReservedMryKazu = 0;
  bd.vecPrgA.clear();
  bd.PrgKazuInFile = 0;
  bd.CurPrgIndex = 0;
}

void ClearBasicDataW(TBasicData& bd) {
  plat::SetUserLocale();
  RetireLines(bd.vecSrcW, bd.retiredSrcW);
  bd.factsSrcW = {};
  bd.ReservedMryKazu = 0;
  bd.vecPrgW.clear();
  bd.PrgKazuInFile = 0;
  bd.CurPrgIndex = 0;
}

// The records own their item vectors, so clearing the lines releases them too.
void ClearAllBasicDataA() { ClearBasicDataA(*BasicDataP); }
void ClearAllBasicDataW() { ClearBasicDataW(*BasicDataP); }

// Lines are cleared outright, not moved aside, and records already set aside stay where they are.
void InitBasicData() {
  TBasicData& bd = *BasicDataP;
  plat::SetUserLocale();
  bd.TextEditorPath[0] = "notepad.exe";
  bd.vecSrcW.clear();
  bd.vecSrcA.clear();
  bd.factsSrcA = {};
  bd.factsSrcW = {};
  bd.ReservedMryKazu = 0;
  bd.vecPrgA.clear();
  bd.vecPrgW.clear();
  bd.PrgKazuInFile = 0;
  bd.CurPrgIndex = 0;
  for (int k = 0; k < 6; ++k) {
    bd.PrgNameChH[k][0] = '\0';
    bd.PrgCalled[k] = 0;
    // -999 marks a slot with no name line; the loop covers six slots, leaving the end-mark slot as
    // it was.
    bd.PrgNameLine[k] = -999;
    bd.StartLineList[k] = 0;
    bd.DefLineList[k] = 0;
    bd.EndLineList[k] = 0;
    bd.PrgStartAdrNH[k] = 0;
  }
  for (int l = 0; l < kNhLines; ++l) {
    bd.ChHLine[l][0] = '\0';
    bd.ChHLineKept[l][0] = '\0';
    // kNhMaxMemory and kNhLines are the none values of the two maps: a line with no address, an
    // address with no line.
    bd.LineToAdr[l] = kNhMaxMemory;
    bd.LineToWordKazu[l] = 0;
  }
  for (int a = 0; a < kNhMaxMemory; ++a) bd.AdrToLine[a] = kNhLines;
}

namespace {
// A negative line fails before the cast, so -1 cannot wrap to a huge index.
bool ValidLine(int line, size_t size) { return line >= 0 && static_cast<size_t>(line) < size; }
}  // namespace

int GetPrgIndexA(int line) {
  const auto& v = BasicDataP->vecSrcA;
  // An out-of-range line is noted and answered with program 0.
  if (!ValidLine(line, v.size())) {
    msg::Note(plat::ConA(), std::string_view(kNoPrgOfLine.a));
    return 0;
  }
  return v[static_cast<size_t>(line)].PrgIndex;
}

int GetPrgIndexW(int line) {
  const auto& v = BasicDataP->vecSrcW;
  if (!ValidLine(line, v.size())) {
    msg::Note(plat::ConW(), std::wstring_view(kNoPrgOfLine.w));
    return 0;
  }
  return v[static_cast<size_t>(line)].PrgIndex;
}

void SetLastSrcFile(const std::string& name) {
  BasicDataP->LastSrcFile = name;
  BasicDataP->LastSrcFileW = plat::WideName(name);
}

namespace {
template <class Line, class A, class Prg>
int CopyOprndComToWork(std::vector<Line, A>& lines, const std::vector<Prg>& prgs, int prg) {
  // An unknown program index changes nothing; the result is always 0.
  if (prg < 0 || static_cast<size_t>(prg) >= prgs.size()) return 0;
  const Prg& p = prgs[static_cast<size_t>(prg)];
  for (int i = p.StartLine; i < p.EndLine; ++i) {
    if (ValidLine(i, lines.size())) lines[static_cast<size_t>(i)].WorkStr = lines[static_cast<size_t>(i)].OprndComStr;
  }
  return 0;
}

template <class Line, class A, class Prg, class Str>
int SizeOprndBuffers(std::vector<Line, A>& lines, const std::vector<Prg>& prgs, int prg, const Str (&places)[4]) {
  if (prg < 0 || static_cast<size_t>(prg) >= prgs.size()) return 0;
  const Prg& p = prgs[static_cast<size_t>(prg)];
  for (int i = p.StartLine; i < p.EndLine; ++i) {
    if (!ValidLine(i, lines.size())) continue;
    Line& l = lines[static_cast<size_t>(i)];
    // Lines with no operation, DC lines, and lines with empty operand-comment text or buffer are
    // left alone.
    if (l.OpStr.empty() || l.OpIs(kOpNrDC, "DC")) continue;
    if (l.OprndComStr.empty() || l.OprndComChHP.empty() || l.OprndComChHP[0] == 0) continue;
    // Each of the four operand buffers is sized at the rest text's length plus 25, so a rest text
    // of 5 units gives 30.
    unsigned n = static_cast<unsigned>(l.RestStr.size() + 25);
    l.NewOprnd1ChHP(n, places[0]);
    l.NewOprnd2ChHP(n, places[1]);
    l.NewOprnd3ChHP(n, places[2]);
    l.NewOprnd4ChHP(n, places[3]);
  }
  return 0;
}
}  // namespace

int CopyOprndComToWorkTextA(int prg) { return CopyOprndComToWork(BasicDataP->vecSrcA, BasicDataP->vecPrgA, prg); }
int CopyOprndComToWorkTextW(int prg) { return CopyOprndComToWork(BasicDataP->vecSrcW, BasicDataP->vecPrgW, prg); }

int NewOprndChHPOfPrgAP(int prg) {
  static const std::string places[4] = {"11z2ED8", "22z2ED8", "33z2ED8", "44z2ED8"};
  return SizeOprndBuffers(BasicDataP->vecSrcA, BasicDataP->vecPrgA, prg, places);
}

int NewOprndChHPOfPrgWP(int prg) {
  static const std::wstring places[4] = {L"11z2ED8", L"11z2ED8", L"11z2ED8", L"11z2ED8"};
  return SizeOprndBuffers(BasicDataP->vecSrcW, BasicDataP->vecPrgW, prg, places);
}
