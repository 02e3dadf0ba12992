// Copies of the reports of the wide engines, printed again together after an
// assembly that ended with errors.
#pragma once
#include <string>
#include <vector>

#include "store/CommonBase.h"

enum MsgRecKind { kMsgError = 100, kMsgWarning = 200, kMsgNote = 400, kMsgUnrefLabel = 500, kMsgPrgError = 4444 };

struct TMsgRecW {
  TMsgRecW();
  int Kind = 0;
  int Line = 0;
  int OtherLine = 0;
  int PrgNr = 0;
  int ConstIndex = 0;
  int ConstNr = 0;
  std::wstring Head;
  std::wstring Subject;
  std::wstring Text[9];
  std::string TrailerA;
  std::wstring TrailerW;
};

class TMsgStore : public TCommonBase {
 public:
  TMsgStore();
  std::vector<TMsgRecW> Records;
  std::wstring StoreHeadW[14];

  void Clear();
  void Append(const TMsgRecW& rec) { Records.push_back(rec); }
  // The store's head of a kind (0 error, 1 warning, 3 note, 4 memo, 6 internal).
  const std::wstring& Head(int k, int lang) const { return StoreHeadW[k + (lang != 0 ? 7 : 0)]; }
};

int DspStoredMsg();
std::string GetEmptyStr(std::string srcFile, std::string tag, std::string hexTag);
std::string FileLineStr(const char* srcFile, int line);
std::string FileLineMsgStr(const char* srcFile, int line, const char* text);

extern TMsgStore* const MsgStoreP;
