// The engine drivers. NWW, NaW, WP, AP and NA share one main loop that differs only
// in the traits below; NH has its own menu, reader and clearing and is written apart.
#include "shell/Drivers.h"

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
#include "store/ReadSrc.h"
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

int FightLoop(TGame& game, const DriverTraits& t) {
  TEngineData& ed = *EngineDataP;
  TBasicData& bd = *BasicDataP;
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

    if (static_cast<unsigned>(code) > t.endAbove) {
      ClearOnLeave(t);
      return 0;
    }
    if (code == 8888) {
      ClearOnLeave(t);
      return 8888;
    }
    if (code != 0) continue;
    // The file is in the line store. The checking passes, the link and the run
    // join here as they are built; until then the request ends after reading.
  }
}

}  // namespace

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
  std::string name;
  int code = MainMenu(ed, name);
  if (code != 0) return code;
  SetReadFileStartTime();
  return ReadSrcNaW(name);
}

int ReadSrcNaW(const std::string& name) { return ReadSrcToVecNaW(*EngineDataP, name) < 0 ? 1 : 0; }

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

    if (static_cast<unsigned>(code) > 8888u) {
      NhClearOnLeave();
      return 0;
    }
    if (code == 8888) {
      NhClearOnLeave();
      return 8888;
    }
    if (code != 0) continue;
    // The NH rows hold the file; its passes, link and run join here as they are built.
    LabelSpaceP->FreeLabels();
    cs.Init();
    InitBasicData();
  }
}
