/*
 * Tests the source-file readers of the store on files written into a temporary directory: the wide
 * UTF-8 and UTF-16 readers that fill vecSrcW, the narrow reader that fills vecSrcA, the NaW
 * reader, the NH reader, the encoding detection and the conversion helpers. Each test compares the
 * kept line texts, the console text caught by ConCapture and the MsgStore records against expected
 * values. ReadWide follows the wide engines: it detects the encoding first, then picks the reader
 * from the detected code page. Several tests rely on call order: a detection before a read, and
 * ResetForRequest then SetUpStore before a case that needs a fresh store.
 */
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

#include "platform/Console.h"
#include "store/EngineData.h"
#include "store/TextHelpers.h"
#include "store/MoziCode/MoziCode.h"
#include "store/MsgStore.h"
#include "store/ReadSrc.h"
#include "StoreTestUtil.h"

using storetest::U8;

namespace {

// UTF-16 bytes of wide text, the mark first.
std::string Utf16(const std::wstring& text, bool bigEndian) {
  // Each unit goes out as two bytes, low then high for little-endian, so L'A' gives 41 00 and 00
  // 41 for big-endian; only the low 16 bits of each wchar_t are written.
  std::string b = bigEndian ? std::string("\xFE\xFF") : std::string("\xFF\xFE");
  for (wchar_t c : text) {
    char lo = static_cast<char>(c & 0xFF), hi = static_cast<char>((c >> 8) & 0xFF);
    b += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
  }
  return b;
}

// Only SrcStr is taken, so the comparisons ignore every other field of the records.
std::vector<std::wstring> LinesW() {
  std::vector<std::wstring> v;
  for (const auto& l : BasicDataP->vecSrcW) v.push_back(l.SrcStr);
  return v;
}

std::vector<std::string> LinesA() {
  std::vector<std::string> v;
  for (const auto& l : BasicDataP->vecSrcA) v.push_back(l.SrcStr);
  return v;
}

using W = std::vector<std::wstring>;
using A = std::vector<std::string>;

class ReadSrc : public storetest::StoreTest {
 protected:
  // Detects and reads as the wide engines do.
  int ReadWide(const std::string& f) {
    plat::ConCapture quiet;
    EngineDataP->DetMoziCodeOfSrcFile(f);
    // 1200 and 1201 are the UTF-16 code pages; any other detected page, 932 included, goes to the
    // UTF-8 reader, which also reads the Shift-JIS cases below.
    return MoziCodeP->CodePage == 1200 || MoziCodeP->CodePage == 1201 ? EngineDataP->OpenFileUTF16toVecW(f)
                                                                       : EngineDataP->OpenFileUTF8toVecW(f);
  }
  storetest::TempDir dir;
};

}  // namespace

// Unlike the UTF-8 reader, a mark with no text gives one empty line and a final CR LF leaves an
// empty last line.
TEST_F(ReadSrc, Utf16SplitsOnlyAtCrLf) {
  struct Case {
    std::wstring text;
    W lines;
  } cases[] = {
      {L"", W{L""}},                                  // only the mark: one empty line
      {L"A\r\nB", W{L"A", L"B"}},
      {L"A\r\nB\r\n", W{L"A", L"B", L""}},            // a final CR LF leaves an empty line
      {L"A\rB\nC", W{L"A\rB\nC"}},                    // lone CR and LF stay in the text
      {L"エラー\r\n\x3000X", W{L"エラー", L"\x3000X"}},
      {L"A\r\n\xFFFF" L"B\r\nC", W{L"A", L""}},       // a unit FFFF ends the text
  };
  // Every case runs in both byte orders, so the line splitting must not depend on the order of the
  // bytes.
  for (bool be : {false, true}) {
    for (const auto& c : cases) {
      std::string f = dir.Write("u16.cas", Utf16(c.text, be));
      EXPECT_EQ(ReadWide(f), 0);
      EXPECT_EQ(LinesW(), c.lines) << U8(c.text) << (be ? " BE" : " LE");
    }
  }
}

TEST_F(ReadSrc, Utf16OddLastByteMakesNoUnit) {
  // The bytes are FF FE 41 00 42 00 43: the lone 43 at the end has no partner byte, so no unit and
  // no 'C' comes of it.
  std::string f = dir.Write("odd.cas", Utf16(L"AB", false) + "C");
  EXPECT_EQ(ReadWide(f), 0);
  EXPECT_EQ(LinesW(), W{L"AB"});
}

// Here a final LF gives no empty line, and a file of zero bytes gives no lines at all, while a
// mark alone gives one empty line.
TEST_F(ReadSrc, Utf8AndShiftJisFilesPerDetectedCodePage) {
  const std::string e = "\xE3\x82\xA8";  // UTF-8 katakana E
  struct Case {
    const char* what;
    std::string bytes;
    W lines;
  } cases[] = {
      {"utf-8 with mark", "\xEF\xBB\xBF" "A\r\n" + e + "\n", W{L"A", L"エ"}},
      {"utf-8 mark only", "\xEF\xBB\xBF", W{L""}},
      {"shift-jis", "エラー\r\nLD\t GR1", W{L"エラー", L"LD\t GR1"}},
      {"utf-8 no mark", e + "\nA\xFF" "B\n", W{L"エ", L"A\xFFFD" L"B"}},
      {"empty", "", W{}},
      {"final LF gives no empty line", "A\n\n", W{L"A", L""}},
      {"0x1A ends the text", "A\nB\x1A" "C\nD\n", W{L"A", L"B"}},
      {"NUL cuts the line", std::string("AB\0C\nD", 6), W{L"AB", L"D"}},
  };
  for (const auto& c : cases) {
    std::string f = dir.Write("u8.cas", c.bytes);
    EXPECT_EQ(ReadWide(f), 0) << c.what;
    EXPECT_EQ(LinesW(), c.lines) << c.what;
  }
}

// The wide reader takes the bytes the detection read only while they are the file's
// newest: whatever comes between a detection and a read of the same name drops them.
TEST_F(ReadSrc, ReaderTakesTheDetectedBytesOnlyStraightAfterTheDetection) {
  // between runs after the detection and before the read; lines holds what the read must yield.
  struct Case {
    const char* what;
    void (*between)(const std::string& f, const std::string& other);
    W lines;
  } cases[] = {
      {"nothing between", [](const std::string&, const std::string&) {}, W{L"OLD", L"A\rB"}},
      {"another file detected",
       [](const std::string&, const std::string& other) { EngineDataP->DetMoziCodeOfSrcFile(other); }, W{L"NEW"}},
      {"detected again without counting",
       [](const std::string& f, const std::string&) {
         // SimpleTitleIndex is set before the second detection of the same name; the expected
         // "NEW" shows that this detection still drops the earlier bytes.
         BasicDataP->SimpleTitleIndex = 1;
         EngineDataP->DetMoziCodeOfSrcFile(f);
       },
       W{L"NEW"}},
      {"narrow reader", [](const std::string& f, const std::string&) { EngineDataP->OpenFileToVecA(f); }, W{L"NEW"}},
      {"NaW reader", [](const std::string& f, const std::string&) { ReadSrcToVecNaW(*EngineDataP, f); }, W{L"NEW"}},
      {"NH reader", [](const std::string& f, const std::string&) { OpenFileChH_TPO(*EngineDataP, f); }, W{L"NEW"}},
      {"UTF-16 reader", [](const std::string& f, const std::string&) { EngineDataP->OpenFileUTF16toVecW(f); },
       W{L"NEW"}},
      {"reset", [](const std::string&, const std::string&) { ResetEngineData(*EngineDataP); }, W{L"NEW"}},
  };
  const std::string other = dir.Write("other.cas", "OTHER\n");
  for (const Case& c : cases) {
    // The store is reset for each case so bytes detected in an earlier case cannot reach this
    // read.
    ResetForRequest(storetest::kStoreReset);
    storetest::SetUpStore();
    // If the reader takes the detected bytes it yields "OLD" and "A\rB", where the lone CR stays
    // in its line; a fresh read of the rewritten file yields only "NEW".
    const std::string f = dir.Write("f.cas", "OLD\r\nA\rB\r\n");
    plat::ConCapture quiet;
    EngineDataP->DetMoziCodeOfSrcFile(f);
    dir.Write("f.cas", "NEW\n");
    c.between(f, other);
    EXPECT_EQ(EngineDataP->OpenFileUTF8toVecW(f), 0) << c.what;
    EXPECT_EQ(LinesW(), c.lines) << c.what;
  }
}

TEST_F(ReadSrc, FileAfterAMarkedOneKeepsItsFirstBytes) {
  // If the three bytes of the first file's mark were skipped again, the plain file would read as
  // "D" instead of "ABCD".
  ReadWide(dir.Write("bom.cas", "\xEF\xBB\xBF" "ABCD\n"));
  EXPECT_EQ(LinesW(), W{L"ABCD"});
  ReadWide(dir.Write("plain.cas", "ABCD\n"));
  EXPECT_EQ(LinesW(), W{L"ABCD"});
}

// A freshly read record holds the text in SrcStr and leaves the work text and the operand buffer
// empty.
TEST_F(ReadSrc, RecordsStartWithTheTextAsRead) {
  ReadWide(dir.Write("a.cas", "LD GR1\n"));
  ASSERT_EQ(BasicDataP->vecSrcW.size(), 1u);
  const SrcDataW& l = BasicDataP->vecSrcW[0];
  EXPECT_TRUE(l.WorkStr.empty());
  EXPECT_TRUE(l.Oprnd1ChHP.empty());
}

TEST_F(ReadSrc, WideReadersReportAMissingFileAndKeepTheOldLines) {
  ReadWide(dir.Write("old.cas", "OLD\n"));
  // Names are the host's bytes; a wide report shows every character of them, also
  // those CP932 lacks.
  std::string missing = dir.Missing(U8("ソース") + "-caf\xC3\xA9.cas");
  // The name as it appears in the wide reports: a space and a double quote on each side.
  std::wstring quoted = L" \"" + plat::Utf8ToWide(missing) + L"\" ";
  struct Case {
    int lang;
    bool utf16;
    int result;
    std::wstring first, second;
  } cases[] = {
      {1, true, -4, L"The file " + quoted + L" does not open on binary mode. \n",
       L"Misspellings?  \nOr the file does not exist there. *"},
      {0, false, -3, quoted + L" (binary mode)を開くことができません。 ", L"ミススペル あるいは ファイルが存在しない。 *"},
  };
  // Case 1 reads in English with the UTF-16 reader and must return -4; case 0 reads in Japanese
  // with the UTF-8 reader and must return -3.
  for (const auto& c : cases) {
    // The store is cleared so the one record expected below is this read's own.
    MsgStoreP->Clear();
    EngineDataP->SetLang(c.lang);
    plat::ConCapture cap;
    int r = c.utf16 ? EngineDataP->OpenFileUTF16toVecW(missing) : EngineDataP->OpenFileUTF8toVecW(missing);
    EXPECT_EQ(r, c.result);
    // The console text is the two message texts between newlines, and the error count stays 0
    // although a record of kind 100 is stored.
    EXPECT_EQ(cap.Text(), U8(L"\n" + c.first + c.second + L"\n"));
    EXPECT_EQ(LinesW(), W{L"OLD"});
    ASSERT_EQ(MsgStoreP->Records.size(), 1u);
    const TMsgRecW& rec = MsgStoreP->Records[0];
    EXPECT_EQ(rec.Kind, 100);
    EXPECT_EQ(rec.Head, c.lang ? L"Error: " : L"エラー： ");
    EXPECT_EQ(rec.Subject, quoted);
    EXPECT_EQ(rec.Text[0], c.first);
    EXPECT_EQ(rec.Text[1], c.second);
    EXPECT_TRUE(rec.Text[2].empty());
    EXPECT_TRUE(rec.TrailerA.empty());
    EXPECT_EQ(EngineDataP->ErrorKazu, 0);
  }
}

// The narrow reader announces each read with a "Reading" line and keeps the lines of a UTF-8 file
// converted to narrow text.
TEST_F(ReadSrc, NarrowReaderTakesUtf8AndKeepsCp932) {
  struct Case {
    const char* what;
    std::string bytes;
    A lines;
  } cases[] = {
      {"utf-8 with mark", "\xEF\xBB\xBF" "A\r\n\xE3\x82\xA8\n", A{"A", "エ"}},
      {"missing final newline", "A\nB", A{"A", "B"}},
      {"0x1A ends the text", "A\x1A\nB", A{"A"}},
      {"NUL cuts the line", std::string("A\0B\nC\n", 6), A{"A", "C"}},
      {"empty", "", A{}},
  };
  for (const auto& c : cases) {
    std::string f = dir.Write("a.cas", c.bytes);
    EngineDataP->SetLang(1);
    plat::ConCapture cap;
    EXPECT_EQ(EngineDataP->OpenFileToVecA(f), 0) << c.what;
    EXPECT_EQ(cap.Text(), "\nReading " + f + ". \n");
    EXPECT_EQ(LinesA(), c.lines) << c.what;
  }
}

// The narrow readers keep the lines of a file the detection takes for Shift-JIS as they
// stand and convert the lines of any other file from UTF-8, the whole file one way. The
// decision is the wide engines' own, made on the bytes as read, but nothing of it is
// printed or kept in the encoding record; only a text that is valid UTF-8 throughout is
// converted whatever the counting says.
TEST_F(ReadSrc, NarrowReadersKeepShiftJisAndConvertUtf8AsTheDetectionDecides) {
  const std::string kanji = "; 漢字\nMOJI DC '漢字'\n";  // CP932 bytes
  const A kanjiLines{"; 漢字", "MOJI DC '漢字'"};
  struct Case {
    const char* what;
    std::string bytes;
    int codePage;
    A lines;
  } cases[] = {
      {"Shift-JIS kept", kanji, 932, kanjiLines},
      {"Shift-JIS: a NUL still cuts the line", std::string("漢\0X\nY", 6), 932, A{"漢", "Y"}},
      {"UTF-8 converted", U8(kanji), 65001, kanjiLines},
      {"UTF-8 with mark converted", "\xEF\xBB\xBF" + U8(kanji), 65001, kanjiLines},
      {"UTF-8 counted as Shift-JIS is still converted", U8("LD　GR1\n"), 932, A{"LD　GR1"}},
      {"ASCII", "A\r\nB", 932, A{"A", "B"}},
      {"UTF-8 letters CP932 lacks", U8(L"DC '\u00E9'"), 65001, A{"DC '?'"}},
      {"one UTF-8 letter makes the whole file UTF-8", "\x83\x47\n" + U8("エ"), 65001, A{"?G", "エ"}},
      {"half-width katakana count against Shift-JIS", "\xB1\n", 65001, A{"?"}},
      {"bytes after the end mark are counted", "\x83\x47\x1A\xB1", 65001, A{"?G"}},
      {"UTF-16 converted from UTF-8 as before", Utf16(L"A\r\nB", false), 1200, A{"??A", ""}},
  };
  // In the case "one UTF-8 letter makes the whole file UTF-8", the bytes 83 47 are converted as
  // UTF-8 too: 83 is no valid start, so it becomes '?' and 47 stays 'G'.
  for (const auto& c : cases) {
    const std::string f = dir.Write("a.cas", c.bytes);
    {
      plat::ConCapture quiet;
      EngineDataP->DetMoziCodeOfSrcFile(f);
    }
    // A copy taken after the detection, so the checks below can show that the narrow read leaves
    // the code page and its name unchanged.
    const TMoziCode wide = *MoziCodeP;
    EXPECT_EQ(wide.CodePage, c.codePage) << c.what;
    // CodePageOfBytes must reach the same page as the detection from the same bytes, including
    // bytes after 0x1A.
    EXPECT_EQ(CodePageOfBytes(c.bytes), c.codePage) << c.what;

    plat::ConCapture cap;
    EngineDataP->SetLang(1);
    EXPECT_EQ(EngineDataP->OpenFileToVecA(f), 0) << c.what;
    EXPECT_EQ(cap.Text(), "\nReading " + f + ". \n") << c.what;
    EXPECT_EQ(LinesA(), c.lines) << c.what;
    EXPECT_EQ(MoziCodeP->CodePage, wide.CodePage) << c.what;
    EXPECT_EQ(MoziCodeP->MoziCodeName, wide.MoziCodeName) << c.what;

    // The NaW reader must yield exactly the narrow lines, each widened with MbStrToWStr.
    W widened;
    for (const std::string& l : c.lines) widened.push_back(MbStrToWStr(l));
    EXPECT_EQ(ReadSrcToVecNaW(*EngineDataP, f), 0) << c.what;
    EXPECT_EQ(LinesW(), widened) << c.what;
  }
}

TEST_F(ReadSrc, NarrowReaderMessagesPerLanguage) {
  std::string f = dir.Write("a.cas", "OLD\n");
  std::string missing = dir.Missing("none.cas");
  plat::ConCapture cap;
  // No SetLang is called yet, so this first read speaks Japanese.
  EngineDataP->OpenFileToVecA(f);
  EXPECT_EQ(cap.Text(), U8("\n'" + f + "' を読み込みます。 \n"));
  cap.Reset();
  // A missing file gives -1, an announcement and then the error text; the old lines stay and,
  // unlike the wide readers, no message record is stored.
  EXPECT_EQ(EngineDataP->OpenFileToVecA(missing), -1);
  EXPECT_EQ(cap.Text(), U8("\n'" + missing + "' を読み込みます。 \n\n'" + missing +
                           "' を開くことができません。 ミススペル あるいは ファイルが存在しない。 *\n"));
  cap.Reset();
  EngineDataP->SetLang(1);
  EXPECT_EQ(EngineDataP->OpenFileToVecA(missing), -1);
  EXPECT_EQ(cap.Text(), "\nReading " + missing + ". \n\nThe file " + missing +
                            " does not open. Misspellings?\nOr the file does not exist there. * \n");
  EXPECT_EQ(LinesA(), A{"OLD"});
  EXPECT_TRUE(MsgStoreP->Records.empty());
}

// A name is put into the readers' texts as it stands, never read as a text of its own:
// what looks like a place for a value in it is shown as typed.
TEST_F(ReadSrc, ANameWithPercentSignsIsShownAsTyped) {
  // The name holds "%1%2%"; both the narrow and the UTF-16 report must show it unchanged.
  const std::string missing = dir.Missing("p%1%2%.cas");
  const std::wstring quoted = L" \"" + plat::Utf8ToWide(missing) + L"\" ";
  EngineDataP->SetLang(1);
  plat::ConCapture cap;
  EXPECT_EQ(EngineDataP->OpenFileToVecA(missing), -1);
  EXPECT_EQ(cap.Text(), "\nReading " + missing + ". \n\nThe file " + missing +
                            " does not open. Misspellings?\nOr the file does not exist there. * \n");
  cap.Reset();
  EXPECT_EQ(EngineDataP->OpenFileUTF16toVecW(missing), -4);
  EXPECT_EQ(cap.Text(), U8(L"\nThe file " + quoted +
                           L" does not open on binary mode. \nMisspellings?  \nOr the file does not exist there. *\n"));
}

TEST(ReadSrcConv, ConversionsSubstituteAndStopAtNul) {
  EXPECT_EQ(utf_16_to_shift_jis("エラー"), L"エラー");
  // Each conversion stops at a NUL: "A\0B" gives only "A".
  EXPECT_EQ(utf_16_to_shift_jis(std::string("A\0B", 3)), L"A");
  EXPECT_EQ(Utf8ToWStr("\xE3\x82\xA8"), L"エ");
  EXPECT_EQ(Utf8ToWStr("A\xFF"), L"A\xFFFD");
  // U+1F600 lies outside the BMP and comes back as the two units D83D DE00.
  EXPECT_EQ(Utf8ToWStr("\xF0\x9F\x98\x80"), L"\xD83D\xDE00");  // outside the BMP: two units
  EXPECT_EQ(Utf8ToWStr(std::string("A\0B", 3)), L"A");
  EXPECT_EQ(Utf8ToAnsiStr("\xE3\x82\xA8X"), "エX");
  EXPECT_EQ(Utf8ToAnsiStr("\xC3\xA9"), "?");  // CP932 has no e-acute
  EXPECT_EQ(Utf8ToAnsiStr(""), "");
}

// Line records cost memory in proportion to their text, so a large file reads whole
// on the 32-bit build too.
TEST_F(ReadSrc, ALargeFileReadsWholeIntoEveryLineStore) {
  const size_t kLines = 300000;
  std::string text;
  text.reserve(kLines * 20);
  for (size_t i = 0; i < kLines; ++i) text += "  LD GR1,D" + std::to_string(i) + "\n";
  std::string f = dir.Write("big.cas", text);

  ASSERT_EQ(ReadWide(f), 0);
  ASSERT_EQ(BasicDataP->vecSrcW.size(), kLines);
  EXPECT_EQ(BasicDataP->vecSrcW.back().SrcStr, L"  LD GR1,D299999");

  plat::ConCapture quiet;
  ASSERT_EQ(EngineDataP->OpenFileToVecA(f), 0);
  ASSERT_EQ(BasicDataP->vecSrcA.size(), kLines);
  EXPECT_EQ(BasicDataP->vecSrcA[7].SrcStr, "  LD GR1,D7");

  // vecSrcW is cleared so the size check counts only what NaW adds; afterwards vecSrcA must be
  // empty, so NaW leaves no narrow lines behind.
  BasicDataP->vecSrcW.clear();
  ASSERT_EQ(ReadSrcToVecNaW(*EngineDataP, f), 0);
  EXPECT_EQ(BasicDataP->vecSrcW.size(), kLines);
  EXPECT_TRUE(BasicDataP->vecSrcA.empty());
}

// NaW keeps what the narrow reader keeps: a character CP932 lacks is already '?' there.
TEST_F(ReadSrc, NaWLinesAreTheNarrowLinesWidened) {
  // The first line is 12 bytes, and its NUL cuts ";x" off; the e-acute of the second line becomes
  // '?' in the narrow text; the tab of the third line stays.
  std::string f = dir.Write("naw.cas", std::string("LD GR1,A\0;x\n", 12) + U8(L"ラベル DC '\u00E9'\n") + "\tRET\n");
  plat::ConCapture quiet;
  ASSERT_EQ(EngineDataP->OpenFileToVecA(f), 0);
  std::vector<std::wstring> widened;
  for (const SrcDataA& l : BasicDataP->vecSrcA) widened.push_back(MbStrToWStr(l.SrcStr));
  ASSERT_EQ(ReadSrcToVecNaW(*EngineDataP, f), 0);
  ASSERT_EQ(BasicDataP->vecSrcW.size(), widened.size());
  for (size_t i = 0; i < widened.size(); ++i) EXPECT_EQ(BasicDataP->vecSrcW[i].SrcStr, widened[i]) << i;
  EXPECT_EQ(widened, (std::vector<std::wstring>{L"LD GR1,A", L"ラベル DC '?'", L"\tRET"}));
}

// A regular file that opens but is not read (larger than 16 MB, or a read that fails
// part way) is one line from the reader of each engine, and the lines loaded before
// stay.
TEST_F(ReadSrc, FileThatOpensButDoesNotReadIsOneLineInEveryReader) {
  const std::string large = dir.Write("large.cas", "");
  // The file is made one byte larger than kMaxReadBytes without writing any data, so only its size
  // stops the readers.
  ASSERT_EQ(truncate(large.c_str(), plat::kMaxReadBytes + 1), 0);
  const std::string unreadable = "/proc/self/mem";
  enum Reader { Narrow, Utf8W, Utf16W, NH };
  struct Case {
    std::string name;
    int lang;
    std::string narrow;  // the narrow and NH readers' line
    std::wstring wide;   // the wide readers' line
  };
  const std::wstring qLarge = QuoteW(plat::Utf8ToWide(large));
  const std::wstring qUnreadable = L" \"/proc/self/mem\" ";
  const Case cases[] = {
      {large, 1, "The file " + large + " is larger than 16 MB and is not read. *",
       L"The file " + qLarge + L" is larger than 16 MB and is not read. *"},
      {large, 0, U8("'" + large + "' は 16 MB を超えているので読み込みません。 *"),
       qLarge + L" は 16 MB を超えているので読み込みません。 *"},
      {unreadable, 1, "The file /proc/self/mem cannot be read: an error occurred while reading it. *",
       L"The file " + qUnreadable + L" cannot be read: an error occurred while reading it. *"},
      {unreadable, 0, U8("'/proc/self/mem' を読み込む途中でエラーが発生しました。 *"),
       qUnreadable + L" を読み込む途中でエラーが発生しました。 *"},
  };
  // Before each case every store gets "OLD", so the checks after the failing read show that it
  // left all of them unchanged.
  const std::string old = dir.Write("old.cas", "OLD\n");
  for (const Case& c : cases) {
    for (Reader r : {Narrow, Utf8W, Utf16W, NH}) {
      ResetForRequest(storetest::kStoreReset);
      storetest::SetUpStore();
      {
        plat::ConCapture quiet;
        EngineDataP->OpenFileToVecA(old);
        EngineDataP->OpenFileUTF8toVecW(old);
        OpenFileChH_TPO(*EngineDataP, old);
      }
      EngineDataP->SetLang(c.lang);
      // No detection runs here, so the code page is set by hand to the UTF-16 or the UTF-8 value.
      MoziCodeP->CodePage = r == Utf16W ? 1200 : 65001;
      plat::ConCapture cap;
      std::string said;
      switch (r) {
        case Narrow:
          EXPECT_EQ(EngineDataP->OpenFileToVecA(c.name), -1);
          // The narrow and NH readers announce the read before the error; the wide readers print
          // only the error.
          said = U8(c.lang ? "\nReading " + c.name + ". \n" : "\n'" + c.name + "' を読み込みます。 \n");
          break;
        case Utf8W:
          EXPECT_EQ(EngineDataP->OpenFileUTF8toVecW(c.name), -3);
          break;
        case Utf16W:
          EXPECT_EQ(EngineDataP->OpenFileUTF16toVecW(c.name), -4);
          break;
        case NH:
          // The NH reader reports the failure as 1, where the other readers return -1, -3 or -4.
          EXPECT_EQ(OpenFileChH_TPO(*EngineDataP, c.name), 1);
          said = U8(c.lang ? "\nReading " + c.name + ".\n" : "\n'" + c.name + "' を読み込みます。\n");
          break;
      }
      // Only the wide readers store a message record, of kind 100, holding their line; the narrow
      // and NH readers store none.
      const bool wide = r == Utf8W || r == Utf16W;
      EXPECT_EQ(cap.Text(), said + "\n" + (wide ? U8(c.wide) : c.narrow) + "\n") << c.name << " reader " << r;
      EXPECT_EQ(LinesA(), A{"OLD"});
      EXPECT_EQ(LinesW(), W{L"OLD"});
      EXPECT_STREQ(EngineDataP->ChHLineRaw[0], "OLD");
      if (wide) {
        ASSERT_EQ(MsgStoreP->Records.size(), 1u);
        EXPECT_EQ(MsgStoreP->Records[0].Kind, 100);
        EXPECT_EQ(MsgStoreP->Records[0].Text[0], c.wide);
      } else {
        EXPECT_TRUE(MsgStoreP->Records.empty());
      }
    }
  }
}

// The encoding detection leaves the report of such a file to the reader.
TEST_F(ReadSrc, DetectionSaysNothingOfAFileThatDoesNotRead) {
  EngineDataP->SetLang(1);
  plat::ConCapture cap;
  EngineDataP->DetMoziCodeOfSrcFile("/proc/self/mem");
  // The detection prints only its heading for the file, which shows that the read error is left
  // for the reader to report.
  EXPECT_EQ(cap.Text(), "\n* Reading /proc/self/mem   \n\n");
}
