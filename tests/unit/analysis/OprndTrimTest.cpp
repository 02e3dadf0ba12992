#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OprndKit.h"
#include "analysis/OprndTrim.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"

using namespace oprndtest;

namespace {

using OprndTrim = Fixture;

// The operand text of one line (index 1, between START and END) after one call of
// each member; a narrow member's console line where it prints one.
struct Case {
  const char* name;
  const wchar_t* op;
  const wchar_t* text;
  const wchar_t* afterNW;
  const wchar_t* afterNACS;
  const wchar_t* outNACS;
};

const Case kCases[] = {
    {"RET and a comment", L"RET", L";comment", L"", L"", L""},
    {"IN halves a blank run", L"IN", L"BUF,   LEN", L"BUF,  LEN", L"BUF,  LEN", L""},
    {"POP: cut at the first semicolon, tabs to blanks", L"POP", L"GR1\t; c", L"GR1", L"GR1", L""},
    {"OUT cuts at a semicolon even inside a constant", L"OUT", L"'A;B',LEN", L"'A", L"'A", L""},
    {"DC keeps a semicolon in its constant", L"DC", L"'A;B' ;comment", L"'A;B'", L"'A;B'", L""},
    {"DC closes up blanks at commas after the constant", L"DC", L"'A', 1 , 2", L"'A',1,2", L"'A',1,2", L""},
    {"DC without apostrophe keeps them", L"DC", L"1, 2", L"1, 2", L"1, 2", L""},
    {"DC keeps tabs and blank runs in its constant", L"DC", L"'A\t  B'\t\t;x", L"'A\t  B'", L"'A\t  B'", L""},
    {"DC keeps blanks between its first and last apostrophe", L"DC", L"'A',    'B'", L"'A',    'B'", L"'A',    'B'",
     L""},
    {"DC squeezes blanks after the constant", L"DC", L"'A',    1", L"'A',1", L"'A',1", L""},
    {"LD: tab to blank, no comma close-up", L"LD", L"GR1,\tA", L"GR1, A", L"GR1, A", L""},
    {"LD squeezes a blank run", L"LD", L"GR1,   A   ; x", L"GR1, A", L"GR1, A", L""},
    {"LD keeps a blank before =", L"LD", L"GR1, =5", L"GR1, =5", L"GR1, =5", L""},
    {"JUMP trims", L"JUMP", L"\tLOOP  ; x", L"LOOP", L"LOOP", L""},
    {"LD with a literal constant", L"LD", L"GR1,='A  B', X ;c", L"GR1,='A  B', X", L"GR1,='A  B',X", L""},
    {"EXIT is left alone", L"EXIT", L" X ;c", L" X ;c", L" X ;c",
     L"Prg. Error: EXIT is not an op code defined in casl2.\n"},
    {"small letters are no mnemonic", L"ld", L"GR1 ;c", L"GR1 ;c", L"GR1 ;c",
     L"Prg. Error: ld is not an op code defined in casl2.\n"},
};

TEST_F(OprndTrim, EveryMemberOverOneTable) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ResetForRequest({.lang = 1, .nhRows = true});
    Load({{L"START", L"", L"", L""}, {c.op, c.text, L"", L""}, {L"END", L"", L"", L""}}, 0, 2);
    plat::ConCapture cap;
    EXPECT_EQ(TrimZenOprndComNW(0), 0);
    EXPECT_EQ(cap.Text(), "");
    EXPECT_EQ(BasicDataP->vecSrcW[1].OprndComStr.str(), c.afterNW);
    EXPECT_EQ(TrimZenOprndComNACS(0), 0);
    EXPECT_EQ(cap.Text(), U8(c.outNACS));
    EXPECT_EQ(BasicDataP->vecSrcA[1].OprndComStr.str(), A(c.afterNACS));
    EXPECT_EQ(CorrectScodeP->ErrorKazu, 0);
  }
}

// A text left settled by one call is passed over by the next; one changed in between
// (as the DC words pass rewrites its list) is cleaned again.
TEST_F(OprndTrim, ATextChangedBetweenCallsIsCleanedAgain) {
  Load({{L"START", L"", L"", L""}, {L"DC", L"'A', 1 , 2", L"", L""}, {L"LD", L"GR1,A", L"", L""}, {L"END", L"", L"", L""}},
       0, 3);
  TrimZenOprndComNW(0);
  TrimZenOprndComNACS(0);
  EXPECT_EQ(BasicDataP->vecSrcW[1].OprndComStr.str(), L"'A',1,2");
  BasicDataP->vecSrcW[1].OprndComStr = L"'A' , 3 ;x";
  BasicDataP->vecSrcA[1].OprndComStr = "'A' , 3 ;x";
  BasicDataP->vecSrcW[2].OprndComStr = L"GR1,  B";
  BasicDataP->vecSrcA[2].OprndComStr = "GR1,  B";
  TrimZenOprndComNW(0);
  TrimZenOprndComNACS(0);
  EXPECT_EQ(BasicDataP->vecSrcW[1].OprndComStr.str(), L"'A',3");
  EXPECT_EQ(BasicDataP->vecSrcA[1].OprndComStr.str(), "'A',3");
  EXPECT_EQ(BasicDataP->vecSrcW[2].OprndComStr.str(), L"GR1, B");
  EXPECT_EQ(BasicDataP->vecSrcA[2].OprndComStr.str(), "GR1, B");
}

// The wide member passes over a settled text whatever the opcode of its line, even none
// or an unknown one; once the line gets an opcode and the text changes, it is cleaned.
TEST_F(OprndTrim, ASettledTextOfALineWithoutKnownOpcodeIsCleanedOnceChanged) {
  Load({{L"START", L"", L"", L""}, {L"", L"X Y", L"", L""}, {L"EXIT", L"GR1,A", L"", L""}, {L"END", L"", L"", L""}},
       0, 3);
  TrimZenOprndComNW(0);
  EXPECT_EQ(BasicDataP->vecSrcW[1].OprndComStr.str(), L"X Y");
  EXPECT_EQ(BasicDataP->vecSrcW[2].OprndComStr.str(), L"GR1,A");
  for (int line : {1, 2}) {
    BasicDataP->vecSrcW[line].OpStr = L"LD";
    TrimZenOprndComNW(0);
    BasicDataP->vecSrcW[line].OprndComStr = L"GR1,\tB  ;c";
    TrimZenOprndComNW(0);
    EXPECT_EQ(BasicDataP->vecSrcW[line].OprndComStr.str(), L"GR1, B") << line;
  }
}

// A file of 1 + `later` programs: the first holds an IN with nine blanks in its operand
// text and a DC; each later one an IN of its own. The first program's cleaning, the DC
// words' rewrite of its list, then its cleaning once more for each later program: the
// blank run halves (rounding up) once per cleaning, the rewritten list is cleaned once
// there is a later program, and the later programs' lines are left to their own calls.
TEST_F(OprndTrim, AProgramIsCleanedOnceMoreForEachLaterProgramAndOnlyItsOwnLines) {
  struct Case {
    int later;
    const wchar_t* in;
    const wchar_t* dc;
  };
  const Case kCases[] = {
      {0, L"BUF,     LEN", L"'A' , 3 ;x"}, {1, L"BUF,   LEN", L"'A',3"}, {2, L"BUF,  LEN", L"'A',3"},
      {3, L"BUF, LEN", L"'A',3"},         {5, L"BUF, LEN", L"'A',3"},
  };
  const LineFields kLaterIn = {L"IN", L"B,   L", L"", L""};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.later);
    ResetForRequest({.lang = 1, .nhRows = true});
    std::vector<LineFields> lines = {{L"START", L"", L"", L""},
                                     {L"IN", L"BUF,         LEN ;c", L"", L""},
                                     {L"DC", L"'A', 1 , 2", L"", L""},
                                     {L"END", L"", L"", L""}};
    std::vector<enginekit::PrgIn> prgs = {{0, 3}};
    for (int k = 0; k < c.later; ++k) {
      const int start = static_cast<int>(lines.size());
      lines.insert(lines.end(),
                   {{L"", L";between", L"", L""}, {L"START", L"", L"", L""}, kLaterIn, {L"END", L"", L"", L""}});
      prgs.push_back({start + 1, start + 3});
    }
    enginekit::LoadLines(lines, {}, [](auto& r, const LineFields& l, int) { Fill(r, l); });
    enginekit::LoadPrgs(prgs, {});
    plat::ConCapture cap;
    EXPECT_EQ(TrimZenOprndComNW(0), 0);
    EXPECT_EQ(TrimZenOprndComNACS(0), 0);
    EXPECT_EQ(BasicDataP->vecSrcW[1].OprndComStr.str(), L"BUF,     LEN");
    EXPECT_EQ(BasicDataP->vecSrcW[2].OprndComStr.str(), L"'A',1,2");
    BasicDataP->vecSrcW[2].OprndComStr = L"'A' , 3 ;x";
    BasicDataP->vecSrcA[2].OprndComStr = "'A' , 3 ;x";
    EXPECT_EQ(TrimZenOprndComAgainNW(0), 0);
    EXPECT_EQ(TrimZenOprndComAgainNACS(0), 0);
    EXPECT_EQ(BasicDataP->vecSrcW[1].OprndComStr.str(), c.in);
    EXPECT_EQ(BasicDataP->vecSrcA[1].OprndComStr.str(), A(c.in));
    EXPECT_EQ(BasicDataP->vecSrcW[2].OprndComStr.str(), c.dc);
    EXPECT_EQ(BasicDataP->vecSrcA[2].OprndComStr.str(), A(c.dc));
    for (size_t i = 4; i < lines.size(); ++i) {
      EXPECT_EQ(BasicDataP->vecSrcW[i].OprndComStr.str(), lines[i].oprndCom) << i;
      EXPECT_EQ(BasicDataP->vecSrcA[i].OprndComStr.str(), A(lines[i].oprndCom)) << i;
    }
    EXPECT_EQ(cap.Text(), "");
  }
}

TEST_F(OprndTrim, HelpersLeaveTheQuotedPartAlone) {
  struct Helper {
    const wchar_t* in;
    const wchar_t* tab;
    const wchar_t* squeeze;
    const wchar_t* comma;
  };
  const Helper kHelpers[] = {
      {L"A\tB", L"A B", L"A\tB", L"A\tB"},
      {L"A  ,  B", L"A  ,  B", L"A , B", L"A  ,  B"},
      {L"\t'x\t y'\t", L" 'x\t y' ", L"\t'x\t y'\t", L"\t'x\t y'\t"},
      {L"a  'b  c'  ,  d", L"a  'b  c'  ,  d", L"a 'b  c' , d", L"a  'b  c',d"},
      {L"'o' , 'p  q' ,  r ,", L"'o' , 'p  q' ,  r ,", L"'o' , 'p  q' , r ,", L"'o' , 'p  q',r,"},
      {L"it's\t \t", L"it's   ", L"it's\t \t", L"it's\t \t"},
      {L"", L"", L"", L""},
  };
  for (const Helper& h : kHelpers) {
    SCOPED_TRACE(U8(h.in));
    EXPECT_EQ(TabToBlankW(h.in), h.tab);
    EXPECT_EQ(SqueezeBlankW(h.in), h.squeeze);
    EXPECT_EQ(CutBlankCommaW(h.in), h.comma);
    EXPECT_EQ(TabToBlankA(A(h.in)), A(h.tab));
    EXPECT_EQ(SqueezeBlankA(A(h.in)), A(h.squeeze));
    EXPECT_EQ(CutBlankCommaA(A(h.in)), A(h.comma));
    EXPECT_EQ(CutBlankEqualA(A(h.in)), A(h.in));
  }
}

TEST_F(OprndTrim, OpcodeClasses) {
  enum { J = 1, R = 2, N = 4, NA1 = 8, NW1 = 16, ADR = 32 };
  struct Op {
    const wchar_t* op;
    int classes;
  };
  const Op kOps[] = {
      {L"LD", R | ADR},   {L"ST", R | ADR},   {L"LAD", R | ADR},  {L"ADDA", R | ADR}, {L"ADDL", R | ADR},
      {L"SUBA", R | ADR}, {L"SUBL", R | ADR}, {L"AND", R | ADR},  {L"OR", R | ADR},   {L"XOR", R | ADR},
      {L"SLA", R | ADR},  {L"SRA", R | ADR},  {L"SLL", R | ADR},  {L"SRL", R | ADR},  {L"CPA", R | ADR},
      {L"CPL", R | ADR},  {L"JPL", J | ADR},  {L"JMI", J | ADR},  {L"JNZ", J | ADR},  {L"JZE", J | ADR},
      {L"JOV", J | ADR},  {L"JUMP", J | ADR}, {L"CALL", ADR},     {L"PUSH", ADR},     {L"SVC", ADR},
      {L"RPUSH", N | NA1 | NW1}, {L"RPOP", N | NA1 | NW1}, {L"RET", N | NA1 | NW1}, {L"NOP", N | NA1 | NW1},
      {L"END", N | NA1 | NW1},   {L"START", NA1 | NW1},    {L"POP", NA1 | NW1},     {L"DS", NA1 | NW1},
      {L"IN", NA1 | NW1},        {L"OUT", NA1 | NW1},      {L"DC", 0},              {L"EXIT", 0},
      {L"jump", 0},              {L"LD ", 0},              {L"", 0},                {L"ＬＤ", 0},
  };
  for (const Op& o : kOps) {
    SCOPED_TRACE(U8(o.op));
    std::string a = A(o.op);
    EXPECT_EQ(IsJumpOpA(a), (o.classes & J) != 0);
    EXPECT_EQ(IsJumpOpW(o.op), (o.classes & J) != 0);
    EXPECT_EQ(IsRAdrOpA(a), (o.classes & R) != 0);
    EXPECT_EQ(IsRAdrOpW(o.op), (o.classes & R) != 0);
    EXPECT_EQ(IsNoOprndOpW(o.op), (o.classes & N) != 0);
    EXPECT_EQ(IsNoOrOneOprndOpA(a), (o.classes & NA1) != 0);
    EXPECT_EQ(IsNoOrOneOprndOpW(o.op), (o.classes & NW1) != 0);
    EXPECT_EQ(IsAdrOprndOpW(o.op), (o.classes & ADR) != 0);
    // The cleaning takes each mnemonic by the same class: one text that each class
    // cleans its own way (halved inside the constant, closed up at the comma, squeezed
    // outside it, or left alone); the narrow member closes up commas in every class and
    // names an opcode it has no class for.
    const bool dc = std::wstring(o.op) == L"DC";
    const wchar_t* wide = (o.classes & NW1) != 0 ? L"'A B', 1"
                          : dc                   ? L"'A  B',1"
                          : (o.classes & ADR) != 0 ? L"'A  B', 1"
                                                   : L"'A  B',  1";
    const wchar_t* narrow = (o.classes & NA1) != 0               ? L"'A B',1"
                            : dc || (o.classes & ADR) != 0        ? L"'A  B',1"
                                                                  : L"'A  B',  1";
    ResetForRequest({.lang = 1, .nhRows = true});
    Load({{L"START", L"", L"", L""}, {o.op, L"'A  B',  1", L"", L""}, {L"END", L"", L"", L""}}, 0, 2);
    plat::ConCapture cap;
    TrimZenOprndComNW(0);
    TrimZenOprndComNACS(0);
    EXPECT_EQ(BasicDataP->vecSrcW[1].OprndComStr.str(), wide);
    EXPECT_EQ(BasicDataP->vecSrcA[1].OprndComStr.str(), A(narrow));
    const bool named = !dc && (o.classes & (NA1 | ADR)) == 0 && !std::wstring(o.op).empty();
    EXPECT_EQ(cap.Text(), named ? "Prg. Error: " + U8(A(o.op)) + " is not an op code defined in casl2.\n" : "");
  }
}

TEST_F(OprndTrim, TrimSrcLinesTrimsTheProgramRangeOnly) {
  Load({{L"LD", L" a ", L"", L""},
        {L"START", L"\t", L"", L""},
        {L"LD", L"\t GR1,A  \t", L"", L""},
        {L"END", L" e ", L"", L""}},
       1, 3);
  EXPECT_EQ(TrimSrcLinesW(0), 0);
  EXPECT_EQ(TrimSrcLinesA(0), 0);
  EXPECT_EQ(BasicDataP->vecSrcW[2].OprndComStr.str(), L"GR1,A");
  EXPECT_EQ(BasicDataP->vecSrcA[2].OprndComStr.str(), "GR1,A");
  EXPECT_EQ(BasicDataP->vecSrcW[1].OprndComStr.str(), L"");
  EXPECT_EQ(BasicDataP->vecSrcW[0].OprndComStr.str(), L" a ");
  EXPECT_EQ(BasicDataP->vecSrcA[3].OprndComStr.str(), " e ");
  EXPECT_EQ(TrimSrcLinesW(1), 0);
  EXPECT_EQ(TrimSrcLinesA(-1), 0);
}

// The trim after the cleaning passes over the texts the cleaning found settled: over a
// table of texts (blanks, tabs, apostrophes, commas, semicolons, full-width and other
// characters past ASCII, at either end and inside) under every class of opcode, the
// pair leaves each text exactly as the cleaning and then a full trim of blanks and tabs
// would.
TEST_F(OprndTrim, TheTrimAfterTheCleaningLeavesEveryTextTrimmed) {
  const wchar_t* kOps[] = {L"LD", L"DC", L"IN", L"JUMP", L"EXIT", L""};
  const wchar_t* kTexts[] = {
      L"GR1,A", L"GR1, A", L"GR1 ,A", L"X Y", L"'A ', B", L"'A', 1 , 2", L"'A'\t", L"\tGR1,A", L"GR1,A\t",
      L"GR1,\x3000A", L"\x3000GR1\x3000", L"'\x30A2', 1", L"BUF,  LEN", L"A;B", L"'A;B', C", L"\xFF21 \xFF22",
      L"'", L"A'B' ,C", L"=#FFFF", L"GR1,='A  B', X",
  };
  auto trimmed = [](std::wstring s) {
    const size_t b = s.find_first_not_of(L" \t");
    if (b == std::wstring::npos) return std::wstring();
    return s.substr(b, s.find_last_not_of(L" \t") - b + 1);
  };
  for (const wchar_t* op : kOps) {
    for (const wchar_t* text : kTexts) {
      SCOPED_TRACE(U8(std::wstring(op) + L" [" + text + L"]"));
      ResetForRequest({.lang = 1, .nhRows = true});
      Load({{L"START", L"", L"", L""}, {op, text, L"", L""}, {L"END", L"", L"", L""}}, 0, 2);
      plat::ConCapture cap;
      TrimZenOprndComNW(0);
      TrimZenOprndComNACS(0);
      const std::wstring cleanedW = BasicDataP->vecSrcW[1].OprndComStr.str();
      const std::string cleanedA = BasicDataP->vecSrcA[1].OprndComStr.str();
      TrimSrcLinesW(0);
      TrimSrcLinesA(0);
      EXPECT_EQ(BasicDataP->vecSrcW[1].OprndComStr.str(), trimmed(cleanedW));
      const std::string a = BasicDataP->vecSrcA[1].OprndComStr.str();
      const size_t b = cleanedA.find_first_not_of(" \t");
      EXPECT_EQ(a, b == std::string::npos ? std::string() : cleanedA.substr(b, cleanedA.find_last_not_of(" \t") - b + 1));
    }
  }
}

TEST_F(OprndTrim, SetComFromOprndComA) {
  Load({{L"RET", L"\t　;x　 ", L"", L""}, {L"RET", L"GR1", L"", L";kept"}, {L"RET", L"", L"", L""}}, 0, 2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(SetComFromOprndComA(i), 0);
  EXPECT_EQ(BasicDataP->vecSrcA[0].ComStr.str(), A(L";x"));
  EXPECT_EQ(BasicDataP->vecSrcA[1].ComStr.str(), ";kept");
  EXPECT_EQ(BasicDataP->vecSrcA[2].ComStr.str(), "");
  EXPECT_EQ(SetComFromOprndComA(3), 0);
  EXPECT_EQ(SetComFromOprndComA(-1), 0);
}

}  // namespace
