// RPUSH and RPOP: the check of every engine's member (word count, the no-operand rule,
// an opcode that is no such macro) and the words the address passes lay.
#include "directives/DirectiveLines.h"
#include "directives/Macro.h"
#include "MacroTestKit.h"

namespace {

using namespace d3test;

// Indexed by engine number e, in the same order as the file laid by PutFile(e, ...); a member in
// the wrong slot would run against another engine's records.
const Members kMacroR{macroR2NWCS, macroR2NWPCS, macroR2NACS, macroR2APCS, macroR};

// Splices the quoted operand q into the English no-operand message by literal concatenation, so q
// must be a string literal.
#define NO_OPRND_EN(q)                                                                                      \
  "Error : line 1:  \"" q "\" NOP, RET, and END do not take any operand. One space and a comment mark(;) are " \
  "expected between the instruction code and a comment description. \nGood Example: RET ;Comment (Spec. of "   \
  "CASL2 2.1 (4)) \n"

// One row of the check, run against all five engines: text holds each engine's expected console
// output, result the member's return, words the line's word count afterwards and errors the
// expected ErrorKazu.
struct Case {
  const char* name;
  int lang;
  SrcLine in;
  Texts text;
  int result;
  int words;
  int errors;
  // The three operands as the line must still hold them after the member ran; the check never
  // rewrites them.
  std::array<const char*, 3> opsAfter;
  int count;  // -1: not looked at
};

// RPUSH settles at 14 words and RPOP at 7 even when it reports an operand; an opcode that is no R
// macro returns 1 and leaves the incoming count (1 or 3) as it was. Rows with lang 1 expect
// English and rows with lang 0 expect Japanese.
const Case kCases[] = {
    {"RPUSH alone", 1, {"", "RPUSH", {"", "", ""}, 1}, All(""), 0, 14, 0, {"", "", ""}, 0},
    {"RPOP alone", 0, {"", "RPOP", {"", "", ""}, 1}, All(""), 0, 7, 0, {"", "", ""}, 0},
    {"an operand is no comment; the count stays", 1, {"", "RPUSH", {"GR1,", "GR2", ""}, 1},
     All(NO_OPRND_EN("GR1,")), 0, 14, 1, {"GR1,", "GR2", ""}, -1},
    {"an opcode that is no such macro", 1, {"", "NOP", {"", "", ""}, 1},
     Texts{"Error : line 1: NOP is not a macro instruction. ", "Error : line 1: NOP is not a macro instruction. \n",
           "Error : line 1: NOP is not a macro instruction. ", "Error : line 1: NOP is not a macro instruction. \n",
           "Error : line 1: NOP is not a macro instruction. "},
     1, 1, 1, {"", "", ""}, -1},
    {"an opcode that is no such macro, Japanese", 0, {"", "rpush", {"", "", ""}, 3},
     Texts{"エラー： 1 行目： 該当するマクロ命令がない。", "エラー： 1 行目： 該当するマクロ命令がない。\n",
           "エラー： 1 行目： 該当するマクロ命令がない。", "エラー： 1 行目： 該当するマクロ命令がない。\n",
           "エラー： 1 行目： 該当するマクロ命令がない。"},
     1, 3, 1, {"", "", ""}, -1},
};

TEST(RMacroFamily, CheckOfEveryEngineMember) {
  for (const Case& c : kCases) {
    for (int e = 0; e < kEngs; ++e) {
      SCOPED_TRACE(std::string(c.name) + " / " + EngName(e));
      // Each engine gets a fresh state and the row's language, so an error count or record from
      // the previous run cannot leak in.
      ResetForRequest({.lang = c.lang, .nhRows = true});
      PutFile(e, {{c.in}});
      // -9 matches no expected result, so the result check fails if the lambda never assigned it.
      int result = -9;
      std::string text = Captured([&] { result = kMacroR[e](*CorrectScodeP, 0); });
      EXPECT_EQ(text, U8(c.text[e]));
      EXPECT_EQ(result, c.result);
      LineOut out = GetLine(e, 0);
      EXPECT_EQ(out.words, c.words);
      EXPECT_EQ(CorrectScodeP->ErrorKazu, c.errors);
      for (int k = 0; k < 3; ++k) EXPECT_EQ(out.ops[k], c.opsAfter[k]) << "operand " << k + 1;
      // Rows that end in an error skip this check, so their count is left unchecked.
      if (c.count >= 0) {
        EXPECT_EQ(out.count, c.count);
      }
    }
  }
  // Ends with the language at 0, which the other tests also leave behind.
  ResetForRequest({.lang = 0, .nhRows = true});
}

// Through the dispatcher, an RPOP line on each engine must come out with 7 words, which proves the
// hook picked that engine's member.
TEST(RMacroFamily, DispatcherHookReachesEachEnginesMember) {
  // Engine ids in the same order as the engine index e, so ids[e] and PutFile(e, ...) name the
  // same engine.
  const EngineId ids[kEngs] = {kEngNaW, kEngWP, kEngNA, kEngAP, kEngNH};
  for (int e = 0; e < kEngs; ++e) {
    SCOPED_TRACE(EngName(e));
    ResetForRequest({.lang = 1, .nhRows = true});
    PutFile(e, {{{"", "RPOP", {"", "", ""}, 1}}});
    DirectiveRMacroLine(ids[e], 0);
    EXPECT_EQ(GetLine(e, 0).words, 7);
  }
  ResetForRequest({.lang = 0, .nhRows = true});
}

// The words at the location counters: the NW members serve NaW, NWW and WP, the NA
// members AP and NA.
TEST(RMacroFamily, WordsAtTheCountersAndOnlyOnceAfterTwoPasses) {
  using Setter = int (*)(int, int&, int&);
  // Only kNW and kNA are laid here; per the comment above, those two setter families cover all the
  // engines.
  const Setter push[2] = {SetRPushWordsNW, SetRPushWordsNA};
  const Setter pop[2] = {SetRPopWordsNW, SetRPopWordsNA};
  const int engs[2] = {kNW, kNA};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(EngName(engs[i]));
    ResetForRequest({.lang = 1, .nhRows = true});
    PutFile(engs[i], {{{"", "RPUSH", {"", "", ""}, 1}, {"", "RPOP", {"", "", ""}, 1}}});
    // Running both lines twice from the same counters shows that a second address pass neither
    // moves the counters nor appends words again.
    for (int pass = 0; pass < 2; ++pass) {
      // RPUSH adds 14 to both counters (10 to 24, 110 to 124), and RPOP adds 7 more (to 31 and
      // 131).
      int rel = 10, ab = 110;
      push[i](0, rel, ab);
      EXPECT_EQ(rel, 24);
      EXPECT_EQ(ab, 124);
      pop[i](1, rel, ab);
      EXPECT_EQ(rel, 31);
      EXPECT_EQ(ab, 131);
    }
    LineOut pu = GetLine(engs[i], 0);
    // Seven pairs of a value word and a 0 word give 14 entries; the two-pass loop above must not
    // have doubled them.
    EXPECT_EQ(pu.wordValues, (std::vector<int>{0x7001, 0, 0x7002, 0, 0x7003, 0, 0x7004, 0, 0x7005, 0, 0x7006, 0,
                                               0x7007, 0}));
    EXPECT_EQ(pu.wordTexts[0], "A part of RPOP");
    EXPECT_EQ(pu.wordTexts[1], "An adr part of RPOP");
    EXPECT_EQ(pu.words, 14);
    LineOut po = GetLine(engs[i], 1);
    EXPECT_EQ(po.wordValues, (std::vector<int>{0x7170, 0x7160, 0x7150, 0x7140, 0x7130, 0x7120, 0x7110}));
    EXPECT_EQ(po.wordTexts[6], "A part of of RPOP");
    if (engs[i] == kNW) {
      const SrcDataW& l = BasicDataP->vecSrcW[1];
      EXPECT_EQ(l.RelAdr, 24);
      EXPECT_EQ(l.AbAdr, 124);
      EXPECT_EQ(l.vecWord[0].RelAdr, 24);
      EXPECT_EQ(l.vecWord[6].AbAdr, 130);
      EXPECT_EQ(l.vecWord[6].Line, 1);
    } else {
      // On NA, the RPUSH line's last word (index 13) sits at 10 + 13 = 23 relative and 110 + 13 =
      // 123 absolute.
      const SrcDataA& l = BasicDataP->vecSrcA[0];
      EXPECT_EQ(l.vecWord[13].RelAdr, 23);
      EXPECT_EQ(l.vecWord[13].AbAdr, 123);
    }
  }
  ResetForRequest({.lang = 0, .nhRows = true});
}

TEST(RMacroFamily, NhMacroAreaHoldsWhatTheImageHoldsAndNoMore) {
  ResetForRequest({.lang = 1, .nhRows = true});
  TCorrectScode& cs = *CorrectScodeP;
  // Appends five words past the area's size; the count must stop at kNhMaxMemory, the last slot
  // must hold the word, and the overflow is dropped.
  for (int i = 0; i < kNhMaxMemory + 5; ++i) AppendMacroWordNH(cs, 0x7001);
  EXPECT_EQ(cs.MacroKazu, kNhMaxMemory);
  EXPECT_EQ(cs.MacroMry[kNhMaxMemory - 1], 0x7001);
  ResetForRequest({.lang = 0, .nhRows = true});
}

}  // namespace
