/*
 * Tests TCorrectScode through CorrectScodeP, together with the label copy into LabelSpaceP, the
 * program count handed over from BasicDataP and the line bounds shared with it. Each fixture test
 * starts and ends with ResetForRequest taking back the NH rows, then zeroes the label count and
 * the spare first word the reset leaves. The last tests build the store objects on filled raw
 * storage. They show that the OnZeroedStorage constructors, the ordinary constructors and Init all
 * leave the same visible state.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "platform/Console.h"
#include "shell/RequestReset.h"
#include "store/CorrectScode.h"
#include "store/EngineData.h"
#include "StoreTestUtil.h"

namespace {
class CorrectScode : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetForRequest({.nhRows = true});
    SetUpLabels();
  }
  void TearDown() override {
    ResetForRequest({.nhRows = true});
    SetUpLabels();
  }
  // No label counted and the spare first word zero, which no reset takes back.
  static void SetUpLabels() {
    CorrectScodeP->LabelKazuInFile = 0;
    CorrectScodeP->FirstWordN[330] = 0;
  }
  TCorrectScode& cs = *CorrectScodeP;
};
}  // namespace

TEST_F(CorrectScode, GetFirsWordCorrectsALineOutOfRange) {
  cs.FirstWordN[0] = 0x1111;
  cs.FirstWordN[330] = 0x2222;
  plat::ConCapture cap;
  // 330 is the last valid line and reads directly; 331 is clamped to 330, so it returns the same
  // 0x2222 after printing a report.
  EXPECT_EQ(Get_firs_word(330), 0x2222);
  EXPECT_EQ(cap.Text(), "");
  EXPECT_EQ(Get_firs_word(331), 0x2222);
  EXPECT_EQ(cap.Text(), "Prg Error: MaxLine < line Get_firs_word(int)\nline is Corrected to be Maxline.\n");
  cap.Reset();
  // -1 is clamped to 0 and reads FirstWordN[0], which is 0x1111.
  EXPECT_EQ(Get_firs_word(-1), 0x1111);
  EXPECT_EQ(cap.Text(),
            "PrgError: line < 0  Get_first_word(int)\nline should be positive. It is corrected to be line=0;\n");
}

TEST_F(CorrectScode, ClearPrgKeepsLabelsAndBoundsButEmptiesTheProgramState) {
  std::strcpy(cs.LabelChH[4], "LOOP");
  cs.LabelAdr[4] = 17;
  cs.LabelRefKazu[4] = 2;
  cs.EndLineList[0] = 9;
  std::strcpy(cs.OpChH[4], "LD");
  std::strcpy(cs.OprndChH[4][3], "GR1");
  std::strcpy(cs.DcChH[2][19], "'A'");
  cs.DcLine[2] = 6;
  cs.DcLineKazu = 3;
  cs.FirstWordN[4] = 0x1010;
  cs.word_kazu[4] = 2;
  cs.DcDsMry[3499] = 5;
  cs.MacroKazu = 4;
  cs.max_rl_memory_l = 3;

  // ClearPrg keeps the label tables and the end-line list. It empties the operation and operand
  // texts, DC texts and lines, first words, word counts, DcDsMry, the macro count and
  // max_rl_memory_l; DcLine is reset to -1, not 0.
  cs.ClearPrg();
  EXPECT_STREQ(cs.LabelChH[4], "LOOP");
  EXPECT_EQ(cs.LabelAdr[4], 17);
  EXPECT_EQ(cs.LabelRefKazu[4], 2);
  EXPECT_EQ(cs.EndLineList[0], 9);
  EXPECT_STREQ(cs.OpChH[4], "");
  EXPECT_STREQ(cs.OprndChH[4][3], "");
  EXPECT_STREQ(cs.DcChH[2][19], "");
  EXPECT_EQ(cs.DcLine[2], -1);
  EXPECT_EQ(cs.DcLineKazu, 0);
  EXPECT_EQ(cs.FirstWordN[4], 0);
  EXPECT_EQ(cs.word_kazu[4], 0);
  EXPECT_EQ(cs.DcDsMry[3499], 0);
  EXPECT_EQ(cs.MacroKazu, 0);
  EXPECT_EQ(cs.max_rl_memory_l, 0);
}

TEST_F(CorrectScode, InitResetsTablesButKeepsLanguageCountersAndFlags) {
  std::strcpy(cs.LabelChH[0], "A");
  cs.LabelAdr[0] = 3;
  cs.LabelAdr[330] = 5;
  cs.LabelKazuInFile = 6;
  cs.CommaAfterOprnd = true;
  cs.ErrorKazu = 2;
  cs.SetLang(1);
  cs.MaxLabelLen = 3;
  cs.GRNameStr[7] = "X";
  cs.CkCommaNeeded = false;
  cs.StartLineList[5] = 8;

  // Init resets the labels to empty with LabelAdr -99, the start-line list, MaxLabelLen to 8,
  // CkCommaNeeded to true and the GR name tables. It keeps LabelKazuInFile, CommaAfterOprnd, the
  // counters, the language and LabelAdr[330], the entry past the last line.
  cs.Init();
  EXPECT_STREQ(cs.LabelChH[0], "");
  EXPECT_EQ(cs.LabelAdr[0], -99);
  EXPECT_EQ(cs.LabelAdr[330], 5);
  EXPECT_EQ(cs.StartLineList[5], 0);
  EXPECT_EQ(cs.LabelKazuInFile, 6);
  EXPECT_TRUE(cs.CommaAfterOprnd);
  EXPECT_EQ(cs.ErrorKazu, 2);
  EXPECT_EQ(GetLangInt(), 1);
  EXPECT_EQ(cs.MaxLabelLen, 8);
  EXPECT_TRUE(cs.CkCommaNeeded);
  EXPECT_EQ(cs.GRNameStr[7], "GR7");
  EXPECT_EQ(cs.GRNameStr[8], "");
  EXPECT_EQ(cs.GRNameWStr[0], L"GR0");
  EXPECT_EQ(cs.GRNameChHP[8], nullptr);
  EXPECT_EQ(cs.CsHeadA[1], "警告 ");
  EXPECT_EQ(cs.CsHeadA[5], "line= ");
  // Language, counters, the comma flag and LabelAdr[330] survive both the reset and Init, so they
  // are put back here.
  cs.SetLang(0);
  cs.ClearCounts();
  cs.CommaAfterOprnd = false;
  cs.LabelAdr[330] = 0;
}

TEST_F(CorrectScode, OnlyLabelsStartingWithACapitalAreCountedAndCopied) {
  std::strcpy(cs.LabelChH[2], "MAIN");
  std::strcpy(cs.LabelChH[5], "loop");
  std::strcpy(cs.LabelChH[7], "1A");
  std::strcpy(cs.LabelChH[8], " ");
  std::strcpy(cs.LabelChH[329], "ZLAST1234567890XY");  // longer than the table keeps
  cs.LabelAdr[2] = 0;
  cs.LabelAdr[329] = 40;
  cs.LabelRefKazu[329] = 0x1FF;
  // Only MAIN and ZLAST... start with a capital: loop is lower case, 1A starts with a digit and
  // the space is no letter, so the count is 2.
  CountLabelKazuInFile();
  EXPECT_EQ(cs.LabelKazuInFile, 2);

  plat::ConCapture cap;
  EXPECT_EQ(CopyLabel(), 0);
  EXPECT_EQ(cap.Text(), "");
  TLabelSpace& ls = *LabelSpaceP;
  EXPECT_EQ(ls.LabelKazu, 2);
  EXPECT_EQ(ls.LabelNameStr[0], "MAIN");
  EXPECT_EQ(ls.LabelLine[1], 329);
  EXPECT_EQ(ls.LabelAdrs[1], 40);
  EXPECT_EQ(ls.LabelRefMark[1], 0xFF);
  EXPECT_STREQ(ls.LabelChHs[1].data(), "ZLAST123456789");
  // The slot after the last label is the end mark: name byte 0xFF, line and address -1.
  EXPECT_EQ(static_cast<unsigned char>(ls.LabelChHs[2][0]), 0xFF);
  EXPECT_EQ(ls.LabelLine[2], -1);
  EXPECT_EQ(ls.LabelAdrs[2], -1);
  EXPECT_EQ(ls.LabelRefMark[2], 0xFF);
}

TEST_F(CorrectScode, CopyLabelWithoutLabelsLeavesOnlyTheEndMarks) {
  CountLabelKazuInFile();
  // With no capital label the count is 0, so slot 0 already holds the end mark.
  CopyLabel();
  TLabelSpace& ls = *LabelSpaceP;
  EXPECT_EQ(ls.LabelKazu, 0);
  EXPECT_EQ(static_cast<unsigned char>(ls.LabelChHs[0][0]), 0xFF);
  EXPECT_EQ(ls.LabelLine[0], -1);
}

// The NH dump reads the label space the link copied; a request that takes back the NH
// rows leaves none of it for the next, another request keeps it.
TEST_F(CorrectScode, OnlyAResetOfTheNhRowsEmptiesTheLabelSpace) {
  std::strcpy(cs.LabelChH[2], "MAIN");
  CountLabelKazuInFile();
  CopyLabel();
  ASSERT_EQ(LabelSpaceP->LabelKazu, 1);
  // An empty option set leaves the label space as copied; only nhRows empties its name and text
  // vectors.
  ResetForRequest({});
  EXPECT_EQ(LabelSpaceP->LabelKazu, 1);
  EXPECT_EQ(LabelSpaceP->LabelNameStr[0], "MAIN");
  ResetForRequest({.nhRows = true});
  EXPECT_EQ(LabelSpaceP->LabelKazu, 0);
  EXPECT_TRUE(LabelSpaceP->LabelNameStr.empty());
  EXPECT_TRUE(LabelSpaceP->LabelChHs.empty());
}

TEST_F(CorrectScode, CopyLabelReportsACountThatDiffers) {
  std::strcpy(cs.LabelChH[1], "A");
  // One label is found, but the count set by hand is 3; CopyLabel prints both values and LabelKazu
  // takes the 3.
  cs.LabelKazuInFile = 3;
  plat::ConCapture cap;
  CopyLabel();
  EXPECT_EQ(cap.Text(), storetest::U8("Prg Error: CorrectScodeとLabelSpaceで求めたLabelKazuInFileが一致しない。\n"
                                      "LabelKazuInFile(TLabelSpace::, CorrectScoed::)=(1, 3)\n"
                                      "CopyLabel(), LabelSpace.cpp  ADD36CB0\n"));
  EXPECT_EQ(LabelSpaceP->LabelKazu, 3);
}

TEST_F(CorrectScode, NegativeProgramCountIsCopiedWithAReport) {
  BasicDataP->SetPrgKazuInFile(4);
  EXPECT_EQ(cs.SetPrgKazuInFile(), 0);
  EXPECT_EQ(cs.PrgKazuInFile, 4);
  {
    plat::ConCapture cap;
    // Written directly, past the setter, so the negative value reaches the copy;
    // cs.SetPrgKazuInFile reports it and still stores -1.
    BasicDataP->PrgKazuInFile = -1;
    cs.SetPrgKazuInFile();
    EXPECT_EQ(cap.Text(), "PrgError: kazu is negative. kazu=-1  TCorrectScode::SetPrgKazuInFile(int)\n");
  }
  EXPECT_EQ(cs.PrgKazuInFile, -1);
  BasicDataP->PrgKazuInFile = 0;
}

TEST_F(CorrectScode, SetPrgLineBoundSetsBothEndListsAndTheDefLine) {
  SetPrgLineBound(2, 40);
  EXPECT_EQ(cs.EndLineList[2], 40);
  EXPECT_EQ(cs.DefLineList[2], 40);
  EXPECT_EQ(BasicDataP->EndLineList[2], 40);
  BasicDataP->EndLineList[2] = 0;
}

namespace {

// An object built in storage of the given byte, and freed with it.
template <class T, class... Args>
std::unique_ptr<T, void (*)(T*)> BuiltOn(unsigned char byte, Args... args) {
  // The storage is filled with the byte before the constructor runs, so anything the constructor
  // leaves unset still shows the byte. The deleter destroys the object and frees the block.
  void* room = std::malloc(sizeof(T));
  std::memset(room, byte, sizeof(T));
  return {new (room) T(args...), [](T* t) {
            t->~T();
            std::free(t);
          }};
}

// The program's object is built on zero storage without touching its large tables; it
// must read as an object built anywhere, and as one Init clears after use.
TEST(CorrectScodeStart, TheObjectBuiltOnZeroStorageReadsAsOneBuiltAnywhereAndAsOneInitCleared) {
  // zeroed uses the tag constructor on zero bytes and anywhere the ordinary constructor on 0xA5
  // bytes. used is built on 0x5A bytes, then scribbled on and passed through Init.
  const auto zeroed = BuiltOn<TCorrectScode>(0, TCorrectScode::OnZeroedStorage{});
  const auto anywhere = BuiltOn<TCorrectScode>(0xA5);
  const auto used = BuiltOn<TCorrectScode>(0x5A);
  std::memset(used->OprndChH, 'x', sizeof used->OprndChH);
  std::memset(used->DcChH, 'x', sizeof used->DcChH);
  std::memset(used->MacroMry, 0x7F, sizeof used->MacroMry);
  used->LabelAdr[3] = 12;
  used->DcLine[2] = 7;
  used->MaxLabelLen = 3;
  used->Init();
  for (const TCorrectScode* o : {anywhere.get(), used.get()}) {
    const TCorrectScode& z = *zeroed;
    for (int l = 0; l < kNhLines; ++l) {
      SCOPED_TRACE(l);
      EXPECT_EQ(o->LabelChH[l][0], z.LabelChH[l][0]);
      EXPECT_EQ(o->OpChH[l][0], z.OpChH[l][0]);
      EXPECT_EQ(o->DsNumChH[l][0], z.DsNumChH[l][0]);
      for (int k = 0; k < 5; ++k) EXPECT_EQ(o->OprndChH[l][k][0], z.OprndChH[l][k][0]);
      EXPECT_EQ(o->LabelAdr[l], z.LabelAdr[l]);
      EXPECT_EQ(o->LabelRefKazu[l], z.LabelRefKazu[l]);
      EXPECT_EQ(o->OprndKazuN[l] + o->FirstWordN[l] + o->SecondWordN[l] + o->word_kazu[l], 0);
    }
    EXPECT_EQ(z.LabelAdr[0], -99);
    for (int j = 0; j < kNhDcLines; ++j) {
      for (int r = 0; r < 20; ++r) EXPECT_EQ(o->DcChH[j][r][0], '\0');
      EXPECT_EQ(o->DcLine[j], -1);
      EXPECT_EQ(z.DcLine[j], -1);
      EXPECT_EQ(o->DcConstKazu[j] + z.DcConstKazu[j], 0);
    }
    EXPECT_EQ(std::memcmp(o->DcDsMry, z.DcDsMry, sizeof z.DcDsMry), 0);
    EXPECT_EQ(std::memcmp(o->LiteMry, z.LiteMry, sizeof z.LiteMry), 0);
    EXPECT_EQ(std::memcmp(o->MacroMry, z.MacroMry, sizeof z.MacroMry), 0);
    EXPECT_EQ(o->MaxLabelLen, 8);
    EXPECT_EQ(z.MaxLabelLen, 8);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(o->GRNameStr[i], z.GRNameStr[i]);
    EXPECT_EQ(z.GRNameStr[7], "GR7");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(o->CsHeadA[i], z.CsHeadA[i]);
  }
  EXPECT_EQ(zeroed->MacroMry[0], 0);
  // The entry past the last line, which Init does not set, starts zero wherever built.
  for (const int* t : {anywhere->LabelAdr, anywhere->LabelRefKazu, anywhere->OprndKazuN, anywhere->FirstWordN,
                       anywhere->SecondWordN, anywhere->word_kazu}) {
    // Read on the 0xA5 object, so a 0 here means the constructor itself wrote this entry.
    EXPECT_EQ(t[kNhLines], 0);
  }
}

// The engine data and the basic data, built on zero storage, read as ones built
// anywhere; the engine data's reset empties the rows a read left and leaves the rest.
TEST(CorrectScodeStart, TheEngineAndBasicDataBuiltOnZeroStorageReadAsOnesBuiltAnywhere) {
  const auto zeroed = BuiltOn<TEngineData>(0, TEngineData::OnZeroedStorage{});
  const auto anywhere = BuiltOn<TEngineData>(0xA5);
  for (int l = 0; l < kNhLines; ++l) {
    SCOPED_TRACE(l);
    EXPECT_EQ(anywhere->LineNrN[l], zeroed->LineNrN[l]);
    EXPECT_EQ(anywhere->ChHLineRaw[l][0], zeroed->ChHLineRaw[l][0]);
  }
  const auto used = BuiltOn<TEngineData>(0x5A);
  std::strcpy(used->ChHLineRaw[4], "A  NOP");
  used->LineNrN[4] = 4;
  used->LineNrN[kNhLines - 1] = 7;
  // Init empties row 4 and zeroes the line numbers, including the last row.
  InitEngineData(*used);
  EXPECT_STREQ(used->ChHLineRaw[4], "");
  // Only the first character of each raw row is cleared: the space strcpy put at index 1 of "A
  // NOP" remains.
  EXPECT_EQ(used->ChHLineRaw[4][1], ' ');
  EXPECT_EQ(used->LineNrN[4], 0);
  EXPECT_EQ(used->LineNrN[kNhLines - 1], 0);

  const auto basicZeroed = BuiltOn<TBasicData>(0, TBasicData::OnZeroedStorage{});
  const auto basicAnywhere = BuiltOn<TBasicData>(0xA5);
  // The loop runs to kNhLines inclusive, so the entry past the last line is checked too, and the
  // sum check expects these tables to start at zero.
  for (int l = 0; l <= kNhLines; ++l) {
    SCOPED_TRACE(l);
    EXPECT_EQ(basicAnywhere->LineToAdr[l], basicZeroed->LineToAdr[l]);
    EXPECT_EQ(basicAnywhere->LineToWordKazu[l], basicZeroed->LineToWordKazu[l]);
    EXPECT_EQ(basicAnywhere->LineToAdr[l] + basicAnywhere->LineToWordKazu[l], 0);
  }
}

}  // namespace
