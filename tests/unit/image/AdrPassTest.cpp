// The address pass over every engine's member: the addresses and word records of each
// line, the literal pool after the last line, the program records, the stop at a line
// no row lists, and a second run that gives forward references their final values.
#include <utility>

#include "AdrTestKit.h"

namespace {

using namespace adrtest;

using Pass = int (*)(TCorrectScode&, int);
// One pass per engine, indexed by the engine number e that the loops count through. Each pass
// takes the shared code object and a program index. In these cases it returns 0, or -1 when it
// stops at a line no row lists.
const Pass kPass[kEngs] = {&AdrCk53NWCS, &AdrCk53NWPCS, &AdrCk53NACS, &AdrCk53APCS};

// A line after the pass: its addresses and the values of its word records, which stand
// at consecutive addresses from the line's own and name the line.
struct LineWant {
  int line;
  // Address relative to the program's start. In the literal case START sits at #40, so the LD at
  // #41 has rel 1. A line that gets no address reads ab 0 and rel -#40.
  int rel;
  // Absolute address. CheckLines expects word record j at rel + j and ab + j, so a two-word LD at
  // #41 has its second word at #42.
  int ab;
  // Values of the word records in order. An empty list demands that the line has no word records
  // at all, as for DS 0, DC and a failed operand.
  std::vector<int> words;
  // When the list is shorter than words, only that many leading words are compared.
  std::vector<const char*> texts = {};  // empty: not looked at
  // Compared with the line's second word, which for these LD lines is the address the operand
  // resolved to, such as #44 for the literal laid there.
  int second = -1;                      // -1: not looked at
};
// The first literal record of a line after the pool has laid it. For a character literal it also
// holds the absolute address of each character word, such as #43, #44 and #45 for 'A''B'.
struct LitWant {
  int line;
  int rel;
  int ab;
  std::vector<int> charAbs = {};
};
// A program's record after the runs. In the literal case start is #40, last is #44 (the literal),
// lite is the first pool address #44, and size is last - start + 1 = 5. With no literal, lite is
// one past the last line: #45 after a NOP at #44.
struct PrgWant {
  int prg;
  int size;
  int lite;
  int last;
  int start;
};

// One table row, run once per engine: load src and prgs, run prep, pass each program in runs, then
// compare the printed text, the returns, the error count and the wanted lines, literals, programs
// and reserved size.
struct Case {
  const char* name;
  int lang;
  std::vector<Src> src;
  std::vector<Prg> prgs;
  std::vector<int> runs;  // the programs passed, in order
  Texts out;              // nullptr: not looked at
  // Return values of the runs, one per entry of runs and in the same order.
  std::vector<int> results;
  std::vector<LineWant> lines;
  std::vector<LitWant> lits = {};
  std::vector<PrgWant> prgWants = {};
  // In these rows the reserved size is one past the last address laid: #45 after a literal at #44,
  // and 6 once the link run leaves SUB's RET at 5.
  int rsv = -1;  // the reserved memory size; -1 not looked at
  // Error count after all the runs of the case together.
  int errors = 0;
  bool dir = false;           // relies on the directive checks' own work
  // Called with the engine index after Load, so its edits land on the records the pass will read.
  void (*prep)(int) = nullptr;  // edits the records before the runs
};

const Src kStart{.label = "MAIN", .op = "START", .words = 1};
const Src kEnd{.op = "END"};
// The rows expect #8100 for every RET they check, so the #7777 preset only passes if the pass
// writes RET's word itself.
const Src kRet{.op = "RET", .words = 1, .first = 0x7777};
// Builds a two-word LD GR1 with adr as its address operand. The first word #1010 is preset and the
// rows expect it unchanged; the second word is the resolved address.
Src Ld(const char* adr, const char* label = "") {
  return {.label = label, .op = "LD", .op1 = "GR1", .op2 = adr, .words = 2, .first = 0x1010};
}

// n is the line number as printed (index + 1) and q the opcode; both are joined in by
// string-literal concatenation.
#define NO_ROW_EN(n, q) "Error : line " n ":  \"" q "\"  is not an op code defined in casl2. \n"

// In the literal row, START is at #40, LD =3 at #41-#42 and RET at #43, so the literal follows at
// #44 and rsv is #45. In the first link row a single run of MAIN gives the CALL #77, SUB's start
// as loaded, while SUB's record already reads start 4, one past MAIN's last address 3. The runs 0,
// 1, 0, 1 let the CALL take 4.
const Case kCases[] = {
    {.name = "START alone is one word #0000",
     .lang = 1, .src = {kStart, kEnd}, .prgs = {{"MAIN", 0, 1, 0x20}}, .runs = {0}, .out = All(""), .results = {0},
     .lines = {{0, 0, 0x20, {0}, {"START"}}},
     .prgWants = {{0, 1, 0x21, 0x20, 0x20}}, .rsv = 0x21},
    {.name = "LD with a literal: the literal follows RET",
     .lang = 1, .src = {kStart, Ld("=3"), kRet, kEnd}, .prgs = {{"MAIN", 0, 3, 0x40}}, .runs = {0}, .out = All(""),
     .results = {0},
     .lines = {{0, 0, 0x40, {0}}, {1, 1, 0x41, {0x1010, 0x44}, {"", ""}, 0x44}, {2, 3, 0x43, {0x8100}, {"RET"}}},
     .lits = {{1, 4, 0x44}}, .prgWants = {{0, 5, 0x44, 0x44, 0x40}}, .rsv = 0x45},
    {.name = "a character literal takes a word per character",
     .lang = 1, .src = {kStart, Ld("='A''B'"), kEnd}, .prgs = {{"MAIN", 0, 2, 0x40}}, .runs = {0}, .out = All(""),
     .results = {0}, .lines = {{1, 1, 0x41, {0x1010, 0x43}, {}, 0x43}},
     .lits = {{1, 3, 0x43, {0x43, 0x44, 0x45}}}, .prgWants = {{0, 6, 0x43, 0x45, 0x40}}},
    {.name = "equal literals are not merged",
     .lang = 1, .src = {kStart, Ld("=3"), Ld("=3"), kEnd}, .prgs = {{"MAIN", 0, 3, 0x40}}, .runs = {0},
     .out = All(""), .results = {0}, .lines = {{1, 1, 0x41, {0x1010, 0x45}}, {2, 3, 0x43, {0x1010, 0x46}}},
     .lits = {{1, 5, 0x45}, {2, 6, 0x46}}, .prgWants = {{0, 7, 0x45, 0x46, 0x40}}},
    {.name = "DS 3 lays three zero words; DS 0 names the next word",
     .lang = 1,
     .src = {kStart, {.label = "A", .op = "DS", .op1 = "3", .words = 3}, {.label = "B", .op = "DS", .op1 = "0"},
             {.op = "NOP", .words = 1, .first = 0x7777}, kEnd},
     .prgs = {{"MAIN", 0, 4, 0x40}}, .runs = {0}, .out = All(""), .results = {0},
     .lines = {{1, 1, 0x41, {0, 0, 0}, {"An operand of DS: Nr.0", "An operand of DS: Nr.1", "An operand of DS: Nr.2"}},
               {2, 4, 0x44, {}},
               {3, 4, 0x44, {0}, {"NOP"}}},
     .prgWants = {{0, 5, 0x45, 0x44, 0x40}}},
    {.name = "a line without opcode keeps what it held",
     .lang = 1, .src = {kStart, {.ab = 0x999}, kRet, kEnd}, .prgs = {{"MAIN", 0, 3, 0x40}}, .runs = {0},
     .out = All(""), .results = {0}, .lines = {{1, 0x999 - 0x40, 0x999, {}}, {2, 1, 0x41, {0x8100}}}},
    {.name = "DC: its count of words, its records left to the DC words",
     .lang = 1, .src = {kStart, {.label = "C", .op = "DC", .op1 = "1", .words = 3}, kRet, kEnd},
     .prgs = {{"MAIN", 0, 3, 0x40}}, .runs = {0}, .out = All(""), .results = {0},
     .lines = {{1, 1, 0x41, {}}, {2, 4, 0x44, {0x8100}}}},
    {.name = "register forms are one word",
     .lang = 1,
     .src = {kStart, {.op = "LD", .op1 = "GR1", .op2 = "GR2", .words = 1, .first = 0x1412},
             {.op = "POP", .op1 = "GR3", .words = 1, .first = 0x7130}, kEnd},
     .prgs = {{"MAIN", 0, 3, 0x40}}, .runs = {0}, .out = All(""), .results = {0},
     .lines = {{1, 1, 0x41, {0x1412}, {""}}, {2, 2, 0x42, {0x7130}}}},
    {.name = "an operand that fails gets no words and no addresses",
     .lang = 1, .src = {kStart, Ld("NOPE"), kRet, kEnd}, .prgs = {{"MAIN", 0, 3, 0x40}}, .runs = {0},
     .out = {"Error : line 2:  \"NOPE\"  Undefined address constant.  Neither label nor program name it is. None "
             "of them is identical with  \"NOPE\" . \n",
             "Error : line 2:  \"NOPE\"  \nUndefined address constant.  \nNeither label nor program name it is. \n",
             "Error : line 2:  \"NOPE\"  Undefined address constant.  Neither label nor program name it is.None "
             "of them is identical with  \"NOPE\" . \n",
             "Error : line 2:  \"NOPE\"  Undefined address constant.  Neither label nor program name it is. There "
             "is not any identical label with  \"NOPE\" . \n"},
     .results = {0}, .lines = {{1, -0x40, 0, {}}, {2, 1, 0x41, {0x8100}}}, .errors = 1},
    {.name = "a CALL of a later program: its start before the link run, final after it",
     .lang = 1,
     .src = {kStart, {.op = "CALL", .op1 = "SUB", .words = 2, .first = 0x8000}, kRet, kEnd,
             {.label = "SUB", .op = "START", .words = 1}, kRet, kEnd},
     .prgs = {{"MAIN", 0, 3, 0}, {"SUB", 4, 6, 0x77}}, .runs = {0}, .out = All(""), .results = {0},
     .lines = {{1, 1, 1, {0x8000, 0x77}}}, .prgWants = {{1, 0, 0, 0, 4}}},
    {.name = "the link run gives the CALL the final start",
     .lang = 1,
     .src = {kStart, {.op = "CALL", .op1 = "SUB", .words = 2, .first = 0x8000}, kRet, kEnd,
             {.label = "SUB", .op = "START", .words = 1}, kRet, kEnd},
     .prgs = {{"MAIN", 0, 3, 0}, {"SUB", 4, 6, 0x77}}, .runs = {0, 1, 0, 1}, .out = All(""), .results = {0, 0, 0, 0},
     .lines = {{1, 1, 1, {0x8000, 4}}, {4, 0, 4, {0}}, {5, 1, 5, {0x8100}}},
     .prgWants = {{0, 4, 4, 3, 0}, {1, 2, 6, 5, 4}}, .rsv = 6},
    {.name = "a label further down resolves in the second run",
     .lang = 1, .src = {kStart, Ld("LAST"), kRet, {.label = "LAST", .op = "DC", .op1 = "1", .words = 1}, kEnd},
     .prgs = {{"MAIN", 0, 4, 0x10}}, .runs = {0, 0}, .out = All(""), .results = {0, 0},
     .lines = {{1, 1, 0x11, {0x1010, 0x14}}, {3, 4, 0x14, {}}}},
    {.name = "a mnemonic and count no row lists stop the pass",
     .lang = 1, .src = {kStart, {.op = "POP", .op1 = "GR1", .words = 2, .first = 0x7110}, {.op = "RET", .words = 1, .ab = 0x55}, kEnd},
     .prgs = {{"MAIN", 0, 3, 0x40}}, .runs = {0}, .out = All(NO_ROW_EN("2", "POP")), .results = {-1},
     .lines = {{0, 0, 0x40, {0}}, {1, -0x40, 0, {}}, {2, 0x55 - 0x40, 0x55, {}}},
     .prgWants = {{0, 0, 0, 0, 0x40}}, .rsv = 0, .errors = 1},
    {.name = "the stop, Japanese",
     .lang = 0, .src = {kStart, {.op = "POP", .op1 = "GR1", .words = 2, .first = 0x7110}, kEnd},
     .prgs = {{"MAIN", 0, 2, 0x40}}, .runs = {0},
     .out = {"エラー： 2 行目：  \"POP\"  に該当する命令がない。word_kazu[1]=2\n",
             "エラー： 2 行目： \n \"POP\"  に該当する命令がない。\nword_kazu[1]=2\n",
             "エラー： 2 行目：  \"POP\"  に該当する命令がない。word_kazu[1]=2\n",
             "エラー： 2 行目：  \"POP\"  に該当する命令がない。word_kazu[1]=2\n"},
     .results = {-1}, .lines = {}, .errors = 1},
    {.name = "EXIT is no row of the pass",
     .lang = 1, .src = {kStart, {.op = "EXIT", .words = 1, .first = 0x8800}, kEnd}, .prgs = {{"MAIN", 0, 2, 0}},
     .runs = {0}, .out = All(NO_ROW_EN("2", "EXIT")), .results = {-1}, .lines = {}, .errors = 1},
    {.name = "IN and OUT take twelve addresses whatever the expansion made",
     .lang = 1,
     .src = {kStart, {.op = "IN", .op1 = "BUF", .op2 = "LEN", .words = 12}, kRet,
             {.label = "BUF", .op = "DS", .op1 = "2", .words = 2}, {.label = "LEN", .op = "DS", .op1 = "1", .words = 1},
             kEnd},
     .prgs = {{"MAIN", 0, 5, 0x40}}, .runs = {0}, .out = {nullptr, nullptr, nullptr, nullptr}, .results = {0},
     .lines = {{2, 13, 0x4D, {0x8100}}, {3, 14, 0x4E, {0, 0}}}},
    {.name = "RPUSH and RPOP take their words",
     .lang = 1, .src = {kStart, {.op = "RPUSH", .words = 14}, {.op = "RPOP", .words = 7}, kRet, kEnd},
     .prgs = {{"MAIN", 0, 4, 0x40}}, .runs = {0}, .out = All(""), .results = {0},
     .lines = {{3, 22, 0x56, {0x8100}}},
     .dir = true},
    {.name = "START with an operand: the jump and its address",
     .lang = 1,
     .src = {{.label = "MAIN", .op = "START", .op1 = "GO", .words = 2}, kRet, {.label = "GO", .op = "NOP", .words = 1},
             kEnd},
     .prgs = {{"MAIN", 0, 3, 0x40}}, .runs = {0, 0}, .out = All(""), .results = {0, 0},
     .lines = {{0, 0, 0x40, {0x6400, 0x43}}, {2, 3, 0x43, {0}}}, .dir = true},
    {.name = "records an earlier run left are written over: none of them stays",
     .lang = 1,
     .src = {kStart, Ld("A"), {.label = "A", .op = "DS", .op1 = "3", .words = 3},
             {.op = "NOP", .words = 1, .first = 0x7777}, kRet, kEnd},
     .prgs = {{"MAIN", 0, 5, 0x40}}, .runs = {0, 0}, .out = All(""), .results = {0, 0},
     .lines = {{0, 0, 0x40, {0}, {"START"}},
               {1, 1, 0x41, {0x1010, 0x43}, {"", ""}},
               {2, 3, 0x43, {0, 0, 0}, {"An operand of DS: Nr.0", "An operand of DS: Nr.1", "An operand of DS: Nr.2"}},
               {3, 6, 0x46, {0}, {"NOP"}},
               {4, 7, 0x47, {0x8100}, {"RET"}}},
     .prgWants = {{0, 8, 0x48, 0x47, 0x40}},
     .prep = [](int e) {
       WordRec stale;
       stale.Word = 0x5555;
       stale.Line = 99;
       stale.Text = "OLD";
       // Each count exceeds what the pass lays on that line (1, 2, 3, 1 and 1 for START, LD, DS,
       // NOP and RET). A pass that wrote over records without trimming them would leave stale ones
       // and fail the size assert.
       const size_t counts[] = {3, 5, 7, 2, 4};
       for (int i = 0; i < 5; ++i) {
         EditLine(e, i, [&](auto& ln) { ln.vecWord.assign(counts[i], stale); });
       }
     }},
    {.name = "two literal records on a line: an internal fault, the first is laid",
     .lang = 1, .src = {kStart, {.label = "C", .op = "DC", .op1 = "1", .words = 1}, kEnd},
     .prgs = {{"MAIN", 0, 2, 0x40}}, .runs = {0},
     .out = {"Prg. Error: vecsizeLiteConst=2\nIt is expected to be 1.\n(PrgNr+1, line+1)=(1, 2\n",
             "Prg. Error: vecsizeLiteConst=2\nIt is expected to be 1.(PrgNr+1, line+1)=(1, 2\n",
             "Prg. Error: vecsizeLiteConst=2\nIt is expected to be 1.\n(PrgNr+1, line+1)=(1, 2\n",
             "Prg. Error: vecsizeLiteConst=2\nIt is expected to be 1.\n(PrgNr+1, line+1)=(1, 2\n"},
     .results = {0}, .lines = {{1, 1, 0x41, {}, {}, 0x42}}, .lits = {{1, 2, 0x42}},
     .prgWants = {{0, 3, 0x42, 0x42, 0x40}},
     .prep = [](int e) { EditLine(e, 1, [](auto& ln) { ln.vecLiteral.resize(2); }); }},
};

// Compares the wanted lines, literals, programs and reserved size of one case for engine e with
// what LineOf and PrgOf read back after the runs.
void CheckLines(int e, const Case& c) {
  for (const LineWant& w : c.lines) {
    SCOPED_TRACE("line " + std::to_string(w.line));
    const LineOut o = LineOf(e, w.line);
    EXPECT_EQ(o.rel, w.rel);
    EXPECT_EQ(o.ab, w.ab);
    // On a size mismatch the ASSERT ends CheckLines here, so the indexed loop below never reads
    // past the records.
    ASSERT_EQ(o.words.size(), w.words.size());
    for (size_t j = 0; j < w.words.size(); ++j) {
      EXPECT_EQ(o.words[j].word, w.words[j]) << "word " << j;
      // Every word record carries its own addresses, consecutive from the line's. Word 1 of an LD
      // at rel 1, #41 sits at rel 2, #42.
      EXPECT_EQ(o.words[j].rel, w.rel + static_cast<int>(j)) << "word " << j;
      EXPECT_EQ(o.words[j].ab, w.ab + static_cast<int>(j)) << "word " << j;
      EXPECT_EQ(o.words[j].line, w.line) << "word " << j;
      if (j < w.texts.size()) {
        EXPECT_EQ(o.words[j].text, w.texts[j]) << "word " << j;
      }
    }
    if (w.second >= 0) {
      EXPECT_EQ(o.second, w.second);
    }
  }
  for (const LitWant& w : c.lits) {
    SCOPED_TRACE("literal of line " + std::to_string(w.line));
    const LineOut o = LineOf(e, w.line);
    // Only the first literal record is compared. The row with two records thereby checks that the
    // first one is laid.
    ASSERT_FALSE(o.lits.empty());
    EXPECT_EQ(o.lits[0].rel, w.rel);
    EXPECT_EQ(o.lits[0].ab, w.ab);
    EXPECT_EQ(o.lits[0].charAbs, w.charAbs);
  }
  for (const PrgWant& w : c.prgWants) {
    SCOPED_TRACE("program " + std::to_string(w.prg));
    const PrgOut o = PrgOf(e, w.prg);
    EXPECT_EQ(o.size, w.size);
    EXPECT_EQ(o.lite, w.lite);
    EXPECT_EQ(o.last, w.last);
    EXPECT_EQ(o.start, w.start);
  }
  // The reserved size is read from BasicDataP, once per case rather than per program.
  if (c.rsv >= 0) {
    EXPECT_EQ(BasicDataP->GetRsvMemKazu(), c.rsv);
  }
}

TEST(AdrPassFamily, EveryEngineMember) {
  // Reset first so that DirectivesReal is asked of a fresh state. Its answer decides which rows
  // with dir set are skipped.
  ResetForRequest({.lang = 0});
  const bool dir = DirectivesReal();
  for (const Case& c : kCases) {
    if (c.dir && !dir) continue;
    for (int e = 0; e < kEngs; ++e) {
      SCOPED_TRACE(std::string(c.name) + " / " + EngName(e));
      // Each engine starts from a reset request in the row's language, so counts and records from
      // the previous engine do not carry over.
      ResetForRequest({.lang = c.lang});
      Load(e, c.src, c.prgs);
      if (c.prep != nullptr) c.prep(e);
      std::vector<int> results;
      // All runs are captured together, so text holds the output of every run in order.
      const std::string text = Captured([&] {
        for (int p : c.runs) results.push_back(kPass[e](*CorrectScodeP, p));
      });
      // A nullptr entry leaves that engine's text unchecked, as in the IN and OUT row.
      if (c.out[e] != nullptr) {
        EXPECT_EQ(text, U8(c.out[e]));
      }
      EXPECT_EQ(results, c.results);
      // ErrorKazu accumulates over all the runs of one case.
      EXPECT_EQ(CorrectScodeP->ErrorKazu, c.errors);
      CheckLines(e, c);
    }
  }
  // Leave the shared state in Japanese for the tests that follow.
  ResetForRequest({.lang = 0});
}

// WP keeps its stop and its internal literal fault for the replay.
TEST(AdrPassFamily, WpKeepsItsMessages) {
  ResetForRequest({.lang = 0});
  Load(kWP, {kStart, {.op = "POP", .op1 = "GR1", .words = 2}, kEnd}, {{"MAIN", 0, 2, 0}});
  // The return value is not looked at; only what WP keeps in the message store counts.
  Captured([] { AdrCk53NWPCS(*CorrectScodeP, 0); });
  ASSERT_EQ(MsgStoreP->Records.size(), 1u);
  enginekit::ExpectRecord(MsgStoreP->Records[0],
               {.kind = 100, .line = 1, .head = L"エラー： ", .subject = L" \"POP\" ",
                .text = {L"エラー： 2 行目： ", L" \"POP\"  に該当する命令がない。", L"word_kazu[1]=2", L""}});

  ResetForRequest({.lang = 1});
  Load(kWP, {kStart, kStart, {.label = "C", .op = "DC", .words = 1}, kEnd}, {{"A", 0, 0, 0}, {"MAIN", 1, 3, 0}});
  // Three literal records where one is expected, which makes the internal fault.
  EditLine(kWP, 2, [](auto& ln) { ln.vecLiteral.resize(3); });
  Captured([] { AdrCk53NWPCS(*CorrectScodeP, 1); });
  ASSERT_EQ(MsgStoreP->Records.size(), 1u);
  enginekit::ExpectRecord(MsgStoreP->Records[0],
               {.kind = 4444, .line = 2, .prgNr = 1, .head = L"",
                .text = {L"Prg. Error: vecsizeLiteConst=3", L"It is expected to be 1.(PrgNr+1, line+1)=(2, 3", L""}});
  // The fault is stored with kind 4444 but leaves the error count at 0, as the table row with two
  // records also expects.
  EXPECT_EQ(CorrectScodeP->ErrorKazu, 0);
  ResetForRequest({.lang = 0});
}

// The pass, the memory image and the address-to-line map read the pool through one
// walk: the words in address order, each with its line and 16-bit value.
TEST(AdrPassFamily, LiteralWalkFollowsThePool) {
  for (int e = 0; e < kEngs; ++e) {
    SCOPED_TRACE(EngName(e));
    ResetForRequest({.lang = 1});
    // START is at #40, LD at #41-#42, ST at #43-#44 and RET at #45, so the pool starts at #46.
    // 'A''B' takes #46-#48, with the doubled quote as one word, and =-3 takes #49.
    Load(e, {kStart, Ld("='A''B'"), {.op = "ST", .op1 = "GR1", .op2 = "=-3", .words = 2}, kRet, kEnd},
         {{"MAIN", 0, 4, 0x40}});
    Captured([&] { kPass[e](*CorrectScodeP, 0); });
    // The decimal literal's value as the constant check would have left it.
    EditLine(e, 2, [](auto& ln) { ln.vecLiteral.front().Value = -3; });
    std::vector<std::array<int, 3>> seen;
    // Each call gives the line index, the absolute address and the word's value.
    auto collect = [&](int line, int ab, int value) { seen.push_back({line, ab, value}); };
    if (Wide(e)) {
      // Program 0. Wide and narrow engines each have their own walk, and both must give the same
      // sequence.
      ForEachLiteralWordW(0, collect);
    } else {
      ForEachLiteralWordA(0, collect);
    }
    // -3 as a 16-bit word is #FFFD.
    const std::vector<std::array<int, 3>> want = {{1, 0x46, 'A'}, {1, 0x47, '\''}, {1, 0x48, 'B'}, {2, 0x49, 0xFFFD}};
    EXPECT_EQ(seen, want);
  }
  ResetForRequest({.lang = 0});
}

// The two-word setters: the line's words at the counters, which advance by 2.
TEST(AdrPassFamily, TwoWordSetters) {
  // One wide and one narrow engine, each with its own setter, chosen by Wide(e).
  for (int e : {kNW, kNA}) {
    ResetForRequest({.lang = 1});
    Load(e, {kStart, Ld("X"), kEnd}, {{"MAIN", 0, 2, 0}});
    EditLine(e, 1, [](auto& ln) {
      ln.SecondWord = 0x12345;  // a word holds 16 bits
      // Five stale word records, of which the setter must leave exactly two.
      ln.vecWord.resize(5);
    });
    // The counters go in at 7 and #107 and must come back advanced by the two words, as 9 and
    // #109.
    int rel = 7, ab = 0x107;
    EXPECT_EQ(Wide(e) ? SetTwoWordsNW(1, rel, ab) : Set2WordsOfLineA(1, rel, ab), 0);
    EXPECT_EQ(rel, 9);
    EXPECT_EQ(ab, 0x109);
    const LineOut o = LineOf(e, 1);
    EXPECT_EQ(o.rel, 7);
    EXPECT_EQ(o.ab, 0x107);
    ASSERT_EQ(o.words.size(), 2u);
    EXPECT_EQ(o.words[0].word, 0x1010);
    // #12345 keeps its low 16 bits, #2345.
    EXPECT_EQ(o.words[1].word, 0x2345);
    EXPECT_EQ(o.words[1].rel, 8);
    EXPECT_EQ(o.words[1].ab, 0x108);
    // A line outside the lines: nothing written, nothing advanced.
    EXPECT_EQ(Wide(e) ? SetTwoWordsNW(-1, rel, ab) : Set2WordsOfLineA(99, rel, ab), 0);
    // Only rel is read back, and it must still be 9.
    EXPECT_EQ(rel, 9);
  }
  ResetForRequest({.lang = 0});
}

// A program index outside the file does nothing.
TEST(AdrPassFamily, ProgramOutsideTheFile) {
  // Program indices -1 and 1 both lie outside a file that holds only program 0.
  for (int e = 0; e < kEngs; ++e) {
    ResetForRequest({.lang = 1});
    Load(e, {kStart, kRet, kEnd}, {{"MAIN", 0, 2, 0}});
    int r1 = 1, r2 = 1;
    const std::string text = Captured([&] {
      r1 = kPass[e](*CorrectScodeP, -1);
      r2 = kPass[e](*CorrectScodeP, 1);
    });
    EXPECT_EQ(text, "") << EngName(e);
    // Both calls return 0 and print nothing, as a clean pass would.
    EXPECT_EQ(r1, 0);
    EXPECT_EQ(r2, 0);
    EXPECT_EQ(LineOf(e, 1).words.size(), 0u);
  }
  ResetForRequest({.lang = 0});
}

}  // namespace
