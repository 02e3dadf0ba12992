/*
 * Tests the field split of a program's lines. SplitLineFieldsW (NaW, NWW), SplitLabelRestW (WP)
 * and SplitLineFieldsA (AP, NA) cut each working text into a label, a rest, an opcode and an
 * operand text. They differ in the copy of the operand text: NW fills OprndComChH, WP fills
 * OprndComChHP and OprndComLen, and the narrow member fills neither. Before the split, every
 * line's fields are preset with marker texts, so a case shows which fields a member overwrites.
 * Further tests cover program bounds, the 225-character warning and SetComFromOprndComW.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SplitFieldsKit.h"
#include "analysis/SplitFields.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"

using namespace fieldtest;

namespace {

using SplitFields = Fixture;

// NaW and NWW share the first member, AP and NA the third.
enum Member { kNW, kWP, kNA, kMembers };
// Indexed by Member and used only in trace messages.
const char* const kMemberName[kMembers] = {"SplitLineFieldsW", "SplitLabelRestW", "SplitLineFieldsA"};

// kNA falls to the default branch.
int RunSplit(Member m, int prg) {
  switch (m) {
    case kNW: return SplitLineFieldsW(prg);
    case kWP: return SplitLabelRestW(prg);
    default: return SplitLineFieldsA(prg);
  }
}

// What a line held before the split, to see which fields a line keeps.
const wchar_t* const kOldLabel = L"old";
const wchar_t* const kOldRest = L"oldrest";
const wchar_t* const kOldOprndCom = L"oldoc";
const wchar_t* const kOldRow = L"oldrow";

// Fills the label, the rest, the operand text and both operand copies with markers. OpStr is left
// as loaded. conv turns the wide markers into the record's own string type.
template <class Line>
void Preset(Line& ln, std::basic_string<typename Line::Str::value_type> (*conv)(const std::wstring&)) {
  ln.LabelStr = conv(kOldLabel);
  ln.RestStr = conv(kOldRest);
  ln.OprndComStr = conv(kOldOprndCom);
  ln.OprndComChH = conv(kOldRow);
  ln.OprndComChHP = conv(kOldRow);
}
std::wstring Same(const std::wstring& w) { return w; }
std::string Narrow(const std::wstring& w) { return A(w); }

struct Case {
  const char* name;
  const wchar_t* work;
  const wchar_t* label;
  const wchar_t* rest;
  const wchar_t* op;
  const wchar_t* oprndCom;
  bool copied;  // the operand row (NW) and buffer (WP) receive the operand text
};

// Example: "L1    LD\tGR1,A" gives the label "L1" (up to the first blank or tab) and the rest
// "LD\tGR1,A" (after the run). The opcode "LD" ends at the tab, and the operand is "GR1,A". An
// empty working text keeps the marked label and rest, yet its opcode becomes "oldrest", which is
// taken from the old rest. A lone word fills the label only and copies nothing.
const Case kCases[] = {
    {"lone word: the whole text is the label", L"LOOP", L"LOOP", L"", L"", kOldOprndCom, false},
    {"no label", L" RET", L"", L"RET", L"RET", L"", true},
    {"label-less instruction with operands", L" LD GR1,A", L"", L"LD GR1,A", L"LD", L"GR1,A", true},
    {"a comment left on the line stays in the operand text", L" END ;x", L"", L"END ;x", L"END", L";x", true},
    {"blank runs and a tab", L"L1    LD\tGR1,A", L"L1", L"LD\tGR1,A", L"LD", L"GR1,A", true},
    {"a full-width blank separates nothing", L"L1　LD GR1", L"L1　LD", L"GR1", L"GR1", L"", true},
    {"empty working text keeps label and rest", L"", kOldLabel, kOldRest, kOldRest, L"", true},
    {"comma glued to the opcode; tabs and blanks after it", L"\tLD,GR1\t \tA ; c", L"", L"LD,GR1\t \tA ; c",
     L"LD,GR1", L"A ; c", true},
    {"label and trailing blanks only", L"LOOP \t ", L"LOOP", L"", L"", kOldOprndCom, false},
};

TEST_F(SplitFields, FieldsOfOneLineInEveryMember) {
  for (const Case& c : kCases) {
    for (int m = 0; m < kMembers; ++m) {
      SCOPED_TRACE(std::string(c.name) + " / " + kMemberName[m]);
      ResetForRequest({.lang = 1, .nhRows = true});
      Load({c.work}, {{0, 0}});
      Preset(BasicDataP->vecSrcW[0], Same);
      Preset(BasicDataP->vecSrcA[0], Narrow);
      plat::ConCapture cap;
      EXPECT_EQ(RunSplit(static_cast<Member>(m), 0), 0);
      EXPECT_EQ(cap.Text(), "");
      if (m == kNA) {
        const SrcDataA& ln = BasicDataP->vecSrcA[0];
        EXPECT_EQ(ln.LabelStr.str(), A(c.label));
        EXPECT_EQ(ln.RestStr.str(), A(c.rest));
        EXPECT_EQ(ln.OpStr.str(), A(c.op));
        EXPECT_EQ(ln.OprndComStr.str(), A(c.oprndCom));
        EXPECT_EQ(ln.OprndComChH.str(), A(kOldRow));  // AP and NA copy later
        EXPECT_EQ(ln.OprndComChHP.str(), A(kOldRow));
        continue;
      }
      const SrcDataW& ln = BasicDataP->vecSrcW[0];
      EXPECT_EQ(ln.LabelStr.str(), c.label);
      EXPECT_EQ(ln.RestStr.str(), c.rest);
      EXPECT_EQ(ln.OpStr.str(), c.op);
      EXPECT_EQ(ln.OprndComStr.str(), c.oprndCom);
      // The copy is expected to hold the new operand text only in cases that fill it; otherwise
      // the marker stays.
      const std::wstring copy = c.copied ? c.oprndCom : kOldRow;
      EXPECT_EQ(ln.OprndComChH.str(), m == kNW ? copy : kOldRow);
      EXPECT_EQ(ln.OprndComChHP.str(), m == kWP ? copy : kOldRow);
      if (m == kWP && c.copied) {
        // WP records the length of the text it copied.
        EXPECT_EQ(ln.OprndComLen, copy.size());
      }
    }
  }
}

TEST_F(SplitFields, OnlyTheLinesOfTheProgramAreSplit) {
  Load({L"P START", L" RET", L" END", L"Q START", L" NOP", L" END"}, {{0, 2}, {3, 5}});
  SplitLineFieldsW(1);
  SplitLineFieldsA(1);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(BasicDataP->vecSrcW[static_cast<size_t>(i)].OpStr.empty(), i < 3);
    EXPECT_EQ(BasicDataP->vecSrcA[static_cast<size_t>(i)].OpStr.empty(), i < 3);
  }
  EXPECT_EQ(BasicDataP->vecSrcW[4].OpStr.str(), L"NOP");
  EXPECT_EQ(BasicDataP->vecSrcA[3].LabelStr.str(), "Q");
}

TEST_F(SplitFields, ProgramIndexOrLinesOutsideTheStoreAreHarmless) {
  Load({L"P START", L" LD GR1,A"}, {{0, 7}});
  for (int m = 0; m < kMembers; ++m) {
    EXPECT_EQ(RunSplit(static_cast<Member>(m), -1), 0);
    EXPECT_EQ(RunSplit(static_cast<Member>(m), 3), 0);
    EXPECT_EQ(RunSplit(static_cast<Member>(m), 0), 0);  // END line past the last line
  }
  EXPECT_EQ(BasicDataP->vecSrcW[1].OprndComStr.str(), L"GR1,A");
  EXPECT_EQ(BasicDataP->vecSrcA[1].OprndComStr.str(), "GR1,A");
}

// "GR1," padded with 'A' up to n characters; a length below 4 leaves it at four.
std::wstring LongOperand(size_t n) {
  std::wstring s = L"GR1,";
  while (s.size() < n) s += L'A';
  return s;
}

const wchar_t* const kWarnEn =
    L"Warning: line %N: There are %L characters in the line. The Spec. of Plenkor has a length limit for "
    L"every line. The assembler reads 225 characters or less a line. This might have caused an error for all "
    L"your intention. \n";
const wchar_t* const kWarnJa =
    L"警告: %N行目：Plenkorの仕様よりも長い行がある。 %L 文字ある。225 文字まで読取り、それ以降の文字は読み捨てる。\n";

// Replaces the first %N with the one-based line number and the first %L with the operand length.
std::string Warning(const wchar_t* text, int n, int len) {
  std::wstring s = text;
  s.replace(s.find(L"%N"), 2, std::to_wstring(n));
  s.replace(s.find(L"%L"), 2, std::to_wstring(len));
  return U8(s);
}

TEST_F(SplitFields, LongOperandTextWarnsOncePerProgramAndKeeps225Characters) {
  for (int lang = 0; lang < 2; ++lang) {
    SCOPED_TRACE(lang);
    ResetForRequest({.lang = lang, .nhRows = true});
    Load({L" LD " + LongOperand(225), L" LD " + LongOperand(226), L" LD " + LongOperand(300), L" LD " + LongOperand(227)},
         {{0, 2}, {3, 3}});
    plat::ConCapture cap;
    SplitLineFieldsW(0);
    SplitLineFieldsW(1);
    const wchar_t* text = lang == 0 ? kWarnJa : kWarnEn;
    EXPECT_EQ(cap.Text(), Warning(text, 2, 226) + Warning(text, 4, 227));
    const size_t full[] = {225, 226, 300, 227};
    for (size_t i = 0; i < 4; ++i) {
      const SrcDataW& ln = BasicDataP->vecSrcW[i];
      EXPECT_EQ(ln.OprndComStr.size(), full[i]);
      EXPECT_EQ(ln.OprndComChH.str(), ln.OprndComStr.substr(0, 225));
    }
    EXPECT_EQ(BasicDataP->WarningKazu + CorrectScodeP->WarningKazu + CorrectScodeP->ErrorKazu, 0);
  }
}

// Neither WP nor the narrow member warns; each keeps all 300 characters.
TEST_F(SplitFields, WpAndNarrowEnginesCopyLongOperandTextsWhole) {
  ResetForRequest({.lang = 1, .nhRows = true});
  Load({L" LD " + LongOperand(300)}, {{0, 0}});
  plat::ConCapture cap;
  SplitLabelRestW(0);
  SplitLineFieldsA(0);
  EXPECT_EQ(cap.Text(), "");
  EXPECT_EQ(BasicDataP->vecSrcW[0].OprndComChHP.str(), LongOperand(300));
  EXPECT_EQ(BasicDataP->vecSrcW[0].OprndComLen, 300u);
  EXPECT_EQ(BasicDataP->vecSrcA[0].OprndComStr.str(), A(LongOperand(300)));
}

// An existing comment is kept. Otherwise, leading blanks of either width up to ';' are dropped,
// and a trailing full-width blank is cut while the tab before it stays. An operand text without
// ';' is taken whole. Indexes -1 and 1 lie outside the one-line store and return 0.
TEST_F(SplitFields, CommentFromOperandText) {
  struct {
    const wchar_t* oprndCom;
    const wchar_t* com;
    const wchar_t* expected;
  } const cases[] = {
      {L"GR1", L"", L"GR1"},
      {L"　 ;note\t　", L"", L";note\t"},
      {L"GR1", L"; kept", L"; kept"},
      {L"", L"", L""},
  };
  for (const auto& c : cases) {
    ResetForRequest({.lang = 0, .nhRows = true});
    Load({L" X"}, {{0, 0}});
    BasicDataP->vecSrcW[0].OprndComStr = c.oprndCom;
    BasicDataP->vecSrcW[0].ComStr = c.com;
    EXPECT_EQ(SetComFromOprndComW(0), 0);
    EXPECT_EQ(BasicDataP->vecSrcW[0].ComStr.str(), c.expected);
  }
  EXPECT_EQ(SetComFromOprndComW(-1), 0);
  EXPECT_EQ(SetComFromOprndComW(1), 0);
}

}  // namespace
