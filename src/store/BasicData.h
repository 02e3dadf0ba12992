// The loaded source file: its lines in every engine's records, its programs, and
// the NH engine's fixed rows and maps.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "store/CommonBase.h"
#include "store/Records.h"

inline constexpr int kNhLines = 330;     // NH line tables; index 330 stands for no line
inline constexpr int kNhMaxMemory = 3500;
inline constexpr int kNhPrgSlots = 7;    // 6 programs and the end mark

// What a reader found in one look over the whole text of the lines it stored (a search
// of the library, many bytes at a time): a pass that would walk every line only to find
// one of these characters may trust it instead. Each flag says "known absent"; false says nothing.
// The lines' texts are only ever cut from the text as read (no pass writes a tab or a
// ';' into a line), so what the text lacks no field of a line holds; the facts go with
// the lines they were learnt from (FreshLinesA/W and the clears forget them).
struct SrcTextFacts {
  bool noTab = false;
  bool noSemicolon = false;
};
// The facts of a text as read: a unit of a line below 0x80 is always the very byte or
// unit the text holds (a lead or trail byte of CP932 and a sequence of UTF-8 or UTF-16
// never is one, a substituted character neither), so a character the text lacks, no
// line of it holds however it was converted.
template <class Ch>
SrcTextFacts FactsOfText(std::basic_string_view<Ch> text) {
  SrcTextFacts f;
  f.noTab = text.find(Ch('\t')) == text.npos;
  f.noSemicolon = text.find(Ch(';')) == text.npos;
  return f;
}

class TBasicData : public TCommonBase {
 public:
  // Every table zero.
  TBasicData();
  // The one object of the program, in static storage, which is zero before anything is
  // built: the same state, with the large NH rows left untouched, so starting costs none
  // of their pages.
  struct OnZeroedStorage {};
  explicit TBasicData(OnZeroedStorage);

  // Names and paths: the host's bytes (see platform/Files.h).
  std::string IniFilename;
  std::string TextEditorPath[5];
  int TextEditorIndex = 0;
  int SimpleTitleIndex = 0;
  int BusyModeIndex = 0;
  std::string LastSrcFile;
  std::wstring LastSrcFileW;
  SrcLinesA vecSrcA;
  SrcLinesW vecSrcW;
  // The line records a clear took out of the store, destroyed only when the next file
  // is read (FreshLinesA/W): freeing 20,000 records text by text costs a request that
  // ends the run as much as a pass, and a run that ends frees nothing.
  SrcLinesA retiredSrcA;
  SrcLinesW retiredSrcW;
  // What the reader learnt of the text of vecSrcA and vecSrcW.
  SrcTextFacts factsSrcA;
  SrcTextFacts factsSrcW;
  int ReservedMryKazu = 0;
  std::vector<PrgDataA> vecPrgA;
  std::vector<PrgDataW> vecPrgW;
  char ChHLine[kNhLines + 1][81];
  // The rows as the per-program checks of NH start from them: the checks edit ChHLine
  // in place, and the link checks every program again from these.
  char ChHLineKept[kNhLines + 1][81];
  int LineToAdr[kNhLines + 1];
  int LineToWordKazu[kNhLines + 1];
  int AdrToLine[kNhMaxMemory + 1];
  int PrgKazuInFile = 0;
  int CurPrgIndex = 0;
  char PrgNameChH[kNhPrgSlots][15] = {};
  char PrgCalled[kNhPrgSlots] = {};
  int PrgNameLine[kNhPrgSlots] = {};
  int StartLineList[kNhPrgSlots] = {};
  int DefLineList[kNhPrgSlots] = {};
  int EndLineList[kNhPrgSlots] = {};
  int PrgSizeNH[kNhPrgSlots] = {};
  int PrgStartAdrNH[kNhPrgSlots] = {};

  void SetPrgKazuInFile(int n);
  int GetPrgKazuInFile() const { return PrgKazuInFile; }
  // The reserved memory size: the first address after the last program of the file.
  void SetRsvMemKazu(int n) { ReservedMryKazu = n; }
  int GetRsvMemKazu() const { return ReservedMryKazu; }
  void SetTextEdIndex(int v);
};

void ClearBasicDataA(TBasicData& bd);
void ClearBasicDataW(TBasicData& bd);
// The line store emptied for a reader: the records a clear took out, of both widths,
// are destroyed now, and the store gets the larger room of the two back.
SrcLinesA& FreshLinesA(TBasicData& bd);
SrcLinesW& FreshLinesW(TBasicData& bd);
// The facts of the line store of the width Ch.
template <class Ch>
SrcTextFacts& FactsOfLines(TBasicData& bd) {
  if constexpr (sizeof(Ch) == 1) {
    return bd.factsSrcA;
  } else {
    return bd.factsSrcW;
  }
}
void ClearAllBasicDataA();
void ClearAllBasicDataW();
void InitBasicData();
int GetPrgIndexA(int line);
int GetPrgIndexW(int line);
void SetLastSrcFile(const std::string& name);
int CopyOprndComToWorkTextA(int prg);
int CopyOprndComToWorkTextW(int prg);
int NewOprndChHPOfPrgAP(int prg);
int NewOprndChHPOfPrgWP(int prg);

extern TBasicData* const BasicDataP;
