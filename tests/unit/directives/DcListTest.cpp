// A DC operand list over every engine's member: presence, the comma and blank rules
// with their rewriting, and the items the split leaves (each then checked).
#include "DcTestKit.h"
#include "directives/DcList.h"
#include "directives/DcSplit.h"

namespace {

using namespace dctest;

// Runs engine e's list member on kLine; NH's dc40N also gets the length of kNhHead, while the
// other members get only the line.
int RunMember(int e) {
  TCorrectScode& cs = *CorrectScodeP;
  switch (e) {
    case kNW: return OprndAtDC_NWCS(cs, kLine);
    case kWP: return OprndAtDC_NWPCS(cs, kLine);
    case kNA: return OprndAtDC_NACS(cs, kLine);
    case kAP: return OprndAtDC_APCS(cs, kLine);
    default: return dc40N(cs, kLine, static_cast<int>(kNhHead.size()));
  }
}

using Items = std::array<std::vector<std::string>, kEngs>;

// The items of the texts as each engine keeps them: a character constant is
// "CharConst", any other "Const" in the wide records and "AdrConst" in the narrow
// ones; NH keeps rows only.
Items ItemsFor(const std::vector<std::string>& texts, const std::vector<std::string>& nh) {
  // Expected items are written "text|tag", the form ItemsOf gives back. Any text starting with an
  // apostrophe is tagged "CharConst" by every record-based engine, and an empty text gets the
  // ordinary tag. NH rows carry "|-" because they have no tag. For example, "5" becomes "5|Const"
  // for NW and WP, "5|AdrConst" for NA and AP, and "5|-" for NH.
  Items out;
  for (const std::string& t : texts) {
    const bool chars = !t.empty() && t[0] == '\'';
    out[kNW].push_back(t + (chars ? "|CharConst" : "|Const"));
    out[kWP].push_back(t + (chars ? "|CharConst" : "|Const"));
    out[kNA].push_back(t + (chars ? "|CharConst" : "|AdrConst"));
    out[kAP].push_back(t + (chars ? "|CharConst" : "|AdrConst"));
  }
  for (const std::string& t : nh) out[kNH].push_back(t + "|-");
  return out;
}
// Used where NH's rows hold the same texts as the records of the other engines.
Items ItemsFor(const std::vector<std::string>& texts) { return ItemsFor(texts, texts); }

// Gives each engine its own text, in engine order NW, WP, NA, AP, NH, each passed through U8.
Texts Per(const std::string& nw, const std::string& wp, const std::string& na, const std::string& ap,
          const std::string& nh) {
  return {U8(nw), U8(wp), U8(na), U8(ap), U8(nh)};
}
// The four record-based engines share one expected field after the run and NH gets its own,
// because NH rewrites differently: "5," stays "5," in the records but becomes "5" in NH's row.
Texts Fields(const std::string& s, const std::string& nh) { return {s, s, s, s, nh}; }

// One row: field is the operand text put on the line; result, errors and notes are the return
// value, ErrorKazu and NoteKazu per engine; items and after are what each engine holds once the
// run is over.
struct Case {
  const char* name;
  int lang;
  std::string field;
  Texts text;
  Ints result;
  Ints errors;
  Ints notes;
  Items items;
  Texts after;
  // Only WP stores records, so this count is checked against WP alone and every other engine must
  // store none.
  int records;  // WP
};

// This head is shorter than the constants' head, with no constant number, because list faults
// concern the whole field.
#define HEAD "Error : line 5: "
#define NO_OPRND_EN HEAD "An constant operand is empty. \nAn constant operand is expected at the right side of DC instruction. \n"
#define HEX_EN                                                                                           \
  "Hex constants must have at least one hex digit. There is a space just after #. The # is a prefix of " \
  "hexadecimal number. Remove off the space at the right side of the #. \n"
// Message for a constant r that follows another with only blanks between. The rows use it for NW,
// NA, AP and NH where their texts agree, and for NH after the blank that follows "#".
#define E5_EN(r)                                                                                              \
  HEAD ": \"" r "\" : Is this a constant or a comment?  You should clarify your intention. If \"" r "\" is a " \
  "constant, a comma is needed at the left side of the constant.  If this is a comment, a semicolon is "         \
  "needed there. Multiple operands of DC insturction are separated by a comma.  Example:  LABEL DC 22, 55, "    \
  "'abc', 88 ; Comments \n"
// The trailing-comma note in the wording that NA, AP and NH share; NH quotes its row "LBL DC 5,"
// instead of the field.
#define N1_EN_NA(q)                                                                                           \
  "Note : line 5:  \"" q "\"  The comma is of no use at the end of the constant. Because there is not any " \
  "constant description at the right side of the comma. \n"

// Reading the rows: a result of 1 with no items means the member stopped at a list fault, as with
// "1,,2". A trailing comma only adds a note and keeps the item before it. "# 12" shows NH going on
// to report the blank after the number as a second error. "'AB'X,5" shows that text after a
// closing apostrophe stays in its item.
std::vector<Case> Cases() {
  const Texts none = All("");
  return {
      {"no operand", 1, "", Per(NO_OPRND_EN, NO_OPRND_EN, NO_OPRND_EN, NO_OPRND_EN, ""), {1, 1, 1, 1, 0},
       {1, 1, 1, 1, 0}, Each(0), ItemsFor({}), Fields("", ""), 0},
      {"no operand, Japanese", 0, "",
       Per("エラー： 5 行目： DC 命令 の 右に オペランド(定数) の記述がない。\n",
           "エラー： 5 行目： DC 命令 の 右に オペランド(定数) の記述がない。\n",
           "エラー： 5 行目： DC 命令 の 右に オペランド(定数) の記述がない。\n",
           "エラー： 5 行目： DC 命令 の 右に オペランド(定数) の記述がない。\n", ""),
       {1, 1, 1, 1, 0}, {1, 1, 1, 1, 0}, Each(0), ItemsFor({}), Fields("", ""), 0},
      {"three constants", 1, "1,#0001,LBL", none, Each(0), Each(0), Each(0), ItemsFor({"1", "#0001", "LBL"}),
       Fields("1,#0001,LBL", "1,#0001,LBL"), 0},
      {"a character constant keeps its doubled apostrophe and its commas", 1, "'IT''S','A,B',5", none, Each(0),
       Each(0), Each(0), ItemsFor({"'IT''S'", "'A,B'", "5"}), Fields("'IT''S','A,B',5", "'IT''S','A,B',5"), 0},
      {"two commas in a row", 1, "1,,2",
       Per(HEAD "Duplication of comma. \n", HEAD " \"1,,2\"  Duplication of comma. \n", HEAD "Duplication of comma. \n",
           HEAD "Duplication of comma. \n", HEAD "Duplication of comma. \n"),
       Each(1), Each(1), Each(0), ItemsFor({}), Fields("1,,2", "1,,2"), 1},
      {"the rules apply again after a constant, Japanese", 0, "'A',,5",
       Per("エラー： 5 行目： コンマの連続 \n", "エラー： 5 行目：  \"'A',,5\"  コンマの連続 \n", "エラー： 5 行目： コンマの連続 \n",
           "エラー： 5 行目： コンマの連続 \n", "エラー： 5 行目： コンマの連続 \n"),
       Each(1), Each(1), Each(0), ItemsFor({}), Fields("'A',,5", "'A',,5"), 1},
      {"a comma that ends the list", 1, "5,",
       Per("Note : line 5:  \"5,\"  The comma is of no use at the end of the constant. Because there is not any more "
           "constant description at the right side of the comma. \n",
           "Note : line 5: \n \"5,\"  \nThe comma is of no use at the end of the constant, because there is not any "
           "more constant description at the right side of the comma. \n",
           N1_EN_NA("5,"), N1_EN_NA("5,"), N1_EN_NA("LBL DC 5,")),
       Each(0), Each(0), Each(1), ItemsFor({"5"}), Fields("5,", "5"), 1},
      {"a comma that ends the list, Japanese", 0, "5,",
       Per("注意： 5 行目：  \"5,\"  コンマの右に 定数 がないのだからコンマは不要です。 \n",
           "注意： 5 行目： \n \"5,\"  \nコンマの右に 定数 がないのだからコンマは不要です。 \n",
           "注意： 5 行目：  \"5,\"  コンマの右に 定数 がないのだからコンマは不要です。 \n",
           "注意： 5 行目：  \"5,\"  コンマの右に 定数 がないのだからコンマは不要です。 \n",
           "注意： 5 行目：  \"LBL DC 5,\"  コンマの右に 定数 がないのだからコンマは不要です。 \n"),
       Each(0), Each(0), Each(1), ItemsFor({"5"}), Fields("5,", "5"), 1},
      {"a blank after a sign; NH drops it", 1, "+ 5",
       Per(HEAD "There is a space after a sign mark(+, -). Remove off the space123. \n",
           HEAD "\nThere is a space after a sign mark(+, -). \nRemove off the space123. \n",
           HEAD "There is a space after a sign mark(+, -). Remove off the space123. \n",
           HEAD "There is a space after a sign mark(+, -). Remove off the space123. \n", ""),
       {1, 1, 1, 1, 0}, {1, 1, 1, 1, 0}, Each(0), ItemsFor({}, {"+5"}), Fields("+ 5", "+5"), 1},
      {"a blank after a sign, Japanese", 0, "- 5",
       Per("エラー： 5 行目： 正負符号の直後に空白がある。空白を取り除くこと。\n",
           "エラー： 5 行目： \n正負符号の直後に空白がある。空白を取り除くこと。\n",
           "エラー： 5 行目： 正負符号の直後に空白がある。空白を取り除くこと。\n",
           "エラー： 5 行目： 正負符号の直後に空白がある。空白を取り除くこと。\n", ""),
       {1, 1, 1, 1, 0}, {1, 1, 1, 1, 0}, Each(0), ItemsFor({}, {"-5"}), Fields("- 5", "-5"), 1},
      {"a blank after #; NH goes on to the blank", 1, "# 12",
       Per(HEAD HEX_EN,
           HEAD " \"# 12\" \nHex constants must have at least one hex digit. \nThere is a space just after #. The # "
                "is a prefix of hexadecimal number. \nRemove off the space at the right side of the #. \n",
           HEAD HEX_EN, HEAD HEX_EN, HEAD HEX_EN E5_EN("12")),
       Each(1), {1, 1, 1, 1, 2}, Each(0), ItemsFor({}), Fields("# 12", "# 12"), 1},
      {"a blank between two constants", 1, "12 34",
       Per(E5_EN("34"),
           HEAD " \"34\" \nIs this a constant or a comment?  You should clarify your intention. \nIf  \"34\"  is a "
                "constant, \na comma is needed at the left side of the constant.  \nIf this is a comment, a semicolon "
                "is needed at the top of the comment. \nEach of the multiple operands of DC insturction is separated "
                "by a comma.  \nExample:  LABEL DC 22, 55, 'abc', 88 ; Comments \n",
           "Error : line 5:  Constant Nr=1:  \"12 34\" : There is non-numerical letter in the decimal constant. \n",
           "Error : line 5:  Constant Nr=1:  \"12 34\" : There is non-numerical letter in the decimal constant. \n",
           E5_EN("34")),
       {1, 1, 0, 0, 1}, Each(1), Each(0), [] {
         // NA and AP find no list fault in "12 34", keep it as one item and report it through the
         // decimal-constant message, returning 0. The other engines stop at the blank with no
         // items.
         Items it = ItemsFor({});
         it[kNA] = {"12 34|AdrConst"};
         it[kAP] = {"12 34|AdrConst"};
         return it;
       }(),
       Fields("12 34", "12 34"), 1},
      {"a blank between two constants, Japanese", 0, "12 34",
       Per("エラー： 5 行目： : \"34\" が定数ならば、定数の前にコンマが必要です。 定数でないならばセミコロン；を記述して明示的に注釈に"
           "すること。（推奨） 定数 DC 命令の複数のオペランドはコンマで区切る。　例： LABEL DC 22, 55, 'abc', 88 ; コメント\n",
           "エラー： 5 行目： \n \"34\"  が定数ならば、\n定数でないならばセミコロン；を記述して\n定数 DC 命令の複数のオペランドはコンマで"
           "区切る。\n　例： LABEL DC 22, 55, 'abc', 88 ; コメント\n",
           "エラー： 5 行目： 1 番目の定数： : \"12 34\" : 10進定数の中に数字以外の文字がある。\n",
           "エラー： 5 行目： 1 番目の定数： : \"12 34\" : 10進定数の中に数字以外の文字がある。\n",
           "エラー： 5 行目： : \"34\" が定数ならば、定数の前にコンマが必要です。 定数でないならばセミコロン；を記述して明示的に注釈に"
           "すること。（推奨） 定数 DC 命令の複数のオペランドはコンマで区切る。　例： LABEL DC 22, 55, 'abc', 88 ; コメント\n"),
       {1, 1, 0, 0, 1}, Each(1), Each(0), [] {
         // The same items as in the English row: one "12 34" item for NA and AP and none for the
         // others.
         Items it = ItemsFor({});
         it[kNA] = {"12 34|AdrConst"};
         it[kAP] = {"12 34|AdrConst"};
         return it;
       }(),
       Fields("12 34", "12 34"), 1},
      {"a blank after a constant with a doubled apostrophe goes; one inside stays", 1, "'A ,B''C' ,5", none,
       Each(0), Each(0), Each(0), ItemsFor({"'A ,B''C'", "5"}), Fields("'A ,B''C',5", "'A ,B''C',5"), 0},
      {"a comma first makes an empty item; NH's list ends at it", 1, ",5", none, Each(0), Each(0), Each(0),
       ItemsFor({"", "5"}, {}), Fields(",5", ",5"), 0},
      {"an unclosed constant makes no item", 1, "1,'AB", none, Each(0), Each(0), Each(0), ItemsFor({"1"}),
       Fields("1,'AB", "1,'AB"), 0},
      {"text after a constant stays with it", 1, "'AB'X,5",
       Per(HEAD " Constant Nr=1:    \"'AB'X\"   A character constant is not correctly closed. There is another "
                "character at the right side of the constant. Either a semicolon or a comma or a space is needed at "
                "the right side of the character constant. Or the literal string is not correctly closed. Note! "
                "Apostrophe.  If you want an apostrophe to appear within a character constant, you must type two "
                "apostrophes such as ('') in a row. Spec. 2.3 (4) String Constant \n",
           HEAD " Constant Nr=1:    \"'AB'X\"   A character constant is not correctly closed. There is another "
                "character at the right side of the constant. Either a semicolon or a comma or a space is needed at "
                "the right side of the character constant. Or the literal string is not correctly closed. Note! "
                "Apostrophe.  If you want an apostrophe to appear within a character constant, you must type two "
                "apostrophes such as ('') in a row. Spec. 2.3 (4) String Constant \n",
           "", "", ""),
       Each(1), Each(1), Each(0), ItemsFor({"'AB'X", "5"}), Fields("'AB'X,5", "'AB'X,5"), 0},
      // Only when the character-constant step has not tidied the field first.
      {"blanks beside commas are taken out", 1, "1 , 2, 3 ,4", none, Each(0), Each(0), Each(0),
       ItemsFor({"1", "2", "3", "4"}), Fields("1,2,3,4", "1,2,3,4"), 0},
      {"a tab after a comma: NH reads a blank-separated constant", 1, "1 ,\t2",
       Per("", "", "", "", E5_EN("2")), {0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}, Each(0), ItemsFor({"1", "2"}, {}),
       Fields("1,2", "1,,\t2"), 0},
      {"a blank and a comma at the end: no note", 1, "1 ,", none, Each(0), Each(0), Each(0), ItemsFor({"1"}),
       Fields("1,", "1,"), 0},
      {"a comma, a blank and a comma: NH takes them for two commas", 1, "1,\t,2",
       Per("", "", "", "", HEAD "Duplication of comma. \n"), {0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}, Each(0),
       ItemsFor({"1", "", "2"}, {}), Fields("1,,2", "1,\t,2"), 0},
  };
}

// Each case runs once per engine on a fresh state, with "LBL" as the program's label at position
// 1.
TEST(DcListFamily, EveryEngineMember) {
  for (const Case& c : Cases()) {
    for (int e = 0; e < kEngs; ++e) {
      SCOPED_TRACE(std::string(c.name) + " / " + EngName(e));
      ResetForRequest({.lang = c.lang, .nhRows = true});
      PutProgram(c.field, {"", "LBL"});
      int r = -9;
      const std::string text = Captured([&] { r = RunMember(e); });
      // The text is compared when this engine expects some text, when NW expects none, or for NW
      // itself. In a row where NW has a message and another engine's entry is "", that engine's
      // output is not checked, as for NA, AP and NH on "'AB'X,5". When NW expects "", every engine
      // must match exactly, so an empty entry there means nothing may be printed.
      if (!c.text[e].empty() || c.text[kNW].empty() || e == kNW) {
        EXPECT_EQ(text, c.text[e]);
      }
      EXPECT_EQ(r, c.result[e]);
      EXPECT_EQ(CorrectScodeP->ErrorKazu, c.errors[e]);
      EXPECT_EQ(CorrectScodeP->NoteKazu, c.notes[e]);
      EXPECT_EQ(ItemsOf(e), c.items[e]);
      EXPECT_EQ(FieldOf(e), c.after[e]);
      // WP stores one record per list fault or note, for example one for "5,", and the other
      // engines must store none.
      EXPECT_EQ(MsgStoreP->Records.size(), static_cast<size_t>(e == kWP ? c.records : 0));
    }
  }
  ResetForRequest({.lang = 0, .nhRows = true});
}

// WP keeps each fault of the list as a record of its printed lines.
TEST(DcListFamily, WpRecords) {
  // An English note for "5," comes first and a Japanese error for "# 12" second, each from a fresh
  // state, so each run must leave exactly one record. Its kind, head, subject and text lines are
  // checked as stored, and Text[3] is empty in both.
  ResetForRequest({.lang = 1, .nhRows = true});
  PutProgram("5,");
  Captured([] { OprndAtDC_NWPCS(*CorrectScodeP, kLine); });
  ASSERT_EQ(MsgStoreP->Records.size(), 1u);
  const TMsgRecW& n = MsgStoreP->Records[0];
  EXPECT_EQ(n.Kind, 400);
  EXPECT_EQ(n.Head, L"Note: ");
  EXPECT_EQ(n.Subject, L" \"5,\" ");
  EXPECT_EQ(n.Text[0], L"Note : line 5: ");
  EXPECT_EQ(n.Text[1], L" \"5,\"  ");
  EXPECT_EQ(n.Text[3], L"");

  // This reset also switches the language to Japanese for the second run; that run's record is
  // checked for its line number and its third text line as well.
  ResetForRequest({.lang = 0, .nhRows = true});
  PutProgram("# 12");
  Captured([] { OprndAtDC_NWPCS(*CorrectScodeP, kLine); });
  ASSERT_EQ(MsgStoreP->Records.size(), 1u);
  const TMsgRecW& h = MsgStoreP->Records[0];
  EXPECT_EQ(h.Kind, 100);
  EXPECT_EQ(h.Line, kLine);
  EXPECT_EQ(h.Head, L"エラー： ");
  EXPECT_EQ(h.Subject, L" \"# 12\" ");
  EXPECT_EQ(h.Text[0], L"エラー： 5 行目： ");
  EXPECT_EQ(h.Text[2], L"# と１６進数数字の間にある空白を取り除くこと。");
  EXPECT_EQ(h.Text[3], L"");
  ResetForRequest({.lang = 0, .nhRows = true});
}

// A list that stops at an error leaves the items of an earlier split as they were.
TEST(DcListFamily, ItemsStayAfterAnError) {
  // The first run splits "7" into one item. Then OprndComChH and OprndComChHP are set to "1,,2" in
  // both the wide and the narrow record, so the second run stops at the double comma. The items
  // must still be the single tagged "7".
  for (int e = 0; e < kNH; ++e) {
    SCOPED_TRACE(EngName(e));
    ResetForRequest({.lang = 1, .nhRows = true});
    PutProgram("7");
    Captured([&] { RunMember(e); });
    BasicDataP->vecSrcW[kLine].OprndComChH = BasicDataP->vecSrcW[kLine].OprndComChHP = L"1,,2";
    BasicDataP->vecSrcA[kLine].OprndComChH = BasicDataP->vecSrcA[kLine].OprndComChHP = "1,,2";
    Captured([&] { RunMember(e); });
    EXPECT_EQ(ItemsOf(e), ItemsFor({"7"})[e]);
  }
  ResetForRequest({.lang = 0, .nhRows = true});
}

// A line that is no DC line is refused as an internal fault, counted nowhere.
TEST(DcListFamily, NoDcLine) {
  // The texts of NW, WP, NA and AP in engine order; the narrow members print only the head.
  const std::string texts[4] = {
      "Prg. Error: A line at DC should have been called. ", "Prg. Error: A line at DC should have been called. ",
      "Prg. Error: ", "Prg. Error: "};
  for (int e = 0; e < kNH; ++e) {
    SCOPED_TRACE(EngName(e));
    ResetForRequest({.lang = 1, .nhRows = true});
    // The line's operation is DS, which every list member refuses: the result is -1, the text
    // above is printed and ErrorKazu stays 0.
    PutProgram("1", {}, "DS");
    int r = 0;
    EXPECT_EQ(Captured([&] { r = RunMember(e); }), texts[e]);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(CorrectScodeP->ErrorKazu, 0);
  }
  // The inner checks are called directly on the same DS line and print their own texts, each
  // naming the operation it found.
  TCorrectScode& cs = *CorrectScodeP;
  EXPECT_EQ(Captured([&] { dc45NWCS(cs, kLine); }), "Prg. Error: tOp=DS\nA line at DC shoud have been called. \n");
  EXPECT_EQ(Captured([&] { dc45NACS(cs, kLine); }), "Prg. Error: tOp=DS\nIt shoud have been DC.\n");
  EXPECT_EQ(Captured([&] { dc45APCS(cs, kLine); }), "Prg. Error: tOp=DS\nIt shoud have been DC.\n");
  // The store is cleared first, so the single record checked below is the one dc40NWP stores, with
  // its kind and first text line as shown. ErrorKazu is still 0 after every one of these refusals.
  MsgStoreP->Clear();
  EXPECT_EQ(Captured([&] { dc40NWP(cs, kLine); }), "Prg. Error: tOp=DS, line=4: A DC command line is expected. \n");
  ASSERT_EQ(MsgStoreP->Records.size(), 1u);
  EXPECT_EQ(MsgStoreP->Records[0].Kind, 4444);
  EXPECT_EQ(MsgStoreP->Records[0].Text[0], L"Prg. Error: tOp=DS, line=4: A DC command line is expected. ");
  EXPECT_EQ(cs.ErrorKazu, 0);
  ResetForRequest({.lang = 0, .nhRows = true});
}

}  // namespace
