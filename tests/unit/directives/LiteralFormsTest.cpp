/*
 * Checks how five engine passes (NW, WP, AP, NA, NH) judge the literal operand of an LD line,
 * using tables of operand texts and the fault codes each engine should report. For each case and
 * engine, the test resets the shared request objects, loads a START/LD/END program (or NH rows),
 * runs the pass while capturing console output, and compares that output with the Expected() text
 * for each fault in order. It also compares the error count and the return value. Further tests
 * cover WP's message records, where each pass stops, lines that are never examined, and the NH row
 * edits that run before or inside the form check.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "LiteralTestKit.h"
#include "analysis/Comments.h"
#include "directives/Literal.h"
#include "directives/DcCharConst.h"
#include "directives/Ds.h"
#include "directives/Literal.h"
#include "store/CorrectScode.h"
#include "store/MsgStore.h"

using namespace littest;

namespace {

using LiteralForms = Fixture;

// NaW and NWW share one member (NW).
enum Eng { kNW, kWP, kAP, kNA, kNH, kEngs };
// Indexed by Eng, so the order must follow the enum; the names only label SCOPED_TRACE output.
const char* const kEngName[kEngs] = {"NW", "WP", "AP", "NA", "NH"};

// ---- what each engine prints for a fault; q the quoted text, r the NH row ----

std::wstring Head(int lang) { return lang != 0 ? L"Error : line 2: " : L"エラー： 2 行目： "; }

// Builds the exact console text one engine prints for one fault code: D (decimal), H1 and H2
// (hexadecimal), C1 and C2 (character), and any other code falls through to the X branch. A lang
// of 0 selects the Japanese texts and any other value the English ones. q is the already quoted
// subject, and row is used only by NH's English X text. For example, Expected(kNA, "C2", 0, ...)
// returns the head followed by the NA form, which starts with ": ".
std::wstring Expected(Eng e, const std::string& fault, int lang, const std::wstring& q, const std::wstring& row) {
  const std::wstring h = Head(lang);
  const bool en = lang != 0;
  // In Japanese, NH's D text ends with an extra blank line; every other engine and both languages
  // end after one line.
  if (fault == "D") {
    return h + (en ? L"There is non-numeral letter in the literal decimal constant. \n"
                   : (e == kNH ? L"リテラル10進定数に 数字以外の文字がある。\n\n" : L"リテラル10進定数に 数字以外の文字がある。\n"));
  }
  // H1 and H2 follow the same pattern: the English text is shared by every engine, and only NH
  // adds a blank line to the Japanese text.
  if (fault == "H1") {
    return h + (en ? L"A hexadecimal number is written in 0-9 and A-F. \n"
                   : std::wstring(L"リテラル16進定数は 0 - 9 の数字 と  A - F の英大文字を使う。\n") +
                         (e == kNH ? L"\n" : L""));
  }
  if (fault == "H2") {
    return h + (en ? L"A hexadecimal number should be written in four letters. \n"
                   : std::wstring(L"リテラル16進定数は 4 桁で記述。\n") + (e == kNH ? L"\n" : L""));
  }
  // C2 carries no quoted subject. WP and NA have their own Japanese wording, and the other three
  // engines share the last line's text.
  if (fault == "C2") {
    if (en) return h + L"The length must be more than zero in a literal character constant. It is not allowed to be zero. \n";
    if (e == kWP) return h + L"リテラルの文字数は１個以上必要です。０個は不可。\n";
    if (e == kNA) return h + L": リテラルの文字数は１個以上必要。０個は不可。\n";
    return h + L"リテラルの文字数は１個以上必要。０個は不可。\n";
  }
  if (fault == "C1") {
    // In English, WP splits C1 over three lines and ends with the spec reference, while the other
    // engines print one line; NA inserts a colon right after the quote.
    if (en) {
      const std::wstring rest = L"  The literal string constant is not correctly closed. A string constant starts with an "
                                L"apostrophe and end with another apostrophe. ";
      const std::wstring two = L"Two consecutive apostrophes('') is used as one apostrophe(') in a string constant.";
      if (e == kWP) return h + q + rest + L"\n" + two + L"\nSpec. 2.3 (4): Apostrophes(') must be written twice consecutively.\n";
      return h + q + (e == kNA ? L":" : L"") + rest + two + L"\n";
    }
    if (e == kWP) return h + q + L"  リテラル文字定数が正しく閉じていない。\n文字定数の中でアポストロフィ(')は2個続けて書く。（仕様　２．３（４））\n";
    if (e == kNA) return h + q + L": リテラル文字定数が正しく閉じていない。文字定数の中でアポストロフィは二個続けて書く。\n";
    if (e == kNH) return h + q + L"  リテラル文字定数が正しく閉じていない。文字定数の中でアポストロフィは二個続けて書く。\n";
    return h + q + L"  リテラル文字定数が正しく閉じていない。文字定数の中でアポストロフィは2個続けて書く。\n";
  }
  // X
  if (!en) {
    // Every Japanese X text ends with this closing sentence.
    const std::wstring tail = L"したがって、ラベルはリテラル定数としては使えない。\n";
    // WP keeps the spec sentence and its reference on one line, while the spec text below breaks
    // the line inside the sentence.
    if (e == kWP) {
      return h + L"= と その直後の文字 " + q + L" の組み合わせは、リテラルにもラベルにも読み取れない。\n"
                 L"リテラルは、一つの１０進定数、１６進定数　又は　文字定数の前に等号（＝）を付けて記述する。"
                 L"（CASL2言語の仕様   2.5 機械語命令）\n" + tail;
    }
    const std::wstring spec = L"リテラルは、一つの１０進定数、１６進定数　又は　\n文字定数の前に等号（＝）を付けて記述する。\n"
                              L"（CASL2言語の仕様   2.5 機械語命令）\n";
    // In Japanese, NH differs from the rest only in naming address constants next to labels in the
    // first sentence.
    if (e == kNH) {
      return h + L"= と その直後の文字 " + q + L" の組み合わせは、リテラルにもアドレス定数（ラベル）にも読み取れない。\n" +
             spec + tail;
    }
    return h + L"= と その直後の文字 " + q + L" の組み合わせは、リテラルにもラベルにも読み取れない。\n" + spec + tail;
  }
  // English X for WP: the quoted text opens two sentences and the spec reference sits on its own
  // line.
  if (e == kWP) {
    return h + q + L" cannot be read as a literal. \n" + q +
           L" cannot be regaraded as a label or an address constant. A literal can be described by attaching the equal "
           L"sign (=)before a decimal　constant, a hexadecimal constant or a character constant.\n"
           L"(Spec.of CASL2 　2.5 Machine Language Instructions)\nSo a label is excluded from a literal.\n";
  }
  // NH quotes "=" plus the quoted row in its first sentence and the bare row in the second, unlike
  // the others, which use q twice.
  if (e == kNH) {
    return h + L"=" + q + L" cannot be read as a literal. " + row +
           L" cannot be regaraded as an address constant or a label. \n"
           L"A literal can be described by attaching the equal sign (=)\n"
           L"before a decimal　constant, a hexadecimal constant or a character constant.\n"
           L"(Spec.of CASL2 　2.5 Machine Language Instructions)\n"
           L"So a label with an equal sigh is excluded from a literal.\n";
  }
  // The remaining engines (NW, AP, NA) share this text and differ only in the spacing inside
  // "decimal constant" (NW) and inside the spec reference (NA).
  return h + q + L" cannot be read as a literal. " + q +
         L" cannot be regaraded as a label or an address constant. \n"
         L"A literal can be described by attaching the equal sign (=)\n" +
         (e == kNW ? L"before a decimal constant" : L"before a decimal　constant") +
         L", a hexadecimal constant or a character constant.\n" +
         (e == kNA ? L"(Spec.of CASL2  2.5 Machine Language Instructions)\n"
                   : L"(Spec.of CASL2 　2.5 Machine Language Instructions)\n") +
         L"So a label is excluded from a literal.\n";
}

// Splits a blank-separated list of fault codes in the order they are printed: "H1 H2" gives {"H1",
// "H2"}, and "" gives an empty vector, which means no output, no error and a return of 0.
std::vector<std::string> Faults(const char* list) {
  std::vector<std::string> v;
  std::istringstream in(list);
  std::string f;
  while (in >> f) v.push_back(f);
  return v;
}

// Quotes a text the way the engines do, with a blank on each side: GR1,=12A becomes ` "GR1,=12A"
// `.
std::wstring Q(const std::wstring& s) { return L" \"" + s + L"\" "; }

// The pass of an engine over the program START, LD <text>, END; NH over its rows with
// the steps the NH pipeline runs before the form check.
int RunPass(Eng e, const std::wstring& text) {
  // For NH, row 0 is START and row 2 is both the first DC/DS row and the end row, so only row 1 is
  // examined. CkHexSpaceN and CutCommentN must run before CkLiteralN because the form check reads
  // the row as they leave it.
  if (e == kNH) {
    LoadNH({L"P START", L" LD " + text, L" END"}, 0, 2, 2);
    CkHexSpaceN(*CorrectScodeP, 0);
    CutCommentN(*CorrectScodeP, 0);
    return CkLiteralN(*CorrectScodeP, 0);
  }
  LoadPrg({{L"LD", text}});
  switch (e) {
    case kNW: return CkLiteral15NW(*CorrectScodeP, 0);
    case kWP: return CkLiteralNWP(*CorrectScodeP, 0);
    case kAP: return CkLiteral15AP(*CorrectScodeP, 0);
    // Only kNA reaches the default branch, because kNH returned above.
    default: return CkLiteralNA(*CorrectScodeP, 0);
  }
}

// The operand text of an LD line and the faults each engine reports, in order.
struct FormCase {
  const wchar_t* text;
  // Needed where an engine quotes a tidied text: "= 12" is quoted as "=12", and "=5 ;A=B" as the
  // operand up to the comment, "GR1,=5 ".
  const wchar_t* work;  // the text the messages quote (nullptr: the text itself)
  // Fault lists in Eng order (NW, WP, AP, NA, NH); each entry is a blank-separated list for
  // Faults().
  const char* faults[kEngs];
};

// Each row is one operand; an empty string in a column means that engine prints nothing and counts
// no error.
const FormCase kFormCases[] = {
    {L"GR1,=12", nullptr, {"", "", "", "", ""}},
    {L"GR1,= 12", L"GR1,=12", {"", "", "", "", ""}},
    {L"GR1,=12,GR2", nullptr, {"", "", "", "", ""}},
    {L"GR1,=12A", nullptr, {"D", "D", "D", "D", "D"}},
    {L"GR1,=+5A", nullptr, {"", "", "", "", ""}},
    {L"GR1,=-7X", nullptr, {"", "", "", "", ""}},
    {L"GR1,=#00FF", nullptr, {"", "", "", "", ""}},
    {L"GR1,=#0G", nullptr, {"H1 H2", "H1 H2", "H1 H2", "H1 H2", "H1 H2"}},
    {L"GR1,=#00FFG", nullptr, {"H1", "H1", "H1", "H1", "H1"}},
    {L"GR1,=#12345", nullptr, {"H2", "H2", "H2", "H2", "H2"}},
    {L"GR1,=#0fF0", nullptr, {"H1 H2", "H1 H2", "H1 H2", "H1 H2", "H1 H2"}},
    // A small letter right after "#" is no hexadecimal literal, but NH reads one.
    {L"GR1,=#ff00", nullptr, {"X", "X", "X", "X", "H1 H2"}},
    {L"GR1,=#", nullptr, {"X", "X", "X", "X", "H2"}},
    {L"GR1,='AB'", nullptr, {"", "", "", "", ""}},
    {L"GR1,='IT''S'", nullptr, {"", "", "", "", ""}},
    {L"GR1,='A;B'", nullptr, {"", "", "", "", ""}},
    {L"GR1,='AB", nullptr, {"C1", "C1", "C1", "C1", "C1"}},
    {L"GR1,='AB'C", nullptr, {"C1", "C1", "C1", "C1", "C1"}},
    {L"GR1,=''", nullptr, {"C2", "C2", "C2", "C2", "C2"}},
    {L"GR1,=''A", nullptr, {"C1 C2", "C1 C2", "C1 C2", "C1 C2", "C1 C2"}},
    // An apostrophe with nothing after it: no form for the passes that need a
    // character, an empty unclosed literal for NA and NH.
    {L"GR1,='", nullptr, {"X", "X", "X", "C1 C2", "C1 C2"}},
    {L"GR1,=LABEL", nullptr, {"X", "X", "X", "X", "X"}},
    {L"GR1,=", nullptr, {"X", "X", "X", "X", "X"}},
    // The kind is decided by the character right after the "=".
    {L"GR1,='A=#1'", nullptr, {"", "", "", "", ""}},
    {L"GR1,='=12A'", nullptr, {"", "", "", "", ""}},
    // The comment is never read.
    {L"GR1,X ;A=B", nullptr, {"", "", "", "", ""}},
    {L"GR1,=5 ;A=B", L"GR1,=5 ", {"", "", "", "", ""}},
};

TEST_F(LiteralForms, OneTableOverEveryEngine) {
  for (const FormCase& c : kFormCases) {
    SCOPED_TRACE(U8(c.text));
    // The quoted subject falls back to the operand text itself when no tidied text is given.
    const std::wstring work = c.work != nullptr ? c.work : c.text;
    for (int e = 0; e < kEngs; ++e) {
      SCOPED_TRACE(kEngName[e]);
      // Language 1 selects the English texts in every engine.
      ResetForRequest({.lang = 1, .nhRows = true});
      plat::ConCapture cap;
      const int r = RunPass(static_cast<Eng>(e), c.text);
      // NH quotes the whole row, so its subject and its row argument are both " LD " plus the
      // tidied operand.
      const std::wstring row = L" LD " + work;
      std::wstring expect;
      const std::vector<std::string> faults = Faults(c.faults[e]);
      for (const std::string& f : faults) expect += Expected(static_cast<Eng>(e), f, 1, Q(e == kNH ? row : work), row);
      EXPECT_EQ(cap.Text(), U8(expect));
      // Each printed fault counts as exactly one error, so the error count equals the number of
      // fault codes.
      EXPECT_EQ(CorrectScodeP->ErrorKazu, static_cast<int>(faults.size()));
      // NH returns 0 whatever it finds; the other passes return -1 as soon as any error is
      // counted.
      EXPECT_EQ(r, e == kNH || faults.empty() ? 0 : -1);
    }
  }
}

// Japanese texts of every fault, one case each.
const FormCase kJapaneseCases[] = {
    {L"GR1,=12A", nullptr, {"D", "D", "D", "D", "D"}},
    {L"GR1,=#0G", nullptr, {"H1 H2", "H1 H2", "H1 H2", "H1 H2", "H1 H2"}},
    {L"GR1,=''A", nullptr, {"C1 C2", "C1 C2", "C1 C2", "C1 C2", "C1 C2"}},
    {L"GR1,=LABEL", nullptr, {"X", "X", "X", "X", "X"}},
};

// One case per fault family in Japanese; only the console text is compared here, because the
// counts were already checked in English.
TEST_F(LiteralForms, JapaneseTextsOverEveryEngine) {
  for (const FormCase& c : kJapaneseCases) {
    SCOPED_TRACE(U8(c.text));
    for (int e = 0; e < kEngs; ++e) {
      SCOPED_TRACE(kEngName[e]);
      ResetForRequest({.lang = 0, .nhRows = true});
      plat::ConCapture cap;
      RunPass(static_cast<Eng>(e), c.text);
      // All Japanese cases have no tidied text, so the row and the quoted subject are built from
      // c.text directly.
      const std::wstring row = std::wstring(L" LD ") + c.text;
      std::wstring expect;
      for (const std::string& f : Faults(c.faults[e])) {
        expect += Expected(static_cast<Eng>(e), f, 0, Q(e == kNH ? row : c.text), row);
      }
      EXPECT_EQ(cap.Text(), U8(expect));
    }
  }
}

// Only the WP pass keeps records: of its literal-form and character-literal faults.
TEST_F(LiteralForms, WpRecordsTheFormAndCharacterFaults) {
  // Runs the same checks for English (1) and Japanese (0), because the record slots hold
  // language-specific parts.
  for (int lang : {1, 0}) {
    ResetForRequest({.lang = lang, .nhRows = true});
    // The first LD line's C1 and C2 faults end the WP pass, so the LABEL line is never reached and
    // only two records appear.
    LoadPrg({{L"LD", L"GR1,=''A"}, {L"LD", L"GR1,=LABEL"}});
    plat::ConCapture cap;
    EXPECT_EQ(CkLiteralNWP(*CorrectScodeP, 0), -1);
    ASSERT_EQ(MsgStoreP->Records.size(), 2u);
    const TMsgRecW& c1 = MsgStoreP->Records[0];
    EXPECT_EQ(c1.Kind, 100);
    EXPECT_EQ(c1.Line, 1);
    EXPECT_EQ(c1.Head, lang != 0 ? L"Error: " : L"エラー： ");
    EXPECT_EQ(c1.Subject, Q(L"GR1,=''A"));
    // Text[0] holds the first printed line of the C1 message, which is the quote followed by the
    // first sentence.
    EXPECT_EQ(c1.Text[0], Q(L"GR1,=''A") + (lang != 0 ? L"  The literal string constant is not correctly closed. A string "
                                                          L"constant starts with an apostrophe and end with another apostrophe. "
                                                        : L"  リテラル文字定数が正しく閉じていない。"));
    // Text[2] holds the spec reference alone, even in Japanese, where the console prints it on the
    // same line as the sentence before.
    EXPECT_EQ(c1.Text[2], lang != 0 ? L"Spec. 2.3 (4): Apostrophes(') must be written twice consecutively."
                                    : L"（仕様　２．３（４））");
    const TMsgRecW& c2 = MsgStoreP->Records[1];
    // C2 is printed without a quoted subject, so its record's subject is empty.
    EXPECT_EQ(c2.Subject, L"");
    EXPECT_EQ(c2.Text[0], lang != 0 ? L"The length must be more than zero in a literal character constant. It is not "
                                      L"allowed to be zero. "
                                    : L"リテラルの文字数は１個以上必要です。０個は不可。");
    // The C2 message has a single part, so the second slot stays empty.
    EXPECT_EQ(c2.Text[1], L"");

    // A fresh request with only the LABEL line, so the X record is the only one.
    ResetForRequest({.lang = lang, .nhRows = true});
    LoadPrg({{L"LD", L"GR1,=LABEL"}});
    cap.Reset();
    CkLiteralNWP(*CorrectScodeP, 0);
    ASSERT_EQ(MsgStoreP->Records.size(), 1u);
    const TMsgRecW& x = MsgStoreP->Records[0];
    EXPECT_EQ(x.Subject, Q(L"GR1,=LABEL"));
    if (lang != 0) {
      EXPECT_EQ(x.Text[0], Q(L"GR1,=LABEL") + L" cannot be read as a literal. ");
      EXPECT_EQ(x.Text[1], Q(L"GR1,=LABEL") + L" cannot be regaraded as a label or an address constant. ");
      EXPECT_EQ(x.Text[4], L"So a label is excluded from a literal.");
    } else {
      // The Japanese record keeps the spec reference in slot 2 and leaves slot 4 empty, so the
      // slots do not follow the console's line breaks.
      EXPECT_EQ(x.Text[2], L"（CASL2言語の仕様   2.5 機械語命令）");
      EXPECT_EQ(x.Text[4], L"");
    }
    // The replay shows each record line on its own.
    const std::string replay = Replay();
    // The replay writes each record slot as its own line, so the second slot is found followed by
    // a newline.
    EXPECT_NE(replay.find(U8(x.Text[1] + L"\n")), std::string::npos);
  }
  // The other wide pass keeps none.
  ResetForRequest({.lang = 1, .nhRows = true});
  LoadPrg({{L"LD", L"GR1,=''A"}, {L"LD", L"GR1,=LABEL"}});
  plat::ConCapture cap;
  // NW prints the same faults but adds nothing to MsgStoreP.
  CkLiteral15NW(*CorrectScodeP, 0);
  EXPECT_TRUE(MsgStoreP->Records.empty());
}

// Where each pass ends: a literal of no form ends every line-record pass; a faulty
// character literal ends the WP and AP passes; NH never ends early.
TEST_F(LiteralForms, WhereThePassEnds) {
  struct EndCase {
    std::wstring first;
    // Each case is followed by two more literal lines, GR2,='' (C2) and GR3,=9Z (D), so a count of
    // 3 means the pass read all three lines.
    int errors[kEngs];  // errors counted over the three literal lines (NH: of the first row)
  };
  const EndCase cases[] = {
      {L"GR1,=LABEL", {1, 1, 1, 1, 1}},
      {L"GR1,='AB", {3, 1, 1, 3, 1}},
      {L"GR1,=''", {3, 1, 1, 3, 1}},
      // A decimal fault lets the pass go on, but the character literal that follows
      // ends the WP and AP passes, an error standing.
      {L"GR1,=1X", {3, 2, 2, 3, 1}},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(U8(c.first));
    for (int e = 0; e < kEngs; ++e) {
      SCOPED_TRACE(kEngName[e]);
      ResetForRequest({.lang = 1, .nhRows = true});
      plat::ConCapture cap;
      if (e == kNH) {
        // NH's rows use ='C (unclosed) on row 2 where the others use =''; def and end are both row
        // 4, so rows 1 to 3 are examined.
        LoadNH({L"P START", L" LD " + c.first, L" LD GR2,='C", L" LD GR3,=9Z", L" END"}, 0, 4, 4);
        CkLiteralN(*CorrectScodeP, 0);
        // NH reports the later rows too.
        EXPECT_NE(cap.Text().find("line 4:"), std::string::npos);
        // The first row's count plus one fault for each of the two later rows.
        EXPECT_EQ(CorrectScodeP->ErrorKazu, c.errors[e] + 2);
        continue;
      }
      LoadPrg({{L"LD", c.first}, {L"LD", L"GR2,=''"}, {L"LD", L"GR3,=9Z"}});
      const int r = e == kNW ? CkLiteral15NW(*CorrectScodeP, 0)
                  : e == kWP ? CkLiteralNWP(*CorrectScodeP, 0)
                  : e == kAP ? CkLiteral15AP(*CorrectScodeP, 0)
                             : CkLiteralNA(*CorrectScodeP, 0);
      // Every non-NH pass returns -1 here because at least one error has been counted.
      EXPECT_EQ(r, -1);
      EXPECT_EQ(CorrectScodeP->ErrorKazu, c.errors[e]);
    }
  }
}

TEST_F(LiteralForms, LinesWithoutLiteralsAreNotExamined) {
  // DC, DS, opcodes without register operands, an empty opcode, START, an LD without "=", and an
  // LD with an empty operand: none of these lines is examined, however its operand is written.
  const std::vector<Ln> body = {{L"DC", L"='A"},    {L"DS", L"=X"},   {L"NOP", L"=X"},  {L"RPUSH", L"=X"},
                                {L"RPOP", L"=X"},   {L"RET", L"=X"},  {L"", L"=X"},     {L"LD", L"GR1,LABEL"},
                                {L"START", L"=X"},  {L"LD", L""}};
  // NH is excluded (e < kNH) because it reads rows, not these records.
  for (int e = 0; e < kNH; ++e) {
    SCOPED_TRACE(kEngName[e]);
    ResetForRequest({.lang = 1, .nhRows = true});
    LoadPrg(body);
    // The END line is not examined either.
    BasicDataP->vecSrcW.back().OprndComStr = L"=X";
    BasicDataP->vecSrcA.back().OprndComStr = "=X";
    plat::ConCapture cap;
    const int r = e == kNW ? CkLiteral15NW(*CorrectScodeP, 0)
                : e == kWP ? CkLiteralNWP(*CorrectScodeP, 0)
                : e == kAP ? CkLiteral15AP(*CorrectScodeP, 0)
                           : CkLiteralNA(*CorrectScodeP, 0);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(cap.Text(), "");
    // An error counted before the pass makes its answer -1 all the same.
    CorrectScodeP->ErrorKazu = 1;
    // Only NW and NA are used for the preset-error case.
    EXPECT_EQ(e == kNW ? CkLiteral15NW(*CorrectScodeP, 0) : CkLiteralNA(*CorrectScodeP, 0), -1);
    // A program that does not exist is nothing to check.
    CorrectScodeP->ErrorKazu = 0;
    // Program indexes 5 and -1 lie outside the single loaded program, and the passes return 0 for
    // them.
    EXPECT_EQ(e == kWP ? CkLiteralNWP(*CorrectScodeP, 5) : CkLiteral15AP(*CorrectScodeP, -1), 0);
  }
  // The narrow form checks outside a pass have no text to read.
  ResetForRequest({.lang = 1, .nhRows = true});
  plat::ConCapture cap;
  // Called directly after a reset, with no pass around them, each narrow check returns 0 and
  // prints nothing.
  EXPECT_EQ(CkLiteralNA_Dec(*CorrectScodeP, 0), 0);
  EXPECT_EQ(CkLiteralNA_Hex(*CorrectScodeP, 0), 0);
  EXPECT_EQ(CkLiteralNA_CharConst(*CorrectScodeP, 0), 0);
  EXPECT_EQ(CkLiteralClose15NW(*CorrectScodeP, 0), 0);
  EXPECT_EQ(cap.Text(), "");
}

// ---- NH rows ----

TEST_F(LiteralForms, NhHexSpaceTidiesTheInstructionRows) {
  struct Case {
    const wchar_t* row;
    const wchar_t* after;
    bool reported;
  };
  // Blanks between "=" and "#" or a sign are removed, each other run of blanks or tabs shrinks to
  // its first character, and text inside apostrophes is kept. A blank after "#" is left in place
  // and reported: " LD GR1,=# 12" stays as it is.
  const Case cases[] = {
      {L" LD GR1,= #12", L" LD GR1,=#12", false},
      {L" LD GR1,=# 12", L" LD GR1,=# 12", true},
      {L" LD GR1,= + 5", L" LD GR1,=+5", false},
      {L" LD GR1,=\t-\t5", L" LD GR1,=-5", false},
      {L"X  LD   GR1,  =  #00FF", L"X LD GR1, =#00FF", false},
      {L" LD  GR1,='A  B'", L" LD GR1,='A  B'", false},
      {L"LOOP  LD\t\tGR1", L"LOOP LD\tGR1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.row));
    ResetForRequest({.lang = 1, .nhRows = true});
    // Row 2 is the DC row that starts the definitions (def = 2), so CkHexSpaceN must stop before
    // it.
    LoadNH({L"P  START", c.row, L"  DC  =  5", L" END"}, 0, 2, 3);
    plat::ConCapture cap;
    // CkHexSpaceN returns 0 even when it reports the blank after "#"; the report is counted in
    // ErrorKazu instead.
    EXPECT_EQ(CkHexSpaceN(*CorrectScodeP, 0), 0);
    EXPECT_EQ(NhRow(1), c.after);
    EXPECT_EQ(cap.Text(), c.reported ? U8(L"Error : line 2: Hex constants must have at least one hex digit. There is a "
                                          L"space just after #. The # is a prefix of hexadecimal number. Remove off the "
                                          L"space at the right side of the #. \n")
                                     : "");
    EXPECT_EQ(CorrectScodeP->ErrorKazu, c.reported ? 1 : 0);
    // The DC row from the first DC or DS line on is not touched.
    EXPECT_EQ(NhRow(2), L"  DC  =  5");
  }
  // The Japanese text of the same report, on a minimal program.
  ResetForRequest({.lang = 0, .nhRows = true});
  LoadNH({L"P START", L" LD GR1,=# 12", L" END"}, 0, 2, 2);
  plat::ConCapture cap;
  CkHexSpaceN(*CorrectScodeP, 0);
  EXPECT_EQ(cap.Text(), U8(L"エラー： 2 行目： １６進数を表す記号 # の直後に空白がある。"
                           L"# と１６進数数字の間にある空白を取り除くこと。\n"));
}

TEST_F(LiteralForms, NhTidiesTheRowBehindAGoodLiteral) {
  struct Case {
    const wchar_t* row;
    const wchar_t* after;
  };
  // After a good literal, the comment is cut and each remaining run of blanks or tabs becomes one
  // blank. For example, " LD GR1,=12  ,  GR2 ;c" becomes " LD GR1,=12 , GR2 ", and a tab run
  // before X becomes a single blank.
  const Case cases[] = {
      {L" LD GR1,=12  ,  GR2 ;c", L" LD GR1,=12 , GR2 "},
      {L" LD GR1,=#00FF\t\tX;c", L" LD GR1,=#00FF X"},
      {L" LD GR1,=#00FFG  ;c", L" LD GR1,=#00FFG "},
      {L" LD GR1,='A;  B'   ;c", L" LD GR1,='A;  B' "},
      {L" LD GR1,='A;  B' X  ;c", L" LD GR1,='A;  B' X "},
      // Faulty literals leave the row as it is, unless a closing apostrophe was found.
      {L" LD GR1,=12A  ;c", L" LD GR1,=12A  ;c"},
      {L" LD GR1,=#12  ;c", L" LD GR1,=#12  ;c"},
      {L" LD GR1,='AB  ;c", L" LD GR1,='AB  ;c"},
      // A signed literal ends where an unsigned one ends; faulty digits leave the row.
      {L" LD GR1,=+5  ;c", L" LD GR1,=+5 "},
      {L" ADDA GR1,=-4\t; add minus four", L" ADDA GR1,=-4 "},
      {L" SUBA GR1,=-2 ;", L" SUBA GR1,=-2 "},
      {L" LD GR1,=-1,GR2  ;c", L" LD GR1,=-1,GR2 "},
      {L" LD GR1,=-7X  ;c", L" LD GR1,=-7X  ;c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.row));
    ResetForRequest({.lang = 1, .nhRows = true});
    LoadNH({L"P START", c.row, L" END"}, 0, 2, 2);
    plat::ConCapture cap;
    // CkLiteralN returns 0 for every row, faulty or not; only the row text tells the cases apart.
    EXPECT_EQ(CkLiteralN(*CorrectScodeP, 0), 0);
    EXPECT_EQ(NhRow(1), c.after);
  }
}

TEST_F(LiteralForms, NhLooksAtTheFirstEqualSignOfFewSeparators) {
  ResetForRequest({.lang = 1, .nhRows = true});
  // Six blanks and commas before the "=": the row is not examined.
  LoadNH({L"P START", L" LD GR1 , , , =X", L" LD GR1,,,=X", L" LD GR1,=5,=X", L" END"}, 0, 4, 4);
  plat::ConCapture cap;
  CkLiteralN(*CorrectScodeP, 0);
  const std::string out = cap.Text();
  EXPECT_EQ(out.find("line 2:"), std::string::npos);
  EXPECT_NE(out.find("line 3:"), std::string::npos);
  EXPECT_EQ(out.find("line 4:"), std::string::npos);
  EXPECT_EQ(CorrectScodeP->ErrorKazu, 1);
  // Rows outside the program's instruction rows are not examined.
  ResetForRequest({.lang = 1, .nhRows = true});
  // start = 1, def = 3 and end = 4: row 0 before START and the DC row from def on are outside the
  // examined rows, so nothing is printed.
  LoadNH({L" LD GR1,=X", L"P START", L" RET", L" DC =X", L" END"}, 1, 3, 4);
  cap.Reset();
  CkLiteralN(*CorrectScodeP, 0);
  EXPECT_EQ(cap.Text(), "");
  // Program 9 does not exist, and CkLiteralN returns 0 for it.
  EXPECT_EQ(CkLiteralN(*CorrectScodeP, 9), 0);
}

TEST_F(LiteralForms, NhRowEditHandsOverAtTheClosingApostrophe) {
  struct Case {
    const wchar_t* row;
    // For example, in " LD GR1,='AB'" the closing apostrophe stands at index 12.
    int at;  // where the closing apostrophe must stand
    const wchar_t* after;
    // write ends at the length of the edited text; read ends where the original row was consumed,
    // or at the ";" of a comment (18 in the third case).
    int write, read;  // positions afterwards
    bool reported;
  };
  const Case cases[] = {
      {L" LD GR1,='AB' , GR2", 12, L" LD GR1,='AB' ,GR2", 18, 19, false},
      {L" LD GR1,='AB',  GR2", 12, L" LD GR1,='AB', GR2", 18, 19, false},
      {L" LD GR1,='AB',GR2 ;c", 12, L" LD GR1,='AB',GR2 ", 18, 18, false},
      {L" LD GR1,='AB'", 12, L" LD GR1,='AB'", 13, 13, false},
      {L" LD GR1,='AB", 12, L" LD GR1,='AB", 12, 12, true},
      {L" LD GR1,='ABC", 12, L" LD GR1,='AB", 12, 12, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.row));
    for (int lang : {1, 0}) {
      ResetForRequest({.lang = lang, .nhRows = true});
      LoadNH({L"P START", c.row, L" END"}, 0, 2, 2);
      int w = c.at, r = c.at;
      plat::ConCapture cap;
      // literal2mNCS returns 1 in every case, closed or not.
      EXPECT_EQ(literal2mNCS(*CorrectScodeP, 1, &w, &r), 1);
      EXPECT_EQ(NhRow(1), c.after);
      EXPECT_EQ(w, c.write);
      EXPECT_EQ(r, c.read);
      const std::wstring msg =
          lang != 0 ? L"Error : line 2: A literal string constant is not correctly closed. The both ends of a literal "
                      L"string should be enclosed by an apostrophe. For example, ='ABC' \n"
                    : L"エラー： 2 行目： リテラル文字定数が正しく閉じていない。 文字定数は文字列の両側をアポストロフィで囲む。"
                      L"たとえば、　='ABC' \n";
      EXPECT_EQ(cap.Text(), c.reported ? U8(msg) : "");
      // The row edit's message is not counted.
      EXPECT_EQ(CorrectScodeP->ErrorKazu, 0);
    }
  }
  // Positions outside the row read as its end.
  ResetForRequest({.lang = 1, .nhRows = true});
  LoadNH({L"P START", L" LD GR1,='AB'", L" END"}, 0, 2, 2);
  // Positions past the end and below zero read as the row's end: the row is unchanged and the
  // result is still 1, as it is for the row index 400.
  int w = 500, r = -4;
  plat::ConCapture cap;
  EXPECT_EQ(literal2mNCS(*CorrectScodeP, 1, &w, &r), 1);
  EXPECT_EQ(NhRow(1), L" LD GR1,='AB'");
  EXPECT_EQ(literal2mNCS(*CorrectScodeP, 400, &w, &r), 1);
}

}  // namespace
