#include "shell/Game.h"

#include "platform/Console.h"
#include "platform/Files.h"
#include "platform/Locale.h"
#include "shell/Drivers.h"
#include "shell/Menu.h"
#include "shell/ModeFlags.h"
#include "shell/Settings.h"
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

void TGame::Play() {
  ReadIniFile(BasicDataP->IniFilename);
  SetLangInt(EngineDataP->Lang);
  EngineDataP->SilentFlag = SilentFlag != 0;
  CallFightFunc(*this, EngineDataP->FightFunc);
}

void CallFightFunc(TGame& game, const std::string& mode) {
  SetFightFunc(*EngineDataP, mode);
  EngineDataP->SilentFlag = game.SilentFlag != 0;
  for (;;) {
    const std::string m = EngineDataP->FightFunc;
    int r;
    if (m == "NH") {
      r = FightNH(game);
    } else if (m == "NWW" || m == "NwW") {
      r = FightNwW(game);
    } else if (m == "NaW") {
      r = FightNaW(game);
    } else if (m == "WP") {
      r = FightWP(game);
    } else if (m == "AP") {
      r = FightAP(game);
    } else if (m == "NA") {
      r = FightNA(game);
    } else if (m == "NewChH" || m == "NewChWH") {
      return;
    } else {
      plat::ConA() << "FightNwW(); by default." << std::endl;
      r = FightNwW(game);
    }
    if (r == 0 || r == kEndCode) return;
    if (r == kModeChanged) game.SetLang(EngineDataP->Lang);
  }
}

bool CanOpenFile(const std::string& name) {
  // The name as typed: quoting and doubled backslashes belong to command lines only.
  return plat::CanOpenForReading(plat::TrimName(name));
}
