// A DC line as the dispatchers hand it on: the character constants first, then the
// list, each step whatever the one before found.
#include "DcTestKit.h"
#include "directives/DirectiveLines.h"

namespace {

using namespace dctest;

EngineId IdOf(int e) {
  switch (e) {
    case kNW: return kEngNWW;
    case kWP: return kEngWP;
    case kNA: return kEngNA;
    case kAP: return kEngAP;
    default: return kEngNH;
  }
}

TEST(DcLineFamily, BothStepsInOrder) {
  struct Case {
    const char* name;
    std::string field;
    std::string after;
    std::vector<std::string> items;  // texts
    int errors;
    std::string narrowAfter = "-";  // AP and NA, where they differ
  };
  const Case cases[] = {
      {"the tidied field is cut into items", "'A B' ,  5", "'A B',5", {"'A B'", "5"}, 0},
      // The blank before the comment stays in AP and NA (their constants check trims it).
      {"a comment is cut", "5 ;note", "5", {"5"}, 0, "5 "},
      // The empty constant leaves "''", which the list and the constants accept.
      {"an empty constant is reported once", "'',5", "''", {"''"}, 1},
      {"an unclosed constant: reported, no item made", "1,'AB", "1,'AB", {"1"}, 1},
      {"no operand", "", "", {}, 1},
  };
  for (const Case& c : cases) {
    for (int e = 0; e < kNH; ++e) {
      SCOPED_TRACE(std::string(c.name) + " / " + EngName(e));
      ResetForRequest({.lang = 1, .nhRows = true});
      PutProgram(c.field);
      Captured([&] { DirectiveDcLine(IdOf(e), kLine); });
      const bool narrow = (e == kNA || e == kAP) && c.narrowAfter != "-";
      EXPECT_EQ(FieldOf(e), narrow ? c.narrowAfter : c.after);
      std::vector<std::string> texts;
      for (const std::string& it : ItemsOf(e)) texts.push_back(it.substr(0, it.rfind('|')));
      EXPECT_EQ(texts, narrow ? std::vector<std::string>{c.narrowAfter} : c.items);
      EXPECT_EQ(CorrectScodeP->ErrorKazu, c.errors);
    }
  }
  ResetForRequest({.lang = 0, .nhRows = true});
}

// NH checks its DC lines in its own pipeline: the hand-on does nothing there.
TEST(DcLineFamily, NothingForNh) {
  ResetForRequest({.lang = 1, .nhRows = true});
  PutProgram("1,,2");
  EXPECT_EQ(Captured([] { DirectiveDcLine(kEngNH, kLine); }), "");
  EXPECT_EQ(FieldOf(kNH), "1,,2");
  EXPECT_EQ(CorrectScodeP->ErrorKazu, 0);
  ResetForRequest({.lang = 0, .nhRows = true});
}

}  // namespace
