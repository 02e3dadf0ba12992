// The byte counting of the detection passes over runs of ASCII a word at a time: the
// counts must not depend on where in a word the other bytes stand.
#include <gtest/gtest.h>

#include <string>

#include "platform/Console.h"
#include "store/MoziCode/MoziCode.h"
#include "StoreTestUtil.h"

namespace {
class MoziCodeRuns : public storetest::StoreTest {
 protected:
  storetest::TempDir dir;
};

std::string As(size_t n) { return std::string(n, 'A'); }
}  // namespace

TEST_F(MoziCodeRuns, CountsDoNotDependOnWhereTheOtherBytesStand) {
  struct Case {
    std::string bytes;
    const char* counts;
    int result;
  } cases[] = {
      {As(20), "(20, 0, 0)", 932},
      {As(8) + "\x7F" + As(8), "(16, 0, 1)", -1},                 // 0x7F is no ASCII here
      {"\xFF" + std::string(15, '~'), "(15, 0, 1)", -1},           // 0xFF before 0x7E
      {std::string(7, '~') + "\x83\x41" + std::string(9, '~'), "(16, 1, 0)", 932},  // a pair across two words
      {As(15) + "\x83", "(15, 1, 0)", 932},                        // a lead byte last
      {As(9) + "\x83\x83" + As(5), "(14, 1, 0)", 932},             // a trail byte that looks like a lead
      {As(8) + "\x83" "A" + As(8), "(16, 1, 0)", 932},             // an ASCII trail byte is not counted
      {As(8) + "\xB1" + As(7) + "\x98" + As(16), "(31, 0, 2)", -1},
      {As(3000) + "\x83\x41" + As(3000) + "\xA0", "(6000, 1, 1)", -1},
  };
  for (const auto& c : cases) {
    std::string f = dir.Write("runs.cas", c.bytes);
    plat::ConCapture cap;
    EXPECT_EQ(Det_sjisMzC(f), c.result) << c.counts;
    EXPECT_EQ(cap.Text(), std::string("MoziKazu(ascii, sjis, non)=") + c.counts + "\n");
    EXPECT_EQ(MoziCodeP->CodePage, c.result == 932 ? 932 : 65001) << c.counts;
  }
}
