// The part every fault-reporting object shares: language, dump file names, message
// heads and the four counters that the drivers sum to decide what happens next.
#pragma once
#include <string>

enum class MsgKind { Error = 0, Warning = 1, Note = 2, Memo = 3 };

class TCommonBase {
 public:
  TCommonBase();

  int Lang;  // 0 Japanese, any other value English
  std::string AssembledFilename;
  std::string ResultantFilename;
  std::string HeadA[12];
  std::wstring HeadW[12];
  int ErrorKazu;
  int WarningKazu;
  int NoteKazu;
  int MemoKazu;

  void ClearCounts();

  void SetLang(int lang) { Lang = lang; }
  bool IsEnglish() const { return Lang != 0; }
  // The head of a kind in the object's language ("Error : ", "エラー： ", ...).
  const std::string& KindHeadA(MsgKind k) const;
  const std::wstring& KindHeadW(MsgKind k) const;
  // "Error : line 12: " or "エラー： 12 行目： " for the 0-based line index 11.
  std::string LineHeadA(MsgKind k, int lineIndex) const;
  std::wstring LineHeadW(MsgKind k, int lineIndex) const;
  // Adds one to the counter of the kind.
  void Count(MsgKind k);
};

// The counters of `sum` := the sums of the three parts' counters; the error sum.
int SumCounts(TCommonBase& sum, const TCommonBase& a, const TCommonBase& b, const TCommonBase& c);
