/*
 * Checks the opcode members CkOpStrNW, CkOpStrNACS and op30 against small whole programs. Each
 * test resets the shared stores for a request language, loads lines, splits their fields and runs
 * one member while a console capture collects what it prints. The test then compares the result,
 * the printed text, the error count in CorrectScodeP->ErrorKazu, the opcode numbers left in
 * BasicDataP's wide and narrow line records, and the records in MsgStoreP with expected values.
 * The macros build the expected English and Japanese report texts, which differ a little between
 * the members, so one case table can hold each member's own output.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SplitFieldsKit.h"
#include "analysis/OpNumber.h"
#include "analysis/OpText.h"
#include "analysis/SplitFields.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/MsgStore.h"

using namespace fieldtest;

namespace {

using OpText = Fixture;

// NaW, NWW and WP share the first member, AP and NA the second.
enum Member { kNW, kNA, kNH, kMembers };
// Names are used only in the failure trace and follow the Member order; kMembers is both the array
// size and the loop bound.
const char* const kMemberName[kMembers] = {"CkOpStrNW", "CkOpStrNACS", "op30"};

// One program over all lines; the split gives the line records their opcodes, NH
// takes them from its rows itself.
int RunCheck(Member m, const std::vector<std::wstring>& lines) {
  // The whole list forms one program whose range runs from index 0 to the last index, so the END
  // line lies inside it.
  Load(lines, {{0, static_cast<int>(lines.size()) - 1}});
  // Both widths are split because NW reads the wide records and NA the narrow ones, as the
  // numbering test shows with vecSrcW and vecSrcA.
  SplitLineFieldsW(0);
  SplitLineFieldsA(0);
  switch (m) {
    // NW and op30 take the CorrectScode object by reference; NA takes only the program number.
    case kNW: return CkOpStrNW(*CorrectScodeP, 0);
    case kNA: return CkOpStrNACS(0);
    // Any other value, which here is only kNH, runs op30.
    default: return op30(*CorrectScodeP, 0);
  }
}

#define UNK_EN(n, op) L"Error : line " n L" \"" op L"\"  is not either assembler instruction, machine instruction, or macro instruction.  \n"
// This is op30's form of the same report: a colon follows the number, and single quotes surround
// the opcode.
#define UNK_NH_EN(n, op) L"Error : line " n L": '" op L"' is not either assembler instruction, machine instruction, or macro instruction.  \n"
// This Japanese body is shared by UNK_JA and UNK_NH_JA, which differ only in the extra " : " that
// op30 puts after the line number.
#define UNK_JA_BODY(op) L" \"" op L"\"  は アセンブラ命令 でも 機械語命令 でも マクロ命令 でもない。  正しい 命令語 の記述が必要です。 \n"
#define UNK_JA(n, op) L"エラー： " n L" 行目： " UNK_JA_BODY(op)
#define UNK_NH_JA(n, op) L"エラー： " n L" 行目： : " UNK_JA_BODY(op)
#define COMMA_EN L"Error : line 2: A space is expected at the right side of the opcode. A comma is of no use. "
#define COMMA_JA L"エラー： 2 行目： 演算子の右は空白にする。コンマは不要です。 "
// This tail is shared by all three glued comment-mark hints.
#define EXAMPLES_EN L"Example 1: RPUSH ;Comments (Good)\nExample 2: RPUSH;Comments  (Error)\nSpec. 2. 1, Table (4) Row 3.\n"
// This is NW's glued hint; form is the quoted text, a blank then the opcode and the semicolon, and
// the sentence carries inner line breaks.
#define GLUED_NW_EN(form)                                                                        \
  L"Error :  \"" form L"\" : \nNOP, RPUSH, RPOP, RET, and END do not take any operand, but a space at the right " \
  L"side. \nOne space or more are expected between the opcode and a comment mark(;).\n" EXAMPLES_EN
// NA's hint uses NW's words with fewer line breaks and no comma before "and END".
#define GLUED_NA_EN(form)                                                                                        \
  L"Error :  \"" form L"\" : NOP, RPUSH, RPOP, RET and END do not take any operand, but a space. One space or more " \
  L"are expected between the opcode and a comment mark(;).\n" EXAMPLES_EN
// op30's hint quotes no text and uses its own opening words.
#define GLUED_NH_EN                                                                                                \
  L"These opcodes such as NOP, RPUSH, RPOP, RET, END do not take any operand. One space or more are expected between " \
  L"the opcode and a comment mark(;).\n" EXAMPLES_EN
#define DCDS_EN                                                                                                       \
  L"Error : line 3: Both DC and DS are assembler instructions. They should be described between all the machine "     \
  L"instructions and END assembler instruction. (Spec. of plenkor) It improves readability of the source codes. \n"

// Each case holds one program and, per member in Member order, the expected printed text, return
// value and final error count.
struct Case {
  const char* name;
  std::vector<std::wstring> lines;  // one program, START to END
  // A value of 1 selects the English texts, and 0 selects the Japanese ones.
  int lang;
  const wchar_t* text[kMembers];
  // NW and NA return minus the error count, or 0 when there is none; op30 returns 1 once it has
  // found an error and 0 otherwise.
  int result[kMembers];
  int errors[kMembers];
};

// Each case covers one way an opcode line can be right or wrong. For example, " LD, GR1,A" gives
// NW the unknown-opcode and comma reports, so it counts 2 errors and returns -2, while op30 counts
// 2 errors and returns 1.
const Case kCases[] = {
    {"every opcode known", {L"P START", L" LD GR1,A", L" RET", L"A DC 1", L" DS 2", L" END"}, 1,
     {L"", L"", L""}, {0, 0, 0}, {0, 0, 0}},
    {"EXIT is known to NH only", {L"P START", L" EXIT", L" END"}, 1,
     {UNK_EN(L"2", L"EXIT"), UNK_EN(L"2", L"EXIT"), L""}, {-1, -1, 0}, {1, 1, 0}},
    {"small letters", {L"P START", L" ld GR1,A", L" END"}, 1,
     {UNK_EN(L"2", L"ld") L"Error : line 2: There is a small letter in ld. \n",
      UNK_EN(L"2", L"ld") L"Error : line 2: There is a small letter in ld. \n",
      UNK_NH_EN(L"2", L"ld") L"Error : line 2: There is a small letter in ld. \n"},
     {-2, -2, 1}, {2, 2, 1}},
    {"small letters, Japanese", {L"P START", L" ld GR1,A", L" END"}, 0,
     {UNK_JA(L"2", L"ld") L"エラー： 2 行目： : 演算子 ld の中に小文字がある。\n",
      UNK_JA(L"2", L"ld") L"エラー： 2 行目： : 演算子 ld の中に小文字がある。\n",
      UNK_NH_JA(L"2", L"ld") L"エラー： 2 行目： : 演算子 ld の中に小文字がある。\n"},
     {-2, -2, 1}, {2, 2, 1}},
    // Only the wide member ends the comma line.
    {"comma right of the opcode", {L"P START", L" LD, GR1,A", L" END"}, 1,
     {UNK_EN(L"2", L"LD,") COMMA_EN L"\n", UNK_EN(L"2", L"LD,") COMMA_EN, UNK_NH_EN(L"2", L"LD,") COMMA_EN},
     {-2, -2, 1}, {2, 2, 2}},
    {"comma right of the opcode, Japanese", {L"P START", L" LD, GR1,A", L" END"}, 0,
     {UNK_JA(L"2", L"LD,") COMMA_JA L"\n", UNK_JA(L"2", L"LD,") COMMA_JA, UNK_NH_JA(L"2", L"LD,") COMMA_JA},
     {-2, -2, 1}, {2, 2, 2}},
    {"operands glued to the opcode: no comma error", {L"P START", L" LD,GR1,A", L" END"}, 1,
     {UNK_EN(L"2", L"LD,GR1,A"), UNK_EN(L"2", L"LD,GR1,A"),
      L"Error : line 2:  \"LD,GR1\" : There does not exist any operator which consists of more than 5 characters. \n"},
     {-1, -1, 1}, {1, 1, 1}},
    {"comment mark glued to NOP", {L"P START", L" NOP;", L" END"}, 1,
     {UNK_EN(L"2", L"NOP;") GLUED_NW_EN(L" NOP;"), UNK_EN(L"2", L"NOP;") GLUED_NA_EN(L" NOP;"),
      UNK_NH_EN(L"2", L"NOP;") GLUED_NH_EN},
     {-3, -3, 1}, {3, 3, 1}},
    {"comment glued to NOP: too long for NH", {L"P START", L" NOP;COMMENT", L" END"}, 0,
     {UNK_JA(L"2", L"NOP;COMMENT")
          L"エラー：  \" NOP;\" \n"
          L"オペランドをとらない命令（NOP, RPUSH, RPOP, RET, END）の右に記述する\n"
          L"コメントには、命令の直後にひとつ以上の空白と セミコロン; が必要。\n"
          L"例１： RPUSH; GR1 - GR7　の内容をスタックへ格納(正）\n"
          L"例２： RPUSH;GR1-GR7　の内容をスタックへ格納 (誤）\n"
          L"仕様２．１（４）表の３行目\n",
      UNK_JA(L"2", L"NOP;COMMENT")
          L"エラー：  \" NOP;\" オペランドをとらない命令（NOP, RPUSH, RPOP, RET, END）の右に記述する"
          L"コメントには、命令の直後にひとつ以上の空白と セミコロン; が必要。\n"
          L"例１： RPUSH ;GR1-GR7　の内容をスタックへ格納 (正）\n"
          L"例２： RPUSH;GR1-GR7　の内容をスタックへ格納 (誤）\n"
          L"仕様２．１（４）表の３行目\n",
      L"エラー： 2 行目： 5 文字を超える演算子は存在しない。 \"NOP;CO\"  \n"},
     {-3, -3, 1}, {3, 3, 1}},
    // The hint quotes the blank form for the tab form too; NH does not look at END.
    {"END line keeps its comment", {L"P START", L" RET", L"\tEND;X"}, 1,
     {UNK_EN(L"3", L"END;X") GLUED_NW_EN(L" END;"), UNK_EN(L"3", L"END;X") GLUED_NA_EN(L" END;"), L""},
     {-3, -3, 0}, {3, 3, 0}},
    {"RET only inside a comment is no glued comment mark", {L"P START", L" RETX ;see RET;", L" END"}, 1,
     {UNK_EN(L"2", L"RETX"), UNK_EN(L"2", L"RETX"), UNK_NH_EN(L"2", L"RETX")}, {-1, -1, 1}, {1, 1, 1}},
    {"RET inside a character constant is none either", {L"P START", L" RETX 'A RET;'", L" END"}, 1,
     {UNK_EN(L"2", L"RETX"), UNK_EN(L"2", L"RETX"), UNK_NH_EN(L"2", L"RETX")}, {-1, -1, 1}, {1, 1, 1}},
    {"END glued to a comment mark as an operand is none either", {L"P START", L" ENDX END;", L" END"}, 1,
     {UNK_EN(L"2", L"ENDX"), UNK_EN(L"2", L"ENDX"), UNK_NH_EN(L"2", L"ENDX")}, {-1, -1, 1}, {1, 1, 1}},
    {"two unknown opcodes: the line members stop at the first", {L"P START", L" BAR", L" FOO", L" END"}, 1,
     {UNK_EN(L"2", L"BAR"), UNK_EN(L"2", L"BAR"), UNK_NH_EN(L"2", L"BAR") UNK_NH_EN(L"3", L"FOO")},
     {-1, -1, 1}, {1, 1, 2}},
    // The second byte of this katakana is a small c in ASCII: it is no letter.
    {"full-width letters are no small letters", {L"P START", L" ツ", L" END"}, 1,
     {UNK_EN(L"2", L"ツ"), UNK_EN(L"2", L"ツ"), UNK_NH_EN(L"2", L"ツ")}, {-1, -1, 1}, {1, 1, 1}},
    {"DS before an instruction", {L"P START", L" DS 1", L" LD GR1,A", L" END"}, 1,
     {L"", L"", DCDS_EN}, {0, 0, 1}, {0, 0, 1}},
    {"DS before an instruction, Japanese", {L"P START", L" DS 1", L" LD GR1,A", L" END"}, 0,
     {L"", L"",
      L"エラー： 3 行目： DC と DS の 非実行文は、ソースコードを読みやすくするために、 END アセンブラ命令の直前にまとめて"
      L"記述する（独自仕様）。 Ｃ言語でも同様の理由で関数の前半に定義文をまとめる。\n"},
     {0, 0, 1}, {0, 0, 1}},
};

// Every case is run against every member.
TEST_F(OpText, EveryMemberOverTheCases) {
  for (const Case& c : kCases) {
    for (int m = 0; m < kMembers; ++m) {
      // The trace names both the case and the member, so a failure shows which pair went wrong.
      SCOPED_TRACE(std::string(c.name) + " / " + kMemberName[m]);
      // The test resets before each member because the stores and the error count are shared
      // between runs.
      ResetForRequest({.lang = c.lang, .nhRows = true});
      plat::ConCapture cap;
      EXPECT_EQ(RunCheck(static_cast<Member>(m), c.lines), c.result[m]);
      // U8 converts the wide expectation so that it compares with the captured narrow text.
      EXPECT_EQ(cap.Text(), U8(c.text[m]));
      EXPECT_EQ(CorrectScodeP->ErrorKazu, c.errors[m]);
      // Only NW stores message records; NA and op30 leave the store empty in every case.
      if (m != kNW) {
        EXPECT_TRUE(MsgStoreP->Records.empty());
      }
    }
  }
}

// The steps after the check take a numbered opcode's row by its number: the number
// must name exactly the text on the line, and a line whose opcode the check did not
// know (or did not reach) must carry none, so that its text is looked up.
TEST_F(OpText, NumbersEachKnownOpcodeByItsName) {
  std::vector<std::wstring> known;
  // The names are widened byte by byte from the narrow kOpNames.
  for (std::string_view n : kOpNames) known.emplace_back(n.begin(), n.end());
  for (size_t i = 0; i < known.size(); ++i) {
    const std::wstring& op = known[i];
    SCOPED_TRACE(std::string(kOpNames[i]));
    for (Member m : {kNW, kNA}) {
      ResetForRequest({.lang = 1});
      plat::ConCapture cap;
      // The operand X gives each opcode something on its right; the line under test is index 1.
      const int r = RunCheck(m, {L"P START", L" " + op + L" X", L" END"});
      // OpNr is read from the record of the width that the member works on.
      const uint8_t nr = m == kNW ? BasicDataP->vecSrcW[1].OpNr : BasicDataP->vecSrcA[1].OpNr;
      // EXIT is the one name these members do not know.
      if (op == L"EXIT") {
        EXPECT_LT(r, 0);
        EXPECT_EQ(nr, 0);
      } else {
        EXPECT_EQ(r, 0);
        // Numbers are 1-based positions in kOpNames, so 0 means unnumbered; LD is first, as the
        // OpNr 1 check below shows.
        EXPECT_EQ(nr, i + 1);
      }
    }
  }
  // These are small letters, a glued comma, an extra letter, a prefix, full-width letters, an
  // overlong name and a glued comment mark; none may get a number.
  const std::vector<std::wstring> unknown = {L"ld", L"LD,", L"LDX", L"L", L"ＬＤ", L"RPUSHXYZ", L"NOP;"};
  for (const std::wstring& op : unknown) {
    for (Member m : {kNW, kNA}) {
      ResetForRequest({.lang = 1});
      plat::ConCapture cap;
      // A known LD line comes first, so numbering is seen working in the same run as the failure.
      RunCheck(m, {L"P START", L" LD GR1,A", L" " + op, L" END"});
      const auto& w = BasicDataP->vecSrcW;
      const auto& a = BasicDataP->vecSrcA;
      EXPECT_EQ(m == kNW ? w[1].OpNr : a[1].OpNr, 1);
      // The END line after the unknown one also stays 0, because the member stops at the first
      // unknown opcode.
      EXPECT_EQ(m == kNW ? w[2].OpNr : a[2].OpNr, 0);
      EXPECT_EQ(m == kNW ? w[3].OpNr : a[3].OpNr, 0);
    }
  }
}

TEST_F(OpText, WideRecordsOfEveryReportButTheComma) {
  ResetForRequest({.lang = 1, .nhRows = true});
  plat::ConCapture cap;
  // Unknown opcode, small letter; the comma is told but not kept.
  RunCheck(kNW, {L"P START", L" nop, X", L" END"});
  // Three errors are counted (unknown opcode, small letter and comma), yet only two records
  // follow.
  EXPECT_EQ(CorrectScodeP->ErrorKazu, 3);
  ASSERT_EQ(MsgStoreP->Records.size(), 2u);
  const TMsgRecW& unk = MsgStoreP->Records[0];
  EXPECT_EQ(unk.Kind, 100);
  EXPECT_EQ(unk.Line, 1);
  EXPECT_EQ(unk.Head, L"Error: ");
  // The stored text starts at the quoted opcode; the head is kept apart in Head.
  EXPECT_EQ(unk.Text[0], L" \"nop,\"  is not either assembler instruction, machine instruction, or macro instruction.  ");
  EXPECT_EQ(MsgStoreP->Records[1].Text[0], L"There is a small letter in nop,. ");
  // Unknown opcode and the six lines of the glued comment mark.
  ResetForRequest({.lang = 1, .nhRows = true});
  RunCheck(kNW, {L"P START", L" RET;", L" END"});
  ASSERT_EQ(MsgStoreP->Records.size(), 2u);
  // Replay prints each record's text and then an empty line, so the unknown report comes first and
  // the glued hint follows with its inner breaks.
  EXPECT_EQ(Replay(), U8(L" \"RET;\"  is not either assembler instruction, machine instruction, or macro instruction.  \n\n"
                         L" \" RET;\" : \nNOP, RPUSH, RPOP, RET, and END do not take any operand, but a space at the right "
                         L"side. \nOne space or more are expected between the opcode and a comment mark(;).\n" EXAMPLES_EN
                         L"\n"));
  ResetForRequest({.lang = 0, .nhRows = true});
  plat::ConCapture again;  // the replay ended the first capture
  RunCheck(kNW, {L"P START", L" L　D", L" END"});
  EXPECT_EQ(MsgStoreP->Records.back().Text[0], L"Error: 全角の空白文字がある。");
}

TEST_F(OpText, ResultCountsErrorsFoundBefore) {
  ResetForRequest({.lang = 1, .nhRows = true});
  // The result reflects the whole ErrorKazu, not only this call's errors: 5 earlier errors plus 1
  // unknown opcode gives -6.
  CorrectScodeP->ErrorKazu = 5;
  plat::ConCapture cap;
  EXPECT_EQ(RunCheck(kNW, {L"P START", L" FOO", L" END"}), -6);
  ResetForRequest({.lang = 1, .nhRows = true});
  CorrectScodeP->ErrorKazu = 5;
  EXPECT_EQ(RunCheck(kNA, {L"P START", L" FOO", L" END"}), -6);
  // NH stops on errors the label check counted just before.
  ResetForRequest({.lang = 1, .nhRows = true});
  CorrectScodeP->ErrorKazu = 1;
  EXPECT_EQ(RunCheck(kNH, {L"P START", L" NOP", L" END"}), 1);
  // The capture holds the reports of both earlier runs and nothing from op30, which returned 1
  // without printing.
  EXPECT_EQ(cap.Text(), U8(UNK_EN(L"2", L"FOO") UNK_EN(L"2", L"FOO")));
}

// However long the opcode, the comma at its end is found.
TEST_F(OpText, LongOpcodeWithComma) {
  // The opcode is 150 letters and then a comma, so the comma search must walk far past any real
  // opcode length.
  std::wstring op(150, L'A');
  op += L',';
  // Only NW and NA run here, because the loop stops before kNH.
  for (int m = 0; m < kNH; ++m) {
    SCOPED_TRACE(kMemberName[m]);
    ResetForRequest({.lang = 1, .nhRows = true});
    plat::ConCapture cap;
    EXPECT_EQ(RunCheck(static_cast<Member>(m), {L"P START", L" " + op + L" GR1", L" END"}), -2);
    const std::wstring unk = L"Error : line 2 \"" + op +
                             L"\"  is not either assembler instruction, machine instruction, or macro instruction.  \n";
    // The expected output is the unknown report, then the comma report, then NW's extra newline.
    EXPECT_EQ(cap.Text(), U8(unk + COMMA_EN + (m == kNW ? L"\n" : L"")));
  }
}

TEST_F(OpText, FullWidthBlankInTheOpcode) {
  // Each line member has its own full-width blank report, and the two differ only in the case of
  // "byte"; op30 has none.
  const char* const own[kMembers] = {"Error: 2-Byte Space\n", "Error: 2-byte Space\n", nullptr};
  for (int m = 0; m < kMembers; ++m) {
    SCOPED_TRACE(kMemberName[m]);
    ResetForRequest({.lang = 1, .nhRows = true});
    plat::ConCapture cap;
    RunCheck(static_cast<Member>(m), {L"P START", L" L　D", L" END"});
    const std::string text = cap.Text();
    // All three members print the shared report about the 2-byte space in the word.
    EXPECT_NE(text.find("2-byte space in the word"), std::string::npos) << text;
    if (own[m] != nullptr) {
      EXPECT_NE(text.find(own[m]), std::string::npos) << text;
      // The three errors are the unknown opcode, the shared full-width report and the member's own
      // report.
      EXPECT_EQ(CorrectScodeP->ErrorKazu, 3);
    } else {
      EXPECT_EQ(CorrectScodeP->ErrorKazu, 2);  // unknown opcode and the full-width check
    }
  }
  ResetForRequest({.lang = 0, .nhRows = true});
  plat::ConCapture cap;
  RunCheck(kNW, {L"P START", L" L　D", L" END"});
  EXPECT_NE(cap.Text().find(U8(L"Error: 全角の空白文字がある。\n")), std::string::npos);
}

TEST_F(OpText, NhStopsOnceMoreThanThreeErrorsAreCounted) {
  ResetForRequest({.lang = 1, .nhRows = true});
  plat::ConCapture cap;
  // There are five unknown lines, but op30 stops after the fourth report because the count has
  // passed 3, so A5 is never reported.
  EXPECT_EQ(RunCheck(kNH, {L"P START", L" A1", L" A2", L" A3", L" A4", L" A5", L" END"}), 1);
  EXPECT_EQ(CorrectScodeP->ErrorKazu, 4);
  EXPECT_EQ(cap.Text(), U8(UNK_NH_EN(L"2", L"A1") UNK_NH_EN(L"3", L"A2") UNK_NH_EN(L"4", L"A3") UNK_NH_EN(L"5", L"A4")));
}

TEST_F(OpText, NhOpcodeTableCoversTheWholeFile) {
  ResetForRequest({.lang = 1, .nhRows = true});
  plat::ConCapture cap;
  Load({L"P START", L" RET", L" ", L" END", L"Q START", L" TOOLONG", L" END"}, {{0, 3}, {4, 6}});
  // These are stale values in row 2, the row of the line that holds only a blank.
  CorrectScodeP->word_kazu[2] = 9;
  std::strcpy(CorrectScodeP->OpChH[2], "OLD");
  EXPECT_EQ(op30(*CorrectScodeP, 0), 1);
  // An opcode longer than 5 characters is quoted cut to 6, so TOOLONG becomes TOOLON.
  EXPECT_EQ(cap.Text(), U8(L"Error : line 6:  \"TOOLON\" : There does not exist any operator which consists of more than 5 characters. \n"));
  EXPECT_EQ(CorrectScodeP->ErrorKazu, 1);
  EXPECT_STREQ(CorrectScodeP->OpChH[1], "RET");
  // A row whose line is only a blank is cleared to an empty opcode and a word count of 0.
  EXPECT_STREQ(CorrectScodeP->OpChH[2], "");
  EXPECT_EQ(CorrectScodeP->word_kazu[2], 0);

  ResetForRequest({.lang = 1, .nhRows = true});
  Load({L"P START", L" RET", L"LOOP", L" END"}, {{0, 3}});
  std::strcpy(CorrectScodeP->OpChH[2], "KEPT");  // a row without a blank keeps its entry
  EXPECT_EQ(op30(*CorrectScodeP, 0), 1);
  EXPECT_STREQ(CorrectScodeP->OpChH[2], "KEPT");
  // The row after the last line, row 4 here, gets 0xFF as its first byte.
  EXPECT_EQ(static_cast<unsigned char>(CorrectScodeP->OpChH[4][0]), 0xFFu);
}

TEST_F(OpText, NhFirstDcDsLine) {
  struct {
    std::vector<std::wstring> lines;
    int def;
  } const cases[] = {
      {{L"P START", L" RET", L"A DC 1", L"B DS 1", L" END"}, 2},
      {{L"P START", L" RET", L" END"}, 2},
  };
  for (const auto& c : cases) {
    ResetForRequest({.lang = 1, .nhRows = true});
    Load(c.lines, {{0, static_cast<int>(c.lines.size()) - 1}});
    CorrectScodeP->CurPrgNr = 0;
    EXPECT_EQ(op30(*CorrectScodeP, 0), 0);
    // This is the first DC or DS line at index 2, or the END line at index 2 when the program has
    // neither.
    EXPECT_EQ(CorrectScodeP->CurDefLine, c.def);
    // With CurPrgNr set to 0, slot 0 of both DefLineList arrays receives the same line.
    EXPECT_EQ(CorrectScodeP->DefLineList[0], c.def);
    EXPECT_EQ(BasicDataP->DefLineList[0], c.def);
  }
  // Past the tables: nothing written out of bounds.
  ResetForRequest({.lang = 1, .nhRows = true});
  Load({L"P START", L" RET", L" END"}, {{0, 2}});
  // The program number kNhPrgSlots + 3 lies past the slot tables, yet op30 still returns 0 and
  // sets CurDefLine.
  EXPECT_EQ(op30(*CorrectScodeP, kNhPrgSlots + 3), 0);
  EXPECT_EQ(CorrectScodeP->CurDefLine, 2);
}

TEST_F(OpText, HintMembersOnLinesOutsideTheStore) {
  // Each hint and check member returns 0 for a line index past the end of the store or below 0.
  EXPECT_EQ(RemoveNoOprndOpSemiColnNW(*CorrectScodeP, 4), 0);
  EXPECT_EQ(RemoveNoOprndOpSemiColnNACS(*CorrectScodeP, -1), 0);
  EXPECT_EQ(AnalystOPNWCS(*CorrectScodeP, 4), 0);
  EXPECT_EQ(AnalystOP(*CorrectScodeP, kNhLines), 0);
  EXPECT_EQ(CkOpStrNW(*CorrectScodeP, 2), 0);
  EXPECT_EQ(CkOpStrNACS(-1), 0);
}

}  // namespace
