/*
 * Tests for reading and writing the settings file plenkor.ini. ReadIniFile fills the shared
 * settings objects (ModeFlagsP, EngineDataP, BasicDataP, TimeVclP, EditorStateP, CorrectScodeP),
 * and WriteIniFile writes them back. A missing or unusable file is first written with the defaults
 * and then read. The fixture writes a file's text, reads it, and returns what the console was told
 * during the read, so each test can check both the settings that result and every message. The
 * cases cover key precedence, ranges, integer parsing, malformed and UTF-16 files, round trips,
 * refused reads and writes, and leaving an unchanged file alone.
 */
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "ShellFixture.h"
#include "platform/Files.h"

namespace shelltest {
namespace {

// All files are made in the current folder; FolderEntries lists that folder, so the tests assume
// it holds only what they create.
class SettingsTest : public ShellTest {
 protected:
  // Replaces plenkor.ini with `content` and reads it, so each call starts from exactly the given
  // text.
  std::string ReadWithFile(const std::string& content) {
    WriteFile("plenkor.ini", content);
    return ReadAsItIs();
  }
  // Captures only the console output of this one read. ReadIniFile returns 0 even where it reports
  // a failure, so the captured text is the only sign of trouble.
  std::string ReadAsItIs() {
    plat::ConCapture cap;
    EXPECT_EQ(ReadIniFile("plenkor.ini"), 0);
    return cap.Text();
  }
  // Returns an empty list when the folder cannot be opened; the names come in readdir order, so
  // only a one-entry result can be compared reliably.
  static std::vector<std::string> FolderEntries() {
    std::vector<std::string> names;
    if (DIR* d = opendir(".")) {
      while (dirent* e = readdir(d)) {
        const std::string n = e->d_name;
        if (n != "." && n != "..") names.push_back(n);
      }
      closedir(d);
    }
    return names;
  }
};

// Language 0 and busy mode 0 are set first, yet the written file holds LangInt=1 and
// BusyModeIndex=1: a missing file is written from the defaults, not from the current values, and
// those defaults then win on the read.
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
  EXPECT_EQ(EngineDataP->Lang, 1);
  EXPECT_EQ(EngineDataP->FightFunc, "WP");
  EXPECT_EQ(TimeVclP->TimeFuncName, "QPC");
  EXPECT_EQ(TimeVclP->TimeFuncKind, 0);
  EXPECT_EQ(BasicDataP->TextEditorIndex, 0);
  EXPECT_EQ(BasicDataP->SimpleTitleIndex, 0);
  EXPECT_EQ(BasicDataP->BusyModeIndex, 1);
  EXPECT_EQ(ModeFlagsP->SilentModeIndex, 0);
  // The default source name reaches three holders: the engine data, the basic data and the editor
  // state.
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
  // Traced cases: LangStr=JPN decides the language even with a later LangInt=1, while lower-case
  // jpn is not recognised and leaves 1. TimeFuncStr alone changes nothing; TimeFuncInt decides the
  // kind, and its name follows from it, so 2 gives std::clock() and the out-of-range 7 gives kind
  // 1, std::chrono.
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
    // CorrectScodeP takes its language from the same read, not only ModeFlagsP.
    EXPECT_EQ(CorrectScodeP->Lang, c.lang) << c.content;
    EXPECT_EQ(TimeVclP->TimeFuncName, c.timeName) << c.content;
    EXPECT_EQ(TimeVclP->TimeFuncKind, c.timeKind) << c.content;
  }
}

TEST_F(SettingsTest, IndexesOutsideTheirRangeAreCorrectedWhereTheyAreUsed) {
  // Only the editor index reports its correction; the title and busy indexes are corrected
  // silently.
  const std::string said = ReadWithFile("[Mode]\nSimpleTitleIndex=7\nBusyModeIndex=3\n[Editor]\nTextEditorIndex=5\n");
  EXPECT_EQ(said,
            "PrgError: index < 0 || 2 < index\nThe index was corrected to be zero.\nTBasicData::SetTextEdIndex(int)\n");
  // The raw values read (5, 7, 3) stay in EngineDataP and ModeFlagsP; only the copies in
  // BasicDataP and EditorStateP are corrected to 0.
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
  // true and 1.5 are not integers, so the indexes keep their earlier 4 and 1. The blanks around NA
  // are trimmed, and a path key that is absent leaves TextEditorPath[1] as it was.
  ReadWithFile("[Mode]\nSilentModeIndex=true\nBusyModeIndex=1.5\nFightFunc=  NA  \n[Editor]\nTextEditorIndex=x\n");
  EXPECT_EQ(ModeFlagsP->SilentModeIndex, 4);
  EXPECT_EQ(ModeFlagsP->BusyModeIndex, 1);
  EXPECT_EQ(BasicDataP->TextEditorPath[1], "kept");
  EXPECT_EQ(EngineDataP->FightFunc, "NA");
  EXPECT_EQ(BasicDataP->TextEditorIndex, 0);
  EXPECT_EQ(EngineDataP->SrcFilename, "src\\pn1000");
}

TEST_F(SettingsTest, IntegerValuesAreReadAsThePropertyTreeReadsThem) {
  struct Case {
    const char* text;
    int want;  // 4 where the value counts as missing and the index is kept
  };
  // A value counts only if the whole text is a decimal int: a sign and leading zeros are accepted,
  // -0 is 0, and both int limits pass. One past either limit, a trailing letter, hex, an empty
  // value, a lone sign or an inner blank count as missing.
  const Case cases[] = {
      {"3", 3},           {"-2", -2}, {"007", 7}, {"-0", 0}, {"+5", 5},
      {"-2147483648", -2147483647 - 1}, {"2147483647", 2147483647},
      {"2147483648", 4},  {"-2147483649", 4},     {"5x", 4}, {"0x10", 4}, {"", 4}, {"-", 4}, {"1 2", 4},
  };
  for (const Case& c : cases) {
    // Reset to the sentinel before every case, so a value that counts as missing shows up as 4.
    ModeFlagsP->SilentModeIndex = 4;
    ReadWithFile(std::string("[Mode]\nSilentModeIndex=") + c.text + "\n");
    EXPECT_EQ(ModeFlagsP->SilentModeIndex, c.want) << c.text;
  }
}

TEST_F(SettingsTest, WrittenSettingsReadBackTheSame) {
  SetLangInt(0);
  SetFightFunc(*EngineDataP, "NaW");
  SetTimeFuncInt(2);
  EngineDataP->EditorIndex = 1;
  // Paths are held as the host's bytes, also with characters CP932 lacks.
  const std::string path1 = U8("C:\\エディタ\\ed.exe");
  // A UTF-8 path with characters outside CP932 and a four-byte emoji must come back byte for byte.
  const std::string path2 = "tools/jos\xC3\xA9-\xC3\xA9" "dit \xF0\x9F\x98\x80";
  const std::string source = U8("src\\テスト.txt");
  EngineDataP->EditorPath[1] = path1;
  EngineDataP->EditorPath[2] = path2;
  BasicDataP->SimpleTitleIndex = 1;
  BasicDataP->BusyModeIndex = 1;
  // The drivers clear the silent flag; the index as read is what goes back.
  ModeFlagsP->SilentModeIndex = 1;
  EngineDataP->SilentFlag = false;
  SetFilename(*EngineDataP, source);
  ASSERT_EQ(WriteIniFile("plenkor.ini"), 0);
  ExpectInOrder(ReadFile("plenkor.ini"),
                {"[Mode]\nLangStr=JPN\nLangInt=0\nFightFunc=NaW\nTimeFuncStr=std::clock()\nTimeFuncInt=2\n"
                 "SimpleTitleIndex=1\nBusyModeIndex=1\nSilentModeIndex=1\n",
                 "[Src]\nLastSrcFile=" + source + "\n",
                 "[Editor]\nTextEditorIndex=1\nTextEditorPath1=" + path1 + "\nTextEditorPath2=" + path2 + "\n"});

  // Clears the session so that every value checked below can only have come from the file.
  ResetForRequest(kShellReset);
  StartSession();
  ReadIniFile("plenkor.ini");
  EXPECT_EQ(ModeFlagsP->LangInt, 0);
  EXPECT_EQ(EngineDataP->FightFunc, "NaW");
  EXPECT_EQ(TimeVclP->TimeFuncKind, 2);
  EXPECT_EQ(BasicDataP->TextEditorIndex, 1);
  EXPECT_EQ(EngineDataP->EditorIndex, 1);
  EXPECT_EQ(BasicDataP->TextEditorPath[1], path1);
  EXPECT_EQ(EngineDataP->EditorPath[2], path2);
  EXPECT_EQ(BasicDataP->SimpleTitleIndex, 1);
  EXPECT_EQ(BasicDataP->BusyModeIndex, 1);
  EXPECT_EQ(ModeFlagsP->SilentModeIndex, 1);
  EXPECT_TRUE(EngineDataP->SilentFlag);
  EXPECT_EQ(EngineDataP->SrcFilename, source);
}

TEST_F(SettingsTest, EmptySourceNameIsWrittenAsTheListExample) {
  // Out-of-range 9 is written as 0, and writing also sets BasicDataP's own index to 0.
  BasicDataP->SimpleTitleIndex = 9;
  WriteIniFile("plenkor.ini");
  ExpectInOrder(ReadFile("plenkor.ini"), {"SimpleTitleIndex=0\n", "LastSrcFile=src\\list792j.txt\n"});
  EXPECT_EQ(BasicDataP->SimpleTitleIndex, 0);
}

// UTF-16 bytes of a text, its mark first.
std::string Utf16Bytes(const std::string& utf8, bool bigEndian) {
  // The byte order mark comes first, then each wide unit from plat::Utf8ToWide as two bytes in the
  // chosen order.
  std::string b = bigEndian ? std::string("\xFE\xFF") : std::string("\xFF\xFE");
  for (wchar_t c : plat::Utf8ToWide(utf8)) {
    const char hi = static_cast<char>((c >> 8) & 0xFF), lo = static_cast<char>(c & 0xFF);
    b += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
  }
  return b;
}

// Files the settings reader once refused. They are read the way the Windows profile
// functions read them, and Exit writes every key back.
TEST_F(SettingsTest, MalformedFilesKeepEveryKeyThroughExit) {
  // The é in this path is UTF-8, so the path checks that the bytes survive every encoding the file
  // is stored in.
  const std::string josePath = "tools/jos\xC3\xA9-\xC3\xA9" "dit";
  // Colour is a key the program does not use; it must still be kept and written back after
  // SilentModeIndex.
  const std::string modeKeys = "LangStr=JPN\r\nFightFunc=AP\r\nColour=blue\r\n";
  const std::string rest = "[Editor]\r\nTextEditorIndex=1\r\nTextEditorPath1=" + josePath +
                           "\r\n[Extra]\r\nkeep=me \xF0\x9F\x98\x80\r\n";
  const std::string body = "[Mode]\r\n" + modeKeys + rest;
  struct Case {
    const char* what;
    std::string file;
    bool utf16be;  // the file is UTF-16 and is written back so
    bool utf16le;
    bool utf8Mark;
  };
  // Traced rules: a duplicate key or section keeps the first value (AP, JPN), lines without '='
  // are skipped, a header missing its ']' still opens the section, and section and key names match
  // in any case.
  const Case cases[] = {
      {"duplicate key: the first wins", "[Mode]\n" + modeKeys + "FightFunc=NH\nLangStr=ENU\n" + rest, false, false,
       false},
      {"duplicate section: the first wins", body + "[Mode]\nFightFunc=NH\nLangStr=ENU\n", false, false, false},
      {"a line without '='", "[Mode]\nnot a key at all\n" + modeKeys + rest, false, false, false},
      {"a section header without ']'",
       "[Mode\nLangStr=JPN\nFightFunc=AP\nColour=blue\n[Editor]\nTextEditorIndex=1\nTextEditorPath1=" + josePath +
           "\n[Extra\nkeep=me \xF0\x9F\x98\x80\n",
       false, false, false},
      {"names in other case", "[mode]\nlangstr=JPN\nFIGHTFUNC=AP\nColour=blue\n[EDITOR]\ntexteditorindex=1\n"
                              "TextEditorPath1=" + josePath + "\n[Extra]\nkeep=me \xF0\x9F\x98\x80\n",
       false, false, false},
      {"UTF-8 mark", "\xEF\xBB\xBF" + body, false, false, true},
      {"UTF-16 little-endian", Utf16Bytes(body, false), false, true, false},
      {"UTF-16 big-endian", Utf16Bytes(body, true), true, false, false},
  };
  // Each case starts from a fresh session, so a value left by the previous case cannot make it
  // pass.
  for (const Case& c : cases) {
    ResetForRequest(kShellReset);
    StartSession();
    const std::string said = ReadWithFile(c.file);
    EXPECT_EQ(said, "") << c.what;
    EXPECT_EQ(EngineDataP->FightFunc, "AP") << c.what;
    // LangStr=JPN in the file gives language 0.
    EXPECT_EQ(ModeFlagsP->LangInt, 0) << c.what;
    EXPECT_EQ(BasicDataP->TextEditorIndex, 1) << c.what;
    EXPECT_EQ(BasicDataP->TextEditorPath[1], josePath) << c.what;

    ASSERT_EQ(WriteIniFile("plenkor.ini"), 0);
    std::string written = ReadFile("plenkor.ini");
    // The written file keeps the input's encoding and mark; it is decoded back to UTF-8 (or the
    // mark is cut off) before the text is compared.
    if (c.utf16le || c.utf16be) {
      ASSERT_EQ(written.substr(0, 2), c.utf16be ? "\xFE\xFF" : "\xFF\xFE") << c.what;
      written = plat::WideToUtf8(plat::Utf16BytesToWide(written.substr(2), c.utf16be));
    } else if (c.utf8Mark) {
      ASSERT_EQ(written.substr(0, 3), "\xEF\xBB\xBF") << c.what;
      written = written.substr(3);
    }
    // The CRLF input comes back with LF line ends. Plenkor's keys are written in its own order and
    // the default source src\pn1000 is added, while the unknown key and the [Extra] section are
    // kept.
    ExpectInOrder(written, {"[Mode]\nLangStr=JPN\nLangInt=0\nFightFunc=AP\n", "SilentModeIndex=0\nColour=blue\n",
                            "[Src]\nLastSrcFile=src\\pn1000\n",
                            "[Editor]\nTextEditorIndex=1\nTextEditorPath1=" + josePath + "\nTextEditorPath2=\n",
                            "[Extra]\nkeep=me \xF0\x9F\x98\x80\n"});

    // A second start reads the written file and must see the same settings, which shows the
    // rewrite lost nothing.
    ResetForRequest(kShellReset);
    StartSession();
    EXPECT_EQ(ReadWithFile(ReadFile("plenkor.ini")), "") << c.what;
    EXPECT_EQ(EngineDataP->FightFunc, "AP") << c.what;
    EXPECT_EQ(BasicDataP->TextEditorPath[1], josePath) << c.what;
  }
}

TEST_F(SettingsTest, ExitWritesTheWholeFileInPlenkorsOrder) {
  // The input mixes a key outside any section, a remark, sections out of order and a value with
  // blanks around it.
  ReadWithFile(
      "Loose=kept\n; a remark\n[Extra]\nkeep=me\n[Editor]\nTextEditorPath2 = my ed \n[Mode]\nFightFunc=NaW\n"
      "SilentModeIndex=+1\nLangInt=1\nLangStr=ENU\nTimeFuncInt=0\n[Empty]\n");
  // In the expected text the remark is gone, the loose key stays at the top, Mode, Src and Editor
  // follow in fixed order, +1 keeps its text, "my ed" is trimmed, and the other sections, [Empty]
  // included, follow.
  ASSERT_EQ(WriteIniFile("plenkor.ini"), 0);
  // Plenkor's keys first, each in its section; a number it did not change keeps its
  // text; then what else the file held.
  EXPECT_EQ(ReadFile("plenkor.ini"),
            "Loose=kept\n"
            "[Mode]\nLangStr=ENU\nLangInt=1\nFightFunc=NaW\nTimeFuncStr=QPC\nTimeFuncInt=0\n"
            "SimpleTitleIndex=0\nBusyModeIndex=0\nSilentModeIndex=+1\n"
            "[Src]\nLastSrcFile=src\\pn1000\n"
            "[Editor]\nTextEditorIndex=0\nTextEditorPath1=\nTextEditorPath2=my ed\n"
            "[Extra]\nkeep=me\n"
            "[Empty]\n");
}

// A file whose first key outside every section is named from the bytes of a UTF-16
// mark, and values that end in CR: Exit writes them so that the next start reads the
// same settings and keys.
TEST_F(SettingsTest, ExitWritesAFileThatTheNextStartReadsTheSame) {
  // Values that end in a CR must come back with that CR.
  const std::string path1 = "tools/ed\r";
  const std::string source = "src\\a.txt\r";
  // Each mark follows a leading CRLF, so it is not at the start of the file and only becomes part
  // of the first key's name.
  for (const std::string mark : {"\xFF\xFE", "\xFE\xFF", "\xEF\xBB\xBF"}) {
    ResetForRequest(kShellReset);
    StartSession();
    const std::string file = "\r\n" + mark + "x=1\r\n[Mode]\r\nLangStr=JPN\r\nFightFunc=AP\r\nTimeFuncInt=2\r\n"
                             "[Src]\r\nLastSrcFile=" + source + "\r\n[Editor]\r\nTextEditorIndex=1\r\n"
                             "TextEditorPath1=" + path1 + "\r\n[Extra]\r\nkeep=me\r\r\n";
    // Three starts in a row, each reading what the previous one wrote, show the written form is
    // stable.
    for (int start = 0; start < 3; ++start) {
      EXPECT_EQ(ReadWithFile(start == 0 ? file : ReadFile("plenkor.ini")), "") << start;
      EXPECT_EQ(ModeFlagsP->LangInt, 0) << start;
      EXPECT_EQ(EngineDataP->FightFunc, "AP") << start;
      EXPECT_EQ(TimeVclP->TimeFuncKind, 2) << start;
      EXPECT_EQ(BasicDataP->TextEditorIndex, 1) << start;
      EXPECT_EQ(BasicDataP->TextEditorPath[1], path1) << start;
      EXPECT_EQ(EngineDataP->SrcFilename, source) << start;
      ASSERT_EQ(WriteIniFile("plenkor.ini"), 0);
      // The first line's CR is dropped, but the values' own CRs stay as \r before the line end,
      // and the Extra value keeps both of its CRs.
      ExpectInOrder(ReadFile("plenkor.ini"), {"\n" + mark + "x=1\n[Mode]\nLangStr=JPN\n", "FightFunc=AP\n",
                                              "LastSrcFile=" + source + "\r\n", "TextEditorPath1=" + path1 + "\r\n",
                                              "[Extra]\nkeep=me\r\r\n"});
      ResetForRequest(kShellReset);
      StartSession();
    }
  }
}

TEST_F(SettingsTest, SettingsFileThatCannotBeReadIsOneLineAndTheDefaults) {
  SetFightFunc(*EngineDataP, "NH");
  // Reading /proc/self/mem through a link fails; the result is one message and the defaults
  // (FightFunc WP replaces NH).
  ASSERT_EQ(symlink("/proc/self/mem", "plenkor.ini"), 0);
  plat::ConCapture cap;
  EXPECT_EQ(ReadIniFile("plenkor.ini"), 0);
  EXPECT_EQ(cap.Text(), "plenkor.ini: cannot be read; the default settings are used\n");
  EXPECT_EQ(EngineDataP->FightFunc, "WP");
  unlink("plenkor.ini");

  cap.Reset();
  SetFightFunc(*EngineDataP, "NH");
  WriteFile("plenkor.ini", "[Mode]\nFightFunc=AP\n");
  // A file one byte past plat::kMaxReadBytes is refused whole, without any of its keys being read.
  ASSERT_EQ(truncate("plenkor.ini", plat::kMaxReadBytes + 1), 0);
  EXPECT_EQ(ReadIniFile("plenkor.ini"), 0);
  EXPECT_EQ(cap.Text(), "plenkor.ini: is larger than 16 MB; the default settings are used\n");
  EXPECT_EQ(EngineDataP->FightFunc, "WP");
}

TEST_F(SettingsTest, SpecialFileTakesThePathOfAMissingOne) {
  // A FIFO or a link to a device is no settings file: the defaults are written in
  // its place (the device itself is not touched), and nothing waits.
  struct Case {
    const char* what;
    int (*make)();
  };
  // None of these is a regular file. The read says nothing, uses the defaults, and leaves a
  // regular file with the defaults at the path; lstat checks the path itself rather than what a
  // link points to.
  const Case cases[] = {
      {"fifo", [] { return mkfifo("plenkor.ini", 0600); }},
      {"link to /dev/zero", [] { return symlink("/dev/zero", "plenkor.ini"); }},
      {"link to /dev/urandom", [] { return symlink("/dev/urandom", "plenkor.ini"); }},
  };
  for (const Case& c : cases) {
    // Removes what the previous case left, so that mkfifo and symlink can create the path.
    unlink("plenkor.ini");
    ASSERT_EQ(c.make(), 0) << c.what;
    SetFightFunc(*EngineDataP, "NH");
    EXPECT_EQ(ReadAsItIs(), "") << c.what;
    EXPECT_EQ(EngineDataP->FightFunc, "WP") << c.what;
    struct stat st {};
    ASSERT_EQ(lstat("plenkor.ini", &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode)) << c.what;
    ExpectInOrder(ReadFile("plenkor.ini"), {"[Mode]\nLangStr=ENU\n", "FightFunc=WP\n"});
  }
}

TEST_F(SettingsTest, FailedWriteLeavesTheOldFileWhole) {
  const std::string old = "[Mode]\nFightFunc=AP\nLangStr=JPN\n[Editor]\nTextEditorPath1=my editor\n";
  // Limit 0 fails before any byte is written and 100 fails partway through; either way the old
  // file must stay whole.
  for (long long limit : {0LL, 100LL}) {
    WriteFile("plenkor.ini", old);
    ReadWithFile(old);
    SetFightFunc(*EngineDataP, "NH");
    plat::ConCapture cap;
    plat::SetWriteLimitForTests(limit);
    EXPECT_EQ(WriteIniFile("plenkor.ini"), 0);
    // The limit is set back to -1 right after the call, before any assertion can return early and
    // leave writes limited.
    plat::SetWriteLimitForTests(-1);
    EXPECT_EQ(cap.Text(), "plenkor.ini: cannot be written; the settings are not written\n") << limit;
    EXPECT_EQ(ReadFile("plenkor.ini"), old) << limit;
    // Nothing is left behind beside it.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"plenkor.ini"}) << limit;
  }
}

// Exit leaves a file that already holds exactly what it would write as it stands (the
// same file, not a copy put in its place); a file that differs in any byte, even one
// that reads as the same settings, is written.
TEST_F(SettingsTest, ExitWritesOnlyAFileThatDiffers) {
  ReadWithFile("[Mode]\nFightFunc=NaW\n[Extra]\nkeep=me\n");
  // This first write makes the file hold exactly what Exit produces.
  ASSERT_EQ(WriteIniFile("plenkor.ini"), 0);
  const std::string written = ReadFile("plenkor.ini");
  struct stat before {};
  ASSERT_EQ(stat("plenkor.ini", &before), 0);
  {
    plat::ConCapture cap;
    ASSERT_EQ(WriteIniFile("plenkor.ini"), 0);
    EXPECT_EQ(cap.Text(), "");
  }
  struct stat after {};
  ASSERT_EQ(stat("plenkor.ini", &after), 0);
  // The same inode shows the second write left the file in place instead of replacing it.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(ReadFile("plenkor.ini"), written);

  std::string crlf;
  for (char c : written) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  // A trailing remark, CRLF line ends and a missing final newline all read as the same settings,
  // but each differs in bytes and so is rewritten to `written`.
  const std::string differing[] = {written + "; a remark\n", crlf, written.substr(0, written.size() - 1)};
  for (const std::string& content : differing) {
    WriteFile("plenkor.ini", content);
    ASSERT_EQ(WriteIniFile("plenkor.ini"), 0);
    EXPECT_EQ(ReadFile("plenkor.ini"), written) << content;
  }
  // A setting changed during the session.
  SetFightFunc(*EngineDataP, "AP");
  ASSERT_EQ(WriteIniFile("plenkor.ini"), 0);
  ExpectInOrder(ReadFile("plenkor.ini"), {"[Mode]\n", "FightFunc=AP\n", "[Extra]\nkeep=me\n"});
}

// In a folder that takes no new file, a file that already holds what Exit writes is
// told of as one that differs: the write is tried all the same.
TEST_F(SettingsTest, ExitInAClosedFolderSaysTheSameWhateverTheFileHolds) {
  // Mode 0555 on the folder stops new files there for an ordinary user, even though the file
  // itself stays writable.
  ASSERT_EQ(mkdir("closed", 0755), 0);
  ReadWithFile("[Mode]\nFightFunc=NA\n");
  ASSERT_EQ(WriteIniFile("closed/plenkor.ini"), 0);
  const std::string written = ReadFile("closed/plenkor.ini");
  std::string said[2];
  for (int differs = 0; differs < 2; ++differs) {
    WriteFile("closed/plenkor.ini", differs != 0 ? "[Mode]\nFightFunc=WP\n" : written);
    ASSERT_EQ(chmod("closed", 0555), 0);
    plat::ConCapture cap;
    EXPECT_EQ(WriteIniFile("closed/plenkor.ini"), 0);
    said[differs] = cap.Text();
    // The mode is restored before any check, so the file can be read and removed afterwards.
    ASSERT_EQ(chmod("closed", 0755), 0);
    // Refused (an ordinary user) or written (root, whom the folder's mode does not stop).
    if (said[differs].empty()) {
      EXPECT_EQ(ReadFile("closed/plenkor.ini"), written) << differs;
    }
  }
  // Both runs must say the same thing, so the writer does not skip the write because the content
  // is equal.
  EXPECT_EQ(said[0], said[1]);
}

TEST_F(SettingsTest, UnwritableFileIsNamedAndTheProgramGoesOn) {
  plat::ConCapture cap;
  // The folder nodir does not exist, so the write fails, is reported, and the call still returns
  // 0.
  EXPECT_EQ(WriteIniFile("nodir/plenkor.ini"), 0);
  EXPECT_EQ(cap.Text(), "nodir/plenkor.ini: cannot be written; the settings are not written\n");
  cap.Reset();
  SetFightFunc(*EngineDataP, "NH");
  EXPECT_EQ(ReadIniFile("nodir/plenkor.ini"), 0);
  // Reading a missing file first tries to write the defaults, so two messages follow in order: the
  // failed write, then the failed read.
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
  // Only 0 to 2 are accepted here; 3 and -1 are reported and both the result and the game's flag
  // become 0.
  const Case cases[] = {
      {2, 2, ""},
      {3, 0, "Error: TextEditorFlag is out of range. TextEditorIndex=3\nTextEditorIndex is corrected to be 0. \n"},
      {-1, 0, "Error: TextEditorFlag is out of range. TextEditorIndex=-1\nTextEditorIndex is corrected to be 0. \n"},
  };
  for (const Case& c : cases) {
    TGame g;
    g.TextEditorFlag = c.flag;
    plat::ConCapture cap;
    EXPECT_EQ(GetTextEditorIndex(g), c.result);
    EXPECT_EQ(g.TextEditorFlag, c.result);
    EXPECT_EQ(cap.Text(), c.said);
  }
}

TEST_F(SettingsTest, EditorPathSettersKeepTheirRoom) {
  // Slot 3 is written into EditorPath[0].
  SetTextEditorPath(3, "ed3");
  EXPECT_EQ(EngineDataP->EditorPath[0], "ed3");
  // A 300-character path is cut to 255 characters.
  SetTextEditorPathChH(std::string(300, 'p'));
  EXPECT_EQ(EngineDataP->EditorPathChH, std::string(255, 'p'));
  BasicDataP->TextEditorPath[2] = "two";
  EXPECT_EQ(GetTextEditorPath(2), "two");
}

}  // namespace
}  // namespace shelltest
