#include "shell/Game.h"

#include "platform/Files.h"
#include "platform/Locale.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/EngineData.h"
#include "store/TextHelpers.h"

TGame::TGame() = default;

void TGame::SetLang(int x) {
  if (static_cast<unsigned>(x) > 1u) {
    plat::SetUserLocale();
    x = 0;
  }
  DspLang = x;
  Lang = x;
}

namespace {
int SumInto(TCommonBase& sum, const TCommonBase& ed, const TCommonBase& cs, const TCommonBase& bd) {
  sum.ErrorKazu = ed.ErrorKazu + cs.ErrorKazu + bd.ErrorKazu;
  sum.WarningKazu = ed.WarningKazu + cs.WarningKazu + bd.WarningKazu;
  sum.NoteKazu = ed.NoteKazu + cs.NoteKazu + bd.NoteKazu;
  sum.MemoKazu = ed.MemoKazu + cs.MemoKazu + bd.MemoKazu;
  return sum.ErrorKazu;
}
}  // namespace

int TGame::SumErrorKazu(const TCorrectScode& cs, const TBasicData& bd) { return SumInto(*this, *EngineDataP, cs, bd); }

int TGame::SumErrorKazuAll() { return SumInto(*this, *EngineDataP, *CorrectScodeP, *BasicDataP); }

bool CanOpenFile(const std::string& name) {
  // The name as typed: quoting and doubled backslashes belong to command lines only.
  return plat::CanOpenForReading(plat::TrimName(name));
}
