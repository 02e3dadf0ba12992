// A clean file in the NH driver: the link and its time, the assembled line with the
// dump after assembling, the warnings prompt, the run and the dump after the run, and
// the NH tables emptied for the next request.
#include <cstdio>
#include <new>

#include "../shell/ShellFixture.h"
#include "machine/Comet2.h"
#include "shell/Drivers.h"

namespace shelltest {
namespace {

const std::string kCalled =
    "MAIN     START\n"
    "         CALL    SUB\n"
    "         RET\n"
    "         END\n"
    "SUB      START\n"
    "         RET\n"
    "         END\n";

const std::string kNeverCalled =
    "MAIN     START\n"
    "         RET\n"
    "         END\n"
    "SUB      START\n"
    "         RET\n"
    "         END\n";

class NhDriverTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    std::remove("aaAssembledRegMry.txt");
    std::remove("aaResultantRegMry.txt");
  }
  std::string Session(const std::string& source, const std::string& typed) {
    EngineDataP->FightFunc = "NH";
    WriteFile("prog.txt", source);
    TGame game;
    plat::ConCapture cap;
    Type(typed);
    EXPECT_EQ(FightNH(game), 0);
    EXPECT_EQ(game.ErrorKazu, 0);
    return MaskLinkTimes(cap.Text());
  }
};

TEST_F(NhDriverTest, CleanFileIsLinkedDumpedRunAndDumpedAgain) {
  const std::string text = Session(kCalled, "\n1\nprog\n\n123\n");
  ExpectInOrder(text, {"There are 2 programs in it. (Assembler)\n\n", "(T) msec =(ReadFile, Assemble, Link)Time QPC  \n",
                       "Successfully Assembled! ---> aaAssembledRegMry.txt \n",
                       "The comet2 starts running, please wait for a moment ...,\n", "---> aaResultantRegMry.txt \n",
                       "Menu:"});
  EXPECT_EQ(text.find("Go on this execution"), std::string::npos);
  EXPECT_EQ(text.find("to be corrected"), std::string::npos);
  EXPECT_TRUE(FileExists("aaAssembledRegMry.txt"));
  EXPECT_TRUE(FileExists("aaResultantRegMry.txt"));
  // The request's tables are emptied after the link.
  EXPECT_EQ(BasicDataP->PrgKazuInFile, 0);
  EXPECT_EQ(CorrectScodeP->LabelChH[0][0], '\0');
}

TEST_F(NhDriverTest, NeverCalledProgramAsksBeforeTheRun) {
  for (const char* answer : {"1", "2"}) {
    SCOPED_TRACE(answer);
    std::remove("aaResultantRegMry.txt");
    const std::string text = Session(kNeverCalled, std::string("\n1\nprog\n") + answer + "\n\n123\n");
    ExpectInOrder(text, {"Warning : line 4: A program of the 'SUB' is never executed. Becasue it is not called by "
                         "any other program. \n1 warning: \n",
                         "(T) msec =(ReadFile, Assemble, Link)Time QPC  \n",
                         "Successfully Assembled! ---> aaAssembledRegMry.txt \n",
                         "Menu:\n1.  Go on this execution. \n2.  Go back to Main Menu. \n"});
    const bool runs = answer[0] == '1';
    EXPECT_EQ(text.find("The comet2 starts running") != std::string::npos, runs);
    EXPECT_EQ(FileExists("aaResultantRegMry.txt"), runs);
  }
}

TEST_F(NhDriverTest, FileTooLargeEndsBeforeTheLink) {
  const std::string text = Session("MAIN     START\n         RET\nA        DS      1800\n         END\n"
                                   "SUB      START\n         RET\nB        DS      1800\n         END\n",
                                   "\n1\nprog\n\n123\n");
  EXPECT_NE(text.find("Error : Your program needs all the 3604 words in memory. "), std::string::npos);
  EXPECT_EQ(text.find("Link)Time"), std::string::npos);
  EXPECT_FALSE(FileExists("aaAssembledRegMry.txt"));
}

// A fault that ends a request after its checks (here at the warnings prompt, as a
// failed allocation could anywhere after them) skips the clearing at the request's end;
// the next file still starts from empty NH tables: no label row of the failed file is
// reported, linked or dumped with it.
TEST_F(NhDriverTest, RequestEndedByAFaultLeavesNoLabelToTheNext) {
  EngineDataP->FightFunc = "NH";
  WriteFile("failed.txt", "MAIN     START\n         NOP\n         NOP\n         NOP\n         RET\n         END\n"
                          "SUB      START\n         RET\n         END\n");
  WriteFile("next.txt", "MAIN     START\n         RET\n         END\n");
  // The typed input stops at the failed file's warnings prompt, where the fault stands;
  // then the learner goes on with the next file.
  bool faulted = false;
  plat::ConSetEndOfInputHandler([&] {
    if (faulted) throw EndOfInputReached{};
    faulted = true;
    Type("\n1\nnext\n\n123\n");
    throw std::bad_alloc();
  });
  TGame game;
  plat::ConCapture cap;
  Type("\n1\nfailed\n");
  EXPECT_EQ(FightNH(game), 0);
  ASSERT_TRUE(faulted);
  const std::string text = MaskLinkTimes(cap.Text());
  ExpectInOrder(text, {"Go back to Main Menu. \n", "Error : the request could not go on (std::bad_alloc). Back to the menu.\n",
                       "Reading next.txt.\nThere is 1 program in it. (Assembler)\n\n(T) msec =(ReadFile, Assemble, Link)Time QPC  \n"
                       "Successfully Assembled! ---> aaAssembledRegMry.txt \n"});
  EXPECT_EQ(text.find("SUB", text.find("Reading next.txt.")), std::string::npos);
  EXPECT_EQ(ReadFile("aaAssembledRegMry.txt").find("SUB"), std::string::npos);
}

}  // namespace
}  // namespace shelltest
