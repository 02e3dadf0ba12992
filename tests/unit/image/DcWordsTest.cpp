// The words of DC constants in every engine: kinds, values, word records, operand
// text, the references an address constant makes, and every report.
#include <string>
#include <vector>

#include "DcWordsTestKit.h"
#include "image/DcWords.h"
#include "store/MsgStore.h"

namespace {

using namespace dcwtest;

// Program MAIN at 100: START, the DC line under test (line index 1, address 101), a
// labelled DS at 105, END. Program SUB at 140: START, a labelled DC, END.
std::vector<Prg> File(const std::vector<std::string>& consts) {
  return {
      {"MAIN", 100, {{"MAIN", "START"}, {"", "DC", consts}, {"LBL", "DS", {}, "1"}, {"", "END"}}, {0, 1, 5}},
      {"SUB", 140, {{"SUB", "START"}, {"SUBL", "DC", {"7"}}, {"", "END"}}, {0, 1}},
  };
}

// Chooses the member by engine id. AP and NA each have their own narrow member, and every other
// engine (NWW, NaW, WP) falls to the wide member, which also takes the shared checker object. The
// member's return value is passed back unchanged for the tables to compare.
int RunDc(const Eng& e, int prg) {
  switch (e.id) {
    case kEngAP: return SetMryInAtDC_APCS(prg);
    case kEngNA: return SetMryInAtDC_NA(prg);
    default: return SetMryInAtDC_NW(*CorrectScodeP, prg);
  }
}

// What one member leaves on the DC line.
struct Out {
  // The member's return value: 0 when it built the line, and -1 where a narrow member gives up on
  // the program.
  int result;
  // The line's word count after the run. For a character constant this counts each character, so
  // 'A''B' gives 3.
  int words;
  // How many constants the line keeps an item for. An empty first constant leaves 0 and stops the
  // walk.
  int count;
  // One value per constant item, as a 16-bit word. -5 is kept as 65536 - 5 = 0xFFFB, and -40000 as
  // 65536 - 40000 = 25536 = 0x63C0.
  std::vector<int> values;
  // Each item's kind text. An item the walk never reached, or could not classify, keeps the empty
  // text.
  std::vector<std::string> kinds;
  // The words of the line's word records. Only the wide member makes these, so the narrow column
  // of every case is empty.
  std::vector<int> recWords;
  std::vector<std::string> recTexts;
  // The joined operand text that the wide member writes back, such as "10,#00FF,-5". The narrow
  // members leave it empty.
  std::string oprndCom;
};

// Column 0 the wide member (NWW, NaW, WP), column 1 the narrow ones (AP, NA).
struct DcCase {
  // Names the case in the scoped trace.
  const char* what;
  std::vector<std::string> consts;
  // Indexed by column, chosen by the engine's width when the test runs.
  Out out[2];
  // Language 0 is Japanese and 1 is English. Some English and Japanese texts differ only in where
  // the lines break.
  const char* text[2][2];  // [column][language]
  // ErrorKazu after the run. It counts from zero because each case resets the request first.
  int errors[2];
  // NoteKazu after the run. Only a decimal outside -32768..32767 adds one.
  int notes[2];
  // Only the wide member keeps records, so narrow engines must always leave the store empty,
  // whatever this field holds.
  int recKind;    // the wide member's one message record, 0 when none
  int inUseLine;  // the line marked referenced, -1 when none
  // Whether program 1 (SUB) has IsCalled set afterwards. Only naming SUB as an address constant
  // sets it.
  bool subCalled;
};

// The trailing space belongs to the text the wide member gives each word of a character constant.
const std::string kMoziRec = "AdrConst of MoziRetu ";

// The columns differ where the narrow members stay quiet. Hash alone counts as a Hex word with no
// message. A sign before a letter, or an unknown first character, makes them return -1 with
// nothing built. An empty character constant passes silently.
const DcCase kCases[] = {
    {"decimal, hexadecimal and a negative decimal",
     {"10", "#00FF", "-5"},
     {{0, 3, 3, {10, 255, 0xFFFB}, {"Dec", "Hex", "Dec"}, {10, 255, 0xFFFB},
       {"AdrConst of Dec", "AdrConst of Hex", "AdrConst of Dec"}, "10,#00FF,-5"},
      {0, 3, 3, {10, 255, 0xFFFB}, {"Dec", "Hex", "Dec"}, {}, {}, ""}},
     {{"", ""}, {"", ""}}, {0, 0}, {0, 0}, 0, -1, false},
    {"small hexadecimal digits and the largest word",
     {"#abcd", "#FFFF"},
     {{0, 2, 2, {0xABCD, 0xFFFF}, {"Hex", "Hex"}, {0xABCD, 0xFFFF}, {"AdrConst of Hex", "AdrConst of Hex"},
       "#abcd,#FFFF"},
      {0, 2, 2, {0xABCD, 0xFFFF}, {"Hex", "Hex"}, {}, {}, ""}},
     {{"", ""}, {"", ""}}, {0, 0}, {0, 0}, 0, -1, false},
    {"the bounds of a decimal take no note",
     {"-32768", "32767"},
     {{0, 2, 2, {0x8000, 32767}, {"Dec", "Dec"}, {0x8000, 32767}, {"AdrConst of Dec", "AdrConst of Dec"},
       "-32768,32767"},
      {0, 2, 2, {0x8000, 32767}, {"Dec", "Dec"}, {}, {}, ""}},
     {{"", ""}, {"", ""}}, {0, 0}, {0, 0}, 0, -1, false},
    {"character constant with a doubled apostrophe",
     {"'A''B'"},
     {{0, 3, 1, {0}, {"MoziRetuConst"}, {65, 39, 66}, {kMoziRec, kMoziRec, kMoziRec}, "'A''B'"},
      {0, 3, 1, {0}, {"CharConst"}, {65, 39, 66}, {"CharConst", "CharConst", "CharConst"}, ""}},
     {{"", ""}, {"", ""}}, {0, 0}, {0, 0}, 0, -1, false},
    {"double-byte characters are one word each",
     {"'あい'"},
     {{0, 2, 1, {0}, {"MoziRetuConst"}, {0x3042, 0x3044}, {kMoziRec, kMoziRec}, "'あい'"},
      {0, 2, 1, {0}, {"CharConst"}, {0x3042, 0x3044}, {"CharConst", "CharConst"}, ""}},
     {{"", ""}, {"", ""}}, {0, 0}, {0, 0}, 0, -1, false},
    {"decimal beyond a signed word",
     {"40000"},
     {{0, 1, 1, {40000}, {"Dec"}, {40000}, {"AdrConst of Dec"}, "40000"},
      {0, 1, 1, {40000}, {"Dec"}, {}, {}, ""}},
     {{"注意： 2 行目： 1 番目の定数： \n"
       "十進定数 40000 が -32768 から 32767 までの範囲にないので、その下位１６ビットが格納される。（仕様2・3（４））  \n",
       "Note : line 2:  Constant Nr=1: 40000 \n"
       "The decimal number constant is out of range. \n"
       "It should be between -32768 and 32767. \n"
       "So its lower 16-bits are saved in a memory. (Spec. 2.3 (4)) \n"},
      {"注意： 2 行目： 1 番目の定数： "
       "十進定数 40000 が -32768 から 32767 までの範囲にないので、その下位１６ビットが格納される。（仕様2・3（４））  \n",
       "Note : line 2:  Constant Nr=1: 40000 The decimal number constant is out of range. "
       "It should be between -32768 and 32767. So its lower 16-bits are saved in a memory. (Spec. 2.3 (4)) \n"}},
     {0, 0}, {1, 1}, 400, -1, false},
    {"negative decimal beyond a word, second constant",
     {"1", "-40000"},
     {{0, 2, 2, {1, 0x63C0}, {"Dec", "Dec"}, {1, 0x63C0}, {"AdrConst of Dec", "AdrConst of Dec"}, "1,-40000"},
      {0, 2, 2, {1, 0x63C0}, {"Dec", "Dec"}, {}, {}, ""}},
     {{"注意： 2 行目： 2 番目の定数： \n"
       "十進定数 -40000 が -32768 から 32767 までの範囲にないので、その下位１６ビットが格納される。（仕様2・3（４））  \n",
       "Note : line 2:  Constant Nr=2: -40000 \n"
       "The decimal number constant is out of range. \n"
       "It should be between -32768 and 32767. \n"
       "So its lower 16-bits are saved in a memory. (Spec. 2.3 (4)) \n"},
      {"注意： 2 行目： 2 番目の定数： "
       "十進定数 -40000 が -32768 から 32767 までの範囲にないので、その下位１６ビットが格納される。（仕様2・3（４））  \n",
       "Note : line 2:  Constant Nr=2: -40000 The decimal number constant is out of range. "
       "It should be between -32768 and 32767. So its lower 16-bits are saved in a memory. (Spec. 2.3 (4)) \n"}},
     {0, 0}, {1, 1}, 400, -1, false},
    {"label further down the program",
     {"LBL"},
     {{0, 1, 1, {105}, {"Label"}, {105}, {"AdrConst of Label"}, "LBL"},
      {0, 1, 1, {105}, {"AdrConst"}, {}, {}, ""}},
     {{"", ""}, {"", ""}}, {0, 0}, {0, 0}, 0, 2, false},
    {"the program's own name is the label of its START line",
     {"MAIN"},
     {{0, 1, 1, {100}, {"Label"}, {100}, {"AdrConst of Label"}, "MAIN"},
      {0, 1, 1, {100}, {"AdrConst"}, {}, {}, ""}},
     {{"", ""}, {"", ""}}, {0, 0}, {0, 0}, 0, 0, false},
    {"the name of another program is its start",
     {"SUB"},
     {{0, 1, 1, {140}, {"Label"}, {140}, {"AdrConst of Label"}, "SUB"},
      {0, 1, 1, {140}, {"AdrConst"}, {}, {}, ""}},
     {{"", ""}, {"", ""}}, {0, 0}, {0, 0}, 0, 1, true},
    {"a label of another program is not found",
     {"SUBL"},
     {{0, 1, 1, {0}, {""}, {}, {}, "SUBL"}, {0, 1, 1, {0}, {""}, {}, {}, ""}},
     {{"エラー： 2 行目： : \nアドレス定数 SUBL と一致する ラベル が存在しない。\n",
       "Error : line 2: SUBL is not an address constant. \n"
       "There does not exist any label which is identical with SUBL. \n"},
      {"エラー： 2 行目： : アドレス定数 SUBL と一致する ラベル が存在しない。\n",
       "Error : line 2: SUBL is not an address constant. There does not exist any label which is "
       "identical with the address constant. \n"}},
     {1, 1}, {0, 0}, 100, -1, false},
    {"empty middle constant",
     {"1", "", "2"},
     {{0, 1, 1, {1, 0, 0}, {"Dec", "", ""}, {1}, {"AdrConst of Dec"}, "1,"},
      {0, 1, 1, {1, 0, 0}, {"Dec", "", ""}, {}, {}, ""}},
     {{"Error : line 2: \n \"\" : \nThe 2nd operand at DC is empty in description.\n",
       "Error : line 2: \n \"\" : \nThe 2nd operand at DC is empty in description.\n"},
      {"Error : line 2: \n \"\" : \nThe 2nd operand at DC is empty in description.\n",
       "Error : line 2: \n \"\" : \nThe 2nd operand at DC is empty in description.\n"}},
     {1, 1}, {0, 0}, 100, -1, false},
    {"empty first constant",
     {"", "5"},
     {{0, 0, 0, {0, 0}, {"", ""}, {}, {}, ""}, {0, 0, 0, {0, 0}, {"", ""}, {}, {}, ""}},
     {{"Error : line 2: \n \"\" : \nThe 1st operand at DC is empty in description.\n",
       "Error : line 2: \n \"\" : \nThe 1st operand at DC is empty in description.\n"},
      {"Error : line 2: \n \"\" : \nThe 1st operand at DC is empty in description.\n",
       "Error : line 2: \n \"\" : \nThe 1st operand at DC is empty in description.\n"}},
     {1, 1}, {0, 0}, 100, -1, false},
    {"hash alone",
     {"5", "#"},
     {{0, 1, 1, {5, 0}, {"Dec", ""}, {5}, {"AdrConst of Dec"}, "5,"},
      {0, 2, 2, {5, 0}, {"Dec", "Hex"}, {}, {}, ""}},
     {{"Error : line 2: \n \"#\" : \nThe 2nd operand at DC is empty in description.\n",
       "Error : line 2: \n \"#\" : \nThe 2nd operand at DC is empty in description.\n"},
      {"", ""}},
     {1, 0}, {0, 0}, 100, -1, false},
    {"sign before a letter",
     {"+X"},
     {{0, 1, 1, {0}, {"Dec"}, {0}, {"AdrConst of Dec"}, "+X"}, {-1, 0, 0, {0}, {""}, {}, {}, ""}},
     {{"", ""}, {"", ""}}, {0, 0}, {0, 0}, 0, -1, false},
    {"empty character constant",
     {"''"},
     {{0, 0, 1, {0}, {"MoziRetuConst"}, {}, {}, "''"}, {0, 0, 1, {0}, {"CharConst"}, {}, {}, ""}},
     {{"エラー： 2 行目： \n0 == count_mozi\nエラー： 2 行目： \n"
       "1 番目の定数： の文字列定数: サイズがゼロである。\n"
       "文字列定数は文字数は1以上でなければならない。\n"
       "文字列の文字数（＞０）分の連続した領域を確保する。（CASL2の仕様２．３（４）文字定数） \n",
       "Error : line 2: \nCharacter Const: 0 == count_mozi\n"
       " Constant Nr=1: The size of the constant is zero, that is, the character constant is empty. \n"
       "One or more characters must be contained in a character constant. \n"
       "This instruction allocates a continuous area for the number of characters(> 0) in the character "
       "string.(Spec. of CASL2  2.3 (4) Character Constant）\n"},
      {"", ""}},
     {1, 0}, {0, 0}, 100, -1, false},
    {"unknown first character",
     {"@1", "2"},
     {{0, 1, 2, {0, 2}, {"", "Dec"}, {2}, {"AdrConst of Dec"}, "@1,2"}, {-1, 0, 0, {0, 0}, {"", ""}, {}, {}, ""}},
     {{"Prg. Error: line 2: \nUnknown else error at DC: \n\"@1\"\nat the 1st operand \n",
       "Prg. Error: line 2: \nUnknown else error at DC: \n\"@1\"\nat the 1st operand \n"},
      {"", ""}},
     {1, 0}, {0, 0}, 4444, -1, false},
};

// Every case runs in both languages on every engine. Each run starts from a fresh request, so
// counts and records belong to that case alone.
TEST(DcWords, EveryEngineBuildsTheTable) {
  for (int lang = 0; lang < 2; ++lang) {
    for (const Eng& e : kEngs) {
      for (const DcCase& c : kCases) {
        SCOPED_TRACE(std::string(e.name) + " lang " + std::to_string(lang) + ": " + c.what);
        ResetForRequest({.lang = lang, .checkerTables = false});
        PutFile(e, File(c.consts));
        // The wide engines share column 0 and AP and NA share column 1, matching the split in
        // RunDc.
        const int col = e.wide ? 0 : 1;
        const Out& o = c.out[col];
        plat::ConCapture cap;
        // Runs program 0 only. Any effect on SUB must therefore come from a constant that names
        // it.
        EXPECT_EQ(RunDc(e, 0), o.result);
        EXPECT_EQ(cap.Text(), U8(c.text[col][lang]));
        const LineBack b = ReadLine(e, 1);
        EXPECT_EQ(b.words, o.words);
        EXPECT_EQ(b.count, o.count);
        EXPECT_EQ(b.values, o.values);
        EXPECT_EQ(b.kinds, o.kinds);
        EXPECT_EQ(b.recWords, o.recWords);
        EXPECT_EQ(b.recTexts, o.recTexts);
        EXPECT_EQ(b.oprndCom, o.oprndCom);
        EXPECT_EQ(CorrectScodeP->ErrorKazu, c.errors[col]);
        EXPECT_EQ(CorrectScodeP->NoteKazu, c.notes[col]);
        if (e.wide && c.recKind != 0) {
          ASSERT_EQ(MsgStoreP->Records.size(), 1u);
          EXPECT_EQ(MsgStoreP->Records[0].Kind, c.recKind);
          EXPECT_EQ(MsgStoreP->Records[0].Line, 1);
        } else {
          EXPECT_TRUE(MsgStoreP->Records.empty());
        }
        for (int line = 0; line < 6; ++line) {
          EXPECT_EQ(ReadLine(e, line).inUse, line == c.inUseLine) << "line " << line;
        }
        // IsCalled is read from the same width of store the engine was loaded into.
        const bool called = e.wide ? BasicDataP->vecPrgW[1].IsCalled : BasicDataP->vecPrgA[1].IsCalled;
        EXPECT_EQ(called, c.subCalled);
      }
    }
  }
}

// The wide member keeps each report for the replay as the lines it printed, with the
// store's head of its kind (English for the empty constant, none for our own fault),
// its subject and the index of the constant it speaks of.
struct RecCase {
  // The trace name of the case.
  const char* what;
  std::vector<std::string> consts;
  // The request language, 0 for Japanese and 1 for English. It chooses both the printed lines and
  // the head that is kept.
  int lang;
  // The record expected. Text holds the printed lines without their newlines and ends with one
  // empty entry.
  enginekit::WantRec want;
};

// The head follows the kind of report, not always the language. A Japanese request still keeps the
// English "Error: " head for an empty constant. The own-fault kind 4444 keeps no head.
const RecCase kRecCases[] = {
    {"decimal beyond a word, Japanese",
     {"1", "40000"},
     0,
     {.kind = 400, .line = 1, .constIndex = 1, .head = L"注意： ", .subject = L"",
      .text = {L"注意： 2 行目： 2 番目の定数： ",
               L"十進定数 40000 が -32768 から 32767 までの範囲にないので、その下位１６ビットが格納される。"
               L"（仕様2・3（４））  ",
               L""}}},
    {"decimal beyond a word, English",
     {"40000"},
     1,
     {.kind = 400, .line = 1, .constIndex = 0, .head = L"Note: ", .subject = L"",
      .text = {L"Note : line 2:  Constant Nr=1: 40000 ", L"The decimal number constant is out of range. ",
               L"It should be between -32768 and 32767. ",
               L"So its lower 16-bits are saved in a memory. (Spec. 2.3 (4)) ", L""}}},
    {"no label, Japanese",
     {"SUBL"},
     0,
     {.kind = 100, .line = 1, .constIndex = 0, .head = L"エラー： ", .subject = L" \"SUBL\" ",
      .text = {L"エラー： 2 行目： : ", L"アドレス定数 SUBL と一致する ラベル が存在しない。", L""}}},
    {"no label, English",
     {"SUBL"},
     1,
     {.kind = 100, .line = 1, .constIndex = 0, .head = L"Error: ", .subject = L" \"SUBL\" ",
      .text = {L"Error : line 2: SUBL is not an address constant. ",
               L"There does not exist any label which is identical with SUBL. ", L""}}},
    {"empty constant, Japanese learner",
     {"1", "#"},
     0,
     {.kind = 100, .line = 1, .constIndex = 0, .head = L"Error: ", .subject = L" \"#\" ",
      .text = {L"Error : line 2: ", L" \"#\" : ", L"The 2nd operand at DC is empty in description.", L""}}},
    {"empty character constant, Japanese",
     {"1", "''"},
     0,
     {.kind = 100, .line = 1, .constIndex = 1, .head = L"エラー： ", .subject = L"",
      .text = {L"エラー： 2 行目： ", L"0 == count_mozi", L"エラー： 2 行目： ",
               L"2 番目の定数： の文字列定数: サイズがゼロである。", L"文字列定数は文字数は1以上でなければならない。",
               L"文字列の文字数（＞０）分の連続した領域を確保する。（CASL2の仕様２．３（４）文字定数） ", L""}}},
    {"empty character constant, English",
     {"''"},
     1,
     {.kind = 100, .line = 1, .constIndex = 0, .head = L"Error: ", .subject = L"",
      .text = {L"Error : line 2: ", L"Character Const: 0 == count_mozi",
               L" Constant Nr=1: The size of the constant is zero, that is, the character constant is empty. ",
               L"One or more characters must be contained in a character constant. ",
               L"This instruction allocates a continuous area for the number of characters(> 0) in the character "
               L"string.(Spec. of CASL2  2.3 (4) Character Constant）",
               L""}}},
    {"a constant of no kind",
     {"1", "@1"},
     1,
     {.kind = 4444, .line = 1, .constIndex = 0, .head = L"", .subject = L"",
      .text = {L"Prg. Error: line 2: ", L"Unknown else error at DC: ", L"\"@1\"", L"at the 2nd operand ", L""}}},
};

// Uses only the first engine, which is wide, because narrow members keep no records.
TEST(DcWords, WideMemberKeepsWhatItPrinted) {
  for (const RecCase& c : kRecCases) {
    SCOPED_TRACE(c.what);
    ResetForRequest({.lang = c.lang, .checkerTables = false});
    PutFile(kEngs[0], File(c.consts));
    plat::ConCapture cap;
    // The return value is not checked here. Only the single kept record matters.
    RunDc(kEngs[0], 0);
    ASSERT_EQ(MsgStoreP->Records.size(), 1u);
    enginekit::ExpectRecord(MsgStoreP->Records[0], c.want);
  }
  // Resets again so that this test's last record and language do not carry into later tests.
  ResetForRequest({.lang = 0});
}

// A character constant's words stand at consecutive addresses from the line's own.
TEST(DcWords, WordRecordsFollowTheLineAddress) {
  // Constants 1, 'AB' and LBL make four words: one, then one per character, then one for the
  // label.
  ResetForRequest({.lang = 1, .checkerTables = false});
  PutFile(kEngs[0], File({"1", "'AB'", "LBL"}));
  SetMryInAtDC_NW(*CorrectScodeP, 0);
  const SrcDataW& ln = BasicDataP->vecSrcW[1];
  ASSERT_EQ(ln.vecWord.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    // Relative addresses count from the DC line's own 1: 1, 2, 3, 4. Absolute ones count from 100
    // + 1, giving 101 to 104.
    EXPECT_EQ(ln.vecWord[k].RelAdr, 1 + k);
    EXPECT_EQ(ln.vecWord[k].AbAdr, 101 + k);
    EXPECT_EQ(ln.vecWord[k].Line, 1);
  }
  // The last word is LBL's address, 105, taken from the DS line further down MAIN.
  EXPECT_EQ(ln.vecWord[3].Word, 105);
}

// Each run starts the line afresh, as the link runs the step a second time.
TEST(DcWords, ASecondRunGivesTheSameLine) {
  // A second run on the same line must not append to the first run's words or records.
  for (const Eng& e : kEngs) {
    SCOPED_TRACE(e.name);
    ResetForRequest({.lang = 1, .checkerTables = false});
    PutFile(e, File({"3", "'XY'", "SUB"}));
    RunDc(e, 0);
    const LineBack first = ReadLine(e, 1);
    RunDc(e, 0);
    const LineBack second = ReadLine(e, 1);
    // 3, 'XY' and SUB give 1 + 2 + 1 = 4 words. A run that kept old words would count 8.
    EXPECT_EQ(second.words, 4);
    EXPECT_EQ(second.recWords, first.recWords);
    EXPECT_EQ(second.values, first.values);
    EXPECT_EQ(second.oprndCom, first.oprndCom);
  }
}

// The records kept since the store held `from`, each as one text of all the replay
// reads of it.
std::vector<std::wstring> KeptSince(size_t from) {
  // Joins each record's numbers, head, subject, text lines and both trailers into one string with
  // | between them. Two runs can then be compared record by record.
  std::vector<std::wstring> kept;
  for (size_t i = from; i < MsgStoreP->Records.size(); ++i) {
    const TMsgRecW& r = MsgStoreP->Records[i];
    std::wstring all;
    for (const int n : {r.Kind, r.Line, r.OtherLine, r.PrgNr, r.ConstIndex, r.ConstNr}) all += std::to_wstring(n) + L"|";
    for (const std::wstring* t : {&r.Head, &r.Subject}) all += *t + L"|";
    for (const std::wstring& t : r.Text) all += t + L"|";
    // The narrow trailer is widened byte by byte, so the comparison needs no conversion of its
    // encoding.
    all += std::wstring(r.TrailerA.begin(), r.TrailerA.end()) + L"|" + r.TrailerW;
    kept.push_back(std::move(all));
  }
  return kept;
}

// The link's run comes after the address pass has laid the lines: over a line the
// checks' run passed quietly, as over any other, it leaves what a whole run over the
// same lines leaves, says what that run says and keeps the records it keeps: the words
// at the line's address, the address constants at their names' addresses, the operand
// text joined again. Each message of the walk has a line here: one that the link
// passed over as quiet would be missing from what it says or keeps, and the debug
// build's second look would fail.
TEST(DcWords, TheLinksRunLeavesWhatAWholeRunLeaves) {
  // Each case runs the whole member and the link member over the same prepared lines, then
  // compares everything both leave.
  struct Case {
    const char* what;
    std::vector<std::string> consts;
    // LBL is moved to 230 and SUB to 250. So 70000 gives 70000 & 0xFFFF = 4464, and -5 gives
    // 0xFFFB.
    std::vector<int> words;  // as the link leaves them
    bool operandTextTouched;  // a pass changed the operand text since the checks
  };
  const Case cases[] = {
      {"numbers, characters and a label", {"1", "#00FF", "'AB'", "LBL"}, {1, 255, 65, 66, 230}, false},
      {"another program's name", {"SUB", "-5"}, {250, 0xFFFB}, false},
      {"a decimal out of range is noted again", {"70000", "LBL"}, {70000 & 0xFFFF, 230}, false},
      {"a character constant of no character is said again", {"''", "LBL"}, {230}, false},
      {"an address constant that names nothing is said again", {"NOWHERE", "LBL"}, {230}, false},
      {"an empty constant is said again", {"1", "#", "LBL"}, {1}, false},
      {"a constant of no kind is said again", {"@1", "LBL"}, {230}, false},
      {"the operand text is joined again", {"1", "LBL"}, {1, 230}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LineBack back[2];
    std::string said[2];
    std::vector<std::wstring> kept[2];
    int counts[2][2];
    bool called[2];
    // Pass 0 is the whole run and pass 1 is the link's run. Both start from the same fresh file
    // and the same checks.
    for (int link = 0; link < 2; ++link) {
      ResetForRequest({.lang = 1, .checkerTables = false});
      PutFile(kEngs[0], File(c.consts));
      {
        // The checks' runs over both programs are captured and dropped. Only what the later run
        // says is compared.
        plat::ConCapture checks;
        SetMryInAtDC_NW(*CorrectScodeP, 0);
        SetMryInAtDC_NW(*CorrectScodeP, 1);
      }
      // The address pass moves the DC line, the label and the other program.
      SrcDataW& ln = BasicDataP->vecSrcW[1];
      // The same addresses that the address pass would give. A word that kept its old address 101
      // would break the check that words start at 207.
      ln.RelAdr = 7;
      ln.AbAdr = 207;
      BasicDataP->vecSrcW[2].AbAdr = 230;
      BasicDataP->vecPrgW[1].AbAdrAtStart = 250;
      // The extra space makes the stored operand text differ from what either run writes back.
      if (c.operandTextTouched) ln.OprndComStr = L"1, LBL";
      // Cleared so that only the compared run can set it, not the checks' run over program 0.
      BasicDataP->vecPrgW[1].IsCalled = false;
      // Counts and records are measured as differences from here, leaving out what the checks
      // added.
      const int errors = CorrectScodeP->ErrorKazu;
      const int notes = CorrectScodeP->NoteKazu;
      const size_t records = MsgStoreP->Records.size();
      plat::ConCapture cap;
      if (link == 1) {
        SetMryInAtDCLinkNW(*CorrectScodeP, 0);
      } else {
        SetMryInAtDC_NW(*CorrectScodeP, 0);
      }
      back[link] = ReadLine(kEngs[0], 1);
      said[link] = cap.Text();
      kept[link] = KeptSince(records);
      counts[link][0] = CorrectScodeP->ErrorKazu - errors;
      counts[link][1] = CorrectScodeP->NoteKazu - notes;
      called[link] = BasicDataP->vecPrgW[1].IsCalled;
    }
    // The case's own list pins the values, so the two runs cannot agree on something wrong.
    EXPECT_EQ(back[1].recWords, c.words);
    // Each word address counts up from the moved line's 207.
    for (size_t k = 0; k < back[1].recAdr.size(); ++k) EXPECT_EQ(back[1].recAdr[k], 207 + static_cast<int>(k));
    EXPECT_EQ(back[1].recWords, back[0].recWords);
    EXPECT_EQ(back[1].recAdr, back[0].recAdr);
    EXPECT_EQ(back[1].recTexts, back[0].recTexts);
    EXPECT_EQ(back[1].values, back[0].values);
    EXPECT_EQ(back[1].kinds, back[0].kinds);
    EXPECT_EQ(back[1].chars, back[0].chars);
    EXPECT_EQ(back[1].words, back[0].words);
    EXPECT_EQ(back[1].count, back[0].count);
    EXPECT_EQ(back[1].inUse, back[0].inUse);
    EXPECT_EQ(back[1].oprndCom, back[0].oprndCom);
    // Identical console text, kept records and counts show that no report was skipped on the
    // second look.
    EXPECT_EQ(said[1], said[0]);
    EXPECT_EQ(kept[1], kept[0]);
    EXPECT_EQ(counts[1][0], counts[0][0]);
    EXPECT_EQ(counts[1][1], counts[0][1]);
    EXPECT_EQ(called[1], called[0]);
  }
  ResetForRequest({.lang = 1});
}

// A run over a line whose constants changed since the last run leaves exactly the
// records a first run over the new constants makes: none of the old ones is kept, not
// even when the run stops at a constant of no kind.
TEST(DcWords, ARunAfterAChangeKeepsNothingOld) {
  struct Change {
    std::vector<std::string> before, after;
  };
  const Change kChanges[] = {
      {{"'ABCD'", "LBL", "3"}, {"'AB'"}},
      {{"'ABCD'", "7"}, {"'AB'", "?", "9"}},
      {{"1"}, {"'XYZ'", "#0010", "LBL"}},
      {{"'ABC'", "2"}, {"-4", "'Q'"}},
  };
  for (const Eng& e : kEngs) {
    for (const Change& c : kChanges) {
      SCOPED_TRACE(std::string(e.name) + " " + c.after.front());
      // The console stays captured for the whole case. Only the line's contents are compared.
      plat::ConCapture quiet;
      ResetForRequest({.lang = 1, .checkerTables = false});
      PutFile(e, File(c.after));
      // The fresh run over the new constants is the reference that the changed line must match.
      RunDc(e, 0);
      const LineBack fresh = ReadLine(e, 1);
      ResetForRequest({.lang = 1, .checkerTables = false});
      PutFile(e, File(c.before));
      RunDc(e, 0);
      // The same line record, its constants replaced.
      auto refill = [&](auto& lines, auto conv) {
        auto& items = lines[1].vecOprndAtDC;
        items.clear();
        for (const std::string& t : c.after) {
          items.emplace_back();
          items.back().Text = conv(t);
        }
      };
      if (e.wide) {
        // The wide store holds wide item texts, so each CP932 text is widened. The narrow store
        // takes the text as it is.
        refill(BasicDataP->vecSrcW, &MbStrToWStr);
      } else {
        refill(BasicDataP->vecSrcA, &Same);
      }
      // This run must drop every word and record left by the old constants. An example is the four
      // character words of 'ABCD' that 'AB' now replaces.
      RunDc(e, 0);
      const LineBack again = ReadLine(e, 1);
      EXPECT_EQ(again.words, fresh.words);
      EXPECT_EQ(again.recWords, fresh.recWords);
      EXPECT_EQ(again.recTexts, fresh.recTexts);
      // The addresses must match as well, so the new words start again at the line's address.
      EXPECT_EQ(again.recAdr, fresh.recAdr);
      EXPECT_EQ(again.values, fresh.values);
    }
  }
}

// A fault on one DC line leaves the next DC line of the program to be built without
// a word of complaint; at a constant of no kind the narrow members give up on the
// program instead.
TEST(DcWords, AFaultStaysOnItsLine) {
  for (const Eng& e : kEngs) {
    // The empty fault is reported by every member. The "@1" fault is reported only by the wide
    // member, while the narrow members return -1.
    for (const char* fault : {"", "@1"}) {
      SCOPED_TRACE(std::string(e.name) + " \"" + fault + "\"");
      ResetForRequest({.lang = 1, .checkerTables = false});
      PutFile(e, {{"MAIN",
                   0,
                   {{"MAIN", "START"}, {"", "DC", {"1", fault, "2"}}, {"", "DC", {"4", "5"}}, {"", "END"}},
                   {0, 1, 2}}});
      plat::ConCapture cap;
      RunDc(e, 0);
      const LineBack next = ReadLine(e, 2);
      if (e.wide || *fault == '\0') {
        EXPECT_EQ(next.values, (std::vector<int>{4, 5}));
        EXPECT_EQ(next.words, 2);
        EXPECT_EQ(CorrectScodeP->ErrorKazu, 1);
      } else {
        EXPECT_EQ(next.values, (std::vector<int>{0, 0}));
        EXPECT_EQ(next.words, 0);
        EXPECT_EQ(cap.Text(), "");
      }
    }
  }
}

TEST(DcWords, AProgramWithoutDcLinesIsLeftAlone) {
  for (const Eng& e : kEngs) {
    SCOPED_TRACE(e.name);
    ResetForRequest({.lang = 1, .checkerTables = false});
    // The only line between START and END is a DS line with one operand.
    PutFile(e, {{"MAIN", 0, {{"MAIN", "START"}, {"", "DS", {"9"}, "1"}, {"", "END"}}, {0, 1}}});
    // A program with no DC line returns 0 and leaves the DS line's one item at value 0, with no
    // words and no count.
    EXPECT_EQ(RunDc(e, 0), 0);
    const LineBack b = ReadLine(e, 1);
    EXPECT_EQ(b.values, (std::vector<int>{0}));
    EXPECT_EQ(b.words, 0);
    EXPECT_EQ(b.count, 0);
    // A program index outside the file does nothing either.
    EXPECT_EQ(RunDc(e, 5), 0);
    EXPECT_EQ(RunDc(e, -1), 0);
  }
}

TEST(DcWords, CharacterSplittersOfOneItem) {
  // The wide splitter returns the word count and stores one code per character. The doubled
  // apostrophe becomes a single 39.
  ConstItemW w;
  w.Text = L"'It''s'";
  EXPECT_EQ(CharConstToWordsW(w), 4);
  ASSERT_EQ(w.vecCharWord.size(), 4u);
  EXPECT_EQ(w.vecCharWord[2].Code, 39);
  // The narrow item's splitter reads the widened text, so TextW is set from Text before the call.
  ConstItemA a;
  a.Text = "'あ'";
  a.TextW = MbStrToWStr(a.Text);
  EXPECT_EQ(GetCharConstMozi(a), 1);
  // The character's word is its wide code, the same 0x3042 the tables expect for あ, not its CP932
  // bytes.
  EXPECT_EQ(a.vecCharWord[0].Code, 0x3042);
}

}  // namespace
