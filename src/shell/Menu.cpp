// The numbered menus the learner meets at the start of every request, the prompts
// behind their items, and the two helpers that show a path as a command line wants it.
#include "shell/Menu.h"

#include <cstdint>
#include <ostream>

#include "platform/Console.h"
#include "platform/Files.h"
#include "platform/Locale.h"
#include "platform/Numbers.h"
#include "platform/Process.h"
#include "shell/EditorState.h"
#include "shell/Game.h"
#include "shell/ModeFlags.h"
#include "shell/Settings.h"
#include "shell/TimeVcl/TimeVcl.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/EngineData.h"
#include "store/MsgStore.h"
#include "store/ReadSrc.h"
#include "store/TextHelpers.h"

namespace {

// The most characters each console read takes, as the learner's input was cut
// before; a read's room holds them and the terminator.
constexpr size_t RoomFor(size_t chars) { return chars + 1; }
constexpr size_t kEnterRoom = RoomFor(44);
constexpr size_t kMenuRoom = RoomFor(40);
constexpr size_t kNameRoom = RoomFor(246);
constexpr size_t kFolderRoom = RoomFor(988);  // 989 with the line end the folder line keeps
constexpr size_t kModeRoom = RoomFor(14);
constexpr size_t kAnswerRoom = RoomFor(23);

std::ostream& Out() { return plat::ConA(); }

const char* Pick(const TEngineData& ed, const char* ja, const char* en) { return ed.Lang == 0 ? ja : en; }

// End of input at a prompt ends the program: nothing more can be asked.
std::string ReadLineOrEnd(size_t room) {
  std::string line;
  if (!plat::ConGetLine(line, room)) plat::ConEndOfInput();
  return line;
}

// A file or folder name, as typed: it is held as the host's bytes, never as CP932.
std::string ReadNameOrEnd(size_t room) {
  std::string line;
  if (!plat::ConGetNameLine(line, room)) plat::ConEndOfInput();
  return line;
}

// A menu answer counts only when it is one nonzero decimal number with nothing after it.
bool ReadMenuNumber(size_t room, int32_t& number) {
  std::string text = ReadLineOrEnd(room);
  TrimBlankChH(text);
  size_t end = 0;
  number = plat::StrToL32(text, &end, 10);
  return number != 0 && end == text.size();
}

void SayNotAMenuNumber(const TEngineData& ed) {
  Out() << Pick(ed, "メニュー番号以外の入力がありましたのでもう一度！", "You are expected to input a good menu number.")
        << std::endl;
}

void SayTryAgain(const TEngineData& ed) { Out() << Pick(ed, "もう一度", "Try it again!") << std::endl; }

// The prefix a command line would start with; only mirrored, since the editor is
// started as a program with the file as its argument.
void NoteEditorPrefix(const TEngineData& ed) {
  if (ed.EditorIndex != 0) {
    EditorStateP->CommandPrefix = AddDoubleQuoteA(BasicDataP->TextEditorPath[BasicDataP->TextEditorIndex]) + " ";
  }
}

bool UsesOwnEditor() {
  const int idx = BasicDataP->TextEditorIndex;
  return idx == 1 || idx == 2;
}

// Runs the chosen editor on the file; index 0 stands for the learner's usual editor.
int ShowInEditor(const std::string& file, int codeOwnEditor, int codeDefaultEditor) {
  if (UsesOwnEditor()) {
    plat::RunEditor(BasicDataP->TextEditorPath[BasicDataP->TextEditorIndex], file);
    return codeOwnEditor;
  }
  plat::RunEditor(std::string(), file);
  return codeDefaultEditor;
}

void WaitForEnter(const TEngineData& ed, bool alwaysThe) {
  plat::ConA().clear();
  plat::ConW().clear();
  Out() << '\n';
  if (ed.Lang == 0) {
    Out() << "\n入力（Enter）キィを押すと次へ進む。";
  } else if (!alwaysThe && ModeFlagsP->MainMenuEnglishWaitKazu++ == 0) {
    Out() << "\nPress your Enter key to go next. ";
  } else {
    Out() << "\nPress the Enter key to go next. ";
  }
  Out() << std::endl;
  ReadLineOrEnd(kEnterRoom);
}

// One typed line for a folder, without its line end. What is left of an earlier
// answer on the same line is not taken for it.
std::string ReadFolderLine() {
  plat::ConDiscardRest();
  return ReadNameOrEnd(kFolderRoom);
}

int ItemListFolder(const TEngineData& ed) {
  Out() << Pick(ed, "フォルダ名を入力してください。　例１： src  例２：　src/example",
                "Input a folder name.  eg1:  src     eg2:  src/example")
        << std::endl;
  plat::ListFolder(plat::TrimName(ReadFolderLine()));
  return 4;
}

int ItemShowTextFile(TEngineData& ed) {
  Out() << Pick(ed, "テキスト名を入力してください。　例１： src\\pn3035  　例２: src/list792j",
                "Input a text filename to edit. ")
        << std::endl;
  const std::string name = InputSrcFilename(ed);
  return ShowInEditor(name, 52, 50);
}

void SayInputFilename(const TEngineData& ed) {
  Out() << '\n'
        << Pick(ed, "ファイル名(拡張子省略可) を入力してください。 ", "Input a filename (with no extension). ")
        << std::endl;
}

// The items both main menus share; -1 when the number is not one of them.
int SharedItem(TEngineData& ed, int32_t number) {
  switch (number) {
    case 2:
      return ShowInEditor(ed.AssembledFilename, 2, 50);
    case 3:
      return ShowInEditor(ed.ResultantFilename, 3, 50);
    case 4:
      return ItemListFolder(ed);
    case 5:
      return ItemShowTextFile(ed);
    case 55:
      return ShowInEditor(ed.SrcFilename, 551, 550);
    default:
      return -1;
  }
}

void SwitchLanguage(TEngineData& ed) {
  SetLangInt(ed.Lang == 0 ? 1 : 0);
}

// The NH engine reads the chosen file at once, into its fixed rows.
int ReadNhSource(TEngineData& ed, const std::string& name) {
  SetReadFileStartTime();
  return OpenFileChH_TPO(ed, name) == 0 ? 0 : 1;
}

struct MenuLines {
  const char* header;
  const char* items[8];  // 1, 11, 2, 3, 4, 5, 55, 123; 2 and 3 are followed by the dump file name
};

const MenuLines kFullJa = {"メニュー：",
                           {" 1.  ファイル名（プログラム名）を指定する。例 : src/pn100.txt",
                            "11.  前回アセンブルまたは開いたファイルを再アセンブルする。",
                            " 2.  アセンブル結果 を表示する。",
                            " 3.  実行結果       を表示する。",
                            " 4.  指定フォルダの中のファイルリストを表示する。 ",
                            " 5.  指定のテキストファイルを表示する。",
                            "55.  前回開いたまたはアセンブルしたファイルを再度開く。 ",
                            "123 プログラムを終了する。"}};
const MenuLines kFullEn = {"Menu:",
                           {" 1.  Input a filename to assemble.   e.g. src/pn100.txt",
                            "11.  assembles the previously assembled or opened file once again. ",
                            " 2.  shows an assembled result of ",
                            " 3.  shows an execution result of ",
                            " 4.  shows a list of files in a specified folder.   e.g.  src",
                            " 5.  displays a specified text file.   e.g.  src/list792j.txt",
                            "55.  displays the previously opened or assembled text file. ",
                            "123. Exit "}};
const MenuLines kShortJa = {"メニュー：",
                            {" 1.  ファイル名（プログラム名）を指定する。",
                             "11.  前回のファイルを再アセンブルする。",
                             " 2.  ",
                             " 3.  ",
                             " 4.  指定フォルダの中のファイルリストを表示 ",
                             " 5.  指定のファイルを表示する。",
                             "55.  前回のファイルを再度開く。 ",
                             "123 プログラムを終了する。"}};
const MenuLines kShortEn = {"Menu:",
                            {" 1.  Input a filename to assemble.",
                             "11.  assembles the previous file once again. ",
                             " 2.  ",
                             " 3.  ",
                             " 4.  shows a list of files in a specified folder.",
                             " 5.  displays a specified text file.",
                             "55.  displays the previous file. ",
                             "123. Exit"}};

void PrintMenu(const TEngineData& ed, const MenuLines& ja, const MenuLines& en) {
  plat::SetUserLocale();
  const MenuLines& m = ed.Lang == 0 ? ja : en;
  std::ostream& out = Out();
  out << m.header << '\n';
  for (int i = 0; i < 8; ++i) {
    out << m.items[i];
    if (i == 2) out << ed.AssembledFilename;
    if (i == 3) out << ed.ResultantFilename;
    out << '\n';
  }
  out << '\n' << Pick(ed, "メニュー番号を入力してください。", "Input a menu number.") << std::endl;
}

}  // namespace

void DspMainMenu(TEngineData& ed) { PrintMenu(ed, kFullJa, kFullEn); }

void DspMainMenuShort(TEngineData& ed) { PrintMenu(ed, kShortJa, kShortEn); }

namespace {
// One turn of a main menu: the menu text, then the number typed; false, after saying
// so, when the input is no menu number.
bool ShowMenuAndReadNumber(TEngineData& ed, bool shortMenu, int32_t& number) {
  plat::SetUserLocale();
  Out() << '\n';
  if (shortMenu) {
    DspMainMenuShort(ed);
  } else {
    DspMainMenu(ed);
  }
  if (!ReadMenuNumber(kMenuRoom, number)) {
    SayNotAMenuNumber(ed);
    return false;
  }
  return true;
}
}  // namespace

int MainMenu(TEngineData& ed, std::string& srcName) {
  plat::SetUserLocale();
  NoteEditorPrefix(ed);
  WaitForEnter(ed, false);
  for (;;) {
    int32_t number = 0;
    if (!ShowMenuAndReadNumber(ed, ModeFlagsP->SilentModeIndex != 0 || ModeFlagsP->SimpleTitleIndex != 0, number)) {
      continue;
    }
    const int shared = SharedItem(ed, number);
    if (shared >= 0) return shared;
    switch (number) {
      case 1:
        SayInputFilename(ed);
        srcName = InputSrcFilename(ed);
        MsgStoreP->Clear();
        return 0;
      case 11:
        srcName = ed.SrcFilename;
        SetLastSrcFile(srcName);
        MsgStoreP->Clear();
        return 0;
      case 7:
        if (ModeSelector(ed) < 0) continue;
        return kModeChanged;
      case 8:
        plat::RunEditor(std::string(), BasicDataP->IniFilename);
        ReadIniFile(BasicDataP->IniFilename);
        return 88;
      case 9:
        SwitchLanguage(ed);
        continue;
      case 10:
        plat::OpenHelpFile("Plenkor JPN Help.chm");
        return 11;
      case 85:
      case 88:
        plat::AskAndDeleteFile(BasicDataP->IniFilename);
        continue;
      case 123:
        WriteIniFile(BasicDataP->IniFilename);
        return kEndCode;
      default:
        SayTryAgain(ed);
        continue;
    }
  }
}

int MainMenuNH() {
  TEngineData& ed = *EngineDataP;
  plat::SetUserLocale();
  NoteEditorPrefix(ed);
  WaitForEnter(ed, true);
  for (;;) {
    int& simple = BasicDataP->SimpleTitleIndex;
    if (simple < 0 || simple > 1) simple = 0;
    int32_t number = 0;
    if (!ShowMenuAndReadNumber(ed, simple == 1, number)) continue;
    const int shared = SharedItem(ed, number);
    if (shared >= 0) return shared;
    switch (number) {
      case 1: {
        SayInputFilename(ed);
        const std::string name = InputSrcFilename(ed);
        return ReadNhSource(ed, name);
      }
      case 11: {
        const std::string name = ed.SrcFilename;
        SetLastSrcFile(name);
        return ReadNhSource(ed, name);
      }
      case 123:
        return kEndCode;
      default:
        SayTryAgain(ed);
        continue;
    }
  }
}

std::string InputSrcFilename(TEngineData& ed) {
  // An empty line does not end the wait for a name.
  if (!plat::ConSkipBlankLines()) plat::ConEndOfInput();
  const std::string typed = plat::TrimName(ReadNameOrEnd(kNameRoom));
  static const char* const kEndings[] = {"", ".txt", ".asl", ".asm", ".cas", ".casl"};
  for (const char* ending : kEndings) {
    const std::string candidate = typed + ending;
    if (CanOpenFile(candidate)) {
      if (!candidate.empty()) {
        ed.SrcFilenameChHN = candidate.substr(0, 335);
        SetFilename(ed, candidate);
      }
      return candidate;
    }
  }
  if (ed.Lang == 0) {
    Out() << "ファイルが見つかりませんでした。" << std::endl;
  } else {
    Out() << "The file is not found there. *" << std::flush;
  }
  return std::string();
}

std::string AddDoubleQuoteA(std::string text) {
  if (text.empty()) return std::string();
  std::string trimmed = plat::TrimName(text);
  if (!trimmed.empty() && trimmed[0] == '"') return trimmed;
  return "\"" + trimmed + "\"";
}

int ModeSelector(TEngineData& ed) {
  for (;;) {
    plat::SetUserLocale();
    Out() << "Mode Selector: Input a menu number.\n"
          << "1. NWW (Recommended at present)\n"
          << "2. WP\n"
          << "3. AP\n"
          << "4. NA\n"
          << "5. NaW\n"
          << "6. NH\n"
          << "9. NwW by default\n"
          << "33. Cancel" << std::endl;
    int32_t number = 0;
    if (!ReadMenuNumber(kModeRoom, number)) {
      Out() << Pick(ed, "メニュー番号以外の入力がありましたのでもう一度！",
                    "You are expected to input a happy menu number.")
            << std::endl;
      continue;
    }
    if (number == 33) return -1;
    const char* mode = "NWW";
    switch (number) {
      case 2: mode = "WP"; break;
      case 3: mode = "AP"; break;
      case 4: mode = "NA"; break;
      case 5: mode = "NaW"; break;
      case 6: mode = "NH"; break;
      default: break;
    }
    const std::string old = ed.FightFunc;
    SetFightFunc(ed, mode);
    return ed.FightFunc != old ? kModeChanged : -1;
  }
}

int AskGoOnExecution(TGame& g) {
  plat::SetUserLocale();
  if (g.WarningKazu == 0) return 0;
  std::ostream& out = Out();
  out << "\n\n\n";
  if (g.DspLang != 0) {
    out << "Menu:\n"
        << "1.  Go on this execution. \n"
        << "2.  Go back to Main Menu. \n"
        << "Input a menu number. " << std::endl;
  } else {
    out << "メニュー:\n"
        << "１ このまま実行する。 \n"
        << "２ メイン メニューにもどる。 \n"
        << "メニュウ番号を入力してください。 " << std::endl;
  }
  std::string answer;
  if (!plat::ConGetWord(answer, kAnswerRoom)) plat::ConEndOfInput();
  return plat::AtoL32(answer) == 1 ? 0 : g.WarningKazu;
}
