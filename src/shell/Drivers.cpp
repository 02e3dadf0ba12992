// The engine drivers. NWW, NaW, WP, AP and NA share one main loop that differs only
// in the traits below; NH has its own menu, reader and clearing and is written apart.
#include "shell/Drivers.h"

#include <exception>
#include <functional>
#include <ostream>

#include "platform/Console.h"
#include "platform/Locale.h"
#include "shell/Banner.h"
#include "shell/Game.h"
#include "shell/Menu.h"
#include "shell/ModeFlags.h"
#include "shell/Settings.h"
#include "shell/TimeVcl/TimeVcl.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/EngineData.h"
#include "store/MoziCode/MoziCode.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace {

const char kJpnErrorSummary[] = " 個の エラー があるので修正が必要です。 ";

enum class LineStore { Narrow, Wide };

struct DriverTraits {
  const char* timeName;        // the driver name handed to the time reports
  LineStore store;             // which line records the engine reads into
  bool keepsMessages;          // clears the message store and replays it after errors
  bool editorFromGame;         // editor index of the engine data from TGame at start
  unsigned endAbove;           // menu codes above this end the program
  int (*menuAndRead)();
};

const DriverTraits kNwW{"FightNWW", LineStore::Wide, false, false, 9000, &MenuAndReadSrcW};
const DriverTraits kNaW{"FightNaW", LineStore::Wide, true, true, 8888, &MenuAndReadSrcNaW};
const DriverTraits kWP{"FightWP", LineStore::Wide, true, true, 8888, &MenuAndReadSrcW};
const DriverTraits kAP{"FightAP", LineStore::Narrow, true, true, 8888, &MenuAndReadSrcA};
const DriverTraits kNA{"FightNA", LineStore::Narrow, true, true, 8888, &MenuAndReadSrcA};

void ClearLines(const DriverTraits& t) {
  if (t.store == LineStore::Wide) {
    ClearBasicDataW(*BasicDataP);
  } else {
    ClearBasicDataA(*BasicDataP);
  }
}

// The engine data's editor path of the editor in use follows the basic data's table.
void CopyEditorPath() {
  TBasicData& bd = *BasicDataP;
  TEngineData& ed = *EngineDataP;
  int i = bd.TextEditorIndex;
  int slot = (i < 0 || i > 2) ? 0 : i;
  const std::string& path = bd.TextEditorPath[slot];
  ed.EditorPath[slot] = path;
  ed.EditorPathChH = path;
}

void SpreadEngineLanguage(TGame& game) {
  int x = EngineDataP->LangE;
  game.SetLang(x);
  BasicDataP->SetLang(EngineDataP->LangE);
  CorrectScodeP->SetLang(EngineDataP->LangE);
}

void ZeroAllCounters(TGame& game) {
  game.ClearCounts();
  EngineDataP->ClearCounts();
  CorrectScodeP->ClearCounts();
  BasicDataP->ClearCounts();
}

void ClearOnLeave(const DriverTraits& t) {
  CorrectScodeP->InitNameTables();
  ResetEngineData(*EngineDataP);
  if (t.store == LineStore::Wide) ClearAllBasicDataW();
  ClearAllBasicDataA();
}

// One pass of the main loop: the report of the last request, the menu, the reading
// of the chosen file and, for code 0, the work on it. Returns the menu's code.
int OneRequest(TGame& game, const DriverTraits& t) {
  TEngineData& ed = *EngineDataP;
  TBasicData& bd = *BasicDataP;
  if (game.SumErrorKazuAll() > 0) {
    SetAssembleEndTime();
    if (t.keepsMessages) DspStoredMsg();
    DspTimeReadAsmW(t.timeName);
  }
  plat::SetUserLocale();
  game.DspErrorKazu(kJpnErrorSummary, 'h');

  ClearLines(t);
  ZeroAllCounters(game);
  if (t.keepsMessages) MsgStoreP->Clear();
  plat::SetUserLocale();
  InitEngineData(ed);

  ed.EditorIndex = bd.TextEditorIndex;
  CopyEditorPath();
  SetLastSrcFile(ed.SrcFilename);

  int code = t.menuAndRead();
  SetAssembleStartTime();
  // The dumps name the file actually read, whichever way the menu chose it.
  SetLastSrcFile(ed.SrcFilename);
  SpreadEngineLanguage(game);
  if (code != 0) return code;
  // The file is in the line store. The checking passes, the link and the run
  // join here as they are built; until then the request ends after reading.
  return 0;
}

int FightLoop(TGame& game, const DriverTraits& t) {
  TEngineData& ed = *EngineDataP;
  if (t.keepsMessages) MsgStoreP->Clear();
  ClearLines(t);
  ResetEngineData(ed);
  CorrectScodeP->InitNameTables();
  DspTitle();
  SpreadEngineLanguage(game);
  if (t.editorFromGame) {
    ed.EditorIndex = game.GetTextEditorIndex();
  } else {
    game.TextEditorFlag = (ed.EditorIndex >= 0 && ed.EditorIndex <= 2) ? ed.EditorIndex : 0;
  }
  CopyEditorPath();

  for (;;) {
    const int code = GuardRequest([&] { return OneRequest(game, t); });
    if (static_cast<unsigned>(code) > t.endAbove) {
      ClearOnLeave(t);
      return 0;
    }
    if (code == 8888) {
      ClearOnLeave(t);
      return 8888;
    }
  }
}

}  // namespace

int GuardRequest(const std::function<int()>& request) {
  try {
    return request();
  } catch (const std::exception& e) {
    // The output streams may have been left failed by the fault.
    plat::ConA().clear();
    plat::ConW().clear();
    const bool english = EngineDataP->LangE != 0;
    plat::ConA() << '\n'
                 << (english ? "Error : the request could not go on (" : "エラー： 処理を続けられなくなりました（")
                 << e.what() << (english ? "). Back to the menu." : "）。メニューに戻ります。") << std::endl;
    return kRequestFault;
  }
}

int FightNwW(TGame& game) { return FightLoop(game, kNwW); }
int FightNaW(TGame& game) { return FightLoop(game, kNaW); }
int FightWP(TGame& game) { return FightLoop(game, kWP); }
int FightAP(TGame& game) { return FightLoop(game, kAP); }
int FightNA(TGame& game) { return FightLoop(game, kNA); }

int MenuAndReadSrcW() {
  TEngineData& ed = *EngineDataP;
  std::string name = ed.SrcFilename;
  int code = MainMenu(ed, name);
  if (code != 0) return code;
  SetReadFileStartTime();
  ed.DetMoziCodeOfSrcFile(name);
  int cp = MoziCodeP->CodePage;
  int r = (cp == 1200 || cp == 1201) ? ed.OpenFileUTF16toVecW(name) : ed.OpenFileUTF8toVecW(name);
  return r == 0 ? 0 : 1;
}

int MenuAndReadSrcA() {
  TEngineData& ed = *EngineDataP;
  std::string name;
  int code = MainMenu(ed, name);
  if (code != 0) return code;
  SetReadFileStartTime();
  return ed.OpenFileToVecA(name) != 0 ? 1 : 0;
}

int MenuAndReadSrcNaW() {
  TEngineData& ed = *EngineDataP;
  TBasicData& bd = *BasicDataP;
  std::string name;
  int code = MainMenu(ed, name);
  if (code != 0) return code;
  SetReadFileStartTime();
  plat::SetUserLocale();
  if (ed.OpenFileToVecA(name) < 0) return 1;
  bd.vecSrcW.clear();
  bd.vecSrcW.reserve(bd.vecSrcA.size());
  for (const SrcDataA& a : bd.vecSrcA) {
    SrcDataW w;
    w.SrcStr = MbStrToWStr(a.SrcStr);
    bd.vecSrcW.push_back(std::move(w));
  }
  return 0;
}

namespace {

void NhClearOnLeave() {
  CorrectScodeP->Init();
  ResetEngineData(*EngineDataP);
  InitBasicData();
}

void NhSpreadLanguage(TGame& game) {
  game.SetLang(EngineDataP->LangE);
  BasicDataP->SetLang(EngineDataP->LangE);
  CorrectScodeP->SetLang(EngineDataP->LangE);
}

int OneRequestNH(TGame& game) {
  TEngineData& ed = *EngineDataP;
  TBasicData& bd = *BasicDataP;
  TCorrectScode& cs = *CorrectScodeP;
  game.SumErrorKazu(cs, bd);
  game.DspErrorKazu(kJpnErrorSummary, 'h');
  if (game.SumErrorKazu(cs, bd) > 0) {
    SetAssembleEndTime();
    DspTimeReadAsmA("FightNH");
  }

  InitBasicData();
  ZeroAllCounters(game);
  plat::SetUserLocale();
  InitEngineData(ed);

  ed.EditorIndex = bd.TextEditorIndex;
  CopyEditorPath();
  SetLastSrcFile(ed.SrcFilename);

  int code = MainMenuNH();
  SetAssembleStartTime();
  SetLastSrcFile(ed.SrcFilename);
  NhSpreadLanguage(game);
  if (code != 0) return code;
  // The NH rows hold the file; its passes, link and run join here as they are built.
  LabelSpaceP->FreeLabels();
  cs.Init();
  InitBasicData();
  return 0;
}

}  // namespace

int FightNH(TGame& game) {
  TEngineData& ed = *EngineDataP;
  TBasicData& bd = *BasicDataP;
  TCorrectScode& cs = *CorrectScodeP;
  InitBasicData();
  ResetEngineData(ed);
  cs.Init();
  NhSpreadLanguage(game);
  DspTitle();
  ed.EditorIndex = game.GetTextEditorIndex();
  {
    int i = bd.TextEditorIndex;
    SetTextEditorPath(i, GetTextEditorPath(i));
    SetTextEditorPathChH(GetTextEditorPath(i));
  }

  for (;;) {
    const int code = GuardRequest([&] { return OneRequestNH(game); });
    if (static_cast<unsigned>(code) > 8888u) {
      NhClearOnLeave();
      return 0;
    }
    if (code == 8888) {
      NhClearOnLeave();
      return 8888;
    }
  }
}
