/*
 * Checks the encoding detection that fills the shared record *MoziCodeP. DetBOM_MzC reads a byte
 * order mark from the first bytes, and Det_sjisMzC counts ASCII, Shift JIS lead and other bytes to
 * pick code page 932 or 65001. DetMoziCodeOfSrcFile runs them for a source file and prints a
 * reading line. The fixture's mc refers to that record, so assigning TMoziCode{} through it resets
 * what every detector writes before a case.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Console.h"
#include "store/EngineData.h"
#include "store/TextHelpers.h"
#include "store/MoziCode/MoziCode.h"
#include "StoreTestUtil.h"

using storetest::U8;

namespace {
class MoziCode : public storetest::StoreTest {
 protected:
  storetest::TempDir dir;
  TMoziCode& mc = *MoziCodeP;
};
}  // namespace

TEST_F(MoziCode, ByteOrderMarkDecidesFromTheFirstBytes) {
  struct Case {
    std::string bytes;
    std::string hex;
    int codePage, kind;
    const char* name;
  } cases[] = {
      {"\xEF\xBB\xBF" "A\n", "EFBBBF", 65001, 3, "utf-8 with bom(EF BB BF)"},
      {"\xFF\xFE", "FFFE", 1200, 2, "utf-16 le(FF FE)"},
      {"\xFE\xFF\x00" "A", "FEFF", 1201, 2, "utf-16 be(FE FF)"},
      {"\xEF\xBB", "", 0, 0, "utf-8 or sjis"},  // a mark cut short is no mark
      {"A", "", 0, 0, "utf-8 or sjis"},
      {"", "", 0, 0, "utf-8 or sjis"},
  };
  for (const auto& c : cases) {
    mc = TMoziCode{};
    // Stale values show that the mark pass overwrites both fields even when it finds no mark.
    mc.BomHexStr = "stale";
    mc.CodePage = 7;
    std::string f = dir.Write("bom.cas", c.bytes);
    plat::ConCapture cap;
    EXPECT_EQ(DetBOM_MzC(f), c.hex) << c.name;
    // The mark pass prints only one line end, whatever it finds.
    EXPECT_EQ(cap.Text(), "\n");
    EXPECT_EQ(mc.BomHexStr, c.hex);
    EXPECT_EQ(mc.CodePage, c.codePage) << c.name;
    EXPECT_EQ(mc.MoziCodeKind, c.kind) << c.name;
    EXPECT_EQ(mc.MoziCodeName, c.name);
    EXPECT_EQ(mc.MoziCodeNameW, MbStrToWStr(c.name));
  }
}

TEST_F(MoziCode, BomDetectionOfNoFileLeavesTheRecord) {
  // An empty name or a missing file gives an empty mark or -1, and leaves CodePage and BomHexStr
  // as they are set here.
  mc.CodePage = 1200;
  mc.BomHexStr = "FFFE";
  plat::ConCapture cap;
  EXPECT_EQ(DetBOM_MzC(""), "");
  EXPECT_EQ(cap.Text(), "fname is empty.\n");
  cap.Reset();
  std::string missing = dir.Missing("none.cas");
  EXPECT_EQ(DetBOM_MzC(missing), "");
  EXPECT_EQ(cap.Text(), "Error: Fail to open " + missing + ".\n");
  cap.Reset();
  EXPECT_EQ(Det_sjisMzC(missing), -1);
  EXPECT_EQ(cap.Text(), "Fail to open " + missing + ".\n");
  EXPECT_EQ(mc.CodePage, 1200);
  EXPECT_EQ(mc.BomHexStr, "FFFE");
}

TEST_F(MoziCode, ShiftJisOnlyWhenNoByteFallsOutsideItsNarrowLeadRanges) {
  struct Case {
    std::string bytes;
    const char* counts;
    int result;
  } cases[] = {
      {"LD GR1\n", "(7, 0, 0)", 932},
      {"エラー", "(0, 3, 0)", 932},                 // CP932 katakana: lead 0x83
      {"A\x83\xB1", "(1, 1, 0)", 932},              // the trail byte is not classified
      {"\xB1\xB2", "(0, 0, 2)", -1},                // half-width katakana count against
      {"\x98\x9F", "(0, 0, 2)", -1},                // leads above 0x97 are not taken
      {"\xE3\x82\xA8\xE3\x83\xA9", "(0, 2, 2)", -1},   // UTF-8 katakana
      {"\xE3\x81\x82\xE3\x81\x84", "(0, 3, 0)", 932},  // UTF-8 hiragana that pairs up
      {"\x7F", "(0, 0, 1)", -1},
      {"A\x83", "(1, 1, 0)", 932},                  // a lead byte at the end
  };
  for (const auto& c : cases) {
    mc = TMoziCode{};
    // Set beforehand to show that the counting pass leaves the mark fields alone.
    mc.BomHexStr = "keep";
    mc.MoziCodeKind = 9;
    std::string f = dir.Write("sjis.cas", c.bytes);
    plat::ConCapture cap;
    EXPECT_EQ(Det_sjisMzC(f), c.result) << c.counts;
    EXPECT_EQ(cap.Text(), std::string("MoziKazu(ascii, sjis, non)=") + c.counts + "\n");
    EXPECT_EQ(mc.CodePage, c.result == 932 ? 932 : 65001);
    EXPECT_EQ(mc.MoziCodeName, c.result == 932 ? "sjis" : "utf-8");
    EXPECT_EQ(mc.BomHexStr, "keep");
    EXPECT_EQ(mc.MoziCodeKind, 9);
  }
}

TEST_F(MoziCode, ReadingLinePerLanguageAndTitleIndex) {
  std::string f = dir.Write("a.cas", "LD\n");
  struct Case {
    int lang, simple;
    std::string text;
    int codePage;
  } cases[] = {
      {1, 0, "\nMoziKazu(ascii, sjis, non)=(3, 0, 0)\n\n* Reading " + f + "   sjis\n\n", 932},
      {1, 1, "\n\n* Reading " + f + "\n\n", 0},
      {0, 0, U8("\nMoziKazu(ascii, sjis, non)=(3, 0, 0)\n\n'" + f + "'    sjis"), 932},
      {0, 1, U8("\n\n'" + f + "'     を読み込みます。 \n"), 0},
  };
  for (const auto& c : cases) {
    *MoziCodeP = TMoziCode{};
    EngineDataP->SetLang(c.lang);
    // With SimpleTitleIndex 1 no count line is printed and CodePage stays 0, so the counting pass
    // is skipped; lang 1 gives the English reading line, 0 the Japanese one.
    BasicDataP->SimpleTitleIndex = c.simple;
    plat::ConCapture cap;
    EXPECT_EQ(EngineDataP->DetMoziCodeOfSrcFile(f), 0);
    EXPECT_EQ(cap.Text(), c.text) << c.lang << c.simple;
    EXPECT_EQ(mc.CodePage, c.codePage);
  }
}

TEST_F(MoziCode, TitleIndexOutOfRangeIsMendedToZero) {
  std::string f = dir.Write("a.cas", "\xB1");
  // 5 lies outside the index's range, so it is set back to 0 and the count then runs; the lone
  // 0xB1 counts as other, which gives 65001.
  BasicDataP->SimpleTitleIndex = 5;
  plat::ConCapture cap;
  EngineDataP->DetMoziCodeOfSrcFile(f);
  EXPECT_EQ(BasicDataP->SimpleTitleIndex, 0);
  EXPECT_EQ(mc.CodePage, 65001);
}

TEST_F(MoziCode, AFileWithAMarkSkipsTheCounting) {
  std::string f = dir.Write("u16.cas", std::string("\xFF\xFE" "A\0", 4));
  EngineDataP->SetLang(1);
  plat::ConCapture cap;
  // A mark that is found puts its name in the reading line, and no count line is printed.
  EngineDataP->DetMoziCodeOfSrcFile(f);
  EXPECT_EQ(cap.Text(), "\n\n* Reading " + f + "   utf-16 le(FF FE)\n\n");
  // A file without a mark read next is no longer taken for UTF-16.
  std::string g = dir.Write("plain.cas", "A\n");
  // The second read clears the mark fields and counts again, giving 932 for plain ASCII.
  EngineDataP->DetMoziCodeOfSrcFile(g);
  EXPECT_TRUE(mc.BomHexStr.empty());
  EXPECT_EQ(mc.MoziCodeKind, 0);
  EXPECT_EQ(mc.CodePage, 932);
}
