/*
 * Tests the two START/END passes in the wide (W), narrow (A) and NH (N) families, and the keyword
 * walk they rely on. RunCase loads one table case into each family in turn on a freshly reset
 * state, runs that family's member and captures the console. Check then compares the return value,
 * StartLineF and EndLineF, the error and warning counts, the program records or line lists, and
 * the kept working texts. The presence pass only looks for START and END, and the layout pass
 * builds the programs. Later tests follow the wide message records and call kw::OpcodeHolds and
 * kw::Speller directly.
 */
#include "analysis/StartEnd.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "StartEndFixture.h"
#include "analysis/StartEndScan.h"
#include "store/TextHelpers.h"

namespace {

using namespace setest;

// Only names the suite over the shared Fixture.
class StartEndPass : public Fixture {};

using Bounds = std::vector<std::pair<int, int>>;

// Most cases leave out the program records and the count they do not compare; a
// default member initializer would say so too, but this compiler cannot build these
// tables with one.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// What one family's member must leave. Columns: [W] StartEnd10W / StartEnd20W (NaW,
// NWW, WP), [A] StartEnd10NA / StartEnd20NA (AP, NA), [NH] CkStartEndExistNH /
// StartEnd20N.
struct Expect {
  // 0 means success in every family. In the layout table the NH column returns 0 to 3 where W and
  // A return negative codes for the same input.
  int result;
  // After a successful layout pass these name the last START and the last END line, for example 18
  // and 20 for seven programs, or 3 and 2 when a second START has no END.
  int startLine;
  int endLine;
  // In the NH presence rows the hints for a glued semicolon or a full-width blank add to the
  // count, giving 2 or 3 errors instead of 1.
  int errors;
  int warnings;
  const char* text;
  Bounds prgs;  // program records (W, A) or line lists (NH); none when omitted
  // It stays 0 in the NH column when seven programs exceed the six line lists.
  int count;    // PrgKazuInFile
};

// e is indexed by kW, kA and kN, the same family numbers RunCase loops over.
struct Case {
  const char* name;
  int lang;
  std::vector<std::string> lines;
  Expect e[3];
};

// Which bounds are read depends on fam: vecPrgW, vecPrgA, or the NH StartLineList/EndLineList
// pair.
void Check(int fam, const Case& c, const Expect& x, int result) {
  SCOPED_TRACE(std::string(c.name) + " / " + FamName(fam));
  EXPECT_EQ(result, x.result);
  EXPECT_EQ(EngineDataP->StartLineF, x.startLine);
  EXPECT_EQ(EngineDataP->EndLineF, x.endLine);
  EXPECT_EQ(EngineDataP->ErrorKazu, x.errors);
  EXPECT_EQ(EngineDataP->WarningKazu, x.warnings);
  EXPECT_EQ(BasicDataP->PrgKazuInFile, x.count);
  Bounds got;
  if (fam == kW) {
    for (const PrgDataW& p : BasicDataP->vecPrgW) got.emplace_back(p.StartLine, p.EndLine);
  } else if (fam == kA) {
    for (const PrgDataA& p : BasicDataP->vecPrgA) got.emplace_back(p.StartLine, p.EndLine);
  } else if (!x.prgs.empty()) {
    // Read only when the case expects programs. The NH lists end at the first -1 in StartLineList
    // or after kNhPrgSlots slots, and EndLineList must hold -1 at that same slot, so both lists
    // end together.
    for (int k = 0; k < kNhPrgSlots && BasicDataP->StartLineList[k] != -1; ++k)
      got.emplace_back(BasicDataP->StartLineList[k], BasicDataP->EndLineList[k]);
    EXPECT_EQ(BasicDataP->EndLineList[got.size()], -1);
  }
  // An NH case that expects no programs compares an empty list without reading the NH lists.
  EXPECT_EQ(got, x.prgs);
  // The layout pass keeps every working text once it has built the records.
  for (size_t i = 0; fam != kN && i < c.lines.size(); ++i) {
    // Wide kept texts are converted to multibyte so that both families compare as std::string.
    std::string kept = fam == kW ? WCsToMbStr(BasicDataP->vecSrcW[i].KeptStr) : BasicDataP->vecSrcA[i].KeptStr.str();
    EXPECT_EQ(kept, x.prgs.empty() ? "" : Work(fam, i)) << i;
  }
}

// Each family starts from ResetForRequest and SetUpFile in the case language, so no count, record
// or list carries over between families.
template <class Fn>
void RunCase(const Case& c, Fn member) {
  for (int fam : {kW, kA, kN}) {
    ResetForRequest(enginekit::InLang(kReset, c.lang));
    SetUpFile(c.lang);
    Load(fam, kWork, c.lines);
    // The capture starts right before the member runs, so the compared text is what the member
    // prints.
    plat::ConCapture cap;
    const int r = member(fam);
    EXPECT_EQ(cap.Text(), U8(c.e[fam].text)) << c.name << " / " << FamName(fam);
    Check(fam, c, c.e[fam], r);
  }
}

// ---- presence pass ----

const Case kPresence[] = {
    {"both found", 1, {"PRG START", " RET", " END"}, {{0, 0, 2, 0, 0, ""}, {0, 0, 2, 0, 0, ""}, {0, 0, 2, 0, 0, ""}}},
    {"no START",
     1,
     {" LD GR1,A", " END"},
     {{-1, 0, 330, 1, 0, "Error : START description is not found anywhere. \nSTART assembler instruction is expected. \n"},
      {-1, 0, 330, 1, 0, "Error : START description is not found anywhere. \nSTART assembler instruction is expected. \n"},
      {-1, 0, 330, 1, 0, "Error : START is not found anywhere. \nSTART assembler instruction is expected. \n"}}},
    {"START only inside longer words, constants and comments",
     0,
     {" LAD GR1,STARTV", " CALL RESTART ", " DC 'START'", " DC 'LET''S START.'", " NOP ; START", " END"},
     {{-1, 0, 330, 1, 0, "エラー： START アセンブラ命令 が どこにもない。\n"},
      {-1, 0, 330, 1, 0, "エラー： START アセンブラ命令 が どこにもない。\n"},
      {-1, 0, 330, 1, 0, "エラー： START アセンブラ命令 が どこにもない。\n"}}},
    {"no END",
     1,
     {"PRG START", " RET", " JUMP ENDLP", " DC 'END'", " NOP ;END"},
     {{-3, 0, 330, 1, 0, "Error : END description is not found anywhere. \nEND assembler instruction is expected. \n"},
      {-3, 0, 330, 1, 0, "Error : END description is not found anywhere. \nEND assembler instruction is expected. \n"},
      {-3, 0, 330, 1, 0, "Error : END is not found anywhere. \nEND assembler instruction is expected. \n"}}},
    {"END before START",
     0,
     {" END", "PRG START"},
     {{-4, 1, 0, 1, 0, "エラー： 2 行目： START アセンブラ命令 の後の行に END アセンブラ命令が必要。\n"},
      {-4, 1, 0, 1, 0, "エラー： 2 行目： START アセンブラ命令 の後の行に END アセンブラ命令が必要。\n"},
      {-4, 1, 0, 1, 0, "エラー： 2 行目： START アセンブラ命令 の後の行に END アセンブラ命令が必要。\n"}}},
    {"START from the first column, END with a glued semicolon",
     1,
     {"START", " RET", " END;"},
     {{0, 0, 2, 0, 0, ""},
      {0, 0, 2, 0, 0, ""},
      {-3, 0, 330, 2, 0,
       "Error : END is not found anywhere. \nEND assembler instruction is expected. \n"
       " A space is expected at the right side of END instruction. \nSpce. 2.1 (4) in a case of Without operand. \n"}}},
    {"START with a glued semicolon",
     1,
     {"PRG START;", " RET", " END"},
     {{0, 0, 2, 0, 0, ""},
      {0, 0, 2, 0, 0, ""},
      {-1, 0, 330, 2, 0,
       "Error : START is not found anywhere. \nSTART assembler instruction is expected. \n"
       " A space is expected at the right side of START instruction. (Spec. 4.2 (4) in a case of Without operand.)  "}}},
    {"full-width blank after START",
     0,
     {"PRG START　", " RET", " END"},
     {{0, 0, 2, 0, 0, ""},
      {0, 0, 2, 0, 0, ""},
      {-1, 0, 330, 3, 0,
       "エラー： START アセンブラ命令 が どこにもない。\n"
       "エラー： 1 行目：  \"START　\"  START の右（直後）に全角の空白がある。　 CASL2では全角の空白は使えない。　 "
       "CASL2では半角の空白を使う。"
       "エラー： 1 行目： START の文字はある。けれども、  START の右に全角の空白がある。 全角の空白文字は使えない。　"}}},
    {"full-width blank before START",
     1,
     {"PRG　START ; begin", " RET", " END"},
     {{0, 0, 2, 0, 0, ""},
      {0, 0, 2, 0, 0, ""},
      {0, 0, 2, 0, 0, ""}}},
    {"full-width blank after END",
     1,
     {"PRG START", " RET", " END　"},
     {{0, 0, 2, 0, 0, ""},
      {0, 0, 2, 0, 0, ""},
      {-3, 0, 330, 3, 0,
       "Error : END is not found anywhere. \nEND assembler instruction is expected. \n"
       "Error : line 3:  \"END　\"  There is a 2-byte space at the end of END. Not a 2-byte space but a 1-byte space is "
       "allowed to be used in casl2.  Remove off the 2-byte space at the end of the END. "
       " There is a 2-byte space at the right side of END instruction. The 2-byte space is not allowed for use in "
       "CASL2. It should be replaced with a 1-byte space, or deleted. "}}},
    {"full-width blank before END and a glued semicolon",
     0,
     {"PRG START", " RET", "　END;"},
     {{0, 0, 2, 0, 0, ""},
      {0, 0, 2, 0, 0, ""},
      {-3, 0, 330, 3, 0,
       "エラー： END アセンブラ命令 が どこにもない。\n"
       "エラー： 3 行目： '　END;' END の左（直前）に全角の空白がある。　 CASL2では全角の空白は使えない。　 "
       "CASL2では半角の空白を使う。"
       "エラー： 3 行目： END の文字はある。けれども、  ENDの左に全角の空白がある。 全角の空白文字は使えない。　"}}},
    {"full-width blank before END, English",
     1,
     {"PRG START", " RET", "　END;"},
     {{0, 0, 2, 0, 0, ""},
      {0, 0, 2, 0, 0, ""},
      {-3, 0, 330, 3, 0,
       "Error : END is not found anywhere. \nEND assembler instruction is expected. \n"
       "Error : line 3: '　END;' There is a 2-byte space at the front of END. A 2-byte space is not allowed to be "
       "used in casl2. A 1-byte space is allowed to be used in casl2.  Remove off the 2-byte space at the front of "
       "the END. "
       " There is a 2-byte space at the left side of END instruction. The 2-byte space is not allowed for use in "
       "CASL2. It should be replaced with a 1-byte space, or deleted. "}}},
    {"full-width blank before START, NH presence",
     1,
     {"PRG　START;", " RET", " END"},
     {{0, 0, 2, 0, 0, ""},
      {0, 0, 2, 0, 0, ""},
      {-1, 0, 330, 3, 0,
       "Error : START is not found anywhere. \nSTART assembler instruction is expected. \n"
       "Error : line 1:  \"　START;\"  There is a 2-byte space at the front of START. A 2-byte space is not allowed "
       "to be used in casl2. A 1-byte space is allowed to be used in casl2. Remove off the 2-byte space at the front "
       "of the START. "
       " There is a 2-byte space at the left side of START instruction. The 2-byte space is not allowed for use in "
       "CASL2. It should be replaced with a 1-byte space, or deleted. "}}},
    // A label or an operand may be named START: only the opcode counts, and the NH
    // hints find nothing to explain either.
    {"START as a label and as an operand",
     1,
     {"START LD GR1,N", " JUMP START", " LAD GR1,START", "START　RET", " JUMP START;", " END"},
     {{-1, 0, 330, 1, 0, "Error : START description is not found anywhere. \nSTART assembler instruction is expected. \n"},
      {-1, 0, 330, 1, 0, "Error : START description is not found anywhere. \nSTART assembler instruction is expected. \n"},
      {-1, 0, 330, 1, 0, "Error : START is not found anywhere. \nSTART assembler instruction is expected. \n"}}},
    {"END as a label and as an operand",
     0,
     {"PRG START", " JPL END", "END RET", " LAD GR1,END", "END　NOP", " JUMP END;"},
     {{-3, 0, 330, 1, 0, "エラー： END アセンブラ命令 が どこにもない。\n"},
      {-3, 0, 330, 1, 0, "エラー： END アセンブラ命令 が どこにもない。\n"},
      {-3, 0, 330, 1, 0, "エラー： END アセンブラ命令 が どこにもない。\n"}}},
};

// Presence codes are 0 when both are found, -1 with no START opcode, -3 with no END opcode and -4
// when the only END comes before the START. W and A accept every glued semicolon and full-width
// blank in these rows. CkStartEndExistNH refuses them, except a full-width blank before a START
// that a blank follows, and prints hints. A keyword inside a longer word, a constant, a comment, a
// label or an operand never counts.
TEST_F(StartEndPass, PresencePassFindsStartAndEnd) {
  // StartEnd10W, StartEnd10NA and CkStartEndExistNH form the presence pass of the three families.
  for (const Case& c : kPresence)
    RunCase(c, [](int fam) { return fam == kW ? StartEnd10W() : fam == kA ? StartEnd10NA() : CkStartEndExistNH(); });
}

// ---- layout pass ----

// The narrow warning: one line.
#define NO_RET_EN_A                                                                                                  \
  "Warning : line 6: The 2nd program: There is not any RET opcode at all there. It may run out of control. It may " \
  "go into an infinite loop. Is this your intention? If not, you should add the code. A space is expected at the "   \
  "both sides of RET. \n"
// These warning macros serve the A and NH columns, whose RET warning stays on one line. The W
// column spells its own form, split with newlines and a Note.
#define NO_RET_JA_A                                                        \
  "警告： 6 行目： 2 番目のプログラム： RET 命令が一つもない。 暴走の可能性が大きい。 " \
  "あるいは、無限ループに入り、実行が終了しない。意図的でなければ修正が必要です。 "        \
  "あるいは、RET の 右 又は 左 に空白が必要です。 \n"
#define NO_RET_1ST_EN_A                                                                                      \
  "Warning : line 4: The 1st program: There is not any RET opcode at all there. It may run out of control. It "  \
  "may go into an infinite loop. Is this your intention? If not, you should add the code. A space is expected at " \
  "the both sides of RET. \n"
const std::vector<std::string> kThreePrgs = {"A START", " RET",      " END", "B START", " NOP ; RET",
                                             " END",    "C START",   " NOP", " END"};

// Seven programs of three lines each, one more than the six the NH family accepts.
std::vector<std::string> SevenPrgs() {
  std::vector<std::string> lines;
  for (int k = 0; k < 7; ++k) {
    lines.push_back("P" + std::to_string(k) + " START");
    lines.push_back(" RET");
    lines.push_back(" END");
  }
  return lines;
}
Bounds PrgBounds(int n) {
  Bounds b;
  for (int k = 0; k < n; ++k) b.emplace_back(3 * k, 3 * k + 2);
  return b;
}

// W and A layout codes: -1 START in the first column, -2 label errors (the programs are still
// built), -3 END after a full-width blank, -4 more START than END, -5 fewer, -6 END before START,
// -7 a START before the previous END. For the order errors the NH column still builds programs,
// such as {0,3},{1,4} when B opens inside A. It stops at six programs and leaves PrgKazuInFile 0,
// where W and A accept seven.
const Case kLayout[] = {
    {"one program",
     1,
     {"PRG START", " LD GR1,A", " RET", "A DC 1", " END"},
     {{0, 0, 4, 0, 0, "There is one program found in it.\n\n", {{0, 4}}, 1},
      {0, 0, 4, 0, 0, "There is one program found in it.\n\n", {{0, 4}}, 1},
      {0, 0, 4, 0, 0, "There is 1 program in it. (Assembler)\n\n", {{0, 4}}, 1}}},
    {"keywords inside longer words, constants and comments do not count",
     0,
     {"PRG START", " LAD GR1,STARTV", "LOOP JUMP ENDLP ; go to END", " DC 'LET''S START.'", " DC 'X END'",
      " NOP ; RET", " RET", " END"},
     {{0, 0, 7, 0, 0, "  1 個のプログラムがある。 \n\n", {{0, 7}}, 1},
      {0, 0, 7, 0, 0, "  1 個のプログラムがある。 \n\n", {{0, 7}}, 1},
      {0, 0, 7, 0, 0, "  1 個のプログラムがある。\n\n", {{0, 7}}, 1}}},
    {"START from the first column",
     1,
     {"START", " RET", " END"},
     {{-1, 0, 0, 1, 0, "Error : START is not found anywhere.\nA space is expected at the left side of the START. \n"},
      {-1, 0, 0, 1, 0, "Error : START is not found anywhere. \nA space is expected at the left side of the START. \n"},
      {1, 0, 330, 1, 0,
       "Error : START is not found anywhere. \nA space is expected at the left side of the START. \n"}}},
    {"START from the first column, Japanese",
     0,
     {"START", " RET", " END"},
     {{-1, 0, 0, 1, 0, "エラー： START アセンブラ命令 が どこにもない。 \nSTART の左に空白が必要です\n"},
      {-1, 0, 0, 1, 0, "エラー： START アセンブラ命令 が どこにもない。 \nSTART の左に空白が必要。\n"},
      {1, 0, 330, 1, 0, "エラー： START アセンブラ命令 が どこにもない。 \nSTART の左に空白が必要。\n"}}},
    {"START without label, END with label",
     1,
     {" START", " RET", "E END"},
     {{-2, 0, 2, 2, 0,
       "Error : line 1: A label name is expected at the left side of START assembler instruction. \n"
       "Error : line 3: There is a label at the left side of the END assembler instruction. \nIt is of no use. \n"
       "There is one program found in it.\n\n",
       {{0, 2}}, 1},
      {-2, 0, 2, 2, 0,
       "Error : line 1: A label is expected at the left side of the START assembler instruction. \n"
       "Error : line 3: There is a label at the left side of the END assembler instruction. It is of no use. \n"
       "There is one program found in it.\n\n",
       {{0, 2}}, 1},
      {0, 0, 2, 2, 0,
       "Error : line 1: A label name is expected at the left side of START. \n"
       "Error : line 3: There is a label at the left side of END assembler instruction. \n"
       "A label at the left side of the END is of no use. \n"
       "There is 1 program in it. (Assembler)\n\n",
       {{0, 2}}, 1}}},
    {"START without label, END with label, Japanese",
     0,
     {"\tSTART", " RET", "E END"},
     {{-2, 0, 2, 2, 0,
       "エラー： 1 行目： START アセンブラ命令の左にラベルが必要です。 \n"
       "エラー： 3 行目： END アセンブラ命令の左にラベルがある。 \n"
       "END アセンブラ命令の左のラベルには、CASL2 仕様上の役目はないので不要である。\n"
       "  1 個のプログラムがある。 \n\n",
       {{0, 2}}, 1},
      {-2, 0, 2, 2, 0,
       "エラー： 1 行目： START アセンブラ命令の左にラベルが必要です。 \n"
       "エラー： 3 行目： END アセンブラ命令の左にラベルがある。 \n"
       "END アセンブラ命令の左のラベルには、CASL2 仕様上の役目はないので不要である。\n"
       "  1 個のプログラムがある。 \n\n",
       {{0, 2}}, 1},
      {0, 0, 2, 2, 0,
       "エラー： 1 行目： START アセンブラ命令の左にラベルが必要。 \n"
       "エラー： 3 行目： END アセンブラ命令の左にラベルがある。 \n"
       "  1 個のプログラムがある。\n\n",
       {{0, 2}}, 1}}},
    {"END after a full-width blank",
     1,
     {"PRG START", " RET", "　END"},
     {{-3, 0, 0, 2, 0,
       "Error : END is not found anywhere. \nThe END instruction defines the end of a program.\n"
       "A space is expected at the left side of the END. \n"
       " There is a 2-byte space at the left side of END instruction. The 2-byte space is not allowed for use in "
       "CASL2. It should be replaced with a 1-byte space, or deleted. "},
      {-3, 0, 0, 2, 0,
       "Error : END is not found anywhere. \nThe END instruction defines the end of a program.\n"
       "A space is expected at the left side of the END. \n"
       " There is a 2-byte space at the left side of END instruction. The 2-byte space is not allowed for use in "
       "CASL2. It should be replaced with a 1-byte space, or deleted. "},
      {3, 0, 330, 2, 0,
       "Error : END is not found anywhere. \nA space is expected at the left side of END. \n"
       " There is a 2-byte space at the left side of END instruction. The 2-byte space is not allowed for use in "
       "CASL2. It should be replaced with a 1-byte space, or deleted. "}}},
    {"END after a full-width blank, Japanese",
     0,
     {"PRG START", " RET", "　END"},
     {{-3, 0, 0, 2, 0,
       "エラー： END アセンブラ命令 が どこにもない。\nEND 命令は、プログラムの終わりを定義する。\n"
       "END の左には、空白が必要です。\n"
       "エラー： 3 行目： END の文字はある。けれども、  ENDの左に全角の空白がある。 全角の空白文字は使えない。　"},
      {-3, 0, 0, 2, 0,
       "エラー： END アセンブラ命令 が どこにもない。\nEND 命令は、プログラムの終わりを定義する。\n"
       "END の左には、空白が必要です。\n"
       "エラー： 3 行目： END の文字はある。けれども、  ENDの左に全角の空白がある。 全角の空白文字は使えない。　"},
      {3, 0, 330, 2, 0,
       "エラー： END アセンブラ命令 が どこにもない。 \nEND の左に空白が必要。\n"
       "エラー： 3 行目： END の文字はある。けれども、  ENDの左に全角の空白がある。 全角の空白文字は使えない。　"}}},
    {"more START than END, END with a glued semicolon",
     1,
     {"A START", " RET", " END;", "B START", " RET"},
     {{-4, 3, 2, 2, 0,
       "Error : (START > END): The program is not correctly closed. \n"
       "The number of START assembler instructions is different from that of END's. \n"
       "They should be the same. \n"
       "There are 2 START assembler instructions in a.cas. \n"
       "There are 1 END assembler instructions in a.cas. \n"
       " A space is expected at the right side of END instruction. (Spce. 2.1 (4) in a case of Without operand. "},
      {-4, 3, 2, 2, 0,
       "Error : (START > END): The program is not correctly closed. \n"
       "The number of the START assembler instructions is different from that of the END's. \n"
       "They should be the same. \n"
       "There are 2 START assembler instructions in a.cas. \n"
       "There are 1 END assembler instructions in a.cas. \n"
       " A space is expected at the right side of END instruction. (Spce. 2.1 (4) in a case of Without operand. "},
      {3, 3, 330, 2, 0,
       "Error : END is not found anywhere. \nA space is expected at the left side of END. \n"
       " A space is expected at the right side of END instruction. \nSpce. 2.1 (4) in a case of Without operand. \n"}}},
    {"more START than END, Japanese",
     0,
     {"A START", " RET", " END", "B START", " RET"},
     {{-4, 3, 2, 1, 0,
       "エラー： (START > END): プログラムが正しく閉じていない。\n"
       "START アセンブラ命令の個数と END アセンブラ命令の個数が異なる。 同数のはずです。 \n"
       "START アセンブラ命令 が ファイル(a.cas ) の中に全部で 2 個ある。 \n"
       "END アセンブラ命令 が ファイル(a.cas ) の中に全部で 1 個ある。 \n"},
      {-4, 3, 2, 1, 0,
       "エラー： *(START > END): プログラムが正しく閉じていない。\n"
       "START アセンブラ命令の個数と END アセンブラ命令の個数が異なる。 同数のはず。 \n"
       "START アセンブラ命令 が ファイル(a.cas ) の中に全部で 2 個ある。 \n"
       "END アセンブラ命令 が ファイル(a.cas ) の中に全部で 1 個ある。 \n"},
      {2, 3, 2, 1, 0,
       "エラー： *(START > END): プログラムが正しく閉じていない。\n"
       "START アセンブラ命令の個数と END アセンブラ命令の個数が異なる。 同数のはず。 \n"
       "START アセンブラ命令 が ファイル(a.cas ) の中に全部で 2 個ある。 \n"
       "END アセンブラ命令 が ファイル(a.cas ) の中に全部で 1 個ある。 \n"}}},
    {"more START than END, English NH",
     1,
     {"A START", " RET", " END", "B START", " RET"},
     {{-4, 3, 2, 1, 0,
       "Error : (START > END): The program is not correctly closed. \n"
       "The number of START assembler instructions is different from that of END's. \n"
       "They should be the same. \n"
       "There are 2 START assembler instructions in a.cas. \n"
       "There are 1 END assembler instructions in a.cas. \n"},
      {-4, 3, 2, 1, 0,
       "Error : (START > END): The program is not correctly closed. \n"
       "The number of the START assembler instructions is different from that of the END's. \n"
       "They should be the same. \n"
       "There are 2 START assembler instructions in a.cas. \n"
       "There are 1 END assembler instructions in a.cas. \n"},
      {2, 3, 2, 1, 0,
       "Error : (START > END): The program is not correctly closed. \n"
       "The number of START assembler instruction is different from from that of END's. They should be the same. \n"
       "There are 2 START assembler instructions in a.cas. \n"
       "There are 1 END assembler instructions in a.cas. \n"}}},
    {"fewer START than END",
     1,
     {"A START", " RET", " END", " END"},
     {{-5, 0, 3, 1, 0,
       "Error : (START < END): The program is not correctly closed.\n"
       "There is a differece between START and END in number.\n"
       "They should be the same in a program. \n"
       "There are 1 START assembler instructions in a.cas. \n"
       "There are 2 END assembler instructions in a.cas. \n"},
      {-5, 0, 3, 1, 0,
       "Error : (START < END): The program is not correctly closed. \n"
       "There is a differece in number between START and END. \n"
       "They should be the same in a program. \n"
       "There are 1 START assembler instructions in a.cas. \n"
       "There are 2 END assembler instructions in a.cas. \n"},
      {2, 0, 3, 1, 0,
       "Error : (START < END): The program is not correctly closed. \n"
       "There is a differece between START and END in number. \n"
       "They should be the same in a program. \n"
       "There are 1 START assembler instructions in a.cas. \n"
       "There are 2 END assembler instructions in a.cas. \n"}}},
    {"fewer START than END, Japanese",
     0,
     {"A START", " RET", " END", " END"},
     {{-5, 0, 3, 1, 0,
       "エラー： (START < END): プログラムが正しく閉じていない。 \n"
       "START アセンブラ命令の個数と END アセンブラ命令の個数が異なる。 \n"
       "同数のはずです。\n"
       "START アセンブラ命令 が ファイル( a.cas ) の中に全部で 1 個ある。 \n"
       "END アセンブラ命令 が ファイル( a.cas ) の中に全部で 2 個ある。 \n"},
      {-5, 0, 3, 1, 0,
       "エラー： (START < END): プログラムが正しく閉じていない。 \n"
       "START アセンブラ命令の個数と END アセンブラ命令の個数が異なる。 \n"
       "同数のはず。\n"
       "START アセンブラ命令 が ファイル( a.cas ) の中に全部で 1 個ある。 \n"
       "END アセンブラ命令 が ファイル( a.cas ) の中に全部で 2 個ある。 \n"},
      {2, 0, 3, 1, 0,
       "エラー： (START < END): プログラムが正しく閉じていない。 \n"
       "START アセンブラ命令の個数と END アセンブラ命令の個数が異なる。 \n"
       "同数のはず。\n"
       "START アセンブラ命令 が ファイル( a.cas ) の中に全部で 1 個ある。 \n"
       "END アセンブラ命令 が ファイル( a.cas ) の中に全部で 2 個ある。 \n"}}},
    {"second program opens before the first closes",
     1,
     {"A START", "B START", " RET", " END", " END"},
     {{-7, 1, 4, 1, 0, "Error : line 4: START and END are out of order. \nSTART should be followed by END.\n"},
      {-7, 1, 4, 1, 0, "Error : line 4: START and END are out of order. \nSTART should be followed by END.\n"},
      {0, 1, 4, 1, 0,
       "Error : line 4: START and END are out of order. \nThere are 2 programs in it. (Assembler)\n\n",
       {{0, 3}, {1, 4}}, 2}}},
    {"second program opens before the first closes, Japanese",
     0,
     {"A START", "B START", " RET", " END", " END"},
     {{-7, 1, 4, 1, 0, "エラー： 4 行目：  START と END アセンブラ命令 が逆順です。 \n"},
      {-7, 1, 4, 1, 0, "エラー： 4 行目：  START と END アセンブラ命令 が逆順。 \n"},
      {0, 1, 4, 1, 0, "エラー： 4 行目：  START と END アセンブラ命令 が逆順。 \n  2 個のプログラムがある。\n\n",
       {{0, 3}, {1, 4}}, 2}}},
    {"END before START",
     1,
     {" END", "A START", " RET"},
     {{-6, 1, 0, 1, 0, "Error : line 1: START and END are out of order. \nSTART should be followed by END. \n"},
      {-6, 1, 0, 1, 0, "Error : line 1: START and END are out of order. \nEND should follow START.\n"},
      {0, 1, 0, 1, 1,
       "Error : line 1: START and END are out of order. \nThere is 1 program in it. (Assembler)\n\n"
       "Warning : line 1: The 1st program: There is not any RET opcode at all there. It may run out of control. It "
       "may go into an infinite loop. Is this your intention? If not, you should add the code. A space is expected at "
       "the both sides of RET. \n",
       {{1, 0}}, 1}}},
    {"END before START, Japanese",
     0,
     {" END", "A START", " RET"},
     {{-6, 1, 0, 1, 0, "エラー： 1 行目： START と END アセンブラ命令 が逆順です。 \n"},
      {-6, 1, 0, 1, 0, "エラー： 1 行目： START と END アセンブラ命令 が逆順。 \n"},
      {0, 1, 0, 1, 1,
       "エラー： 1 行目： START と END アセンブラ命令 が逆順。 \n  1 個のプログラムがある。\n\n"
       "警告： 1 行目： 1 番目のプログラム： RET 命令が一つもない。 暴走の可能性が大きい。 "
       "あるいは、無限ループに入り、実行が終了しない。意図的でなければ修正が必要です。 "
       "あるいは、RET の 右 又は 左 に空白が必要です。 \n",
       {{1, 0}}, 1}}},
    // Compiled programs and their libraries name labels START, END and RET: the
    // passes take the keywords only as opcodes.
    {"labels and operands named START, END and RET",
     1,
     {"MAIN START", " LD GR1,N", "START SUBA GR1,ONE", " JZE RET", " JUMP START", "RET JPL END", " LAD GR1,END",
      "END RET", "N DC 3", "ONE DC 1", " END", "SUB START", "RET NOP", " JUMP RET", "END RET", " END"},
     {{0, 11, 15, 0, 0, "There are 2 programs found in it.\n\n", {{0, 10}, {11, 15}}, 2},
      {0, 11, 15, 0, 0, "There are 2 programs found in it.\n\n", {{0, 10}, {11, 15}}, 2},
      {0, 11, 15, 0, 0, "There are 2 programs in it. (Assembler)\n\n", {{0, 10}, {11, 15}}, 2}}},
    {"RET as a label and as an operand is no RET",
     1,
     {"A START", " JUMP RET", "RET NOP", " END"},
     {{0, 0, 3, 0, 1,
       "There is one program found in it.\n\n"
       "Warning : line 4: The 1st program: There is not any RET opcode at all there. It may run out of control. It "
       "may go into an infinite loop. \nIs this your intention? If not, you should add the code. \n"
       "Note: A space is expected at the both sides of RET. \n",
       {{0, 3}}, 1},
      {0, 0, 3, 0, 1, "There is one program found in it.\n\n" NO_RET_1ST_EN_A, {{0, 3}}, 1},
      {0, 0, 3, 0, 1, "There is 1 program in it. (Assembler)\n\n" NO_RET_1ST_EN_A, {{0, 3}}, 1}}},
    {"only the first program without RET is warned about",
     1,
     kThreePrgs,
     {{0, 6, 8, 0, 1,
       "There are 3 programs found in it.\n\n"
       "Warning : line 6: The 2nd program: There is not any RET opcode at all there. It may run out of control. It "
       "may go into an infinite loop. \nIs this your intention? If not, you should add the code. \n"
       "Note: A space is expected at the both sides of RET. \n",
       {{0, 2}, {3, 5}, {6, 8}}, 3},
      {0, 6, 8, 0, 1, "There are 3 programs found in it.\n\n" NO_RET_EN_A, {{0, 2}, {3, 5}, {6, 8}}, 3},
      {0, 6, 8, 0, 1, "There are 3 programs in it. (Assembler)\n\n" NO_RET_EN_A, {{0, 2}, {3, 5}, {6, 8}}, 3}}},
    {"only the first program without RET is warned about, Japanese",
     0,
     kThreePrgs,
     {{0, 6, 8, 0, 1,
       "  3 個のプログラムがある。 \n\n"
       "警告： 6 行目： 2 番目のプログラム： RET 命令が一つもない。 暴走の可能性が大きい。 "
       "あるいは、無限ループに入り、実行が終了しない。\n"
       "意図的でなければ修正が必要です。 NOTE: RET の 右 又は 左 に空白が必要です。 \n",
       {{0, 2}, {3, 5}, {6, 8}}, 3},
      {0, 6, 8, 0, 1, "  3 個のプログラムがある。 \n\n" NO_RET_JA_A, {{0, 2}, {3, 5}, {6, 8}}, 3},
      {0, 6, 8, 0, 1, "  3 個のプログラムがある。\n\n" NO_RET_JA_A, {{0, 2}, {3, 5}, {6, 8}}, 3}}},
    {"seven programs",
     1,
     SevenPrgs(),
     {{0, 18, 20, 0, 0, "There are 7 programs found in it.\n\n", PrgBounds(7), 7},
      {0, 18, 20, 0, 0, "There are 7 programs found in it.\n\n", PrgBounds(7), 7},
      {0, 18, 20, 2, 0,
       "Error : The number of START assembler instructions should be reduced. \n"
       "The number of the programs in a src fileis limited to 6.\n"
       "Error : The number of END assembler instructions should be reduced. \n"
       "The number of the programs is limited to 6 in a source code file. \n",
       PrgBounds(6), 0}}},
    {"seven programs, Japanese",
     0,
     SevenPrgs(),
     {{0, 18, 20, 0, 0, "  7 個のプログラムがある。 \n\n", PrgBounds(7), 7},
      {0, 18, 20, 0, 0, "  7 個のプログラムがある。 \n\n", PrgBounds(7), 7},
      {0, 18, 20, 2, 0,
       "エラー： START アセンブラ命令の数を減らす必要がある。 \n"
       "このアセンブラでは、一つのファイルの中のプログラムの数は \n"
       "6 個に制限されています。\n"
       "エラー： END アセンブラ命令の数を減らす必要がある。\n"
       " このアセンブラでは、一つのファイルの中のプログラムの数は \n"
       "6 個以下に制限されています。\n",
       PrgBounds(6), 0}}},
};

int Layout(int fam) { return fam == kW ? StartEnd20W() : fam == kA ? StartEnd20NA() : StartEnd20N(); }

TEST_F(StartEndPass, LayoutPassBuildsThePrograms) {
  for (const Case& c : kLayout) RunCase(c, Layout);
}

// ---- message records of the wide engines ----

std::vector<std::string> TextsOf(const TMsgRecW& rec) {
  std::vector<std::string> out;
  for (const std::wstring& t : rec.Text) {
    // An empty slot ends the message, and later slots are not read.
    if (t.empty()) break;
    out.push_back(U8(t));
  }
  return out;
}

// The first call runs on the fixture's starting state without ResetForRequest. The later calls
// reset in the case language before loading.
TEST_F(StartEndPass, WidePassesKeepWhatTheyPrinted) {
  plat::ConCapture quiet;
  Load(kW, kWork, {"START", " RET", " END"});
  StartEnd20W();
  ASSERT_EQ(MsgStoreP->Records.size(), 1u);
  const TMsgRecW& none = MsgStoreP->Records[0];
  // Across these tests Kind is 100 for an error record, 200 for a warning and 0 for the program
  // count note. Line is zero-based.
  EXPECT_EQ(none.Kind, 100);
  EXPECT_EQ(none.Line, 0);
  EXPECT_EQ(U8(none.Head), "Error: ");
  EXPECT_EQ(TextsOf(none),
            (std::vector<std::string>{"START is not found anywhere.", "A space is expected at the left side of the START. "}));
  EXPECT_TRUE(none.TrailerA.empty());
  EXPECT_TRUE(none.TrailerW.empty());

  ResetForRequest(enginekit::InLang(kReset, 0));
  SetUpFile(0);
  Load(kW, kWork, {" END", "PRG START"});
  StartEnd10W();
  ASSERT_EQ(MsgStoreP->Records.size(), 1u);
  EXPECT_EQ(MsgStoreP->Records[0].Line, 1);
  EXPECT_EQ(U8(MsgStoreP->Records[0].Head), U8("エラー： "));

  ResetForRequest(enginekit::InLang(kReset, 1));
  SetUpFile(1);
  Load(kW, kWork, {" START", " RET", "E END"});
  StartEnd20W();
  ASSERT_EQ(MsgStoreP->Records.size(), 3u);
  EXPECT_EQ(MsgStoreP->Records[0].Line, 0);
  EXPECT_EQ(MsgStoreP->Records[1].Line, 2);
  EXPECT_EQ(TextsOf(MsgStoreP->Records[1]),
            (std::vector<std::string>{"There is a label at the left side of the END assembler instruction. ",
                                      "It is of no use. "}));
}

TEST_F(StartEndPass, WideRetWarningRecordSplitsItsLines) {
  plat::ConCapture quiet;
  Load(kW, kWork, kThreePrgs);
  StartEnd20W();
  ASSERT_EQ(MsgStoreP->Records.size(), 2u);
  const TMsgRecW& count = MsgStoreP->Records[0];
  EXPECT_EQ(count.Kind, 0);
  EXPECT_EQ(count.Line, 0);
  EXPECT_TRUE(count.Head.empty());
  // The count note keeps its sentence in one slot, without the blank line that follows it on the
  // console.
  EXPECT_EQ(TextsOf(count), std::vector<std::string>{"There are 3 programs found in it."});
  const TMsgRecW& warn = MsgStoreP->Records[1];
  EXPECT_EQ(warn.Kind, 200);
  EXPECT_EQ(warn.Line, 5);
  EXPECT_EQ(U8(warn.Head), "Warning: ");
  EXPECT_EQ(TextsOf(warn), (std::vector<std::string>{
                               "The 2nd program: There is not any RET opcode at all there. ",
                               "It may run out of control. It may go into an infinite loop. ",
                               "Is this your intention? If not, you should add the code. ",
                               "Note: A space is expected at the both sides of RET. ",
                           }));

  // In Japanese the same warning splits into five slots at other places than the English one.
  ResetForRequest(enginekit::InLang(kReset, 0));
  SetUpFile(0);
  Load(kW, kWork, kThreePrgs);
  StartEnd20W();
  ASSERT_EQ(MsgStoreP->Records.size(), 2u);
  EXPECT_EQ(U8(MsgStoreP->Records[1].Head), U8("警告： "));
  EXPECT_EQ(TextsOf(MsgStoreP->Records[1]), (std::vector<std::string>{
                                                U8("2 番目のプログラム： "),
                                                U8("RET 命令が一つもない。 暴走の可能性が大きい。 "),
                                                U8("あるいは、無限ループに入り、実行が終了しない。"),
                                                U8("意図的でなければ修正が必要です。 "),
                                                U8("NOTE: RET の 右 又は 左 に空白が必要です。 "),
                                            }));
}

// The narrow families keep no records.
TEST_F(StartEndPass, NarrowPassesKeepNoRecords) {
  // Even for an input that breaks the label and count rules, neither narrow family adds a record.
  plat::ConCapture quiet;
  for (int fam : {kA, kN}) {
    ResetForRequest(enginekit::InLang(kReset, 1));
    SetUpFile(1);
    Load(fam, kWork, {" START", " RET", "E END", " END"});
    fam == kA ? StartEnd20NA() : StartEnd20N();
    EXPECT_TRUE(MsgStoreP->Records.empty()) << FamName(fam);
  }
}

// ---- the keyword walk ----

// A line and what each form finds in it. Bits: START 1, END 2, RET 4.
struct FormLine {
  // The line and the keyword bits each form must report for it.
  const char* text;
  unsigned bare, spaced;
};

// check(line, text, form, want, name) for every line, narrow and wide, in both forms.
template <size_t N, class Check>
void EachForm(const FormLine (&lines)[N], Check check) {
  // Each line is checked four times: narrow and wide, bare and spaced. The wide text comes from
  // MbStrToWStr, so both widths see the same characters.
  for (const FormLine& l : lines) {
    const std::string narrow(l.text);
    const std::wstring wide = MbStrToWStr(narrow);
    check(l, std::string_view(narrow), kw::Bare<char>, l.bare, "bare");
    check(l, std::string_view(narrow), kw::Spaced<char>, l.spaced, "spaced");
    check(l, std::wstring_view(wide), kw::Bare<wchar_t>, l.bare, "bare");
    check(l, std::wstring_view(wide), kw::Spaced<wchar_t>, l.spaced, "spaced");
  }
}

// The passes take a keyword only as the line's opcode: the first word after the leading
// blanks, else the word after the label; a word alone in the first column is an opcode
// that lost its blank (the layout form then refuses it). A full-width blank separates
// as a blank would, so the hints can explain it.
TEST(KeywordWalk, OnlyTheOpcodeCounts) {
  // The rows cover labels, a non-ASCII one among them, keywords used as labels or operands (" JPL
  // END" gives 0 and "END RET" gives 4 for RET), words that only contain a keyword, quoted
  // constants, comments, and empty and blank lines.
  const FormLine kLines[] = {
      {"PRG START", 1, 1},
      {"E END", 2, 2},
      {"\tRET", 4, 4},
      {" END;", 2, 2},
      {"表 START", 1, 1},
      {"START", 1, 0},
      {"START ; begins here", 1, 0},
      {"END;", 2, 0},
      {"　END", 2, 0},
      {"X　END", 2, 0},
      {"START LD GR1,A", 0, 0},
      {"END RET", 4, 4},
      {"RET NOP", 0, 0},
      {"END　RET", 4, 0},
      {" JPL END", 0, 0},
      {" LAD GR1,START", 0, 0},
      {"A B END", 0, 0},
      {" ENDLP", 0, 0},
      {" DC 'END'", 0, 0},
      {" ;END", 0, 0},
      {"", 0, 0},
      {"   ", 0, 0},
      // ム then @: its trail byte and the @ are no full-width blank.
      {"\x83\x81" "@END", 0, 0},
  };
  // Ch follows the view type, so one lambda serves both widths.
  EachForm(kLines, [](const FormLine& l, auto line, auto accept, unsigned want, const char* form) {
    using Ch = typename decltype(line)::value_type;
    using W = kw::Word<Ch>;
    // The list must stay in START, END, RET order, because that order fixes the bits 1, 2 and 4.
    const std::basic_string_view<Ch> words[3] = {W::kStart, W::kEnd, W::kRet};
    // The list overload returns one bit per word in list order, so "END RET" gives 4: END is the
    // label there.
    EXPECT_EQ(kw::OpcodeHolds<Ch>(line, words, accept), want) << l.text << " / " << form << " / width " << sizeof(Ch);
    for (unsigned k = 0; k < 3; ++k) {
      // The single-word overload must agree with each bit: for "END RET" only k = 2 holds.
      EXPECT_EQ(kw::OpcodeHolds<Ch>(line, words[k], accept), ((want >> k) & 1u) != 0) << l.text << " / " << form;
    }
  });
}

// The quick refusal answers "spelt somewhere" exactly: every text of up to five
// characters from the keywords' letters, blanks, apostrophes, semicolons and a
// character past ASCII, against a plain search.
TEST(KeywordWalk, QuickRefusalIsExactlyASearch) {
  // The keywords' letters, the blank, the apostrophe, the semicolon and one byte past ASCII.
  const char kAlphabet[] = {'S', 'T', 'A', 'R', 'E', 'N', 'D', ' ', '\'', ';', '\x83'};
  const std::string_view words[3] = {"START", "END", "RET"};
  const std::wstring_view wwords[3] = {L"START", L"END", L"RET"};
  // END and ET share letters, so a partial END must not hide a following ET, as in "ENET".
  const std::string_view pair[2] = {"END", "ET"};
  const std::wstring_view wpair[2] = {L"END", L"ET"};
  // Each Speller is built from its word list and answers AnyIn for any text of its width.
  const kw::Speller<char, 3> spelt(words);
  const kw::Speller<wchar_t, 3> wspelt(wwords);
  const kw::Speller<char, 2> spelt2(pair);
  const kw::Speller<wchar_t, 2> wspelt2(wpair);
  std::string text;
  std::wstring wtext;
  // The reference answer: a plain find of each word.
  auto search = [](auto s, const auto& ws) {
    for (const auto& w : ws) {
      if (s.find(w) != decltype(s)::npos) return true;
    }
    return false;
  };
  std::vector<size_t> digits;
  // Lengths 0 to 5 over the 11-character alphabet give 1+11+121+1331+14641+161051 = 177156 texts
  // per width.
  for (size_t len = 0; len <= 5; ++len) {
    // digits is an odometer whose digit 0 is the least significant, and each digit indexes
    // kAlphabet.
    digits.assign(len, 0);
    for (;;) {
      text.clear();
      wtext.clear();
      for (size_t d : digits) {
        text.push_back(kAlphabet[d]);
        // The byte past ASCII becomes a single wide character past ASCII, so both texts have the
        // same length and positions.
        wtext.push_back(kAlphabet[d] == '\x83' ? wchar_t(0x30A6) : wchar_t(kAlphabet[d]));
      }
      const std::string_view v(text);
      const std::wstring_view wv(wtext);
      // ASSERT stops at the first disagreement and reports the text that caused it.
      ASSERT_EQ(spelt.AnyIn(v), search(v, words)) << text;
      ASSERT_EQ(wspelt.AnyIn(wv), search(wv, wwords)) << text;
      ASSERT_EQ(spelt2.AnyIn(v), search(v, pair)) << text;
      ASSERT_EQ(wspelt2.AnyIn(wv), search(wv, wpair)) << text;
      size_t k = 0;
      while (k < len && ++digits[k] == std::size(kAlphabet)) digits[k++] = 0;
      // k equal to len means every digit wrapped, so all texts of this length are done. For len 0
      // the loop body runs once, on the empty text.
      if (k == len) break;
    }
  }
}

}  // namespace
