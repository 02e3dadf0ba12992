// The operand-check dispatchers: which lines they visit, what they write themselves,
// and the report of an opcode that is no instruction.
#include <algorithm>
#include <climits>
#include <iterator>

#include "OperandCoresTestKit.h"
#include "analysis/OpNumber.h"
#include "checks/InstrTable.h"
#include "checks/OperandAccess.h"
#include "checks/OpCkDispatch.h"

using namespace coretest;

namespace {

struct Src {
  std::string opcode;
  Ops ops = {"", "", "", ""};
  std::string label = "";
};

constexpr int kPreFirst = 0x7777;
constexpr int kPreSecond = 0x5555;
constexpr int kPreWords = 5;
constexpr int kPreCount = 3;

// The lines of one program at lines 0.., START at `s` and END at `end`; NH's first
// DC/DS line is `firstDcDs` (-1: END).
void PutPrg(int e, const std::vector<Src>& lines, int s, int end, int firstDcDs = -1) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const int g = static_cast<int>(i);
    PutOps(e, g, lines[i].ops, lines[i].opcode);
    SetWords(e, kPreFirst, kPreSecond, kPreWords, g);
    if (Wide(e)) {
      BasicDataP->vecSrcW[i].OprndKazu = kPreCount;
    } else if (e != kNH) {
      BasicDataP->vecSrcA[i].OprndKazu = kPreCount;
    } else {
      CorrectScodeP->OprndKazuN[g] = kPreCount;
      std::snprintf(CorrectScodeP->LabelChH[g], sizeof CorrectScodeP->LabelChH[g], "%s",
                    lines[i].label.empty() ? " " : lines[i].label.c_str());
    }
  }
  if (e != kNH) {
    enginekit::LoadPrgs({{s, end}}, {});
  } else {
    enginekit::SetNhPrg0(s, firstDcDs < 0 ? end : firstDcDs, end);
  }
}

int RunOpCk(int e) {
  switch (e) {
    case kNW: return OpCkNWCS(0);
    case kWP: return OpCkWPCS(0);
    case kNA: return OpCkNA10CS(0);
    case kAP: return OpCkAP10CS(0);
    default: return CorrectScodeP->OpCk(0);
  }
}

// A line's words as the dispatcher left them: first, second, word_kazu, operand count.
using Words = std::array<int, 4>;
constexpr Words kUntouched = {kPreFirst, kPreSecond, kPreWords, kPreCount};

Words WordsOf(int e, int g) {
  const LineOut o = GetLine(e, g);
  return {o.first, o.second, o.words, o.count};
}

struct DispatchCase {
  const char* name;
  int lang;
  std::vector<Src> lines;
  int s;
  int end;
  Texts text;  // CP932
  Ints result;
  Ints errors;
  // Per line, per engine: the words afterwards.
  std::vector<std::array<Words, kEngs>> words;
  int firstDcDs = -1;
  bool textChecked = true;  // false: the text is another check's
};

// -1 in an expected entry: not looked at (another check's business).
bool WordsMatch(const Words& got, const Words& want) {
  for (size_t i = 0; i < got.size(); ++i) {
    if (want[i] != -1 && got[i] != want[i]) return false;
  }
  return true;
}

std::array<Words, kEngs> Same(const Words& w) { return {w, w, w, w, w}; }

const DispatchCase kCases[] = {
    {"instructions without operands and START",
     1,
     {{"START"}, {"NOP"}, {"RET"}, {""}, {"END"}},
     0,
     4,
     All(""),
     Each(0),
     Each(0),
     {Same({kPreFirst, kPreSecond, 1, kPreCount}),
      Same({0x0000, 0, 1, 0}),
      Same({0x8100, 0, 1, 0}),
      // A line without opcode keeps its fields; NH gives it no words.
      {kUntouched, kUntouched, kUntouched, kUntouched, Words{kPreFirst, kPreSecond, 0, kPreCount}},
      // AP does not visit END; NH gives END no words.
      {Words{0, 0, 1, 0}, Words{0, 0, 1, 0}, Words{0, 0, 1, 0}, kUntouched, Words{0, 0, 0, 0}}}},
    {"START with an operand",
     1,
     {{"START", {"MAIN", "", "", ""}}, {"END"}},
     0,
     1,
     All(""),
     Each(0),
     Each(0),
     {Same({kPreFirst, kPreSecond, 2, kPreCount})}},
    {"EXIT is known to the wide engines only",
     1,
     {{"START"}, {"EXIT"}, {"NOP"}, {"END"}},
     0,
     3,
     Texts{"", "", "Prg. Error: Error : line 2:  \"EXIT\"  is not an instruction of casl2. \n",
           "Prg. Error: Error : line 2:  \"EXIT\"  is not a registred instruction of casl2. \n",
           "Error : line 2:  \"EXIT\"  is not an instruction of casl2. \n"},
     Ints{0, 0, -2, -2, 0},
     Ints{0, 0, 1, 1, 1},
     {Same({kPreFirst, kPreSecond, 1, kPreCount}),
      {Words{0x8800, 0, 1, 0}, Words{0x8800, 0, 1, 0}, kUntouched, kUntouched, kUntouched},
      // The dispatch stops at the unknown opcode, except in NH.
      {Words{0, 0, 1, 0}, Words{0, 0, 1, 0}, kUntouched, kUntouched, Words{0, 0, 1, 0}}}},
    {"an opcode in small letters stops the dispatch",
     0,
     {{"START"}, {"NOP"}, {"ld", {"GR1,", "GR2", "", ""}}, {"RET"}, {"END"}},
     0,
     4,
     Texts{"Prg. Error: エラー： 3 行目： :  \"ld\"  に該当する命令がない。\n",
           "Prg. Error: エラー： 3 行目： :  \"ld\"  に該当する命令がない。\n",
           "Prg. Error: エラー： 3 行目： :  \"ld\"  に該当する命令がない。\n",
           "Prg. Error: エラー： 3 行目： :  \"ld\"  に該当する命令がない。\n",
           "エラー： 3 行目： :  \"ld\"  に該当する命令がない。\n"},
     Ints{-2, -2, -2, -2, 0},
     Each(1),
     {Same({kPreFirst, kPreSecond, 1, kPreCount}), Same({0, 0, 1, 0}), Same(kUntouched),
      {kUntouched, kUntouched, kUntouched, kUntouched, Words{0x8100, 0, 1, 0}}}},
    {"one character more is no instruction",
     1,
     {{"START"}, {"LDX"}, {"END"}},
     0,
     2,
     Texts{"Prg. Error: Error : line 2:  \"LDX\"  is not an instruction of casl2. \n",
           "Prg. Error: Error : line 2:  \"LDX\"  is not an instruction of casl2. \n",
           "Prg. Error: Error : line 2:  \"LDX\"  is not an instruction of casl2. \n",
           "Prg. Error: Error : line 2:  \"LDX\"  is not a registred instruction of casl2. \n",
           "Error : line 2:  \"LDX\"  is not an instruction of casl2. \n"},
     Ints{-2, -2, -2, -2, 0},
     Each(1),
     {}},
    {"an operand after NOP leaves the line without words",
     1,
     {{"START"}, {"NOP", {"X", "", "", ""}}, {"END"}},
     0,
     2,
     All(""),
     Each(0),
     Each(1),
     {Same({kPreFirst, kPreSecond, 1, kPreCount}), Same(kUntouched)},
     -1,
     false},
    {"machine instructions reach their checks",
     1,
     {{"START"}, {"LD", {"GR1,", "GR2", "", ""}}, {"JUMP", {"LOOP", "", "", ""}}, {"POP", {"GR3", "", "", ""}}, {"END"}},
     0,
     4,
     All(""),
     Each(0),
     Each(0),
     {Same({kPreFirst, kPreSecond, 1, kPreCount}), Same({0x1412, -1, 1, -1}), Same({0x6400, -1, 2, -1}),
      Same({0x7130, -1, 1, -1})}},
    {"directive lines do not stop the dispatch",
     1,
     {{"START"}, {"IN", {"A,", "B", "", ""}}, {"RPUSH"}, {"NOP"}, {"END"}},
     0,
     4,
     All(""),
     Each(0),
     Each(0),
     {Same({kPreFirst, kPreSecond, 1, kPreCount}), Same({kPreFirst, kPreSecond, 12, kPreCount}),
      Same({kPreFirst, kPreSecond, 14, 0}), Same({0, 0, 1, 0})}},
    {"END below START: nothing is visited",
     1,
     {{"NOP"}, {"START"}},
     1,
     0,
     All(""),
     Each(0),
     Each(0),
     {Same(kUntouched), Same(kUntouched)}},
};

}  // namespace

TEST(OpCkDispatch, EveryEngineDispatchesAsItsTableSays) {
  for (const DispatchCase& c : kCases) {
    for (int e = 0; e < kEngs; ++e) {
      SCOPED_TRACE(std::string(c.name) + " / " + EngName(e));
      ResetForRequest({.lang = c.lang});
      PutPrg(e, c.lines, c.s, c.end, c.firstDcDs);
      int result = -99;
      const std::string text = Captured([&] { result = RunOpCk(e); });
      if (c.textChecked) {
        EXPECT_EQ(text, U8(c.text[e]));
      }
      EXPECT_EQ(result, c.result[e]);
      EXPECT_EQ(CorrectScodeP->ErrorKazu, c.errors[e]);
      for (size_t g = 0; g < c.words.size(); ++g) {
        const Words got = WordsOf(e, static_cast<int>(g));
        EXPECT_TRUE(WordsMatch(got, c.words[g][e]))
            << "line index " << g << ": " << std::hex << got[0] << " " << got[1] << " " << got[2] << " " << got[3];
      }
    }
  }
}

TEST(OpCkDispatch, WideRecordOfAnUnknownOpcodeHoldsThePrintedLine) {
  ResetForRequest({.lang = 1});
  PutPrg(kWP, {{"START"}, {"LDX"}, {"END"}}, 0, 2);
  Captured([] { OpCkWPCS(0); });
  ASSERT_EQ(MsgStoreP->Records.size(), 1u);
  enginekit::ExpectRecord(MsgStoreP->Records[0],
               {.kind = 4444, .line = 1, .head = L"", .subject = L" \"LDX\" ",
                .text = {L"Prg. Error: Error : line 2:  \"LDX\"  is not an instruction of casl2. ", L""}});
  // The other engines keep no record of it.
  for (int e : {kNW, kNA, kAP, kNH}) {
    ResetForRequest({.lang = 1});
    PutPrg(e, {{"START"}, {"LDX"}, {"END"}}, 0, 2);
    Captured([&] { RunOpCk(e); });
    EXPECT_TRUE(MsgStoreP->Records.empty()) << EngName(e);
  }
}

TEST(OpCkDispatch, NhPassesOverTheDcDsAreaAndReportsALabelWithoutOpcode) {
  ResetForRequest({.lang = 1});
  PutPrg(kNH, {{"START"}, {"", {}, "LOOP"}, {"DC", {"3", "", "", ""}}, {"NOP"}, {"END"}}, 0, 4, 2);
  int result = -99;
  const std::string text = Captured([&] { result = CorrectScodeP->OpCk(0); });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(text, "Error : line 2:  \"LOOP\" : An instruction code is expected at the right side of the label. \n");
  EXPECT_EQ(CorrectScodeP->ErrorKazu, 1);
  // The NOP after the DC line is left to the DC and DS steps.
  EXPECT_EQ(WordsOf(kNH, 3), kUntouched);
  EXPECT_EQ(WordsOf(kNH, 4), (Words{0, 0, 0, 0}));

  ResetForRequest({.lang = 0});
  PutPrg(kNH, {{"START"}, {"", {}, "LOOP"}, {"END"}}, 0, 2);
  EXPECT_EQ(Captured([] { CorrectScodeP->OpCk(0); }),
            U8("エラー： 2 行目： :  \"LOOP\" ; ラベルはあるが命令語の記述がない。ラベルと共に命令語の記述が必要です。\n"));
}

TEST(InstrTable, LooksUpExactMnemonicsOfEachEngine) {
  EXPECT_EQ(FindInstr(kEngNWW, std::wstring_view(L"LAD"))->code, 0x1200);
  EXPECT_EQ(FindInstr(kEngNA, std::string_view("CPL"))->codeRegReg, 0x4500);
  EXPECT_EQ(FindInstr(kEngNA, std::string_view("LAD ")), nullptr);
  EXPECT_EQ(FindInstr(kEngNA, std::string_view("")), nullptr);
  EXPECT_EQ(FindInstr(kEngNA, std::string_view("Ld")), nullptr);
  for (EngineId e : {kEngNWW, kEngNaW, kEngWP}) EXPECT_NE(FindInstr(e, std::wstring_view(L"EXIT")), nullptr);
  for (EngineId e : {kEngAP, kEngNA, kEngNH}) EXPECT_EQ(FindInstr(e, std::string_view("EXIT")), nullptr);
  EXPECT_EQ(FindInstr(kEngNH, std::string_view("DC")), nullptr);
  EXPECT_EQ(FindInstr(kEngNH, std::string_view("DS")), nullptr);
  EXPECT_EQ(FindInstr(kEngAP, std::string_view("DS"))->family, InstrFamily::Ds);
}

// A line the opcode check numbered is looked up by its number: for every name and
// engine, the number finds what the text finds (EXIT and DC/DS unknown where the text
// is unknown), and no number finds a row for a text that is none.
TEST(InstrTable, NumberOfAnOpcodeFindsWhatItsTextFinds) {
  for (size_t i = 0; i < kOpNameCount; ++i) {
    const std::string name(kOpNames[i]);
    const std::wstring wname(name.begin(), name.end());
    const auto nr = static_cast<uint8_t>(i + 1);
    SCOPED_TRACE(name);
    EXPECT_EQ(FindInstr(kEngNWW, std::string_view(name))->name, name);
    for (EngineId e : {kEngNWW, kEngNaW, kEngWP}) {
      EXPECT_EQ(FindInstr(e, std::wstring_view(wname), nr), FindInstr(e, std::wstring_view(wname)));
      EXPECT_EQ(FindInstr(e, std::wstring_view(wname), 0), FindInstr(e, std::wstring_view(wname)));
    }
    for (EngineId e : {kEngAP, kEngNA, kEngNH}) {
      EXPECT_EQ(FindInstr(e, std::string_view(name), nr), FindInstr(e, std::string_view(name)));
      EXPECT_EQ(FindInstr(e, std::string_view(name), 0), FindInstr(e, std::string_view(name)));
    }
  }
  EXPECT_EQ(FindInstr(kEngNA, std::string_view("ld"), 0), nullptr);
  EXPECT_EQ(FindInstr(kEngNWW, std::wstring_view(L"LD,"), 0), nullptr);
}

// The lookup goes through an index: every row must be reachable by its own name in
// both widths, and a name one letter or one character off, or with a character past
// ASCII or a NUL in it, must find nothing.
TEST(InstrTable, FindsEveryRowByItsNameAndNothingNearIt) {
  for (int i = 0; i < kMnemCount; ++i) {
    const InstrInfo& in = InstrOf(static_cast<Mnem>(i));
    const std::string name = in.name;
    const std::wstring wname(name.begin(), name.end());
    SCOPED_TRACE(name);
    EXPECT_EQ(FindInstr(kEngNWW, std::wstring_view(wname)), &in);
    EXPECT_EQ(FindInstr(kEngNWW, std::string_view(name)), &in);
    std::vector<std::string> near = {name + "X", name.substr(0, name.size() - 1), name + std::string(1, '\0'),
                                     std::string(1, '\0') + name};
    for (size_t k = 0; k < name.size(); ++k) {
      std::string one = name;
      one[k] = static_cast<char>(one[k] == 'Z' ? 'Y' : one[k] + 1);
      near.push_back(one);
      one[k] = '\x82';  // a lead byte of CP932
      near.push_back(one);
    }
    for (const std::string& s : near) {
      const std::wstring w(s.begin(), s.end());
      EXPECT_EQ(FindInstr(kEngNWW, std::string_view(s)), nullptr) << s.size();
      EXPECT_EQ(FindInstr(kEngNWW, std::wstring_view(w)), nullptr) << s.size();
    }
    // A wide character whose low byte is the name's letter.
    for (size_t k = 0; k < wname.size(); ++k) {
      std::wstring high = wname;
      high[k] = static_cast<wchar_t>(high[k] + 0x100);
      EXPECT_EQ(FindInstr(kEngNWW, std::wstring_view(high)), nullptr) << k;
    }
  }
}

// A line index names a record only inside the store: one far past it must not wrap
// around to a record on a host whose addresses are 32 bits.
TEST(OperandAccess, ALineIndexNamesARecordOnlyInsideTheStore) {
  ResetForRequest({.lang = 1});
  BasicDataP->vecSrcW.resize(3);
  BasicDataP->vecSrcA.resize(3);
  const struct {
    int line;
    bool has;
  } cases[] = {{-1, false}, {0, true}, {2, true}, {3, false}, {15339000, false}, {INT_MAX, false}, {INT_MIN, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(chk::Acc<EngineNWW>::HasLine(c.line), c.has) << c.line;
    EXPECT_EQ(chk::Acc<EngineNA>::HasLine(c.line), c.has) << c.line;
  }
  ResetForRequest({.lang = 1});
}

// A check holds a line's record once and reads and writes it through that hold: each
// slot and word must be the very one an access by the line's index names, in the row
// engines and the buffer engines alike, and an index outside the lines holds nothing.
template <class E>
void HeldRecordIsTheIndexedOne() {
  using A = chk::Acc<E>;
  using Ch = typename E::Char;
  ResetForRequest({.lang = 1});
  E::Lines().resize(2);
  const auto rec = A::RefOf(1);
  ASSERT_NE(rec, nullptr);
  const Ch texts[5][2] = {{Ch('a')}, {Ch('b')}, {Ch('c')}, {Ch('d')}, {Ch('e')}};
  for (int k = 0; k <= 4; ++k) A::Set(rec, k, texts[k]);
  const auto& ln = E::Lines()[1];
  const CompactStr<Ch>* fields[5] = {&ln.OprndComChH, &ln.Oprnd1ChH, &ln.Oprnd2ChH, &ln.Oprnd3ChH, &ln.Oprnd4ChH};
  if constexpr (E::heapOperands) {
    const CompactStr<Ch>* buffers[5] = {&ln.OprndComChHP, &ln.Oprnd1ChHP, &ln.Oprnd2ChHP, &ln.Oprnd3ChHP, &ln.Oprnd4ChHP};
    std::copy(std::begin(buffers), std::end(buffers), std::begin(fields));
  }
  for (int k = 0; k <= 4; ++k) {
    EXPECT_EQ(fields[k]->view(), std::basic_string_view<Ch>(texts[k])) << k;
    EXPECT_EQ(A::ViewOf(1, k), std::basic_string_view<Ch>(texts[k])) << k;
    EXPECT_TRUE(A::ViewOf(0, k).empty()) << k;
  }
  EXPECT_TRUE(A::ViewOf(rec, 5).empty());
  A::FirstWord(rec) = 1;
  A::SecondWord(rec) = 2;
  A::WordKazu(rec) = 3;
  A::OprndKazu(rec) = 4;
  EXPECT_EQ(ln.FirstWord, 1);
  EXPECT_EQ(ln.SecondWord, 2);
  EXPECT_EQ(ln.word_kazu, 3);
  EXPECT_EQ(ln.OprndKazu, 4);
  EXPECT_EQ(A::FirstWord(0), 0);

  const auto none = A::RefOf(2);
  EXPECT_EQ(none, nullptr);
  A::Set(none, 1, texts[1]);
  A::FirstWord(none) = 9;
  EXPECT_TRUE(A::ViewOf(none, 1).empty());
  EXPECT_EQ(A::FirstWord(none), 0);
  EXPECT_EQ(A::ViewOf(1, 1), std::basic_string_view<Ch>(texts[1]));
  ResetForRequest({.lang = 1});
}

TEST(OperandAccess, AHeldRecordIsTheRecordTheIndexNames) {
  HeldRecordIsTheIndexedOne<EngineNWW>();
  HeldRecordIsTheIndexedOne<EngineWP>();
  HeldRecordIsTheIndexedOne<EngineNA>();
  HeldRecordIsTheIndexedOne<EngineAP>();
}
