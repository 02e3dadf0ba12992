// The reserved memory size: the first address after the last program of the file, as
// the address pass of every engine leaves it, and what clearing the store does to it.
#include <string>
#include <vector>

#include "DcWordsTestKit.h"
#include "image/Passes.h"

namespace {

using namespace dcwtest;

int AdrPass(const Eng& e, int prg) {
  TCorrectScode& cs = *CorrectScodeP;
  switch (e.id) {
    case kEngWP: return AdrCk53NWPCS(cs, prg);
    case kEngAP: return AdrCk53APCS(cs, prg);
    case kEngNA: return AdrCk53NACS(cs, prg);
    default: return AdrCk53NWCS(cs, prg);
  }
}

// A program of `words` words: a START without operand and a DS of the rest.
Prg Sized(const std::string& name, int words) {
  return {name, 0, {{name, "START"}, {"", "DS", {}, std::to_string(words - 1)}, {"", "END"}}, {0, 1}};
}

void SetWordCounts(const Eng& e, const std::vector<int>& sizes) {
  int line = 0;
  for (int words : sizes) {
    if (e.wide) {
      BasicDataP->vecSrcW[line].word_kazu = 1;
      BasicDataP->vecSrcW[line + 1].word_kazu = words - 1;
    } else {
      BasicDataP->vecSrcA[line].word_kazu = 1;
      BasicDataP->vecSrcA[line + 1].word_kazu = words - 1;
    }
    line += 3;
  }
}

struct RsvCase {
  const char* what;
  std::vector<int> sizes;
  std::vector<int> afterEachPass;  // the reserved size after the pass of each program
  int literalChars = 0;            // a character literal on the last program's DS line
};

// The pool lays a line's literal after the program's last line: its words belong to
// the program and so to the reserved size.
void PutLiteral(const Eng& e, int line, int chars) {
  CharWordList words(static_cast<size_t>(chars), CharWordItem{'A', 0});
  if (e.wide) {
    LiteralItemW it;
    it.vecCharWord = words;
    BasicDataP->vecSrcW[line].vecLiteral.push_back(it);
  } else {
    ConstItemA it;
    it.vecCharWord = words;
    BasicDataP->vecSrcA[line].vecLiteral.push_back(it);
  }
}

const RsvCase kCases[] = {
    {"one program ending at address 99", {100}, {100}},
    {"two programs of 10 and 20 words", {10, 20}, {0, 30}},
    {"three programs", {1, 2, 3}, {0, 0, 6}},
    {"literals included", {4, 10}, {0, 17}, 3},
};

TEST(RsvMem, TheLastProgramsPassWritesIt) {
  for (const Eng& e : kEngs) {
    for (const RsvCase& c : kCases) {
      SCOPED_TRACE(std::string(e.name) + ": " + c.what);
      ResetForRequest({.lang = 1, .checkerTables = false});
      std::vector<Prg> prgs;
      for (size_t k = 0; k < c.sizes.size(); ++k) prgs.push_back(Sized("P" + std::to_string(k), c.sizes[k]));
      PutFile(e, prgs);
      SetWordCounts(e, c.sizes);
      if (c.literalChars > 0) PutLiteral(e, static_cast<int>(c.sizes.size()) * 3 - 2, c.literalChars);
      for (size_t k = 0; k < c.sizes.size(); ++k) {
        EXPECT_EQ(AdrPass(e, static_cast<int>(k)), 0);
        EXPECT_EQ(BasicDataP->GetRsvMemKazu(), c.afterEachPass[k]) << "after program " << k;
      }
      EXPECT_EQ(CorrectScodeP->ErrorKazu, 0);
    }
  }
}

TEST(RsvMem, ClearingTheStoreForgetsIt) {
  BasicDataP->SetRsvMemKazu(123);
  EXPECT_EQ(BasicDataP->GetRsvMemKazu(), 123);
  ClearBasicDataW(*BasicDataP);
  EXPECT_EQ(BasicDataP->GetRsvMemKazu(), 0);
  BasicDataP->SetRsvMemKazu(7);
  ClearBasicDataA(*BasicDataP);
  EXPECT_EQ(BasicDataP->ReservedMryKazu, 0);
}

}  // namespace
