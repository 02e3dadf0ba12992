// JMI, JNZ, JZE, JUMP, JPL, JOV, PUSH, CALL, SVC and POP: one table of lines run
// against every engine's member (AP's POP and NH's branches are dispatcher steps).
#include "InstrFamiliesTestKit.h"

namespace {

using namespace instrtest;

// Each Members array holds one member per engine, in engine order, for RunCase to index by e. The
// JUMP rows expect 0x6400, and 0x6401 with GR1, so the index register lands in the lowest digit.
const Members kJump{jump2NWCS, jump2NWPCS, jump2NACS, jump2APCS, jump2StepNH};
// The JPL error row shows every engine but NH naming "line=7" in its internal text.
const Members kJpl{jpl2NWCS, jpl2NWPCS, jpl2NACS, jpl2APCS, jpl2StepNH};
// JZE GR1 is refused everywhere with result 2, first word 0 and two errors, though each engine
// words the first error its own way.
const Members kJze{jze2NWCS, jze2NWPCS, jze2NACS, jze2APCS, jze2StepNH};
// The JMI, JUMP, JPL and PUSH rows give a lone comma and a preset word count of 0. Each prints
// DUP_COMMA and then its own internal text about word_kazu, and still ends with 2 words and one
// error.
const Members kJmi{jmi2NWCS, jmi2NWPCS, jmi2NACS, jmi2APCS, jmi2StepNH};
// PUSH 0,GR7 turns 0x7000 into 0x7007. On the comma row, PUSH's internal text is the only one
// ending in a line break.
const Members kPush{push2NWCS, push2NWPCS, push2NACS, push2APCS, push2StepNH};
// CALL gets the same lone comma but a preset count of 2, and prints only DUP_COMMA. CALL SUB,GR0
// returns 1 yet keeps the word 0x8000.
const Members kCall{call2NWCS, call2NWPCS, call2NACS, call2APCS, call2StepNH};
// WP's and AP's SVC members lack the CS suffix, and NH's is svc2. With one prior error, SVC
// returns 1, builds no word (first 0) and prints no warning.
const Members kSvc{svc2NWCS, svc2NWP, svc2NACS, svc2AP, svc2};
// POP GR7 turns 0x7100 into 0x7170 in one word, with count 1. POP LABEL keeps 0x7100 and reports
// an error. For a trailing comma, NA, AP and NH print "Warning: line=" rather than "Warning :
// line".
const Members kPop{pop2NWCS, pop2NWPCS, pop2NACS, pop2StepAP, pop2StepNH};

// The error every lone-comma row prints first; whatever follows it differs by member and preset
// word count.
#define DUP_COMMA "Error : line 7: Dupulication of comma. Or an operand is expected at the left side of the comma. \n"
// Both SVC warnings end without a line break, so the captured text must end exactly where these
// strings do.
#define SVC_EN                                                                                                    \
  "Warning : line 7: Do not write SVC 1 in the source code, or the comet2 will run out of control. SVC 1 expanded " \
  "in Macro IN and OUT instructions does not cause this problem. There is not any exact definition about SVC in "   \
  "the casl2 specification at present. "
#define SVC_JA                                                                                                  \
  "警告： 7 行目：  ソースコードに直接 SVC 命令を記述しないでください。SVC 1 の場合、COMET2 は暴走します。 " \
  "（将来のバージョンで修正します。）マクロ命令 IN, OUT の中で使われる SVC1, SVC2 については問題はおこりません。" \
  "COMET2 の仕様に現在のところ SVC の具体的な記述がなく動作は定まっていません。"

// Rows use designated initializers, so omitted fields keep the Case defaults: no warnings,
// operands unchecked, no prior errors, and second and count unchecked. Only the first JUMP row and
// the first POP row check second = 0, and only the first POP row checks count.
const Case kCases[] = {
    {.name = "JUMP LOOP",
     .fn = &kJump, .lang = 1, .in = {{"LOOP", "", "", ""}, "JUMP", 2},
     .text = All(""), .result = Each(0), .first = Each(0x6400), .words = Each(2), .errors = Each(0),
     .opsAfter = {"LOOP", "", "", ""}, .second = 0},
    {.name = "JUMP LOOP,GR1",
     .fn = &kJump, .lang = 1, .in = {{"LOOP,", "GR1", "", ""}, "JUMP", 2},
     .text = All(""), .result = Each(0), .first = Each(0x6401), .words = Each(2), .errors = Each(0),
     .opsAfter = {"LOOP", "GR1", "", ""}},
    {.name = "JPL L",
     .fn = &kJpl, .lang = 0, .in = {{"L", "", "", ""}, "JPL", 2},
     .text = All(""), .result = Each(0), .first = Each(0x6500), .words = Each(2), .errors = Each(0)},
    {.name = "JMI on a word count the address check did not set (NH only in a whole run)",
     .fn = &kJmi, .lang = 1, .in = {{",", "", "", ""}, "JMI", 0},
     .text = All(DUP_COMMA "some error about word_kazu[i]; !"),
     .result = Each(0), .first = Each(0x6100), .words = Each(2), .errors = Each(1)},
    {.name = "JUMP's internal text differs by engine",
     .fn = &kJump, .lang = 1, .in = {{",", "", "", ""}, "JUMP", 0},
     .text = {DUP_COMMA "some error about word_kazu.", DUP_COMMA "some error about word_kazu.",
              DUP_COMMA "some error about word_kazu[i]; in jze1(i).",
              DUP_COMMA "some error about word_kazu[i]; in jze1(line).",
              DUP_COMMA "some error about word_kazu[i]; in jze1(i)."},
     .result = Each(0), .first = Each(0x6400), .words = Each(2), .errors = Each(1)},
    {.name = "JPL's internal text names the line but in NH",
     .fn = &kJpl, .lang = 1, .in = {{",", "", "", ""}, "JPL", 0},
     .text = {DUP_COMMA "line=7: some error about word_kazu[i]; !", DUP_COMMA "line=7: some error about word_kazu[i]; !",
              DUP_COMMA "line=7: some error about word_kazu[i]; !", DUP_COMMA "line=7: some error about word_kazu[i]; !",
              DUP_COMMA "some error about word_kazu[i]; !"},
     .result = Each(0), .first = Each(0x6500), .words = Each(2), .errors = Each(1)},
    {.name = "PUSH's internal text ends its line",
     .fn = &kPush, .lang = 1, .in = {{",", "", "", ""}, "PUSH", 0},
     .text = All(DUP_COMMA "Some error about word_kazu[i]; !\n"),
     .result = Each(0), .first = Each(0x7000), .words = Each(2), .errors = Each(1)},
    {.name = "a preset word count of 2 keeps the internal text away",
     .fn = &kCall, .lang = 1, .in = {{",", "", "", ""}, "CALL", 2},
     .text = All(DUP_COMMA), .result = Each(0), .first = Each(0x8000), .words = Each(2), .errors = Each(1)},
    {.name = "JZE GR1 is refused; no word",
     .fn = &kJze, .lang = 1, .in = {{"GR1", "", "", ""}, "JZE", 2},
     .text = {"Error : line 7: The opcode JZE does not take a general register but an address constant as the first "
              "operand.  \nError : line 7: JZE does not take one of the general registers GR0-GR7 as the 1st operand. \n",
              "Error : line 7: \nThe 1st operand of JZE is an address constant. (Spec. of COMET2  1.2)\nThe opcode JZE "
              "does not take a general register as the 1st operand.\nError : line 7: JZE does not take a general "
              "register as the 1st operand. \n",
              "Error: line= 7: The opcode JZE does not take a general register but an address constant as the first "
              "operand.  \nError : line 7: JZE does not take one of the general registers GR0-GR7 as the 1st operand. \n",
              "Error: line= 7: The opcode JZE does not take a general register but an address constant as the first "
              "operand.  \nError : line 7: JZE does not take one of the general registers GR0-GR7 as the 1st operand. \n",
              "Error: line= 7: The opcode JZE does not take a general register but an address constant as the first "
              "operand.  \nError : line 7: JZE does not take one of the general registers GR0-GR7 as the 1st operand. \n"},
     .result = Each(2), .first = Each(0), .words = Each(2), .errors = Each(2)},
    {.name = "CALL SUB,GR0: the index register refused, the word kept",
     .fn = &kCall, .lang = 1, .in = {{"SUB,", "GR0", "", ""}, "CALL", 2},
     .text = All("Error : line 7: GR0 cannnot be used as an index register. \n"),
     .result = Each(1), .first = Each(0x8000), .words = Each(2), .errors = Each(1)},
    {.name = "PUSH 0,GR7",
     .fn = &kPush, .lang = 1, .in = {{"0,", "GR7", "", ""}, "PUSH", 2},
     .text = All(""), .result = Each(0), .first = Each(0x7007), .words = Each(2), .errors = Each(0)},
    {.name = "SVC 2: the word and a warning left without a line end",
     .fn = &kSvc, .lang = 1, .in = {{"2", "", "", ""}, "SVC", 2},
     .text = All(SVC_EN), .result = Each(0), .first = Each(0xF000), .words = Each(2), .errors = Each(0),
     .warnings = Each(1)},
    {.name = "SVC 1, Japanese",
     .fn = &kSvc, .lang = 0, .in = {{"1", "", "", ""}, "SVC", 2},
     .text = All(SVC_JA), .result = Each(0), .first = Each(0xF000), .words = Each(2), .errors = Each(0),
     .warnings = Each(1)},
    {.name = "after an earlier error: no word and no SVC warning",
     .fn = &kSvc, .lang = 1, .in = {{"2", "", "", ""}, "SVC", 2},
     .text = All(""), .result = Each(1), .first = Each(0), .words = Each(2), .errors = Each(1), .priorErrors = 1},

    {.name = "POP GR7 is one word; the operands after it go (NH keeps its fourth slot)",
     .fn = &kPop, .lang = 1, .in = {{"GR7", "", "", "X"}, "POP", 1},
     .text = All(""), .result = Each(0), .first = Each(0x7170), .words = Each(1), .errors = Each(0),
     .opsAfter = {"GR7", "", "", nullptr}, .second = 0, .count = 1},
    {.name = "POP GR7 with a comma: the comma warned about and cut",
     .fn = &kPop, .lang = 1, .in = {{"GR7,", "", "", ""}, "POP", 1},
     .text = {"Warning : line 7: A comma at the right side of GR7 is of no use. \n",
              "Warning : line 7: A comma at the right side of GR7 is of no use. \n",
              "Warning: line= 7: A comma at the right side of GR7 is of no use. \n",
              "Warning: line= 7: A comma at the right side of GR7 is of no use. \n",
              "Warning: line= 7: A comma at the right side of GR7 is of no use. \n"},
     .result = Each(0), .first = Each(0x7170), .words = Each(1), .errors = Each(0), .warnings = Each(1),
     .opsAfter = {"GR7", "", "", ""}},
    {.name = "POP LABEL is refused; the word stays #7100",
     .fn = &kPop, .lang = 1, .in = {{"LABEL", "", "", ""}, "POP", 1},
     .text = {"Error : line 7: LABEL: An exact register name is expected at the right side of POP. \n",
              "Error : line 7: LABEL: An exact register name is expected at the right side of POP. \n",
              "Error : line 7: LABEL: An exact register name is expected at the right side of POP. \n",
              "Error : line 7: LABEL: An exact register name is expected at the right side of POP. \n",
              "Error : line 7: LABEL: An exact register name is expected at the right side of POP. \n"},
     .result = Each(1), .first = Each(0x7100), .words = Each(1), .errors = Each(1)},
};

// Every row runs against all five engines. The language is set back to 0, Japanese by Case::lang,
// once the table is done.
TEST(JumpCallFamily, EveryEngineMember) {
  for (const Case& c : kCases) RunCase(c);
  ResetForRequest({.lang = 0});
}

// NH's POP leaves its fourth slot; the others empty all operands after the register.
TEST(JumpCallFamily, PopLeavesOnlyNHsFourthSlot) {
  // Fills all four operands. Every engine must empty operands 2 and 3 after the register, and all
  // but NH must empty operand 4 too.
  for (int e = 0; e < kEngs; ++e) {
    SCOPED_TRACE(EngName(e));
    ResetForRequest({.lang = 1});
    PutLine(e, LineIn({"GR2", "A", "B", "C"}, "POP", 1));
    int result = 0;
    RunCaptured(kPop[e], result);
    // Compares the whole operand array, so a leftover in any slot fails.
    EXPECT_EQ(GetLine(e).ops, (std::array<std::string, 4>{"GR2", "", "", e == kNH ? "C" : ""}));
  }
  ResetForRequest({.lang = 0});
}

// WP keeps the operand texts beside its buffers in step.
TEST(JumpCallFamily, WpPopSetsItsOperandTexts) {
  // WP only: POP on "GR2," must also leave the operand texts beside WP's record as GR2 without the
  // comma, with the other three empty.
  ResetForRequest({.lang = 1});
  PutLine(kWP, LineIn({"GR2,", "A", "B", "C"}, "POP", 1));
  int result = 0;
  RunCaptured(pop2NWPCS, result);
  // Reads WP's record itself to reach the Oprnd1Str to Oprnd4Str texts.
  const SrcDataW& ln = BasicDataP->vecSrcW[kLine];
  EXPECT_EQ(ln.Oprnd1Str.str(), L"GR2");
  EXPECT_TRUE(ln.Oprnd2Str.empty());
  EXPECT_TRUE(ln.Oprnd3Str.empty());
  EXPECT_TRUE(ln.Oprnd4Str.empty());
  ResetForRequest({.lang = 0});
}

}  // namespace
