// A file that is ASCII throughout, without NUL, is read with no test per line; any
// other file is tested line by line. Both roads must give the same lines: each case is
// read as it is and again with a non-ASCII line in front, which sends the whole file
// down the line-by-line road.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Console.h"
#include "store/BasicData.h"
#include "store/EngineData.h"
#include "store/MoziCode/MoziCode.h"
#include "store/ReadSrc.h"
#include "store/TextHelpers.h"
#include "StoreTestUtil.h"

namespace {

using W = std::vector<std::wstring>;

const std::string kMark = "\xEF\xBB\xBF";
const std::string kE = "\xE3\x82\xA8";  // UTF-8 katakana E, which CP932 holds too

enum class Reader { Wide, Narrow, NaW };

class ReadSrcRoads : public storetest::StoreTest {
 protected:
  // The lines the reader keeps, widened where they are CP932.
  W Read(Reader r, const std::string& f) {
    ResetForRequest(storetest::kStoreReset);
    storetest::SetUpStore();
    plat::ConCapture quiet;
    W lines;
    switch (r) {
      case Reader::Wide:
        EngineDataP->DetMoziCodeOfSrcFile(f);
        EXPECT_EQ(EngineDataP->OpenFileUTF8toVecW(f), 0);
        for (const auto& l : BasicDataP->vecSrcW) lines.push_back(l.SrcStr);
        break;
      case Reader::Narrow:
        EXPECT_EQ(EngineDataP->OpenFileToVecA(f), 0);
        for (const auto& l : BasicDataP->vecSrcA) lines.push_back(MbStrToWStr(l.SrcStr));
        break;
      case Reader::NaW:
        EXPECT_EQ(ReadSrcToVecNaW(*EngineDataP, f), 0);
        for (const auto& l : BasicDataP->vecSrcW) lines.push_back(l.SrcStr);
        break;
    }
    return lines;
  }
  storetest::TempDir dir;
};

// The bytes with a line holding a non-ASCII character first (after the mark, where
// there is one).
std::string WithWideLineFirst(const std::string& bytes) {
  if (bytes.compare(0, kMark.size(), kMark) == 0) return kMark + kE + "\n" + bytes.substr(kMark.size());
  return kE + "\n" + bytes;
}

}  // namespace

TEST_F(ReadSrcRoads, AsciiFilesReadAsTheLineByLineRoadReadsThem) {
  // Lines of many lengths, ending at every offset of the blocks the whole-file passes
  // read, and enough of them that those passes go over several blocks.
  std::string many;
  W manyLines;
  for (int i = 0; i < 3000; ++i) {
    const std::string line = "L" + std::to_string(i) + std::string(static_cast<size_t>(i % 11), ' ') + ",X";
    many += line + (i % 3 == 0 ? "\r\n" : "\n");
    manyLines.push_back(std::wstring(line.begin(), line.end()));
  }
  W manyWithE = manyLines;
  manyWithE[2900] += L"エ";
  std::string manyWithNul = many;
  manyWithNul.insert(many.rfind("L2950") + 3, 1, '\0');  // "L29" stays of that line
  W manyCut = manyLines;
  manyCut[2950] = L"L29";

  struct Case {
    const char* what;
    std::string bytes;
    W lines;
  } cases[] = {
      {"LF ends", " LD GR1,GR2\nST GR1,A0000\n", W{L" LD GR1,GR2", L"ST GR1,A0000"}},
      {"no LF at the end", "START\n  RET", W{L"START", L"  RET"}},
      {"empty lines", "\n\n\nX", W{L"", L"", L"", L"X"}},
      {"empty", "", W{}},
      {"CR LF", "A\r\nBCDEFGHIJ\r\n\r\nK", W{L"A", L"BCDEFGHIJ", L"", L"K"}},
      {"lone CR stays", "A\rB\n\rCDEFGHIJK\r", W{L"A\rB", L"\rCDEFGHIJK\r"}},
      {"0x1A ends the text", "ABCDEFGH\nIJ\x1AKL\nMN\n", W{L"ABCDEFGH", L"IJ"}},
      {"0x1A after a CR", "ABCDEFGHI\r\x1A\n", W{L"ABCDEFGHI\r"}},
      {"non-ASCII at the start", kE + "ABCDEFGHIJ\nK", W{L"エABCDEFGHIJ", L"K"}},
      {"non-ASCII in the middle", "ABCDEFGHIJ\nKLM" + kE + "NOPQRSTUV\nW", W{L"ABCDEFGHIJ", L"KLMエNOPQRSTUV", L"W"}},
      {"non-ASCII at the end", "ABCDEFGHIJ\nKLMNOPQRS" + kE, W{L"ABCDEFGHIJ", L"KLMNOPQRSエ"}},
      {"NUL cuts its line", std::string("ABCDEFGHIJKL\0MN\nOP\n", 19), W{L"ABCDEFGHIJKL", L"OP"}},
      {"NUL at the end", std::string("ABCDEFGHIJ\nKLMNOPQRSTUV\0", 24), W{L"ABCDEFGHIJ", L"KLMNOPQRSTUV"}},
      {"mark", kMark + "ABCDEFGHIJ\r\nK\n", W{L"ABCDEFGHIJ", L"K"}},
      {"mark and an empty line", kMark + "\nABCDEFGHIJ", W{L"", L"ABCDEFGHIJ"}},
      {"mark and NUL", kMark + std::string("A\0B\nCDEFGHIJKL", 14), W{L"A", L"CDEFGHIJKL"}},
      {"many lines", many, manyLines},
      {"a line longer than a block", "AB\n" + std::string(40000, 'x') + "\nCD",
       W{L"AB", std::wstring(40000, L'x'), L"CD"}},
      {"one long line", std::string(20000, 'y'), W{std::wstring(20000, L'y')}},
      {"many lines, non-ASCII far in", [&] {
         std::string s = many;
         s.insert(s.find('\n', s.rfind("L2900")), kE);
         return s;
       }(),
       manyWithE},
      {"many lines, NUL far in", manyWithNul, manyCut},
  };
  for (Reader r : {Reader::Wide, Reader::Narrow, Reader::NaW}) {
    for (const Case& c : cases) {
      const int which = static_cast<int>(r);
      EXPECT_EQ(Read(r, dir.Write("a.cas", c.bytes)), c.lines) << c.what << ", reader " << which;
      W forced{L"エ"};
      forced.insert(forced.end(), c.lines.begin(), c.lines.end());
      EXPECT_EQ(Read(r, dir.Write("b.cas", WithWideLineFirst(c.bytes))), forced) << c.what << ", reader " << which;
    }
  }
}

// What a reader says its text lacks, no line it kept holds, on either road; and a text
// that lacks a tab or a ';' is known to lack it, so the passes can spare their walks.
TEST_F(ReadSrcRoads, WhatTheReaderFindsAbsentNoLineHolds) {
  std::string farComment;
  for (int i = 0; i < 2000; ++i) farComment += " LD GR1,A" + std::to_string(i) + "\n";
  farComment += " RET ; back\n";
  struct Case {
    const char* what;
    std::string bytes;
    bool noTab, noSemicolon;
  } cases[] = {
      {"neither", " LD GR1,GR2\nST GR1,A0000\n", true, true},
      {"a tab", " LD\tGR1,GR2\n", false, true},
      {"a comment far in", farComment, true, false},
      {"a semicolon in a constant", " DC ';'\n", true, false},
      {"non-ASCII, neither", kE + " DC '" + kE + "'\n NOP\n", true, true},
      {"non-ASCII and a tab", " DC '" + kE + "'\n\tNOP\n", false, true},
      {"a mark, then a comment in the first line", kMark + ";X\n NOP\n", true, false},
      {"a tab after a NUL", std::string(" NOP\0\t\n", 7) + kE, false, true},
  };
  for (Reader r : {Reader::Wide, Reader::Narrow, Reader::NaW}) {
    for (const Case& c : cases) {
      const int which = static_cast<int>(r);
      const W lines = Read(r, dir.Write("a.cas", c.bytes));
      const SrcTextFacts& f = r == Reader::Narrow ? BasicDataP->factsSrcA : BasicDataP->factsSrcW;
      EXPECT_EQ(f.noTab, c.noTab) << c.what << ", reader " << which;
      EXPECT_EQ(f.noSemicolon, c.noSemicolon) << c.what << ", reader " << which;
      for (const std::wstring& l : lines) {
        EXPECT_FALSE(f.noTab && l.find(L'\t') != l.npos) << c.what << ", reader " << which;
        EXPECT_FALSE(f.noSemicolon && l.find(L';') != l.npos) << c.what << ", reader " << which;
      }
    }
  }
}

// The facts go with the lines they were learnt from: a clear forgets them, so lines put
// into the store afterwards are walked again.
TEST_F(ReadSrcRoads, AClearedStoreKnowsNothingOfItsNextLines) {
  for (Reader r : {Reader::Wide, Reader::Narrow, Reader::NaW}) {
    Read(r, dir.Write("a.cas", " NOP\n"));
    const SrcTextFacts& f = r == Reader::Narrow ? BasicDataP->factsSrcA : BasicDataP->factsSrcW;
    EXPECT_TRUE(f.noTab && f.noSemicolon) << static_cast<int>(r);
    ResetForRequest(storetest::kStoreReset);
    EXPECT_FALSE(f.noTab || f.noSemicolon) << static_cast<int>(r);
  }
}
