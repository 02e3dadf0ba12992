#include "ShellFixture.h"

namespace shelltest {
namespace {

class SettingsTest : public ShellTest {
 protected:
  std::string ReadWithFile(const std::string& content) {
    WriteFile("plenkor.ini", content);
    plat::ConCapture cap;
    EXPECT_EQ(ReadIniFile("plenkor.ini"), 0);
    return cap.Text();
  }
};

TEST_F(SettingsTest, MissingFileIsWrittenWithDefaultsAndThenRead) {
  SetLangInt(0);
  BasicDataP->BusyModeIndex = 0;
  ReadIniFile("plenkor.ini");
  EXPECT_EQ(ReadFile("plenkor.ini"),
            "[Mode]\nLangStr=ENU\nLangInt=1\nFightFunc=WP\nTimeFuncStr=QPC\nTimeFuncInt=0\n"
            "SimpleTitleIndex=0\nBusyModeIndex=1\nSilentModeIndex=0\n"
            "[Src]\nLastSrcFile=src\\pn1000.txt\n"
            "[Editor]\nTextEditorIndex=0\nTextEditorPath1=\nTextEditorPath2=\n");
  EXPECT_EQ(ModeFlagsP->LangInt, 1);
  EXPECT_EQ(EngineDataP->LangE, 1);
  EXPECT_EQ(EngineDataP->FightFunc, "WP");
  EXPECT_EQ(TimeVclP->TimeFuncName, "QPC");
  EXPECT_EQ(TimeVclP->TimeFuncKind, 0);
  EXPECT_EQ(BasicDataP->TextEditorIndex, 0);
  EXPECT_EQ(BasicDataP->SimpleTitleIndex, 0);
  EXPECT_EQ(BasicDataP->BusyModeIndex, 1);
  EXPECT_EQ(ModeFlagsP->SilentModeIndex, 0);
  EXPECT_EQ(EngineDataP->SrcFilename, "src\\pn1000.txt");
  EXPECT_EQ(BasicDataP->LastSrcFile, "src\\pn1000.txt");
  EXPECT_EQ(EditorStateP->LastSrcFile, "src\\pn1000.txt");
}

TEST_F(SettingsTest, LaterKeysOverruleEarlierOnes) {
  struct Case {
    const char* content;
    int lang;
    const char* timeName;
    int timeKind;
  };
  const Case cases[] = {
      {"[Mode]\nLangInt=0\n", 1, "QPC", 0},
      {"[Mode]\nLangStr=JPN\nLangInt=1\n", 0, "QPC", 0},
      {"[Mode]\nLangStr=jpn\n", 1, "QPC", 0},
      {"[Mode]\nTimeFuncStr=std::clock()\n", 1, "QPC", 0},
      {"[Mode]\nTimeFuncStr=QPC\nTimeFuncInt=2\n", 1, "std::clock()", 2},
      {"[Mode]\nTimeFuncInt=7\n", 1, "std::chrono", 1},
  };
  for (const Case& c : cases) {
    ReadWithFile(c.content);
    EXPECT_EQ(ModeFlagsP->LangInt, c.lang) << c.content;
    EXPECT_EQ(CorrectScodeP->Lang, c.lang) << c.content;
    EXPECT_EQ(TimeVclP->TimeFuncName, c.timeName) << c.content;
    EXPECT_EQ(TimeVclP->TimeFuncKind, c.timeKind) << c.content;
  }
}

TEST_F(SettingsTest, IndexesOutsideTheirRangeAreCorrectedWhereTheyAreUsed) {
  const std::string said = ReadWithFile("[Mode]\nSimpleTitleIndex=7\nBusyModeIndex=3\n[Editor]\nTextEditorIndex=5\n");
  EXPECT_EQ(said,
            "PrgError: index < 0 || 2 < index\nThe index was corrected to be zero.\nTBasicData::SetTextEdIndex(int)\n");
  EXPECT_EQ(BasicDataP->TextEditorIndex, 0);
  EXPECT_EQ(EditorStateP->EditorIndex, 0);
  EXPECT_EQ(EngineDataP->EditorIndex, 5);
  EXPECT_EQ(BasicDataP->SimpleTitleIndex, 0);
  EXPECT_EQ(ModeFlagsP->SimpleTitleIndex, 7);
  EXPECT_EQ(BasicDataP->BusyModeIndex, 0);
  EXPECT_EQ(ModeFlagsP->BusyModeIndex, 3);
}

TEST_F(SettingsTest, NonIntegerValuesAndMissingKeysLeaveOrDefault) {
  ModeFlagsP->SilentModeIndex = 4;
  ModeFlagsP->BusyModeIndex = 1;
  BasicDataP->TextEditorPath[1] = "kept";
  ReadWithFile("[Mode]\nSilentModeIndex=true\nBusyModeIndex=1.5\nFightFunc=  NA  \n[Editor]\nTextEditorIndex=x\n");
  EXPECT_EQ(ModeFlagsP->SilentModeIndex, 4);
  EXPECT_EQ(ModeFlagsP->BusyModeIndex, 1);
  EXPECT_EQ(BasicDataP->TextEditorPath[1], "kept");
  EXPECT_EQ(EngineDataP->FightFunc, "NA");
  EXPECT_EQ(BasicDataP->TextEditorIndex, 0);
  EXPECT_EQ(EngineDataP->SrcFilename, "src\\pn1000");
}

TEST_F(SettingsTest, WrittenSettingsReadBackTheSame) {
  SetLangInt(0);
  SetFightFunc(*EngineDataP, "NaW");
  SetTimeFuncInt(2);
  EngineDataP->EditorIndex = 1;
  EngineDataP->EditorPath[1] = "C:\\エディタ\\ed.exe";
  EngineDataP->EditorPath[2] = "/usr/bin/vim";
  BasicDataP->SimpleTitleIndex = 1;
  BasicDataP->BusyModeIndex = 1;
  // The drivers clear the silent flag; the index as read is what goes back.
  ModeFlagsP->SilentModeIndex = 1;
  EngineDataP->SilentFlag = false;
  SetFilename(*EngineDataP, "src\\テスト.txt");
  ASSERT_EQ(WriteIniFile("plenkor.ini"), 0);
  ExpectInOrder(ReadFile("plenkor.ini"),
                {"[Mode]\nLangStr=JPN\nLangInt=0\nFightFunc=NaW\nTimeFuncStr=std::clock()\nTimeFuncInt=2\n"
                 "SimpleTitleIndex=1\nBusyModeIndex=1\nSilentModeIndex=1\n",
                 "[Src]\nLastSrcFile=" + U8("src\\テスト.txt") + "\n",
                 "[Editor]\nTextEditorIndex=1\nTextEditorPath1=" + U8("C:\\エディタ\\ed.exe") +
                     "\nTextEditorPath2=/usr/bin/vim\n"});

  ResetShellState();
  ReadIniFile("plenkor.ini");
  EXPECT_EQ(ModeFlagsP->LangInt, 0);
  EXPECT_EQ(EngineDataP->FightFunc, "NaW");
  EXPECT_EQ(TimeVclP->TimeFuncKind, 2);
  EXPECT_EQ(BasicDataP->TextEditorIndex, 1);
  EXPECT_EQ(EngineDataP->EditorIndex, 1);
  EXPECT_EQ(BasicDataP->TextEditorPath[1], "C:\\エディタ\\ed.exe");
  EXPECT_EQ(EngineDataP->EditorPath[2], "/usr/bin/vim");
  EXPECT_EQ(BasicDataP->SimpleTitleIndex, 1);
  EXPECT_EQ(BasicDataP->BusyModeIndex, 1);
  EXPECT_EQ(ModeFlagsP->SilentModeIndex, 1);
  EXPECT_TRUE(EngineDataP->SilentFlag);
  EXPECT_EQ(EngineDataP->SrcFilename, "src\\テスト.txt");
}

TEST_F(SettingsTest, EmptySourceNameIsWrittenAsTheListExample) {
  BasicDataP->SimpleTitleIndex = 9;
  WriteIniFile("plenkor.ini");
  ExpectInOrder(ReadFile("plenkor.ini"), {"SimpleTitleIndex=0\n", "LastSrcFile=src\\list792j.txt\n"});
  EXPECT_EQ(BasicDataP->SimpleTitleIndex, 0);
}

TEST_F(SettingsTest, RejectedFileIsNamedInOneLineAndDefaultsApply) {
  SetFightFunc(*EngineDataP, "NH");
  SetLangInt(0);
  const std::string said = ReadWithFile("[Mode\nFightFunc=AP\n");
  EXPECT_EQ(said, "plenkor.ini: line 1: unmatched '['; the default settings are used\n");
  EXPECT_EQ(EngineDataP->FightFunc, "WP");
  EXPECT_EQ(ModeFlagsP->LangInt, 1);
}

TEST_F(SettingsTest, UnwritableFileIsNamedAndTheProgramGoesOn) {
  plat::ConCapture cap;
  EXPECT_EQ(WriteIniFile("nodir/plenkor.ini"), 0);
  EXPECT_EQ(cap.Text(), "nodir/plenkor.ini: cannot be written; the settings are not written\n");
  cap.Reset();
  SetFightFunc(*EngineDataP, "NH");
  EXPECT_EQ(ReadIniFile("nodir/plenkor.ini"), 0);
  EXPECT_EQ(cap.Text(),
            "nodir/plenkor.ini: cannot be written; the settings are not written\n"
            "nodir/plenkor.ini: cannot be read; the default settings are used\n");
  EXPECT_EQ(EngineDataP->FightFunc, "WP");
}

TEST_F(SettingsTest, EditorIndexOfTheGameIsCheckedBeforeUse) {
  struct Case {
    int flag;
    int result;
    std::string said;
  };
  const Case cases[] = {
      {2, 2, ""},
      {3, 0, "Error: TextEditorFlag is out of range. TextEditorIndex=3\nTextEditorIndex is corrected to be 0. \n"},
      {-1, 0, "Error: TextEditorFlag is out of range. TextEditorIndex=-1\nTextEditorIndex is corrected to be 0. \n"},
  };
  for (const Case& c : cases) {
    TGame g;
    g.TextEditorFlag = c.flag;
    plat::ConCapture cap;
    EXPECT_EQ(g.GetTextEditorIndex(), c.result);
    EXPECT_EQ(g.TextEditorFlag, c.result);
    EXPECT_EQ(cap.Text(), c.said);
  }
}

TEST_F(SettingsTest, EditorPathSettersKeepTheirRoom) {
  SetTextEditorPath(3, "ed3");
  EXPECT_EQ(EngineDataP->EditorPath[0], "ed3");
  SetTextEditorPathChH(std::string(300, 'p'));
  EXPECT_EQ(EngineDataP->EditorPathChH, std::string(255, 'p'));
  BasicDataP->TextEditorPath[2] = "two";
  EXPECT_EQ(GetTextEditorPath(2), "two");
}

}  // namespace
}  // namespace shelltest
