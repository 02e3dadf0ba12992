/*
 * Checks the four operand-extraction members ExtractAllOprndsNWCS, ExtractAllOprndsNWP,
 * ExtractAllOprndsAP_CS and ExtractAllOprndsNA10CS, along with DetDefLineNW and DetDefLineNACS.
 * Each test loads line fields into BasicDataP's wide and narrow records and sets their word and
 * operand numbers to a marker. It then runs a member on a program and reads back the numbers and
 * comment the member wrote, the printed text, ErrorKazu and any message records. NWW and WP work
 * on the wide records, and AP and NA on the narrow ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OprndKit.h"
#include "analysis/OprndExtract.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/MsgStore.h"

using namespace oprndtest;

namespace {

using OprndExtract = Fixture;

enum Member { kNWW, kWP, kAP, kNA, kMembers };
const char* const kMemberName[kMembers] = {"NWW", "WP", "AP", "NA"};

// Runs one member on program prg and returns its result: 0 when extraction went through and -1
// after an unknown mnemonic.
int RunMember(Member m, int prg) {
  switch (m) {
    case kNWW: return ExtractAllOprndsNWCS(prg);
    case kWP: return ExtractAllOprndsNWP(prg);
    case kAP: return ExtractAllOprndsAP_CS(prg);
    default: return ExtractAllOprndsNA10CS(prg);
  }
}

constexpr int kOld = 9;  // every number of a line before the step

// One line (index 1) of a program; the numbers and the comment it is left with.
struct Case {
  const wchar_t* op;
  const wchar_t* oprndCom;
  const wchar_t* com;
  int wordKazu;
  int oprndKazu;
  int firstWord;
  int secondWord;
  const wchar_t* comAfter;
  int wordKazuNA;  // NA leaves the word count of POP and DS
};

// LD, SRL, DC and IN keep every number, and JUMP and SVC get only word_kazu 2. RET gets 1 word and
// 0 operands, and its operand field, trimmed of tab, blanks and full-width blanks, becomes the
// comment ";x". POP moves its operand GR1 into the comment.
const Case kCases[] = {
    {L"LD", L"GR1,A", L"", kOld, kOld, kOld, kOld, L"", kOld},
    {L"SRL", L"GR1,1", L"", kOld, kOld, kOld, kOld, L"", kOld},
    {L"JUMP", L"LOOP", L"", 2, kOld, kOld, kOld, L"", 2},
    {L"SVC", L"1", L"", 2, kOld, kOld, kOld, L"", 2},
    {L"DC", L"'A'", L"", kOld, kOld, kOld, kOld, L"", kOld},
    {L"POP", L"GR1", L"", 1, 1, kOld, 0, L"GR1", kOld},
    {L"DS", L"5", L";c", 1, 1, kOld, 0, L";c", kOld},
    {L"RET", L"\t ;x　 ", L"", 1, 0, kOld, kOld, L";x", 1},
    {L"END", L"", L"", 1, 0, kOld, kOld, L"", 1},
    {L"IN", L"BUF,LEN", L"", kOld, kOld, kOld, kOld, L"", kOld},
    {L"START", L"BEGIN", L"", 1, 0, 0, 0, L"", 1},
    {L"", L"X", L"", kOld, kOld, kOld, kOld, L"", kOld},
};

template <class Rec>
void SetOld(Rec& r) {
  // A chained assignment sets all four numbers to kOld.
  r.word_kazu = r.OprndKazu = r.FirstWord = r.SecondWord = kOld;
}

TEST_F(OprndExtract, EveryMemberOverOneTable) {
  for (const Case& c : kCases) {
    for (int mi = 0; mi < kMembers; ++mi) {
      Member m = static_cast<Member>(mi);
      SCOPED_TRACE(U8(c.op) + " / " + kMemberName[m]);
      ResetForRequest({.lang = 1, .nhRows = true});
      // START is at 0, the line under test at 1 and END at 2; the range passed is 0 to 2.
      Load({{L"START", L"", L"", L""}, {c.op, c.oprndCom, L"", c.com}, {L"END", L"", L"", L""}}, 0, 2);
      for (SrcDataW& w : BasicDataP->vecSrcW) SetOld(w);
      for (SrcDataA& a : BasicDataP->vecSrcA) SetOld(a);
      plat::ConCapture cap;
      // Every row of the table is extracted without error and without printed text.
      EXPECT_EQ(RunMember(m, 0), 0);
      EXPECT_EQ(cap.Text(), "");
      bool wide = m == kNWW || m == kWP;
      const SrcDataW& w = BasicDataP->vecSrcW[1];
      const SrcDataA& a = BasicDataP->vecSrcA[1];
      EXPECT_EQ(wide ? w.word_kazu : a.word_kazu, m == kNA ? c.wordKazuNA : c.wordKazu);
      EXPECT_EQ(wide ? w.OprndKazu : a.OprndKazu, c.oprndKazu);
      EXPECT_EQ(wide ? w.FirstWord : a.FirstWord, c.firstWord);
      EXPECT_EQ(wide ? w.SecondWord : a.SecondWord, c.secondWord);
      // Narrow comments are widened with W so that they compare against the same expectation.
      EXPECT_EQ(wide ? w.ComStr.str() : W(a.ComStr.str()), c.comAfter);
      // The START line gets its preset; the END line lies outside the range.
      EXPECT_EQ(wide ? BasicDataP->vecSrcW[0].word_kazu : BasicDataP->vecSrcA[0].word_kazu, 1);
      EXPECT_EQ(wide ? BasicDataP->vecSrcW[2].word_kazu : BasicDataP->vecSrcA[2].word_kazu, kOld);
      EXPECT_EQ(CorrectScodeP->ErrorKazu, 0);
    }
  }
}

TEST_F(OprndExtract, AnUnknownMnemonicIsAnInternalFaultThatEndsTheStep) {
  const wchar_t* const kOut[kMembers][2] = {
      {L"Prg Error: line=7:  \"EXIT\" : 該当する OP code が存在しない。\n",
       L"Prg Error: line= 7: There does not exist an op code of EXIT in casl2.\n"},
      {L"Prg Error: line=7:  \"EXIT\" : 該当する OP code が存在しない。\n",
       L"Prg Error: line= 7: There does not exist an op code of EXIT in casl2.\n"},
      {L"Prg Error: line=7:  \"EXIT\" : 該当する OP code が存在しない。\n",
       L"Prg Error: line= 7: There does not exist an op code of EXIT in casl2.\n"},
      {L"Prg. Error: line=7:  \"EXIT\" : 該当する OP code が存在しない。\n",
       L"Prg. Error: line= 7:  \"EXIT\"  is not an op code defined in casl2. \n"},
  };
  for (int lang = 0; lang < 2; ++lang) {
    for (int mi = 0; mi < kMembers; ++mi) {
      Member m = static_cast<Member>(mi);
      SCOPED_TRACE(std::string(kMemberName[m]) + " " + std::to_string(lang));
      ResetForRequest({.lang = lang, .nhRows = true});
      CorrectScodeP->SetLang(1 - lang);  // the report speaks the language of the loaded file
      // These are ten NOP lines, with the program running from 5 to 9: START, NOP at 6, EXIT at 7,
      // JUMP at 8 and END at 9.
      std::vector<LineFields> lines(10, LineFields{L"NOP", L"", L"", L""});
      lines[5].op = L"START";
      lines[7].op = L"EXIT";
      lines[8].op = L"JUMP";
      lines[9].op = L"END";
      Load(lines, 5, 9);
      for (SrcDataW& w : BasicDataP->vecSrcW) SetOld(w);
      for (SrcDataA& a : BasicDataP->vecSrcA) SetOld(a);
      plat::ConCapture cap;
      // None of these members knows EXIT, so each returns -1 and counts one error.
      EXPECT_EQ(RunMember(m, 0), -1);
      EXPECT_EQ(cap.Text(), U8(kOut[m][lang]));
      EXPECT_EQ(CorrectScodeP->ErrorKazu, 1);
      bool wide = m == kNWW || m == kWP;
      // NOP at 6 was extracted before EXIT and JUMP at 8 after it was not, so the step ends at the
      // unknown line.
      EXPECT_EQ(wide ? BasicDataP->vecSrcW[6].word_kazu : BasicDataP->vecSrcA[6].word_kazu, 1);
      EXPECT_EQ(wide ? BasicDataP->vecSrcW[8].word_kazu : BasicDataP->vecSrcA[8].word_kazu, kOld);
      // Only WP keeps a record: Kind 4444, with the subject stored apart from the text.
      ASSERT_EQ(MsgStoreP->Records.size(), m == kWP ? 1u : 0u);
      if (m == kWP) {
        const TMsgRecW& rec = MsgStoreP->Records[0];
        EXPECT_EQ(rec.Kind, 4444);
        EXPECT_EQ(rec.Line, 7);
        EXPECT_EQ(rec.Head, L"");
        EXPECT_EQ(rec.Subject, L" \"EXIT\" ");
        EXPECT_EQ(Replay(), U8(lang != 0 ? L"There does not exist an op code of EXIT in casl2.\n\n"
                                         : L" \"EXIT\" : \n該当する OP code が存在しない。\n\n"));
      }
    }
  }
}

TEST_F(OprndExtract, PlacementStepAndMissingProgramsChangeNothing) {
  Load({{L"START", L"", L"", L""}, {L"DC", L"1", L"", L""}, {L"RET", L"", L"", L""}, {L"END", L"", L"", L""}}, 0, 3);
  plat::ConCapture cap;
  EXPECT_EQ(DetDefLineNW(0), 0);
  EXPECT_EQ(DetDefLineNACS(0), 0);
  // Program 1 was never loaded, so each member returns 0.
  for (int mi = 0; mi < kMembers; ++mi) EXPECT_EQ(RunMember(static_cast<Member>(mi), 1), 0);
  EXPECT_EQ(cap.Text(), "");
  // Extraction gives RET word_kazu 1, so a value of 0 shows that none of the calls wrote this
  // record.
  EXPECT_EQ(BasicDataP->vecSrcW[2].word_kazu, 0);
  EXPECT_EQ(BasicDataP->vecSrcA[2].word_kazu, 0);
  EXPECT_EQ(CorrectScodeP->ErrorKazu, 0);
}

}  // namespace
