// Labels defined twice in a program and labels nothing refers to, in every engine with
// line records; the narrow texts the NH members share.
#include <string>
#include <vector>

#include "LabelsTestKit.h"
#include "image/Labels.h"
#include "image/Passes.h"

namespace {

using namespace lbtest;

// first and last are store line indices. The messages print them plus one, so indices 0 and 2
// appear as "1 行目 と 3 行目".
int RunDouble(const Eng& e, int first, int last) {
  return e.wide ? CkLabelDoubleNW(first, last) : CkLabelDoubleNA(first, last);
}

// Columns: [0] the wide member (NaW, NWW, WP), [1] the narrow one (AP, NA); each in
// Japanese, English. Texts are CP932.
struct DoubleCase {
  const char* what;
  std::vector<std::string> labels;
  int first, last;
  int result;
  // Indexed [store width][language]. The wide texts break lines with newlines. The narrow ones
  // have none, and say "Each" instead of "All".
  const char* text[2][2];
};

// Labels compare case-sensitively. A call reports one pair at most and then returns -1: the pair
// whose first line comes earliest, joined to that line's nearest later twin. So X at 1 and 4 beats
// Y at 2 and 3. The range is clipped to the lines present, and an empty range checks nothing.
const DoubleCase kDoubleCases[] = {
    {"no labels", {"", "", ""}, 0, 2, 0, {{"", ""}, {"", ""}}},
    {"all labels differ", {"MAIN", "LOOP", "DATA", ""}, 0, 3, 0, {{"", ""}, {"", ""}}},
    {"a label equal to the program's own name",
     {"MAIN", "LOOP", "MAIN", ""},
     0,
     3,
     -1,
     {{"エラー： 1 行目 と 3 行目： 同じラベル MAIN が二つある。\n",
       "Error : The label MAIN is already defined. \nDuplication of the same label of MAIN. \n"
       "line=1 and line=3 \nAll of the labels must be unique in a program. \n"},
      {"エラー： 1 行目 と 3 行目： 同じラベル MAIN が二つある。",
       "Error : The label MAIN is already defined. Duplication of the same label of MAIN. "
       "line=1 and line=3 Each of the labels must be unique in a program. "}}},
    {"labels differing in case only", {"MAIN", "LOOP", "Loop", ""}, 0, 3, 0, {{"", ""}, {"", ""}}},
    {"three lines with one label: the first two only",
     {"MAIN", "A", "B", "A", "A", ""},
     0,
     5,
     -1,
     {{"エラー： 2 行目 と 4 行目： 同じラベル A が二つある。\n",
       "Error : The label A is already defined. \nDuplication of the same label of A. \n"
       "line=2 and line=4 \nAll of the labels must be unique in a program. \n"},
      {"エラー： 2 行目 と 4 行目： 同じラベル A が二つある。",
       "Error : The label A is already defined. Duplication of the same label of A. "
       "line=2 and line=4 Each of the labels must be unique in a program. "}}},
    {"the earliest line wins over the nearest pair",
     {"MAIN", "X", "Y", "Y", "X", ""},
     0,
     5,
     -1,
     {{"エラー： 2 行目 と 5 行目： 同じラベル X が二つある。\n",
       "Error : The label X is already defined. \nDuplication of the same label of X. \n"
       "line=2 and line=5 \nAll of the labels must be unique in a program. \n"},
      {"エラー： 2 行目 と 5 行目： 同じラベル X が二つある。",
       "Error : The label X is already defined. Duplication of the same label of X. "
       "line=2 and line=5 Each of the labels must be unique in a program. "}}},
    {"only the lines of the range take part", {"A", "MAIN", "A", "", "B", "B"}, 1, 3, 0, {{"", ""}, {"", ""}}},
    {"a range reaching outside the lines keeps the lines there are",
     {"K", "K"},
     -1,
     9,
     -1,
     {{"エラー： 1 行目 と 2 行目： 同じラベル K が二つある。\n",
       "Error : The label K is already defined. \nDuplication of the same label of K. \n"
       "line=1 and line=2 \nAll of the labels must be unique in a program. \n"},
      {"エラー： 1 行目 と 2 行目： 同じラベル K が二つある。",
       "Error : The label K is already defined. Duplication of the same label of K. "
       "line=1 and line=2 Each of the labels must be unique in a program. "}}},
    {"an empty range", {"K", "K"}, 1, 0, 0, {{"", ""}, {"", ""}}},
};

TEST_F(LabelsTest, DoubleEveryEngineReportsTheTable) {
  for (int lang = 0; lang < 2; ++lang) {
    for (const Eng& e : kEngs) {
      for (const DoubleCase& c : kDoubleCases) {
        SCOPED_TRACE(std::string(e.name) + " lang " + std::to_string(lang) + ": " + c.what);
        ResetForRequest({.lang = lang, .checkerTables = false});
        CorrectScodeP->InitNameTables();
        std::vector<Ln> lines;
        for (const std::string& l : c.labels) lines.push_back({l});
        PutFile(e, lines, {});
        plat::ConCapture cap;
        EXPECT_EQ(RunDouble(e, c.first, c.last), c.result);
        EXPECT_EQ(cap.Text(), U8(c.text[e.wide ? 0 : 1][lang]));
        // A duplicate counts one error on CorrectScodeP and none on BasicDataP.
        EXPECT_EQ(CorrectScodeP->ErrorKazu, c.result == 0 ? 0 : 1);
        EXPECT_EQ(BasicDataP->ErrorKazu, 0);
        // Only the wide engines store a record, one per reported pair.
        EXPECT_EQ(MsgStoreP->Records.size(), e.wide && c.result != 0 ? 1u : 0u);
      }
    }
  }
}

TEST_F(LabelsTest, DoubleWideRecordKeepsTheLinesWithoutTheHead) {
  const std::vector<std::wstring> lines[2] = {
      {L"2 行目 と 4 行目： 同じラベル LP が二つある。"},
      {L"The label LP is already defined. ", L"Duplication of the same label of LP. ", L"line=2 and line=4 ",
       L"All of the labels must be unique in a program. "},
  };
  for (int lang = 0; lang < 2; ++lang) {
    ResetForRequest({.lang = lang, .checkerTables = false});
    CorrectScodeP->InitNameTables();
    PutFile(kEngs[0], {{"MAIN"}, {"LP"}, {""}, {"LP"}, {""}}, {});
    plat::ConCapture cap;
    CkLabelDoubleNW(0, 4);
    ASSERT_EQ(MsgStoreP->Records.size(), 1u);
    const TMsgRecW& rec = MsgStoreP->Records[0];
    EXPECT_EQ(rec.Kind, 100);
    EXPECT_EQ(rec.Line, 1);
    EXPECT_EQ(rec.OtherLine, 3);
    EXPECT_EQ(rec.Head, lang == 0 ? L"エラー： " : L"Error: ");
    EXPECT_EQ(rec.Subject, L" \"LP\" ");
    for (size_t k = 0; k < 9; ++k) EXPECT_EQ(rec.Text[k], k < lines[lang].size() ? lines[lang][k] : L"") << k;
  }
}

// Far apart and among many: the pairing still finds the nearest later twin.
TEST_F(LabelsTest, DoubleFindsTwinsInALongProgram) {
  // L7 appears at indices 7, 2990 and 2995. The report pairs 7 with 2990, its nearest later twin,
  // shown as "line=8 and line=2991".
  for (const Eng& e : kEngs) {
    SCOPED_TRACE(e.name);
    ResetForRequest({.lang = 1, .checkerTables = false});
    CorrectScodeP->InitNameTables();
    std::vector<Ln> lines;
    for (int i = 0; i < 3000; ++i) lines.push_back({"L" + std::to_string(i)});
    lines[2990].label = "L7";
    lines[2995].label = "L7";
    PutFile(e, lines, {});
    plat::ConCapture cap;
    EXPECT_EQ(RunDouble(e, 0, 2999), -1);
    EXPECT_NE(cap.Text().find("line=8 and line=2991 "), std::string::npos);
  }
}

// Each index maps to the next later index with an equal label, or -1 when there is none. Empty
// labels get -1 unless the second argument is true, which pairs index 1 with 4. "x" and "X" do not
// match.
TEST_F(LabelsTest, NextSameLabelPairsEachWithItsNearestLaterTwin) {
  const std::vector<std::string_view> labels = {"A", "", "B", "A", "", "A", "B"};
  EXPECT_EQ(NextSameLabel(labels), (std::vector<int>{3, -1, 6, 5, -1, -1, -1}));
  EXPECT_EQ(NextSameLabel(labels, true), (std::vector<int>{3, 4, 6, 5, -1, -1, -1}));
  const std::vector<std::wstring_view> wide = {L"X", L"x", L"X"};
  EXPECT_EQ(NextSameLabel(wide), (std::vector<int>{2, -1, -1}));
}

int RunInUse(const Eng& e) { return e.wide ? CkLabelInUseNW() : CkLabelInUseNA(); }

// Columns as for the duplicates.
struct InUseCase {
  const char* what;
  std::vector<Ln> lines;
  // Each Pg gives a program's START and END line indices. Those two lines are never reported, and
  // an END past the last line still checks the lines that exist.
  std::vector<Pg> prgs;
  int notes;
  const char* text[2][2];
};

const InUseCase kInUseCases[] = {
    {"a label nothing refers to",
     {{"MAIN"}, {"LOOP"}, {"DATA", "", true}, {""}, {""}},
     {{0, 4}},
     1,
     {{"注意： 2 行目： ラベル  \"LOOP\"  は一度も参照されない。 \n", "Note : line 2:  \"LOOP\"  Unreferenced label  \n"},
      {"注意： 2 行目： ラベル  \"LOOP\"  は一度も参照されない。 \n", "Note : line 2:  \"LOOP\" Unreferenced label  \n"}}},
    {"the START and END lines take no part",
     {{"MAIN"}, {"", ""}, {"FIN"}},
     {{0, 2}},
     0,
     {{"", ""}, {"", ""}}},
    {"an empty program", {{"MAIN"}, {""}}, {{0, 1}}, 0, {{"", ""}, {"", ""}}},
    {"every program in the order of its record",
     {{"MAIN"}, {"A1"}, {""}, {"SUB"}, {"B1"}, {"B2", "", true}, {"B3"}, {""}},
     {{3, 7}, {0, 2}},
     3,
     {{"注意： 5 行目： ラベル  \"B1\"  は一度も参照されない。 \n"
       "注意： 7 行目： ラベル  \"B3\"  は一度も参照されない。 \n"
       "注意： 2 行目： ラベル  \"A1\"  は一度も参照されない。 \n",
       "Note : line 5:  \"B1\"  Unreferenced label  \n"
       "Note : line 7:  \"B3\"  Unreferenced label  \n"
       "Note : line 2:  \"A1\"  Unreferenced label  \n"},
      {"注意： 5 行目： ラベル  \"B1\"  は一度も参照されない。 \n"
       "注意： 7 行目： ラベル  \"B3\"  は一度も参照されない。 \n"
       "注意： 2 行目： ラベル  \"A1\"  は一度も参照されない。 \n",
       "Note : line 5:  \"B1\" Unreferenced label  \n"
       "Note : line 7:  \"B3\" Unreferenced label  \n"
       "Note : line 2:  \"A1\" Unreferenced label  \n"}}},
    {"a program whose END lies past the last line", {{"MAIN"}, {"Z"}}, {{0, 9}}, 1,
     {{"注意： 2 行目： ラベル  \"Z\"  は一度も参照されない。 \n", "Note : line 2:  \"Z\"  Unreferenced label  \n"},
      {"注意： 2 行目： ラベル  \"Z\"  は一度も参照されない。 \n", "Note : line 2:  \"Z\" Unreferenced label  \n"}}},
};

// The check always returns 0. Notes are counted on BasicDataP only, and wide engines store one
// record per note.
TEST_F(LabelsTest, InUseEveryEngineReportsTheTable) {
  for (int lang = 0; lang < 2; ++lang) {
    for (const Eng& e : kEngs) {
      for (const InUseCase& c : kInUseCases) {
        SCOPED_TRACE(std::string(e.name) + " lang " + std::to_string(lang) + ": " + c.what);
        ResetForRequest({.lang = lang, .checkerTables = false});
        CorrectScodeP->InitNameTables();
        PutFile(e, c.lines, c.prgs);
        plat::ConCapture cap;
        EXPECT_EQ(RunInUse(e), 0);
        EXPECT_EQ(cap.Text(), U8(c.text[e.wide ? 0 : 1][lang]));
        EXPECT_EQ(BasicDataP->NoteKazu, c.notes);
        EXPECT_EQ(CorrectScodeP->NoteKazu, 0);
        EXPECT_EQ(MsgStoreP->Records.size(), e.wide ? static_cast<size_t>(c.notes) : 0u);
      }
    }
  }
}

TEST_F(LabelsTest, InUseWideRecordIsAMemo) {
  for (int lang = 0; lang < 2; ++lang) {
    ResetForRequest({.lang = lang, .checkerTables = false});
    CorrectScodeP->InitNameTables();
    PutFile(kEngs[2], {{"MAIN"}, {""}, {"W1"}, {""}}, {{0, 3}});
    plat::ConCapture cap;
    CkLabelInUseNW();
    ASSERT_EQ(MsgStoreP->Records.size(), 1u);
    const TMsgRecW& rec = MsgStoreP->Records[0];
    EXPECT_EQ(rec.Kind, 500);
    EXPECT_EQ(rec.Line, 2);
    EXPECT_EQ(rec.Head, lang == 0 ? L"メモ； " : L"Memo: ");
    EXPECT_EQ(rec.Subject, L" \"W1\" ");
    EXPECT_EQ(rec.Text[0], lang == 0 ? L"注意： 3 行目： ラベル  \"W1\"  は一度も参照されない。 "
                                     : L"Note : line 3:  \"W1\"  Unreferenced label  ");
    EXPECT_EQ(rec.Text[1], L"");
  }
}

// NH prints what AP and NA print.
TEST_F(LabelsTest, NarrowTextsForNhAreThoseOfApAndNa) {
  for (int lang = 0; lang < 2; ++lang) {
    ResetForRequest({.lang = lang, .checkerTables = false});
    CorrectScodeP->InitNameTables();
    PutFile(kEngs[4], {{"MAIN"}, {"AB"}, {"AB"}, {""}}, {{0, 3}});
    plat::ConCapture cap;
    CkLabelDoubleNA(0, 3);
    EXPECT_EQ(cap.Text(), U8(LabelDoubleTextA(*CorrectScodeP, 1, 2, "AB")));
    cap.Reset();
    CkLabelInUseNA();
    EXPECT_EQ(cap.Text(), U8(LabelUnusedTextA(*BasicDataP, 1, "AB") + LabelUnusedTextA(*BasicDataP, 2, "AB")));
  }
}

}  // namespace
