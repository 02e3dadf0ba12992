// The total-size checks against every engine's member, and the address-to-line map of
// the wide engines over programs laid as the address pass leaves them.
#include "MemImageTestKit.h"
#include "image/Link.h"

namespace imgtest {
namespace {

class LinkMapSizeTest : public ImageTest {};

struct SizeMember {
  const char* engine;
  bool wide;
  int (*check)();
};
const SizeMember kSizeMembers[] = {{"NWW", true, CkMaxMrySizeNW}, {"NaW", true, CkMaxMrySizeNW},
                                   {"WP", true, CkMaxMrySizeNW},  {"AP", false, CkMaxMrySizeNA},
                                   {"NA", false, CkMaxMrySizeNA}};

const std::string kSixteen = "The comet2 is a 16-bit machine. So it has 65536 words in all. ";
const std::string kBeyond16 = "More than 65535 words cannot be reserved, because the come2 is a 16-bit machine. ";
const std::string kBeyondStack =
    "More than 65035 words cannot be reserved, because 500 words has been prereserved for Stack Area in comet2. ";

TEST_F(LinkMapSizeTest, TotalSizeAgainstTheStackAreaAndSixteenBits) {
  struct Row {
    std::vector<int> sizes;
    int result;
    std::vector<std::string> wideLines;  // printed and stored; empty: nothing
    std::vector<std::string> narrowLines;
  };
  const std::string needs65036 = "Error : : Your program needs 65036 words in memory. ";
  const std::string needs65535 = "Error : : Your program needs 65535 words in memory. ";
  const std::string needs65536 = "Error : : Your program needs 65536 words in memory. ";
  const Row rows[] = {
      {{}, 0, {}, {}},
      {{65035}, 0, {}, {}},
      {{30000, 35035}, 0, {}, {}},
      {{65036}, -2, {needs65036, kSixteen, kBeyondStack}, {needs65036, kSixteen, kBeyondStack}},
      {{1, 65534}, -2, {needs65535, kSixteen, kBeyondStack}, {needs65535, kSixteen, kBeyondStack}},
      {{40000, 25536}, -1, {needs65536, kBeyond16}, {needs65536, kSixteen, kBeyond16}},
  };
  for (const Row& r : rows) {
    for (const SizeMember& m : kSizeMembers) {
      for (int lang : {0, 1}) {
        SCOPED_TRACE(std::string(m.engine) + " " + std::to_string(r.sizes.empty() ? 0 : r.sizes.back()));
        ResetForRequest(kImageReset);
        BasicDataP->SetLang(lang);
        CorrectScodeP->SetLang(lang);
        for (int s : r.sizes) {
          BasicDataP->vecPrgW.emplace_back().PrgSize = s;
          BasicDataP->vecPrgA.emplace_back().PrgSize = s;
        }
        // The other store's programs do not count.
        if (m.wide) {
          BasicDataP->vecPrgA.emplace_back().PrgSize = 70000;
        } else {
          BasicDataP->vecPrgW.emplace_back().PrgSize = 70000;
        }
        plat::ConCapture cap;
        EXPECT_EQ(m.check(), r.result);
        const std::vector<std::string>& lines = m.wide ? r.wideLines : r.narrowLines;
        std::string text;
        for (const std::string& l : lines) text += l + "\n";
        EXPECT_EQ(cap.Text(), text);
        EXPECT_EQ(BasicDataP->ErrorKazu, lines.empty() ? 0 : 1);
        EXPECT_EQ(CorrectScodeP->ErrorKazu, 0);
        ASSERT_EQ(MsgStoreP->Records.size(), lines.empty() ? 0u : 1u);
        if (!lines.empty()) {
          const TMsgRecW& rec = MsgStoreP->Records[0];
          EXPECT_EQ(rec.Kind, kMsgError);
          for (size_t k = 0; k < 9; ++k) EXPECT_EQ(U8(rec.Text[k]), k < lines.size() ? lines[k] : "");
        }
      }
    }
  }
}

// Program 0 at 0: START, a comment line, LD with =5, LD with ='AB', RET, then its
// literals; program 1 at 9: START and a DS 0 as its last line, with no literals.
std::vector<PrgSpec> TwoPrograms() {
  return {{0,
           {{"START", 1, 0, 0, {}, {}, {}, 0},
            {"", 0, 0, 0, {}, {}, {}, 0},
            {"LD", 2, 0x1010, 6, {}, {}, {{5}}, 1},
            {"LD", 2, 0x1020, 7, {}, {}, {{0, {65, 66}}}, 3},
            {"RET", 1, 0x8100, 0, {}, {}, {}, 5}}},
          {9, {{"START", 1, 0, 0, {}, {}, {}, 9}, {"DS", 0, 0, 0, {}, {}, {}, 10}}}};
}

void LayLiterals() {
  auto& l = BasicDataP->vecSrcW;
  l[2].vecLiteral[0].AbAdr = 6;
  l[3].vecLiteral[0].AbAdr = 7;
  l[3].vecLiteral[0].vecCharWord[0].AbAdr = 7;
  l[3].vecLiteral[0].vecCharWord[1].AbAdr = 8;
  auto& p = BasicDataP->vecPrgW;
  p[0].PrgSize = 9;
  p[0].LiteAbAdr = 6;
  p[0].LastAbAdr = 8;
  p[1].PrgSize = 1;
  p[1].LiteAbAdr = 10;
  p[1].LastAbAdr = 9;
}

TEST_F(LinkMapSizeTest, MapNamesTheLineOfEveryWordAndLiteral) {
  Load(TwoPrograms(), kWideOnly);
  LayLiterals();
  SetAdrLineMapNW();
  // Line indexes: 0 START, 1 comment, 2 LD =5, 3 LD ='AB', 4 RET, 5 END, 6 START, 7 DS 0, 8 END.
  const std::vector<int> want = {0, 2, 2, 3, 3, 4, 2, 3, 3, 6, -1, -1};
  for (int a = 0; a < static_cast<int>(want.size()); ++a) {
    EXPECT_EQ(Comet2P->AdrLineMap[static_cast<size_t>(a)], want[static_cast<size_t>(a)]) << "address " << a;
    EXPECT_EQ(GetLineOfAdrNW(a), want[static_cast<size_t>(a)]) << "address " << a;
  }
  EXPECT_EQ(GetLineOfAdrNW(-1), -1);
  EXPECT_EQ(GetLineOfAdrNW(kMryCells), -1);
}

TEST_F(LinkMapSizeTest, LiteralOutsideItsProgramsLiteralAreaIsNoCover) {
  Load(TwoPrograms(), kWideOnly);
  LayLiterals();
  // A literal address outside the area between the literal start and the last word.
  BasicDataP->vecPrgW[0].LastAbAdr = 6;
  EXPECT_EQ(GetLineOfAdrNW(6), 2);
  EXPECT_EQ(GetLineOfAdrNW(7), -1);
}

TEST_F(LinkMapSizeTest, AddressesAbove65035GetNoLine) {
  Load({{0, {{"START", 1, 0, 0, {}, {}, {}, 0}, {"DS", 65029, 0, 0, {}, {}, {}, 1}}},
        {65030, {{"START", 1, 0, 0, {}, {}, {}, 65030}, {"DS", 10, 0, 0, {}, {}, {}, 65031}}}},
       kWideOnly);
  for (PrgDataW& p : BasicDataP->vecPrgW) p.LiteAbAdr = p.LastAbAdr = 70000;
  SetAdrLineMapNW();
  // Line indexes: 0 START, 1 DS, 2 END, 3 START, 4 DS, 5 END.
  EXPECT_EQ(Comet2P->AdrLineMap[65029], 1);
  EXPECT_EQ(Comet2P->AdrLineMap[65030], 3);
  for (int a = 65031; a <= 65035; ++a) EXPECT_EQ(Comet2P->AdrLineMap[static_cast<size_t>(a)], 4) << a;
  for (int a = 65036; a < kMryCells; ++a) ASSERT_EQ(Comet2P->AdrLineMap[static_cast<size_t>(a)], -1) << a;
  EXPECT_EQ(GetLineOfAdrNW(65040), 4);
}

// Layouts whose words lie in line order (but for the END lines, which claim address 0),
// with lines of no words where the words of other lines or the literals begin, and
// layouts whose words lie out of order or overlap: the map and the line of every
// address follow the first line covering it either way.
TEST_F(LinkMapSizeTest, MapFollowsTheFirstCoveringLineInAnyLayout) {
  struct Row {
    const char* name;
    std::vector<PrgSpec> prgs;
    std::vector<std::vector<int>> areas;  // per program: literal start, last address
    std::vector<std::pair<int, int>> literalAt;  // line, address of its literal
    std::vector<int> map;     // AdrLineMap from address 0; -1 beyond
    std::vector<int> lineOf;  // GetLineOfAdrNW from address 0; -1 beyond
  };
  const Row rows[] = {
      // Lines 0 START, 1 LD, 2 END | 3 START, 4 LD, 5 END; both literals at 3, the
      // first laid wins.
      {"in order",
       {{0, {{"START", 1, 0, 0, {}, {}, {}, 0}, {"LD", 2, 0x1010, 3, {}, {}, {{5}}, 1}}},
        {4, {{"START", 1, 0, 0, {}, {}, {}, 4}, {"LD", 2, 0x1010, 3, {}, {}, {{7}}, 5}}}},
       {{3, 3}, {3, 7}},
       {{1, 3}, {4, 3}},
       {0, 1, 1, 1, 3, 4, 4, 4, -1},
       {0, 1, 1, 1, 3, 4, 4, -1, -1}},
      // Lines 0 START, 1 LD at 3, 2 LD at 1, 3 RET at 5, 4 END.
      {"out of order",
       {{0,
         {{"START", 1, 0, 0, {}, {}, {}, 0},
          {"LD", 2, 0x1010, 0, {}, {}, {}, 3},
          {"LD", 2, 0x1010, 0, {}, {}, {}, 1},
          {"RET", 1, 0x8100, 0, {}, {}, {}, 5}}}},
       {{6, 5}},
       {},
       {0, 2, 2, -1, -1, -1, -1},
       {0, 2, 2, 1, 1, 3, -1}},
      // Lines 0 START, 1 LD at 1, 2 LD at 2 over it, 3 RET at 3, 4 END.
      {"overlapping",
       {{0,
         {{"START", 1, 0, 0, {}, {}, {}, 0},
          {"LD", 2, 0x1010, 0, {}, {}, {}, 1},
          {"LD", 2, 0x1010, 0, {}, {}, {}, 2},
          {"RET", 1, 0x8100, 0, {}, {}, {}, 3}}}},
       {{5, 4}},
       {},
       {0, 1, 1, 2, 2, -1, -1},
       {0, 1, 1, 2, -1, -1, -1}},
      // Lines 0 START, 1 LD =5 at 0, 2 LD =7 at 2, 3 DS 0 at 4, 4 END | 5 START, 6 RET at
      // 6, 7 END; the literals at 4 and 5. START has no words: the line after it covers
      // its address. The DS 0 lies where the literals begin: the first literal covers
      // it, with the word count of its line, and the literal words follow after those.
      {"closing on DS 0 before the literals",
       {{0,
         {{"START", 0, 0, 0, {}, {}, {}, 0},
          {"LD", 2, 0x1010, 4, {}, {}, {{5}}, 0},
          {"LD", 2, 0x1010, 5, {}, {}, {{7}}, 2},
          {"DS", 0, 0, 0, {}, {}, {}, 4}}},
        {6, {{"START", 0, 0, 0, {}, {}, {}, 6}, {"RET", 1, 0x8100, 0, {}, {}, {}, 6}}}},
       {{4, 5}, {7, 6}},
       {{1, 4}, {2, 5}},
       {1, 1, 2, 2, 1, 1, 1, 2, -1},
       {1, 1, 2, 2, 1, 2, 6, -1}},
      // Lines 0 START, 1 RET at 0, 2 DS 0 at 1, 3 END | 4 START, 5 NOP at 1, 6 END; no
      // literals: the DS 0 lies where the next program begins, whose first word covers it.
      {"an empty literal area before the next program",
       {{0,
         {{"START", 0, 0, 0, {}, {}, {}, 0},
          {"RET", 1, 0x8100, 0, {}, {}, {}, 0},
          {"DS", 0, 0, 0, {}, {}, {}, 1}}},
        {1, {{"START", 0, 0, 0, {}, {}, {}, 1}, {"NOP", 1, 0, 0, {}, {}, {}, 1}}}},
       {{1, 0}, {2, 1}},
       {},
       {1, 5, -1},
       {1, 5, -1}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ResetForRequest(kImageReset);
    Load(r.prgs, kWideOnly);
    for (size_t p = 0; p < r.areas.size(); ++p) {
      BasicDataP->vecPrgW[p].LiteAbAdr = r.areas[p][0];
      BasicDataP->vecPrgW[p].LastAbAdr = r.areas[p][1];
    }
    for (const auto& [line, adr] : r.literalAt) BasicDataP->vecSrcW[static_cast<size_t>(line)].vecLiteral[0].AbAdr = adr;
    SetAdrLineMapNW();
    for (size_t a = 0; a < r.map.size(); ++a) EXPECT_EQ(Comet2P->AdrLineMap[a], r.map[a]) << "address " << a;
    for (size_t a = 0; a < r.lineOf.size(); ++a) {
      EXPECT_EQ(GetLineOfAdrNW(static_cast<int>(a)), r.lineOf[a]) << "address " << a;
    }
  }
}

}  // namespace
}  // namespace imgtest
