/*
 * Checks OpenFileChH_TPO, which reads a source file into the engine's rows ChHLineRaw of 81 bytes
 * each. It also stores line numbers in LineNrN, the line count in MaxLineKazuAText and the file
 * name, and prints a reading line in the engine's language. Line ends are dropped, rows are
 * zero-filled, and a 0xFF first byte in row MaxLineKazuAText + 1 marks the end. Long lines are
 * cut, a file of more than 310 lines leaves the store untouched, and a missing file empties it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/Console.h"
#include "store/EngineData.h"
#include "store/ReadSrc.h"
#include "StoreTestUtil.h"

using storetest::U8;

namespace {

class ReadSrcNH : public storetest::StoreTest {
 protected:
  // Reads quietly; returns the result.
  int Read(const std::string& f) {
    // The capture keeps the reading line and any warnings off the test output.
    plat::ConCapture quiet;
    return OpenFileChH_TPO(ed, f);
  }
  // Reads at most the row's 81 bytes, up to the first zero.
  std::string Row(int i) const { return std::string(ed.ChHLineRaw[i], strnlen(ed.ChHLineRaw[i], 81)); }
  bool RowZeroFilledFrom(int i, size_t from) const {
    for (size_t k = from; k < 81; ++k) {
      if (ed.ChHLineRaw[i][k] != 0) return false;
    }
    return true;
  }
  static std::string Lines(int n, const std::string& text) {
    std::string s;
    for (int i = 0; i < n; ++i) s += text + "\n";
    return s;
  }
  TEngineData& ed = *EngineDataP;
  storetest::TempDir dir;
};

}  // namespace

TEST_F(ReadSrcNH, RowsLineNumbersCountAndEndMarks) {
  std::string f = dir.Write("nh.cas", "PGM START\r\n\tLD GR1\nX\r\n\nEND\r");
  EXPECT_EQ(Read(f), 0);
  EXPECT_EQ(Row(0), "PGM START");
  EXPECT_EQ(Row(1), "\tLD GR1");
  EXPECT_EQ(Row(2), "X");
  EXPECT_EQ(Row(3), "");
  EXPECT_EQ(Row(4), "END");  // a lone CR at the end goes too
  // Row 0 holds nine bytes; zeros from there to the end show that nothing is left behind in the
  // row.
  EXPECT_TRUE(RowZeroFilledFrom(0, 9));
  EXPECT_EQ(Row(5), "");
  EXPECT_EQ(static_cast<unsigned char>(ed.ChHLineRaw[6][0]), 0xFF);
  EXPECT_EQ(ed.LineNrN[4], 4);
  EXPECT_EQ(ed.LineNrN[6], -1);
  EXPECT_EQ(ed.MaxLineKazuAText, 5);
  EXPECT_EQ(ed.SrcFilenameChHN, f);
}

TEST_F(ReadSrcNH, LongLinesAreCutTo79AndTheFirstIsReported) {
  const std::string l79(79, 'a'), l80(80, 'b'), l200(200, 'c');
  struct Case {
    std::string text;
    std::string row0;
    std::string warning;  // English
  } cases[] = {
      {l79 + "\nEND\n", l79, ""},
      {l80 + "\nEND\n", std::string(79, 'b'),
       "Warning : line 1: There are 81 characters in the line. The assembler does not read more than 80 characters "
       "in a line. (Spec. of plenkor): This could cause an error to assemble the line. \n"},
      {"A\n" + l200 + "\n" + l200 + "\n", "A",
       "Warning : line 2: There are 201 characters in the line. The assembler does not read more than 80 characters "
       "in a line. (Spec. of plenkor): This could cause an error to assemble the line. \n"},
      {std::string(81, 'd'), std::string(79, 'd'),  // no line end: its length is 81
       "Warning : line 1: There are 81 characters in the line. The assembler does not read more than 80 characters "
       "in a line. (Spec. of plenkor): This could cause an error to assemble the line. \n"},
  };
  ed.SetLang(1);
  // The count in a warning takes the line end as one more character: 80 characters and a line end
  // give 81, and 81 characters with no end give 81 too.
  for (const auto& c : cases) {
    std::string f = dir.Write("long.cas", c.text);
    plat::ConCapture cap;
    EXPECT_EQ(OpenFileChH_TPO(ed, f), 0);
    EXPECT_EQ(cap.Text(), "\nReading " + f + ".\n" + c.warning);
    EXPECT_EQ(Row(0), c.row0);
  }
  // A long line is still one line.
  EXPECT_EQ(ed.MaxLineKazuAText, 1);
  // Reading another file into the same store: the long middle row is cut to 79 and the count is 3.
  Read(dir.Write("long3.cas", "A\n" + l200 + "\nB"));
  EXPECT_EQ(Row(1), std::string(79, 'c'));
  EXPECT_EQ(Row(2), "B");
  EXPECT_EQ(ed.MaxLineKazuAText, 3);
}

TEST_F(ReadSrcNH, JapaneseWarningAndReadingLine) {
  std::string f = dir.Write("long.cas", std::string(90, 'x') + "\n");
  plat::ConCapture cap;
  OpenFileChH_TPO(ed, f);
  EXPECT_EQ(cap.Text(), U8("\n'" + f + "' を読み込みます。\n" +
                           "警告： 1 行目： 一行の中に 91 文字ある。 ソースコード一行の制限文字数 80 "
                           "文字（独自仕様）を超えている。 エラーにはなりませんが、制限文字数以上は読み込みません。 \n"));
}

TEST_F(ReadSrcNH, AFileOfMoreThan310LinesIsNotStored) {
  EXPECT_EQ(Read(dir.Write("ok.cas", Lines(310, "L"))), 0);
  EXPECT_EQ(ed.MaxLineKazuAText, 310);
  EXPECT_EQ(static_cast<unsigned char>(ed.ChHLineRaw[311][0]), 0xFF);
  // The name is kept to show that the refused file does not replace it.
  std::string kept = ed.SrcFilenameChHN;

  std::string f = dir.Write("big.cas", Lines(311, "M"));
  struct Case {
    int lang;
    std::string memo;
  } cases[] = {
      {1, "Note : There is a limitation to the number of the lines in a source code file. The maximum is 310 lines "
          "in a file. There are 311 lines in your source code. You are expected to decrease the lines in your file. "},
      {0, U8("メモ： ソースコードのおおよその制限（一つのファイルにつき） 310行 を超えています。"
             "行数を減らす工夫をしてご利用ください。 ")},
  };
  for (const auto& c : cases) {
    ed.SetLang(c.lang);
    plat::ConCapture cap;
    // 311 lines return 1 with a memo at the end of the output, and the rows, count and name stay
    // those of the 310-line file.
    EXPECT_EQ(OpenFileChH_TPO(ed, f), 1);
    std::string text = cap.Text();
    ASSERT_GE(text.size(), c.memo.size());
    // Only the tail is compared, as the reading line comes first.
    EXPECT_EQ(text.substr(text.size() - c.memo.size()), c.memo);
    EXPECT_EQ(ed.MaxLineKazuAText, 310);
    EXPECT_EQ(Row(0), "L");
    EXPECT_EQ(Row(309), "L");
    EXPECT_EQ(ed.SrcFilenameChHN, kept);
  }
}

TEST_F(ReadSrcNH, AMissingFileIsAFailedReadWithAnEmptyStore) {
  // An earlier file fills the store, so the failed read's emptying of it is visible.
  Read(dir.Write("old.cas", "OLD\nOLD\n"));
  std::string missing = dir.Missing("none.cas");
  struct Case {
    int lang;
    std::string text;
  } cases[] = {
      {1, "\nReading " + missing + ".\n5BD36104: Fail to open " + missing + "\n5BD32222: Fail to open " + missing +
              "\n\nThe file " + missing + " does not open. Misspellings?\nOr the file does not exist there.\n"},
      {0, U8("\n'" + missing + "' を読み込みます。\n5BD36104: Fail to open " + missing + "\n5BD32222: Fail to open " +
             missing + "\n\n'" + missing + "' を開くことができません。 ミススペル あるいは ファイルが存在しない。\n")},
  };
  for (const auto& c : cases) {
    ed.SetLang(c.lang);
    plat::ConCapture cap;
    // Both open failures are printed, and the store is left as for an empty file: row 0 empty, the
    // marker in row 1, count 0.
    EXPECT_EQ(OpenFileChH_TPO(ed, missing), -1);
    EXPECT_EQ(cap.Text(), c.text);
    EXPECT_EQ(Row(0), "");
    EXPECT_EQ(static_cast<unsigned char>(ed.ChHLineRaw[1][0]), 0xFF);
    EXPECT_EQ(ed.LineNrN[1], -1);
    EXPECT_EQ(ed.MaxLineKazuAText, 0);
  }
}
