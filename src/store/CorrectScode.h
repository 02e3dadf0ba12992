// The object the per-instruction checks run and count on, with the NH engine's
// per-line tables and word areas, and the NH label table.
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "store/BasicData.h"
#include "store/CommonBase.h"
#include "store/TextPool.h"

inline constexpr int kNhDcLines = 55;
inline constexpr int kMaxMemoryDCDS = 3500;
inline constexpr int kMaxMemoryLiteral = 300;

// The comma decision of the last address operand (1: it ended in a comma), read by the
// index-register check of the same line; and the last answer of an operand-present
// accessor. Every address check sets the comma flag afresh before anything reads it.
struct TOprndFlags {
  unsigned char CommaAriFlagForNextOprnd = 0;
  unsigned char OprndAriFlag = 0;
};

// The name index of the address passes (image/AdrResolve.cpp), per text width.
namespace adrnames {
template <class Ch>
struct NameIndex;
template <class Ch>
struct Keep;
}  // namespace adrnames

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
  // The NH number tables, which InitSmall sets at every start, stand together ahead of
  // the text rows, so that starting touches the fewest pages.
  int LabelAdr[kNhLines + 1];
  int LabelRefKazu[kNhLines + 1];
  int LabelKazuInFile = 0;
  int DcLine[kNhDcLines];
  int DcLineKazu = 0;
  int DcConstKazu[kNhDcLines];
  int OprndKazuN[kNhLines + 1];
  int FirstWordN[kNhLines + 1];
  int SecondWordN[kNhLines + 1];
  int word_kazu[kNhLines + 1];
  char LabelChH[kNhLines][21];
  char OpChH[kNhLines][21];
  char OprndChH[kNhLines][5][81];
  char DcChH[kNhDcLines][21][81];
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

  // What a pass leaves for its later steps within a request; ClearPassState takes it
  // back when a request starts.
  TOprndFlags OprndFlags;
  // The copy of the operand text the literal-form pass works on; empty outside it.
  std::optional<std::string> LiteralWorkA;
  std::optional<std::wstring> LiteralWorkW;
  // The closing buffers of the literal-closing pass: set while it works on a program.
  std::optional<std::string> LiteralCloseA;
  std::optional<std::wstring> LiteralCloseW;
  // Calls of the closing judge in the request, one count for each form.
  int ClosedCallsA = 0;
  int ClosedCallsW = 0;
  // NH: the DC and DS lines the word pass counted from the first program on.
  int DcLinesNH = 0;
  int DsLinesNH = 0;
  // The name scope open and the keep alive for each width of text; null when none is.
  // Their guards set and restore them.
  adrnames::NameIndex<char>* AdrScopeA = nullptr;
  adrnames::NameIndex<wchar_t>* AdrScopeW = nullptr;
  adrnames::Keep<char>* AdrKeepA = nullptr;
  adrnames::Keep<wchar_t>* AdrKeepW = nullptr;
  // What the checks' address pass found on each line, for the link's run over the same
  // lines (image/AdrPass.cpp): the row its mnemonic and word count took, and what the
  // check of its address operand settled; -1 for nothing.
  struct AdrFinding {
    int row = -1;
    int settled = -1;
  };
  // A request's list lasts the run: its room comes from the pool, not from fresh heap pages.
  using AdrFindings = std::vector<AdrFinding, textpool::Allocator<AdrFinding>>;
  AdrFindings AdrFound;
  // The DC lines the checks' DC words passed without a word said, by line, for the
  // link's run over the same lines (image/DcWords.cpp).
  std::vector<bool, textpool::Allocator<bool>> DcQuiet;

  void Init();
  void InitNameTables();
  void ClearPrg();
  void ClearPassState();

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
