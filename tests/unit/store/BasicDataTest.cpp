/*
 * Tests the TBasicData store reached through BasicDataP under the storetest::StoreTest fixture. It
 * covers line lookups, the resets, the program count setter and how cleared source lines are
 * released. Console reports are caught with plat::ConCapture and compared word for word. Tests
 * that change settings the resets keep, such as Lang or TextEditorIndex, set them back at their
 * end so later tests see the defaults.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Console.h"
#include "platform/CodePage.h"
#include "store/BasicData.h"
#include "store/EngineData.h"
#include "store/ReadSrc.h"
#include "StoreTestUtil.h"

using BasicData = storetest::StoreTest;

TEST_F(BasicData, GetPrgIndexReportsALineOutsideTheStoreAndGivesProgramZero) {
  auto& w = BasicDataP->vecSrcW;
  auto& a = BasicDataP->vecSrcA;
  for (int k = 0; k < 3; ++k) {
    SrcDataW lw;
    lw.PrgIndex = k + 1;
    w.push_back(lw);
    SrcDataA la;
    la.PrgIndex = k + 4;
    a.push_back(la);
  }
  plat::ConCapture cap;
  EXPECT_EQ(GetPrgIndexW(2), 3);
  EXPECT_EQ(GetPrgIndexA(2), 6);
  EXPECT_EQ(cap.Text(), "");

  EXPECT_EQ(GetPrgIndexW(3), 0);
  EXPECT_EQ(cap.Text(), "Prg. Error: (vecSrcW.size() < line)\nTemp: return 0;  41D6\n");
  cap.Reset();
  // A negative line is outside the store as well and also answers 0 with a report.
  EXPECT_EQ(GetPrgIndexA(-1), 0);
  EXPECT_EQ(cap.Text(), "Prg. Error: (vecSrcW.size() < line)\nTemp: return 0;  5793E102\n");
}

TEST_F(BasicData, InitBasicDataResetsTheNhTablesButNotTheSeventhEntry) {
  TBasicData& bd = *BasicDataP;
  bd.PrgNameLine[6] = 77;
  bd.PrgSizeNH[2] = 40;
  bd.AdrToLine[3499] = 5;
  bd.LineToAdr[0] = 12;
  bd.ChHLine[3][0] = 'X';
  bd.PrgCalled[5] = 1;
  bd.ErrorKazu = 2;
  bd.Lang = 1;
  bd.vecSrcA.emplace_back();
  bd.vecSrcW.emplace_back();
  bd.vecPrgW.emplace_back();
  bd.PrgKazuInFile = 3;
  bd.TextEditorPath[0] = "vi";

  // Every field set above holds a non-default value. After the call the NH tables and the source
  // and program vectors are back to their start values, while PrgSizeNH, ErrorKazu and Lang keep
  // what was written.
  InitBasicData();
  EXPECT_EQ(bd.AdrToLine[3499], 330);
  EXPECT_EQ(bd.LineToAdr[0], 3500);
  EXPECT_EQ(bd.LineToWordKazu[329], 0);
  EXPECT_EQ(bd.PrgNameLine[5], -999);
  // PrgNameLine entries up to index 5 are reset to -999, but index 6 keeps the 77 written before
  // the call.
  EXPECT_EQ(bd.PrgNameLine[6], 77);
  EXPECT_EQ(bd.PrgCalled[5], 0);
  EXPECT_EQ(bd.ChHLine[3][0], '\0');
  EXPECT_EQ(bd.PrgSizeNH[2], 40);
  EXPECT_EQ(bd.ErrorKazu, 2);
  EXPECT_EQ(bd.Lang, 1);
  EXPECT_TRUE(bd.vecSrcA.empty());
  EXPECT_TRUE(bd.vecSrcW.empty());
  EXPECT_TRUE(bd.vecPrgW.empty());
  EXPECT_EQ(bd.PrgKazuInFile, 0);
  EXPECT_EQ(bd.TextEditorPath[0], "notepad.exe");
  // Lang and PrgNameLine[6] survive InitBasicData, so they are put back by hand.
  bd.Lang = 0;
  bd.PrgNameLine[6] = 0;
}

TEST_F(BasicData, ClearsKeepTheSettingsLanguageAndCounters) {
  TBasicData& bd = *BasicDataP;
  // A name is held as the host's bytes; its wide copy shows it whole.
  SetLastSrcFile(plat::Cp932ToUtf8("ソース.cas"));
  bd.TextEditorIndex = 2;
  bd.Lang = 1;
  bd.WarningKazu = 4;
  bd.ReservedMryKazu = 9;
  bd.CurPrgIndex = 2;
  SrcDataW l;
  l.vecWord.emplace_back();
  bd.vecSrcW.push_back(l);
  bd.vecPrgW.emplace_back();

  // Clears only the wide side's lines and programs together with ReservedMryKazu and CurPrgIndex;
  // the source file name, editor choice, language and warning count stay.
  ClearAllBasicDataW();
  EXPECT_TRUE(bd.vecSrcW.empty());
  EXPECT_TRUE(bd.vecPrgW.empty());
  EXPECT_EQ(bd.ReservedMryKazu, 0);
  EXPECT_EQ(bd.CurPrgIndex, 0);
  EXPECT_EQ(bd.LastSrcFile, plat::Cp932ToUtf8("ソース.cas"));
  EXPECT_EQ(bd.LastSrcFileW, L"ソース.cas");
  EXPECT_EQ(bd.TextEditorIndex, 2);
  EXPECT_EQ(bd.Lang, 1);
  EXPECT_EQ(bd.WarningKazu, 4);

  bd.vecSrcA.emplace_back();
  bd.vecPrgA.emplace_back();
  // The narrow clear takes the store by reference and empties the narrow lines and programs in the
  // same way.
  ClearBasicDataA(bd);
  EXPECT_TRUE(bd.vecSrcA.empty());
  EXPECT_TRUE(bd.vecPrgA.empty());
  bd.Lang = 0;
  bd.TextEditorIndex = 0;
  SetLastSrcFile("");
}

TEST_F(BasicData, NegativeProgramCountIsReportedAndStillStored) {
  plat::ConCapture cap;
  BasicDataP->SetPrgKazuInFile(2);
  EXPECT_EQ(cap.Text(), "");
  BasicDataP->SetPrgKazuInFile(-2);
  EXPECT_EQ(cap.Text(), "PrgError: kazu is negative. kazu=-2  TBasicData::SetPrgKazuInFile(int)\n");
  EXPECT_EQ(BasicDataP->GetPrgKazuInFile(), -2);
}

// A clear empties the store at once, but the records of the last file are destroyed
// only when the next file is read: that read gets the store empty with the room of the
// larger file, keeps nothing of the old file beside the new one, and holds only the new
// lines; a second clear before any read keeps no second file.
TEST_F(BasicData, ClearedLinesGoWhenTheNextFileIsRead) {
  // Each case reads a file into one side of the store: wide cases fill vecSrcW and retiredSrcW,
  // the narrow one vecSrcA and retiredSrcA.
  struct Case {
    const char* what;
    bool wide;
    int (*read)(const std::string&);
  };
  const Case cases[] = {
      {"wide reader", true,
       [](const std::string& f) {
         EngineDataP->DetMoziCodeOfSrcFile(f);
         return EngineDataP->OpenFileUTF8toVecW(f);
       }},
      {"narrow reader", false, [](const std::string& f) { return EngineDataP->OpenFileToVecA(f); }},
      {"NaW reader", true, [](const std::string& f) { return ReadSrcToVecNaW(*EngineDataP, f); }},
  };
  storetest::TempDir dir;
  std::string big;
  // Builds 3000 lines, "L0  NOP" to "L2999  NOP", so the large file's vector has more than enough
  // room for the two-line file later.
  for (int i = 0; i < 3000; ++i) big += "L" + std::to_string(i) + "  NOP\n";
  const std::string large = dir.Write("large.cas", big);
  const std::string small = dir.Write("small.cas", "A  START\n   END\n");
  TBasicData& bd = *BasicDataP;
  for (const Case& c : cases) {
    // Swallows whatever the readers print, so only the expectations decide the result.
    plat::ConCapture quiet;
    auto texts = [&] {
      std::vector<std::string> t;
      if (c.wide) {
        for (const auto& l : bd.vecSrcW) t.push_back(plat::WideToUtf8(std::wstring(l.SrcStr)));
      } else {
        for (const auto& l : bd.vecSrcA) t.push_back(l.SrcStr);
      }
      return t;
    };
    auto clear = [&] { c.wide ? ClearBasicDataW(bd) : ClearBasicDataA(bd); };
    // The room check gives the first element's address, which stays the same only while the vector
    // keeps its buffer; kept counts the lines held back after a clear.
    auto room = [&] { return c.wide ? static_cast<const void*>(bd.vecSrcW.data()) : bd.vecSrcA.data(); };
    auto kept = [&] { return c.wide ? bd.retiredSrcW.size() : bd.retiredSrcA.size(); };

    // No room is left from earlier files: the room after the small file is the large one's.
    bd.vecSrcA = SrcLinesA();
    bd.retiredSrcA = SrcLinesA();
    bd.vecSrcW = SrcLinesW();
    bd.retiredSrcW = SrcLinesW();
    ASSERT_EQ(c.read(large), 0) << c.what;
    ASSERT_EQ(texts().size(), 3000u) << c.what;
    EXPECT_EQ(texts()[2999], "L2999  NOP") << c.what;
    // Taken before the clear so the later read can be shown to reuse this buffer.
    const void* largeRoom = room();
    clear();
    EXPECT_TRUE(texts().empty()) << c.what;
    // A second clear on an already empty store must not retire anything more: kept stays at the
    // 3000 lines of the large file.
    clear();
    EXPECT_TRUE(texts().empty()) << c.what;
    EXPECT_EQ(kept(), 3000u) << c.what;

    ASSERT_EQ(c.read(small), 0) << c.what;
    EXPECT_EQ(texts(), (std::vector<std::string>{"A  START", "   END"})) << c.what;
    EXPECT_EQ(room(), largeRoom) << c.what;
    EXPECT_EQ(kept(), 0u) << c.what;
    clear();
  }
}
