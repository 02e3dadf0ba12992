// The engine drivers. NWW, NaW, WP, AP and NA share one main loop that differs only
// in the traits below; NH has its own menu, reader and clearing and is written apart.
#include "shell/Drivers.h"

#include <exception>
#include <functional>
#include <ostream>
#include <vector>

#include "analysis/Between.h"
#include "analysis/Comments.h"
#include "analysis/PrePass.h"
#include "analysis/StartEnd.h"
#include "analysis/StartEndPrg.h"
#include "image/AdrResolve.h"
#include "image/Link.h"
#include "image/NhLink.h"
#include "machine/Comet2.h"
#include "platform/Console.h"
#include "platform/Locale.h"
#include "shell/Banner.h"
#include "shell/FilePasses.h"
#include "shell/Game.h"
#include "shell/Menu.h"
#include "image/Passes.h"
#include "shell/ModeFlags.h"
#include "shell/Pipelines.h"
#include "shell/RequestReset.h"
#include "shell/Settings.h"
#include "shell/TimeVcl/TimeVcl.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/EngineData.h"
#include "store/MoziCode/MoziCode.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"
#include "store/ReadSrc.h"
#include "store/TextHelpers.h"

namespace {

const char kJpnErrorSummary[] = " 個の エラー があるので修正が必要です。 ";

// A request the standard library stopped: the text before and after what it said,
// printed around it without building a string, since memory may be what ran out.
// [language][before, after]
const msg::Tx kRequestFaultTx[2][2] = {
    {TX("\nエラー： 処理を続けられなくなりました（"), TX("）。メニューに戻ります。")},
    {TX("\nError : the request could not go on ("), TX("). Back to the menu.")},
};

enum class LineStore { Narrow, Wide };

struct DriverTraits {
  const char* timeName;        // the driver name handed to the time reports
  LineStore store;             // which line records the engine reads into
  bool keepsMessages;          // clears the message store and replays it after errors
  bool editorFromGame;         // editor index of the engine data from TGame at start
  unsigned endAbove;           // menu codes above this end the program
  bool prePassAnyStop;         // any nonzero pre-pass result ends the request, not only a negative one
  int (*menuAndRead)();
  int (*ckEachPrg)(TGame&);    // the per-program pipeline
  int (*link)(TCommonBase&);   // lays every program into the machine's memory
  bool linkFaultSilent;        // a failed link ends the request at once, without the link time
  int (*run)(Tcomet2&);        // the run loop
  int (*dump)(Tcomet2&, const std::string&);  // the register and memory dump writer
};

const DriverTraits kNwW{"FightNWW", LineStore::Wide, false, false, kEndAboveNWW, false, &MenuAndReadSrcW, &CkEachPrgNW,
                        &Link31NWGM, false, &Run3NW, &DspRegMry70NW};
const DriverTraits kNaW{"FightNaW", LineStore::Wide, true, true, kModeChanged, true, &MenuAndReadSrcNaW, &CkEachPrgNW,
                        &Link31NWGM, false, &Run3NW, &DspRegMry70NW};
const DriverTraits kWP{"FightWP", LineStore::Wide, true, true, kModeChanged, false, &MenuAndReadSrcW, &CkEachPrgWP,
                       &Link31NWPGM, true, &Run3NW, &DspRegMry70NW};
const DriverTraits kAP{"FightAP", LineStore::Narrow, true, true, kModeChanged, false, &MenuAndReadSrcA, &CkEachPrgAP,
                       &Link31APGM, false, &Run3NA, &DspRegMry68NA};
const DriverTraits kNA{"FightNA", LineStore::Narrow, true, true, kModeChanged, false, &MenuAndReadSrcA, &CkEachPrgNA,
                       &Link31NAGM, false, &Run3NA, &DspRegMry68NA};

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

// The language chosen in the engine data, for every object that prints.
void SpreadLanguage(TGame& game) {
  const int lang = EngineDataP->Lang;
  game.SetLang(lang);
  BasicDataP->SetLang(lang);
  CorrectScodeP->SetLang(lang);
}

// Leaving the mode: the next one, maybe of the other width, finds no lines, reader
// state or name tables of this one. The counters were cleared at the top of the request.
void ClearOnLeave(const DriverTraits& t) {
  CorrectScodeP->InitNameTables();
  ResetEngineData(*EngineDataP);
  if (t.store == LineStore::Wide) ClearAllBasicDataW();
  ClearAllBasicDataA();
}

// A file assembled without errors: the summary, the link, the dump after assembling,
// the warnings prompt, the run and the dump after the run.
void LinkAndRun(TGame& game, const DriverTraits& t) {
  SetAssembleEndTime();
  if (game.IsEnglish()) {
    DspErrorKazu(game, "", 'f');
  } else {
    DspWarningKazu(game, "");
  }
  // The reader's bytes are done with before the link takes memory; the link lays the
  // programs into a cleared machine.
  ResetEngineData(*EngineDataP);
  Tcomet2& m = *Comet2P;
  InitComet2(m);
  m.LangFlag = BasicDataP->Lang;
  const int r = t.link(game);
  // WP goes on only from a link that left no errors; its failure shows no link time.
  if (t.linkFaultSilent && (game.SumErrorKazuAll() > 0 || r < 0)) return;
  SetLinkEndTime();
  DspTimeReadAsmLinkW(t.timeName);
  if (r >= 0) {
    DspAssembledOK(game);
    m.Filename = BasicDataP->LastSrcFile;
    DspAssembledMryNote(game.AssembledFilename, ModeFlagsP->AssembledNoteKazu);
    t.dump(m, game.AssembledFilename);
    plat::SetUserLocale();
    if (AskGoOnExecution(game) == 0) {
      t.run(m);
      SetMaxExeKazu(m);
      SetMaxExeKazuDigits();
      DspResultantMryNote(game.ResultantFilename, ModeFlagsP->ResultantNoteKazu);
      t.dump(m, game.ResultantFilename);
    }
  }
  // The file is done with; a failed file's records wait instead for the next request's top.
  CorrectScodeP->InitNameTables();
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
  DspErrorKazu(game, kJpnErrorSummary, 'h');

  const bool wide = t.store == LineStore::Wide;
  ResetForRequest({.game = &game, .wideLines = wide, .narrowLines = !wide, .checkerTables = false, .messages = t.keepsMessages,
                   .engineData = true});
  plat::SetUserLocale();

  ed.EditorIndex = bd.TextEditorIndex;
  CopyEditorPath();
  SetLastSrcFile(ed.SrcFilename);

  int code = t.menuAndRead();
  SetAssembleStartTime();
  // The dumps name the file actually read, whichever way the menu chose it.
  SetLastSrcFile(ed.SrcFilename);
  SpreadLanguage(game);
  if (code != 0) return code;

  // The names of the programs and the labels of each, indexed once by the checks, serve
  // the link too: no step between them changes a name.
  const AdrNameKeep names(wide);
  const bool clean = t.store == LineStore::Wide ? WideFilePasses(game, t.ckEachPrg, t.prePassAnyStop)
                                                 : NarrowFilePasses(game, t.ckEachPrg);
  // A request that stopped leaves its counters and records for the top of the next
  // pass: the replay, the time report and the error summary.
  if (!clean) return 0;
  LinkAndRun(game, t);
  return 0;
}

int FightLoop(TGame& game, const DriverTraits& t) {
  TEngineData& ed = *EngineDataP;
  // The mode starts from nothing another mode left.
  if (t.keepsMessages) MsgStoreP->Clear();
  ClearLines(t);
  ResetEngineData(ed);
  CorrectScodeP->InitNameTables();
  DspTitle();
  SpreadLanguage(game);
  if (t.editorFromGame) {
    ed.EditorIndex = GetTextEditorIndex(game);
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
    if (code == kModeChanged) {
      ClearOnLeave(t);
      return kModeChanged;
    }
  }
}

}  // namespace

int GuardRequest(const std::function<int()>& request) {
  int code = kRequestFault;
  try {
    code = request();
  } catch (const std::exception& e) {
    // The output streams may have been left failed by the fault.
    plat::ConA().clear();
    plat::ConW().clear();
    const msg::Tx(&t)[2] = kRequestFaultTx[msg::Col(*EngineDataP)];
    plat::ConA() << t[0].a() << e.what() << t[1].a() << std::endl;
  }
  // A fault inside the console's sink never reaches the handler: the stream keeps it as
  // its bad bit and prints nothing more. The next request starts with both streams good.
  plat::ConA().clear();
  plat::ConW().clear();
  return code;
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
  std::string name;
  int code = MainMenu(ed, name);
  if (code != 0) return code;
  SetReadFileStartTime();
  return ReadSrcNaW(name);
}

int ReadSrcNaW(const std::string& name) { return ReadSrcToVecNaW(*EngineDataP, name) < 0 ? 1 : 0; }

namespace {

// Leaving the NH mode: as ClearOnLeave, and the NH tables and rows.
void NhClearOnLeave() {
  CorrectScodeP->Init();
  ResetEngineData(*EngineDataP);
  InitBasicData();
}

// A clean NH file: the summary, the link, the dump after assembling, the run and the
// dump after the run. A link that does not fit, or whose second look at the programs
// reports an error, ends the request after its time report: the image is then not the
// program the checks passed, and is neither announced nor run.
void NhAssembleAndRun(TGame& game) {
  TBasicData& bd = *BasicDataP;
  Tcomet2& m = *Comet2P;
  SetAssembleEndTime();
  if (!game.IsEnglish()) {
    DspWarningKazu(game, "");
  } else {
    DspErrorKazu(game, "", 'f');
  }
  // As LinkAndRun: the reader's bytes go, the machine is cleared for the link.
  ResetEngineData(*EngineDataP);
  InitComet2(m);
  m.LangFlag = bd.Lang;
  const int r = Link2(game);
  SetLinkEndTime();
  DspTimeReadAsmLinkA("FightNH");
  // The file came here with no error; the link's are summed on a scratch object, so the
  // application object keeps the counts its summary showed and the warnings prompt reads.
  if (r < 0 || TGame().SumErrorKazuAll() > 0) return;
  CountLabelKazuInFile();
  LabelSpaceP->FreeLabels();
  LabelSpaceP->Init();
  CopyLabel();
  DspAssembledOK(game);
  DspAssembledMryNote(game.AssembledFilename, ModeFlagsP->AssembledNoteKazu);
  DspRegMry68NH(m, game.AssembledFilename);
  if (AskGoOnExecution(game) != 0) return;
  Run3(m);
  SetMaxExeKazu(m);
  SetMaxExeKazuDigits();
  DspResultantMryNote(game.ResultantFilename, ModeFlagsP->ResultantNoteKazu);
  DspRegMry68NH(m, game.ResultantFilename);
}

int OneRequestNH(TGame& game) {
  TEngineData& ed = *EngineDataP;
  TBasicData& bd = *BasicDataP;
  TCorrectScode& cs = *CorrectScodeP;
  game.SumErrorKazu(cs, bd);
  DspErrorKazu(game, kJpnErrorSummary, 'h');
  if (game.SumErrorKazu(cs, bd) > 0) {
    SetAssembleEndTime();
    DspTimeReadAsmA("FightNH");
  }

  // The NH tables too: a request that a fault ended never reached the clearing at its end.
  ResetForRequest({.game = &game, .wideLines = false, .narrowLines = false, .nhRows = true, .messages = false,
                   .engineData = true});
  plat::SetUserLocale();

  ed.EditorIndex = bd.TextEditorIndex;
  CopyEditorPath();
  SetLastSrcFile(ed.SrcFilename);

  int code = MainMenuNH();
  SetAssembleStartTime();
  SetLastSrcFile(ed.SrcFilename);
  SpreadLanguage(game);
  if (code != 0) return code;

  if (NhFilePasses(game)) NhAssembleAndRun(game);
  // Every request that read a file ends with the same clearing, so the next one
  // starts from empty NH tables.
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
  // The mode starts from nothing another mode left.
  InitBasicData();
  ResetEngineData(ed);
  cs.Init();
  SpreadLanguage(game);
  DspTitle();
  ed.EditorIndex = GetTextEditorIndex(game);
  {
    int i = bd.TextEditorIndex;
    SetTextEditorPath(i, GetTextEditorPath(i));
    SetTextEditorPathChH(GetTextEditorPath(i));
  }

  for (;;) {
    const int code = GuardRequest([&] { return OneRequestNH(game); });
    if (static_cast<unsigned>(code) > static_cast<unsigned>(kModeChanged)) {
      NhClearOnLeave();
      return 0;
    }
    if (code == kModeChanged) {
      NhClearOnLeave();
      return kModeChanged;
    }
  }
}
