// The DS operand over every engine's member: the line-record members take operand 1 as
// the operand split left it; NH's ds10 takes the row "    DS " and that text.
#include "directives/DirectiveLines.h"
#include "directives/Ds.h"
#include "MacroTestKit.h"
#include "directives/DcCharConst.h"
#include "directives/Ds.h"
#include "directives/Literal.h"

namespace {

using namespace d3test;

constexpr int kNhPos = 7;  // where the operand starts in "    DS ..."

// Runs the DS operand member of engine column e on `line`. NH's ds10 is also given kNhPos, the
// column where the operand begins in its row.
int RunDs(int e, TCorrectScode& cs, int line) {
  switch (e) {
    case kNW: return OprndAtDS_NWCS(cs, line);
    case kWP: return OprndAtDS_NWPCS(cs, line);
    case kNA: return OprndAtDS_NACS(cs, line);
    case kAP: return OprndAtDS_APCS(cs, line);
    default: return ds10(cs, line, kNhPos);
  }
}

// One DS line at index 0: operand 1 (and the old operand 2) for the line records, the
// row "    DS " + operand for NH.
void PutDs(int e, const std::string& op1, const std::string& oldOp2 = "OLD") {
  // Puts one unlabelled DS line in the engine's store, with operand 1 as given and oldOp2 as
  // operand 2. The untouched operand 2 shows whether the member rewrote it. NH reads the text row
  // instead, so that row is written as well.
  PutFile(e, {{{"", "DS", {op1, oldOp2, ""}, 1}}});
  if (e == kNH) Row(BasicDataP->ChHLine[0], sizeof BasicDataP->ChHLine[0], "    DS " + op1);
}

// The English error for a character that is not a digit. `c` is the offending character and `q` is
// the whole operand in quotes. For example, NONNUM_EN("-", "-5") is the text expected for "-5".
#define NONNUM_EN(c, q)                                                                                     \
  "Error : line 1: " c ":  \"" q "\" : Non numerical character is detected. An operand of DS must be "      \
  "specified in decimal number. And it must be positive or zero. It cannot be specified in hexadecimal. " \
  "Spec. of casl2  2.3 (3) \n"
#define NONNUM_JA(c, q)                                                                                   \
  "エラー： 1 行目： : " c ":  \"" q "\" : DS 命令のオペランドに正の十進数以外の文字がある。 DS アセンブラ命令の" \
  "オペランドは、ゼロまたはゼロ以上の正の十進数で指定する。 CASL2の仕様：２．３　アセンブラ命令（３）\n"
// The English error for an operand made only of allowed characters that still is not a number,
// such as "1+2", "+" or "5+".
#define BADFORM_EN(q)                                                                                    \
  "Error : line 1:  \"" q "\" : The operand is not a decimal number. An operand of DS must be digits, " \
  "with a plus sign at the left of them or without. Spec. of casl2  2.3 (3) \n"
#define BADFORM_JA(q)                                                                                      \
  "エラー： 1 行目： :  \"" q "\" : DS 命令のオペランドが十進数の形になっていない。 DS アセンブラ命令のオペランドは、" \
  "数字の並び（左端に + を付けてもよい）で指定する。 CASL2の仕様：２．３　アセンブラ命令（３）\n"
// NH's shorter English texts: one for a non-digit, and one note saying that what follows a blank
// is a comment.
#define NH_NONNUM_EN "Error : line 1: There is non-numeral character in the operand of DS instruction. \n"
#define NH_COMMENT_EN                                                                                        \
  "Note : line 1: When there is a space at the right side of DS instruction, the followings in the line are " \
  "regarded as a comment. \n"
// Repeats a text for the four line-record columns, so that a Texts initializer needs only NH's own
// text as the fifth entry.
#define LINES4(s) s, s, s, s

// Result, errors and warnings are given per engine column, because NH returns 0 on errors where
// the line-record members return -1.
struct Case {
  const char* name;
  int lang;
  const char* op1;
  Texts text;
  Ints result;
  Ints errors;
  Ints warnings;
  int memos;        // NH
  const char* op1After;  // line records: operand 1 after the check; NH: its DS number row
  const char* op2After;  // line records: operand 2 and comment after it (nullptr: unchanged)
  const char* nhNumber;
};

// The table shows NH and the line records diverging. From "10," NH keeps "10" as its DS number and
// adds a warning, while the records keep the whole operand. A blank operand is an error for the
// records but, in English, only a note and one memo for NH. For "10 abc" the records split operand
// 1 into "10" and make "abc" both operand 2 and the comment.
const Case kCases[] = {
    {"a count passes and stays", 1, "10", All(""), Each(0), Each(0), Each(0), 0, "10", nullptr, "10"},
    {"zero passes", 1, "0", All(""), Each(0), Each(0), Each(0), 0, "0", nullptr, "0"},
    {"a plus sign may lead", 1, "+5", All(""), Each(0), Each(0), Each(0), 0, "+5", nullptr, "+5"},
    {"a minus sign", 1, "-5",
     {LINES4(NONNUM_EN("-", "-5")),
      "Error : line 1: A minus sign cannot be used. An operand of the DS assembere instructions is specified in a "
      "decimal number including zero. When it is zero, the assembler does not reserve any memory domain.  "
      "Nevertheless, a label of the DS is effective. (Spec. 2 2.3.(3)) \n"},
     {-1, -1, -1, -1, 0}, Each(1), Each(0), 0, "-5", nullptr, "-5"},
    {"a minus sign, Japanese", 0, "-5",
     {LINES4(NONNUM_JA("-", "-5")),
      "エラー： 1 行目： 負の符号 は使えない。 DS 命令は 語数を ０ 以上の 10 進定数で指定する。 語数が ０ のとき "
      "領域は確保しないが、ラベルは有効。\n"},
     {-1, -1, -1, -1, 0}, Each(1), Each(0), 0, "-5", nullptr, "-5"},
    {"hexadecimal", 1, "#0010",
     {LINES4(NONNUM_EN("#", "#0010")),
      "Error : line 1: An operand of DS must be specified in decimal. It cannot be specified in hexadecimal. \n"},
     {-1, -1, -1, -1, 0}, Each(1), Each(0), 0, "#0010", nullptr, "#0010"},
    {"a comma right after the count", 1, "10,",
     {LINES4(NONNUM_EN(",", "10,")),
      NH_NONNUM_EN "Warning : line 1: A comma is of no use at the end of the operand of DS instruction. It could be "
                   "deleted. \n"},
     {-1, -1, -1, -1, 0}, Each(1), {0, 0, 0, 0, 1}, 0, "10,", nullptr, "10"},
    {"every character allowed but no number: a sum", 1, "1+2", {LINES4(BADFORM_EN("1+2")), NH_NONNUM_EN},
     {-1, -1, -1, -1, 0}, Each(1), Each(0), 0, "1+2", nullptr, "1+2"},
    {"a lone plus sign", 1, "+",
     {LINES4(BADFORM_EN("+")), "Error : line 1: There is no digit in the operand of DS instruction. \n"},
     {-1, -1, -1, -1, 0}, Each(1), Each(0), 0, "+", nullptr, "+"},
    {"a lone plus sign, Japanese", 0, "+",
     {LINES4(BADFORM_JA("+")),
      "エラー： 1 行目： DS 命令のオペランドに数字がない。 DS 命令は 語数を ０ 以上の 10 進定数で指定する。 \n"},
     {-1, -1, -1, -1, 0}, Each(1), Each(0), 0, "+", nullptr, "+"},
    {"a sign after the digits", 1, "5+", {LINES4(BADFORM_EN("5+")), NH_NONNUM_EN}, {-1, -1, -1, -1, 0}, Each(1), Each(0),
     0, "5+", nullptr, "5+"},
    {"a label is no count", 1, "A", {LINES4(NONNUM_EN("A", "A")), NH_NONNUM_EN}, {-1, -1, -1, -1, 0}, Each(1), Each(0), 0,
     "A", nullptr, "A"},
    {"a full-width digit is shown whole", 1, "１０", {LINES4(NONNUM_EN("１", "１０")), NH_NONNUM_EN},
     {-1, -1, -1, -1, 0}, Each(1), Each(0), 0, "１０", nullptr, "１０"},
    {"a blank operand", 1, "   ",
     {LINES4("Error : line 1: The operand is empty. A constant in decimal number is expected at the right side of "
             "DS assembler instruction. \n"),
      NH_COMMENT_EN},
     {-1, -1, -1, -1, 0}, {1, 1, 1, 1, 0}, Each(0), 1, "   ", nullptr, ""},
    {"a blank operand, Japanese", 0, "",
     {LINES4("エラー： 1 行目： DS 命令 の 右に オペランド（10 進定数）の記述がない。 \n"), ""},
     {-1, -1, -1, -1, 0}, {1, 1, 1, 1, 0}, Each(0), 0, "", nullptr, ""},
    {"a word after a blank is the comment", 1, "10 abc", {LINES4(""), NH_COMMENT_EN}, Each(0), Each(0), Each(0), 1, "10",
     "abc", "10"},
    {"a comma after a blank", 1, "10 ,abc",
     {LINES4("Warning : line 1: A comma is of no use at the end of the operand of DS assembler instruction. It could "
             "be deleted. \n"),
      NH_COMMENT_EN},
     Each(0), Each(0), {1, 1, 1, 1, 0}, 1, "10", ",abc", "10"},
    {"a comma after a blank, Japanese", 0, "10 ,",
     {LINES4("警告： 1 行目： DS 命令のオペランドの場合、数字の右に( ,) は不要。 空白でよい。\n"),
      "メモ： 1 行目： DS 命令のオペランド（数字）の右に空白があればそれ以降はコメントとみなされる。 \n"},
     Each(0), Each(0), {1, 1, 1, 1, 0}, 1, "10", ",", "10"},
};

// Joins the two stores of operand 2, OprndChH(2) and OprndChHP(2), so the check holds whichever of
// them carries the text.
std::string Op2(int e) {
  if (e == kNW || e == kWP) return WCsToMbStr(BasicDataP->vecSrcW[0].OprndChH(2).str() +
                                              BasicDataP->vecSrcW[0].OprndChHP(2).str());
  return BasicDataP->vecSrcA[0].OprndChH(2).str() + BasicDataP->vecSrcA[0].OprndChHP(2).str();
}
std::string Comment(int e) {
  if (e == kNW || e == kWP) return WCsToMbStr(BasicDataP->vecSrcW[0].ComStr.str());
  return BasicDataP->vecSrcA[0].ComStr.str();
}
// Reads the string copy of operand 1 (k == 1) or operand 2 (any other k). NW and NA keep these
// copies in Split1Str/Split2Str, while WP and AP keep them in Oprnd1Str/Oprnd2Str.
std::string StringCopy(int e, int k) {
  if (e == kNW) return WCsToMbStr(k == 1 ? BasicDataP->vecSrcW[0].Split1Str.str() : BasicDataP->vecSrcW[0].Split2Str.str());
  if (e == kWP) return WCsToMbStr(k == 1 ? BasicDataP->vecSrcW[0].Oprnd1Str.str() : BasicDataP->vecSrcW[0].Oprnd2Str.str());
  if (e == kNA) return k == 1 ? BasicDataP->vecSrcA[0].Split1Str.str() : BasicDataP->vecSrcA[0].Split2Str.str();
  return k == 1 ? BasicDataP->vecSrcA[0].Oprnd1Str.str() : BasicDataP->vecSrcA[0].Oprnd2Str.str();
}

// Every case runs on every engine in its own language.
TEST(DsFamily, OperandOfEveryEngineMember) {
  for (const Case& c : kCases) {
    for (int e = 0; e < kEngs; ++e) {
      SCOPED_TRACE(std::string(c.name) + " / " + EngName(e));
      ResetForRequest({.lang = c.lang, .nhRows = true});
      PutDs(e, c.op1);
      int result = -9;
      std::string text = Captured([&] { result = RunDs(e, *CorrectScodeP, 0); });
      EXPECT_EQ(text, U8(c.text[e]));
      EXPECT_EQ(result, c.result[e]);
      EXPECT_EQ(CorrectScodeP->ErrorKazu, c.errors[e]);
      EXPECT_EQ(CorrectScodeP->WarningKazu, c.warnings[e]);
      // NH is checked only on its memo count and its DS number row, then skips the line-record
      // checks.
      if (e == kNH) {
        EXPECT_EQ(CorrectScodeP->MemoKazu, c.memos);
        EXPECT_EQ(std::string(CorrectScodeP->DsNumChH[0]), c.nhNumber);
        continue;
      }
      EXPECT_EQ(GetLine(e, 0).ops[0], c.op1After);
      // A null op2After means the member left operand 2 as "OLD" and set no comment. Otherwise
      // operand 2, the comment and the string copies must all hold the split text.
      if (c.op2After == nullptr) {
        EXPECT_EQ(Op2(e), "OLD");
        EXPECT_EQ(Comment(e), "");
      } else {
        EXPECT_EQ(Op2(e), c.op2After);
        EXPECT_EQ(Comment(e), c.op2After);
        EXPECT_EQ(StringCopy(e, 1), c.op1After);
        EXPECT_EQ(StringCopy(e, 2), c.op2After);
      }
    }
  }
  ResetForRequest({.lang = 0, .nhRows = true});
}

TEST(DsFamily, ALineThatIsNoDsLineIsLeftAlone) {
  // The NH slot is null and is never called, because the loop stops before kNH.
  const Members members{OprndAtDS_NWCS, OprndAtDS_NWPCS, OprndAtDS_NACS, OprndAtDS_APCS, nullptr};
  for (int e = 0; e < kNH; ++e) {
    SCOPED_TRACE(EngName(e));
    ResetForRequest({.lang = 1, .nhRows = true});
    PutFile(e, {{{"", "DC", {"-5", "", ""}, 1}}});
    int result = 0;
    // Given a DC line, each member prints a program error and returns -1 without counting an error
    // for the user.
    EXPECT_EQ(Captured([&] { result = members[e](*CorrectScodeP, 0); }), "Prg. Error: DC should have been DS.\n");
    EXPECT_EQ(result, -1);
    EXPECT_EQ(CorrectScodeP->ErrorKazu, 0);
    // A line outside the store reads as a line without opcode.
    EXPECT_EQ(Captured([&] { result = members[e](*CorrectScodeP, 99); }), "Prg. Error:  should have been DS.\n");
  }
  ResetForRequest({.lang = 0, .nhRows = true});
}

// A comment the operand rows of NA/NaW/NWW cannot take empties the row instead of
// leaving the row's earlier text there; the texts keep it whole.
TEST(DsFamily, ALongCommentLeavesNoEarlierTextInTheRows) {
  // 230 characters are more than the operand rows of NA, NaW and NWW can take. For those engines
  // the row comes back empty, although NW prints a copy error. The heap-backed rows, the string
  // copy and the comment keep the whole tail, and the result is still 0.
  const std::string tail(230, 'x');
  for (int e = 0; e < kNH; ++e) {
    SCOPED_TRACE(EngName(e));
    ResetForRequest({.lang = 1, .nhRows = true});
    PutDs(e, "10 " + tail, "OLD");
    int result = -9;
    std::string text = Captured([&] { result = RunDs(e, *CorrectScodeP, 0); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(text, e == kNW ? "Error: wcscpy_s() in WCsCpy().  \n" : "");
    EXPECT_EQ(GetLine(e, 0).ops[0], "10");
    EXPECT_EQ(Op2(e), Heap(e) ? tail : "");
    EXPECT_EQ(StringCopy(e, 2), tail);
    EXPECT_EQ(Comment(e), tail);
  }
  ResetForRequest({.lang = 0, .nhRows = true});
}

TEST(DsFamily, DispatcherHookRunsTheOperandCheck) {
  // Maps the four line-record columns to engine ids. The NW column, shared by NaW and NWW, is
  // driven through kEngNWW.
  const EngineId ids[4] = {kEngNWW, kEngWP, kEngNA, kEngAP};
  for (int e = 0; e < kNH; ++e) {
    SCOPED_TRACE(EngName(e));
    ResetForRequest({.lang = 1, .nhRows = true});
    // "1+2" gives exactly one error in every line-record member, so an ErrorKazu of 1 shows that
    // the hook reached the operand check.
    PutDs(e, "1+2");
    Captured([&] { DirectiveDsLine(ids[e], 0); });
    EXPECT_EQ(CorrectScodeP->ErrorKazu, 1);
  }
  ResetForRequest({.lang = 0, .nhRows = true});
}

// ---- NH: the DC/DS block of a program ----

struct BlockCase {
  const char* name;
  std::vector<std::string> rows;  // the block's rows; END follows them
  const char* text;
  int result;
  int errors;
  const char* dsNumber;  // DS number row of the block's first line
};

// Line numbers in the texts are row index + 1, since the block starts at row 1. A missing DS or DC
// operand ends the pass with result 1. A row that is neither DC nor DS counts an error, but the
// pass goes on and returns 0. "BUF DS + 5" stores "+5", showing that the blank between the sign
// and the count is dropped.
const BlockCase kBlockCases[] = {
    {"DS with a count (the row edit leaves one blank)", {"BUF DS 10"}, "", 0, 0, "10"},
    {"a sign and a blank before the count", {"BUF DS + 5"}, "", 0, 0, "+5"},
    {"a DS without operand ends the pass",
     {"BUF DS", "X DS 5"},
     "Error : line 2: A constant operand in decimal number is expected at the right side of the DS instruction. \n",
     1, 1, ""},
    {"a DC without operand ends the pass", {"X DS 5", "C DC"},
     "Error : line 3: An constant operand is expected at the right side of the DC instruction. \n", 1, 1, "5"},
    {"a line that is neither; the pass goes on", {"LBL LD GR1,A", "X DS 3"},
     "Error : line 2: Either DC or DS instruction is expected. \n", 0, 1, ""},
    {"a DS word glued to the label is no DS line", {"DSX", " DS 4"},
     "Error : line 2: Either DC or DS instruction is expected. \n", 0, 1, ""},
    {"an empty row and a row that starts blank pass", {"", "   X", "\tDS\t7"}, "", 0, 0, ""},
};

TEST(DsBlockNH, DcAndDsRowsOfAProgram) {
  for (const BlockCase& c : kBlockCases) {
    SCOPED_TRACE(c.name);
    ResetForRequest({.lang = 1, .nhRows = true});
    TCorrectScode& cs = *CorrectScodeP;
    // Line 0 START, the block from line 1, END after it.
    Row(BasicDataP->ChHLine[0], 81, "PRG START");
    for (size_t i = 0; i < c.rows.size(); ++i) Row(BasicDataP->ChHLine[i + 1], 81, c.rows[i]);
    const int end = static_cast<int>(c.rows.size()) + 1;
    Row(BasicDataP->ChHLine[end], 81, "    END");
    cs.StartLineList[0] = 0;
    cs.DefLineList[0] = 1;
    cs.EndLineList[0] = end;
    int result = -9;
    std::string text = Captured([&] { result = dcds30N(cs, 0); });
    EXPECT_EQ(text, U8(c.text));
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(cs.ErrorKazu, c.errors);
    // DsNumChH[1] is the DS number row of the block's first line, row 1.
    EXPECT_EQ(std::string(cs.DsNumChH[1]), c.dsNumber);
  }
  ResetForRequest({.lang = 0, .nhRows = true});
}

TEST(DsBlockNH, JapaneseTexts) {
  ResetForRequest({.lang = 0, .nhRows = true});
  TCorrectScode& cs = *CorrectScodeP;
  // Only the definition and END lists are set here; the START entry is left as the reset made it.
  // Because the pass continues after a row that is neither DC nor DS, both Japanese errors are
  // printed.
  Row(BasicDataP->ChHLine[1], 81, "LBL LD GR1,A");
  Row(BasicDataP->ChHLine[2], 81, "X DS");
  cs.DefLineList[0] = 1;
  cs.EndLineList[0] = 3;
  EXPECT_EQ(Captured([&] { dcds30N(cs, 0); }),
            U8("エラー： 2 行目： DC 又は DS の記述が必要。\n"
               "エラー： 3 行目： DS 命令 の 右に オペランド（10 進定数）の記述がない。 \n"));
  ResetForRequest({.lang = 0, .nhRows = true});
}

}  // namespace
