// The learner programs of examples/ assemble, link and run in every line-record engine,
// with what their OUT writes.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../shell/ShellFixture.h"
#include "machine/Comet2.h"
#include "shell/Drivers.h"

namespace shelltest {
namespace {

// A compiler cache may name this file relative to the build folder: the path is made
// whole before a test moves into its own temporary folder.
const std::filesystem::path kExamples =
    std::filesystem::absolute(std::filesystem::path(__FILE__).parent_path() / "../../../examples");

struct Example {
  const char* file;
  const char* typed;  // the line IN reads, if any
  std::string out;    // what OUT writes
};

const std::string kOut = "\nOS: Output by a Macro Instruction of OUT. \n";

const Example kExamplesRun[] = {
    {"sumout.txt", "", kOut + "45\n"},
    {"maxcall.txt", "", kOut + "MAX has returned.\n"},
    {"echo.txt", "hello, echo\n", kOut + "hello, echo\n"},
    {"table.txt", "", kOut + "It's 100.\n"},
    {"greet.txt", "Ann\n", kOut + "Hello,\n" + kOut + "Ann\n"},
};

class ExamplesTest : public DriverTest {};

TEST_F(ExamplesTest, EveryExampleAssemblesAndRunsInEveryEngine) {
  for (const Example& ex : kExamplesRun) {
    std::ifstream in(kExamples / ex.file, std::ios::binary);
    ASSERT_TRUE(in) << ex.file;
    std::stringstream text;
    text << in.rdbuf();
    for (const EngineDriver& c : kLineRecordDrivers) {
      SCOPED_TRACE(std::string(ex.file) + " in " + c.mode);
      EngineDataP->FightFunc = c.mode;
      WriteFile(ex.file, text.str());
      const std::string name = std::string(ex.file).substr(0, std::string(ex.file).size() - 4);
      TGame game;
      plat::ConCapture cap;
      Type("\n1\n" + name + "\n" + ex.typed + "\n123\n");
      EXPECT_EQ(c.driver(game), 0);
      const std::string out = cap.Text();
      ExpectInOrder(out, {"Successfully Assembled! ---> aaAssembledRegMry.txt \n",
                          "The comet2 starts running, please wait for a moment ...,\n", ex.out,
                          "and it has come to an end of the program\n", "---> aaResultantRegMry.txt \n"});
      EXPECT_EQ(out.find("Error"), std::string::npos);
      EXPECT_EQ(out.find("Warning"), std::string::npos);
      EXPECT_EQ(game.ErrorKazu, 0);
    }
  }
}

}  // namespace
}  // namespace shelltest
