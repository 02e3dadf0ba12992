/*
 * Sets up the state every fault-reporting object shares: the constructor copies two twelve-entry
 * head tables into the object and sets the user locale, and the other methods build message heads
 * from those tables and keep the four counters. A head is picked by the kind's enum value, plus 6
 * in English, so both tables must keep Japanese entries at 0 to 5 and their English counterparts
 * at 6 to 11. Count bumps one counter per message, ClearCounts zeroes them, and SumCounts adds
 * three parts' counters into a total.
 */
#include "store/CommonBase.h"

#include "platform/Locale.h"
#include "store/TextHelpers.h"

namespace {
// Slots 0 to 3 follow the MsgKind order, slot 4 ends a Japanese line head, slot 5 is the constant
// head; slots 6 to 11 are the English ones in the same order.
const char* const kHeadA[12] = {"エラー： ", "警告： ", "注意： ", "メモ： ", " 行目： ", " 番目の定数： ",
                                "Error : ", "Warning : ", "Note : ", "Note : ", "line ", " Constant Nr="};
const wchar_t* const kHeadW[12] = {L"エラー： ", L"警告： ", L"注意： ", L"メモ： ", L" 行目： ", L" 番目の定数： ",
                                   L"Error : ", L"Warning : ", L"Note : ", L"Note : ", L"line ", L" Constant Nr="};
}  // namespace

TCommonBase::TCommonBase()
    : Lang(0),
      AssembledFilename("aaAssembledRegMry.txt"),
      ResultantFilename("aaResultantRegMry.txt"),
      ErrorKazu(0),
      WarningKazu(0),
      NoteKazu(0),
      MemoKazu(0) {
  for (int i = 0; i < 12; ++i) {
    HeadA[i] = kHeadA[i];
    HeadW[i] = kHeadW[i];
  }
  plat::SetUserLocale();
}

void TCommonBase::ClearCounts() {
  ErrorKazu = 0;
  WarningKazu = 0;
  NoteKazu = 0;
  MemoKazu = 0;
}

// Each field of the parts is read before the same field of `sum` is written, so `sum` may be one
// of the three parts.
int SumCounts(TCommonBase& sum, const TCommonBase& a, const TCommonBase& b, const TCommonBase& c) {
  sum.ErrorKazu = a.ErrorKazu + b.ErrorKazu + c.ErrorKazu;
  sum.WarningKazu = a.WarningKazu + b.WarningKazu + c.WarningKazu;
  sum.NoteKazu = a.NoteKazu + b.NoteKazu + c.NoteKazu;
  sum.MemoKazu = a.MemoKazu + b.MemoKazu + c.MemoKazu;
  return sum.ErrorKazu;
}

const std::string& TCommonBase::KindHeadA(MsgKind k) const {
  // English Warning: 1 + 6 = 7, giving "Warning : ".
  return HeadA[static_cast<int>(k) + (IsEnglish() ? 6 : 0)];
}

const std::wstring& TCommonBase::KindHeadW(MsgKind k) const {
  return HeadW[static_cast<int>(k) + (IsEnglish() ? 6 : 0)];
}

std::string TCommonBase::LineHeadA(MsgKind k, int lineIndex) const {
  if (IsEnglish()) return KindHeadA(k) + HeadA[10] + IntToStrA(lineIndex + 1) + ": ";
  return KindHeadA(k) + IntToStrA(lineIndex + 1) + HeadA[4];
}

std::wstring TCommonBase::LineHeadW(MsgKind k, int lineIndex) const {
  if (IsEnglish()) return KindHeadW(k) + HeadW[10] + IntToWStr(lineIndex + 1) + L": ";
  return KindHeadW(k) + IntToWStr(lineIndex + 1) + HeadW[4];
}

// A value outside the four enumerators changes no counter.
void TCommonBase::Count(MsgKind k) {
  switch (k) {
    case MsgKind::Error: ++ErrorKazu; break;
    case MsgKind::Warning: ++WarningKazu; break;
    case MsgKind::Note: ++NoteKazu; break;
    case MsgKind::Memo: ++MemoKazu; break;
  }
}
