/*
 * Wires the engines' handlers into the shared hook tables, then runs a session: Play reads the
 * settings file, applies its language and the game's silent flag, and hands the saved mode to
 * CallFightFunc. CallFightFunc picks a fight routine by the mode text and repeats until a fight
 * returns 0 or kEndCode. The bench's main calls ConnectFloors before anything else.
 */
#include "App.h"

#include <ostream>

#include "analysis/DirectiveHooks.h"
#include "analysis/Label.h"
#include "checks/DirectiveCalls.h"
#include "directives/DcCharConst.h"
#include "directives/DirectiveLines.h"
#include "directives/ImageCalls.h"
#include "directives/Literal.h"
#include "image/AdrResolve.h"
#include "image/DcWordsCount.h"
#include "image/DsWords.h"
#include "image/Passes.h"
#include "platform/Console.h"
#include "shell/Drivers.h"
#include "shell/Game.h"
#include "shell/Menu.h"
#include "shell/ModeFlags.h"
#include "shell/Settings.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/EngineData.h"
#include "store/MsgKit.h"

namespace {
// A mode text no driver answers to: NwW runs, and says so, in English whatever the
// language.
const msg::Tx kNoSuchModeTx = TX("FightNwW(); by default.");
}  // namespace

void ConnectFloors() {
  ConnectDirectiveHooks({&OprndAtDCtoChH_NWCS, &OprndAtDCtoChH_NWP, &literal2mNCS});
  ConnectLabelDoubleChecks({&CkLabelDoubleNW, &CkLabelDoubleNA, &CkLabelDouble});
  ConnectDirectiveCalls({&DirectiveDcLine, &DirectiveDsLine, &DirectiveInOutLine, &DirectiveRMacroLine});
  ConnectImageCalls({&OtherPrgNamedW, &OtherPrgNamedA, &LabelLineW, &LabelLineA, &SetWordKazuAtDC_NWCS, &SetWordKazuAtDCA, &SetWordKazuAtDS_NWCS,
                     &SetWordKazuAtDS_NWPCS, &SetWordKazuAtDS_NACS, &SetWordKazuAtDS_APCS});
}

void Play(TGame& game) {
  ReadIniFile(BasicDataP->IniFilename);
  SetLangInt(EngineDataP->Lang);
  // The silent flag is set here and again in CallFightFunc, because CallFightFunc can also be
  // entered without Play.
  EngineDataP->SilentFlag = game.SilentFlag != 0;
  CallFightFunc(game, EngineDataP->FightFunc);
}

void CallFightFunc(TGame& game, const std::string& mode) {
  SetFightFunc(*EngineDataP, mode);
  EngineDataP->SilentFlag = game.SilentFlag != 0;
  // The mode is read again on every round, so a fight that changes FightFunc and returns another
  // code makes the next round run the new engine.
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
      msg::Note(plat::ConA(), kNoSuchModeTx.View<char>());
      r = FightNwW(game);
    }
    // 0 and kEndCode end the session. kModeChanged reloads the language before the next round, and
    // any other code simply loops.
    if (r == 0 || r == kEndCode) return;
    if (r == kModeChanged) game.SetLang(EngineDataP->Lang);
  }
}
