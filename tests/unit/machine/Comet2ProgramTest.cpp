// A whole program placed by hand as the link would place it, run with typed
// input; and random images that must never take the machine outside its memory.
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>

#include "MachineTestKit.h"
#include "platform/Files.h"

namespace {

using mtest::Place;
using mtest::U;

// Reads a line of digits, sums their values in a subroutine, stores the sum and
// prints the line back.
//    0  START                      #0000
//    1  IN    BUF,LEN              12 words
//   13  LAD   GR1,0
//   15  LAD   GR2,0
//   17  CALL  SUM
//   19  ST    GR1,TOTAL
//   21  OUT   BUF,LEN              12 words
//   33  RET
//   34  SUM   CPA  GR2,LEN
//   36        JZE  FIN
//   38        LD   GR3,BUF,GR2
//   40        SUBA GR3,ZERO
//   42        ADDA GR1,GR3
//   43        LAD  GR2,1,GR2
//   45        JUMP SUM
//   47  FIN   RET
//   48  TOTAL DS   1
//   49  ZERO  DC   '0'
//   50  LEN   DS   1
//   51  BUF   DS   8
void PlaceSumProgram(Tcomet2& m) {
  Place(m, 0, {0x0000});
  Place(m, 1, {0x7001, 0x0000, 0x7002, 0x0000, 0x1210, 0x0033, 0x1220, 0x0032, 0xF000, 0x0001, 0x7120, 0x7110});
  Place(m, 13, {0x1210, 0x0000, 0x1220, 0x0000, 0x8000, 0x0022, 0x1110, 0x0030});
  Place(m, 21, {0x7001, 0x0000, 0x7002, 0x0000, 0x1210, 0x0033, 0x1220, 0x0032, 0xF000, 0x0002, 0x7120, 0x7110});
  Place(m, 33, {0x8100});
  Place(m, 34, {0x4020, 0x0032, 0x6300, 0x002F, 0x1032, 0x0033, 0x2130, 0x0031, 0x2413, 0x1222, 0x0001,
                0x6400, 0x0022, 0x8100});
  Place(m, 48, {0x0000, 0x0030, 0x0000});
}
constexpr int kSumReserved = 59;

class Comet2Program : public mtest::MachineFixture {};

TEST_F(Comet2Program, ReadsAddsCallsAndPrintsThenEndsNormally) {
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  char tmpl[] = "/tmp/plenkor-prog-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  ASSERT_EQ(chdir(tmpl), 0);

  PlaceSumProgram(m);
  BasicDataP->SetRsvMemKazu(kSumReserved);
  plat::ConSetScript("123\n");

  EXPECT_EQ(Run3NW(m), 0);

  EXPECT_EQ(Out(), mtest::StartText(0) +
                       U("\n"
                         "OS: 文字を入力してください。 \n"
                         "マクロ命令( IN )による入力要求。\n"
                         "Enter キイ を押す 又は CTRL + Z を押す と 入力終了。 \n"
                         "\n"
                         "OS: マクロ命令( OUT )による出力 \n") +
                       "123\n" + mtest::EndText(0) + mtest::TimeText(mtest::kNW, 0));
  EXPECT_EQ(m.GR[1], 6);
  EXPECT_EQ(m.GR[2], 3);
  EXPECT_EQ(m.GR[3], 3);
  EXPECT_EQ(m.PR, 33);
  EXPECT_EQ(m.SP, 0xFFFF);
  EXPECT_EQ(m.CallDepth, 0);
  EXPECT_EQ((std::vector<int>{m.Fovf, m.Fsign, m.Fzero}), (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(m.Mry[48], 6);
  EXPECT_EQ(m.ExeKazu[34], 4);

  SetMaxExeKazu(m);
  DspRegMry70NW(m, "aaResultantRegMry.txt");
  std::string dump;
  ASSERT_EQ(plat::ReadBinaryFile("aaResultantRegMry.txt", dump), plat::FileRead::Ok);
  EXPECT_NE(dump.find("#0022:   34:      :    :#4020:16416:+16416: 0100 0000 0010 0000: 4:\n"
                      "#0023:   35:      : '2':#0032:   50:   +50: 0000 0000 0011 0010: 0:\n"),
            std::string::npos);
  EXPECT_NE(dump.find("#0030:   48:      :    :#0006:    6:    +6: 0000 0000 0000 0110: 0:\n"
                      "#0031:   49:      : '0':#0030:   48:   +48: 0000 0000 0011 0000: 0:\n"
                      "#0032:   50:      :    :#0003:    3:    +3: 0000 0000 0000 0011: 0:\n"
                      "#0033:   51:      : '1':#0031:   49:   +49: 0000 0000 0011 0001: 0:\n"
                      "#0034:   52:      : '2':#0032:   50:   +50: 0000 0000 0011 0010: 0:\n"
                      "#0035:   53:      : '3':#0033:   51:   +51: 0000 0000 0011 0011: 0:\n"),
            std::string::npos);
  EXPECT_NE(dump.find("   PR: '!':#0021:   33:   +33: 0000 0000 0010 0001:\n"
                      "  GR0:    :#0000:    0:    +0: 0000 0000 0000 0000:\n"
                      "  GR1:    :#0006:    6:    +6: 0000 0000 0000 0110:\n"),
            std::string::npos);

  ASSERT_EQ(chdir(cwd), 0);
  (void)!std::system((std::string("rm -rf '") + tmpl + "'").c_str());
}

// Random words run on every loop. Control transfers are left out so every run
// ends (PR only grows); everything else, stores and stack words included, is
// random. The machine must keep every word in 16 bits and stay in its arrays.
TEST_F(Comet2Program, RandomImagesStayInsideTheMachine) {
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> word(0, 0xFFFF);
  const int sps[] = {0xFFFF, 0x10000, 0xFE0B, 0xFE0A};
  for (int image = 0; image < 24; ++image) {
    for (const mtest::Loop& loop : mtest::kLoops) {
      InitComet2(m);
      m.LangFlag = image % 2;
      BasicDataP->SetRsvMemKazu(word(rng));
      m.maxAdr = word(rng) % 4000;
      for (int a = 0; a < 400; ++a) {
        int w = word(rng);
        const int op = w >> 8;
        if ((op >= 0x61 && op <= 0x66) || op == 0x80 || op == 0x81) w = 0x1200 | (w & 0xFF);
        m.Mry[static_cast<size_t>(a)] = w;
      }
      for (int& g : m.GR) g = word(rng);
      m.SP = sps[image % 4];
      plat::ConSetScript("");
      cap.Reset();
      loop.run(m);
      for (int a = 0; a < kMryCells; ++a) ASSERT_EQ(m.Mry[static_cast<size_t>(a)] & ~0xFFFF, 0) << a;
      for (int g : m.GR) ASSERT_EQ(g & ~0xFFFF, 0);
    }
  }
}

// Whatever the run and the link leave, the writers stay inside their tables.
TEST_F(Comet2Program, WritersStayInsideTheirTablesAtTheEdges) {
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  char tmpl[] = "/tmp/plenkor-edge-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  ASSERT_EQ(chdir(tmpl), 0);

  const int sizes[] = {-20, 70000};
  for (int r : sizes) {
    SCOPED_TRACE(r);
    InitComet2(m);
    BasicDataP->SetRsvMemKazu(r);
    m.maxAdr = r;
    m.SP = 0x10000;
    m.AdrLineMap.Set(3, 99);  // a line the file does not have
    BasicDataP->AdrToLine[3] = 5000;
    m.StackArea[499] = 1;
    DspRegMry70NW(m, "a.txt");
    DspRegMry68NA(m, "b.txt");
    m.maxAdr = r;
    DspRegMry68NH(m, "c.txt");
  }
  std::string bytes;
  ASSERT_EQ(plat::ReadBinaryFile("a.txt", bytes), plat::FileRead::Ok);
  // The memory rows (with their count cell) end with the last address.
  EXPECT_NE(bytes.find("\n#FFFF:65535:      :    :#0000:    0:    +0: 0000 0000 0000 0000: 0:\n"), std::string::npos);

  ASSERT_EQ(chdir(cwd), 0);
  (void)!std::system((std::string("rm -rf '") + tmpl + "'").c_str());
}

}  // namespace
