// DS word counts at the operand checks and the zero words of a program's DS lines,
// in every engine.
#include <string>
#include <vector>

#include "DcWordsTestKit.h"
#include "image/DsWords.h"

namespace {

using namespace dcwtest;

// The DS line under test is line 1 of program MAIN (START, DS, END).
void PutDs(const Eng& e, const std::string& op, const std::string& oprnd) {
  // START sits at relative address 0 and the DS line at 1. END has no entry in the address list,
  // so PutFile gives it 0. The line under test is therefore store index 1, which OnLine and the
  // count calls use.
  PutFile(e, {{"MAIN", 0, {{"MAIN", "START"}, {"", op, {}, oprnd}, {"", "END"}}, {0, 1}}});
}

template <class F>
void OnLine(const Eng& e, F&& f) {
  if (e.wide) {
    f(BasicDataP->vecSrcW[1]);
  } else {
    f(BasicDataP->vecSrcA[1]);
  }
}

// The default branch serves the two engines of kEngs that are neither WP, AP nor NA. It takes a
// store line index, while MryInDs takes a program index.
int CountDs(const Eng& e, int line) {
  switch (e.id) {
    case kEngWP: return SetWordKazuAtDS_NWPCS(line);
    case kEngAP: return SetWordKazuAtDS_APCS(line);
    case kEngNA: return SetWordKazuAtDS_NACS(line);
    default: return SetWordKazuAtDS_NWCS(line);
  }
}

int MryInDs(const Eng& e, int prg) {
  switch (e.id) {
    case kEngWP: return SetMryInAtDS_NWP(prg);
    case kEngAP: return SetMryInAtDS_APCS(prg);
    case kEngNA: return SetMryInAtDS_NACS(prg);
    default: return SetMryInAtDS_NWCS(prg);
  }
}

// One row of the count-step table: the return value, word_kazu and vecWord size left on the line,
// the error count, and the console text per store width.
struct CountCase {
  const char* what;
  std::string op;
  std::string oprnd;
  int result;
  int words;  // 99: left as it was
  int recs;
  int errors;
  const char* text[2];  // [wide, narrow], the same in both languages
};

// Up to 65035 words are accepted. From 65036 to 65535 the call returns -2, and above 65535 it
// returns -1. Even in those failing rows word_kazu holds the number read, but no records are laid.
// "3X" counts 3 and still prints the parse complaint. A DC line leaves word_kazu untouched.
const CountCase kCountCases[] = {
    {"zero words", "DS", "0", 0, 0, 0, 0, {"", ""}},
    {"plus sign", "DS", "+5", 0, 5, 5, 0, {"", ""}},
    {"the most the stack leaves", "DS", "65035", 0, 65035, 65035, 0, {"", ""}},
    {"into the stack area", "DS", "65036", -2, 65036, 0, 1,
     {"Error : line 2: More than 65035 words cannot be reserved, because 500 words has been prereserved for Stack "
      "Area in comet2. \n",
      "Error : line 2: More than 65035 words cannot be reserved, because 500 words has been prereserved for Stack "
      "Area in comet2. \n"}},
    {"the top of the stack area", "DS", "65535", -2, 65535, 0, 1,
     {"Error : line 2: More than 65035 words cannot be reserved, because 500 words has been prereserved for Stack "
      "Area in comet2. \n",
      "Error : line 2: More than 65035 words cannot be reserved, because 500 words has been prereserved for Stack "
      "Area in comet2. \n"}},
    {"beyond 16 bits", "DS", "65536", -1, 65536, 0, 1,
     {"Error : line 2: More than 65535 words cannot be reserved, because the come2 is a 16-bit machine. \n",
      "Error : line 2: More than 65535 words cannot be reserved, because the come2 is a 16-bit machine. \n"}},
    {"characters after the number", "DS", "3X", 0, 3, 3, 0,
     {"Prg. Error: Fail to wcstol(); buf=3\n", "Prg. Error: Fail to strtol(); buf=3\n"}},
    {"not a DS line", "DC", "1", 0, 99, 0, 0, {"Prg. Error: ", "Prg. Error: "}},
};

// Each row runs in both languages against every engine; the expected texts are the same for both
// languages.
TEST(DsWords, EveryEngineCountsAtTheOperandCheck) {
  for (int lang = 0; lang < 2; ++lang) {
    for (const Eng& e : kEngs) {
      for (const CountCase& c : kCountCases) {
        SCOPED_TRACE(std::string(e.name) + " lang " + std::to_string(lang) + ": " + c.what);
        ResetForRequest({.lang = lang, .checkerTables = false});
        PutDs(e, c.op, c.oprnd);
        // 99 and 0x7777 are planted so the checks can tell whether the count step wrote these
        // fields. 99 is also the "left as it was" marker in the table.
        OnLine(e, [](auto& ln) {
          ln.word_kazu = 99;
          ln.FirstWord = 0x7777;
        });
        plat::ConCapture cap;
        EXPECT_EQ(CountDs(e, 1), c.result);
        EXPECT_EQ(cap.Text(), c.text[e.wide ? 0 : 1]);
        EXPECT_EQ(CorrectScodeP->ErrorKazu, c.errors);
        // The count step never stores a message record, not even when it reports an error.
        EXPECT_TRUE(MsgStoreP->Records.empty());
        OnLine(e, [&](auto& ln) {
          EXPECT_EQ(ln.word_kazu, c.words);
          // FirstWord is zeroed exactly when word_kazu was written, and kept otherwise.
          EXPECT_EQ(ln.FirstWord, c.words == 99 ? 0x7777 : 0);
          // ASSERT rather than EXPECT, so that vecWord[0] is never read when the list turned out
          // shorter.
          ASSERT_EQ(static_cast<int>(ln.vecWord.size()), c.recs);
          if (c.recs > 0) {
            EXPECT_EQ(ln.vecWord[0].Word, 0);
            EXPECT_EQ(ln.vecWord[0].AbAdr, 0);
            EXPECT_EQ(ln.vecWord[0].Text, "DS");
          }
        });
      }
    }
  }
}

// The count step adds to what the line holds; the program step starts afresh.
TEST(DsWords, CountAddsTheProgramStepRebuilds) {
  // Counting twice on a "DS 2" line leaves four records, because the count step appends. Laying
  // the program twice leaves two records, because the program step clears the list and word_kazu
  // is 2.
  for (const Eng& e : kEngs) {
    SCOPED_TRACE(e.name);
    ResetForRequest({.lang = 1, .checkerTables = false});
    PutDs(e, "DS", "2");
    EXPECT_EQ(CountDs(e, 1), 0);
    EXPECT_EQ(CountDs(e, 1), 0);
    OnLine(e, [](auto& ln) { EXPECT_EQ(ln.vecWord.size(), 4u); });
    EXPECT_EQ(MryInDs(e, 0), 0);
    EXPECT_EQ(MryInDs(e, 0), 0);
    OnLine(e, [](auto& ln) {
      EXPECT_EQ(ln.word_kazu, 2);
      ASSERT_EQ(ln.vecWord.size(), 2u);
      EXPECT_EQ(ln.vecWord[1].Text, "DS");
    });
  }
}

// text is indexed by e.id, so engine ids must run 0 to kEngNH-1 in the column order. Only WP
// stores a message record, described by recKind and recText.
struct MryInCase {
  const char* what;
  std::string op;
  std::string oprnd;
  int words;
  int recs;
  const char* text[kEngNH];  // NWW, NaW, WP, AP, NA
  int recKind;               // WP's stored record, 0 when none
  std::vector<std::wstring> recText = {};  // its lines, as WP printed them
};

// "-1" sets word_kazu to -1 but lays no records, so every engine prints its count-versus-list
// mismatch text. A DC line keeps the planted word count and the one stale record.
const MryInCase kMryInCases[] = {
    {"three words", "DS", "3", 3, 3, {"", "", "", "", ""}, 0},
    {"zero words", "DS", "0", 0, 0, {"", "", "", "", ""}, 0},
    {"characters after the number", "DS", "2X", 2, 2,
     {"Prg. Error: Fail to strtoL(); buf=2\n", "Prg. Error: Fail to strtoL(); buf=2\n",
      "Prg. Error: Fail to strtoL(); buf=2\n", "Prg. Error: Fail to strtol(); buf=2\n",
      "Prg. Error: Fail to strtol(); buf=2\n"},
     100, {L"Prg. Error: Fail to strtoL(); buf=2", L""}},
    {"a count that no list can match", "DS", "-1", -1, 0,
     {"Prg Error: b->vecSrcW[line].word_kazu\n != b->vecSrcW[line].vecWord.size()\nline=1\n",
      "Prg Error: b->vecSrcW[line].word_kazu\n != b->vecSrcW[line].vecWord.size()\nline=1\n",
      "Prg Error : b->vecSrcW[line].word_kazu != b->vecSrcW[line].vecWord.size() \nline=1\n",
      "Prg Error: b->vecSrcA[line].word_kazu\n != b->vecSrcA[line].vecWord.size()\nline=1\n",
      "Prg Error: b->vecSrcA[line].word_kazu\n != b->vecSrcA[line].vecWord.size()\nline=1\n"},
     100, {L"Prg Error : b->vecSrcW[line].word_kazu != b->vecSrcW[line].vecWord.size() ", L"line=1", L""}},
    {"a DC line is passed over", "DC", "1", 99, 1, {"", "", "", "", ""}, 0},
};

TEST(DsWords, EveryEngineLaysTheZeroWordsOfAProgram) {
  for (const Eng& e : kEngs) {
    for (const MryInCase& c : kMryInCases) {
      SCOPED_TRACE(std::string(e.name) + ": " + c.what);
      ResetForRequest({.lang = 0, .checkerTables = false});
      PutDs(e, c.op, c.oprnd);
      // The stale record shows that the program step starts the list afresh: recs counts only what
      // it laid.
      OnLine(e, [](auto& ln) {
        ln.word_kazu = 99;
        ln.FirstWord = 0x7777;
        ln.vecWord.push_back(WordRec());
      });
      plat::ConCapture cap;
      EXPECT_EQ(MryInDs(e, 0), 0);
      EXPECT_EQ(cap.Text(), c.text[e.id]);
      EXPECT_EQ(CorrectScodeP->ErrorKazu, 0);
      // Only WP stores a record, and only in rows with a non-zero kind. No other engine or row may
      // leave any record.
      if (e.id == kEngWP && c.recKind != 0) {
        ASSERT_EQ(MsgStoreP->Records.size(), 1u);
        EXPECT_EQ(MsgStoreP->Records[0].Kind, c.recKind);
        EXPECT_EQ(MsgStoreP->Records[0].Line, 1);
        // Only the listed lines are compared. The trailing empty entry checks that the stored text
        // ends there.
        for (size_t k = 0; k < c.recText.size(); ++k) EXPECT_EQ(MsgStoreP->Records[0].Text[k], c.recText[k]);
      } else {
        EXPECT_TRUE(MsgStoreP->Records.empty());
      }
      OnLine(e, [&](auto& ln) {
        EXPECT_EQ(ln.word_kazu, c.words);
        EXPECT_EQ(ln.FirstWord, c.words == 99 ? 0x7777 : 0);
        EXPECT_EQ(static_cast<int>(ln.vecWord.size()), c.recs);
      });
    }
  }
}

// WP keeps the operand it read as the line's first operand text.
TEST(DsWords, WpCopiesTheOperandText) {
  // kEngs[2] is WP. It writes the operand it parsed, "4", into Oprnd1Str, while the engine at
  // kEngs[0] leaves the cleared field empty.
  ResetForRequest({.lang = 1, .checkerTables = false});
  PutDs(kEngs[2], "DS", "4");
  BasicDataP->vecSrcW[1].Oprnd1Str = L"";
  SetMryInAtDS_NWP(0);
  EXPECT_EQ(BasicDataP->vecSrcW[1].Oprnd1Str.str(), L"4");
  ResetForRequest({.lang = 1, .checkerTables = false});
  PutDs(kEngs[0], "DS", "4");
  SetMryInAtDS_NWCS(0);
  EXPECT_EQ(BasicDataP->vecSrcW[1].Oprnd1Str.str(), L"");
}

// With nothing loaded after the reset, program 0 and program -1 both return 0 and print nothing.
TEST(DsWords, OutsideTheFileNothingHappens) {
  for (const Eng& e : kEngs) {
    SCOPED_TRACE(e.name);
    ResetForRequest({.lang = 1, .checkerTables = false});
    plat::ConCapture cap;
    EXPECT_EQ(MryInDs(e, 0), 0);
    EXPECT_EQ(MryInDs(e, -1), 0);
    EXPECT_EQ(cap.Text(), "");
  }
}

}  // namespace
