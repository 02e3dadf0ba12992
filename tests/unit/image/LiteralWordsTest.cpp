// Character literals into one word per character, for the wide and the narrow lines.
#include <string>
#include <vector>

#include "DcWordsTestKit.h"
#include "image/LiteralWords.h"

namespace {

using namespace dcwtest;

// One literal, taken from its opening apostrophe, with the expected outcome for both line stores.
// result[0] is the wide return and result[1] the narrow one: 0 means a record was made, -1 means
// the text was refused. words is the expected WordKazu and codes holds the Code of each character
// word in order. Both are checked only when the call returns 0.
struct LiteCase {
  std::string text;  // CP932, from the opening apostrophe
  int result[2];     // [wide, narrow]
  int words;
  std::vector<int> codes;
};

// A doubled apostrophe inside the quotes stands for one apostrophe. So "'It''s'" gives four words
// (73, 116, 39, 115), and "''''" gives one word, 39. For "'あ" the narrow call returns 0, yet the
// record it makes has WordKazu 0 and no character words, so the loop below checks both as empty.
const LiteCase kCases[] = {
    {"'ABC'", {0, 0}, 3, {65, 66, 67}},
    {"'It''s'", {0, 0}, 4, {73, 116, 39, 115}},
    {"''''", {0, 0}, 1, {39}},
    {"'あ'", {0, 0}, 1, {0x3042}},
    {"'あいう'", {0, 0}, 3, {0x3042, 0x3044, 0x3046}},
    {"''", {-1, -1}, 0, {}},
    {"'A", {-1, -1}, 0, {}},
    // The narrow length is counted in bytes: a lead and a trail byte make it long
    // enough, though the wide text is two characters.
    {"'あ", {-1, 0}, 0, {}},
};

// A record the line held before: a refused text leaves it, a made one replaces it.
void PutOldRecord(const Eng& e) {
  // AbAdr 77 and SecondWord 77 are markers. After the call the test checks that SecondWord is
  // still 77, and on refusal that the record still has AbAdr 77.
  if (e.wide) {
    LiteralItemW old;
    old.Text = L"=5";
    old.AbAdr = 77;
    BasicDataP->vecSrcW[1].vecLiteral.push_back(old);
    BasicDataP->vecSrcW[1].SecondWord = 77;
  } else {
    ConstItemA old;
    old.Text = "=5";
    old.AbAdr = 77;
    BasicDataP->vecSrcA[1].vecLiteral.push_back(old);
    BasicDataP->vecSrcA[1].SecondWord = 77;
  }
}

TEST(LiteralWords, EveryEngineMakesTheRecord) {
  for (const Eng& e : kEngs) {
    for (const LiteCase& c : kCases) {
      SCOPED_TRACE(std::string(e.name) + ": " + U8(c.text));
      ResetForRequest({.lang = 1, .checkerTables = false});
      PutFile(e, {{"MAIN", 0, {{"MAIN", "START"}, {"", "LD"}, {"", "END"}}, {0, 1}}});
      PutOldRecord(e);
      const int col = e.wide ? 0 : 1;
      plat::ConCapture cap;
      // Picks the result column: index 0 when the engine fills the wide store, 1 when it fills the
      // narrow store.
      const int r = e.wide ? SetLiteCharConstMryInNWBD(1, MbStrToWStr(c.text)) : SetLiteCharConstMryInNABD(1, c.text);
      EXPECT_EQ(r, c.result[col]);
      // Neither a made record nor a refused text prints anything.
      EXPECT_EQ(cap.Text(), "");
      if (e.wide) {
        const SrcDataW& ln = BasicDataP->vecSrcW[1];
        ASSERT_EQ(ln.vecLiteral.size(), 1u);
        const LiteralItemW& it = ln.vecLiteral[0];
        // SecondWord stays at the planted 77 whether the text was made or refused, so this call
        // does not write the line's second word.
        EXPECT_EQ(ln.SecondWord, 77);
        // On refusal the old record must still be there unchanged. An AbAdr of 77 shows it was not
        // replaced, and the loop moves on without checking the other fields.
        if (r != 0) {
          EXPECT_EQ(it.AbAdr, 77);
          continue;
        }
        EXPECT_EQ(it.Text, MbStrToWStr(c.text));
        EXPECT_EQ(it.WordKazu, c.words);
        // The new record starts with Value, RelAdr and AbAdr at 0. This also shows the old AbAdr
        // of 77 did not carry over.
        EXPECT_EQ(it.Value, 0);
        EXPECT_EQ(it.RelAdr, 0);
        EXPECT_EQ(it.AbAdr, 0);
        EXPECT_EQ(it.KindStr, "");
        std::vector<int> codes;
        for (const CharWordItem& w : it.vecCharWord) codes.push_back(w.Code);
        EXPECT_EQ(codes, c.codes);
      } else {
        const SrcDataA& ln = BasicDataP->vecSrcA[1];
        ASSERT_EQ(ln.vecLiteral.size(), 1u);
        const ConstItemA& it = ln.vecLiteral[0];
        EXPECT_EQ(ln.SecondWord, 77);
        if (r != 0) {
          EXPECT_EQ(it.AbAdr, 77);
          continue;
        }
        EXPECT_EQ(it.Text, c.text);
        // The narrow record keeps the byte text and its wide conversion side by side.
        EXPECT_EQ(it.TextW, MbStrToWStr(c.text));
        EXPECT_EQ(it.WordKazu, c.words);
        EXPECT_EQ(it.Value, 0);
        EXPECT_EQ(it.RelAdr, 0);
        EXPECT_EQ(it.AbAdr, 0);
        EXPECT_EQ(it.DataTypeStrFlag, "");
        std::vector<int> codes;
        for (const CharWordItem& w : it.vecCharWord) codes.push_back(w.Code);
        EXPECT_EQ(codes, c.codes);
      }
    }
  }
}

// Each run of the address pass makes the record again; the line never holds two.
TEST(LiteralWords, CallingTwiceLeavesOneRecord) {
  ResetForRequest({.lang = 0, .checkerTables = false});
  PutFile(kEngs[0], {{"MAIN", 0, {{"MAIN", "START"}, {"", "LD"}, {"", "END"}}, {0, 1}}});
  EXPECT_EQ(SetLiteCharConstMryInNWBD(1, L"'AB'"), 0);
  // AbAdr is set to 9 between the two calls. The second call putting it back to 0 shows the record
  // was made again rather than left alone.
  BasicDataP->vecSrcW[1].vecLiteral[0].AbAdr = 9;
  EXPECT_EQ(SetLiteCharConstMryInNWBD(1, L"'AB'"), 0);
  ASSERT_EQ(BasicDataP->vecSrcW[1].vecLiteral.size(), 1u);
  EXPECT_EQ(BasicDataP->vecSrcW[1].vecLiteral[0].AbAdr, 0);

  ResetForRequest({.lang = 0, .checkerTables = false});
  PutFile(kEngs[3], {{"MAIN", 0, {{"MAIN", "START"}, {"", "LD"}, {"", "END"}}, {0, 1}}});
  EXPECT_EQ(SetLiteCharConstMryInNABD(1, "'AB'"), 0);
  // The narrow half checks only that the second call still leaves one record.
  EXPECT_EQ(SetLiteCharConstMryInNABD(1, "'AB'"), 0);
  EXPECT_EQ(BasicDataP->vecSrcA[1].vecLiteral.size(), 1u);
}

// A line's one record is made afresh in its place: nothing of the old one stays, not
// even character words beyond the new count, whichever text comes second.
TEST(LiteralWords, RecordInPlaceKeepsNothingOld) {
  // Each row gives a first text, a second text and the character codes expected after the second
  // call. The three rows cover a record that shrinks from 3 words to 1, one that grows from 1 to
  // 3, and one that stays at 2.
  struct Row {
    const char* first;
    const char* second;
    std::vector<int> codes;
  };
  const Row rows[] = {{"'ABC'", "'Z'", {90}}, {"'Z'", "'ABC'", {65, 66, 67}}, {"'AB'", "'AB'", {65, 66}}};
  for (const Eng& e : kEngs) {
    for (const Row& r : rows) {
      SCOPED_TRACE(std::string(e.name) + ": " + r.first + " then " + r.second);
      ResetForRequest({.lang = 1, .checkerTables = false});
      PutFile(e, {{"MAIN", 0, {{"MAIN", "START"}, {"", "LD"}, {"", "END"}}, {0, 1}}});
      const auto make = [&](const char* text) {
        return e.wide ? SetLiteCharConstMryInNWBD(1, MbStrToWStr(text)) : SetLiteCharConstMryInNABD(1, text);
      };
      ASSERT_EQ(make(r.first), 0);
      // What the pool and the memory image leave in the record.
      const auto lay = [](auto& lits) {
        auto& it = lits.front();
        it.Value = 5;
        it.RelAdr = 3;
        it.AbAdr = 9;
        for (CharWordItem& w : it.vecCharWord) w.AbAdr = 9;
      };
      if (e.wide) {
        lay(BasicDataP->vecSrcW[1].vecLiteral);
        // The two stores name the kind field differently: KindStr in the wide store,
        // DataTypeStrFlag in the narrow one.
        BasicDataP->vecSrcW[1].vecLiteral[0].KindStr = "X";
      } else {
        lay(BasicDataP->vecSrcA[1].vecLiteral);
        BasicDataP->vecSrcA[1].vecLiteral[0].DataTypeStrFlag = "X";
      }
      ASSERT_EQ(make(r.second), 0);
      const auto check = [&](const auto& lits, const std::string& text, const std::string& kind) {
        const auto& it = lits[0];
        EXPECT_EQ(text, r.second);
        EXPECT_EQ(kind, "");
        EXPECT_EQ(it.WordKazu, static_cast<int>(r.codes.size()));
        EXPECT_EQ(it.Value, 0);
        EXPECT_EQ(it.RelAdr, 0);
        EXPECT_EQ(it.AbAdr, 0);
        std::vector<int> codes;
        for (const CharWordItem& w : it.vecCharWord) {
          codes.push_back(w.Code);
          EXPECT_EQ(w.AbAdr, 0);
        }
        EXPECT_EQ(codes, r.codes);
      };
      if (e.wide) {
        const auto& lits = BasicDataP->vecSrcW[1].vecLiteral;
        ASSERT_EQ(lits.size(), 1u);
        // The wide text is converted back with WCsToMbStr so that both stores are compared with
        // the same CP932 row text.
        check(lits, WCsToMbStr(lits[0].Text), lits[0].KindStr);
      } else {
        const auto& lits = BasicDataP->vecSrcA[1].vecLiteral;
        ASSERT_EQ(lits.size(), 1u);
        check(lits, lits[0].Text, lits[0].DataTypeStrFlag);
        EXPECT_EQ(lits[0].TextW, MbStrToWStr(r.second));
      }
    }
  }
}

TEST(LiteralWords, LineOutsideTheStoreIsRefused) {
  ResetForRequest({.lang = 0, .checkerTables = false});
  EXPECT_EQ(SetLiteCharConstMryInNWBD(3, L"'AB'"), -1);
  EXPECT_EQ(SetLiteCharConstMryInNABD(-1, "'AB'"), -1);
}

}  // namespace
