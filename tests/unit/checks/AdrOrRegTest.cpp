// The first operand of the adr[,x] instructions and of POP, and the comma check of a
// lone register name: tables of lines run against every engine's member.
#include "InstrFamiliesTestKit.h"

namespace {

using namespace instrtest;

// Each member with the caller's mnemonic and names.
#define ADR_FIRST(m, ja, en)                                                          \
  Members{+[](int l) { return CkOpTypeOprndOneAdrNW(l, L##m, L##ja, L##en); },       \
          +[](int l) { return CkOpTypeOprndOneAdrWP(l, L##m, L##ja, L##en); },       \
          +[](int l) { return CkOpTypeOprndOneAdrNA(l, m, ja, en); },                \
          +[](int l) { return CkOpTypeOprndOneAdrAP(l, m, ja, en); },                \
          +[](int l) { return CkOpTypeOprndOneAdr(l, m, ja, en); }}
// The POP members take only the mnemonic, as a wide literal for the first two members and a narrow
// one for the rest, as in ADR_FIRST above. All three macros list the five members in the same
// order, so one index picks the same engine in every list and in each row's five texts.
#define LONE_REG(m)                                                              \
  Members{+[](int l) { return CkOpTypeOprndOneRegNW(l, L##m); },                 \
          +[](int l) { return CkOpTypeOprndOneRegWP(l, L##m); },                 \
          +[](int l) { return CkOpTypeOprndOneRegNA(l, m); },                    \
          +[](int l) { return CkOpTypeOprndOneRegAP(l, m); },                    \
          +[](int l) { return CkOpTypeOprndOneReg(l, m); }}
// Each comma-check member returns a bool, cast to int to fit the Members shape, so a true answer
// shows in the table as result 1. The fifth member is GRxLabelAll rather than a CkCommaNotNeeded
// variant. The rows below show three outcomes: GR1, under OUT answers 1 with one error, GR1, under
// LD answers 1 with no message, and GR1X, answers 0.
#define COMMA_NOT_NEEDED(m)                                                      \
  Members{+[](int l) { return static_cast<int>(CkCommaNotNeededNW(l, L##m)); },  \
          +[](int l) { return static_cast<int>(CkCommaNotNeededWP(l, L##m)); },  \
          +[](int l) { return static_cast<int>(CkCommaNotNeededNA(l, m)); },     \
          +[](int l) { return static_cast<int>(CkCommaNotNeededAP(l, m)); },     \
          +[](int l) { return static_cast<int>(GRxLabelAll(l, m)); }}

// The Japanese and English names passed here are printed in the head of the no-operand error. The
// JZE rows show this: their first line carries "Jump on Zero", or its Japanese name, after the
// line number.
const Members kJump = ADR_FIRST("JUMP", "無条件分岐命令", "Unconditional Jump");
const Members kJze = ADR_FIRST("JZE", "ゼロ分岐命令", "Jump on Zero");
const Members kCall = ADR_FIRST("CALL", "コール", "CALL subroutine");
const Members kPush = ADR_FIRST("PUSH", "プッシュ", "PUSH");
const Members kSvc = ADR_FIRST("SVC", "スーパバイザコール命令", "SuperVisor Call");
// POP goes through the lone-register check, which takes no instruction names. In its rows GR8 is
// refused with one counted error, and the GR0-GR7 explanation printed after it adds no count. For
// gr3 the small-letter finding is counted as well, which gives 2.
const Members kPop = LONE_REG("POP");
// OUT and LD run the same check with the same operand. The table expects OUT to refuse a register
// as the first operand and LD to pass it without a message.
const Members kCommaOut = COMMA_NOT_NEEDED("OUT");
const Members kCommaLd = COMMA_NOT_NEEDED("LD");

// Texts of the address-first check that follow the comma check's refusal in the JUMP GR1 rows. The
// second member has its own English wording, and the Japanese text is shared by all five.
#define A1_EN "Error : line 7: JUMP does not take one of the general registers GR0-GR7 as the 1st operand. \n"
#define A1_EN_WP "Error : line 7: JUMP does not take a general register as the 1st operand. \n"
#define A1_JA "エラー： 7 行目： JUMP は、一つ目のオペランドとしてレジスター GR0-GR7 をとらない。\n"
#define C2_EN(head) head "The opcode JUMP does not take a general register but an address constant as the first operand.  \n"
#define C2_EN_WP                                                                                            \
  "Error : line 7: \nThe 1st operand of JUMP is an address constant. (Spec. of COMET2  1.2)\nThe opcode JUMP " \
  "does not take a general register as the 1st operand.\n"
// Japanese counterparts of C2_EN and C2_EN_WP, with the narrow heads passed in by the rows.
#define C2_JA(head) head "JUMP は一つめオペランドとしてレジスタ名をとらない。アドレス定数をオペランドとする。\n"
#define C2_JA_WP \
  "エラー： 7 行目： JUMP は第一オペランドとしてレジスタ名をとらない。\nアドレス定数を第一オペランドとする。（COMET2の仕様 1.2）\n"
// Every CALL member prints this text except the second, which has its own wording in the row.
#define CALL_EN                                                                                       \
  "Error : line 7 CALL subroutine:  \nAn operand is expected at the right side of the CALL. ただし、他の" \
  "プログラム名は指定できるが、他のプログラム内のラベルは指定できない。 \n"
// The second of POP's two errors for an empty operand; the empty name leaves ": : " in the head.
// In the Japanese row only the first two members keep that doubled colon.
#define R2_EMPTY_EN "Error : line 7: : An exact register name is expected at the right side of POP. \n"
#define R1_JA "エラー： 7 行目： POP の右にレジスター名がない。\n"

const Case kCases[] = {
    {.name = "JUMP LOOP passes",
     .fn = &kJump, .lang = 1, .in = {{"LOOP", "", "", ""}},
     .text = All(""), .result = Each(0), .first = Each(0x7777), .words = Each(0), .errors = Each(0),
     .opsAfter = {"LOOP", "", "", ""}},
    {.name = "JUMP GR1: the comma check refuses it, then the address-first check",
     .fn = &kJump, .lang = 1, .in = {{"GR1", "", "", ""}},
     .text = {C2_EN("Error : line 7: ") A1_EN, C2_EN_WP A1_EN_WP, C2_EN("Error: line= 7: ") A1_EN,
              C2_EN("Error: line= 7: ") A1_EN, C2_EN("Error: line= 7: ") A1_EN},
     .result = Each(2), .first = Each(0x7777), .words = Each(0), .errors = Each(2)},
    {.name = "JUMP GR1 with its comma, Japanese",
     .fn = &kJump, .lang = 0, .in = {{"GR1,", "", "", ""}},
     .text = {C2_JA("エラー： 7 行目： ") A1_JA, C2_JA_WP A1_JA, C2_JA("エラー 7行目 ") A1_JA,
              C2_JA("エラー 7行目 ") A1_JA, C2_JA("エラー 7行目 ") A1_JA},
     .result = Each(2), .first = Each(0x7777), .words = Each(0), .errors = Each(2)},
    {.name = "JUMP GR1X is left to the address check",
     .fn = &kJump, .lang = 1, .in = {{"GR1X", "", "", ""}},
     .text = All(""), .result = Each(0), .first = Each(0x7777), .words = Each(0), .errors = Each(0)},
    {.name = "an operand too long for the comma check's copy",
     .fn = &kJump, .lang = 1, .in = {{"GR1,AAAAAAAAAAAAAAAAAAAAAAAAAAAA", "", "", ""}},
     .text = {"Error: wcscpy_s() in WCsCpy().  \n", "Error: wcscpy_s() in WCsCpy().  \n", "", "", ""},
     .result = Each(0), .first = Each(0x7777), .words = Each(0), .errors = Each(0)},
    {.name = "JZE without operand: its own first line, one error",
     .fn = &kJze, .lang = 1, .in = {{"", "", "", ""}},
     .text = All("Error : line 7 Jump on Zero:  \nAn operand is expected at the right side of the JZE. The operand "
                 "specifies a branching address. \n"),
     .result = Each(1), .first = Each(0x7777), .words = Each(0), .errors = Each(1)},
    {.name = "JZE without operand, Japanese",
     .fn = &kJze, .lang = 0, .in = {{"", "", "", ""}},
     .text = All("エラー：  行目： 7ゼロ分岐命令  \nJZE は分岐先を示すアドレス名（ラベル）が必要。\n"),
     .result = Each(1), .first = Each(0x7777), .words = Each(0), .errors = Each(1)},
    {.name = "CALL without operand",
     .fn = &kCall, .lang = 1, .in = {{"", "", "", ""}},
     .text = {CALL_EN,
              "Error : line 7 CALL subroutine:  \nAn operand is expected at the right side of CALL. CALL command calls "
              "a subroutine. \n",
              CALL_EN, CALL_EN, CALL_EN},
     .result = Each(1), .first = Each(0x7777), .words = Each(0), .errors = Each(1)},
    {.name = "CALL without operand, Japanese",
     .fn = &kCall, .lang = 0, .in = {{"", "", "", ""}},
     .text = All("エラー：  行目： 7コール  \nCALL 命令は呼び出し先を示すアドレス（ラベル）が必要。 ただし、他のプログラム名は"
                 "指定できるが、他のプログラム内のラベルは指定できない。 \n"),
     .result = Each(1), .first = Each(0x7777), .words = Each(0), .errors = Each(1)},
    {.name = "PUSH without operand",
     .fn = &kPush, .lang = 1, .in = {{"", "", "", ""}},
     .text = All("Error : line 7 PUSH:  \nPUSH takes an address constant ( or a label) as an operand. The stacked "
                 "contents are stored at the address. \n"),
     .result = Each(1), .first = Each(0x7777), .words = Each(0), .errors = Each(1)},
    {.name = "PUSH without operand, Japanese",
     .fn = &kPush, .lang = 0, .in = {{"", "", "", ""}},
     .text = All("エラー：  行目： 7プッシュ  \nPUSH命令はオペランドとして（スタック内容が格納してある）アドレス名（ラベル）が必要。\n"),
     .result = Each(1), .first = Each(0x7777), .words = Each(0), .errors = Each(1)},
    {.name = "SVC without operand: the second line has its own head",
     .fn = &kSvc, .lang = 0, .in = {{"", "", "", ""}},
     .text = All("エラー：  行目： 7スーパバイザコール命令  \nエラー： 7 行目： 命令 SVC はオペランドとしてアドレス名（ラベル）が必要。\n"),
     .result = Each(1), .first = Each(0x7777), .words = Each(0), .errors = Each(1)},
    {.name = "SVC without operand, English",
     .fn = &kSvc, .lang = 1, .in = {{"", "", "", ""}},
     .text = All("Error : line 7 SuperVisor Call:  \nError : line 7: SVC takes an address constant(or a label) as an "
                 "operand. \n"),
     .result = Each(1), .first = Each(0x7777), .words = Each(0), .errors = Each(1)},
    {.name = "after an earlier error the answer is the running count",
     .fn = &kJump, .lang = 1, .in = {{"LOOP", "", "", ""}},
     .text = All(""), .result = Each(5), .first = Each(0x7777), .words = Each(0), .errors = Each(5), .priorErrors = 5},

    {.name = "POP GR3 passes",
     .fn = &kPop, .lang = 1, .in = {{"GR3", "", "", ""}},
     .text = All(""), .result = Each(0), .first = Each(0x7777), .words = Each(0), .errors = Each(0)},
    {.name = "POP GR3 with a comma: a warning",
     .fn = &kPop, .lang = 1, .in = {{"GR3,", "", "", ""}},
     .text = {"Warning : line 7: A comma at the right side of GR3 is of no use. \n",
              "Warning : line 7: A comma at the right side of GR3 is of no use. \n",
              "Warning: line= 7: A comma at the right side of GR3 is of no use. \n",
              "Warning: line= 7: A comma at the right side of GR3 is of no use. \n",
              "Warning: line= 7: A comma at the right side of GR3 is of no use. \n"},
     .result = Each(0), .first = Each(0x7777), .words = Each(0), .errors = Each(0), .warnings = Each(1),
     .opsAfter = {"GR3,", "", "", ""}},
    {.name = "POP GR3 with a comma, Japanese",
     .fn = &kPop, .lang = 0, .in = {{"GR3,", "", "", ""}},
     .text = {"警告： 7 行目： GR3 の右にコンマは不要です。\n", "警告： 7 行目： GR3 の右にコンマは不要です。\n",
              "警告 7行目 GR3 の右にコンマは不要です。\n", "警告 7行目 GR3 の右にコンマは不要です。\n",
              "警告 7行目 GR3 の右にコンマは不要です。\n"},
     .result = Each(0), .first = Each(0x7777), .words = Each(0), .errors = Each(0), .warnings = Each(1)},
    {.name = "POP without operand: reported twice",
     .fn = &kPop, .lang = 1, .in = {{"", "", "", ""}},
     .text = All("Error : line 7: There is not any GRn at the right side of POP. \n" R2_EMPTY_EN),
     .result = Each(2), .first = Each(0x7777), .words = Each(0), .errors = Each(2)},
    {.name = "POP without operand, Japanese (narrow engines without the colon)",
     .fn = &kPop, .lang = 0, .in = {{"", "", "", ""}},
     .text = {R1_JA "エラー： 7 行目： : POP の右に正しいレジスター名が必要。\n",
              R1_JA "エラー： 7 行目： : POP の右に正しいレジスター名が必要。\n",
              R1_JA "エラー： 7 行目： POP の右に正しいレジスター名が必要。\n",
              R1_JA "エラー： 7 行目： POP の右に正しいレジスター名が必要。\n",
              R1_JA "エラー： 7 行目： POP の右に正しいレジスター名が必要。\n"},
     .result = Each(2), .first = Each(0x7777), .words = Each(0), .errors = Each(2)},
    {.name = "POP GR8: refused, then the uncounted register explanation",
     .fn = &kPop, .lang = 1, .in = {{"GR8", "", "", ""}},
     .text = All("Error : line 7: GR8: An exact register name is expected at the right side of POP. \n"
                 "Error : line 7: The comet2 has eight general registers of GR0-GR7. Neither GR8 nor GR9 is a "
                 "general register of comet2. \n"),
     .result = Each(1), .first = Each(0x7777), .words = Each(0), .errors = Each(1)},
    {.name = "POP gr3: refused, and the small letter counted",
     .fn = &kPop, .lang = 1, .in = {{"gr3", "", "", ""}},
     .text = All("Error : line 7: gr3: An exact register name is expected at the right side of POP. \n"
                 "Error : line 7: gr3: There is a small letter in it. It cannot be used in casl2.\n"),
     .result = Each(2), .first = Each(0x7777), .words = Each(0), .errors = Each(2)},

    {.name = "the comma check refuses a register for OUT",
     .fn = &kCommaOut, .lang = 1, .in = {{"GR1,", "", "", ""}},
     .text = {"Error : line 7: The opcode OUT does not take a general register but an address constant as the first operand.  \n",
              "Error : line 7: \nThe 1st operand of OUT is an address constant. (Spec. of COMET2  1.2)\nThe opcode OUT "
              "does not take a general register as the 1st operand.\n",
              "Error: line= 7: The opcode OUT does not take a general register but an address constant as the first operand.  \n",
              "Error: line= 7: The opcode OUT does not take a general register but an address constant as the first operand.  \n",
              "Error: line= 7: The opcode OUT does not take a general register but an address constant as the first operand.  \n"},
     .result = Each(1), .first = Each(0x7777), .words = Each(0), .errors = Each(1)},
    {.name = "the comma check is silent for other instructions",
     .fn = &kCommaLd, .lang = 1, .in = {{"GR1,", "", "", ""}},
     .text = All(""), .result = Each(1), .first = Each(0x7777), .words = Each(0), .errors = Each(0)},
    {.name = "the comma check answers false for no register name",
     .fn = &kCommaOut, .lang = 1, .in = {{"GR1X,", "", "", ""}},
     .text = All(""), .result = Each(0), .first = Each(0x7777), .words = Each(0), .errors = Each(0)},
};

TEST(AdrOrRegFamily, EveryEngineMember) {
  for (const Case& c : kCases) RunCase(c);
  // Leaves language 0 in place for whatever test runs next.
  ResetForRequest({.lang = 0});
}

// With the comma checks switched off the comma check answers true unseen.
TEST(AdrOrRegFamily, CommaCheckSwitchedOff) {
  // Each engine in turn gets a fresh English request and the line "GR1,", which the table's OUT
  // row refuses with one error.
  for (int e = 0; e < kEngs; ++e) {
    // Names the engine in any failure message from this pass.
    SCOPED_TRACE(EngName(e));
    ResetForRequest({.lang = 1});
    PutLine(e, LineIn({"GR1,", "", "", ""}));
    // Turning the switch off makes OUT's comma check answer 1 with no text and no counted error,
    // whereas the table's OUT row gets one error for the same line.
    CorrectScodeP->CkCommaNeeded = false;
    // Starts at 0, so an answer of 1 can only come from the member.
    int result = 0;
    // RunCaptured calls the member, puts its answer in result and returns what it printed.
    EXPECT_EQ(RunCaptured(kCommaOut[e], result), "");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(CorrectScodeP->ErrorKazu, 0);
  }
  // Restores language 0 for later tests.
  ResetForRequest({.lang = 0});
}

}  // namespace
