/*
 * Tests the check that reports text lying between one program's END line and the next program's
 * START line, over the three members that carry it. Each case loads a file and its program spans
 * through the word-line kit, runs one member from a fresh request, and compares the return value,
 * the captured console text, the error count and the kept message records. For a reported gap, the
 * second and third members print a trace of the gap's non-blank span before the error. Later tests
 * look at the NW record, its replay, and NH with many programs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WordLineKit.h"
#include "analysis/Between.h"
#include "store/CorrectScode.h"
#include "store/MsgStore.h"

using namespace wordline;

namespace {

using Between = Fixture;

// One file with its spans and language; text holds each member's exact console output in
// RunMember's order, and whether it is empty also decides the expected return value, error count
// and record count.
struct Case {
  const char* name;
  std::vector<std::wstring> lines;
  std::vector<enginekit::PrgIn> prgs;
  int lang;
  const wchar_t* text[kMembers];  // empty: nothing reported (result 0)
};

// Message bodies shared by the cases: the _NH forms break the same sentences with newlines, and
// EN_ZEN_W goes to the NW member while EN_ZEN_A, with its newline after the first sentence, goes
// to the other two.
#define JA3 L"プログラムとプログラムの間にソースコードがある。END 命令と次のプログラムの STRAT 命令の間に不明の文字がある。コメント記号(;)を前置する、あるいは、削除する。"
#define JA3_NH \
  L"プログラムとプログラムの間にソースコードがある。\nEND 命令と次のプログラムの STRAT 命令の間に不明の文字がある。\nコメント記号(;)を前置する、あるいは、削除する。\n"
#define JA_ZEN L"それは「全角の空白」文字である。「全角の空白」文字は、コメントの中を除き、CASL2では使うことができない。 \n"
#define JA_ZEN_NH L"それは「全角の空白」文字である。\n「全角の空白」文字は、コメントの中を除き、CASL2では使うことができない。 \n"
#define EN4                                                                                             \
  L": There are some unknown string between two programs. There are some unknown string between END " \
  L"and START. It should be deleted. Or a comment mark(;) is expected at the left side of the description.\n"
#define EN_NH                                                                                      \
  L": There are some unknown string between programs.\nThere are some unknown string between END " \
  L"and START.\nIt should be deleted. Or a comment mark(;) is expected at the left side.\n"
#define EN_ZEN_W L"It is not a 1-byte space, but a 2-byte one.  A 2-byte space is not allowed for use in CASL2. \n"
#define EN_ZEN_A L"It is not a 1-byte space, but a 2-byte one.  \nA 2-byte space is not allowed for use in CASL2. \n"
// The trace printed before a reported gap: first and last index of the non-blank span, the whole
// line and the span in brackets, then the span's size. The indices count CP932 bytes, so '  X  '
// gives 2, 2 and size 1, and the lone full-width blank, two bytes, gives 0, 1 and size 2.
#define TRACE_X L"\nindexFirst=2\nindexLast=2\n1. [  X  ]\n2. [X]\n3. size=1\n"
#define TRACE_ZEN L"\nindexFirst=0\nindexLast=1\n1. [　]\n2. [　]\n3. size=2\n"

// Two programs at indices 0 to 2 and 4 to 6, with index 3 alone between them; the cases give these
// spans as {0, 2} and {4, 6}.
const std::vector<std::wstring> kTwoPrgs{L"A START", L" RET", L" END", L"", L"B START", L" RET", L" END"};

std::vector<std::wstring> TwoPrgsWith(const std::wstring& gap) {
  std::vector<std::wstring> l = kTwoPrgs;
  l[3] = gap;
  return l;
}

const Case kCases[] = {
    {"one program", {L"A START", L" END", L"X"}, {{0, 1}}, 1, {L"", L"", L""}},
    {"gaps of empty lines and blanks", {L"A START", L" END", L"", L"   ", L"B START", L" END"}, {{0, 1}, {4, 5}}, 1,
     {L"", L"", L""}},
    {"text in the gap", TwoPrgsWith(L"  X  "), {{0, 2}, {4, 6}}, 1,
     {L"Error : line 4:  \"X\"  \n" EN4, TRACE_X L"Error : line 4:  \"X\"  " EN4,
      TRACE_X L"Error : line 4;  \"X\"  " EN_NH}},
    {"text in the gap, Japanese", TwoPrgsWith(L"  X  "), {{0, 2}, {4, 6}}, 0,
     {L"エラー： 4 行目：  \"X\" " JA3 L"\n", TRACE_X L"エラー： 4 行目：  \"X\" " JA3 L"\n",
      TRACE_X L"エラー： 4 行目：  \"X\" " JA3_NH}},
    {"a lone full-width blank", TwoPrgsWith(L"　"), {{0, 2}, {4, 6}}, 1,
     {L"Error : line 4:  \"　\"  \n" EN4 EN_ZEN_W, TRACE_ZEN L"Error : line 4:  \"　\"  " EN4 EN_ZEN_A,
      TRACE_ZEN L"Error : line 4;  \"　\"  " EN_NH EN_ZEN_A}},
    {"a lone full-width blank, Japanese", TwoPrgsWith(L"　"), {{0, 2}, {4, 6}}, 0,
     {L"エラー： 4 行目：  \"　\" " JA3 L"\n" JA_ZEN, TRACE_ZEN L"エラー： 4 行目：  \"　\" " JA3 L"\n" JA_ZEN,
      TRACE_ZEN L"エラー： 4 行目：  \"　\" " JA3_NH JA_ZEN_NH}},
    {"a full-width blank next to text gets no hint", TwoPrgsWith(L"　X"), {{0, 2}, {4, 6}}, 1,
     {L"Error : line 4:  \"　X\"  \n" EN4,
      L"\nindexFirst=0\nindexLast=2\n1. [　X]\n2. [　X]\n3. size=3\nError : line 4:  \"　X\"  " EN4,
      L"\nindexFirst=0\nindexLast=2\n1. [　X]\n2. [　X]\n3. size=3\nError : line 4;  \"　X\"  " EN_NH}},
    // Only the blank is empty in NH: a tab is text there.
    {"a line of a tab and blanks", TwoPrgsWith(L" \t "), {{0, 2}, {4, 6}}, 1,
     {L"", L"", L"\nindexFirst=1\nindexLast=1\n1. [ \t ]\n2. [\t]\n3. size=1\nError : line 4;  \"\t\"  " EN_NH}},
    // Only the first gap is reported, and once.
    {"three programs with text in both gaps",
     {L"A START", L" END", L"Y", L"B START", L" END", L"Z", L"C START", L" END"}, {{0, 1}, {3, 4}, {6, 7}}, 1,
     {L"Error : line 3:  \"Y\"  \n" EN4,
      L"\nindexFirst=0\nindexLast=0\n1. [Y]\n2. [Y]\n3. size=1\nError : line 3:  \"Y\"  " EN4,
      L"\nindexFirst=0\nindexLast=0\n1. [Y]\n2. [Y]\n3. size=1\nError : line 3;  \"Y\"  " EN_NH}},
    // The START and END lines themselves and the lines outside all programs are never
    // looked at.
    {"text before, after and on the bounds", {L"X", L"A START ;c", L" END X", L"B START", L" END", L"Y"},
     {{1, 2}, {3, 4}}, 1, {L"", L"", L""}},
};

// Each member answers -1 when it reports a gap and 0 otherwise, as the test below expects.
int RunMember(Member m) {
  switch (m) {
    case kNW: return IsAnySrcOutsideStartEndNW();
    case kNACS: return IsAnySrcOutsideSartEndNACS();
    default: return IsThereAnySrcOutsideSartEndInMultPrgsCS();
  }
}

TEST_F(Between, GapsOverEveryMember) {
  for (const Case& c : kCases) {
    for (int m = 0; m < kMembers; ++m) {
      SCOPED_TRACE(std::string(c.name) + " member " + std::to_string(m));
      // A fresh request per member keeps one member's errors and records out of the next member's
      // counts.
      ResetForRequest({.lang = c.lang, .nhRows = true});
      LoadFile(c.lines, c.prgs);
      // An empty expected text means the member must stay silent: it returns 0 and counts no
      // error.
      bool reported = *c.text[m] != L'\0';
      plat::ConCapture cap;
      EXPECT_EQ(RunMember(static_cast<Member>(m)), reported ? -1 : 0);
      EXPECT_EQ(cap.Text(), U8(c.text[m]));
      EXPECT_EQ(CorrectScodeP->ErrorKazu, reported ? 1 : 0);
      // Only the NW member keeps a record, one per reported gap; the other two only print.
      EXPECT_EQ(MsgStoreP->Records.size(), m == kNW && reported ? 1u : 0u);
    }
  }
}

// The NW record keeps kind 100, the zero-based index 3 and the quoted gap as subject; replaying it
// prints what the console showed plus one more newline.
TEST_F(Between, EnglishReplayShowsTheLinesTheConsoleShowed) {
  CorrectScodeP->SetLang(1);
  // Only the wide line records are loaded, since only the NW member runs here.
  LoadLines(TwoPrgsWith(L"　"), kWideOnly);
  SetPrgs({{0, 2}, {4, 6}});
  plat::ConCapture cap;
  IsAnySrcOutsideStartEndNW();
  std::string shown = cap.Text();
  ASSERT_EQ(MsgStoreP->Records.size(), 1u);
  enginekit::ExpectRecord(MsgStoreP->Records[0], {.kind = 100, .line = 3, .head = L"Error: ", .subject = L" \"　\" "});
  EXPECT_EQ(Replay(), shown + "\n");
}

// Under the fixture's language the head is Japanese and each sentence takes its own Text slot;
// Text[1] is left unset and not compared, and the last slot must be empty.
TEST_F(Between, JapaneseRecordHoldsTheSentencesOneALine) {
  LoadLines(TwoPrgsWith(L"　"), kWideOnly);
  SetPrgs({{0, 2}, {4, 6}});
  plat::ConCapture cap;
  IsAnySrcOutsideStartEndNW();
  ASSERT_EQ(MsgStoreP->Records.size(), 1u);
  enginekit::ExpectRecord(MsgStoreP->Records[0], {.head = L"エラー： ",
                                       .text = {L"プログラムとプログラムの間にソースコードがある。", {},
                                                L"コメント記号(;)を前置する、あるいは、削除する。",
                                                L"それは「全角の空白」文字である。",
                                                L"「全角の空白」文字は、コメントの中を除き、CASL2では使うことができない。 ", L""}});
}

// Eight two-line programs sit back to back, so no line lies between any two of them; NH must walk
// them all, return 0 and print nothing.
TEST_F(Between, NhWalksNoMoreProgramsThanItsListsHold) {
  std::vector<std::wstring> lines;
  std::vector<enginekit::PrgIn> prgs;
  for (int k = 0; k < 8; ++k) {
    prgs.push_back({static_cast<int>(lines.size()), static_cast<int>(lines.size()) + 1});
    lines.push_back(L"P START");
    lines.push_back(L" END");
  }
  LoadNH(lines);
  SetPrgs(prgs);
  plat::ConCapture cap;
  EXPECT_EQ(IsThereAnySrcOutsideSartEndInMultPrgsCS(), 0);
  EXPECT_EQ(cap.Text(), "");
}

}  // namespace
