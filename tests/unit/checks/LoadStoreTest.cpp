// LD, ST and LAD: one table of lines run against every engine's member, then the
// refusal and the GR8/GR9 warning on their own.
#include "InstrFamiliesTestKit.h"

namespace {

using namespace instrtest;

// NH's members are named ld2, st2N and lad2N, and ST's WP and AP members lack the CS suffix. The
// LD r1,r2 row gives one word, 0x1412, with count 2, while LD GR1,DATA,GR2 gives two words
// starting 0x1012.
const Members kLd{ld2NWCS, ld2NWPCS, ld2NACS, ld2APCS, ld2};
const Members kSt{st2NWCS, st2NWP, st2NACS, st2AP, st2N};
const Members kLad{lad2NWCS, lad2NWPCS, lad2NACS, lad2APCS, lad2N};

// The second error most engines add after their own report when operand 2 is empty; WP never
// prints it.
#define EMPTY_2ND_EN "Error : line 7: The 2nd operand is expected. \n"
#define EMPTY_2ND_JA "エラー： 7 行目： 2 つ目のオペランドが必要。\n"
// LD's own report for a missing operand 2. WP prints only this, returns -2, sets 0 words and
// leaves the 0x7777 preset. The other engines return 0 with first word 0x0010, only GR1's digit.
#define L1_EN "Error : line 7: The 2nd operand of LD should be either an address constant(label) or GR0-GR7. \n"
#define L1_EN_NH "Error : line 7: Either a label or GRn is expected as the second operand of the LD instruction. \n"
// Two errors for an instruction with no operands, the second quoting the empty operand. NH's first
// sentence differs. For LD, WP instead gives one error and returns -1, while the others return 2.
#define NO_OPRND(m)                                                                  \
  "Error : line 7: A general register(GR0-GR7) is expected at the right side of " m \
  ". \nError : line 7:  \"\" An exact general register name is expected at the right side of " m ". \n"
#define NO_OPRND_NH(m)                                                    \
  "Error : line 7: There is not a GRn at the right side of " m           \
  ". \nError : line 7:  \"\" An exact general register name is expected at the right side of " m ". \n"
// ST or LAD with a register as operand 2: one error, result 1, first word 0x0010 and no words. ST
// refuses GR9 this way too.
#define REFUSE_EN(m)                                                                      \
  "Error : line 7: " m " cannot be written in a format of " m " r1, r2. \nThe 2nd operand of " m \
  " must be an address constant(or a label). (Spec.of COMET2 1.2 (1))\n"
#define REFUSE_JA(m) \
  "エラー： 7 行目： " m " 命令は " m " r1, r2 形式をとらない。\n" m " r1,adr または " m " r1, adr, r2(COMET2の仕様 1.2命令(1)）\n"
// Warnings for LAD when operand 2 is GR8 or GR9 and nothing follows it; the word is still built,
// as GR2 with GR9 gives 0x1220. With an index register after it, as in LAD GR1,GR9,GR2, there is
// no warning, and LD takes GR8 as a label silently.
#define GR8_EN                                                                                                   \
  "Warning : line 7: GR8 : The comet2 has eight general registers of GR0-GR7. Neither GR8 nor GR9 is a general " \
  "register of comet2. GR0-GR7 are reserved words, but GR8-GR9 are not reserved ones. A description of GR8 or "  \
  "GR9 is regarded as a label. Using GR8-GR9 as a label would decrease readability of the source codes.  It "    \
  "would be better for you not to use GR8 or GR9 as a label. (Recommended) \n"
#define GR9_JA                                                                                           \
  "警告： 7 行目： GR9  レジスタは GR0-GR7 の８個である。 CASL2 には GR8-GR9 のレジスタは無い。 GR0-GR7 " \
  "は予約語だが、GR8-GR9 は予約語ではない。 GR8-GR9 の記述はラベルとみなされる。  混乱をさけるため "    \
  "GR8-GR9 をラベルとして使わないほうがよい。（推奨） \n"

// The first register lands in the second-lowest digit and the index register in the lowest: ST
// GR3,DATA gives 0x1130 and ST GR1,GR2,GR3 gives 0x1113. ST and LAD without operand 2 still build
// 0x1110 and 0x1210, with two errors. After four prior errors, LD returns 4, builds nothing and
// keeps its commas.
const Case kCases[] = {
    {.name = "LD r1,r2 is one word of two operands",
     .fn = &kLd, .lang = 1, .in = {{"GR1,", "GR2", "", "X"}},
     .text = All(""), .result = Each(0), .first = Each(0x1412), .words = Each(1), .errors = Each(0),
     .opsAfter = {"GR1", "GR2", "", ""}, .count = 2},
    {.name = "LD r,adr,x",
     .fn = &kLd, .lang = 1, .in = {{"GR1,", "DATA,", "GR2", ""}},
     .text = All(""), .result = Each(0), .first = Each(0x1012), .words = Each(2), .errors = Each(0),
     .opsAfter = {"GR1", "DATA", "GR2", ""}, .second = 0},
    {.name = "LD with GR8 takes it for a label, without a warning",
     .fn = &kLd, .lang = 1, .in = {{"GR1,", "GR8", "", ""}},
     .text = All(""), .result = Each(0), .first = Each(0x1010), .words = Each(2), .errors = Each(0)},
    {.name = "LD GR1,GR2,GR3 is the label GR2 indexed by GR3",
     .fn = &kLd, .lang = 1, .in = {{"GR1,", "GR2,", "GR3", ""}},
     .text = All(""), .result = Each(0), .first = Each(0x1013), .words = Each(2), .errors = Each(0),
     .opsAfter = {"GR1", "GR2", "GR3", ""}},
    {.name = "LD without operand 2 (WP asks first and stops)",
     .fn = &kLd, .lang = 1, .in = {{"GR1,", "", "", ""}},
     .text = {L1_EN EMPTY_2ND_EN, L1_EN, L1_EN EMPTY_2ND_EN, L1_EN EMPTY_2ND_EN, L1_EN_NH EMPTY_2ND_EN},
     .result = {0, -2, 0, 0, 0}, .first = {0x0010, 0x7777, 0x0010, 0x0010, 0x0010}, .words = {2, 0, 2, 2, 2},
     .errors = {2, 1, 2, 2, 2}},
    {.name = "LD without operand 2, Japanese",
     .fn = &kLd, .lang = 0, .in = {{"GR1,", "", "", ""}},
     .text = {"エラー： 7 行目： ロード LD 元を示すレジスター名又はアドレス定数（ラベル）が必要。\n" EMPTY_2ND_JA,
              "エラー： 7 行目： LD命令の第2オペランドを示すレジスター名又はアドレス定数（ラベル）が必要。\n",
              "エラー： 7 行目： LD の第2オペランドを示すレジスター名又はアドレス定数（ラベル）が必要。\n" EMPTY_2ND_JA,
              "エラー： 7 行目： LD の第2オペランドを示すレジスター名又はアドレス定数（ラベル）が必要。\n" EMPTY_2ND_JA,
              "エラー： 7 行目： ロード LD 元を示すレジスター名又はアドレス名（ラベル）が必要。\n" EMPTY_2ND_JA},
     .result = {0, -2, 0, 0, 0}, .first = {0x0010, 0x7777, 0x0010, 0x0010, 0x0010}, .words = {2, 0, 2, 2, 2},
     .errors = {2, 1, 2, 2, 2}},
    {.name = "LD without operands",
     .fn = &kLd, .lang = 1, .in = {{"", "", "", ""}},
     .text = {NO_OPRND("LD"), "Error : line 7: The 1st operand(GR0-GR7) of LD is expected. \n", NO_OPRND("LD"),
              NO_OPRND("LD"), NO_OPRND_NH("LD")},
     .result = {2, -1, 2, 2, 2}, .first = {0, 0x7777, 0, 0, 0}, .words = Each(0), .errors = {2, 1, 2, 2, 2}},
    {.name = "LD without operands, Japanese WP",
     .fn = &kLd, .lang = 0, .in = {{"", "", "", ""}},
     .text = {"エラー： 7 行目： LD の右にレジスター名がない。\nエラー： 7 行目：  \"\" LD の右に正しいレジスター名が必要。\n",
              "エラー： 7 行目： LD命令の第1オペランドを示すレジスター名(GR0-GR7)が必要。\n",
              "エラー： 7 行目： LD の右にレジスター名がない。\nエラー： 7 行目：  \"\" LD の右に正しいレジスター名が必要。\n",
              "エラー： 7 行目： LD の右にレジスター名がない。\nエラー： 7 行目：  \"\" LD の右に正しいレジスター名が必要。\n",
              "エラー： 7 行目： LD の右にレジスター名がない。\nエラー： 7 行目：  \"\" LD の右に正しいレジスター名が必要。\n"},
     .result = {2, -1, 2, 2, 2}, .first = {0, 0x7777, 0, 0, 0}, .words = Each(0), .errors = {2, 1, 2, 2, 2}},
    {.name = "ST r,adr",
     .fn = &kSt, .lang = 1, .in = {{"GR3,", "DATA", "", ""}},
     .text = All(""), .result = Each(0), .first = Each(0x1130), .words = Each(2), .errors = Each(0),
     .opsAfter = {"GR3", "DATA", "", ""}},
    {.name = "ST GR1,GR2 is refused",
     .fn = &kSt, .lang = 1, .in = {{"GR1,", "GR2", "", ""}},
     .text = All(REFUSE_EN("ST")), .result = Each(1), .first = Each(0x0010), .words = Each(0), .errors = Each(1)},
    {.name = "ST GR1,GR9 is refused too, in Japanese",
     .fn = &kSt, .lang = 0, .in = {{"GR1,", "GR9", "", ""}},
     .text = All(REFUSE_JA("ST")), .result = Each(1), .first = Each(0x0010), .words = Each(0), .errors = Each(1)},
    {.name = "ST without operand 2: two errors, the word built",
     .fn = &kSt, .lang = 1, .in = {{"GR1,", "", "", ""}},
     .text = All("Error : line 7: The 2nd operand is expected for the ST instruction. \n" EMPTY_2ND_EN),
     .result = Each(0), .first = Each(0x1110), .words = Each(2), .errors = Each(2)},
    {.name = "ST GR1,GR2,GR3 is the label GR2 indexed by GR3",
     .fn = &kSt, .lang = 0, .in = {{"GR1,", "GR2,", "GR3", ""}},
     .text = All(""), .result = Each(0), .first = Each(0x1113), .words = Each(2), .errors = Each(0)},
    {.name = "LAD GR1,GR2 is refused",
     .fn = &kLad, .lang = 0, .in = {{"GR1,", "GR2", "", ""}},
     .text = All(REFUSE_JA("LAD")), .result = Each(1), .first = Each(0x0010), .words = Each(0), .errors = Each(1)},
    {.name = "LAD GR1,GR8: a warning, then the label GR8",
     .fn = &kLad, .lang = 1, .in = {{"GR1,", "GR8", "", ""}},
     .text = All(GR8_EN), .result = Each(0), .first = Each(0x1210), .words = Each(2), .errors = Each(0),
     .warnings = Each(1)},
    {.name = "LAD GR2,GR9, Japanese warning",
     .fn = &kLad, .lang = 0, .in = {{"GR2,", "GR9", "", ""}},
     .text = All(GR9_JA), .result = Each(0), .first = Each(0x1220), .words = Each(2), .errors = Each(0),
     .warnings = Each(1)},
    {.name = "LAD GR1,GR9,GR2: the label GR9 without a warning",
     .fn = &kLad, .lang = 1, .in = {{"GR1,", "GR9,", "GR2", ""}},
     .text = All(""), .result = Each(0), .first = Each(0x1212), .words = Each(2), .errors = Each(0)},
    {.name = "LAD without operand 2",
     .fn = &kLad, .lang = 1, .in = {{"GR1,", "", "", ""}},
     .text = All("Error : line 7: The 2nd operand of LAD is expected. \n" EMPTY_2ND_EN), .result = Each(0),
     .first = Each(0x1210), .words = Each(2), .errors = Each(2)},
    {.name = "LAD without operands is reported in every engine",
     .fn = &kLad, .lang = 1, .in = {{"", "", "", ""}},
     .text = {NO_OPRND("LAD"), NO_OPRND("LAD"), NO_OPRND("LAD"), NO_OPRND("LAD"), NO_OPRND_NH("LAD")},
     .result = Each(2), .first = Each(0), .words = Each(0), .errors = Each(2)},
    {.name = "after an earlier error LD stops at operand 1",
     .fn = &kLd, .lang = 1, .in = {{"GR1,", "GR2", "", ""}},
     .text = All(""), .result = Each(4), .first = Each(0), .words = Each(0), .errors = Each(4),
     .opsAfter = {"GR1,", "GR2", "", ""}, .priorErrors = 4},
};

// Every row runs against all five engines, and the language goes back to 0 afterwards.
TEST(LoadStoreFamily, EveryEngineMember) {
  for (const Case& c : kCases) RunCase(c);
  ResetForRequest({.lang = 0});
}

}  // namespace
