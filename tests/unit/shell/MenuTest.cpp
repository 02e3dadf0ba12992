/*
 * Drives the menus with scripted console input and captured console output, then checks what each
 * call returns and what it leaves in EngineDataP, BasicDataP, ModeFlagsP and MsgStoreP. It also
 * checks what a logging editor script was started with and whether plenkor.ini was written. The
 * return code carries the outcome: 0 when a source file was chosen, 123123 on exit, 8888 when the
 * mode changed, 88 after editing settings and 4 after a folder listing; editor items have codes of
 * their own. Each test sets its state first, queues the whole answer script, then makes the call.
 */
#include "ShellFixture.h"

namespace shelltest {
namespace {


// Expected text of the short Japanese menu, compared whole or searched for; it appears when the
// language is 0 and the silent or simple-title setting asks for the short form.
const std::string kShortMenuJa = U8(
    "メニュー：\n"
    " 1.  ファイル名（プログラム名）を指定する。\n"
    "11.  前回のファイルを再アセンブルする。\n"
    " 2.  aaAssembledRegMry.txt\n"
    " 3.  aaResultantRegMry.txt\n"
    " 4.  指定フォルダの中のファイルリストを表示 \n"
    " 5.  指定のファイルを表示する。\n"
    "55.  前回のファイルを再度開く。 \n"
    "123 プログラムを終了する。\n"
    "\n"
    "メニュー番号を入力してください。\n");

// What ModeSelector prints before each read; a test that expects it twice shows the question was
// asked again.
const std::string kModeSelectorMenu =
    "Mode Selector: Input a menu number.\n"
    "1. NWW (Recommended at present)\n"
    "2. WP\n"
    "3. AP\n"
    "4. NA\n"
    "5. NaW\n"
    "6. NH\n"
    "9. NwW by default\n"
    "33. Cancel\n";

class MenuTest : public ShellTest {
 protected:
  // The answers are queued before MainMenu runs, so every prompt inside the call reads from them;
  // srcName receives the chosen name, or is cleared when none opens.
  int RunMainMenu(const std::string& typed, std::string& srcName) {
    Type(typed);
    return MainMenu(*EngineDataP, srcName);
  }

  // A stand-in editor that notes who was started with which arguments.
  std::string MakeEditor(const std::string& folder, const std::string& who) {
    // The folder is made relative to the working directory while the path is built under dir_; the
    // two agree because the tests work inside dir_, as their relative file names show.
    if (!folder.empty()) mkdir(folder.c_str(), 0755);
    const std::string path = dir_ + "/" + (folder.empty() ? "" : folder + "/") + who + ".sh";
    // Each argument becomes its own "who:arg" line appended to editor.log, so the log shows which
    // editor ran and whether a name with blanks arrived as one argument.
    WriteFile(path, "#!/bin/sh\nprintf '" + who + ":%s\\n' \"$@\" >> '" + dir_ + "/editor.log'\n");
    // Without the execute bit the script could not be started as an editor.
    chmod(path.c_str(), 0755);
    return path;
  }
};

// The blank line answers the Enter wait and 11 takes the previous file, so the call returns 0. The
// first wait says "your" and the second call's wait says "the", so the wording depends on whether
// a wait has been shown before.
TEST_F(MenuTest, FirstEnglishWaitSaysYourLaterOnesSayThe) {
  EngineDataP->SrcFilename = "prev.txt";
  std::string name;
  plat::ConCapture cap;
  EXPECT_EQ(RunMainMenu("\n11\n", name), 0);
  EXPECT_EQ(cap.Text(), "\n\nPress your Enter key to go next. \n\n" + kFullMenuEn);
  cap.Reset();
  RunMainMenu("\n11\n", name);
  EXPECT_EQ(cap.Text(), "\n\nPress the Enter key to go next. \n\n" + kFullMenuEn);
}

// With language 0 and SilentModeIndex 1, the Enter wait and the menu both come out in their short
// Japanese form.
TEST_F(MenuTest, SilentOrSimpleTitleShowsTheShortMenu) {
  SetLangInt(0);
  ModeFlagsP->SilentModeIndex = 1;
  std::string name;
  plat::ConCapture cap;
  RunMainMenu("\n11\n", name);
  EXPECT_EQ(cap.Text(), U8("\n\n入力（Enter）キィを押すと次へ進む。\n\n") + kShortMenuJa);
}

TEST_F(MenuTest, BadAnswersAreToldAndTheMenuComesAgain) {
  std::string name;
  plat::ConCapture cap;
  // Trace: 0, abc and 1x each get the good-number message; 6 and -5 get "Try it again!"; " 7 " is
  // trimmed and opens the mode selector; 33 cancels back to the menu; 11 ends with the previous
  // file. Each rejected answer is followed by the full menu again.
  EXPECT_EQ(RunMainMenu("\n0\nabc\n1x\n6\n-5\n 7 \n33\n11\n", name), 0);
  const std::string good = "You are expected to input a good menu number.\n";
  ExpectInOrder(cap.Text(), {good + "\n" + kFullMenuEn, good + "\n" + kFullMenuEn, good + "\n" + kFullMenuEn,
                             "Try it again!\n\n" + kFullMenuEn, "Try it again!\n\n" + kFullMenuEn,
                             kModeSelectorMenu + "\n" + kFullMenuEn});
}

TEST_F(MenuTest, PreviousFileIsTakenAgainAndTheStoredMessagesGo) {
  // Item 11 copies the stored name unchanged, backslash included, into srcName and LastSrcFile,
  // and empties the message store.
  EngineDataP->SrcFilename = "src\\prev.txt";
  MsgStoreP->Append(TMsgRecW());
  std::string name = "other";
  plat::ConCapture cap;
  EXPECT_EQ(RunMainMenu("\n11\n", name), 0);
  EXPECT_EQ(name, "src\\prev.txt");
  EXPECT_EQ(BasicDataP->LastSrcFile, "src\\prev.txt");
  EXPECT_TRUE(MsgStoreP->Records.empty());
}

TEST_F(MenuTest, TypedNameIsFoundWithTheFirstEndingThatOpensAndStoredAsTyped) {
  // Empty and all-blank name lines are passed over; "prog" opens as prog.asm although prog.casl
  // exists too, so .asm is tried first; a backslash path gets its ending added and keeps its
  // backslash; a name typed with its ending opens as typed.
  mkdir("src", 0755);
  WriteFile("src/pn1000.txt", "x");
  WriteFile("prog.asm", "x");
  WriteFile("prog.casl", "x");
  struct Case {
    const char* typed;
    const char* found;
  };
  const Case cases[] = {
      {"\n  \n  prog  \n", "prog.asm"},
      {"src\\pn1000\n", "src\\pn1000.txt"},
      {"src/pn1000.txt\n", "src/pn1000.txt"},
  };
  for (const Case& c : cases) {
    // A record added before each run shows that choosing a file empties the message store.
    MsgStoreP->Append(TMsgRecW());
    std::string name;
    plat::ConCapture cap;
    EXPECT_EQ(RunMainMenu(std::string("\n1\n") + c.typed, name), 0);
    EXPECT_EQ(name, c.found);
    EXPECT_EQ(EngineDataP->SrcFilename, c.found);
    EXPECT_EQ(EngineDataP->SrcFilenameChHN, c.found);
    EXPECT_TRUE(MsgStoreP->Records.empty());
    ExpectInOrder(cap.Text(), {kFullMenuEn + "\nInput a filename (with no extension). \n"});
  }
}

TEST_F(MenuTest, NamesOutsideShiftJisAreFoundAndKeptAsTyped) {
  // Names are the host's bytes: an accent or an emoji, which CP932 lacks, is found
  // and stored byte for byte, and Exit writes it back so.
  const std::string cafe = "caf\xC3\xA9";
  const std::string emoji = "\xF0\x9F\x98\x80 prog";
  const std::string japanese = U8("ソース");
  WriteFile(cafe + ".txt", "x");
  WriteFile(emoji + ".casl", "x");
  WriteFile(japanese + ".asm", "x");
  struct Case {
    std::string typed, found;
  };
  const Case cases[] = {
      {"  " + cafe + "\xE3\x80\x80", cafe + ".txt"},
      {emoji, emoji + ".casl"},
      {japanese, japanese + ".asm"},
  };
  for (const Case& c : cases) {
    std::string name;
    plat::ConCapture cap;
    // After the name, a blank line answers the next Enter wait and 123 exits: the second MainMenu
    // call reads those answers, returns 123123 and writes the last file under [Src].
    plat::ConSetScript("\n1\n" + c.typed + "\n\n123\n");
    EXPECT_EQ(MainMenu(*EngineDataP, name), 0);
    EXPECT_EQ(name, c.found);
    EXPECT_EQ(EngineDataP->SrcFilename, c.found);
    EXPECT_EQ(EngineDataP->SrcFilenameW, plat::Utf8ToWide(c.found));
    EXPECT_EQ(MainMenu(*EngineDataP, name), 123123);
    ExpectInOrder(ReadFile("plenkor.ini"), {"[Src]\nLastSrcFile=" + c.found + "\n"});
  }
}

TEST_F(MenuTest, NameThatNeverOpensIsReportedAndLeavesAnEmptyName) {
  struct Case {
    int lang;
    std::string said;
  };
  // The English message ends with "*" and no line end, the Japanese one with a line end; either
  // must be the last thing printed. A name that never opens clears srcName but keeps SrcFilename.
  const Case cases[] = {{1, "The file is not found there. *"}, {0, U8("ファイルが見つかりませんでした。\n")}};
  for (const Case& c : cases) {
    SetLangInt(c.lang);
    EngineDataP->SrcFilename = "kept.txt";
    std::string name = "x";
    plat::ConCapture cap;
    EXPECT_EQ(RunMainMenu("\n1\nnothere\n", name), 0);
    EXPECT_EQ(name, "");
    EXPECT_EQ(EngineDataP->SrcFilename, "kept.txt");
    const std::string out = cap.Text();
    EXPECT_EQ(out.substr(out.size() - c.said.size()), c.said);
  }
}

TEST_F(MenuTest, EditorItemsStartTheChosenEditorOnTheFileAsNamed) {
  const std::string vis = MakeEditor("", "vis");
  const std::string own = MakeEditor("my editors", "own");
  setenv("VISUAL", vis.c_str(), 1);
  WriteFile("list 1.txt", "x");
  struct Case {
    int idx;
    const char* typed;
    int code;
    const char* logged;
  };
  // Index 0 starts VISUAL: items 2, 3 and 5 then return 50 and item 55 returns 550. With a set
  // index, items 2 and 3 return their own numbers, item 5 returns 52 and item 55 returns 551. Item
  // 55 turns the stored backslash into a slash; item 5 finds "list 1" by its .txt ending and
  // passes it as one argument.
  const Case cases[] = {
      {0, "\n2\n", 50, "vis:aaAssembledRegMry.txt\n"},
      {0, "\n3\n", 50, "vis:aaResultantRegMry.txt\n"},
      {0, "\n55\n", 550, "vis:src/prev.txt\n"},
      {0, "\n5\nlist 1\n", 50, "vis:list 1.txt\n"},
      {1, "\n2\n", 2, "own:aaAssembledRegMry.txt\n"},
      {1, "\n3\n", 3, "own:aaResultantRegMry.txt\n"},
      {2, "\n55\n", 551, "own:src/prev.txt\n"},
      {1, "\n5\nlist 1.txt\n", 52, "own:list 1.txt\n"},
  };
  for (const Case& c : cases) {
    unlink("editor.log");
    BasicDataP->TextEditorIndex = c.idx;
    // Slot 1 holds own even when the index is 0, so a vis line in the log proves that index 0 does
    // not read the stored paths.
    BasicDataP->TextEditorPath[c.idx == 0 ? 1 : c.idx] = own;
    EngineDataP->SrcFilename = "src\\prev.txt";
    std::string name;
    plat::ConCapture cap;
    EXPECT_EQ(RunMainMenu(c.typed, name), c.code) << c.typed;
    EXPECT_EQ(ReadFile("editor.log"), c.logged) << c.typed;
  }
}

TEST_F(MenuTest, NameThatLooksLikeAnOptionReachesTheEditorAsAPath) {
  // With vi, "+!cmd" or "-c!cmd" as an argument would run cmd through a shell.
  const std::string vis = MakeEditor("", "vis");
  const std::string own = MakeEditor("", "own");
  setenv("VISUAL", vis.c_str(), 1);
  WriteFile("-c!touch pwned.txt", "x");
  WriteFile("+!touch pwned.txt", "x");
  struct Case {
    int idx;
    std::string typed;
    std::string previous;
    const char* logged;
  };
  // Names beginning with - or + get a "./" prefix, both when typed at item 5 and when stored as
  // the previous file for item 55; a name that already starts with a folder, as src/-x.txt, is
  // passed unchanged.
  const Case cases[] = {
      {0, "\n5\n-c!touch pwned\n", "", "vis:./-c!touch pwned.txt\n"},
      {1, "\n5\n+!touch pwned.txt\n", "", "own:./+!touch pwned.txt\n"},
      {0, "\n55\n", "-c!touch pwned.txt", "vis:./-c!touch pwned.txt\n"},
      {2, "\n55\n", "+!touch pwned.txt", "own:./+!touch pwned.txt\n"},
      {1, "\n55\n", "src/-x.txt", "own:src/-x.txt\n"},
  };
  for (const Case& c : cases) {
    unlink("editor.log");
    BasicDataP->TextEditorIndex = c.idx;
    BasicDataP->TextEditorPath[c.idx == 0 ? 1 : c.idx] = own;
    EngineDataP->SrcFilename = c.previous;
    std::string name;
    plat::ConCapture cap;
    RunMainMenu(c.typed, name);
    EXPECT_EQ(ReadFile("editor.log"), c.logged) << c.typed << c.previous;
  }
}

TEST_F(MenuTest, QuotedEditorPathStartsAndOneThatCannotRunIsSaid) {
  const std::string own = MakeEditor("my editors", "own");
  mkdir("a folder", 0755);
  WriteFile("not a program", "plain text\n");
  struct Case {
    std::string path;
    const char* logged;
    std::string said;
  };
  // Quotes are stripped from the stored path, even with blanks around them or no closing quote. A
  // folder, a file that is no program or a missing name draws the message with the unquoted path,
  // and the item still returns 2.
  const Case cases[] = {
      {"\"" + own + "\"", "own:aaAssembledRegMry.txt\n", ""},
      {"  \"" + own + "\"  ", "own:aaAssembledRegMry.txt\n", ""},
      {"\"" + own, "own:aaAssembledRegMry.txt\n", ""},
      {"a folder", "", "The editor a folder could not be started.\n"},
      {"\"a folder\"", "", "The editor a folder could not be started.\n"},
      {"./not a program", "", "The editor ./not a program could not be started.\n"},
      {"no-such-editor-anywhere", "", "The editor no-such-editor-anywhere could not be started.\n"},
  };
  for (const Case& c : cases) {
    unlink("editor.log");
    BasicDataP->TextEditorIndex = 1;
    BasicDataP->TextEditorPath[1] = c.path;
    std::string name;
    plat::ConCapture cap;
    EXPECT_EQ(RunMainMenu("\n2\n", name), 2) << c.path;
    EXPECT_EQ(FileExists("editor.log") ? ReadFile("editor.log") : "", c.logged) << c.path;
    const std::string out = cap.Text();
    // Only what follows the last menu prompt is compared, so a failure message must be the whole
    // rest of the output.
    const size_t menuEnd = out.rfind("Input a menu number.\n") + std::string("Input a menu number.\n").size();
    EXPECT_EQ(out.substr(menuEnd), c.said) << c.path;
  }
}

TEST_F(MenuTest, FolderItemListsTheTypedFolderEvenWithBlanks) {
  mkdir("my src", 0755);
  WriteFile("my src/a.txt", "x");
  std::string name;
  plat::ConCapture cap;
  // The folder line is trimmed at both ends but keeps its inner blank, and the listing names the
  // folder in that form.
  EXPECT_EQ(RunMainMenu("\n4\n  my src  \n", name), 4);
  ExpectInOrder(cap.Text(), {"Input a folder name.  eg1:  src     eg2:  src/example\n", " Directory of my src\n", "a.txt\n"});
}

TEST_F(MenuTest, LanguageSwitchShowsTheNextMenuInJapaneseAndExitWritesIt) {
  ModeFlagsP->SimpleTitleIndex = 1;
  std::string name;
  plat::ConCapture cap;
  // Item 9 switches to Japanese. With SimpleTitleIndex 1 the short Japanese menu follows at once,
  // with no Enter wait, and 123 exits with 123123, writing the new language to plenkor.ini.
  EXPECT_EQ(RunMainMenu("\n9\n123\n", name), 123123);
  ExpectInOrder(cap.Text(), {"Input a menu number.\n", "\n" + kShortMenuJa});
  // The switch reaches the language field of every one of the four objects.
  EXPECT_EQ(ModeFlagsP->LangInt, 0);
  EXPECT_EQ(EngineDataP->Lang, 0);
  EXPECT_EQ(BasicDataP->Lang, 0);
  EXPECT_EQ(CorrectScodeP->Lang, 0);
  ExpectInOrder(ReadFile("plenkor.ini"), {"LangStr=JPN\n", "LangInt=0\n"});
}

TEST_F(MenuTest, ModeSelectorItemReturnsTheChangeOrShowsTheMenuAgain) {
  std::string name;
  plat::ConCapture cap;
  // Choosing NH, a change from the current mode, makes MainMenu return 8888 at once; choosing the
  // same mode again goes back to the menu, where 11 ends with 0.
  EXPECT_EQ(RunMainMenu("\n7\n6\n", name), 8888);
  EXPECT_EQ(EngineDataP->FightFunc, "NH");
  EngineDataP->SrcFilename = "p.txt";
  EXPECT_EQ(RunMainMenu("\n7\n6\n11\n", name), 0);  // NH again: nothing changed
}

TEST_F(MenuTest, SettingsItemLetsTheLearnerEditThenReadsTheFileAgain) {
  const std::string fake = dir_ + "/fake.sh";
  // The script writes a Mode section into the path it is given, as a saving editor would. Item 8
  // returns 88 after the file is read back, so AP and JPN, the latter as LangInt 0, must already
  // be in effect.
  WriteFile(fake, "#!/bin/sh\nprintf '[Mode]\\nFightFunc=AP\\nLangStr=JPN\\n' > \"$1\"\n");
  chmod(fake.c_str(), 0755);
  setenv("VISUAL", fake.c_str(), 1);
  std::string name;
  plat::ConCapture cap;
  EXPECT_EQ(RunMainMenu("\n8\n", name), 88);
  EXPECT_EQ(EngineDataP->FightFunc, "AP");
  EXPECT_EQ(ModeFlagsP->LangInt, 0);
}

TEST_F(MenuTest, EndOfInputAtAnyPromptEndsWithoutWritingTheSettings) {
  // The scripts run out at the Enter wait, at the menu, at the name prompt before and after blank
  // lines, at the folder and file prompts, and in the mode selector before and after a bad answer.
  const char* scripts[] = {"", "\n", "\n1\n", "\n1\n\n  \n", "\n4\n", "\n5\n", "\n7\n", "\n7\nx\n"};
  for (const char* s : scripts) {
    std::string name;
    plat::ConCapture cap;
    EXPECT_THROW(RunMainMenu(s, name), EndOfInputReached) << s;
  }
  EXPECT_FALSE(FileExists("plenkor.ini"));
}

TEST_F(MenuTest, NhMenuKeepsToItsItemsAndEndsWithoutWriting) {
  std::string name;
  plat::ConCapture cap;
  // Items 7, 8, 9, 10 and 85 are each rejected by the NH menu, and 123 exits with 123123 without
  // writing plenkor.ini or changing LangInt.
  Type("\n7\n8\n9\n10\n85\n123\n");
  EXPECT_EQ(MainMenuNH(), 123123);
  ExpectInOrder(cap.Text(), {"\n\nPress the Enter key to go next. \n\n" + kFullMenuEn, "Try it again!\n", "Try it again!\n",
                             "Try it again!\n", "Try it again!\n", "Try it again!\n"});
  EXPECT_FALSE(FileExists("plenkor.ini"));
  EXPECT_EQ(ModeFlagsP->LangInt, 1);
}

TEST_F(MenuTest, NhMenuShortFormFollowsTheStoredSimpleTitleIndex) {
  SetLangInt(0);
  struct Case {
    int stored;
    bool isShort;
    int after;
  };
  // A stored 1 gives the short menu and stays 1; any other stored value, here 7, gives the full
  // menu and is set to 0.
  const Case cases[] = {{1, true, 1}, {7, false, 0}};
  ModeFlagsP->SimpleTitleIndex = 1;  // the NH menu looks at the loaded-file copy only
  for (const Case& c : cases) {
    BasicDataP->SimpleTitleIndex = c.stored;
    plat::ConCapture cap;
    Type("\n123\n");
    MainMenuNH();
    EXPECT_EQ(cap.Text().find(kShortMenuJa) != std::string::npos, c.isShort) << c.stored;
    EXPECT_EQ(BasicDataP->SimpleTitleIndex, c.after);
  }
}

TEST_F(MenuTest, NhMenuReadsTheChosenFileAtOnce) {
  WriteFile("nh.txt", "PRG START\n END\n");
  plat::ConCapture cap;
  // Item 1 reads the file into ChHLineRaw during the call, each line without its line end; item 11
  // then records the previous name as LastSrcFile.
  Type("\n1\nnh\n");
  EXPECT_EQ(MainMenuNH(), 0);
  EXPECT_EQ(EngineDataP->SrcFilename, "nh.txt");
  EXPECT_STREQ(EngineDataP->ChHLineRaw[0], "PRG START");
  EngineDataP->SrcFilename = "nh.txt";
  Type("\n11\n");
  EXPECT_EQ(MainMenuNH(), 0);
  EXPECT_EQ(BasicDataP->LastSrcFile, "nh.txt");
}

TEST(AddDoubleQuoteA, QuotesTheTrimmedTextOnce) {
  struct Case {
    std::string in;
    std::string out;
  };
  // Empty text stays empty, text already quoted is not quoted twice, and all-blank text trims to
  // nothing and becomes a bare pair of quotes.
  const Case cases[] = {
      {"", ""},
      {"  C:\\ed\\ed.exe ", "\"C:\\ed\\ed.exe\""},
      {" \"C:\\my ed.exe\" ", "\"C:\\my ed.exe\""},
      {"   ", "\"\""},
  };
  for (const Case& c : cases) EXPECT_EQ(AddDoubleQuoteA(c.in), c.out) << c.in;
}

class ModeSelectorTest : public ShellTest {};

TEST_F(ModeSelectorTest, StoresTheChosenModeAndTellsWhetherItChanged) {
  struct Case {
    const char* old;
    const char* typed;
    int result;
    const char* mode;
  };
  // Answers are trimmed. 9 and 33 leave the mode and return -1, as does choosing the current mode
  // (AP, then 3); 77, which is not on the menu, sets NWW; any real change returns 8888.
  const Case cases[] = {
      {"NWW", "9\n", -1, "NWW"}, {"NWW", "6\n", 8888, "NH"},  {"NWW", "33\n", -1, "NWW"},
      {"WP", "1\n", 8888, "NWW"}, {"NH", "  2  \n", 8888, "WP"}, {"WP", "77\n", 8888, "NWW"},
      {"AP", "3\n", -1, "AP"},    {"WP", "4\n", 8888, "NA"},    {"WP", "5\n", 8888, "NaW"},
  };
  for (const Case& c : cases) {
    EngineDataP->FightFunc = c.old;
    Type(c.typed);
    plat::ConCapture cap;
    EXPECT_EQ(ModeSelector(*EngineDataP), c.result) << c.typed;
    EXPECT_EQ(EngineDataP->FightFunc, c.mode) << c.typed;
  }
}

TEST_F(ModeSelectorTest, AsksAgainUntilANumberComes) {
  struct Case {
    int lang;
    std::string said;
  };
  const Case cases[] = {{1, "You are expected to input a happy menu number.\n"},
                        {0, U8("メニュー番号以外の入力がありましたのでもう一度！\n")}};
  for (const Case& c : cases) {
    SetLangInt(c.lang);
    EngineDataP->FightFunc = "NWW";
    // 0 draws the message and a second menu before 6 is taken.
    Type("0\n6\n");
    plat::ConCapture cap;
    EXPECT_EQ(ModeSelector(*EngineDataP), 8888);
    EXPECT_EQ(cap.Text(), kModeSelectorMenu + c.said + kModeSelectorMenu);
  }
}

class AskGoOnTest : public ShellTest {};

TEST_F(AskGoOnTest, RunsOnlyWhenTheLearnerAnswersOne) {
  struct Case {
    int warnings;
    const char* typed;
    int result;
  };
  // With no warnings nothing is printed or read and 0 comes back. Otherwise an answer whose
  // leading number is 1, even "  1abc", returns 0, and any other answer returns the warning count.
  const Case cases[] = {{0, "", 0}, {2, "1\n", 0}, {2, "2\n", 2}, {3, "  1abc\n", 0}, {3, "x\n", 3}};
  for (const Case& c : cases) {
    TGame g;
    g.SetLang(1);
    g.WarningKazu = c.warnings;
    Type(c.typed);
    plat::ConCapture cap;
    EXPECT_EQ(AskGoOnExecution(g), c.result) << c.typed;
    EXPECT_EQ(cap.Text(), c.warnings == 0 ? ""
                                          : "\n\n\nMenu:\n1.  Go on this execution. \n2.  Go back to Main Menu. \n"
                                            "Input a menu number. \n");
  }
}

TEST_F(AskGoOnTest, JapanesePromptAndEndOfInput) {
  TGame g;
  g.SetLang(0);
  g.WarningKazu = 1;
  // The whole Japanese prompt is printed before running out of input throws.
  Type("");
  plat::ConCapture cap;
  EXPECT_THROW(AskGoOnExecution(g), EndOfInputReached);
  EXPECT_EQ(cap.Text(), U8("\n\n\nメニュー:\n１ このまま実行する。 \n２ メイン メニューにもどる。 \n"
                           "メニュウ番号を入力してください。 \n"));
}

// Each prompt takes a line of its full length in one read; only a longer line leaves
// a rest for the next read.
class InputLengthTest : public ShellTest {};

TEST_F(InputLengthTest, EnterWaitTakes44CharactersAndTheMenuAnswer40) {
  EngineDataP->SrcFilename = "prev.txt";
  // Cut one character short, either line would leave a rest that is taken for the
  // menu answer or turns item 11 (the previous file) into item 1 (asks for a name).
  const std::string typed[] = {std::string(44, 'x') + "\n11\n", "\n" + std::string(38, ' ') + "11\n"};
  for (const std::string& t : typed) {
    std::string name = "unset";
    plat::ConCapture cap;
    Type(t);
    EXPECT_EQ(MainMenu(*EngineDataP, name), 0);
    EXPECT_EQ(name, "prev.txt");
    EXPECT_EQ(cap.Text().find("good menu number"), std::string::npos) << cap.Text();
    EXPECT_EQ(cap.Text().find("Input a filename (with no extension)"), std::string::npos) << cap.Text();
  }
}

TEST_F(InputLengthTest, FileNameOf246CharactersIsFoundWhole) {
  // A 246-character name with no ending opens as typed, so the read held every character.
  const std::string longName(246, 'n');
  WriteFile(longName, "x");
  std::string name;
  plat::ConCapture cap;
  Type("\n1\n" + longName + "\n");
  EXPECT_EQ(MainMenu(*EngineDataP, name), 0);
  EXPECT_EQ(name, longName);
}

TEST_F(InputLengthTest, ModeSelectorTakes14Characters) {
  EngineDataP->FightFunc = "NWW";
  plat::ConCapture cap;
  // Thirteen blanks and a 6 make the 14 characters read at once; trimmed, they give 6, and the
  // menu is printed only once.
  Type(std::string(13, ' ') + "6\n");
  EXPECT_EQ(ModeSelector(*EngineDataP), 8888);
  EXPECT_EQ(cap.Text(), kModeSelectorMenu);
}

TEST_F(InputLengthTest, FolderLineTakes988CharactersBeforeItsLineEnd) {
  const std::string folder(988, 'f');
  std::string name;
  plat::ConCapture cap;
  // The 988-character folder does not exist, so its name is reported; its line end is consumed
  // with it, which leaves "next" for the following read.
  Type("\n4\n" + folder + "\nnext\n");
  EXPECT_EQ(MainMenu(*EngineDataP, name), 4);
  ExpectInOrder(cap.Text(), {"File Not Found: " + folder + "\n"});
  std::string line;
  ASSERT_TRUE(plat::ConGetLine(line, 80));
  EXPECT_EQ(line, "next");
}

TEST_F(InputLengthTest, WarningsAnswerTakes23Characters) {
  TGame g;
  g.SetLang(1);
  g.WarningKazu = 2;
  plat::ConCapture cap;
  // Twenty-two zeros and a 1 fill the 23 characters and read as 1, so execution goes on.
  Type(std::string(22, '0') + "1\n");
  EXPECT_EQ(AskGoOnExecution(g), 0);
}

}  // namespace
}  // namespace shelltest
