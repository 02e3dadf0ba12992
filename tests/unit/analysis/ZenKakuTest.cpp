#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "WordLineKit.h"
#include "analysis/ZenKaku.h"
#include "store/CorrectScode.h"
#include "store/MsgStore.h"

using namespace wordline;

namespace {

using ZenKaku = Fixture;

TCorrectScode& Cs() { return *CorrectScodeP; }

// ---- the character family: one table, a column per member ----

enum MoziMember { kStrA, kKMoziA, kStrW, kMoziAnalyst, kMoziMembers };

struct MoziCase {
  const wchar_t* word;  // the narrow members get its CP932 form
  int lang;
  int line;
  int result;
  const wchar_t* text[kMoziMembers];  // console output of each member
};

int RunMozi(MoziMember m, const std::wstring& word, int line) {
  switch (m) {
    case kStrA: return AnalystZenKakuMoziStrA(Cs(), A(word), line, "4AB08C2E");
    case kKMoziA: return AnalystZenKMoziA(Cs(), A(word).c_str(), line, "CkAdrConst20NA");
    case kStrW: return AnalystZenKakuMoziStrW(Cs(), word, line, L"4AB08C2E");
    default: return ZenKakuMoziAnalyst(Cs(), word.c_str(), line, L"CkAdrConst20NW");
  }
}

#define MOZI_A_JA L"エラー： 4 行目：  \"ＡＢ\" :  の中に全角の文字がある。 CASL2では全角の文字は使えない。@　\n"
#define MOZI_A_EN                                                               \
  L"Error : line 1:  \"ABＣＤ\" : There is a 2-byte character in the word. "     \
  L"This character is not allowed in an identifier of casl2. @ Remove off the 2-byte character in the word. \n"

const MoziCase kMoziCases[] = {
    {L"", 1, 0, 0, {L"", L"", L"", L""}},
    {L"AB12", 1, 0, 1, {L"", L"", L"", L""}},
    {L"ＡＢ", 0, 3, -2,
     {MOZI_A_JA, MOZI_A_JA, L"エラー： 4 行目：  \"ＡＢ\" :  の中に全角の文字がある。 CASL2では全角の文字は使えない。\n",
      L"エラー： 4 行目：  \"ＡＢ\" : \n の中に全角の文字がある。\n CASL2では全角の文字は使えない。\n"
      L" CASL2では半角の空白を使う。\n"}},
    // Two full-width letters behind two narrow ones: one report, quoting the whole word.
    {L"ABＣＤ", 1, 0, -2,
     {MOZI_A_EN, MOZI_A_EN,
      L"Error : line 1:  \"ABＣＤ\" : There is a 2-byte character in the word. "
      L"This character is not allowed to use in CASL2. Remove off the 2-byte character. \n",
      L"Error : 1 \"ABＣＤ\" : \nThere is a 2-byte character in the word. \nThis character is not allowed in CASL2. \n"
      L"Remove off the 2-byte character. \nA 1-byte space is allowed in CASL2.  \n"}},
    // The full-width blank is a two-byte character too.
    {L"A　", 1, 9, -2,
     {L"Error : line 10:  \"A　\" : There is a 2-byte character in the word. "
      L"This character is not allowed in an identifier of casl2. @ Remove off the 2-byte character in the word. \n",
      L"Error : line 10:  \"A　\" : There is a 2-byte character in the word. "
      L"This character is not allowed in an identifier of casl2. @ Remove off the 2-byte character in the word. \n",
      L"Error : line 10:  \"A　\" : There is a 2-byte character in the word. "
      L"This character is not allowed to use in CASL2. Remove off the 2-byte character. \n",
      L"Error : 10 \"A　\" : \nThere is a 2-byte character in the word. \nThis character is not allowed in CASL2. \n"
      L"Remove off the 2-byte character. \nA 1-byte space is allowed in CASL2.  \n"}},
};

TEST_F(ZenKaku, CharacterFamilyOverEveryMember) {
  for (const MoziCase& c : kMoziCases) {
    for (int m = 0; m < kMoziMembers; ++m) {
      SCOPED_TRACE(U8(c.word) + " member " + std::to_string(m));
      ResetForRequest({.lang = c.lang, .nhRows = true});
      plat::ConCapture cap;
      EXPECT_EQ(RunMozi(static_cast<MoziMember>(m), c.word, c.line), c.result);
      EXPECT_EQ(cap.Text(), U8(c.text[m]));
      EXPECT_EQ(Cs().ErrorKazu, c.result == -2 ? 1 : 0);
      bool keepsRecord = m == kMoziAnalyst && c.result == -2;
      ASSERT_EQ(MsgStoreP->Records.size(), keepsRecord ? 1u : 0u);
      if (keepsRecord) {
        const TMsgRecW& r = MsgStoreP->Records[0];
        EXPECT_EQ(r.Kind, 100);
        EXPECT_EQ(r.Line, c.line);
        EXPECT_EQ(r.Head, MsgStoreP->Head(0, c.lang));
        EXPECT_EQ(r.Subject, L" \"" + std::wstring(c.word) + L"\" ");
        // The record holds the lines as printed: the replay shows them again.
        std::string printed = cap.Text();
        EXPECT_EQ(Replay(), printed + "\n");
      }
    }
  }
}

TEST_F(ZenKaku, RecordOfACharacterNamesItsBytePosition) {
  plat::ConCapture cap;
  ZenKakuMoziAnalyst(Cs(), L"ABＣ", 0, L"");
  ASSERT_EQ(MsgStoreP->Records.size(), 1u);
  EXPECT_EQ(MsgStoreP->Records[0].ConstIndex, 3);
}

TEST_F(ZenKaku, ByteThatStartsNoCharacterEndsTheNarrowWalkSilently) {
  plat::ConCapture cap;
  // A lead byte at the end, a lead byte whose trail is no trail byte, and pairs the
  // code page leaves unassigned (an empty row, a gap in a row), each before a
  // two-byte character.
  EXPECT_EQ(AnalystZenKakuMoziStrA(Cs(), "A\x81", 0, ""), 0);
  EXPECT_EQ(AnalystZenKMoziA(Cs(), "\x81\x20\x82\xA0", 0, ""), 0);
  EXPECT_EQ(AnalystZenKMoziA(Cs(), "X\x85\x40" "A\x82\xA0", 0, ""), 0);
  EXPECT_EQ(AnalystZenKakuMoziStrA(Cs(), "X\x81\xAD" "A\x82\xA0", 0, ""), 0);
  EXPECT_EQ(AnalystZenKMoziA(Cs(), nullptr, 0, ""), 0);
  EXPECT_EQ(cap.Text(), "");
  EXPECT_EQ(Cs().ErrorKazu, 0);
}

// The five single bytes the code page gives a character of its own are one-byte
// characters: the two-byte character after one is reported, at its own position. The
// wide members meet them as U+0080 and U+F8F0 to U+F8F3.
TEST_F(ZenKaku, TheCodePagesOwnSingleBytesAreOneByteCharacters) {
  const wchar_t singles[] = {0x0080, 0xF8F0, 0xF8F1, 0xF8F2, 0xF8F3};
  for (wchar_t single : singles) {
    const std::wstring word = std::wstring(L"X") + single + L"Aあ";
    for (int m = 0; m < kMoziMembers; ++m) {
      SCOPED_TRACE("U+" + std::to_string(static_cast<unsigned>(single)) + " member " + std::to_string(m));
      ResetForRequest({.lang = 1, .nhRows = true});
      plat::ConCapture cap;
      EXPECT_EQ(RunMozi(static_cast<MoziMember>(m), word, 0), -2);
      EXPECT_EQ(Cs().ErrorKazu, 1);
      if (m == kMoziAnalyst) {
        ASSERT_EQ(MsgStoreP->Records.size(), 1u);
        EXPECT_EQ(MsgStoreP->Records[0].ConstIndex, 4);
      }
    }
  }
}

// ---- the blank family: one table, a column per member ----

enum SpaceMember { kSpaceA, kSpaceW, kSpace20NA, kSpaceNW, kCopyW, kSpaceMembers };

struct SpaceCase {
  const wchar_t* word;
  int lang;
  int line;
  int64_t result[kSpaceMembers];  // true counts as 1
  const wchar_t* text[kSpaceMembers];
};

int64_t RunSpace(SpaceMember m, const std::wstring& word, int line) {
  switch (m) {
    case kSpaceA: return ZenKakuSpaceAnalyst(Cs(), A(word).c_str(), line) ? 1 : 0;
    case kSpaceW: return ZenKakuSpaceAnalyst(Cs(), word.c_str(), line) ? 1 : 0;
    case kSpace20NA: return AnalystZenKSpace20NA(Cs(), A(word), line);
    case kSpaceNW: return ZenKakuSpaceAnalystNW(Cs(), word, line);
    default: return CkZenSpaceOfCopyW(Cs(), word, line);
  }
}

#define SPACE_EN                                                                                               \
  L"Error : 7:  \"GR1　\" \nThere is a 2-byte space in the word. \nA 2-byte space is not allowed to be used in " \
  L"casl2. \nA 1-byte space is allowed to be used in casl2.  \nRemove off the 2-byte space in the word. \n"
#define SPACE_NW_EN                                                                               \
  L"Error : line 7:  \"GR1　\" : There is a 2-byte space in the word. A 2-byte space is not allowed " \
  L"to be used in casl2. A 2-byte space should be replaced with 1-byte space.  Remove off the 2-byte space in the word. \n"
#define SPACE_JA \
  L"エラー： 1 行目： \n \"　LD\"  の中に全角の空白がある。\nCASL2には全角の空白は使えない。　\nCASL2では半角の空白を使う。\n"
#define SPACE_NW_JA \
  L"エラー： 1 行目：  \"　LD\"  の中に全角の空白がある。 CASL2には全角の空白は使えない。　 CASL2では半角の空白を使う。\n"

const SpaceCase kSpaceCases[] = {
    {L"", 1, 0, {0, 0, 0, 0, 0}, {L"", L"", L"", L"", L""}},
    {L"LD", 1, 0, {0, 0, 0, 0, 0}, {L"", L"", L"", L"", L""}},
    // A register name followed by a full-width blank: reported once by every member.
    {L"GR1　", 1, 6, {1, 1, 3, 3, 3}, {SPACE_EN, SPACE_EN, SPACE_NW_EN, SPACE_NW_EN, SPACE_NW_EN}},
    // A word that begins with one: the narrow byte search still gives 0, the wide
    // position search gives a positive result like any other find.
    {L"　LD", 0, 0, {1, 1, 0, 1, 1}, {SPACE_JA, SPACE_JA, SPACE_NW_JA, SPACE_NW_JA, SPACE_NW_JA}},
    // メ is 83 81 in CP932: with the '@' behind it the bytes 81 40 stand across two
    // characters. Only the byte search takes them for a full-width blank.
    {L"メ@", 1, 1, {0, 0, 1, 0, 0},
     {L"", L"", L"Error : line 2:  \"メ@\" : There is a 2-byte space in the word. A 2-byte space is not allowed "
               L"to be used in casl2. A 2-byte space should be replaced with 1-byte space.  Remove off the 2-byte space "
               L"in the word. \n",
      L"", L""}},
};

TEST_F(ZenKaku, BlankFamilyOverEveryMember) {
  for (const SpaceCase& c : kSpaceCases) {
    for (int m = 0; m < kSpaceMembers; ++m) {
      SCOPED_TRACE(U8(c.word) + " member " + std::to_string(m));
      ResetForRequest({.lang = c.lang, .nhRows = true});
      plat::ConCapture cap;
      EXPECT_EQ(RunSpace(static_cast<SpaceMember>(m), c.word, c.line), c.result[m]);
      EXPECT_EQ(cap.Text(), U8(c.text[m]));
      bool reported = *c.text[m] != L'\0';
      EXPECT_EQ(Cs().ErrorKazu, reported ? 1 : 0);
      bool keepsRecord = reported && m != kSpace20NA;
      ASSERT_EQ(MsgStoreP->Records.size(), keepsRecord ? 1u : 0u);
      if (!keepsRecord) continue;
      const TMsgRecW& r = MsgStoreP->Records[0];
      EXPECT_EQ(r.Kind, 100);
      EXPECT_EQ(r.Line, c.line);
      EXPECT_EQ(r.Head, MsgStoreP->Head(0, c.lang));
      if (m == kSpaceA || m == kSpaceW) {
        EXPECT_EQ(r.Subject, L" \"" + std::wstring(c.word) + L"\" ");
        std::string printed = cap.Text();
        EXPECT_EQ(Replay(), printed + "\n");
      } else {
        EXPECT_EQ(r.Subject, L"");
      }
    }
  }
}

TEST_F(ZenKaku, RecordOfTheWideBlankCheckLeavesTheLineHeadOut) {
  plat::ConCapture cap;
  CorrectScodeP->SetLang(1);
  ZenKakuSpaceAnalystNW(Cs(), L"GR1　", 6);
  ASSERT_EQ(MsgStoreP->Records.size(), 1u);
  const TMsgRecW& r = MsgStoreP->Records[0];
  EXPECT_EQ(r.Text[0], L" \"GR1　\" : ");
  EXPECT_EQ(r.Text[1], L"There is a 2-byte space in the word. ");
  EXPECT_EQ(r.Text[4], L"Remove off the 2-byte space in the word. ");
  EXPECT_EQ(r.Text[5], L"");

  ResetForRequest({.lang = 0, .nhRows = true});
  ZenKakuSpaceAnalystNW(Cs(), L"A　", 0);
  ASSERT_EQ(MsgStoreP->Records.size(), 1u);
  EXPECT_EQ(MsgStoreP->Records[0].Text[0], L" \"A　\" ");
  EXPECT_EQ(MsgStoreP->Records[0].Text[3], L" CASL2では半角の空白を使う。");
  EXPECT_EQ(MsgStoreP->Records[0].Text[4], L"");
}

TEST_F(ZenKaku, NarrowBlankCheckPassesOverNullAndOneByteWords) {
  plat::ConCapture cap;
  EXPECT_FALSE(ZenKakuSpaceAnalyst(Cs(), static_cast<const char*>(nullptr), 0));
  EXPECT_FALSE(ZenKakuSpaceAnalyst(Cs(), static_cast<const wchar_t*>(nullptr), 0));
  EXPECT_EQ(AnalystZenKSpace20NA(Cs(), "\x81", 0), 0);
  // Shift-JIS 81 40 is found as U+3000 after conversion.
  EXPECT_TRUE(ZenKakuSpaceAnalyst(Cs(), "A\x81\x40", 0));
  EXPECT_EQ(Cs().ErrorKazu, 1);
}

}  // namespace
