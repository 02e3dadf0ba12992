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
#include "store/MsgKit.h"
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

// What the menus and their prompts say. [language]
const msg::Tx kNotAMenuNumberTx[2] = {TX("メニュー番号以外の入力がありましたのでもう一度！"),
                                      TX("You are expected to input a good menu number.")};
const msg::Tx kTryAgainTx[2] = {TX("もう一度"), TX("Try it again!")};
// The wait before the main menu; the English one says "your" the first time only.
const msg::Tx kPressEnterTx[2] = {TX("\n入力（Enter）キィを押すと次へ進む。"), TX("\nPress the Enter key to go next. ")};
const msg::Tx kFirstPressEnterTx[2] = {TX("\n入力（Enter）キィを押すと次へ進む。"),
                                       TX("\nPress your Enter key to go next. ")};
const msg::Tx kAskFolderTx[2] = {TX("フォルダ名を入力してください。　例１： src  例２：　src/example"),
                                 TX("Input a folder name.  eg1:  src     eg2:  src/example")};
const msg::Tx kAskTextFileTx[2] = {TX("テキスト名を入力してください。　例１： src\\pn3035  　例２: src/list792j"),
                                   TX("Input a text filename to edit. ")};
const msg::Tx kAskFilenameTx[2] = {TX("ファイル名(拡張子省略可) を入力してください。 "),
                                   TX("Input a filename (with no extension). ")};
const msg::Tx kAskMenuNumberTx[2] = {TX("メニュー番号を入力してください。"), TX("Input a menu number.")};
// The English text ends without a line end.
const msg::Tx kNotFoundTx[2] = {TX("ファイルが見つかりませんでした。\n"), TX("The file is not found there. *")};
// The Mode Selector speaks English in both languages but for its complaint.
const msg::Tx kModeMenuTx = TX(
    "Mode Selector: Input a menu number.\n1. NWW (Recommended at present)\n2. WP\n3. AP\n4. NA\n5. NaW\n"
    "6. NH\n9. NwW by default\n33. Cancel");
const msg::Tx kModeNotAMenuNumberTx[2] = {TX("メニュー番号以外の入力がありましたのでもう一度！"),
                                          TX("You are expected to input a happy menu number.")};
// Asked before a run when the assembly gave warnings.
const msg::Tx kGoOnMenuTx[2] = {
    TX("メニュー:\n１ このまま実行する。 \n２ メイン メニューにもどる。 \nメニュウ番号を入力してください。 "),
    TX("Menu:\n1.  Go on this execution. \n2.  Go back to Main Menu. \nInput a menu number. "),
};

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
  Out() << kNotAMenuNumberTx[msg::Col(ed)].a() << std::endl;
}

void SayTryAgain(const TEngineData& ed) { Out() << kTryAgainTx[msg::Col(ed)].a() << std::endl; }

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
  const int col = msg::Col(ed);
  const bool first = col != 0 && !alwaysThe && ModeFlagsP->MainMenuEnglishWaitKazu++ == 0;
  Out() << '\n' << (first ? kFirstPressEnterTx : kPressEnterTx)[col].a() << std::endl;
  ReadLineOrEnd(kEnterRoom);
}

// One typed line for a folder, without its line end. What is left of an earlier
// answer on the same line is not taken for it.
std::string ReadFolderLine() {
  plat::ConDiscardRest();
  return ReadNameOrEnd(kFolderRoom);
}

int ItemListFolder(const TEngineData& ed) {
  Out() << kAskFolderTx[msg::Col(ed)].a() << std::endl;
  plat::ListFolder(plat::TrimName(ReadFolderLine()));
  return 4;
}

int ItemShowTextFile(TEngineData& ed) {
  Out() << kAskTextFileTx[msg::Col(ed)].a() << std::endl;
  const std::string name = InputSrcFilename(ed);
  return ShowInEditor(name, 52, 50);
}

void SayInputFilename(const TEngineData& ed) {
  Out() << '\n' << kAskFilenameTx[msg::Col(ed)].a() << std::endl;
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
  SetLangInt(1 - msg::Col(ed));
}

// The NH engine reads the chosen file at once, into its fixed rows.
int ReadNhSource(TEngineData& ed, const std::string& name) {
  SetReadFileStartTime();
  return OpenFileChH_TPO(ed, name) == 0 ? 0 : 1;
}

struct MenuLines {
  msg::Tx header;
  msg::Tx items[8];  // 1, 11, 2, 3, 4, 5, 55, 123; 2 and 3 are followed by the dump file name
};

const MenuLines kFullJa = {TX("メニュー："),
                           {TX(" 1.  ファイル名（プログラム名）を指定する。例 : src/pn100.txt"),
                            TX("11.  前回アセンブルまたは開いたファイルを再アセンブルする。"),
                            TX(" 2.  アセンブル結果 を表示する。"),
                            TX(" 3.  実行結果       を表示する。"),
                            TX(" 4.  指定フォルダの中のファイルリストを表示する。 "),
                            TX(" 5.  指定のテキストファイルを表示する。"),
                            TX("55.  前回開いたまたはアセンブルしたファイルを再度開く。 "),
                            TX("123 プログラムを終了する。")}};
const MenuLines kFullEn = {TX("Menu:"),
                           {TX(" 1.  Input a filename to assemble.   e.g. src/pn100.txt"),
                            TX("11.  assembles the previously assembled or opened file once again. "),
                            TX(" 2.  shows an assembled result of "),
                            TX(" 3.  shows an execution result of "),
                            TX(" 4.  shows a list of files in a specified folder.   e.g.  src"),
                            TX(" 5.  displays a specified text file.   e.g.  src/list792j.txt"),
                            TX("55.  displays the previously opened or assembled text file. "),
                            TX("123. Exit ")}};
const MenuLines kShortJa = {TX("メニュー："),
                            {TX(" 1.  ファイル名（プログラム名）を指定する。"),
                             TX("11.  前回のファイルを再アセンブルする。"),
                             TX(" 2.  "),
                             TX(" 3.  "),
                             TX(" 4.  指定フォルダの中のファイルリストを表示 "),
                             TX(" 5.  指定のファイルを表示する。"),
                             TX("55.  前回のファイルを再度開く。 "),
                             TX("123 プログラムを終了する。")}};
const MenuLines kShortEn = {TX("Menu:"),
                            {TX(" 1.  Input a filename to assemble."),
                             TX("11.  assembles the previous file once again. "),
                             TX(" 2.  "),
                             TX(" 3.  "),
                             TX(" 4.  shows a list of files in a specified folder."),
                             TX(" 5.  displays a specified text file."),
                             TX("55.  displays the previous file. "),
                             TX("123. Exit")}};

void PrintMenu(const TEngineData& ed, const MenuLines& ja, const MenuLines& en) {
  plat::SetUserLocale();
  const MenuLines& m = msg::Col(ed) == 0 ? ja : en;
  std::ostream& out = Out();
  out << m.header.a() << '\n';
  for (int i = 0; i < 8; ++i) {
    out << m.items[i].a();
    if (i == 2) out << ed.AssembledFilename;
    if (i == 3) out << ed.ResultantFilename;
    out << '\n';
  }
  out << '\n' << kAskMenuNumberTx[msg::Col(ed)].a() << std::endl;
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
        return kSettingsEdited;
      case 9:
        SwitchLanguage(ed);
        continue;
      case 10:
        plat::OpenHelpFile("Plenkor JPN Help.chm");
        return kHelpShown;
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
  Out() << kNotFoundTx[msg::Col(ed)].a() << std::flush;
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
    Out() << kModeMenuTx.a() << std::endl;
    int32_t number = 0;
    if (!ReadMenuNumber(kModeRoom, number)) {
      Out() << kModeNotAMenuNumberTx[msg::Col(ed)].a() << std::endl;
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
  // The menu speaks the language the assembly's messages were said in.
  out << kGoOnMenuTx[msg::Col(g)].a() << std::endl;
  std::string answer;
  if (!plat::ConGetWord(answer, kAnswerRoom)) plat::ConEndOfInput();
  return plat::AtoL32(answer) == 1 ? 0 : g.WarningKazu;
}
