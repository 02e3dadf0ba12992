/*
 * Runs five operand cutters (NWW, NA, AP, WP, NH) over one table of operand texts and checks what
 * each leaves in its four slots, its operand texts and its operand count. Each case is loaded as
 * the middle line of a START/LD/END program, into both line records and as NH rows, then one
 * member's calls run on program 0 and `Take` reads the results back from the member's own fields.
 * Console output, the error count and the message store are checked against the case's message for
 * that member's family. Further tests cover lines of one program cut in sequence, empty or uncut
 * lines, the 225-character limit on operand text, NH's blank handling and calls with bad
 * arguments.
 */
#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <cstring>
#include <string>
#include <vector>

#include "OprndKit.h"
#include "analysis/OprndSplit.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/MsgStore.h"

using namespace oprndtest;

namespace {

using OprndSplit = Fixture;

// The order here indexes `kMemberName` and bounds the member loops, so a new member goes before
// `kMembers` and gets a name at the same position.
enum Member { kNWW, kNA, kAP, kWP, kNH, kMembers };
const char* const kMemberName[kMembers] = {"NWW", "NA", "AP", "WP", "NH"};

using Slots = std::array<const wchar_t*, 4>;

// The operand text of line index 1 of a program (START, the line, END); the NH row is
// " LD " and the text. Messages are what follows the head and the quoted text.
struct Case {
  // Shown in SCOPED_TRACE together with the member name.
  const char* name;
  // 0 picks the Japanese message head and texts, any other value the English ones.
  int lang;
  const wchar_t* text;
  Slots slots;    // line records
  Slots slotsNH;  // NH empties the slot where an error stopped the cut
  // Expected operand count; with slots {"A,","B,","C,","D,E"} it is 3, because the rest of the
  // text in slot 4 is not counted.
  int kazu;
  const wchar_t* msgNW;  // NWW, WP; nullptr: no error
  const wchar_t* msgNA;  // NA, AP
  const wchar_t* msgNH;
};

// The trailing blank is the only difference from OPEN_JA; the message follows the quoted text
// directly, so it shows on the console line.
#define BAD_JA L": リテラル文字定数が正しく閉じていない。 "
#define OPEN_JA L": リテラル文字定数が正しく閉じていない。"

// Worked example: "A  B" gives "A", then an empty operand for the second blank, then "B", so the
// count is 3. In the error rows the line records keep the broken literal in its slot, while NH
// empties that slot and the count stops before it.
const Case kCases[] = {
    {"two registers", 1, L"GR1,GR2", {L"GR1,", L"GR2", L"", L""}, {L"GR1,", L"GR2", L"", L""}, 2, nullptr, nullptr, nullptr},
    {"a trailing comma stays", 1, L"GR1,", {L"GR1,", L"", L"", L""}, {L"GR1,", L"", L"", L""}, 1, nullptr, nullptr, nullptr},
    {"blanks at a comma are dropped", 1, L"GR1 ,  A", {L"GR1,", L"A", L"", L""}, {L"GR1,", L"A", L"", L""}, 2, nullptr, nullptr, nullptr},
    {"a blank alone separates", 1, L"GR1 GR2", {L"GR1", L"GR2", L"", L""}, {L"GR1", L"GR2", L"", L""}, 2, nullptr, nullptr, nullptr},
    {"two blanks leave an empty operand", 1, L"A  B", {L"A", L"", L"B", L""}, {L"A", L"", L"B", L""}, 3, nullptr, nullptr, nullptr},
    {"a comma alone is an operand", 1, L"A, ,B", {L"A,", L",", L"B", L""}, {L"A,", L",", L"B", L""}, 3, nullptr, nullptr, nullptr},
    {"blanks before a later comma are dropped", 1, L"A,B ,C", {L"A,", L"B,", L"C", L""}, {L"A,", L"B,", L"C", L""}, 3,
     nullptr, nullptr, nullptr},
    {"the rest after dropped blanks", 1, L"A,B,C ,D", {L"A,", L"B,", L"C,", L"D"}, {L"A,", L"B,", L"C,", L"D"}, 3,
     nullptr, nullptr, nullptr},
    {"a literal constant stays whole", 1, L"GR1,='A, B''C'", {L"GR1,", L"='A, B''C'", L"", L""},
     {L"GR1,", L"='A, B''C'", L"", L""}, 2, nullptr, nullptr, nullptr},
    {"a literal followed by a blank and a comma", 1, L"='A' ,B", {L"='A',", L"B", L"", L""},
     {L"='A',", L"B", L"", L""}, 2, nullptr, nullptr, nullptr},
    {"an = without apostrophe is a character", 1, L"GR1,=5, X", {L"GR1,", L"=5,", L"X", L""},
     {L"GR1,", L"=5,", L"X", L""}, 3, nullptr, nullptr, nullptr},
    {"tabs cut as blanks do", 1, L"GR1\t,\tA\tB", {L"GR1,", L"A", L"B", L""}, {L"GR1,", L"A", L"B", L""}, 3,
     nullptr, nullptr, nullptr},
    {"characters a bit away from the separators run on", 1, L"I`l}i@A,Ｂ", {L"I`l}i@A,", L"Ｂ", L"", L""},
     {L"I`l}i@A,", L"Ｂ", L"", L""}, 2, nullptr, nullptr, nullptr},
    {"three operands", 1, L"A,B,C", {L"A,", L"B,", L"C", L""}, {L"A,", L"B,", L"C", L""}, 3, nullptr, nullptr, nullptr},
    {"the rest goes to slot 4", 1, L"A,B,C,D,E", {L"A,", L"B,", L"C,", L"D,E"}, {L"A,", L"B,", L"C,", L"D,E"}, 3, nullptr, nullptr, nullptr},
    {"the rest after the blanks that follow the third comma", 1, L"A,B,C, \tD E,F", {L"A,", L"B,", L"C,", L"D E,F"},
     {L"A,", L"B,", L"C,", L"D E,F"}, 3, nullptr, nullptr, nullptr},
    {"blanks alone after the third comma", 1, L"A,B,C,  ", {L"A,", L"B,", L"C,", L""}, {L"A,", L"B,", L"C,", L""}, 3,
     nullptr, nullptr, nullptr},
    {"a blank after the first comma", 1, L"GR1, X", {L"GR1,", L"X", L"", L""}, {L"GR1,", L"X", L"", L""}, 2, nullptr,
     nullptr, nullptr},
    {"a leading comma and two commas in a row", 1, L",A,,B", {L",", L"A,", L",", L"B"}, {L",", L"A,", L",", L"B"}, 3,
     nullptr, nullptr, nullptr},
    {"an = at the end and before a comma", 1, L"A=,=", {L"A=,", L"=", L"", L""}, {L"A=,", L"=", L"", L""}, 2, nullptr,
     nullptr, nullptr},
    {"a literal after a plain operand", 1, L"=5,='A'", {L"=5,", L"='A'", L"", L""}, {L"=5,", L"='A'", L"", L""}, 2,
     nullptr, nullptr, nullptr},
    {"badly closed literal", 1, L"GR1,='AB'C", {L"GR1,", L"='AB", L"", L""}, {L"GR1,", L"", L"", L""}, 1,
     L": A literal charcter constant is not correctly closed. ",
     L": The literal charcter constant is not correctly closed. ",
     L": A literal charcter constant is not correctly closed. "},
    {"unclosed literal", 1, L"GR1,='AB", {L"GR1,", L"='AB", L"", L""}, {L"GR1,", L"", L"", L""}, 1,
     L": The literal string constant is not correctly closed. ",
     L": A literal character constant is not correctly closed. ",
     L": This literal character constant is not correctly closed. "},
    {"badly closed literal, Japanese", 0, L"='X'Y,GR1", {L"='X", L"", L"", L""}, {L"", L"", L"", L""}, 0, BAD_JA,
     BAD_JA, BAD_JA},
    {"unclosed literal, Japanese", 0, L"A,B,='C", {L"A,", L"B,", L"='C", L""}, {L"A,", L"B,", L"", L""}, 2, OPEN_JA,
     OPEN_JA, OPEN_JA},
};

// Each member runs its calls in this order, all on program 0; the default case does nothing.
void RunMember(Member m) {
  switch (m) {
    case kNWW:
      CopyOprndComStrToChH2NW(0);
      SplitOprndsNW(0);
      break;
    case kNA:
      CopyOprndComStrToChH2NA(0);
      SplitOprndsNA(0);
      break;
    case kAP:
      CopyOprndComStrToChH_AP3BD(0);
      NewOprndChHPOfPrgAP(0);
      operand20m15AP_CS(0);
      break;
    case kWP:
      CopyOprndComStrToChWH_WP3BD(0);
      NewOprndChHPOfPrgWP(0);
      operand20m15NWPCS(0);
      break;
    case kNH:
      CopyOprndTextNH(*CorrectScodeP, 0);
      SplitOprndsNH(*CorrectScodeP, 0);
      break;
    default: break;
  }
}

// The slots, the operand texts and the count of line index 1 as the member left them.
struct Result {
  std::array<std::wstring, 4> slots;
  std::array<std::wstring, 4> texts;  // Split1Str..Split3Str or Oprnd1Str..Oprnd4Str
  int kazu;
};

// Slots are read 1 to 4. The const_casts are needed because the slot accessors are called on const
// references; narrow strings are widened with W so one expectation serves both records.
Result Take(Member m, int line) {
  Result r{};
  const SrcDataW& w = BasicDataP->vecSrcW[line];
  const SrcDataA& a = BasicDataP->vecSrcA[line];
  for (int k = 1; k <= 4; ++k) {
    switch (m) {
      case kNWW: r.slots[k - 1] = const_cast<SrcDataW&>(w).OprndChH(k).str(); break;
      case kWP: r.slots[k - 1] = const_cast<SrcDataW&>(w).OprndChHP(k).str(); break;
      case kNA: r.slots[k - 1] = W(const_cast<SrcDataA&>(a).OprndChH(k).str()); break;
      case kAP: r.slots[k - 1] = W(const_cast<SrcDataA&>(a).OprndChHP(k).str()); break;
      // NH slot k sits at OprndChH[line][k]; index 0 holds the whole operand text, which later
      // tests check.
      default: r.slots[k - 1] = W(CorrectScodeP->OprndChH[line][k]); break;
    }
  }
  switch (m) {
    // NWW and NA have only three split texts; the fourth is left empty and is not compared.
    case kNWW: r.texts = {w.Split1Str.str(), w.Split2Str.str(), w.Split3Str.str(), L""}; break;
    case kWP: r.texts = {w.Oprnd1Str.str(), w.Oprnd2Str.str(), w.Oprnd3Str.str(), w.Oprnd4Str.str()}; break;
    case kNA: r.texts = {W(a.Split1Str.str()), W(a.Split2Str.str()), W(a.Split3Str.str()), L""}; break;
    case kAP:
      r.texts = {W(a.Oprnd1Str.str()), W(a.Oprnd2Str.str()), W(a.Oprnd3Str.str()), W(a.Oprnd4Str.str())};
      break;
    // NH has no separate operand texts, so its slots stand in for them and the text check is the
    // same as the slot check.
    default: r.texts = r.slots; break;
  }
  r.kazu = m == kNWW || m == kWP ? w.OprndKazu : (m == kNH ? CorrectScodeP->OprndKazuN[line] : a.OprndKazu);
  return r;
}

void LoadLines(const std::wstring& text, int lang) {
  ResetForRequest({.lang = lang, .nhRows = true});
  Load({{L"START", L"", L"", L""}, {L"LD", text, L"", L""}, {L"END", L"", L"", L""}}, 0, 2);
  // Counts are preset to 9, so a member that never writes the count fails the kazu check instead
  // of passing on a zero.
  BasicDataP->vecSrcW[1].OprndKazu = BasicDataP->vecSrcA[1].OprndKazu = 9;
  // The NH rows mirror the lines; the DC-or-DS bound is given as 2, the END row, since the program
  // has neither.
  LoadNH({L"P START", L" LD " + text, L" END"}, 0, 2, 2);
  CorrectScodeP->OprndKazuN[1] = 9;
}

TEST_F(OprndSplit, EveryMemberOverOneTable) {
  for (const Case& c : kCases) {
    for (int mi = 0; mi < kMembers; ++mi) {
      Member m = static_cast<Member>(mi);
      SCOPED_TRACE(std::string(c.name) + " / " + kMemberName[m]);
      // Reloaded for every member, so nothing one member wrote can reach the next member's check.
      LoadLines(c.text, c.lang);
      // Opened after loading, so only the member's own output is captured.
      plat::ConCapture cap;
      RunMember(m);
      Result r = Take(m, 1);
      const Slots& want = m == kNH ? c.slotsNH : c.slots;
      for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(r.slots[k], want[k]) << "slot " << k + 1;
        // NWW and NA keep three operand texts, the others four.
        bool hasText = k < 3 || !(m == kNWW || m == kNA);
        if (hasText) {
          EXPECT_EQ(r.texts[k], want[k]) << "text " << k + 1;
        }
      }
      EXPECT_EQ(r.kazu, c.kazu);
      // NWW and WP share one message text, NA and AP another, and NH has its own.
      const wchar_t* msg = m == kNWW || m == kWP ? c.msgNW : (m == kNH ? c.msgNH : c.msgNA);
      std::wstring head = c.lang != 0 ? L"Error : line 2: " : L"エラー： 2 行目： ";
      std::wstring quoted = std::wstring(L" \"") + c.text + L"\" ";
      EXPECT_EQ(cap.Text(), msg != nullptr ? U8(head + quoted + msg + L"\n") : "");
      EXPECT_EQ(CorrectScodeP->ErrorKazu, msg != nullptr ? 1 : 0);
      // Only the wide members NWW and WP keep a message record, and only on an error; the ASSERT
      // stops before indexing an empty store.
      bool keepsRecord = (m == kNWW || m == kWP) && msg != nullptr;
      ASSERT_EQ(MsgStoreP->Records.size(), keepsRecord ? 1u : 0u);
      if (keepsRecord) {
        const TMsgRecW& rec = MsgStoreP->Records[0];
        EXPECT_EQ(rec.Kind, 100);
        EXPECT_EQ(rec.Line, 1);
        EXPECT_EQ(rec.Subject, quoted);
        EXPECT_EQ(rec.Text[0], quoted + msg);
        // The replayed record ends in two newlines: the one after the text and one more.
        EXPECT_EQ(Replay(), U8(quoted + msg + L"\n\n"));
      }
    }
  }
}

// The cutters work line after line in one program: what one line left in the slots
// must never reach the next, whichever comes first.
TEST_F(OprndSplit, EachLineOfAProgramIsCutOnItsOwn) {
  // Cases run in table order and then reversed, so each case follows both its table neighbours; in
  // the reversed half the last case also follows itself.
  std::vector<const Case*> order;
  for (const Case& c : kCases) order.push_back(&c);
  for (auto it = std::rbegin(kCases); it != std::rend(kCases); ++it) order.push_back(&*it);
  // NH is left out because no NH rows are loaded for this program.
  for (Member m : {kNWW, kNA, kAP, kWP}) {
    SCOPED_TRACE(kMemberName[m]);
    ResetForRequest({.lang = 1, .nhRows = true});
    std::vector<LineFields> lines = {{L"START", L"", L"", L""}};
    for (const Case* c : order) lines.push_back({L"LD", c->text, L"", L""});
    lines.push_back({L"END", L"", L"", L""});
    Load(lines, 0, static_cast<int>(lines.size()) - 1);
    // Captures and discards the error messages of the broken literals; only slots and counts are
    // checked here.
    plat::ConCapture quiet;
    RunMember(m);
    for (size_t i = 0; i < order.size(); ++i) {
      SCOPED_TRACE(order[i]->name);
      Result r = Take(m, static_cast<int>(i) + 1);
      for (int k = 0; k < 4; ++k) EXPECT_EQ(r.slots[k], order[i]->slots[k]) << "slot " << k + 1;
      EXPECT_EQ(r.kazu, order[i]->kazu);
    }
  }
}

TEST_F(OprndSplit, EmptyOperandTextAndLinesThatAreNotSplit) {
  for (int mi = 0; mi < kMembers; ++mi) {
    Member m = static_cast<Member>(mi);
    SCOPED_TRACE(kMemberName[m]);
    ResetForRequest({.lang = 1, .nhRows = true});
    Load({{L"START", L"", L"", L""},
          {L"RET", L"", L"", L""},
          {L"DC", L"1,2", L"", L""},
          {L"END", L"X,Y", L"", L""}},
         0, 3);
    // Every line starts with count 9 and slot 1 "old", so a line the member skips keeps those
    // values and shows up in the checks.
    for (SrcDataW& w : BasicDataP->vecSrcW) {
      w.OprndKazu = 9;
      w.Oprnd1ChH = L"old";
    }
    for (SrcDataA& a : BasicDataP->vecSrcA) {
      a.OprndKazu = 9;
      a.Oprnd1ChH = "old";
    }
    // NH: the END row is split, the DC row (the first DC or DS line) is not.
    LoadNH({L"P START", L" RET", L" DC 1,2", L" END X,Y"}, 0, 2, 3);
    // NH counts are also preset to 9; RET's count drops to 0 and END's becomes 2, showing that
    // those rows were cut.
    for (int l = 0; l < 4; ++l) CorrectScodeP->OprndKazuN[l] = 9;
    RunMember(m);
    Result ret = Take(m, 1);
    Result dc = Take(m, 2);
    Result end = Take(m, 3);
    switch (m) {
      case kNWW:
      case kNA:
        // The slots of an empty text are emptied, its count is left.
        EXPECT_EQ(ret.slots[0], L"");
        EXPECT_EQ(ret.kazu, 9);
        // DC keeps "old" and 9, so NWW and NA do not cut a DC line.
        EXPECT_EQ(dc.slots[0], L"old");
        EXPECT_EQ(dc.kazu, 9);
        EXPECT_EQ(end.kazu, 9);
        break;
      case kAP:
      case kWP:
        EXPECT_EQ(ret.kazu, 9);
        EXPECT_EQ(dc.kazu, 9);
        EXPECT_EQ(dc.texts[0], L"");
        EXPECT_EQ(end.kazu, 9);
        break;
      default:
        EXPECT_EQ(ret.kazu, 0);
        EXPECT_EQ(dc.kazu, 9);
        // NH takes no operand text from the DC row, the one at the DC-or-DS bound, but does take
        // "X,Y" from END and cuts it into "X," and one more slot.
        EXPECT_EQ(W(CorrectScodeP->OprndChH[2][0]), L"");
        EXPECT_EQ(W(CorrectScodeP->OprndChH[3][0]), L"X,Y");
        EXPECT_EQ(end.slots[0], L"X,");
        EXPECT_EQ(end.kazu, 2);
        break;
    }
  }
}

TEST_F(OprndSplit, LongOperandTextIsCutTo225AndWarnedOncePerProgram) {
  std::wstring longText(300, L'A');
  std::wstring longer(240, L'B');
  const wchar_t* const kWarn[2][2] = {
      {L"（規定の文字の長さ、文字数）＝（225, 300）\n"
       L"警告: 2行目：300 文字ある。Plenkorの仕様の規定よりも長い行がある。 225 文字まで読取り、"
       L"それ以降の文字は読み捨てる。\n",
       L"（規定の文字の長さ、文字数）＝（225, 300）\n"
       L"Warning: line 2: There are 300 characters in the line. The Spec. of Plenkor has a length limit in every "
       L"line. The assembler reads 225 characters or less a line. This might have caused an error for all your "
       L"intention. \n"},
      {L"警告: 2行目：仕様の規定よりも長い行がある。 300 文字ある。225 文字まで読取り、それ以降の文字は読み捨てる。\n",
       L"Warning: line 2: There are 300 characters in the line. The Spec. of plenkor has a length limit in a line. "
       L"The assembler reads 225 characters or less in a line. This might have caused an error for all your "
       L"intention. \n"},
  };
  for (int lang = 0; lang < 2; ++lang) {
    for (int wide = 0; wide < 2; ++wide) {
      SCOPED_TRACE(std::to_string(lang) + (wide != 0 ? " NWW" : " NA"));
      ResetForRequest({.lang = lang, .nhRows = true});
      Load({{L"START", L"", L"", L""},
            {L"LD", longText, L"", L""},
            {L"LD", longer, L"", L""},
            {L"END", L"", L"", L""}},
           0, 3);
      plat::ConCapture cap;
      wide != 0 ? CopyOprndComStrToChH2NW(0) : CopyOprndComStrToChH2NA(0);
      EXPECT_EQ(cap.Text(), U8(kWarn[wide != 0 ? 0 : 1][lang]));
      // The warning is printed but counted in neither warning counter.
      EXPECT_EQ(BasicDataP->WarningKazu + CorrectScodeP->WarningKazu, 0);
      if (wide != 0) {
        EXPECT_EQ(BasicDataP->vecSrcW[1].OprndComChH.str(), longText.substr(0, 225));
        EXPECT_EQ(BasicDataP->vecSrcW[2].OprndComChH.str(), longer.substr(0, 225));
        // Only the copy is cut to 225; the source text keeps all 300 characters.
        EXPECT_EQ(BasicDataP->vecSrcW[1].OprndComStr.size(), 300u);
      } else {
        EXPECT_EQ(BasicDataP->vecSrcA[1].OprndComChH.str(), A(longText.substr(0, 225)));
      }
    }
  }
  // 225 characters are no warning; the heap copies take any length.
  ResetForRequest({.lang = 1, .nhRows = true});
  Load({{L"START", L"", L"", L""}, {L"LD", std::wstring(225, L'C'), L"", L""}, {L"", longText, L"", L""},
        {L"END", L"", L"", L""}},
       0, 3);
  plat::ConCapture cap;
  CopyOprndComStrToChH2NW(0);
  EXPECT_EQ(cap.Text().find("line 2:"), std::string::npos);
  EXPECT_NE(cap.Text().find("line 3: There are 300 "), std::string::npos);
  cap.Reset();
  // The heap copies print nothing, whatever the length.
  CopyOprndComStrToChWH_WP3BD(0);
  CopyOprndComStrToChH_AP3BD(0);
  EXPECT_EQ(cap.Text(), "");
  EXPECT_EQ(BasicDataP->vecSrcW[1].OprndComChHP.size(), 225u);
  EXPECT_EQ(BasicDataP->vecSrcW[2].OprndComChHP.size(), 0u);  // WP: no opcode, no copy
  // AP copies the full 300 characters even for a line without an opcode, and records the length as
  // 300.
  EXPECT_EQ(BasicDataP->vecSrcA[2].OprndComChHP.str(), A(longText));
  EXPECT_EQ(BasicDataP->vecSrcA[2].OprndComLen, 300u);
}

// NH keeps the blanks that stood before a comment it cut; they are no operand.
TEST_F(OprndSplit, NhOperandTextLeavesTheBlanksBeforeACutCommentBehind) {
  LoadLines(L"GR1,0      \t ", 1);
  RunMember(kNH);
  Result r = Take(kNH, 1);
  // Index 0 holds the operand text without the blanks and tab after "GR1,0"; only two slots are
  // counted.
  EXPECT_EQ(W(CorrectScodeP->OprndChH[1][0]), L"GR1,0");
  EXPECT_EQ(r.slots[0], L"GR1,");
  EXPECT_EQ(r.slots[1], L"0");
  EXPECT_EQ(r.kazu, 2);
}

TEST_F(OprndSplit, CuttersStopOnBadCallsWithoutReadingPastTheText) {
  OprndSlots<wchar_t> slots;
  slots[0] = L"A";
  // Positions past the one-character slot text "A": the cutter returns true at once instead of
  // reading on.
  int s = 9, sp = 50, tp = 7;
  EXPECT_TRUE(extract2mNW(*CorrectScodeP, 0, slots, &s, &sp, &tp));
  int line = 400;
  s = 1, sp = 0, tp = 0;
  // A line index of 400 with zeroed positions; this call also returns true.
  EXPECT_TRUE(ExtractOprnd4N(*CorrectScodeP, &line, &s, &sp, &tp));
  // These program numbers (6, -1, 2, 1) make each call return 0.
  EXPECT_EQ(CopyOprndTextNH(*CorrectScodeP, 6), 0);
  EXPECT_EQ(SplitOprndsNH(*CorrectScodeP, -1), 0);
  EXPECT_EQ(SplitOprndsNW(2), 0);
  EXPECT_EQ(operand20m15AP_CS(1), 0);
}

}  // namespace
