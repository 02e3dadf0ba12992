/*
 * Tests the label syntax passes of the wide (NW), narrow (NA) and NH members. Each table case
 * wraps its body lines in one program, and one member runs over the whole span. The test then
 * compares console text, error count, kept records and the label each line is left with. The
 * fixture connects duplicate checks that find nothing for the length of each test, then reconnects
 * the checks that were there before, so only the syntax passes report. Later tests look at the NW
 * records' fields, a full-width blank inside a label, the NH end mark and word counts, and the
 * range handed on to the duplicate checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SplitFieldsKit.h"
#include "analysis/Label.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/MsgStore.h"

using namespace fieldtest;

namespace {

// The syntax passes alone: the duplicate checks of the label tables they hand on to are
// stood in for by checks that find nothing.
class LabelSyntax : public Fixture {
 protected:
  // Connecting answers the checks in place before; TearDown reconnects them so that later tests
  // see the checks connected at start.
  void SetUp() override {
    Fixture::SetUp();
    LabelDoubleChecks none;
    none.nw = none.na = [](int, int) { return 0; };
    none.nh = [](TCorrectScode&, int, int) { return 0; };
    connected_ = ConnectLabelDoubleChecks(none);
  }
  void TearDown() override {
    ConnectLabelDoubleChecks(connected_);
    Fixture::TearDown();
  }

 private:
  // The checks that were connected when the test began.
  LabelDoubleChecks connected_;
};

// NaW, NWW and WP share the first member, AP and NA the second.
enum Member { kNW, kNA, kNH, kMembers };
const char* const kMemberName[kMembers] = {"Label30GNW", "Label35GNACS", "Label35GN"};

// Each member checks lines first to last inclusive, and NH also takes the checking object. The
// tests expect 0 even when errors are reported, so errors show only in ErrorKazu and on the
// console.
int RunLabel(Member m, int first, int last) {
  switch (m) {
    case kNW: return Label30GNW(first, last);
    case kNA: return Label35GNACS(first, last);
    default: return Label35GN(*CorrectScodeP, first, last);
  }
}

// The label a member left for line i, as wide text: the narrow and NH labels are converted from
// CP932.
std::wstring LabelOf(Member m, int i) {
  switch (m) {
    case kNW: return BasicDataP->vecSrcW[static_cast<size_t>(i)].LabelStr.str();
    case kNA: return W(BasicDataP->vecSrcA[static_cast<size_t>(i)].LabelStr.str());
    default: return W(CorrectScodeP->LabelChH[i]);
  }
}

// Message parts shared by the cases; REG_JA is the whole Japanese register-name line, so that case
// gives the same text for all three members.
#define FIRST_EN L"The first letter of a label must be a capital alphabetical letter. A numeral cannot be used as the first letter. "
#define FIRST_JA L"ラベルの先頭文字は英大文字であること。先頭文字に数字は使えない。"
#define REG_EN L"GR7 is one of the reserved words(GR0-GR7). "
#define REG_EN2 L"Reserved words, GR0 through GR7, are not available for labels. Spec. of CASL2   2.1 (Note) "
#define REG_JA L"エラー： 2 行目： ラベルに予約語(GR0 - GR7) は使えない。CASL2の仕様　2.1（注）\n"

// The lines between "P START" and " END"; the first of them is line 2.
struct Case {
  // text and errors hold one entry per member in Member order. labels lists the labels left on the
  // body lines; nhLabels lists the NH rows, which hold ' ' for a line that starts with a blank or
  // tab before an opcode.
  const char* name;
  std::vector<std::wstring> body;
  int lang;
  const wchar_t* text[kMembers];
  int errors[kMembers];
  std::vector<std::wstring> labels;    // of the body lines, NW and NA
  std::vector<std::wstring> nhLabels;  // the NH label rows
};

// 'ABCDEFGHI' has 9 characters and fails the 1-to-8 rule, while 'ABCDEFGH' passes. NH keeps the
// first 20 of a 25-character label in its row but prints all 25 in its message. A lone label
// counts an error for NW and NA, not for NH. '1$ABCDEFGH' breaks three rules, so each member
// counts 3, and in the last case NH reports only the digit-first line, giving 2, 2, 1.
const Case kCases[] = {
    {"lone label", {L"LOOP"}, 1,
     {L"Error : line 2:  \"LOOP\" : \n",
      L"Error : line 2:  \"LOOP\" : A label is detected. But there is not any instruction code in the line. \n", L""},
     {1, 1, 0}, {L"LOOP"}, {L"LOOP"}},
    {"lone label, Japanese", {L"LOOP"}, 0,
     {L"エラー： 2 行目： :  \"LOOP\" : ラベルはあるが、命令語の記述がない。\n",
      L"エラー： 2 行目： :  \"LOOP\" : ラベルはあるが、命令語の記述がない。\n", L""},
     {1, 1, 0}, {L"LOOP"}, {L"LOOP"}},
    {"a blank after the label (left by the comment cut) is no lone label", {L"LOOP ", L"LOOP NOP"}, 1,
     {L"", L"", L""}, {0, 0, 0}, {L"LOOP", L"LOOP"}, {L"LOOP", L"LOOP"}},
    {"unlabelled lines", {L" NOP", L"\tNOP", L" ", L""}, 1,
     {L"", L"", L""}, {0, 0, 0}, {L"", L"", L"", L""}, {L" ", L" ", L"", L""}},
    {"digit first", {L"1ST NOP"}, 1,
     {L"Error : line 2:  \"1ST\" : \n", L"Error : line 2:  \"1ST\" : " FIRST_EN L"\n", L"Error : line 2: " FIRST_EN L"\n"},
     {1, 1, 1}, {L"1ST"}, {L"1ST"}},
    {"digit first, Japanese", {L"1ST NOP"}, 0,
     {L"エラー： 2 行目：  \"1ST\" : \n", L"エラー： 2 行目：  \"1ST\" : " FIRST_JA L"\n", L"エラー： 2 行目： " FIRST_JA L"\n"},
     {1, 1, 1}, {L"1ST"}, {L"1ST"}},
    // The wide finder gives 0 for a bad first character: its pass stays silent.
    {"bad first character", {L"_AB NOP"}, 1,
     {L"Error : line 2:  \"_AB\" : \n",
      L"Error : line 2:  \"_AB\" : " FIRST_EN L"\nError : line 2: \"_AB\" There is an unsuitable character for a label.\n",
      L"Error : line 2: " FIRST_EN L"\nError : line 2: There is an unsuitable character in the label of '_AB'. \n"},
     {1, 2, 2}, {L"_AB"}, {L"_AB"}},
    {"bad characters: only the first such line", {L"AB-C NOP", L"X$ NOP"}, 1,
     {L"Error : line 2: There is an unsuitable character in the label of 'AB-C'. \n",
      L"Error : line 2: \"AB-C\" There is an unsuitable character for a label.\n",
      L"Error : line 2: There is an unsuitable character in the label of 'AB-C'. \n"},
     {1, 1, 1}, {L"AB-C", L"X$"}, {L"AB-C", L"X$"}},
    {"bad characters, Japanese", {L"AB-C NOP"}, 0,
     {L"エラー： 2 行目： ラベル AB-C に英大文字、 数字 以外の文字が使われている。 \n",
      L"エラー： 2 行目： ラベル AB-C に英大文字、 数字 以外の文字が使われている。 \n",
      L"エラー： 2 行目： ラベル AB-C に英大文字、 数字 以外の文字が使われている。 \n"},
     {1, 1, 1}, {L"AB-C"}, {L"AB-C"}},
    {"nine characters; eight pass", {L"ABCDEFGHI NOP", L"ABCDEFGH NOP"}, 1,
     {L"Error : line 2:  \"ABCDEFGHI\"   A label must be 1 to 8 characters in length. It includes 9 characters in it. \n",
      L"Error : line 2:  \"ABCDEFGHI\"  A label must be 1 to 8 characters in length. It includes 9 characters in it. \n",
      L"Error : line 2:  \"ABCDEFGHI\" : A label must be 1 to 8 characters in length. There are 9 characters in it. \n"},
     {1, 1, 1}, {L"ABCDEFGHI", L"ABCDEFGH"}, {L"ABCDEFGHI", L"ABCDEFGH"}},
    {"nine characters, Japanese", {L"ABCDEFGHI NOP"}, 0,
     {L"エラー： 2 行目：  \"ABCDEFGHI\"  ラベルの長さは 8 文字までに制限されている。 9 文字ある。\n",
      L"エラー： 2 行目：  \"ABCDEFGHI\"  ラベルの長さは 8 文字まで。 9 文字ある。\n",
      L"エラー： 2 行目：  \"ABCDEFGHI\"  ラベルの長さは 8 文字まで。 9 文字ある。\n"},
     {1, 1, 1}, {L"ABCDEFGHI"}, {L"ABCDEFGHI"}},
    // NH keeps 20 characters of the label; the length error tells all of it.
    {"longer than the NH label row", {L"ABCDEFGHIJKLMNOPQRSTUVWXY NOP"}, 1,
     {L"Error : line 2:  \"ABCDEFGHIJKLMNOPQRSTUVWXY\"   A label must be 1 to 8 characters in length. It includes 25 "
      L"characters in it. \n",
      L"Error : line 2:  \"ABCDEFGHIJKLMNOPQRSTUVWXY\"  A label must be 1 to 8 characters in length. It includes 25 "
      L"characters in it. \n",
      L"Error : line 2:  \"ABCDEFGHIJKLMNOPQRSTUVWXY\" : A label must be 1 to 8 characters in length. There are 25 "
      L"characters in it. \n"},
     {1, 1, 1}, {L"ABCDEFGHIJKLMNOPQRSTUVWXY"}, {L"ABCDEFGHIJKLMNOPQRST"}},
    {"register names: GR7 is one, GR8 is not", {L"GR7 NOP", L"GR8 NOP"}, 1,
     {L"Error : line 2: " REG_EN L"\n" REG_EN2 L"\n", L"Error : line 2: " REG_EN REG_EN2 L"\n",
      L"Error : line 2: " REG_EN REG_EN2 L"\n"},
     {1, 1, 1}, {L"GR7", L"GR8"}, {L"GR7", L"GR8"}},
    {"register name, Japanese", {L"GR7 NOP"}, 0, {REG_JA, REG_JA, REG_JA}, {1, 1, 1}, {L"GR7"}, {L"GR7"}},
    {"one label, three faults", {L"1$ABCDEFGH NOP"}, 1,
     {L"Error : line 2:  \"1$ABCDEFGH\" : \n"
      L"Error : line 2: There is an unsuitable character in the label of '1$ABCDEFGH'. \n"
      L"Error : line 2:  \"1$ABCDEFGH\"   A label must be 1 to 8 characters in length. It includes 10 characters in it. \n",
      L"Error : line 2:  \"1$ABCDEFGH\" : " FIRST_EN L"\n"
      L"Error : line 2: \"1$ABCDEFGH\" There is an unsuitable character for a label.\n"
      L"Error : line 2:  \"1$ABCDEFGH\"  A label must be 1 to 8 characters in length. It includes 10 characters in it. \n",
      L"Error : line 2: " FIRST_EN L"\n"
      L"Error : line 2: There is an unsuitable character in the label of '1$ABCDEFGH'. \n"
      L"Error : line 2:  \"1$ABCDEFGH\" : A label must be 1 to 8 characters in length. There are 10 characters in it. \n"},
     {3, 3, 3}, {L"1$ABCDEFGH"}, {L"1$ABCDEFGH"}},
    // Passes run one after the other over all lines, not line by line.
    {"reports come pass by pass", {L"LOOP", L"1X NOP"}, 1,
     {L"Error : line 2:  \"LOOP\" : \nError : line 3:  \"1X\" : \n",
      L"Error : line 2:  \"LOOP\" : A label is detected. But there is not any instruction code in the line. \n"
      L"Error : line 3:  \"1X\" : " FIRST_EN L"\n",
      L"Error : line 3: " FIRST_EN L"\n"},
     {2, 2, 1}, {L"LOOP", L"1X"}, {L"LOOP", L"1X"}},
};

TEST_F(LabelSyntax, EveryMemberOverTheCases) {
  for (const Case& c : kCases) {
    for (int m = 0; m < kMembers; ++m) {
      SCOPED_TRACE(std::string(c.name) + " / " + kMemberName[m]);
      ResetForRequest({.lang = c.lang, .nhRows = true});
      std::vector<std::wstring> lines = {L"P START"};
      lines.insert(lines.end(), c.body.begin(), c.body.end());
      lines.push_back(L" END");
      Load(lines, {{0, static_cast<int>(lines.size()) - 1}});
      plat::ConCapture cap;
      EXPECT_EQ(RunLabel(static_cast<Member>(m), 0, static_cast<int>(lines.size()) - 1), 0);
      EXPECT_EQ(cap.Text(), U8(c.text[m]));
      EXPECT_EQ(CorrectScodeP->ErrorKazu, c.errors[m]);
      // Only NW keeps records, one per counted error.
      EXPECT_EQ(MsgStoreP->Records.size(), m == kNW ? static_cast<size_t>(c.errors[m]) : 0u);
      // START's label is 'P' for every member, and END has none: an empty string for NW and NA, a
      // single blank row in NH.
      EXPECT_EQ(LabelOf(static_cast<Member>(m), 0), L"P");
      const auto& labels = m == kNH ? c.nhLabels : c.labels;
      for (size_t k = 0; k < labels.size(); ++k) EXPECT_EQ(LabelOf(static_cast<Member>(m), static_cast<int>(k) + 1), labels[k]);
      EXPECT_EQ(LabelOf(static_cast<Member>(m), static_cast<int>(lines.size()) - 1), m == kNH ? L" " : L"");
    }
  }
}

// The Japanese NW records keep the head apart from the text. The lone-label record holds kind 100,
// the zero-based index and the quoted label as subject. The length record splits the quoted label
// and the sentence over Text[0] and Text[1]. The English replay of a register-name record prints
// both sentences and then an empty line.
TEST_F(LabelSyntax, WideRecordsHoldTheTextsWithoutTheHead) {
  ResetForRequest({.lang = 0, .nhRows = true});
  Load({L"P START", L"LOOP", L"ABCDEFGHI NOP", L" END"}, {{0, 3}});
  plat::ConCapture cap;
  Label30GNW(0, 3);
  ASSERT_EQ(MsgStoreP->Records.size(), 2u);
  enginekit::ExpectRecord(MsgStoreP->Records[0], {.kind = 100, .line = 1, .head = L"エラー： ", .subject = L" \"LOOP\" ",
                                       .text = {L" \"LOOP\" : ラベルはあるが、命令語の記述がない。", L""}});
  enginekit::ExpectRecord(MsgStoreP->Records[1],
               {.line = 2, .text = {L" \"ABCDEFGHI\" ", L" ラベルの長さは 8 文字までに制限されている。 9 文字ある。"}});

  ResetForRequest({.lang = 1, .nhRows = true});
  Load({L"P START", L"GR0 NOP", L" END"}, {{0, 2}});
  Label30GNW(0, 2);
  EXPECT_EQ(Replay(), U8(L"GR0 is one of the reserved words(GR0-GR7). \n" REG_EN2 L"\n\n"));
  EXPECT_EQ(MsgStoreP->Records[0].Head, L"Error: ");
}

// A full-width blank does not end the first word; the full-width check then runs on it.
TEST_F(LabelSyntax, FullWidthBlankInsideTheLabel) {
  for (int m = 0; m < kMembers; ++m) {
    SCOPED_TRACE(kMemberName[m]);
    ResetForRequest({.lang = 1, .nhRows = true});
    Load({L"P START", L"AB　C NOP", L" END"}, {{0, 2}});
    plat::ConCapture cap;
    RunLabel(static_cast<Member>(m), 0, 2);
    EXPECT_EQ(LabelOf(static_cast<Member>(m), 1), L"AB　C");
    const std::string own = m == kNA ? U8(L"Error : line 2: \"AB　C\" There is an unsuitable character for a label.\n")
                                     : U8(L"Error : line 2: There is an unsuitable character in the label of 'AB　C'. \n");
    EXPECT_EQ(cap.Text().rfind(own, 0), 0u) << cap.Text();
    EXPECT_NE(cap.Text().find("2-byte space"), std::string::npos);
    EXPECT_EQ(CorrectScodeP->ErrorKazu, 2);
  }
}

// Rows 1 and 2, empty or blank only, get word count 0, while the RET row keeps the 7 set before.
// The row after END, index 5, gets 0xFF as its first byte to end the file. The last two calls end
// at or past the table's last row and must return all the same.
TEST_F(LabelSyntax, NhEndMarkAndEmptyRowsWordCount) {
  Load({L"P START", L" ", L"", L" RET", L" END", L"Q START"}, {{0, 4}});
  CorrectScodeP->word_kazu[1] = CorrectScodeP->word_kazu[2] = CorrectScodeP->word_kazu[3] = 7;
  CorrectScodeP->LabelChH[5][0] = 'Q';
  Label35GN(*CorrectScodeP, 0, 4);
  EXPECT_EQ(CorrectScodeP->word_kazu[1], 0);
  EXPECT_EQ(CorrectScodeP->word_kazu[2], 0);
  EXPECT_EQ(CorrectScodeP->word_kazu[3], 7);
  EXPECT_EQ(static_cast<unsigned char>(CorrectScodeP->LabelChH[5][0]), 0xFFu);
  // The last row of the table has no row after it to mark.
  Label35GN(*CorrectScodeP, kNhLines - 2, kNhLines - 1);
  Label35GN(*CorrectScodeP, kNhLines - 1, kNhLines + 5);
}

int gNwCalls, gNaCalls, gNhCalls, gFirst, gLast;
// The body label '1A' is reported, yet each member must still hand its duplicate check exactly the
// range it got, 1 to 3; the weighted sum 111 shows that each of the three checks ran once.
TEST_F(LabelSyntax, DuplicateCheckGetsTheRangeEvenAfterErrors) {
  gNwCalls = gNaCalls = gNhCalls = 0;
  LabelDoubleChecks checks;
  checks.nw = [](int f, int l) { ++gNwCalls; gFirst = f; gLast = l; return 0; };
  checks.na = [](int f, int l) { ++gNaCalls; gFirst = f; gLast = l; return 0; };
  checks.nh = [](TCorrectScode&, int f, int l) { ++gNhCalls; gFirst = f; gLast = l; return 0; };
  const LabelDoubleChecks connected = ConnectLabelDoubleChecks(checks);
  Load({L"X", L"P START", L"1A", L" END"}, {{1, 3}});
  plat::ConCapture cap;
  for (int m = 0; m < kMembers; ++m) {
    // -9 shows that no check wrote the range.
    gFirst = gLast = -9;
    RunLabel(static_cast<Member>(m), 1, 3);
    EXPECT_EQ(gFirst, 1);
    EXPECT_EQ(gLast, 3);
  }
  EXPECT_EQ(gNwCalls + gNaCalls * 10 + gNhCalls * 100, 111);
  // The checks found at the start are reconnected here; the fixture's TearDown then reconnects its
  // own saved set.
  ConnectLabelDoubleChecks(connected);
  // Lines outside the range are not looked at.
  EXPECT_EQ(BasicDataP->vecSrcW[0].LabelStr.str(), L"");
}

}  // namespace
