// Correct programs that once drew faults: a signed literal followed by a comment, an
// "=" inside a character constant. Every engine assembles and runs them alike, with
// no error line; and NH's link, which looks at the programs a second time, says
// nothing that its checks said already.
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "shell/Drivers.h"

namespace shelltest {
namespace {

// GR1 as the dump after the run shows it: its hexadecimal cell (after its character).
std::string Gr1AfterRun() {
  const std::string dump = ReadFile("aaResultantRegMry.txt");
  const size_t at = dump.find(":#", dump.find("  GR1:"));
  return at == std::string::npos ? "" : dump.substr(at + 1, 5);
}

// How often `piece` stands in `text`.
int Count(const std::string& text, const std::string& piece) {
  int n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++n;
  return n;
}

class CorrectPrograms : public DriverTest {
 protected:
  // One request of the engine's driver on `source`, `then` typed after the file name;
  // the console it shows.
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

TEST_F(CorrectPrograms, AssembleAndRunAlikeInEveryEngine) {
  struct Case {
    const char* what;
    const char* source;
    const char* gr1;  // after the run
  };
  const Case cases[] = {
      {"signed literals followed by comments",
       "MAIN     START\n"
       "         LD      GR1,=-1     ; minus one\n"
       "         ADDA    GR1,=-4 ; add minus four\n"
       "         ADDA    GR1,=+4\t; a tab before the comment\n"
       "         SUBA    GR1,=-2 ;\n"
       "         ADDA    GR1,=-32768 ; the smallest\n"
       "         RET\n"
       "         END\n",
       "#8001"},
      {"an equal sign inside character constants",
       "MAIN     START\n"
       "         LD      GR1,X\n"
       "         ADDA    GR1,Y\n"
       "         RET\n"
       "X        DC      '@='\n"
       "Y        DC      '='\n"
       "         END\n",
       "#007D"},
      {"an equal sign beside an apostrophe, a semicolon and a list",
       "MAIN     START\n"
       "         LD      GR1,X\n"
       "         ADDA    GR1,Z\n"
       "         RET\n"
       "X        DC      '='';' ; an apostrophe and a semicolon\n"
       "Z        DC      3,'=',#0001\n"
       "         END\n",
       "#0040"},
  };
  for (const Case& c : cases) {
    for (const EngineDriver& e : kEngineDrivers) {
      SCOPED_TRACE(std::string(c.what) + " in " + e.mode);
      const std::string out = Assemble(e, c.source);
      EXPECT_NE(out.find("Successfully Assembled! ---> aaAssembledRegMry.txt \n"), std::string::npos) << out;
      EXPECT_EQ(out.find("Error"), std::string::npos) << out;
      EXPECT_EQ(Gr1AfterRun(), c.gr1);
    }
  }
}

TEST_F(CorrectPrograms, NhLinkSaysNothingTheChecksSaid) {
  const EngineDriver& nh = kEngineDrivers[5];
  struct Case {
    const char* what;
    const char* source;
    int lang;
    const char* then;               // typed after the file name
    std::vector<std::string> once;  // each printed exactly once
  };
  const Case cases[] = {
      {"notes of the DC words and of the address pass",
       "MAIN     START\n"
       "         LAD     GR1,70000\n"
       "         RET\n"
       "X        DC      70000\n"
       "         END\n",
       1, "\n",
       {"Note : line 4:  Constant Nr=1: 70000 The decimal number constant is out of range.",
        "Note : line 2: The decimal number is out of range. \n",
        "The range of a decimal number is from zerp to 65535.\n"}},
      {"the same in Japanese",
       "MAIN     START\n"
       "         LAD     GR1,70000\n"
       "         RET\n"
       "         END\n",
       0, "\n",
       {U8("10 進数の記述が 0 から 65535 までの範囲外にある。\n")}},
      {"warnings without a line end, in the second of two programs",
       "MAIN     START\n"
       "         CALL    SUB\n"
       "         RET\n"
       "         END\n"
       "SUB      START\n"
       "         SVC     1\n"
       "         RET\n"
       "         END\n",
       1, "2\n\n",
       {"Warning : line 6: Do not write SVC 1 in the source code"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string out = Assemble(nh, c.source, c.lang, c.then);
    for (const std::string& line : c.once) EXPECT_EQ(Count(out, line), 1) << line << "\nin:\n" << out;
    EXPECT_NE(out.find(c.lang == 1 ? "Successfully Assembled! " : U8("アセンブル成功 ")), std::string::npos) << out;
  }
}

}  // namespace
}  // namespace shelltest
