// Every instruction of the execution table, on the three run loops.
#include <vector>

#include "MachineTestKit.h"

namespace {

using mtest::kLoops;
using mtest::Loop;

// Member order matches Fovf, Fsign and Fzero, which the test sets and checks in that order.
struct Flags {
  int of, sf, zf;
};

// One row per instruction. The fields after out have defaults, so rows may stop after out:
// stored.first < 0 means no memory check, and reached < 0 means no execution-count check.
struct InstrCase {
  const char* name;
  std::vector<int> code;                    // at address 0, a RET follows it
  std::vector<std::pair<int, int>> gr;      // register, value before
  std::vector<std::pair<int, int>> mem;     // address, word before
  Flags in;                                 // flags before
  int reg;                                  // register to check, -1 none
  int value;                                // its value after
  Flags out;                                // flags after
  std::pair<int, int> stored{-1, 0};        // a word the instruction stored
  int reached = -1;                         // an address that must have run once
};

// Jumps that are taken land on the RET written here. Jumps that are not taken run the RET placed
// right after their two code words, at address 2, which the not-taken rows give as reached.
constexpr int kTarget = 0x10;  // jump target; holds a RET
constexpr Flags F0{0, 0, 0};

// Several rows test 16-bit wraparound. In LD, 0xFFFF + 0x0101 = 0x10100 reads address 0x0100. In
// JUMP, 0xFFF0 + 0x20 = 0x10010 lands on kAt... on kTarget 0x10. In LAD, 0xFFFE + 5 gives 3. In
// the PUSH row, 5 + 0x10 = 0x15 is pushed and POP GR3 takes it back, returning SP to 0xFFFF. EXIT
// stops before the LAD, so GR1 stays 0.
const std::vector<InstrCase> kCases = {
    // LD and ST, LAD
    {"LD #8000 sets SF", {0x1010, 0x0100}, {}, {{0x100, 0x8000}}, {1, 0, 1}, 1, 0x8000, {0, 1, 0}},
    {"LD #0000 sets ZF", {0x1010, 0x0100}, {{1, 5}}, {{0x100, 0}}, F0, 1, 0, {0, 0, 1}},
    {"LD EA wraps with index", {0x1012, 0xFFFF}, {{2, 0x0101}}, {{0x100, 0x1234}}, F0, 1, 0x1234, F0},
    {"LD r1,r2", {0x1412}, {{2, 0xFFFF}}, {}, {1, 0, 1}, 1, 0xFFFF, {0, 1, 0}},
    {"ST keeps flags", {0x1110, 0x0100}, {{1, 0xABCD}}, {}, {1, 1, 0}, 1, 0xABCD, {1, 1, 0}, {0x100, 0xABCD}},
    {"ST with index", {0x1113, 0x00F0}, {{1, 7}, {3, 0x10}}, {}, F0, 3, 0x10, F0, {0x100, 7}},
    {"LAD wraps and keeps flags", {0x1212, 0x0005}, {{2, 0xFFFE}}, {}, {1, 1, 1}, 1, 3, {1, 1, 1}},
    // arithmetic
    {"ADDA #7FFF+1 overflows", {0x2010, 0x0100}, {{1, 0x7FFF}}, {{0x100, 1}}, F0, 1, 0x8000, {1, 1, 0}},
    {"ADDA -1 + -1", {0x2010, 0x0100}, {{1, 0xFFFF}}, {{0x100, 0xFFFF}}, {1, 0, 0}, 1, 0xFFFE, {0, 1, 0}},
    {"ADDA r1,r2 underflows", {0x2412}, {{1, 0x8000}, {2, 0xFFFF}}, {}, F0, 1, 0x7FFF, {1, 0, 0}},
    {"SUBA #8000-1 overflows", {0x2110, 0x0100}, {{1, 0x8000}}, {{0x100, 1}}, F0, 1, 0x7FFF, {1, 0, 0}},
    {"SUBA r1,r2 to zero", {0x2512}, {{1, 5}, {2, 5}}, {}, {1, 1, 0}, 1, 0, {0, 0, 1}},
    {"ADDL #FFFF+1 carries", {0x2210, 0x0100}, {{1, 0xFFFF}}, {{0x100, 1}}, F0, 1, 0, {1, 0, 1}},
    {"ADDL r1,r2 no carry", {0x2612}, {{1, 0x7FFF}, {2, 1}}, {}, {1, 0, 0}, 1, 0x8000, {0, 1, 0}},
    {"SUBL 0-1 borrows", {0x2310, 0x0100}, {}, {{0x100, 1}}, F0, 1, 0xFFFF, {1, 1, 0}},
    {"SUBL r1,r2 no borrow", {0x2712}, {{1, 0x8000}, {2, 1}}, {}, {1, 1, 1}, 1, 0x7FFF, F0},
    // logic
    {"AND", {0x3010, 0x0100}, {{1, 0xF0F0}}, {{0x100, 0xFF00}}, {1, 0, 0}, 1, 0xF000, {0, 1, 0}},
    {"OR", {0x3110, 0x0100}, {{1, 0x00F0}}, {{0x100, 0x000F}}, {1, 1, 1}, 1, 0x00FF, F0},
    {"XOR to zero", {0x3210, 0x0100}, {{1, 0x5A5A}}, {{0x100, 0x5A5A}}, F0, 1, 0, {0, 0, 1}},
    {"AND r1,r2", {0x3412}, {{1, 0x0F0F}, {2, 0xF0F0}}, {}, F0, 1, 0, {0, 0, 1}},
    {"OR r1,r2", {0x3512}, {{1, 0x8000}, {2, 1}}, {}, F0, 1, 0x8001, {0, 1, 0}},
    {"XOR r1,r2", {0x3612}, {{1, 0xFFFF}, {2, 0x00FF}}, {}, F0, 1, 0xFF00, {0, 1, 0}},
    // comparisons change no register
    {"CPA -1 < 1", {0x4010, 0x0100}, {{1, 0xFFFF}}, {{0x100, 1}}, {1, 0, 1}, 1, 0xFFFF, {0, 1, 0}},
    {"CPL #FFFF > 1", {0x4110, 0x0100}, {{1, 0xFFFF}}, {{0x100, 1}}, {1, 1, 1}, 1, 0xFFFF, F0},
    {"CPA r1,r2 equal", {0x4412}, {{1, 0x8000}, {2, 0x8000}}, {}, F0, 1, 0x8000, {0, 0, 1}},
    {"CPL r1,r2 less", {0x4512}, {{1, 1}, {2, 0xFFFF}}, {}, F0, 1, 1, {0, 1, 0}},
    // shifts: the address word is the count
    {"SLA #4000 by 1", {0x5010, 1}, {{1, 0x4000}}, {}, F0, 1, 0x0000, {1, 0, 1}},
    {"SLA #C001 by 1", {0x5010, 1}, {{1, 0xC001}}, {}, F0, 1, 0x8002, {1, 1, 0}},
    {"SLA by 0", {0x5010, 0}, {{1, 0x0001}}, {}, {1, 1, 1}, 1, 0x0001, F0},
    {"SLA by 15", {0x5010, 15}, {{1, 0x0001}}, {}, F0, 1, 0x0000, {1, 0, 1}},
    {"SLA by 16", {0x5010, 16}, {{1, 0x8001}}, {}, F0, 1, 0x8000, {0, 1, 0}},
    {"SLA by 20", {0x5010, 20}, {{1, 0x7FFF}}, {}, {1, 0, 0}, 1, 0x0000, {0, 0, 1}},
    {"SRA #8000 by 16", {0x5110, 16}, {{1, 0x8000}}, {}, F0, 1, 0xFFFF, {1, 1, 0}},
    {"SRA #8000 by 40", {0x5110, 40}, {{1, 0x8000}}, {}, F0, 1, 0xFFFF, {1, 1, 0}},
    {"SRA by 1", {0x5110, 1}, {{1, 0x0003}}, {}, F0, 1, 0x0001, {1, 0, 0}},
    {"SRA #8000 by 15", {0x5110, 15}, {{1, 0x8000}}, {}, F0, 1, 0xFFFF, {0, 1, 0}},
    {"SRA by 0", {0x5110, 0}, {{1, 0x0002}}, {}, {1, 1, 1}, 1, 0x0002, F0},
    {"SRA #7FFF by 16", {0x5110, 16}, {{1, 0x7FFF}}, {}, F0, 1, 0x0000, {0, 0, 1}},
    {"SLL by 1", {0x5210, 1}, {{1, 0x8001}}, {}, F0, 1, 0x0002, {1, 0, 0}},
    {"SLL by 15", {0x5210, 15}, {{1, 0x0001}}, {}, F0, 1, 0x8000, {0, 1, 0}},
    {"SLL by 16", {0x5210, 16}, {{1, 0x0001}}, {}, F0, 1, 0x0000, {1, 0, 1}},
    {"SLL by 17", {0x5210, 17}, {{1, 0xFFFF}}, {}, {1, 1, 0}, 1, 0x0000, {0, 0, 1}},
    {"SLL by 0", {0x5210, 0}, {{1, 0x0003}}, {}, {1, 1, 1}, 1, 0x0003, F0},
    {"SRL #8000 by 15", {0x5310, 15}, {{1, 0x8000}}, {}, F0, 1, 0x0001, F0},
    {"SRL by 16", {0x5310, 16}, {{1, 0x8000}}, {}, F0, 1, 0x0000, {1, 0, 1}},
    {"SRL by 17", {0x5310, 17}, {{1, 0xFFFF}}, {}, F0, 1, 0x0000, {0, 0, 1}},
    {"SRL by 1", {0x5310, 1}, {{1, 0x0003}}, {}, F0, 1, 0x0001, {1, 0, 0}},
    {"SRL by 0", {0x5310, 0}, {{1, 0x8000}}, {}, {1, 0, 1}, 1, 0x8000, {0, 1, 0}},
    {"SRL count from index", {0x5312, 0}, {{1, 0x0100}, {2, 4}}, {}, F0, 1, 0x0010, F0},
    // jumps keep the flags
    {"JMI taken", {0x6100, kTarget}, {}, {}, {0, 1, 0}, -1, 0, {0, 1, 0}, {-1, 0}, kTarget},
    {"JMI not taken", {0x6100, kTarget}, {}, {}, {1, 0, 1}, -1, 0, {1, 0, 1}, {-1, 0}, 2},
    {"JNZ taken", {0x6200, kTarget}, {}, {}, {1, 1, 0}, -1, 0, {1, 1, 0}, {-1, 0}, kTarget},
    {"JNZ not taken", {0x6200, kTarget}, {}, {}, {0, 0, 1}, -1, 0, {0, 0, 1}, {-1, 0}, 2},
    {"JZE taken", {0x6300, kTarget}, {}, {}, {0, 0, 1}, -1, 0, {0, 0, 1}, {-1, 0}, kTarget},
    {"JZE not taken", {0x6300, kTarget}, {}, {}, {1, 1, 0}, -1, 0, {1, 1, 0}, {-1, 0}, 2},
    {"JUMP", {0x6400, kTarget}, {}, {}, F0, -1, 0, F0, {-1, 0}, kTarget},
    {"JPL taken", {0x6500, kTarget}, {}, {}, {1, 0, 0}, -1, 0, {1, 0, 0}, {-1, 0}, kTarget},
    {"JPL not taken on zero", {0x6500, kTarget}, {}, {}, {0, 0, 1}, -1, 0, {0, 0, 1}, {-1, 0}, 2},
    {"JPL not taken on minus", {0x6500, kTarget}, {}, {}, {0, 1, 0}, -1, 0, {0, 1, 0}, {-1, 0}, 2},
    {"JOV taken", {0x6600, kTarget}, {}, {}, {1, 0, 0}, -1, 0, {1, 0, 0}, {-1, 0}, kTarget},
    {"JOV not taken", {0x6600, kTarget}, {}, {}, {0, 1, 1}, -1, 0, {0, 1, 1}, {-1, 0}, 2},
    {"JUMP #FFF0 with index #20 wraps", {0x6401, 0xFFF0}, {{1, 0x20}}, {}, F0, -1, 0, F0, {-1, 0}, kTarget},
    // stack, NOP, EXIT
    {"PUSH adr,x then POP", {0x7002, 0x0005, 0x7130}, {{2, 0x10}}, {}, {1, 0, 1}, 3, 0x15, {1, 0, 1}},
    {"NOP #0000 goes on", {0x0000}, {}, {}, F0, -1, 0, F0, {-1, 0}, 1},
    {"EXIT ends before the next word", {0x8800, 0x1210, 0x0005}, {}, {}, F0, 1, 0, F0},
};

class Comet2Instructions : public mtest::MachineFixture {};

// Loads each row at address 0, runs it on every loop, and checks the output, the register, the
// flags, the stored word, the reached address and SP.
TEST_F(Comet2Instructions, EveryInstructionOnEveryLoop) {
  for (const Loop& loop : kLoops) {
    for (const InstrCase& c : kCases) {
      SCOPED_TRACE(std::string(loop.name) + ": " + c.name);
      InitComet2(m);
      cap.Reset();
      BasicDataP->SetRsvMemKazu(0x200);  // every store of the table is inside
      m.maxAdr = 0x200;
      // The code words start at address 0, where the run begins.
      for (size_t i = 0; i < c.code.size(); ++i) m.Mry[i] = c.code[i];
      // A RET right after the code ends the rows that fall through, including the jumps that are
      // not taken.
      m.Mry[c.code.size()] = 0x8100;
      m.Mry[kTarget] = 0x8100;
      for (auto [r, v] : c.gr) m.GR[r] = v;
      // Memory is set after the RETs, so a row could overwrite them, though none uses addresses 2
      // or kTarget.
      for (auto [a, v] : c.mem) m.Mry[static_cast<size_t>(a)] = v;
      m.Fovf = c.in.of;
      m.Fsign = c.in.sf;
      m.Fzero = c.in.zf;

      // No row in the table is a fault, so every loop must return 0.
      EXPECT_EQ(loop.run(m), 0);

      // Only the plain start, end and time texts in language 0 are allowed, so any warning or
      // error text fails the row.
      EXPECT_EQ(Out(), mtest::StartText(0) + mtest::EndText(0) + mtest::TimeText(loop.engine, 0));
      // Rows with reg = -1, such as the jumps and NOP, check no register.
      if (c.reg >= 0) {
        EXPECT_EQ(m.GR[c.reg], c.value);
      }
      EXPECT_EQ(m.Fovf, c.out.of);
      EXPECT_EQ(m.Fsign, c.out.sf);
      EXPECT_EQ(m.Fzero, c.out.zf);
      if (c.stored.first >= 0) {
        EXPECT_EQ(m.Mry[static_cast<size_t>(c.stored.first)], c.stored.second);
      }
      // An execution count of 1 shows the address ran exactly once; for jumps this tells taken
      // from not taken.
      if (c.reached >= 0) {
        EXPECT_EQ(m.ExeKazu[static_cast<size_t>(c.reached)], 1);
      }
      // Every row must leave SP at 0xFFFF, including the PUSH then POP row.
      EXPECT_EQ(m.SP, 0xFFFF);
    }
  }
}

// Which fields of a word name registers depends on the operation; a refused word
// is not counted as executed.
TEST_F(Comet2Instructions, RegisterCheckLooksOnlyAtTheFieldsAnOperationUses) {
  // word is placed at address 0; refused says whether the register check should block it.
  struct Case {
    int word;
    bool refused;
  };
  // Each word runs with 0x0010 as its address word, so any word that goes on can reach a RET
  // either at kTarget-like 0x10 or at address 2.
  const Case cases[] = {
      {0x1280, true},   // LAD with r = 8
      {0x1018, true},   // LD with x = 8
      {0x6480, false},  // JUMP ignores r
      {0x6408, true},   // JUMP with x = 8
      {0x7180, true},   // POP with r = 8
      {0x7108, false},  // POP ignores x
      {0x81FF, false},  // RET is never refused
      {0x0088, false},  // nor NOP (this one then stops as a bad NOP)
      {0xF080, false},  // SVC ignores r
  };
  for (const Loop& loop : kLoops) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(loop.name) + " word " + std::to_string(c.word));
      InitComet2(m);
      // The word under test is written at the start address.
      m.Mry[0] = c.word;
      // An address word of 0x10 sends a JUMP to the RET at 0x10.
      m.Mry[1] = 0x0010;
      // Ends the words that take two words and fall through.
      m.Mry[2] = 0x8100;
      m.Mry[0x10] = 0x8100;
      // The return value is ignored, because the bad NOP ends with a fault. Only the execution
      // count matters here.
      loop.run(m);
      // A count of 0 at address 0 means the word was refused before it ran; 1 means it was
      // accepted.
      EXPECT_EQ(m.ExeKazu[0], c.refused ? 0 : 1);
    }
  }
}

}  // namespace
