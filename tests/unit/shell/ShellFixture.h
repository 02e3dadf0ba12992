// What the shell tests share: a fresh request and session on the global objects, a
// scratch folder as the current directory, typed input and a captured console.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <ftw.h>
#include <initializer_list>
#include <regex>
#include <span>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "machine/Comet2.h"
#include "platform/CodePage.h"
#include "platform/Console.h"
#include "shell/Banner.h"
#include "shell/Drivers.h"
#include "shell/EditorState.h"
#include "shell/Game.h"
#include "shell/Menu.h"
#include "shell/ModeFlags.h"
#include "shell/RequestReset.h"
#include "shell/Settings.h"
#include "shell/TimeVcl/TimeVcl.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/EngineData.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace shelltest {

// Thrown where the program would end because the input ran out.
struct EndOfInputReached {};

inline std::string U8(const std::string& cp932) { return plat::Cp932ToUtf8(cp932); }

// The full English main menu as the learner sees it.
inline const std::string kFullMenuEn =
    "Menu:\n"
    " 1.  Input a filename to assemble.   e.g. src/pn100.txt\n"
    "11.  assembles the previously assembled or opened file once again. \n"
    " 2.  shows an assembled result of aaAssembledRegMry.txt\n"
    " 3.  shows an execution result of aaResultantRegMry.txt\n"
    " 4.  shows a list of files in a specified folder.   e.g.  src\n"
    " 5.  displays a specified text file.   e.g.  src/list792j.txt\n"
    "55.  displays the previously opened or assembled text file. \n"
    "123. Exit \n"
    "\n"
    "Input a menu number.\n";


// The driver of each engine with its mode text; NH, which keeps no line records, last.
struct EngineDriver {
  const char* mode;
  int (*driver)(TGame&);
};
inline const EngineDriver kEngineDrivers[] = {
    {"NWW", FightNwW}, {"NaW", FightNaW}, {"WP", FightWP}, {"AP", FightAP}, {"NA", FightNA}, {"NH", FightNH},
};
inline const std::span<const EngineDriver> kLineRecordDrivers(kEngineDrivers, 5);

// The request options of a session's start: in English.
inline constexpr RequestReset kShellReset{.lang = 1};

// Beside a fresh request, the settings, the screens and the time source a fresh
// session starts from, in English.
inline void StartSession() {
  SetLangInt(1);
  *ModeFlagsP = TModeFlags{};
  TBasicData& bd = *BasicDataP;
  bd.TextEditorIndex = 0;
  bd.TextEditorPath[1].clear();
  bd.TextEditorPath[2].clear();
  bd.SimpleTitleIndex = 0;
  bd.BusyModeIndex = 0;
  SetLastSrcFile("");
  TEngineData& ed = *EngineDataP;
  ed.FightFunc = "NWW";
  SetFilename(ed, "");
  ed.SrcFilenameChHN.clear();
  ed.EditorIndex = 0;
  for (auto& p : ed.EditorPath) p.clear();
  ed.EditorPathChH.clear();
  ed.SilentFlag = false;
  *EditorStateP = EditorState{};
  *TimeVclP = TTimeVcl{};
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary);
  f << bytes;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

inline bool FileExists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

// Each piece must appear in the text, each after the one before it.
inline void ExpectInOrder(const std::string& text, std::initializer_list<std::string> pieces) {
  size_t pos = 0;
  for (const std::string& p : pieces) {
    size_t at = text.find(p, pos);
    ASSERT_NE(at, std::string::npos) << "missing, in this order: [" << p << "]\nin:\n" << text;
    pos = at + p.size();
  }
}

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/plenkor-shell-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    oldCwd_ = cwd;
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    ResetForRequest(kShellReset);
    StartSession();
    plat::ConSetEndOfInputHandler([] { throw EndOfInputReached{}; });
  }

  void TearDown() override {
    plat::ConClearScript();
    plat::ConSetEndOfInputHandler(nullptr);
    unsetenv("VISUAL");
    ResetForRequest(kShellReset);
    StartSession();
    (void)chdir(oldCwd_.c_str());
    nftw(
        dir_.c_str(), [](const char* p, const struct stat*, int, struct FTW*) { return remove(p); }, 16,
        FTW_DEPTH | FTW_PHYS);
  }

  // Typed input, written as CP932 like the learner's text inside.
  void Type(const std::string& cp932) { plat::ConSetScript(U8(cp932)); }

  std::string dir_;
  std::string oldCwd_;
};

// A driver run from the menu: the counters of the three reporting objects and the
// time source as a fresh session has them; afterwards the checking object, the line
// store and the machine as fresh again.
class DriverTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    SetTimeFuncInt(0);
  }
  void TearDown() override {
    ResetForRequest({.nhRows = true, .machine = true});
    ShellTest::TearDown();
  }
};

// One request of an engine's driver on a source file, as the learner makes it.
class AssembleTest : public DriverTest {
 protected:
  // One request of the engine's driver on `source` (its bytes as they stand in the
  // file), `then` typed after the file name; the console it shows.
  std::string Assemble(const EngineDriver& e, const std::string& source, int lang = 1, const std::string& then = "\n") {
    WriteFile("prog.txt", source);
    EngineDataP->FightFunc = e.mode;
    SetLangInt(lang);
    TGame game;
    plat::ConCapture cap;
    Type("\n1\nprog\n" + then + "123\n");
    try {
      EXPECT_EQ(e.driver(game), 0);
    } catch (const EndOfInputReached&) {
      ADD_FAILURE() << "the input ran out:\n" << cap.Text();
    }
    return cap.Text();
  }
};

// How often `piece` stands in `text`.
inline int Count(const std::string& text, const std::string& piece) {
  int n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++n;
  return n;
}

// The times of a driver's summary ("(0.12, 3.4) msec", one or more) as "(T) msec", so
// a transcript compares the same on any machine.
inline std::string MaskLinkTimes(const std::string& text) {
  return std::regex_replace(text, std::regex(R"(\((-?[0-9.]+, )*-?[0-9.]+\) msec)"), "(T) msec");
}

}  // namespace shelltest
