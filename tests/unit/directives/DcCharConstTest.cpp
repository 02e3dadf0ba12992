// The character-constant step of a DC operand over every engine's member: the field
// squeezed, its comment cut and the blanks beside its commas removed; unclosed and
// empty constants reported.
#include <cstring>
#include <functional>

#include "DcTestKit.h"
#include "directives/DcCharConst.h"

namespace {

using namespace dctest;

// Maps an engine index to its member and returns an int. The WP member's bool becomes 1 or 0. Any
// index other than kNW, kWP, kNA and kAP runs dcds10 from row 0, the member the NH test drives.
int RunMember(int e) {
  TCorrectScode& cs = *CorrectScodeP;
  switch (e) {
    case kNW: return OprndAtDCtoChH_NWCS(cs, kLine);
    case kWP: return OprndAtDCtoChH_NWP(cs, kLine) ? 1 : 0;
    case kNA: return OprndAtDCtoChH_NACS(cs, kLine);
    case kAP: return OprndAtDCtoChH_APCS(cs, kLine);
    default: return dcds10(cs, 0);
  }
}

struct Case {
  const char* name;
  int lang;
  // Operand text that PutProgram places before each run.
  std::string field;  // CP932
  // Expected console output, indexed by the engine number e.
  Texts text;         // UTF-8
  // Field contents expected after the step, read back through FieldOf(e).
  Texts after;        // CP932
  Ints result;
  // Expected ErrorKazu, the same for every engine.
  int errors;
  // Expected store record count for WP; every other engine must leave the store empty.
  int records;  // WP
};

// Each engine's text; Japanese and English literals are CP932.
Texts Per(const std::string& nw, const std::string& wp, const std::string& na, const std::string& ap,
          const std::string& nh) {
  // Arguments come in the order nw, wp, na, ap, nh, and the list keeps that order.
  return {U8(nw), U8(wp), U8(na), U8(ap), U8(nh)};
}
// The four non-NH members share one expected field; NH gets its own because it drops the blank
// left after a cut comment ("5 " against "5").
Texts Fields(const std::string& s, const std::string& nh) { return {s, s, s, s, nh}; }

#define NOTE_APOS_EN                                                                                       \
  "Note! Apostrophe.  If you want an apostrophe to appear within a character constant, you must type two " \
  "apostrophes such as ('') in a row. "
// q is the quoted field with its blanks, pasted between the line header and the message.
#define NOT_CLOSED_EN(q)                                                                    \
  "Error : line 5: " q ": The character constant is not correctly closed. " NOTE_APOS_EN \
  "(Spec. 2.3 (4) Character Constant) \n"
#define NOT_CLOSED_JA(q)                                                                                    \
  "エラー： 5 行目： " q ": 文字定数が正しく閉じていない。アポストロフィに着目。 アポストロフィ(')は２個続けて('')書く。 " \
  "仕様 2.3 (4) 文字定数\n"

std::vector<Case> Cases() {
  // NH prints the offending row before its message and uses "string constant" wording, unlike the
  // other engines.
  const std::string nhClosedEn =
      "LBL DC 'AB\nError : line 5: The string constant is not correctly closed. Note! Apostrophe.  If you want an "
      "apostrophe to appear within a string constant, you must type two apostrophes such as ('') in a row. "
      "(Specification 2.3 (4) String Constant) \n";
  // Shared by NW and NA, which add different specification suffixes.
  const std::string emptyEnNW =
      "Error : line 5:  \"''\" : The length of a literal character constant must be more than zero. It is not "
      "allowed to be zero. ";
  // An unclosed constant returns 1 from every engine. An empty constant returns 0 yet still counts
  // an error and, for WP, a record.
  return {
      {"a closed constant passes unchanged", 1, "'ABC'", All(""), Fields("'ABC'", "'ABC'"), Each(0), 0, 0},
      {"a doubled apostrophe stays doubled", 1, "'IT''S'", All(""), Fields("'IT''S'", "'IT''S'"), Each(0), 0, 0},
      {"one apostrophe written twice", 0, "''''", All(""), Fields("''''", "''''"), Each(0), 0, 0},
      {"blanks beside commas go, blanks inside stay", 1, "'A , B' , 5", All(""),
       Fields("'A , B',5", "'A , B',5"), Each(0), 0, 0},
      {"blank runs squeezed", 1, "1 ,2,  3", All(""), Fields("1,2,3", "1,2,3"), Each(0), 0, 0},
      {"tabs become blanks outside constants", 1, "'A\tB'\t,\t5", All(""), Fields("'A\tB',5", "'A\tB',5"),
       Each(0), 0, 0},
      {"a comment is cut before its semicolon; NH drops the last blank", 1, "5 ;remark", All(""),
       Fields("5 ", "5"), Each(0), 0, 0},
      {"a semicolon inside a constant is no comment", 1, "1 , 'a;b' ; note", All(""),
       Fields("1,'a;b' ", "1,'a;b'"), Each(0), 0, 0},
      {"a DS operand is left alone", 1, "10", All(""), Fields("10", "10"), Each(0), 0, 0},
      {"a comment right after a constant is cut, its semicolon kept inside", 1, "'A;B';x", All(""),
       Fields("'A;B'", "'A;B'"), Each(0), 0, 0},
      {"an unclosed constant, English", 1, "'AB",
       Per(NOT_CLOSED_EN(" \"'AB\" "), NOT_CLOSED_EN(" \"'AB\" "), NOT_CLOSED_EN(" \"'AB\" "),
           NOT_CLOSED_EN(" \"'AB\" "), nhClosedEn),
       Fields("'AB", "'AB"), Each(1), 1, 1},
      {"an unclosed constant, Japanese", 0, "'AB",
       Per(NOT_CLOSED_JA(" \"'AB\" "),
           "エラー： 5 行目：  \"'AB\" : アポストロフィに着目: アポストロフィ(')は２個続けて('')書く。 （仕様 2.3 (4) 文字定数）\n",
           NOT_CLOSED_JA(" \"'AB\" "), NOT_CLOSED_JA(" \"'AB\" "),
           "LBL DC 'AB\nエラー： 5 行目： 文字定数が正しく閉じていない。アポストロフィに着目。 アポストロフィ(')は２個続けて('')書く。 "
           "仕様 2.3 (4) 文字定数\n"),
       Fields("'AB", "'AB"), Each(1), 1, 1},
      {"an empty constant, English", 1, "''",
       Per(emptyEnNW + "(Spec. of CASL2 2.3 (4) Character Constant) \n",
           "Error : line 5:  \"''\" : The size of a character constant must be greater than zero. * It is not "
           "allowed to be zero. \nThis instruction allocates a continuous area for the number of characters(> 0) "
           "in the character string.(Spec. 2.3 (4) Character Constant) \n",
           emptyEnNW + "(Spec. 2.3 (4) Character Constant) \n",
           "Error : line 5:  \"''\" : There is an empty character constant. The size of a character constant must "
           "be greater than zero. It is not allowed to be zero. (Spec. 2.3 (4) Character Constant) \n",
           "Error : line 5: One or more characters must be contained in a character constant. It is not allowed "
           "that the length of of the character constant is zero. (Spec. of CASL2: 2.3 (4) Character Constant) \n"),
       Fields("''", "''"), Each(0), 1, 1},
      {"an empty constant, Japanese", 0, "''",
       Per("エラー： 5 行目：  \"''\" : 文字定数の文字数は１個以上必要。０個は不可。 仕様 2.3 (4) 文字定数\n",
           "エラー： 5 行目：  \"''\" : 文字定数の文字数は１個以上必要です。 ０個は不可。 （仕様 2.3 (4) 文字定数）\n",
           "エラー： 5 行目：  \"''\" : 文字定数の文字数は１個以上必要。０個は不可。 仕様 2.3 (4) 文字定数\n",
           "エラー： 5 行目：  \"''\" : 文字を1個も含まない文字定数がある。 文字定数の文字数は１個以上必要です。 "
           "０個は不可。 （仕様 2.3 (4) 文字定数）\n",
           "エラー： 5 行目： 文字定数の文字数は１個以上必要です。０個は不可。 仕様 2.3 (4) 文字定数\n"),
       Fields("''", "''"), Each(0), 1, 1},
      {"the rest after an empty constant is dropped; the message quotes it", 1, "'' , 5",
       Per("Error : line 5:  \"'' , 5\" : The length of a literal character constant must be more than zero. It is "
           "not allowed to be zero. (Spec. of CASL2 2.3 (4) Character Constant) \n",
           "", "", "", ""),
       Fields("''", "''"),
       Each(0), 1, 1},
      {"every constant is checked: the second one is empty", 1, "'A',''",
       Per("Error : line 5:  \"'A',''\" : The length of a literal character constant must be more than zero. It is "
           "not allowed to be zero. (Spec. of CASL2 2.3 (4) Character Constant) \n",
           "", "", "", ""),
       Fields("'A',''", "'A',''"), Each(0), 1, 1},
  };
}

TEST(DcCharConstFamily, EveryEngineMember) {
  for (const Case& c : Cases()) {
    for (int e = 0; e < kEngs; ++e) {
      SCOPED_TRACE(std::string(c.name) + " / " + EngName(e));
      // Reset for every engine, so each member starts from the same field and zeroed counters.
      ResetForRequest({.lang = c.lang, .nhRows = true});
      PutProgram(c.field);
      // -9 is returned by no member, so a missing assignment would show.
      int result = -9;
      const std::string text = Captured([&] { result = RunMember(e); });
      // An empty expectation after the NW column: only counters and fields are compared.
      if (e == kNW || !c.text[e].empty() || c.text[kNW].empty()) {
        EXPECT_EQ(text, c.text[e]);
      }
      EXPECT_EQ(result, c.result[e]);
      EXPECT_EQ(FieldOf(e), c.after[e]);
      EXPECT_EQ(CorrectScodeP->ErrorKazu, c.errors);
      // Only WP is expected to leave records in the store.
      EXPECT_EQ(MsgStoreP->Records.size(), static_cast<size_t>(e == kWP ? c.records : 0));
    }
  }
  // Leaves the shared state reset with lang 0, as every test here does at its end.
  ResetForRequest({.lang = 0, .nhRows = true});
}

// The record WP keeps of a fault: the head of the store, the quoted field as its
// subject and the message lines without the line head.
TEST(DcCharConstFamily, WpRecordOfAnUnclosedConstant) {
  ResetForRequest({.lang = 1, .nhRows = true});
  PutProgram("'AB");
  Captured([] { OprndAtDCtoChH_NWP(*CorrectScodeP, kLine); });
  ASSERT_EQ(MsgStoreP->Records.size(), 1u);
  const TMsgRecW& rec = MsgStoreP->Records[0];
  EXPECT_EQ(rec.Kind, 100);
  EXPECT_EQ(rec.Line, kLine);
  EXPECT_EQ(rec.Head, L"Error: ");
  EXPECT_EQ(rec.Subject, L" \"'AB\" ");
  // Text[0] starts with the quoted field and carries the first message sentence; the line header
  // is not part of it.
  EXPECT_EQ(rec.Text[0], L" \"'AB\" : The character constant is not correctly closed. ");
  EXPECT_EQ(rec.Text[1], L"Note! Apostrophe.  If you want an apostrophe to appear within a character constant, "
                         L"you must type two apostrophes such as ('') in a row. ");
  EXPECT_EQ(rec.Text[2], L"(Spec. 2.3 (4) Character Constant) ");
  // An empty Text[3] follows the last message line.
  EXPECT_EQ(rec.Text[3], L"");
  ResetForRequest({.lang = 0, .nhRows = true});
}

// A second run over a field the step has passed changes nothing and says nothing (WP
// runs it twice on a DC line).
TEST(DcCharConstFamily, SecondRunChangesNothing) {
  for (int e = 0; e < kEngs; ++e) {
    SCOPED_TRACE(EngName(e));
    ResetForRequest({.lang = 1, .nhRows = true});
    // This field exercises the squeeze, the comma cleanup and the comment cut in the first run, so
    // the second run must find nothing left to change.
    PutProgram("'A , B' ,  5 ;c");
    Captured([&] { RunMember(e); });
    const std::string once = FieldOf(e);
    const std::string text = Captured([&] { RunMember(e); });
    EXPECT_EQ(text, "");
    EXPECT_EQ(FieldOf(e), once);
  }
  ResetForRequest({.lang = 0, .nhRows = true});
}

// NH works on every row of the program, instruction rows included; an unclosed
// constant ends the step and the rows after it keep what the squeeze and cut left.
TEST(DcCharConstFamily, NhWalksEveryRowOfTheProgram) {
  ResetForRequest({.lang = 1, .nhRows = true});
  PutProgram("'A'");
  TBasicData& bd = *BasicDataP;
  // Rows are 81 wide. Row 1 is an instruction with blanks and a comment, row 2 holds an empty
  // constant, row 6 an unclosed one and row 7 a later DC.
  SetRow(bd.ChHLine[1], 81, "  LD   GR1 , A  ;load");
  SetRow(bd.ChHLine[2], 81, " DC ''");
  SetRow(bd.ChHLine[6], 81, " DC 'X");
  SetRow(bd.ChHLine[7], 81, " DC 1 , 2");
  int r = 0;
  const std::string text = Captured([&] { r = dcds10(*CorrectScodeP, 0); });
  EXPECT_EQ(r, 1);
  EXPECT_EQ(text,
            "Error : line 3: One or more characters must be contained in a character constant. It is not allowed "
            "that the length of of the character constant is zero. (Spec. of CASL2: 2.3 (4) Character Constant) \n"
            " DC 'X\n"
            "Error : line 7: The string constant is not correctly closed. Note! Apostrophe.  If you want an "
            "apostrophe to appear within a string constant, you must type two apostrophes such as ('') in a row. "
            "(Specification 2.3 (4) String Constant) \n");
  // One error each for the empty and the unclosed constant.
  EXPECT_EQ(CorrectScodeP->ErrorKazu, 2);
  // The first walk reached row 1; the comma walks never ran.
  EXPECT_STREQ(bd.ChHLine[1], " LD GR1 , A");
  // Row 7 already had single blanks, so it is unchanged; the blanks beside its comma remain
  // because no comma walk ran.
  EXPECT_STREQ(bd.ChHLine[7], " DC 1 , 2");
  ResetForRequest({.lang = 0, .nhRows = true});
}

// The text helpers stop at a constant's closing apostrophe only.
TEST(DcCharConstFamily, HelpersKeepConstantsWhole) {
  char a[] = "A  'x  ;y'  ;z";
  // The run of blanks inside the quoted part stays, and so does the semicolon there.
  EXPECT_EQ(SqueezeBlankCh(a, a), 0);
  EXPECT_STREQ(a, "A 'x  ;y' ;z");
  EXPECT_EQ(CutCommentCh(a), 11);
  // The cut stops at the first semicolon outside the quotes; the blank before it is kept.
  EXPECT_STREQ(a, "A 'x  ;y' ");
  wchar_t w[] = L"1\t\t'a  b";
  // Outside the constant, the two tabs become one blank. The unclosed constant keeps its inner
  // blanks, and 7 is the length of the result.
  EXPECT_EQ(SqueezeBlankWCh(w, w), 7);
  EXPECT_STREQ(w, L"1 'a  b");
  wchar_t c[] = L"'a;b";
  // With the constant unclosed, nothing is cut and the whole length of 4 comes back.
  EXPECT_EQ(CutCommentWCh(c), 4);
  EXPECT_EQ(CountQuotedCharsW(c), 4);
  char e[] = "";
  // An empty string cuts nothing and returns 0.
  EXPECT_EQ(CutCommentCh(e), 0);
}

}  // namespace

namespace {

using namespace dctest;

// Line analysis and the dispatcher both run the step on a DC line of NaW, NWW and WP:
// a faulty constant is reported by each run.
TEST(DcCharConstFamily, TwoRunsReportTwice) {
  // Only NW and WP are covered.
  for (int e : {kNW, kWP}) {
    SCOPED_TRACE(EngName(e));
    ResetForRequest({.lang = 1, .nhRows = true});
    PutProgram("'AB");
    const std::string once = Captured([&] { RunMember(e); });
    EXPECT_EQ(Captured([&] { RunMember(e); }), once);
    // No reset runs between the two calls, so the counter reaches 2.
    EXPECT_EQ(CorrectScodeP->ErrorKazu, 2);
  }
  ResetForRequest({.lang = 0, .nhRows = true});
}

}  // namespace
