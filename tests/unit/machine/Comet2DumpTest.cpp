// The dump files of the three writers, after assembling and after a run, compared
// line by line with what they must hold (the time stamp masked), and the console
// notes and failures around them.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <type_traits>
#include <vector>

#include "../EngineKit.h"
#include "MachineTestKit.h"
#include "machine/DspRegMry.h"
#include "platform/Files.h"

namespace {

using mtest::U;

// The program every golden file shows (one program, a character literal, a DS
// area, two labels at one address):
//    0  MAIN     START
//    1  ; loop sixty-five times
//    2           LD    GR1,='AB'      1-2   literal at 19-20
//    3  LOOP     SUBA  GR1,ONE        3-4
//    4           JNZ   LOOP           5-6
//    5           CALL  SUB            7-8
//    6           RET                  9
//    7  SUB      PUSH  300            10-11
//    8           POP   GR2            12
//    9           RET                  13
//   10  ONE      DC    1              14
//   11  BUF      DS    2              15-16
//   12  <label>  DS    0              17 (no word)
//   13  ALSO     DC    'AB'           17-18
//   14           END
struct Line {
  // The source row as the NW writer shows it. It is nullptr only for the DS 0 row: Lines leaves
  // that row's text empty, and TablesNH builds it from the label it is given.
  const char* text;
  // nullptr only on the DS 0 row, whose label Lines fills with the longLabel of the test, so one
  // table serves the narrow and the wide label widths.
  const char* label;
  const char* op;
  const char* oprnd;
  // Absolute address of the row's first word. The END and comment rows hold 0 with zero words, so
  // they claim no address in either map.
  int adr;
  // How many addresses from adr on map back to this row in Lines' AdrLineMap and TablesNH's
  // AdrToLine. DS 0 has 0, so address 17 belongs only to the ALSO row 13, while both labels still
  // name it.
  int words;
};
// Indexed by row number; the maps and the label lookups return these indexes. Rows 12 and 13 share
// address 17, which is why the writers show two labels joined by a space there.
const Line kLines[] = {
    {"MAIN     START", "MAIN", "START", "", 0, 1},
    {"; loop sixty-five times", "", "", "", 0, 0},
    {"         LD    GR1,='AB'", "", "LD", "GR1,='AB'", 1, 2},
    {"LOOP     SUBA  GR1,ONE", "LOOP", "SUBA", "GR1,ONE", 3, 2},
    {"         JNZ   LOOP", "", "JNZ", "LOOP", 5, 2},
    {"         CALL  SUB", "", "CALL", "SUB", 7, 2},
    {"         RET", "", "RET", "", 9, 1},
    {"SUB      PUSH  300", "SUB", "PUSH", "300", 10, 2},
    {"         POP   GR2", "", "POP", "GR2", 12, 1},
    {"         RET", "", "RET", "", 13, 1},
    {"ONE      DC    1", "ONE", "DC", "1", 14, 1},
    {"BUF      DS    2", "BUF", "DS", "2", 15, 2},
    {nullptr, nullptr, "DS", "0", 17, 0},  // label given per test
    {"ALSO     DC    'AB'", "ALSO", "DC", "'AB'", 17, 2},
    {"         END", "", "END", "", 0, 0},
};
// Index of the LD row in kLines. Lines attaches the ='AB' literal only to this row, and both maps
// send the literal's two addresses back to it.
constexpr int kLiteralLine = 2;
// The literal is laid right after the last program words (ALSO at 17-18), so it takes 19 and 20.
constexpr int kLiteralAdr = 19;
// Literal end 20 plus one. It is used as the image length, PrgSize, the reserved size and the NH
// maxAdr; every golden draws its dashed boundary before #0015 (21) and shows ten rows past it, 21
// to 30.
constexpr int kReserved = 21;
// PlaceImage copies these words to addresses 0 to 20, and the goldens' word cells repeat them in
// the same order.
const int kImage[kReserved] = {0x0000, 0x1010, 0x0013, 0x2110, 0x000E, 0x6200, 0x0003,
                               0x8000, 0x000A, 0x8100, 0x7000, 0x012C, 0x7120, 0x8100,
                               0x0001, 0x0000, 0x0000, 0x0041, 0x0042, 0x0041, 0x0042};

// Word cells, written out by hand.
const std::string C0000 = "    :#0000:    0:    +0: 0000 0000 0000 0000:";
// Each cell holds the character (blanks unless printable ASCII), the hex, the unsigned value in
// five columns, the signed value in six with its sign, and the bits in four groups of four, each
// ended by a colon.
const std::string C1010 = "    :#1010: 4112: +4112: 0001 0000 0001 0000:";
const std::string C0013 = "    :#0013:   19:   +19: 0000 0000 0001 0011:";
const std::string C2110 = "    :#2110: 8464: +8464: 0010 0001 0001 0000:";
const std::string C000E = "    :#000E:   14:   +14: 0000 0000 0000 1110:";
const std::string C6200 = "    :#6200:25088:+25088: 0110 0010 0000 0000:";
const std::string C0003 = "    :#0003:    3:    +3: 0000 0000 0000 0011:";
// The top bit makes the signed column negative: 32768 unsigned reads as -32768.
const std::string C8000 = "    :#8000:32768:-32768: 1000 0000 0000 0000:";
const std::string C000A = "    :#000A:   10:   +10: 0000 0000 0000 1010:";
const std::string C8100 = "    :#8100:33024:-32512: 1000 0001 0000 0000:";
const std::string C7000 = "    :#7000:28672:+28672: 0111 0000 0000 0000:";
const std::string C012C = "    :#012C:  300:  +300: 0000 0001 0010 1100:";
const std::string C7120 = "    :#7120:28960:+28960: 0111 0001 0010 0000:";
const std::string C0001 = "    :#0001:    1:    +1: 0000 0000 0000 0001:";
const std::string C0041 = " 'A':#0041:   65:   +65: 0000 0000 0100 0001:";
const std::string C0042 = " 'B':#0042:   66:   +66: 0000 0000 0100 0010:";
// SP both before and after the run; all ones, so 65535 unsigned and -1 signed.
const std::string CFFFF = "    :#FFFF:65535:    -1: 1111 1111 1111 1111:";
// PR after the run. After the run it is also the word at #FFFE of the stack: 9 is the address
// after the CALL's two words at 7-8.
const std::string C0009 = "    :#0009:    9:    +9: 0000 0000 0000 1001:";

// The fixed opening text of every dump, ahead of the header rule.
const std::string kFont =
    "Please open this file with a monospaced font such as MS Gothic,\n"
    "it will be easy to read the results because it is displayed in a tabular format.\n"
    "A font size 10 is recommended for printing these on A4 paper.\n";
// Opens the NW and NH headers. Every writer uses it as the reserved-area boundary and as the last
// line of the file.
const std::string kRule72 = "//------------------------------------------------------------------------\n";
// Opens only the NA header; the NA boundary and the NA file's end still use kRule72.
const std::string kRule42 = "//------------------------------------------\n";
// Ends the file-name lines. An empty line follows it before the register table head.
const std::string kRegRule = "//-------------------------------------------------\n\n";
// Column heads of the register table, the same for all three writers.
const std::string kRegHead = "      Char  Hex    UD     SD       Binary Code\n";
// Follows the ten rows past the reserved area and precedes the stack rows. Its SP sentence names
// #FFFF, so the goldens can use it only while SP is #FFFF; the full-stack test looks for its own
// sentence.
const std::string kTail =
    "It is called Reserved Area that a program has reserved in Main Memory.\n"
    "The dashed line shows a boundary between \"Reserved Area\" and Non-Reserved one.\n"
    "\n"
    "           Stack Area in Main Memory\n"
    "The Stack Pointer(SP) has pointed at #FFFF at present. \n";

// Registers of a fresh machine: PR and the eight GRs zero, all flags clear, SP at #FFFF. An empty
// line ends the table.
std::string RegistersBefore() {
  std::string s = "   PR:" + C0000 + "\n";
  for (int k = 0; k < 8; ++k) s += "  GR" + std::to_string(k) + ":" + C0000 + "\n";
  return s + "Flags:    Fovf=0, Fsign=0(plus), Fzero=0(non zero).\n" + "   SP:" + CFFFF + "\n\n";
}
// After the run, GR1 (loaded with 'A', 65, from the literal) has counted down by ONE to zero, so
// Fzero is set; GR2 holds the 300 that POP took back from PUSH.
std::string RegistersAfter() {
  return "   PR:" + C0009 + "\n" + "  GR0:" + C0000 + "\n" + "  GR1:" + C0000 + "\n" + "  GR2:" + C012C + "\n" +
         "  GR3:" + C0000 + "\n" + "  GR4:" + C0000 + "\n" + "  GR5:" + C0000 + "\n" + "  GR6:" + C0000 + "\n" +
         "  GR7:" + C0000 + "\n" + "Flags:    Fovf=0, Fsign=0(plus), Fzero=1(zero).\n" + "   SP:" + CFFFF + "\n\n";
}

// The wide writer: W = 20 for "VERYLONGLABEL1 ALSO".
std::string GoldenNW(const std::string& file, bool afterRun) {
  // Count cells are as wide as the largest count plus one. Before the run every count is 0, one
  // digit, so the cells are " 0:". After it the largest is 65, from SUBA and JNZ running once per
  // step of the 65-step loop, so the cells are three wide: "  0:", "  1:", " 65:".
  const std::string z = afterRun ? "  0:" : " 0:";
  const std::string one = afterRun ? "  1:" : " 0:";
  const std::string many = afterRun ? " 65:" : " 0:";
  // The label column: "VERYLONGLABEL1 ALSO" is 19 characters, so W is 20. Labels are right-aligned
  // in it ("MAIN" after 16 blanks), and unlabeled rows get these 20 blanks.
  const std::string blank20 = "                    ";
  // The head passed to Written and Stamp is this "Src. File: sample.cas    " prefix; the time
  // stamp after it is masked as <STAMP>.
  std::string s = kFont + kRule72 + "Src. File: sample.cas    <STAMP>\n" + "VM COMET2: " + file + "\n" + kRegRule +
                  kRegHead + (afterRun ? RegistersAfter() : RegistersBefore()) +
                  "//------------------------------------------------------------------------------------\n"
                  "  Address            Label       Char  Hex    UD     SD       Binary Code\n";
  // An NW row holds the hex and decimal address, the label cell, the word cell, the count and the
  // source cell. A labeled source reads "LABEL OP OPRND"; an unlabeled one starts with three
  // blanks, and an empty operand leaves a trailing blank, as in "MAIN START ".
  s += "#0000:    0:                MAIN:" + C0000 + one + "MAIN START \n";
  s += "#0001:    1:" + blank20 + ":" + C1010 + one + "   LD GR1,='AB'\n";
  // Operand words and data words after the first of a line show an empty source cell.
  s += "#0002:    2:" + blank20 + ":" + C0013 + z + "\n";
  s += "#0003:    3:                LOOP:" + C2110 + many + "LOOP SUBA GR1,ONE\n";
  s += "#0004:    4:" + blank20 + ":" + C000E + z + "\n";
  s += "#0005:    5:" + blank20 + ":" + C6200 + many + "   JNZ LOOP\n";
  s += "#0006:    6:" + blank20 + ":" + C0003 + z + "\n";
  s += "#0007:    7:" + blank20 + ":" + C8000 + one + "   CALL SUB\n";
  s += "#0008:    8:" + blank20 + ":" + C000A + z + "\n";
  s += "#0009:    9:" + blank20 + ":" + C8100 + one + "   RET \n";
  s += "#000A:   10:                 SUB:" + C7000 + one + "SUB PUSH 300\n";
  s += "#000B:   11:" + blank20 + ":" + C012C + z + "\n";
  s += "#000C:   12:" + blank20 + ":" + C7120 + one + "   POP GR2\n";
  s += "#000D:   13:" + blank20 + ":" + C8100 + one + "   RET \n";
  s += "#000E:   14:                 ONE:" + C0001 + z + "ONE DC 1\n";
  // The two DS words are zero and are never executed, so their counts stay at the z width.
  s += "#000F:   15:                 BUF:" + C0000 + z + "BUF DS 2\n";
  s += "#0010:   16:" + blank20 + ":" + C0000 + z + "\n";
  // Address 17 shows both labels, joined in row order, and the source of ALSO's row, since the DS
  // 0 row has no word of its own.
  s += "#0011:   17: VERYLONGLABEL1 ALSO:" + C0041 + z + "ALSO DC 'AB'\n";
  s += "#0012:   18:" + blank20 + ":" + C0042 + z + "\n";
  // Literal words name their owner: "Literal:(" followed by the LD line's op and operand and ")".
  // Only the first literal word carries it.
  s += "#0013:   19:" + blank20 + ":" + C0041 + z + "Literal:(LD GR1,='AB')\n";
  s += "#0014:   20:" + blank20 + ":" + C0042 + z + "\n";
  // The boundary comes after the literal's last word, 20, because the reserved size is 21.
  s += kRule72;
  s += "#0015:   21:" + blank20 + ":" + C0000 + z + "\n";
  s += "#0016:   22:" + blank20 + ":" + C0000 + z + "\n";
  s += "#0017:   23:" + blank20 + ":" + C0000 + z + "\n";
  s += "#0018:   24:" + blank20 + ":" + C0000 + z + "\n";
  s += "#0019:   25:" + blank20 + ":" + C0000 + z + "\n";
  s += "#001A:   26:" + blank20 + ":" + C0000 + z + "\n";
  s += "#001B:   27:" + blank20 + ":" + C0000 + z + "\n";
  s += "#001C:   28:" + blank20 + ":" + C0000 + z + "\n";
  s += "#001D:   29:" + blank20 + ":" + C0000 + z + "\n";
  s += "#001E:   30:" + blank20 + ":" + C0000 + z + "\n";
  s += kTail;
  // After the run the stack rows begin at #FFF8 instead of #FFFB. #FFFE and #FFFD keep what CALL
  // (9) and PUSH (300) left there, although SP is back at #FFFF.
  if (afterRun) {
    s += "#FFF8:65528:" + blank20 + ":" + C0000 + "\n";
    s += "#FFF9:65529:" + blank20 + ":" + C0000 + "\n";
    s += "#FFFA:65530:" + blank20 + ":" + C0000 + "\n";
    s += "#FFFB:65531:" + blank20 + ":" + C0000 + "\n";
    s += "#FFFC:65532:" + blank20 + ":" + C0000 + "\n";
    s += "#FFFD:65533:" + blank20 + ":" + C012C + "\n";
    s += "#FFFE:65534:" + blank20 + ":" + C0009 + "\n";
    s += "#FFFF:65535:" + blank20 + ":" + C0000 + "\n";
  } else {
    s += "#FFFB:65531:" + blank20 + ":" + C0000 + "\n";
    s += "#FFFC:65532:" + blank20 + ":" + C0000 + "\n";
    s += "#FFFD:65533:" + blank20 + ":" + C0000 + "\n";
    s += "#FFFE:65534:" + blank20 + ":" + C0000 + "\n";
    s += "#FFFF:65535:" + blank20 + ":" + C0000 + "\n";
  }
  return s + kRule72;
}


// The AP/NA writer: "DS0LAB ALSO" makes the widest label 11 characters, the
// largest width that keeps the short column.
std::string GoldenNA(const std::string& file, bool afterRun) {
  // The same count widths as the NW golden: one digit plus one before the run, two digits plus one
  // after it.
  const std::string z = afterRun ? "  0:" : " 0:";
  const std::string one = afterRun ? "  1:" : " 0:";
  const std::string many = afterRun ? " 65:" : " 0:";
  // The NA header opens with the 42-wide rule, and an empty line sits between the table rule and
  // the column heads.
  std::string s = kFont + kRule42 + "Src. File: sample.cas    <STAMP>\n" + "VM COMET2: " + file + "\n" + kRegRule +
                  kRegHead + (afterRun ? RegistersAfter() : RegistersBefore()) +
                  "//------------------------------------------------------------\n"
                  "\n"
                  "  Address   Label Char  Hex    UD     SD       Binary Code\n";
  // In NA a labeled row gives up its decimal address: the label is right-aligned across the eleven
  // characters that "ddddd:" and five blanks take on unlabeled rows, for example "       MAIN"
  // against "    1:     ".
  s += "#0000:       MAIN:" + C0000 + one + "MAIN START \n";
  s += "#0001:    1:     :" + C1010 + one + "   LD GR1,='AB'\n";
  s += "#0002:    2:     :" + C0013 + z + "\n";
  s += "#0003:       LOOP:" + C2110 + many + "LOOP SUBA GR1,ONE\n";
  s += "#0004:    4:     :" + C000E + z + "\n";
  s += "#0005:    5:     :" + C6200 + many + "   JNZ LOOP\n";
  s += "#0006:    6:     :" + C0003 + z + "\n";
  s += "#0007:    7:     :" + C8000 + one + "   CALL SUB\n";
  s += "#0008:    8:     :" + C000A + z + "\n";
  s += "#0009:    9:     :" + C8100 + one + "   RET \n";
  s += "#000A:        SUB:" + C7000 + one + "SUB PUSH 300\n";
  s += "#000B:   11:     :" + C012C + z + "\n";
  s += "#000C:   12:     :" + C7120 + one + "   POP GR2\n";
  s += "#000D:   13:     :" + C8100 + one + "   RET \n";
  s += "#000E:        ONE:" + C0001 + z + "ONE DC 1\n";
  s += "#000F:        BUF:" + C0000 + z + "BUF DS 2\n";
  s += "#0010:   16:     :" + C0000 + z + "\n";
  // "DS0LAB ALSO" fills all eleven characters exactly, the widest label this layout holds.
  s += "#0011:DS0LAB ALSO:" + C0041 + z + "ALSO DC 'AB'\n";
  s += "#0012:   18:     :" + C0042 + z + "\n";
  s += "#0013:   19:     :" + C0041 + z + "Literal:(LD GR1,='AB')\n";
  s += "#0014:   20:     :" + C0042 + z + "\n";
  // Even in NA the boundary and the closing line are the 72-wide rule.
  s += kRule72;
  s += "#0015:   21:     :" + C0000 + z + "\n";
  s += "#0016:   22:     :" + C0000 + z + "\n";
  s += "#0017:   23:     :" + C0000 + z + "\n";
  s += "#0018:   24:     :" + C0000 + z + "\n";
  s += "#0019:   25:     :" + C0000 + z + "\n";
  s += "#001A:   26:     :" + C0000 + z + "\n";
  s += "#001B:   27:     :" + C0000 + z + "\n";
  s += "#001C:   28:     :" + C0000 + z + "\n";
  s += "#001D:   29:     :" + C0000 + z + "\n";
  s += "#001E:   30:     :" + C0000 + z + "\n";
  s += kTail;
  if (afterRun) {
    s += "#FFF8:65528:     :" + C0000 + "\n";
    s += "#FFF9:65529:     :" + C0000 + "\n";
    s += "#FFFA:65530:     :" + C0000 + "\n";
    s += "#FFFB:65531:     :" + C0000 + "\n";
    s += "#FFFC:65532:     :" + C0000 + "\n";
    s += "#FFFD:65533:     :" + C012C + "\n";
    s += "#FFFE:65534:     :" + C0009 + "\n";
    s += "#FFFF:65535:     :" + C0000 + "\n";
  } else {
    s += "#FFFB:65531:     :" + C0000 + "\n";
    s += "#FFFC:65532:     :" + C0000 + "\n";
    s += "#FFFD:65533:     :" + C0000 + "\n";
    s += "#FFFE:65534:     :" + C0000 + "\n";
    s += "#FFFF:65535:     :" + C0000 + "\n";
  }
  return s + kRule72;
}

// The NH writer: labels from its label table (m = 19), raw source rows, no counts.
std::string GoldenNH(const std::string& file, bool afterRun) {
  // Unlabeled NH rows: five-digit decimal address, colon, then 14 blanks and a colon, making the
  // same 20 characters a labeled row's right-aligned label takes.
  const std::string none = "              :";  // right(":", 15)
  // The NH source line reads "Src File:" with no dot, so Written and Stamp need the other head for
  // this writer.
  std::string s = kFont + kRule72 + "Src File: sample.cas    <STAMP>\n" + "VM COMET2: " + file + "\n" + kRegRule +
                  kRegHead + (afterRun ? RegistersAfter() : RegistersBefore()) +
                  "//------------------------------------------------------------\n"
                  "\n"
                  "  Address          Label   Char  Hex    UD     SD       Binary Code\n";
  // NH rows carry no count column. The source cell is the raw row from ChHLine, original spacing
  // kept, and rows without a line of their own end right after the word cell.
  s += "#0000:                MAIN:" + C0000 + "MAIN     START\n";
  s += "#0001:    1:" + none + C1010 + "           LD    GR1,='AB'\n";
  s += "#0002:    2:" + none + C0013 + "\n";
  s += "#0003:                LOOP:" + C2110 + "LOOP     SUBA  GR1,ONE\n";
  s += "#0004:    4:" + none + C000E + "\n";
  s += "#0005:    5:" + none + C6200 + "           JNZ   LOOP\n";
  s += "#0006:    6:" + none + C0003 + "\n";
  s += "#0007:    7:" + none + C8000 + "           CALL  SUB\n";
  s += "#0008:    8:" + none + C000A + "\n";
  s += "#0009:    9:" + none + C8100 + "           RET\n";
  s += "#000A:                 SUB:" + C7000 + "SUB      PUSH  300\n";
  s += "#000B:   11:" + none + C012C + "\n";
  s += "#000C:   12:" + none + C7120 + "           POP   GR2\n";
  s += "#000D:   13:" + none + C8100 + "           RET\n";
  s += "#000E:                 ONE:" + C0001 + "ONE      DC    1\n";
  s += "#000F:                 BUF:" + C0000 + "BUF      DS    2\n";
  s += "#0010:   16:" + none + C0000 + "\n";
  // NH labels come from the label table, not from the rows; both entries at 17 are joined in table
  // order.
  s += "#0011: VERYLONGLABEL1 ALSO:" + C0041 + "ALSO     DC    'AB'\n";
  s += "#0012:   18:" + none + C0042 + "\n";
  // AdrToLine sends 19 and 20 to row 2, so the literal's first word shows the raw LD row itself,
  // with no "Literal:" wrapper.
  s += "#0013:   19:" + none + C0041 + "           LD    GR1,='AB'\n";
  s += "#0014:   20:" + none + C0042 + "\n";
  s += kRule72;
  s += "#0015:   21:" + none + C0000 + "\n";
  s += "#0016:   22:" + none + C0000 + "\n";
  s += "#0017:   23:" + none + C0000 + "\n";
  s += "#0018:   24:" + none + C0000 + "\n";
  s += "#0019:   25:" + none + C0000 + "\n";
  s += "#001A:   26:" + none + C0000 + "\n";
  s += "#001B:   27:" + none + C0000 + "\n";
  s += "#001C:   28:" + none + C0000 + "\n";
  s += "#001D:   29:" + none + C0000 + "\n";
  s += "#001E:   30:" + none + C0000 + "\n";
  s += kTail;
  if (afterRun) {
    s += "#FFF8:65528:" + none + C0000 + "\n";
    s += "#FFF9:65529:" + none + C0000 + "\n";
    s += "#FFFA:65530:" + none + C0000 + "\n";
    s += "#FFFB:65531:" + none + C0000 + "\n";
    s += "#FFFC:65532:" + none + C0000 + "\n";
    s += "#FFFD:65533:" + none + C012C + "\n";
    s += "#FFFE:65534:" + none + C0009 + "\n";
    s += "#FFFF:65535:" + none + C0000 + "\n";
  } else {
    s += "#FFFB:65531:" + none + C0000 + "\n";
    s += "#FFFC:65532:" + none + C0000 + "\n";
    s += "#FFFD:65533:" + none + C0000 + "\n";
    s += "#FFFE:65534:" + none + C0000 + "\n";
    s += "#FFFF:65535:" + none + C0000 + "\n";
  }
  return s + kRule72;
}

// Runs each test in a fresh folder, where the dump files are written.
class Comet2Dump : public mtest::MachineFixture {
 protected:
  // Each test works in its own mkdtemp folder, so relative dump names land there and Entries(".")
  // sees only that test's files.
  void SetUp() override {
    MachineFixture::SetUp();
    // getcwd needs a buffer, and the old folder is kept so TearDown can go back before removing
    // the temporary one.
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    oldDir_ = cwd;
    // mkdtemp rewrites the XXXXXX in place, so the template has to be a writable array, not a
    // literal.
    char tmpl[] = "/tmp/plenkor-dump-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    // The writers print this name in the "Src. File:" line that every golden expects.
    BasicDataP->LastSrcFile = "sample.cas";
  }
  void TearDown() override {
    // The write limit is lifted first, so a test that fails while a limit is set does not leave it
    // in force for later tests.
    plat::SetWriteLimitForTests(-1);
    (void)!chdir(oldDir_.c_str());
    (void)!std::system(("rm -rf '" + dir_ + "'").c_str());
    MachineFixture::TearDown();
  }

  void PlaceImage() {
    // Only the first kReserved words are written; the rest of memory keeps whatever MachineFixture
    // set up.
    for (int a = 0; a < kReserved; ++a) m.Mry[static_cast<size_t>(a)] = kImage[a];
  }
  // The lines, their literal and their program in the records of one width; the
  // wide reserve is set through its setter, with the map the link leaves.
  void Lines(bool wide, const char* longLabel) {
    auto& bd = *BasicDataP;
    // Selects the record set of one width; Lines is called once per width when a test needs both.
    const enginekit::LoadHow how = enginekit::OfWidth(wide);
    const std::vector<Line> lines(std::begin(kLines), std::end(kLines));
    // The lambda is generic over the record type, and As<Rec> converts each text to that record's
    // string type, so one table fills the narrow and the wide rows alike.
    enginekit::LoadLines(lines, how, [longLabel](auto& r, const Line& l, int i) {
      using Rec = std::remove_reference_t<decltype(r)>;
      using enginekit::As;
      r.SrcStr = As<Rec>(l.text ? l.text : "");
      r.LabelStr = As<Rec>(l.label ? l.label : longLabel);
      r.OpStr = As<Rec>(l.op);
      r.OprndComStr = As<Rec>(l.oprnd);
      r.AbAdr = l.adr;
      r.word_kazu = l.words;
      // Only the LD row gets the literal. Its char words pair each character with its address, 19
      // and 20.
      if (i != kLiteralLine) return;
      auto& lit = r.vecLiteral.emplace_back();
      lit.Text = As<Rec>("='AB'");
      lit.WordKazu = 2;
      lit.AbAdr = kLiteralAdr;
      lit.vecCharWord = {{0x41, kLiteralAdr}, {0x42, kLiteralAdr + 1}};
    });
    // One program spanning rows 0 to 14, START to END.
    enginekit::LoadPrgs({{.start = 0, .end = 14}}, how);
    // The program's area runs from 0 to 20: PrgSize 21, the literal at 19, last word at 20.
    auto area = [](auto& p) {
      p.PrgSize = kReserved;
      p.LiteAbAdr = kLiteralAdr;
      p.LastAbAdr = kReserved - 1;
    };
    // The narrow records set the reserved size through the field and build no address map;
    // GetLineOfAdrNA works from the records and the program's literal addresses.
    if (!wide) {
      area(bd.vecPrgA.back());
      bd.ReservedMryKazu = kReserved;
      return;
    }
    area(bd.vecPrgW.back());
    // The wide reserve goes through its setter, and the wide writer finds each address's line
    // through AdrLineMap, which is filled below.
    bd.SetRsvMemKazu(kReserved);
    // The map the link leaves: every word to its line, the literal to its line.
    for (int i = 0; i < static_cast<int>(bd.vecSrcW.size()); ++i) {
      const SrcDataW& l = bd.vecSrcW[static_cast<size_t>(i)];
      // A row with zero words sets nothing, so the END and DS 0 rows never take over address 0 or
      // 17.
      for (int k = 0; k < l.word_kazu; ++k) m.AdrLineMap.Set(static_cast<size_t>(l.AbAdr + k), i);
    }
    m.AdrLineMap.Set(kLiteralAdr, kLiteralLine);
    m.AdrLineMap.Set(kLiteralAdr + 1, kLiteralLine);
  }
  // NH reads raw text rows, an address-to-row table and a label table instead of the source
  // records.
  void TablesNH(const char* longLabel) {
    auto& bd = *BasicDataP;
    for (int i = 0; i < static_cast<int>(std::size(kLines)); ++i) {
      // The DS 0 row's raw text is built from the label of the test, so it matches what the label
      // table says.
      const std::string text = kLines[i].text ? kLines[i].text : std::string(longLabel) + " DS 0";
      // snprintf cuts the text to the row buffer and always ends it with a NUL.
      std::snprintf(bd.ChHLine[i], sizeof bd.ChHLine[i], "%s", text.c_str());
      for (int k = 0; k < kLines[i].words; ++k) bd.AdrToLine[kLines[i].adr + k] = i;
    }
    // The literal words map to the LD row, which is why NH shows that row's text at 19.
    bd.AdrToLine[kLiteralAdr] = bd.AdrToLine[kLiteralAdr + 1] = kLiteralLine;
    TLabelSpace& ls = *LabelSpaceP;
    // Two labels at 17, in this order, give the joined label "VERYLONGLABEL1 ALSO" in the NH
    // golden.
    const std::pair<const char*, int> labels[] = {{"MAIN", 0},     {"LOOP", 3},     {"SUB", 10},  {"ONE", 14},
                                                  {"BUF", 15},     {longLabel, 17}, {"ALSO", 17}};
    ls.LabelKazu = static_cast<int>(std::size(labels));
    // Both tables get one entry more than LabelKazu; the extra entry's address stays at -1 from
    // the assign.
    ls.LabelChHs.assign(std::size(labels) + 1, {});
    ls.LabelAdrs.assign(std::size(labels) + 1, -1);
    for (size_t k = 0; k < std::size(labels); ++k) {
      std::snprintf(ls.LabelChHs[k].data(), ls.LabelChHs[k].size(), "%s", labels[k].first);
      ls.LabelAdrs[k] = labels[k].second;
    }
    // The entry after the last label gets 0xFF as its first byte.
    ls.LabelChHs[std::size(labels)][0] = static_cast<char>(0xFF);
    // NH takes the end of the image from maxAdr: the boundary is drawn before address 21 and ten
    // rows follow.
    m.maxAdr = kReserved;
  }

  // The file as written, with the time stamp of the source line replaced.
  std::string Written(const std::string& name, const std::string& head) const {
    std::string bytes;
    EXPECT_EQ(plat::ReadBinaryFile(name, bytes), plat::FileRead::Ok);
    const size_t at = bytes.find("\n" + head);
    if (at == std::string::npos) return bytes;
    // From here to the next newline is the stamp. The newline itself is kept, so the golden's
    // "<STAMP>\n" lines up.
    const size_t from = at + 1 + head.size();
    return bytes.substr(0, from) + "<STAMP>" + bytes.substr(bytes.find('\n', from));
  }
  // Returns the stamp text with its trailing newline, which is why both regexes end in \n.
  std::string Stamp(const std::string& name, const std::string& head) const {
    std::string bytes;
    EXPECT_EQ(plat::ReadBinaryFile(name, bytes), plat::FileRead::Ok);
    const size_t from = bytes.find("\n" + head) + 1 + head.size();
    return bytes.substr(from, bytes.find('\n', from) - from + 1);
  }

  std::string oldDir_;
  std::string dir_;
};

const char* const kAssembled = "aaAssembledRegMry.txt";
const char* const kResultant = "aaResultantRegMry.txt";

TEST_F(Comet2Dump, WideWriterAfterAssemblingAndAfterTheRun) {
  PlaceImage();
  Lines(true, "VERYLONGLABEL1");
  // The first dump comes before any run, so every count is zero.
  DspRegMry70NW(m, kAssembled);
  EXPECT_EQ(Written(kAssembled, "Src. File: sample.cas    "), GoldenNW(kAssembled, false));

  EXPECT_EQ(Run3NW(m), 0);
  // The largest count must be set between the run and the second dump, because the count cells
  // take their width from it; with 65 they become three wide.
  SetMaxExeKazu(m);
  DspRegMry70NW(m, kResultant);
  EXPECT_EQ(Written(kResultant, "Src. File: sample.cas    "), GoldenNW(kResultant, true));
}

TEST_F(Comet2Dump, NarrowWriterAfterAssemblingAndAfterTheRun) {
  PlaceImage();
  Lines(false, "DS0LAB");
  DspRegMry68NA(m, kAssembled);
  EXPECT_EQ(Written(kAssembled, "Src. File: sample.cas    "), GoldenNA(kAssembled, false));
  // After the NA dump m.maxAdr equals the reserved size.
  EXPECT_EQ(m.maxAdr, kReserved);

  EXPECT_EQ(Run3NA(m), 0);
  SetMaxExeKazu(m);
  DspRegMry68NA(m, kResultant);
  EXPECT_EQ(Written(kResultant, "Src. File: sample.cas    "), GoldenNA(kResultant, true));
}

TEST_F(Comet2Dump, NhWriterAfterAssemblingAndAfterTheRun) {
  PlaceImage();
  TablesNH("VERYLONGLABEL1");
  DspRegMry68NH(m, kAssembled);
  EXPECT_EQ(Written(kAssembled, "Src File: sample.cas    "), GoldenNH(kAssembled, false));

  // NH uses the plain Run3, and its golden has no counts, so only registers and stack rows change
  // after the run.
  EXPECT_EQ(Run3(m), 0);
  SetMaxExeKazu(m);
  DspRegMry68NH(m, kResultant);
  EXPECT_EQ(Written(kResultant, "Src File: sample.cas    "), GoldenNH(kResultant, true));
}

// The default stamp is the Japanese date form; LangFlag 1 switches it to the English asctime form.
TEST_F(Comet2Dump, TheTimeStampFollowsTheLanguage) {
  DspRegMry70NW(m, kAssembled);
  EXPECT_TRUE(std::regex_match(Stamp(kAssembled, "Src. File: sample.cas    "),
                               std::regex("\xE4\xBD\x9C\xE6\x88\x90\xE6\x97\xA5\xE6\x99\x82\xEF\xBC\x9A"  // 作成日時：
                                          "[0-9]{4}\xE5\xB9\xB4[0-9]{1,2}\xE6\x9C\x88[0-9]{1,2}\xE6\x97\xA5 "
                                          "[0-9]{1,2}\xE6\x99\x82[0-9]{1,2}\xE5\x88\x86[0-9]{1,2}\xE7\xA7\x92\n")));
  m.LangFlag = 1;
  DspRegMry70NW(m, kAssembled);
  const std::string english = Stamp(kAssembled, "Src. File: sample.cas    ");
  // asctime pads the day of the month with a zero or with a blank, by library.
  EXPECT_TRUE(std::regex_match(english, std::regex("[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9]?[0-9] "
                                                   "[0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4}\n")))
      << english;
  std::string bytes;
  ASSERT_EQ(plat::ReadBinaryFile(kAssembled, bytes), plat::FileRead::Ok);
  // The stamp already ends in a newline, so the "\nVM COMET2:" right after it means an empty line
  // stands between the two.
  EXPECT_NE(bytes.find(english + "\nVM COMET2: "), std::string::npos);  // an empty line follows
}

TEST_F(Comet2Dump, WithoutLabelsTheWideColumnIsSixWide) {
  m.Mry[0] = 0x8100;
  // One reserved word and no labels at all; the label column then falls to six characters and the
  // column heads shift with it.
  BasicDataP->SetRsvMemKazu(1);
  DspRegMry70NW(m, kAssembled);
  std::string bytes;
  ASSERT_EQ(plat::ReadBinaryFile(kAssembled, bytes), plat::FileRead::Ok);
  // The count is " 0:" and the source is empty, since no line or map is loaded for address 0.
  EXPECT_NE(bytes.find("\n  Address     Label Char  Hex    UD     SD       Binary Code\n"
                       "#0000:    0:      :" +
                       C8100 + " 0:\n"),
            std::string::npos);
}

// A wide line's source cell is its text as CP932, cut at a NUL, whatever its length
// and wherever a character outside ASCII or a NUL stands; the file holds it in UTF-8.
TEST_F(Comet2Dump, AWideSourceCellReadsAsItsTextUpToANul) {
  struct Case {
    std::wstring operand;
    const char* shown;
  };
  const Case cases[] = {
      {L"", ""},
      {L"GR1,ONE", "GR1,ONE"},
      {L"ABCD", "ABCD"},
      {L"ABCDEFGH", "ABCDEFGH"},
      {L"ABCD\x7F", "ABCD\x7F"},
      {std::wstring(L"ABCDE\0FG", 8), "ABCDE"},
      {std::wstring(L"ABC\0", 4), "ABC"},
      {std::wstring(L"\0ABCDEFG", 8), ""},
      {std::wstring(L"ABCDEFG\0", 8), "ABCDEFG"},
      {L"ABCDEFG\u3042", "ABCDEFG\xE3\x81\x82"},
      {L"\u3042ABCDEFG", "\xE3\x81\x82" "ABCDEFG"},
      {L"ABCD\u3042EFGH", "ABCD\xE3\x81\x82" "EFGH"},
      {std::wstring(L"ABCD\u3042\0XY", 8), "ABCD\xE3\x81\x82"},
  };
  // Each case resets the store and loads one NOP line with its operand, one word at address 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shown));
    ResetForRequest({.nhRows = true, .machine = true});
    SrcDataW w;
    w.OpStr = L"NOP";
    w.OprndComStr = c.operand;
    w.word_kazu = 1;
    BasicDataP->vecSrcW.push_back(w);
    BasicDataP->SetRsvMemKazu(1);
    m.AdrLineMap.Set(0, 0);
    DspRegMry70NW(m, kAssembled);
    std::string bytes;
    ASSERT_EQ(plat::ReadBinaryFile(kAssembled, bytes), plat::FileRead::Ok);
    // "#0001:" must follow right after the shown text, so nothing past a NUL may reach the cell.
    // An empty operand leaves "   NOP " with its trailing blank.
    EXPECT_NE(bytes.find("\n#0000:    0:      :" + C0000 + " 0:   NOP " + c.shown + "\n#0001:"), std::string::npos);
  }
}

TEST_F(Comet2Dump, AFullStackShowsAllFiveHundredAndOneRows) {
  // StackArea[k] holds k for k from 1 to 500; entry 0 stays 0.
  for (int k = 1; k <= 500; ++k) m.StackArea[static_cast<size_t>(k)] = k;
  // #FE0B is 65035, 500 below 65535, so the dump must show 501 stack rows, #FE0B through #FFFF.
  m.SP = 0xFE0B;
  DspRegMry70NW(m, kAssembled);
  std::string bytes;
  ASSERT_EQ(plat::ReadBinaryFile(kAssembled, bytes), plat::FileRead::Ok);
  const std::string sp = "The Stack Pointer(SP) has pointed at #FE0B at present. \n";
  const size_t first = bytes.find(sp);
  ASSERT_NE(first, std::string::npos);
  // The first stack row must follow the SP sentence directly, at SP itself.
  EXPECT_EQ(bytes.compare(first + sp.size(), 19, "#FE0B:65035:      :"), 0);
  const std::string last = "#FFFF:65535:      :" + C0000 + "\n" + kRule72;
  EXPECT_EQ(bytes.substr(bytes.size() - last.size()), last);
  // The expectations place StackArea[65535 - a] at address a: #FE0C (65036) holds 499, #FFFF holds
  // entry 0.
  EXPECT_NE(bytes.find("#FE0C:65036:      :    :#01F3:  499:  +499: 0000 0001 1111 0011:\n"), std::string::npos);
}

// A name in a folder that does not exist: each writer prints the name and "does not open.", and NW
// and NH add the system's reason.
TEST_F(Comet2Dump, AFileThatCannotBeOpenedIsReportedAndNothingElseHappens) {
  const std::string name = "no-such-folder/aaAssembledRegMry.txt";
  DspRegMry70NW(m, name);
  EXPECT_EQ(Out(), name + " does not open.\nMsg:No such file or directory\n");
  // The captured console is cleared between writers so each Out() holds one writer's words alone.
  cap.Reset();
  DspRegMry68NA(m, name);
  EXPECT_EQ(Out(), name + " does not open.\n");
  cap.Reset();
  DspRegMry68NH(m, name);
  EXPECT_EQ(Out(), name + " does not open.\nMsg:No such file or directory\n");
}

// The three writers, the golden file of each after assembling, and what each says
// when its file is not written: the name and "does not open.", then the system's
// reason where the writer gives one.
struct Writer {
  const char* name;
  // All three writers share this signature, so one loop can drive them through the table.
  int (*write)(Tcomet2&, const std::string&);
  std::string (*golden)(const std::string&, bool);
  // The head that Written masks; NH's lacks the dot.
  const char* head;
  // Whether a "Msg:" line with the system's reason follows "does not open."; NA gives none.
  bool reason;
};
const Writer kWriters[] = {
    {"NW", DspRegMry70NW, GoldenNW, "Src. File: sample.cas    ", true},
    {"NA", DspRegMry68NA, GoldenNA, "Src. File: sample.cas    ", false},
    {"NH", DspRegMry68NH, GoldenNH, "Src File: sample.cas    ", true},
};
// Builds the console text a failed write must leave, in the form the test of the missing folder
// shows.
std::string NotOpen(const Writer& w, const std::string& name, const std::string& reason) {
  return name + " does not open.\n" + (w.reason ? "Msg:" + reason + "\n" : std::string());
}

// Sorted, so the comparisons do not depend on the order the directory is read in.
std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The temporary stream is closed at the end of its statement, before chmod, so the mode is set on
// a complete file and does not depend on the umask.
void MakeFile(const std::string& name, const std::string& bytes, mode_t mode) {
  std::ofstream(name, std::ios::binary) << bytes;
  ASSERT_EQ(chmod(name.c_str(), mode), 0);
}

// A disk that fills up while a dump is written keeps the old dump whole, nothing
// beside it, and says so as a file that does not open; with room again the new
// dump is written complete.
TEST_F(Comet2Dump, AFullDiskKeepsTheOldDumpWholeAndSaysItDoesNotOpen) {
  // All three data sets are loaded so every writer in the table finds its own.
  PlaceImage();
  Lines(true, "VERYLONGLABEL1");
  Lines(false, "DS0LAB");
  TablesNH("VERYLONGLABEL1");
  for (const Writer& w : kWriters) {
    SCOPED_TRACE(w.name);
    // A limit of 0 fails the first write; 1000 bytes fails partway, after the header.
    for (long long limit : {0LL, 1000LL}) {
      // The old dump is remade each time, with known contents to check afterwards.
      MakeFile(kAssembled, "old dump\n", 0644);
      cap.Reset();
      plat::SetWriteLimitForTests(limit);
      w.write(m, kAssembled);
      // The limit is lifted before the checks, so reading the file back and the later full write
      // are not limited.
      plat::SetWriteLimitForTests(-1);
      EXPECT_EQ(Out(), NotOpen(w, kAssembled, "No space left on device")) << limit;
      std::string bytes;
      EXPECT_EQ(plat::ReadBinaryFile(kAssembled, bytes), plat::FileRead::Ok);
      EXPECT_EQ(bytes, "old dump\n") << limit;
      // Only the dump's own name may be in the folder: no partial or temporary file left beside
      // it.
      EXPECT_EQ(Entries("."), std::vector<std::string>{kAssembled}) << limit;
    }
    cap.Reset();
    // With no limit the same call must print nothing and produce the golden dump.
    w.write(m, kAssembled);
    EXPECT_EQ(Out(), "");
    EXPECT_EQ(Written(kAssembled, w.head), w.golden(kAssembled, false));
  }
}

// A dump of a few thousand rows, far longer than the pieces it is written in: every
// row is there once, in its order; a disk that fills up after the first pieces keeps
// the old dump whole, with nothing beside it.
TEST_F(Comet2Dump, ALongDumpIsWrittenWholeOrNotAtAll) {
  constexpr int kWords = 3000;
  PlaceImage();
  Lines(false, "DS0LAB");
  // The reserved size is far past the 21-word image, so the NA writer dumps zero rows up to 3000
  // and ten more.
  BasicDataP->ReservedMryKazu = kWords;
  // The golden rows up to the literal's last word; no boundary follows it now, since
  // the program no longer ends the reserved area.
  std::string want = GoldenNA(kAssembled, false);
  // The golden is cut before the rule that precedes #0015, and the generated rows go in its place.
  const size_t rowsEnd = want.find("#0015:");
  const size_t tail = want.find(kTail);
  ASSERT_NE(rowsEnd, std::string::npos);
  std::string rows;
  // Rows 21 to 3009, 2989 of them, each with an empty label cell, a zero word and a zero count.
  for (int a = kReserved; a < kWords + 10; ++a) {
    char head[16];
    std::snprintf(head, sizeof head, "#%04X:%5d:", a, a);
    rows += head + std::string("     :") + C0000 + " 0:\n";
  }
  want = want.substr(0, rowsEnd - kRule72.size()) + rows + want.substr(tail);
  // Each generated row is 67 bytes, so 2989 rows come to about 200,000; both limits below
  // therefore stop the write partway.
  ASSERT_GT(want.size(), size_t{200000});

  // Made once: each failed write must leave it as it was, so the second limit finds it unchanged
  // too.
  MakeFile(kAssembled, "old dump\n", 0644);
  for (long long limit : {100000LL, 200000LL}) {
    cap.Reset();
    plat::SetWriteLimitForTests(limit);
    DspRegMry68NA(m, kAssembled);
    plat::SetWriteLimitForTests(-1);
    EXPECT_EQ(Out(), kAssembled + std::string(" does not open.\n")) << limit;
    std::string bytes;
    EXPECT_EQ(plat::ReadBinaryFile(kAssembled, bytes), plat::FileRead::Ok);
    EXPECT_EQ(bytes, "old dump\n") << limit;
    EXPECT_EQ(Entries("."), std::vector<std::string>{kAssembled}) << limit;
  }
  cap.Reset();
  DspRegMry68NA(m, kAssembled);
  EXPECT_EQ(Out(), "");
  // A mismatch reports only false instead of printing two texts of over 200 KB.
  EXPECT_TRUE(Written(kAssembled, "Src. File: sample.cas    ") == want);
}

// What stands at a dump's name decides whether it is written: a dump the learner
// made read-only, a FIFO, a device or a folder is kept as it is and reported, and
// nothing is left beside it; a dump in a folder that takes no new file is written
// where it stands, and a link to a dump leads to it. The modes are the learner's:
// they hold when the tests run as root too.
TEST_F(Comet2Dump, WhatStandsAtTheNameDecidesWhetherTheDumpIsWritten) {
  // What has to stand at the name after the write: the new dump, the old read-only dump, the FIFO,
  // or the folder.
  enum After { kWritten, kKept, kFifo, kFolder };
  struct Case {
    const char* what;
    std::function<void(const std::string& name)> make;
    const char* reason;  // nullptr: written
    After after;
    // The folder's mode only while the write runs; 0555 lets no new file be made in it.
    mode_t folderMode = 0755;
  };
  const Case cases[] = {
      {"a read-only dump", [](const std::string& n) { MakeFile(n, "old dump\n", 0444); }, "Permission denied",
       kKept},
      {"a FIFO", [](const std::string& n) { ASSERT_EQ(mkfifo(n.c_str(), 0644), 0); }, "Operation not permitted",
       kFifo},
      {"a link to a FIFO",
       [](const std::string& n) {
         // The link target is relative, so it resolves inside the case folder, where the link is.
         ASSERT_EQ(mkfifo((n + ".fifo").c_str(), 0644), 0);
         ASSERT_EQ(symlink("aaAssembledRegMry.txt.fifo", n.c_str()), 0);
       },
       "Operation not permitted", kFifo},
      {"a folder", [](const std::string& n) { ASSERT_EQ(mkdir(n.c_str(), 0755), 0); }, "Is a directory", kFolder},
      {"a writable dump in a folder that takes no new file",
       [](const std::string& n) { MakeFile(n, "old dump\n", 0644); }, nullptr, kWritten, 0555},
      {"a link to a writable dump",
       [](const std::string& n) {
         MakeFile(n + ".real", "old dump\n", 0644);
         ASSERT_EQ(symlink("aaAssembledRegMry.txt.real", n.c_str()), 0);
       },
       nullptr, kWritten},
  };
  PlaceImage();
  Lines(true, "VERYLONGLABEL1");
  Lines(false, "DS0LAB");
  TablesNH("VERYLONGLABEL1");
  // Each writer and case gets a folder of its own, so no case sees another's leftovers.
  int n = 0;
  for (const Writer& w : kWriters) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(w.name) + ": " + c.what);
      const std::string folder = "case" + std::to_string(n++);
      ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
      const std::string name = folder + "/" + kAssembled;
      c.make(name);
      // The listing before the write; after it the listing must be the same, with nothing added
      // beside the name.
      const std::vector<std::string> entries = Entries(folder);
      ASSERT_EQ(chmod(folder.c_str(), c.folderMode), 0);
      cap.Reset();
      w.write(m, name);
      // The folder mode is restored before any check, so a failing check does not leave an
      // unwritable folder behind for the cleanup.
      ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
      EXPECT_EQ(Out(), c.reason ? NotOpen(w, name, c.reason) : "");
      EXPECT_EQ(Entries(folder), entries);
      // stat follows links, so the link cases check the FIFO or the dump the link leads to.
      struct stat st {};
      ASSERT_EQ(stat(name.c_str(), &st), 0);
      std::string bytes;
      switch (c.after) {
        case kWritten:
          EXPECT_EQ(Written(name, w.head), w.golden(name, false));
          break;
        case kKept:
          // The read-only mode must survive as well as the contents.
          EXPECT_EQ(st.st_mode & 07777, 0444u);
          EXPECT_EQ(plat::ReadBinaryFile(name, bytes), plat::FileRead::Ok);
          EXPECT_EQ(bytes, "old dump\n");
          break;
        case kFifo:
          EXPECT_TRUE(S_ISFIFO(st.st_mode));
          break;
        case kFolder:
          EXPECT_TRUE(S_ISDIR(st.st_mode));
          break;
      }
    }
  }
}

// Counts past 2^31 executions stay positive, and the column is as wide as the
// largest of them.
TEST_F(Comet2Dump, CountsPastTwoToTheThirtyFirstShowWholeAndPositive) {
  struct Case {
    long long largest;
    const char* largestCell;
    const char* oneCell;
  };
  // The cell is as wide as the largest count's digits plus one: 2147483648 has ten digits, so both
  // cells are eleven wide; 99999999999 has eleven, so they are twelve.
  const Case cases[] = {
      {2147483647LL, " 2147483647:", "          1:"},
      {2147483648LL, " 2147483648:", "          1:"},
      {3821440000LL, " 3821440000:", "          1:"},
      {4294967296LL + 5, " 4294967301:", "          1:"},
      {99999999999LL, " 99999999999:", "           1:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.largest);
    // Reset between cases so counts of an earlier case do not raise the largest.
    InitComet2(m);
    m.ExeKazu[3] = c.largest;
    m.ExeKazu[5] = 1;
    // SetMaxExeKazu returns the largest count it found, and that value fixes the width DspExeKazu
    // uses.
    EXPECT_EQ(SetMaxExeKazu(m), c.largest);
    std::string cell;
    DspExeKazu(m, cell, 3);
    EXPECT_EQ(cell, c.largestCell);
    cell.clear();
    DspExeKazu(m, cell, 5);
    EXPECT_EQ(cell, c.oneCell);
  }
}

// The character shows only from 0x20 to 0x7E, the quote included as "'''"; 0x7F and control words
// show blanks.
TEST_F(Comet2Dump, WordCellsShowCharacterHexUnsignedSignedAndBits) {
  struct Case {
    int word;
    const char* cell;
  };
  const Case cases[] = {
      {0x0027, " ''':#0027:   39:   +39: 0000 0000 0010 0111:"},
      {0x0041, " 'A':#0041:   65:   +65: 0000 0000 0100 0001:"},
      {0x0020, " ' ':#0020:   32:   +32: 0000 0000 0010 0000:"},
      {0x007E, " '~':#007E:  126:  +126: 0000 0000 0111 1110:"},
      {0x007F, "    :#007F:  127:  +127: 0000 0000 0111 1111:"},
      {0x001F, "    :#001F:   31:   +31: 0000 0000 0001 1111:"},
      {0x0100, "    :#0100:  256:  +256: 0000 0001 0000 0000:"},
      {0x0000, "    :#0000:    0:    +0: 0000 0000 0000 0000:"},
      {0x7FFF, "    :#7FFF:32767:+32767: 0111 1111 1111 1111:"},
      {0x8000, "    :#8000:32768:-32768: 1000 0000 0000 0000:"},
      {0xFFFE, "    :#FFFE:65534:    -2: 1111 1111 1111 1110:"},
  };
  for (const Case& c : cases) {
    std::string out;
    DspMryWord(out, c.word);
    EXPECT_EQ(out, c.cell) << c.word;
  }
}

// The dump writes up to 65,536 word cells and counts per file with its own formatter;
// printf's formats are the reference, for every 16-bit word, for values no word holds
// (a register read whole), and for counts of every width and sign.
TEST_F(Comet2Dump, WordAndCountCellsReadAsThePrintfFormats) {
  // The reference cell built with printf formats, so it can be checked against the writer's own
  // formatter.
  const auto reference = [](int word) {
    // The signed value and the bits come from the low 16 bits, while the hex and unsigned columns
    // print the int whole; -1, for example, shows as #FFFFFFFF and -1.
    const int low = word & 0xFFFF;
    char chars[4] = "   ";
    // The character test uses the whole int, so 0x10041 shows no character although its low 16
    // bits are 'A'.
    if (word >= 0x20 && word <= 0x7E) {
      chars[0] = '\'';
      chars[1] = static_cast<char>(word);
      chars[2] = '\'';
    }
    char buf[80];
    std::snprintf(buf, sizeof buf, " %s:#%04X:%5d:%+6d:", chars, static_cast<unsigned>(word), word,
                  low >= 0x8000 ? low - 0x10000 : low);
    std::string cell = buf;
    for (int group = 3; group >= 0; --group) {
      cell += ' ';
      for (int bit = 3; bit >= 0; --bit) cell += ((low >> (group * 4 + bit)) & 1) ? '1' : '0';
    }
    return cell + ":";
  };
  // Values no 16-bit word holds, as a register read whole would give, ahead of every word from 0
  // to 0xFFFF.
  std::vector<int> words = {-1, -0x8000, 0x10000, 0x12345, 0x7FFFFFFF, INT_MIN};
  for (int w = 0; w <= 0xFFFF; ++w) words.push_back(w);
  for (const int w : words) {
    std::string out = "x";
    DspMryWord(out, w);
    // The "x" checks that DspMryWord appends, and ASSERT stops the 65,536-word loop at its first
    // mismatch.
    ASSERT_EQ(out, "x" + reference(w)) << w;
  }

  // Zero, one and two digits, negative counts, and the ends of long long, each used both as the
  // largest and as the shown count.
  const long long counts[] = {0, 1, 9, 10, -1, -10, 99999, 4294967296LL, LLONG_MAX, LLONG_MIN};
  for (const long long largest : counts) {
    for (const long long count : counts) {
      SCOPED_TRACE(std::to_string(largest) + " " + std::to_string(count));
      InitComet2(m);
      m.MaxExeKazu = largest;
      m.ExeKazu[0xFFFF] = count;
      // The width counts the minus sign: LLONG_MIN prints in 20 characters, so its cells are 21
      // wide.
      const int width = static_cast<int>(std::to_string(largest).size()) + 1;
      char buf[48];
      std::snprintf(buf, sizeof buf, "%*lld:", width, count);
      std::string cell;
      DspExeKazu(m, cell, 0xFFFF);
      EXPECT_EQ(cell, buf);
    }
  }
}

// A store beyond the NH image raises its end; the dump after the run follows it:
// the boundary after the new end and ten rows past it.
TEST_F(Comet2Dump, TheNhDumpAfterTheRunFollowsAnImageThatAStoreRaised) {
  mtest::Place(m, 0, {0x1110, 0x0020, 0x8100});  // ST GR1,#0020; RET
  m.GR[1] = 0x41;
  m.maxAdr = 3;
  Run3(m);
  // The store raised the image end from 3 to 0x20.
  ASSERT_EQ(m.maxAdr, 0x20);
  DspRegMry68NH(m, kResultant);
  std::string bytes;
  ASSERT_EQ(plat::ReadBinaryFile(kResultant, bytes), plat::FileRead::Ok);
  // No labels are loaded, so the NH label cell is six wide here, not the golden's twenty.
  const std::string none = "     :";  // no labels: right(":", 6)
  // The boundary now comes before 0x20, and the stored 0x41 shows there as 'A'.
  EXPECT_NE(bytes.find("#001F:   31:" + none + C0000 + "\n" + kRule72 + "#0020:   32:" + none + C0041 + "\n"),
            std::string::npos);
  // Ten rows follow the new end, 0x20 to 0x29, then the tail.
  EXPECT_NE(bytes.find("#0029:   41:" + none + C0000 + "\n" + kTail), std::string::npos);
  // No boundary may remain after the old end.
  EXPECT_EQ(bytes.find("\n#0002:    2:" + none + C8100 + "\n" + kRule72), std::string::npos);
}

// A decimal or hexadecimal literal has no character words; it covers its own address.
TEST_F(Comet2Dump, ANumericLiteralIsTheLineOfItsOwnAddress) {
  auto& bd = *BasicDataP;
  struct In {
    const char* label;
    const char* op;
    int adr, words;
  };
  const std::vector<In> lines = {{"PRG", "START", 0, 1}, {"", "LD", 1, 2}, {"", "RET", 3, 1}, {"", "END", 0, 0}};
  // Only the narrow records matter here, since GetLineOfAdrNA reads them.
  enginekit::LoadLines(lines, enginekit::kNarrowOnly, [](auto& r, const In& l, int) {
    using Rec = std::remove_reference_t<decltype(r)>;
    r.LabelStr = enginekit::As<Rec>(l.label);
    r.OpStr = enginekit::As<Rec>(l.op);
    r.AbAdr = l.adr;
    r.word_kazu = l.words;
  });
  // A numeric literal: a value, one word at 4, and no char words.
  ConstItemA& lit = bd.vecSrcA[1].vecLiteral.emplace_back();
  lit.Text = "=5";
  lit.WordKazu = 1;
  lit.Value = 5;
  lit.AbAdr = 4;
  enginekit::LoadPrgs({{.start = 0, .end = 3}}, enginekit::kNarrowOnly);
  bd.vecPrgA[0].LiteAbAdr = 4;
  bd.vecPrgA[0].LastAbAdr = 4;
  EXPECT_EQ(GetLineOfAdrNA(2), 1);
  EXPECT_EQ(GetLineOfAdrNA(4), 1);
  EXPECT_EQ(GetLineOfAdrNA(5), -1);
}

TEST_F(Comet2Dump, ConsoleNotesSayTheirJapaneseSentenceOnlyTheFirstTime) {
  // Each note has its own counter, passed by reference, which decides whether the sentence is
  // printed.
  int assembled = 0;
  int resultant = 0;
  DspAssembledMryNote(kAssembled, assembled);
  DspResultantMryNote(kResultant, resultant);
  DspAssembledMryNote(kAssembled, assembled);
  DspResultantMryNote(kResultant, resultant);
  // On the first call a note prints the arrow and name, a newline and its sentence; on later calls
  // only the arrow and name with a trailing blank, with no newline.
  EXPECT_EQ(Out(), U("---> aaAssembledRegMry.txt \nアセンブルされたメモリの全容が保存してあります。"
                     "---> aaResultantRegMry.txt \n実行後のメモリの全容が保存してあります。"
                     "---> aaAssembledRegMry.txt "
                     "---> aaResultantRegMry.txt "));
  cap.Reset();
  m.LangFlag = 1;
  DspAssembledMryNote(kAssembled, assembled);
  DspResultantMryNote(kResultant, resultant);
  // With LangFlag 1 and both counters already used, each note prints the arrow and name followed
  // by a newline.
  EXPECT_EQ(Out(), "---> aaAssembledRegMry.txt \n---> aaResultantRegMry.txt \n");
}

TEST_F(Comet2Dump, LabelsAndLinesOfAnAddress) {
  Lines(false, "DS0LAB");
  Lines(true, "VERYLONGLABEL1");
  // Both labels at 17, in row order and joined by a space; the narrow rows carry "DS0LAB", the
  // wide rows "VERYLONGLABEL1".
  EXPECT_EQ(GetLabelsAtAdrA(17), "DS0LAB ALSO");
  EXPECT_EQ(GetLabelsAtAdrW(17), L"VERYLONGLABEL1 ALSO");
  EXPECT_EQ(GetLabelsAtAdrA(16), "");
  EXPECT_EQ(GetLineOfAdrNA(16), 11);     // second word of the DS line
  EXPECT_EQ(GetLineOfAdrNA(17), 13);     // DS 0 has no word
  EXPECT_EQ(GetLineOfAdrNA(20), kLiteralLine);  // second character of the literal
  // 21 lies past the literal's last word and belongs to no line.
  EXPECT_EQ(GetLineOfAdrNA(21), -1);
}

}  // namespace
