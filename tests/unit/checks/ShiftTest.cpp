// SLA, SRA, SLL and SRL: one table of lines run against every engine's member.
#include "InstrFamiliesTestKit.h"

namespace {

using namespace instrtest;

// Each set lists one member per engine in the kit's engine order: the two wide engines first, then
// NA, AP and NH. Per-engine expected arrays in the table follow the same order.
const Members kSla{sla2NWCS, sla2NWP, sla2NACS, sla2AP, slaCkNH};
const Members kSra{sra2NWCS, sra2NWP, sra2NACS, sra2AP, sraCkNH};
const Members kSll{sll2NWCS, sll2NWP, sll2NACS, sll2AP, sllCkNH};
const Members kSrl{srl2NWCS, srl2NWP, srl2NACS, srl2AP, srlCkNH};

// The empty-operand cases print this line after the shift's own message, which is why those rows
// count two errors.
#define EMPTY_2ND_EN "Error : line 7: The 2nd operand is expected. \n"
#define EMPTY_2ND_JA "エラー： 7 行目： 2 つ目のオペランドが必要。\n"
// m is pasted three times, so REFUSE_EN("SLL") reads "SLL cannot be written in a format of SLL r1,
// r2. \nThe 2nd operand of SLL must be an address constant ...".
#define REFUSE_EN(m)                                                                      \
  "Error : line 7: " m " cannot be written in a format of " m " r1, r2. \nThe 2nd operand of " m \
  " must be an address constant(or a label). (Spec.of COMET2 1.2 (1))\n"
// This is the Japanese refusal. Its second line gives the two accepted forms, r1,adr and
// r1,adr,r2, with m in front of each.
#define REFUSE_JA(m) \
  "エラー： 7 行目： " m " 命令は " m " r1, r2 形式をとらない。\n" m " r1,adr または " m " r1, adr, r2(COMET2の仕様 1.2命令(1)）\n"
// SRA's own refusal, ending in a blank line, is printed by the wide engines, NA and AP. NH gives
// SRA the shared REFUSE_EN text instead.
#define SRA_OWN_EN \
  "Error : line 7: SRA does not take a format of SRA r1, r2. Format1: SRA r1,adr\nFormat2: SRA r1,adr,r2\n\n"
// The Japanese form keeps an extra ": " after the line head that the English one lacks.
#define SRA_OWN_JA \
  "エラー： 7 行目： : SRA 命令は SRA r1,r2 形式をとらない。Format1: SRA r1,adr\nFormat2: SRA r1,adr,r2\n\n"

// The first words follow the operands: SLA GR1,3 gives 0x5010 (shift code 0x50, r1 = 1 in the
// third digit, no index). SRL GR7,CNT,GR2 gives 0x5372, with 7 for r1 and 2 for the index. SLL
// GR1,GR2,GR3 reads GR2 as a label, so 0x5213 indexes by GR3. A refused r1,r2 line keeps only
// 0x0010 and zero words. A missing operand 2 still builds the two-word form. After two earlier
// errors the last row returns 2 with first word 0, and operand 1 keeps its comma.
const Case kCases[] = {
    {.name = "SLA r,adr",
     .fn = &kSla, .lang = 1, .in = {{"GR1,", "3", "", ""}, "SLA"},
     .text = All(""), .result = Each(0), .first = Each(0x5010), .words = Each(2), .errors = Each(0),
     .opsAfter = {"GR1", "3", "", ""}, .second = 0},
    {.name = "SRL r,adr,x",
     .fn = &kSrl, .lang = 0, .in = {{"GR7,", "CNT,", "GR2", ""}, "SRL"},
     .text = All(""), .result = Each(0), .first = Each(0x5372), .words = Each(2), .errors = Each(0)},
    {.name = "SLL GR1,GR2 is refused",
     .fn = &kSll, .lang = 1, .in = {{"GR1,", "GR2", "", ""}, "SLL"},
     .text = All(REFUSE_EN("SLL")), .result = Each(1), .first = Each(0x0010), .words = Each(0), .errors = Each(1)},
    {.name = "SLL GR1,GR2,GR3 is the label GR2 indexed by GR3",
     .fn = &kSll, .lang = 1, .in = {{"GR1,", "GR2,", "GR3", ""}, "SLL"},
     .text = All(""), .result = Each(0), .first = Each(0x5213), .words = Each(2), .errors = Each(0)},
    {.name = "SRA GR1,GR2: SRA's own refusal but in NH",
     .fn = &kSra, .lang = 1, .in = {{"GR1,", "GR2", "", ""}, "SRA"},
     .text = {SRA_OWN_EN, SRA_OWN_EN, SRA_OWN_EN, SRA_OWN_EN, REFUSE_EN("SRA")},
     .result = Each(1), .first = Each(0x0010), .words = Each(0), .errors = Each(1)},
    {.name = "SRA GR1,GR2, Japanese",
     .fn = &kSra, .lang = 0, .in = {{"GR1,", "GR2", "", ""}, "SRA"},
     .text = {SRA_OWN_JA, SRA_OWN_JA, SRA_OWN_JA, SRA_OWN_JA, REFUSE_JA("SRA")},
     .result = Each(1), .first = Each(0x0010), .words = Each(0), .errors = Each(1)},
    {.name = "SRA GR1,GR8: a label in the wide engines, refused in the narrow ones",
     .fn = &kSra, .lang = 1, .in = {{"GR1,", "GR8", "", ""}, "SRA"},
     .text = {"", "", SRA_OWN_EN, SRA_OWN_EN, REFUSE_EN("SRA")},
     .result = {0, 0, 1, 1, 1}, .first = {0x5110, 0x5110, 0x0010, 0x0010, 0x0010}, .words = {2, 2, 0, 0, 0},
     .errors = {0, 0, 1, 1, 1}},
    {.name = "SRL GR1,GR2: AP and NH say so first, Japanese",
     .fn = &kSrl, .lang = 0, .in = {{"GR1,", "GR2", "", ""}, "SRL"},
     .text = {REFUSE_JA("SRL"), REFUSE_JA("SRL"), REFUSE_JA("SRL"),
              "エラー： 7 行目：  SRL 命令は SRL r1,r2 形式をとらない。\n" REFUSE_JA("SRL"),
              "エラー： 7 行目： SRL 命令は SRL r1,r2 形式をとらない。\n" REFUSE_JA("SRL")},
     .result = Each(1), .first = Each(0x0010), .words = Each(0), .errors = Each(1)},
    {.name = "SRL GR1,GR2, English",
     .fn = &kSrl, .lang = 1, .in = {{"GR1,", "GR2", "", ""}, "SRL"},
     .text = {REFUSE_EN("SRL"), REFUSE_EN("SRL"), REFUSE_EN("SRL"),
              "Error : line 7: SRL instruction does not take a format of SRL r1, r2. \n" REFUSE_EN("SRL"),
              "Error : line 7: SRL instruction does not take a format of SRL r1, r2. \n" REFUSE_EN("SRL")},
     .result = Each(1), .first = Each(0x0010), .words = Each(0), .errors = Each(1)},
    {.name = "SLA without operand 2: two errors, the word built",
     .fn = &kSla, .lang = 1, .in = {{"GR1,", "", "", ""}, "SLA"},
     .text = {"Error : line 7: SLA : An address constant is expected as the 2nd operand. It specifies the number of "
              "shift-left arithmetic conversion. \n" EMPTY_2ND_EN,
              "Error : line 7: SLA : An address constant is expected as the 2nd operand. It specifies the number of "
              "shift-left arithmetic conversion. \n" EMPTY_2ND_EN,
              "Error : line 7: SLA : An address constant is expected as the 2nd operand. It specifies the number of "
              "shift-left arithmetic conversion. \n" EMPTY_2ND_EN,
              "Error : line 7: SLA : An address constant is expected as the 2nd operand. It specifies the number of "
              "shift-left arithmetic conversion. \n" EMPTY_2ND_EN,
              "Error : line 7 SLA: An address constant is expected as the 2nd operand of the SLA, which specifies "
              "the number of shift-left arithmetic conversion. \n" EMPTY_2ND_EN},
     .result = Each(0), .first = Each(0x5010), .words = Each(2), .errors = Each(2)},
    {.name = "SLA without operand 2, Japanese",
     .fn = &kSla, .lang = 0, .in = {{"GR1,", "", "", ""}, "SLA"},
     .text = {"エラー： 7 行目： 算術左シフト SLA するビット数を示すアドレス定数の記述が必要。\n" EMPTY_2ND_JA,
              "エラー： 7 行目： 算術左シフト SLA するビット数を示すアドレス定数の記述が必要。\n" EMPTY_2ND_JA,
              "エラー： 7 行目： 算術左シフト SLA するビット数を示すアドレス定数の記述が必要。\n" EMPTY_2ND_JA,
              "エラー： 7 行目： 算術左シフト SLA するビット数を示すアドレス定数の記述が必要。\n" EMPTY_2ND_JA,
              "エラー： 7 行目： 算術左シフト SLA するビット数を示すアドレスの記述が必要。\n" EMPTY_2ND_JA},
     .result = Each(0), .first = Each(0x5010), .words = Each(2), .errors = Each(2)},
    {.name = "SRA without operand 2",
     .fn = &kSra, .lang = 1, .in = {{"GR1,", "", "", ""}, "SRA"},
     .text = {"Error : line 7: SRA: An address constant is expected as the 2nd operand of the SRA.  It specifies the "
              "number of shift-right arithmetic conversion. \n" EMPTY_2ND_EN,
              "Error : line 7: SRA: An address constant is expected as the 2nd operand of the SRA.  It specifies the "
              "number of shift-right arithmetic conversion. \n" EMPTY_2ND_EN,
              "Error : line 7: SRA: An address constant is expected as the 2nd operand of the SRA.  It specifies the "
              "number of shift-right arithmetic conversion. \n" EMPTY_2ND_EN,
              "Error : line 7: SRA: An address constant is expected as the 2nd operand of the SRA.  It specifies the "
              "number of shift-right arithmetic conversion. \n" EMPTY_2ND_EN,
              "Error : line 7 SRA: An address constant is expected as the 2nd operand of the SRA, which specifies "
              "the number of shift-right arithmetic conversion. \n" EMPTY_2ND_EN},
     .result = Each(0), .first = Each(0x5110), .words = Each(2), .errors = Each(2)},
    {.name = "SLL without operand 2",
     .fn = &kSll, .lang = 1, .in = {{"GR2,", "", "", ""}, "SLL"},
     .text = All("Error : line 7: An address constant is expected as the 2nd operand of the SLL, which specifies the "
                 "number of shift-left logical conversion. \n" EMPTY_2ND_EN),
     .result = Each(0), .first = Each(0x5220), .words = Each(2), .errors = Each(2)},
    {.name = "SRL without operand 2: a blank after the line number",
     .fn = &kSrl, .lang = 1, .in = {{"GR1,", "", "", ""}, "SRL"},
     .text = {"Error : line 7 SRL : An address constant is expected as the 2nd operand of the SRL, which specifies the "
              "number of shift-right logical conversion. \n" EMPTY_2ND_EN,
              "Error : line 7 SRL : An address constant is expected as the 2nd operand of the SRL, which specifies the "
              "number of shift-right logical conversion. \n" EMPTY_2ND_EN,
              "Error : line 7 SRL : An address constant is expected as the 2nd operand of the SRL, which specifies the "
              "number of shift-right logical conversion. \n" EMPTY_2ND_EN,
              "Error : line 7 SRL : An address constant is expected as the 2nd operand of the SRL, which specifies the "
              "number of shift-right logical conversion. \n" EMPTY_2ND_EN,
              "Error : line 7 SRL: An address constant is expected as the 2nd operand of the SRL, which specifies the "
              "number of shift-right logical conversion. \n" EMPTY_2ND_EN},
     .result = Each(0), .first = Each(0x5310), .words = Each(2), .errors = Each(2)},
    {.name = "SRL without operand 2, Japanese",
     .fn = &kSrl, .lang = 0, .in = {{"GR1,", "", "", ""}, "SRL"},
     .text = All("エラー： 7 行目： 論理右シフト SRL するビット数を示すアドレスの記述が必要。\n" EMPTY_2ND_JA),
     .result = Each(0), .first = Each(0x5310), .words = Each(2), .errors = Each(2)},
    {.name = "after an earlier error the line stops at operand 1",
     .fn = &kSll, .lang = 1, .in = {{"GR1,", "3", "", ""}, "SLL"},
     .text = All(""), .result = Each(2), .first = Each(0), .words = Each(0), .errors = Each(2),
     .opsAfter = {"GR1,", "3", "", ""}, .priorErrors = 2},
};

// Each row is handed to RunCase, which runs it through the five members its .fn names.
TEST(ShiftFamily, EveryEngineMember) {
  for (const Case& c : kCases) RunCase(c);
  // A request with language 0 is set up again at the end, so the state the last row left is not
  // seen by later tests.
  ResetForRequest({.lang = 0});
}

}  // namespace
