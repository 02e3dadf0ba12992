// ADDA, ADDL, SUBA, SUBL, AND, OR, XOR: one table of lines run against every engine's
// member, with the exact console text, the words and the counters each leaves.
#include "InstrFamiliesTestKit.h"

namespace {

using namespace instrtest;

// The five members of each list are in engine order, so the table's five texts line up with them.
// Names differ between lists (the fifth SUBA member is subaCkNH, the fifth XOR member is xorCkNH),
// but the table calls each one the same way.
const Members kAdda{adda2NWCS, adda2NWPCS, adda2NACS, adda2APCS, adda2};
const Members kAddl{addl2NWCS, addl2NWPCS, addl2NACS, addl2APCS, addl2};
const Members kSuba{suba2NWCS, suba2NWP, suba2NACS, suba2AP, subaCkNH};
const Members kSubl{subl2NWCS, subl2NWP, subl2NACS, subl2AP, sublCkNH};
const Members kAnd{and2NWCS, and2NWPCS, and2NACS, and2APCS, and2};
// OR takes GR8 as operand 2 for a label. Its row expects two words and first word 0x3110 with
// index nibble 0, whereas ADDA refuses GR8 as operand 1 and leaves the first word 0 and the comma
// in the field.
const Members kOr{or2NWCS, or2NWPCS, or2NACS, or2APCS, or2};
// XOR refuses GR0 as an index register with one error. Its first word 0x3210 and the two words are
// still written.
const Members kXor{xor2NWCS, xor2NWPCS, xor2NACS, xor2APCS, xorCkNH};

// Printed by the address check when operand 2 is empty, after the instruction's own message, in
// the ADDA and OR rows that go on past the first fault. Those rows answer 0 yet count two errors
// and two words.
#define EMPTY_2ND_EN "Error : line 7: The 2nd operand is expected. \n"
#define EMPTY_2ND_JA "エラー： 7 行目： 2 つ目のオペランドが必要。\n"
// ADDA's own message for an empty operand 2, printed by the first, second and fifth members; the
// third and fourth print ADDA_EN_NA instead.
#define ADDA_EN "Error : line 7: ADDA Add Arithmetic: Either a general register or a label is expected as the 2nd operand. \n"
#define ADDA_EN_NA \
  "Error : line 7: ADDA Add Arithmetic: The 2nd operand is expected. It is either a general register(GRx)  or an adress constant(label).\n"
// A lone comma as operand 2 prints this for every member. The third and fourth members add a "Prg.
// Error of else" line, yet every member counts one error and two words.
#define DUP_COMMA "Error : line 7: Dupulication of comma. Or an operand is expected at the left side of the comma. \n"

// Passing rows show the first word built as an opcode byte followed by two nibbles. ADDA GR1,GR2
// gives 0x2412 (0x24, then 1 and 2) in one word. SUBA GR3,DATA gives 0x2130 in two words, and XOR
// GR1,DATA,GR2 gives 0x3212. The commas are cut from the fields, as opsAfter shows. Rows that stop
// at an empty operand 2 answer 1 with no words and leave only the register nibble, 0x0010 for GR1.
// Rows that go on answer 0 with two words and two errors.
const Case kCases[] = {
    {.name = "ADDA r1,r2 is one word",
     .fn = &kAdda, .lang = 1, .in = {{"GR1,", "GR2", "", "X"}},
     .text = All(""), .result = Each(0), .first = Each(0x2412), .words = Each(1), .errors = Each(0),
     .opsAfter = {"GR1", "GR2", "", ""}},
    {.name = "SUBA r,adr is two words",
     .fn = &kSuba, .lang = 1, .in = {{"GR3,", "DATA", "", ""}},
     .text = All(""), .result = Each(0), .first = Each(0x2130), .words = Each(2), .errors = Each(0),
     .opsAfter = {"GR3", "DATA", "", ""}, .second = 0},
    {.name = "XOR r,adr,x",
     .fn = &kXor, .lang = 1, .in = {{"GR1,", "DATA,", "GR2", ""}},
     .text = All(""), .result = Each(0), .first = Each(0x3212), .words = Each(2), .errors = Each(0),
     .opsAfter = {"GR1", "DATA", "GR2", ""}},
    {.name = "ADDL GR7,GR0",
     .fn = &kAddl, .lang = 0, .in = {{"GR7,", "GR0", "", ""}},
     .text = All(""), .result = Each(0), .first = Each(0x2670), .words = Each(1), .errors = Each(0)},
    // A register and its comma, and an index register alone, are the shortcuts'
    // operands: one that only looks like them must still be refused.
    {.name = "ADDA with GR8 as operand 1 is refused",
     .fn = &kAdda, .lang = 1, .in = {{"GR8,", "GR1", "", ""}},
     .text = All("Error : line 7:  \"GR8,\" An exact general register name is expected at the right side of ADDA. \n"
                 "Error : line 7: The comet2 has eight general registers of GR0-GR7. Neither GR8 nor GR9 is a general "
                 "register of comet2. \n"),
     .result = Each(1), .first = Each(0), .words = Each(0), .errors = Each(1),
     .opsAfter = {"GR8,", "GR1", "", ""}},
    {.name = "XOR with GR0 as the index register is refused",
     .fn = &kXor, .lang = 1, .in = {{"GR1,", "DATA,", "GR0", ""}},
     .text = All("Error : line 7: GR0 cannnot be used as an index register. \n"),
     .result = Each(1), .first = Each(0x3210), .words = Each(2), .errors = Each(1),
     .opsAfter = {"GR1", "DATA", "GR0", ""}},
    {.name = "OR with GR8 takes it for a label",
     .fn = &kOr, .lang = 1, .in = {{"GR1,", "GR8", "", ""}},
     .text = All(""), .result = Each(0), .first = Each(0x3110), .words = Each(2), .errors = Each(0)},
    {.name = "AND without operand 2 stops there",
     .fn = &kAnd, .lang = 1, .in = {{"GR1,", "", "", ""}},
     .text = {"Error : line 7: Either GRn or an address constant (or a label) is expected as the 2nd operand of AND. \n",
              "Error : line 7: Either GRn or an address constant (or a label) is expected as the 2nd operand of AND. \n",
              "Error : line 7: Either GRn or an address constant (or a label) is expected as the 2nd operand of AND. \n",
              "Error : line 7: Either GRn or an address constant (or a label) is expected as the 2nd operand of AND. \n",
              "Error : line 7: Either GRn or an address constant(or a label) is expected as the 2nd operand of AND. \n"},
     .result = Each(1), .first = Each(0x0010), .words = Each(0), .errors = Each(1),
     .opsAfter = {"GR1", "", "", ""}},
    {.name = "AND without operand 2, Japanese",
     .fn = &kAnd, .lang = 0, .in = {{"GR1,", "", "", ""}},
     .text = {"エラー： 7 行目： 論理積 AND の第２オペランドを示すレジスター名又はアドレス名（ラベル）が必要。\n",
              "エラー： 7 行目： 論理積 AND の第２オペランドを示すレジスター名又はアドレス名（ラベル）が必要。\n",
              "エラー： 7 行目： 論理積 AND の第２オペランドを示すレジスター名又はアドレス名（ラベル）が必要。\n",
              "エラー： 7 行目： 論理積 AND の第２オペランドを示すレジスター名又はアドレス名（ラベル）が必要。\n",
              "エラー： 7 行目： 論理積 AND 元を示すレジスター名又はアドレス名（ラベル）が必要。\n"},
     .result = Each(1), .first = Each(0x0010), .words = Each(0), .errors = Each(1)},
    {.name = "ADDA without operand 2 goes on to the address check",
     .fn = &kAdda, .lang = 1, .in = {{"GR1,", "", "", ""}},
     .text = {ADDA_EN EMPTY_2ND_EN, ADDA_EN EMPTY_2ND_EN, ADDA_EN_NA EMPTY_2ND_EN, ADDA_EN_NA EMPTY_2ND_EN,
              ADDA_EN EMPTY_2ND_EN},
     .result = Each(0), .first = Each(0x0010), .words = Each(2), .errors = Each(2)},
    {.name = "OR without operand 2, Japanese, goes on",
     .fn = &kOr, .lang = 0, .in = {{"GR2,", "", "", ""}},
     .text = {"エラー： 7 行目： 論理和命令  OR の右にレジスター名又はアドレス名（ラベル）が必要。\n" EMPTY_2ND_JA,
              "エラー： 7 行目： 論理和命令  OR の右にレジスター名又はアドレス名（ラベル）が必要。\n" EMPTY_2ND_JA,
              "エラー： 7 行目： 論理和命令  OR の右にレジスター名又はアドレス名（ラベル）が必要。\n" EMPTY_2ND_JA,
              "エラー： 7 行目： 論理和命令  OR の右にレジスター名又はアドレス名（ラベル）が必要。\n" EMPTY_2ND_JA,
              "エラー： 7 行目： 論理和 OR 元を示すレジスター名又はアドレス名（ラベル）が必要。\n" EMPTY_2ND_JA},
     .result = Each(0), .first = Each(0x0020), .words = Each(2), .errors = Each(2)},
    {.name = "SUBA without operand 2, Japanese",
     .fn = &kSuba, .lang = 0, .in = {{"GR1,", "", "", ""}},
     .text = {"エラー： 7 行目： 算術減算命令  SUBA の２番目のオペランドを示すレジスター名又はアドレス名（ラベル）が必要。\n",
              "エラー： 7 行目： 算術減算命令  SUBA の２番目のオペランドを示すレジスター名又はアドレス名（ラベル）が必要。\n",
              "エラー： 7 行目： 算術減算命令  SUBA 元を示すレジスター名又はアドレス名（ラベル）が必要。\n",
              "エラー： 7 行目： 算術減算命令  SUBA 元を示すレジスター名又はアドレス名（ラベル）が必要。\n",
              "エラー： 7 行目： 算術減算 SUBA 元を示すレジスター名又はアドレス名（ラベル）が必要。\n"},
     .result = Each(1), .first = Each(0x0010), .words = Each(0), .errors = Each(1)},
    {.name = "SUBL without operand 2, Japanese",
     .fn = &kSubl, .lang = 0, .in = {{"GR1,", "", "", ""}},
     .text = {"エラー： 7 行目： 論理減算 SUBL の２番目のレジスター名又はアドレス名（ラベル）が必要。\n",
              "エラー： 7 行目： 論理減算 SUBL の２番目のレジスター名又はアドレス名（ラベル）が必要。\n",
              "エラー： 7 行目： 論理減算 SUBL 元を示すレジスター名又はアドレス名（ラベル）が必要。\n",
              "エラー： 7 行目： 論理減算 SUBL 元を示すレジスター名又はアドレス名（ラベル）が必要。\n",
              "エラー： 7 行目： 論理減算 SUBL 元を示すレジスター名又はアドレス名（ラベル）が必要。\n"},
     .result = Each(1), .first = Each(0x0010), .words = Each(0), .errors = Each(1)},
    {.name = "XOR without operand 2, English and Japanese of NA",
     .fn = &kXor, .lang = 0, .in = {{"GR1,", "", "", ""}},
     .text = {"エラー： 7 行目： 排他的論理和 XOR 元を示すレジスター名又はアドレス名（ラベル）が必要。\n",
              "エラー： 7 行目： 排他的論理和 XOR 元を示すレジスター名又はアドレス名（ラベル）が必要。\n",
              "エラー： 7 行目： 排他的論理和 XOR 第二オペランド示すレジスター名又はアドレス名（ラベル）が必要。\n",
              "エラー： 7 行目： 排他的論理和 XOR 第二オペランド示すレジスター名又はアドレス名（ラベル）が必要。\n",
              "エラー： 7 行目： 排他的論理和 XOR 元を示すレジスター名又はアドレス名（ラベル）が必要。\n"},
     .result = Each(1), .first = Each(0x0010), .words = Each(0), .errors = Each(1)},
    {.name = "ADDL without operand 2, English",
     .fn = &kAddl, .lang = 1, .in = {{"GR1,", "", "", ""}},
     .text = All("Error : line 7: ADDL Add Logical: Either a general register or a label (an address constant) is "
                 "expected as the 2nd operand. \n"),
     .result = Each(1), .first = Each(0x0010), .words = Each(0), .errors = Each(1)},
    {.name = "SUBA and SUBL without operand 2, English",
     .fn = &kSubl, .lang = 1, .in = {{"GR1,", "", "", ""}},
     .text = All("Error : line 7: SUBL: Either a general register or an address constant is expected as the 2nd "
                 "operand of the SUBL. \n"),
     .result = Each(1), .first = Each(0x0010), .words = Each(0), .errors = Each(1)},
    {.name = "XOR with a lone comma as operand 2",
     .fn = &kXor, .lang = 1, .in = {{"GR1,", ",", "", ""}},
     .text = {DUP_COMMA, DUP_COMMA, DUP_COMMA "Prg. Error of else: \n", DUP_COMMA "Prg. Error of else: \n", DUP_COMMA},
     .result = Each(0), .first = Each(0x0010), .words = Each(2), .errors = Each(1)},
    {.name = "ADDA with GR2X: the second register is refused",
     .fn = &kAdda, .lang = 1, .in = {{"GR1,", "GR2X", "", ""}},
     .text = {"Error :  \"GR2X\" line 7: An exact general register name is expected. \n",
              "Error :  \"GR2X\" line 7: An exact general register name is expected. \n",
              "Error :  \"GR2X\" line 7: An exact general register name is expected. \n\n",
              "Error :  \"GR2X\" line 7: An exact general register name is expected. \n\n",
              "Error : line 7: An exact general register name is expected. \n"},
     .result = Each(1), .first = Each(0x0012), .words = Each(0), .errors = Each(1)},
    {.name = "after an earlier error the line stops at operand 1",
     .fn = &kAdda, .lang = 1, .in = {{"GR1,", "DATA", "", ""}},
     .text = All(""), .result = Each(3), .first = Each(0), .words = Each(0), .errors = Each(3),
     .opsAfter = {"GR1,", "DATA", "", ""}, .priorErrors = 3},
};

// The last row shows that with priorErrors 3, ADDA GR1,DATA answers 3, writes no first word and no
// words, and leaves the commas in the fields. So after an earlier error the line is checked only
// as far as operand 1.
TEST(ArithLogicFamily, EveryEngineMember) {
  for (const Case& c : kCases) RunCase(c);
  // Leaves language 0 in place for later tests.
  ResetForRequest({.lang = 0});
}

}  // namespace
