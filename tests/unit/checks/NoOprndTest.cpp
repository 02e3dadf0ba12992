// The no-operand check of NOP, RET, EXIT, END, RPUSH and RPOP over every engine's
// member: it tests the text it is given and names operand 1 of the line.
#include "InstrFamiliesTestKit.h"

namespace {

using namespace instrtest;

// As the dispatchers call it: with operand 1 of the line.
const Members kWithOprnd1{
    +[](int l) { return OpNoOperandNW(l, BasicDataP->vecSrcW[l].Oprnd1ChH.str()); },
    +[](int l) { return OpNoOperandNWP(l, BasicDataP->vecSrcW[l].Oprnd1ChHP.str()); },
    +[](int l) { return OpNoOperandNACS(l, BasicDataP->vecSrcA[l].Oprnd1ChH.str()); },
    +[](int l) { return OpNoOperandAPCS(l, BasicDataP->vecSrcA[l].Oprnd1ChHP.str()); },
    +[](int l) { return OpNoOperand(l, CorrectScodeP->OprndChH[l][1]); },
};
// With another text than operand 1.
const Members kWithZ{
    +[](int l) { return OpNoOperandNW(l, L"Z"); },   +[](int l) { return OpNoOperandNWP(l, L"Z"); },
    +[](int l) { return OpNoOperandNACS(l, "Z"); },  +[](int l) { return OpNoOperandAPCS(l, "Z"); },
    +[](int l) { return OpNoOperand(l, "Z"); },
};
// Each member gets an empty text; the last case expects a pass although operand 1 holds "WORD", so
// the outcome depends on the text passed in, not on the line's own operand.
const Members kWithEmpty{
    +[](int l) { return OpNoOperandNW(l, L""); },   +[](int l) { return OpNoOperandNWP(l, L""); },
    +[](int l) { return OpNoOperandNACS(l, ""); },  +[](int l) { return OpNoOperandAPCS(l, ""); },
    +[](int l) { return OpNoOperand(l, ""); },
};

#define NO_OPRND_EN(q)                                                                                      \
  "Error : line 7:  \"" q "\" NOP, RET, and END do not take any operand. One space and a comment mark(;) are " \
  "expected between the instruction code and a comment description. \nGood Example: RET ;Comment (Spec. of "   \
  "CASL2 2.1 (4)) \n"
// This is the Japanese form of the same message. The third case passes "WORD," so the trailing
// comma of operand 1 shows inside the quotes, and that case's RPUSH line still gets the NOP, RET,
// END wording.
#define NO_OPRND_JA(q)                                                                                          \
  "エラー： 7 行目：  \"" q "\" オペランドをとらない命令（NOP, RET, END）の右のコメントには必ず一個の空白とセミコロン" \
  "（；）が必要。 \n例： RET ;コメント (仕様２．１の（４）)   \n"

// Every row expects first word 0x7777 and zero words, so passing and failing lines leave the word
// fields alike. Only the result (0 pass, 1 fail) and the error count vary. In the fourth row the
// members test "Z" and fail, yet the message quotes "WORD", which is operand 1 of the line.
const Case kCases[] = {
    {.name = "an empty operand passes",
     .fn = &kWithOprnd1, .lang = 1, .in = {{"", "", "", ""}, "RET"},
     .text = All(""), .result = Each(0), .first = Each(0x7777), .words = Each(0), .errors = Each(0)},
    {.name = "a word after RET is no comment",
     .fn = &kWithOprnd1, .lang = 1, .in = {{"WORD", "", "", ""}, "RET"},
     .text = All(NO_OPRND_EN("WORD")), .result = Each(1), .first = Each(0x7777), .words = Each(0),
     .errors = Each(1), .opsAfter = {"WORD", "", "", ""}},
    {.name = "a word after RET, Japanese",
     .fn = &kWithOprnd1, .lang = 0, .in = {{"WORD,", "X", "", ""}, "RPUSH"},
     .text = All(NO_OPRND_JA("WORD,")), .result = Each(1), .first = Each(0x7777), .words = Each(0),
     .errors = Each(1)},
    {.name = "another text tested, operand 1 named",
     .fn = &kWithZ, .lang = 1, .in = {{"WORD", "", "", ""}, "NOP"},
     .text = All(NO_OPRND_EN("WORD")), .result = Each(1), .first = Each(0x7777), .words = Each(0),
     .errors = Each(1)},
    {.name = "an empty text passes whatever operand 1 holds",
     .fn = &kWithEmpty, .lang = 1, .in = {{"WORD", "", "", ""}, "NOP"},
     .text = All(""), .result = Each(0), .first = Each(0x7777), .words = Each(0), .errors = Each(0)},
};

// Each row's .fn picks the set of five members, one per engine, that RunCase runs the row against.
TEST(NoOprndFamily, EveryEngineMember) {
  for (const Case& c : kCases) RunCase(c);
  // A fresh request with language 0 is set up after the table, so the language and counts the last
  // row left do not reach later tests.
  ResetForRequest({.lang = 0});
}

}  // namespace
