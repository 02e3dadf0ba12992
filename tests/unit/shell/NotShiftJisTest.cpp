// Text that is not valid Shift-JIS, as a learner meets it: a broken byte in a
// Shift-JIS file, or a UTF-8 file in NH, which reads every file as Shift-JIS. Where
// the narrow conversions refuse it they say so, and NH lays such a character constant
// or literal byte by byte; the other engines keep the text as the wide engines read
// it, so no word and no line is lost. A blank after a stray lead byte still ends the
// label, so the keyword after it is found.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "ShellFixture.h"

namespace shelltest {
namespace {

// The hexadecimal cell of the word at `address` in the dump after assembling.
std::string AssembledWord(unsigned address) {
  const std::string dump = ReadFile("aaAssembledRegMry.txt");
  char head[8];
  std::snprintf(head, sizeof head, "\n#%04X:", address);
  const size_t line = dump.find(head);
  if (line == std::string::npos) return "";
  const size_t at = dump.find(":#", line + 1);
  return at == std::string::npos ? "" : dump.substr(at + 2, 4);
}

// In the order of kEngineDrivers: NWW, NaW, WP, AP, NA, NH.
constexpr size_t kEngines = 6;
constexpr size_t kNH = 5;

const std::string kNhConstReport = "mbsrtowcs_s() has returned Error. MbChToWCs(). ";
const std::string kConvReport = "ert=42=mbsrtowcs_s() has failed.\nMbChToNewWCs() ";

// A small correct program with its line k (0: START, 1: LD, 2: RET, 3: DC, 4: END)
// written as `line`.
std::string ProgramWith(size_t k, const std::string& line) {
  std::string lines[] = {"MAIN     START", "         LD      GR1,Y", "         RET", "Y        DC      1", "         END"};
  lines[k] = line;
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// A program that adds the constant X and the word after it, Y.
std::string WithConstant(const std::string& constants) {
  return "MAIN     START\n"
         "         LD      GR1,X\n"
         "         ADDA    GR1,Y\n"
         "         RET\n"
         "X        DC      " +
         constants +
         "\n"
         "Y        DC      1\n"
         "         END\n";
}

class NotShiftJis : public AssembleTest {};

TEST_F(NotShiftJis, ConstantsAndLiteralsKeepTheirWordsAndSayWhereTheConversionFails) {
  struct Case {
    const char* what;
    std::string source;
    unsigned from;  // the first word looked at
    // The words from `from` on, per engine; empty where the case does not look.
    std::array<std::vector<std::string>, kEngines> words;
    std::array<int, kEngines> nhConstReports;
    std::array<int, kEngines> convReports;
  };
  const std::vector<std::string> kept = {"0041", "FFFD", "0001"};
  const Case cases[] = {
      {"a character constant cut after a lead byte",
       WithConstant("'A\x81'"),
       6,
       {kept, kept, kept, kept, kept, {"0041", "FF81", "0001"}},
       // Counted and laid, each in the checks and again in the link.
       {0, 0, 0, 0, 0, 4},
       {0, 0, 0, 1, 1, 0}},
      {"a character constant of UTF-8",
       WithConstant("'\xE3\x81\x82'"),
       6,
       {std::vector<std::string>{}, {"3042", "0001"}, {}, {"3042", "0001"}, {"3042", "0001"},
        {"FFE3", "FF81", "FF82", "0001"}},
       {0, 0, 0, 0, 0, 4},
       {0, 0, 0, 0, 0, 0}},
      {"one broken constant of a list",
       WithConstant("1,'A\x81','B'"),
       6,
       {std::vector<std::string>{"0001", "0041", "FFFD", "0042", "0001"},
        {"0001", "0041", "FFFD", "0042", "0001"},
        {"0001", "0041", "FFFD", "0042", "0001"},
        {"0001", "0041", "FFFD", "0042", "0001"},
        {"0001", "0041", "FFFD", "0042", "0001"},
        {"0001", "0041", "FF81", "0042", "0001"}},
       {0, 0, 0, 0, 0, 4},
       {0, 0, 0, 1, 1, 0}},
      {"a character literal cut after a lead byte",
       "MAIN     START\n"
       "         LD      GR1,='A\x81'\n"
       "         ADDA    GR1,Y\n"
       "         RET\n"
       "Y        DC      1\n"
       "         END\n",
       6,
       {std::vector<std::string>{"0001", "0041", "FFFD"},
        {"0001", "0041", "FFFD"},
        {"0001", "0041", "FFFD"},
        {"0001", "0041", "FFFD"},
        {"0001", "0041", "FFFD"},
        {"0001", "0041", "FF81"}},
       {0, 0, 0, 0, 0, 0},
       // Laid in the checks and again in the link.
       {0, 0, 0, 0, 0, 2}},
  };
  for (const Case& c : cases) {
    for (int lang : {0, 1}) {
      for (size_t e = 0; e < kEngines; ++e) {
        SCOPED_TRACE(std::string(c.what) + " in " + kEngineDrivers[e].mode + (lang == 1 ? ", English" : ", Japanese"));
        const std::string out = Assemble(kEngineDrivers[e], c.source, lang);
        EXPECT_EQ(Count(out, "Error : "), 0) << out;
        EXPECT_EQ(Count(out, U8("エラー： ")), 0) << out;
        EXPECT_EQ(Count(out, kNhConstReport), c.nhConstReports[e]) << out;
        EXPECT_EQ(Count(out, kConvReport), c.convReports[e]) << out;
        for (size_t k = 0; k < c.words[e].size(); ++k) {
          EXPECT_EQ(AssembledWord(c.from + static_cast<unsigned>(k)), c.words[e][k]) << "word " << k;
        }
      }
    }
  }
}

// NH's four reports of one constant follow one another on one line.
TEST_F(NotShiftJis, NhSaysTheConstantsReportsOnOneLine) {
  const std::string out = Assemble(kEngineDrivers[kNH],
                                   "MAIN     START\n"
                                   "         LD      GR1,X\n"
                                   "         RET\n"
                                   "X        DC      'A\x81'\n"
                                   "         END\n");
  EXPECT_NE(out.find("\n" + kNhConstReport + kNhConstReport + kNhConstReport + kNhConstReport), std::string::npos)
      << out;
}

// A word the narrow engines check for a full-width blank, which ends in a lead byte:
// the conversion's report, then what the check of the word itself says.
TEST_F(NotShiftJis, ANarrowWordEndingInALeadByteDrawsTheReport) {
  struct Case {
    const char* what;
    size_t engine;
    std::string source;
    int reports;
    std::string then;  // after the last report, in English
  };
  const Case cases[] = {
      {"an NH label", kNH, ProgramWith(1, "AB\x81     LD      GR1,Y"), 1, ""},
      {"an NH opcode", kNH, ProgramWith(1, "         LD\x81     GR1,Y"), 1, ""},
      {"an AP program name", 3, ProgramWith(0, "MAIN\x81    START"), 1,
       "Error :  \"" + U8("MAIN\x81") + "\" line 1: There is non-alpha-numeral character in the label of"},
      {"an NA program name", 4, ProgramWith(0, "MAIN\x81    START"), 1,
       "Error :  \"" + U8("MAIN\x81") + "\" line 1: There is non-alpha-numeral character in the label of"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " in " + kEngineDrivers[c.engine].mode);
    const std::string out = Assemble(kEngineDrivers[c.engine], c.source);
    EXPECT_EQ(Count(out, kConvReport), c.reports) << out;
    if (!c.then.empty()) ExpectInOrder(out, {kConvReport, c.then});
  }
}

// The keyword after a label that ends in a stray lead byte and one blank (or a tab)
// is found; the label is refused as any other bad label.
TEST_F(NotShiftJis, ABlankAfterALeadByteEndsTheLabel) {
  struct Case {
    const char* what;
    std::string source;
    std::array<std::vector<std::string>, 2> lost;  // Japanese, English: what a lost keyword drew
    std::array<std::string, 2> found;  // the line's own fault
  };
  const Case cases[] = {
      {"START", ProgramWith(0, "MAIN\x81 START"),
       {std::vector<std::string>{U8("START アセンブラ命令 が どこにもない。")},
        {"START description is not found anywhere", "START is not found anywhere"}},
       {U8("1 行目： ラベル"), "line 1: There is non-alpha-numeral character in the label of"}},
      {"START after a tab", ProgramWith(0, "MAIN\x81\tSTART"),
       {std::vector<std::string>{U8("START アセンブラ命令 が どこにもない。")},
        {"START description is not found anywhere", "START is not found anywhere"}},
       {U8("1 行目： ラベル"), "line 1: There is non-alpha-numeral character in the label of"}},
      {"END", ProgramWith(4, "E\x81 END"),
       {std::vector<std::string>{U8("END アセンブラ命令 が どこにもない。")},
        {"END description is not found anywhere", "END is not found anywhere"}},
       {U8("5 行目： END アセンブラ命令の左にラベルがある。"), "line 5: There is a label at the left side of"}},
      {"RET", ProgramWith(2, "R\x81 RET"),
       {std::vector<std::string>{U8("RET 命令が一つもない。")}, {"There is not any RET opcode at all there."}},
       {U8("3 行目： ラベル R"), "line 3: "}},
  };
  for (const Case& c : cases) {
    for (int lang : {0, 1}) {
      for (const EngineDriver& e : kEngineDrivers) {
        SCOPED_TRACE(std::string(c.what) + " in " + e.mode + (lang == 1 ? ", English" : ", Japanese"));
        const std::string out = Assemble(e, c.source, lang);
        for (const std::string& lost : c.lost[lang]) EXPECT_EQ(out.find(lost), std::string::npos) << out;
        EXPECT_NE(out.find(c.found[lang]), std::string::npos) << out;
      }
    }
  }
}

// The 2-byte-character check reads a word as the code page does. The five single bytes
// the code page gives a character each are one-byte characters, so the double-byte
// character after one is reported. A pair the code page leaves unassigned begins no
// character: a narrow engine's check ends there and says nothing, where a wide engine,
// which reads it as U+FFFD and '@', goes on to the double-byte character. The file is
// taken for Shift-JIS (the wide engines are told to: most of those bytes cannot be
// Shift-JIS to the detection).
TEST_F(NotShiftJis, TheTwoByteCheckReadsAWordAsTheCodePageDoes) {
  struct Case {
    const char* what;
    std::string before;  // what stands before the double-byte character
    std::array<int, 2> errors;  // NWW, NH
  };
  const Case cases[] = {
      {"0x80", "X\x80" "A", {3, 3}},        {"0xA0", "X\xA0" "A", {3, 3}},
      {"0xFD", "X\xFD" "A", {3, 3}},        {"0xFE", "X\xFE" "A", {3, 3}},
      {"0xFF", "X\xFF" "A", {3, 3}},        {"an empty row", "X\x85\x40" "A", {3, 2}},
      {"a gap in a row", "X\x81\xAD" "A", {3, 2}},
  };
  const std::array<const char*, 2> reported = {" の中に全角の文字がある。", "There is a 2-byte character in the word. "};
  const std::array<const char*, 2> summary = {" %1 個の エラー があるので", "There are %1 errors to be corrected."};
  for (const Case& c : cases) {
    for (int lang : {0, 1}) {
      for (size_t k = 0; k < 2; ++k) {
        const EngineDriver& e = kEngineDrivers[k == 0 ? 0 : kNH];
        SCOPED_TRACE(std::string(c.what) + " in " + e.mode + (lang == 1 ? ", English" : ", Japanese"));
        BasicDataP->SimpleTitleIndex = 1;
        const std::string out = Assemble(e, ProgramWith(1, "         LD      GR1," + c.before + "\x82\xA0"), lang);
        EXPECT_EQ(out.find(U8(reported[lang])) != std::string::npos, c.errors[k] == 3) << out;
        std::string count = summary[lang];
        count.replace(count.find("%1"), 2, std::to_string(c.errors[k]));
        EXPECT_NE(out.find(U8(count)), std::string::npos) << out;
      }
    }
  }
}

// A byte that begins no character is one byte to every scan of narrow text, as to the
// conversion: what follows it is read afresh, as the wide engines read it.
TEST_F(NotShiftJis, ANarrowScanReadsTheByteAfterAStrayLeadByteAfresh) {
  struct Case {
    const char* what;
    std::string source;
    std::vector<size_t> engines;
    std::string said;  // in English
  };
  const Case cases[] = {
      {"a small letter in an opcode", ProgramWith(1, "         LD\x85" "a    GR1,Y"), {3, 4, kNH},
       "There is a small letter in " + U8("LD\x85" "a")},
      {"the character a DS count refuses", ProgramWith(3, "Y        DS      \x85\x40"), {3, 4},
       "line 4: " + U8("\x85") + ":  \"" + U8("\x85\x40") + "\" : Non numerical character"},
      {"START behind a full-width blank", ProgramWith(0, "MAIN\x85\x81\x40START"), {3, 4, kNH},
       "A space is expected at the left side of the START."},
  };
  for (const Case& c : cases) {
    for (size_t e : c.engines) {
      SCOPED_TRACE(std::string(c.what) + " in " + kEngineDrivers[e].mode);
      const std::string out = Assemble(kEngineDrivers[e], c.source);
      EXPECT_NE(out.find(c.said), std::string::npos) << out;
    }
  }
}

}  // namespace
}  // namespace shelltest
