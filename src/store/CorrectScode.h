// The object the per-instruction checks run and count on, with the NH engine's
// per-line tables and word areas, and the NH label table.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "store/BasicData.h"
#include "store/CommonBase.h"

inline constexpr int kNhDcLines = 55;
inline constexpr int kMaxMemoryDCDS = 3500;
inline constexpr int kMaxMemoryLiteral = 300;

class TCorrectScode : public TCommonBase {
 public:
  // As Init leaves it, every table zero first.
  TCorrectScode();
  // The one object of the program, in static storage, which is zero before anything is
  // built: the same state, with the large NH tables left untouched, so starting costs
  // none of their pages.
  struct OnZeroedStorage {};
  explicit TCorrectScode(OnZeroedStorage);

  int CurStartLine = 0;
  int CurDefLine = 0;
  int CurEndLine = 0;
  int PrgKazuInFile = 0;
  int StartLineList[kNhPrgSlots] = {};
  int DefLineList[kNhPrgSlots] = {};
  int EndLineList[kNhPrgSlots] = {};
  char LabelChH[kNhLines][21];
  int LabelAdr[kNhLines + 1] = {};
  int LabelRefKazu[kNhLines + 1] = {};
  int LabelKazuInFile = 0;
  char OpChH[kNhLines][21];
  char OprndChH[kNhLines][5][81];
  char DcChH[kNhDcLines][21][81];
  int DcLine[kNhDcLines] = {};
  int DcLineKazu = 0;
  int DcConstKazu[kNhDcLines] = {};
  int OprndKazuN[kNhLines + 1] = {};
  int FirstWordN[kNhLines + 1] = {};
  int SecondWordN[kNhLines + 1] = {};
  int word_kazu[kNhLines + 1] = {};
  // NH: the count text of each DS line's operand, which the DS word counts read.
  char DsNumChH[kNhLines + 1][81];
  int DcDsIndex = 0;
  int LiteIndex = 0;
  int CodeKazu = 0;
  int max_rl_memory_d = 0;
  int max_rl_memory_l = 0;
  int MacroKazu = 0;
  int DcDsMry[kMaxMemoryDCDS];
  int LiteMry[kMaxMemoryLiteral];
  // The IN, OUT, RPUSH and RPOP words of a program: as many as its NH image can hold.
  int MacroMry[kNhMaxMemory];
  const char* GRNameChHP[15] = {};
  const wchar_t* GRNameWCsP[15] = {};
  std::string GRNameStr[15];
  std::wstring GRNameWStr[15];
  int MaxLabelLen = 8;
  bool CommaAfterOprnd = false;
  int CurPrgNr = 0;
  std::string CsHeadA[6];
  bool CkCommaNeeded = true;

  void Init();
  void InitNameTables();
  void ClearPrg();

 private:
  // Init and ClearPrg apart from the large tables (those without an initializer above),
  // whose clearing is ClearTables and ClearPrgTables.
  void InitSmall();
  void ClearPrgSmall();
  void ClearTables();
  void ClearPrgTables();

 public:
  int SetPrgKazuInFile();
  int OpCk(int prg);  // the NH operand-check dispatcher (checks/OpCkDispatch.cpp)
};

int GetLangInt();
int SetPrgLineBound(int k, int v);
void CountLabelKazuInFile();
int Get_firs_word(int line);

class TLabelSpace {
 public:
  std::vector<std::string> LabelNameStr;
  std::vector<std::array<char, 15>> LabelChHs;
  std::vector<int> LabelLine;
  int LabelKazu = 0;
  std::vector<unsigned char> LabelRefMark;
  std::vector<int> LabelAdrs;

  void Init();
  void AllocLabels();
  void FreeLabels();
};

int CopyLabel();

extern TCorrectScode* const CorrectScodeP;
extern TLabelSpace* const LabelSpaceP;
