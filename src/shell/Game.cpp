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

int TGame::SumErrorKazu(const TCorrectScode& cs, const TBasicData& bd) { return SumCounts(*this, *EngineDataP, cs, bd); }

int TGame::SumErrorKazuAll() { return SumCounts(*this, *EngineDataP, *CorrectScodeP, *BasicDataP); }

void TGame::Play() {
  ReadIniFile(BasicDataP->IniFilename);
  int x = EngineDataP->LangE;
  ModeFlagsP->LangInt = x;
  EngineDataP->SetLang(x);
  BasicDataP->SetLang(ModeFlagsP->LangInt);
  CorrectScodeP->SetLang(ModeFlagsP->LangInt);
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
    if (r == kModeChanged) game.SetLang(EngineDataP->LangE);
  }
}

bool CanOpenFile(const std::string& name) {
  // The name as typed: quoting and doubled backslashes belong to command lines only.
  return plat::CanOpenForReading(plat::TrimName(name));
}
