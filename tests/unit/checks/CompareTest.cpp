// CPA and CPL: one table of lines run against every engine's member.
#include "InstrFamiliesTestKit.h"

namespace {

using namespace instrtest;

// The fifth members, CkCpaOprnd2N and CkCplOprnd2N, sit in the same engine slot as the fifth
// members of the other families.
const Members kCpa{cpa2NWCS, cpa2NWPCS, cpa2NACS, cpa2APCS, CkCpaOprnd2N};
const Members kCpl{cpl2NWCS, cpl2NWPCS, cpl2NACS, cpl2APCS, CkCplOprnd2N};

#define EMPTY_2ND_EN "Error : line 7: The 2nd operand is expected. \n"
#define EMPTY_2ND_JA "エラー： 7 行目： 2 つ目のオペランドが必要。\n"
// The wide engines have no blank after "CPL.".
#define CPL_EN_W \
  "Error : line 7: An operand is expected at the right side of the CPL.The operand is either a GRn or an address constant or a label. \n"
// The first two members print CPL_EN_W and the last three print CPL_EN_A. Either way EMPTY_2ND_EN
// follows, because these rows go on to the address check.
#define CPL_EN_A \
  "Error : line 7: An operand is expected at the right side of the CPL. The operand is either a GRn or an address constant or a label. \n"
// The CPA English wording splits the same way: the first two members say it "needs the 2nd
// operand", and the last three say it "takes" one.
#define CPA_EN_W \
  "Error : line 7: Compare Arithmetic CPA needs the 2nd operand. It is either a general register or an address constant(or a label) . \n"
#define CPA_EN_A \
  "Error : line 7: Compare Arithmetic CPA takes either a general register or an address constant(or a label) as the 2nd operand. \n"
// Japanese CPA wording with the same two-and-three split; CPL's Japanese row has one text for all
// members.
#define CPA_JA_W "エラー： 7 行目： 算術比較 CPA の第2オペランドとしてレジスター名又はアドレス名（ラベル）が必要。\n"
#define CPA_JA_A "エラー： 7 行目： 算術比較 CPA 元を示すレジスター名又はアドレス名（ラベル）が必要。\n"

// CPL GR3,GR4 gives 0x4534 (0x45, then 3 and 4) in one word. CPA GR5,TBL,GR6 gives 0x4056 in two
// words, and GR9 as operand 2 is taken for a label, giving 0x4020 in two words. An empty operand 2
// leaves 0x0010 and still two words, with result 0 and two errors. With one prior error the line
// stops at operand 1: result 1, first word 0, commas kept.
const Case kCases[] = {
    {.name = "CPL r1,r2",
     .fn = &kCpl, .lang = 1, .in = {{"GR3,", "GR4", "", ""}},
     .text = All(""), .result = Each(0), .first = Each(0x4534), .words = Each(1), .errors = Each(0),
     .opsAfter = {"GR3", "GR4", "", ""}},
    {.name = "CPA r,adr",
     .fn = &kCpa, .lang = 1, .in = {{"GR1,", "DATA", "", ""}},
     .text = All(""), .result = Each(0), .first = Each(0x4010), .words = Each(2), .errors = Each(0), .second = 0},
    {.name = "CPA r,adr,x",
     .fn = &kCpa, .lang = 0, .in = {{"GR5,", "TBL,", "GR6", ""}},
     .text = All(""), .result = Each(0), .first = Each(0x4056), .words = Each(2), .errors = Each(0),
     .opsAfter = {"GR5", "TBL", "GR6", ""}},
    {.name = "CPA with GR9 takes it for a label",
     .fn = &kCpa, .lang = 1, .in = {{"GR2,", "GR9", "", ""}},
     .text = All(""), .result = Each(0), .first = Each(0x4020), .words = Each(2), .errors = Each(0)},
    {.name = "CPL without operand 2 goes on to the address check",
     .fn = &kCpl, .lang = 1, .in = {{"GR1,", "", "", ""}},
     .text = {CPL_EN_W EMPTY_2ND_EN, CPL_EN_W EMPTY_2ND_EN, CPL_EN_A EMPTY_2ND_EN, CPL_EN_A EMPTY_2ND_EN,
              CPL_EN_A EMPTY_2ND_EN},
     .result = Each(0), .first = Each(0x0010), .words = Each(2), .errors = Each(2)},
    {.name = "CPA without operand 2, English",
     .fn = &kCpa, .lang = 1, .in = {{"GR1,", "", "", ""}},
     .text = {CPA_EN_W EMPTY_2ND_EN, CPA_EN_W EMPTY_2ND_EN, CPA_EN_A EMPTY_2ND_EN, CPA_EN_A EMPTY_2ND_EN,
              CPA_EN_A EMPTY_2ND_EN},
     .result = Each(0), .first = Each(0x0010), .words = Each(2), .errors = Each(2)},
    {.name = "CPA without operand 2, Japanese",
     .fn = &kCpa, .lang = 0, .in = {{"GR1,", "", "", ""}},
     .text = {CPA_JA_W EMPTY_2ND_JA, CPA_JA_W EMPTY_2ND_JA, CPA_JA_A EMPTY_2ND_JA, CPA_JA_A EMPTY_2ND_JA,
              CPA_JA_A EMPTY_2ND_JA},
     .result = Each(0), .first = Each(0x0010), .words = Each(2), .errors = Each(2)},
    {.name = "CPL without operand 2, Japanese",
     .fn = &kCpl, .lang = 0, .in = {{"GR1,", "", "", ""}},
     .text = All("エラー： 7 行目： 論理比較 CPL 元を示すレジスター名又はアドレス名（ラベル）が必要。\n" EMPTY_2ND_JA),
     .result = Each(0), .first = Each(0x0010), .words = Each(2), .errors = Each(2)},
    {.name = "after an earlier error the line stops at operand 1",
     .fn = &kCpl, .lang = 1, .in = {{"GR1,", "GR2", "", ""}},
     .text = All(""), .result = Each(1), .first = Each(0), .words = Each(0), .errors = Each(1),
     .opsAfter = {"GR1,", "GR2", "", ""}, .priorErrors = 1},
};

TEST(CompareFamily, EveryEngineMember) {
  for (const Case& c : kCases) RunCase(c);
  // Leaves language 0 in place for later tests.
  ResetForRequest({.lang = 0});
}

}  // namespace
