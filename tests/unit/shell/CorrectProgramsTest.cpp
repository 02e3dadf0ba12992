// Correct programs that once drew faults: a signed literal followed by a comment, an
// "=" inside a character constant or in a DC line's comment. Every engine assembles
// and runs them alike, with no error line. And NH's link, which looks at every program
// a second time with the checks' own steps, says again what those steps say.
#include <array>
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

class CorrectPrograms : public AssembleTest {};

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
      {"an equal sign and an apostrophe in a DC line's comment",
       "MAIN     START\n"
       "         LD      GR1,X\n"
       "         ADDA    GR1,Y\n"
       "         ADDA    GR1,Z\n"
       "         ADDA    GR1,W\n"
       "         RET\n"
       "X        DC      'A' ; x='\n"
       "Y        DC      'A',5 ; ab='c\n"
       "Z        DC      'A\'\'' ; ='\n"
       "W        DC      'B'\t; x='\n"
       "         END\n",
       "#0105"},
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

// Six programs, each with an SVC warning, an out-of-range constant and an
// out-of-range address, and one unreferenced label in the last.
std::string SixPrograms() {
  std::string src;
  for (int k = 1; k <= 6; ++k) {
    const std::string n = std::to_string(k);
    src += "P" + n + "       START\n" + "         LD      GR2,X" + n + "\n" +
           "         SVC     2\n"
           "         LAD     GR1,70000\n"
           "         RET\n" +
           "X" + n + "       DC      40000\n" + (k == 6 ? "BUF      DS      1\n" : "") + "         END\n";
  }
  return src;
}

// What a piece of the console shows, and how often, in each engine (in the order of
// kEngineDrivers: NWW, NaW, WP, AP, NA, NH).
struct Said {
  std::string piece;
  std::array<int, 6> times;
};
constexpr std::array<int, 6> kOnce = {1, 1, 1, 1, 1, 1};
constexpr std::array<int, 6> kTwice = {2, 2, 2, 2, 2, 2};
// Said by a step of the checks that NH's link runs again, and by no link elsewhere.
constexpr std::array<int, 6> kAgainInNh = {1, 1, 1, 1, 1, 2};
// The DC words' note: every link says it again but AP's.
constexpr std::array<int, 6> kAgainButAp = {2, 2, 2, 1, 2, 2};

// Each of the six pieces of the six programs: the SVC warning (line 3 of each), the
// constant's note (line 6) and the address note (line 4), whose lines all come again.
std::vector<Said> SixProgramsSaid(int lang) {
  std::vector<Said> said;
  for (int k = 0; k < 6; ++k) {
    const std::string svc = std::to_string(3 + 7 * k);
    const std::string dc = std::to_string(6 + 7 * k);
    said.push_back(lang == 1 ? Said{"Warning : line " + svc + ": Do not write SVC", kAgainInNh}
                             : Said{U8("警告： ") + svc + U8(" 行目：  ソースコードに直接 SVC"), kAgainInNh});
    said.push_back(lang == 1 ? Said{"line " + dc + ":  Constant Nr=1: 40000", kAgainButAp}
                             : Said{U8("注意： ") + dc + U8(" 行目： 1 番目の定数："), kAgainButAp});
  }
  if (lang == 1) {
    said.push_back({"The range of a decimal number is from zerp to 65535.\n", {12, 12, 12, 12, 12, 12}});
    said.push_back({"The 15th bit is a sign bit. (Spec. of Plenkor) \n", {12, 12, 12, 12, 12, 12}});
    said.push_back({"\"BUF\"", kOnce});
  } else {
    said.push_back({U8("その下位 16 ビットが格納される。(仕様 １・２、 注の２)  \n"), {12, 12, 12, 12, 12, 12}});
    said.push_back({U8("その範囲外にあるとき、その下位 16 ビットが格納される。（独自仕様）  \n"), {12, 12, 12, 12, 12, 12}});
    said.push_back({U8("ラベル  \"BUF\""), kOnce});
  }
  return said;
}

TEST_F(CorrectPrograms, NhLinkSaysAgainWhatTheChecksStepsSay) {
  struct Case {
    const char* what;
    std::string source;
    int lang;
    std::vector<Said> said;
  };
  const std::string svcAndConstant =
      "MAIN     START\n"
      "         LD      GR1,X\n"
      "         SVC     2\n"
      "         RET\n"
      "X        DC      40000\n"
      "         END\n";
  const Case cases[] = {
      {"an SVC warning and a constant's note", svcAndConstant, 1,
       {{"Warning : line 3: Do not write SVC", kAgainInNh}, {"line 5:  Constant Nr=1: 40000", kAgainButAp}}},
      {"the same in Japanese", svcAndConstant, 0,
       {{U8("警告： 3 行目：  ソースコードに直接 SVC"), kAgainInNh},
        {U8("注意： 5 行目： 1 番目の定数： "), kAgainButAp}}},
      {"the same in the second of two programs, the first quiet",
       "MAIN     START\n"
       "         CALL    SUB\n"
       "         RET\n"
       "         END\n"
       "SUB      START\n"
       "         LD      GR1,X\n"
       "         SVC     2\n"
       "         RET\n"
       "X        DC      40000\n"
       "         END\n",
       1, {{"Warning : line 7: Do not write SVC", kAgainInNh}, {"line 9:  Constant Nr=1: 40000", kAgainButAp}}},
      // The missing RET is found after the steps the link runs again.
      {"steps that say nothing: nothing comes after the summary",
       "MAIN     START\n"
       "         LD      GR1,X\n"
       "X        DC      1\n"
       "         END\n",
       1, {{"There is not any RET", kOnce}, {"1 warning: \n(", kOnce}}},
      {"no RET and an SVC",
       "MAIN     START\n"
       "         LD      GR1,X\n"
       "         SVC     2\n"
       "X        DC      1\n"
       "         END\n",
       1, {{"There is not any RET", kOnce}, {"Warning : line 3: Do not write SVC", kAgainInNh}}},
      // The SVC warning has no line end; the address note of the next program has
      // several lines, and each comes again. An unreferenced label is found once,
      // over the whole file.
      {"a warning without a line end, then a note of several lines in the next program",
       "MAIN     START\n"
       "         CALL    SUB\n"
       "         SVC     2\n"
       "         RET\n"
       "         END\n"
       "SUB      START\n"
       "         LAD     GR1,70000\n"
       "         RET\n"
       "BUF      DS      1\n"
       "         END\n",
       1,
       {{"Warning : line 3: Do not write SVC", kAgainInNh},
        {"The range of a decimal number is from zerp to 65535.\n", kTwice},
        {"When a decimal number is between -32768 and 32767 \n", kTwice},
        {"The 15th bit is a sign bit. (Spec. of Plenkor) \n", kTwice},
        {"\"BUF\"", kOnce}}},
      {"six programs with many warnings", SixPrograms(), 1, SixProgramsSaid(1)},
      {"six programs with many warnings, in Japanese", SixPrograms(), 0, SixProgramsSaid(0)},
  };
  for (const Case& c : cases) {
    for (size_t e = 0; e < std::size(kEngineDrivers); ++e) {
      SCOPED_TRACE(std::string(c.what) + " in " + kEngineDrivers[e].mode);
      // The warnings prompt: back to the menu.
      const std::string out = Assemble(kEngineDrivers[e], c.source, c.lang, "2\n\n");
      for (const Said& s : c.said) EXPECT_EQ(Count(out, s.piece), s.times[e]) << s.piece << "\nin:\n" << out;
      EXPECT_NE(out.find(c.lang == 1 ? "Successfully Assembled! " : U8("アセンブル成功 ")), std::string::npos) << out;
    }
  }
}

}  // namespace
}  // namespace shelltest
