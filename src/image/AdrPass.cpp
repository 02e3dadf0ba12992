// The address pass of one program: two location counters (relative to START and
// absolute in the linked image) walk the lines from START to END-1; each line gets its
// addresses and its word records by the row of its mnemonic and word count; the literal
// pool follows the last line. The pass runs in the pipeline and again in the link, and
// keeps no fix-ups: the second run reads what the first one left, so forward references
// end with their final values.
#include "image/AdrPass.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string_view>
#include <string>
#include <vector>

#include "analysis/FieldText.h"
#include "analysis/OpNumber.h"
#include "checks/InstrTable.h"
#include "checks/OperandAccess.h"
#include "image/AdrPassCalls.h"
#include "image/AdrResolve.h"
#include "image/Passes.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/Engines.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"

namespace {

// What a row of the dispatch table does with a line.
enum class Act { kAdr2, kAdr1, kOneWord, kDC, kDS, kInOut, kRPush, kRPop, kNop, kRet, kStartOne, kStartTwo };

struct Row {
  const char* mnemonic;
  int words;  // -1: any count
  Act act;
};

// The rows in the order they are tried; they do not overlap.
constexpr Row kRows[] = {
    {"LD", 2, Act::kAdr2},      {"LD", 1, Act::kOneWord},   {"ST", 2, Act::kAdr2},      {"LAD", 2, Act::kAdr2},
    {"ADDA", 2, Act::kAdr2},    {"ADDA", 1, Act::kOneWord}, {"SUBA", 2, Act::kAdr2},    {"SUBA", 1, Act::kOneWord},
    {"ADDL", 2, Act::kAdr2},    {"ADDL", 1, Act::kOneWord}, {"SUBL", 2, Act::kAdr2},    {"SUBL", 1, Act::kOneWord},
    {"AND", 2, Act::kAdr2},     {"AND", 1, Act::kOneWord},  {"OR", 2, Act::kAdr2},      {"OR", 1, Act::kOneWord},
    {"XOR", 2, Act::kAdr2},     {"XOR", 1, Act::kOneWord},  {"CPA", 2, Act::kAdr2},     {"CPA", 1, Act::kOneWord},
    {"CPL", 2, Act::kAdr2},     {"CPL", 1, Act::kOneWord},  {"SLA", 2, Act::kAdr2},     {"SRA", 2, Act::kAdr2},
    {"SLL", 2, Act::kAdr2},     {"SRL", 2, Act::kAdr2},     {"POP", 1, Act::kOneWord},  {"JMI", 2, Act::kAdr1},
    {"JNZ", 2, Act::kAdr1},     {"JZE", 2, Act::kAdr1},     {"JUMP", 2, Act::kAdr1},    {"JPL", 2, Act::kAdr1},
    {"JOV", 2, Act::kAdr1},     {"PUSH", 2, Act::kAdr1},    {"CALL", 2, Act::kAdr1},    {"SVC", 2, Act::kAdr1},
    {"DC", -1, Act::kDC},       {"DS", -1, Act::kDS},       {"IN", 12, Act::kInOut},    {"OUT", 12, Act::kInOut},
    {"RPUSH", 14, Act::kRPush}, {"RPOP", 7, Act::kRPop},    {"NOP", 1, Act::kNop},      {"RET", 1, Act::kRet},
    {"START", 1, Act::kStartOne}, {"START", 2, Act::kStartTwo},
};

// The rows of each mnemonic lie side by side; a line finds them through its packed
// mnemonic in a small open table, so no row is compared character by character.
constexpr size_t kRowCount = sizeof kRows / sizeof kRows[0];

struct RowSlot {
  uint64_t key = 0;  // 0: free
  uint8_t first = 0;
  uint8_t count = 0;
};
constexpr size_t kSlots = 128;

constexpr size_t SlotOf(uint64_t key) { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 57); }

constexpr std::array<RowSlot, kSlots> MakeRowSlots() {
  std::array<RowSlot, kSlots> t{};
  for (size_t r = 0; r < kRowCount;) {
    const uint64_t key = ftext::AsciiKey(std::string_view(kRows[r].mnemonic));
    size_t n = 1;
    while (r + n < kRowCount && ftext::AsciiKey(std::string_view(kRows[r + n].mnemonic)) == key) ++n;
    size_t at = SlotOf(key);
    while (t[at].key != 0) at = (at + 1) % kSlots;
    t[at] = RowSlot{key, static_cast<uint8_t>(r), static_cast<uint8_t>(n)};
    r += n;
  }
  return t;
}
constexpr std::array<RowSlot, kSlots> kRowSlots = MakeRowSlots();

// The row of `count` rows from `first` that takes the word count.
inline const Row* RowIn(size_t first, size_t count, int words) {
  for (size_t r = first; r < first + count; ++r) {
    if (kRows[r].words < 0 || kRows[r].words == words) return &kRows[r];
  }
  return nullptr;
}

// The slot of a mnemonic's key, or null when no row names it.
constexpr const RowSlot* SlotOfKey(uint64_t key) {
  if (key == 0) return nullptr;
  for (size_t at = SlotOf(key); kRowSlots[at].key != 0; at = (at + 1) % kSlots) {
    if (kRowSlots[at].key == key) return &kRowSlots[at];
  }
  return nullptr;
}

template <class Ch>
const Row* RowOf(std::basic_string_view<Ch> op, int words) {
  const RowSlot* slot = SlotOfKey(ftext::AsciiKey(op));
  return slot != nullptr ? RowIn(slot->first, slot->count, words) : nullptr;
}

// The rows of each opcode number (analysis/OpNumber.h), as RowOf finds them for the
// text the number stands for: a line the opcode check numbered takes its rows without
// its text being packed and hashed again.
struct RowRange {
  uint8_t first = 0;
  uint8_t count = 0;  // 0: no row names the opcode
};

constexpr std::array<RowRange, kOpNameCount + 1> MakeRowsByNr() {
  std::array<RowRange, kOpNameCount + 1> t{};
  for (size_t nr = 1; nr <= kOpNameCount; ++nr) {
    if (const RowSlot* slot = SlotOfKey(ftext::AsciiKey(kOpNames[nr - 1]))) t[nr] = RowRange{slot->first, slot->count};
  }
  return t;
}
constexpr std::array<RowRange, kOpNameCount + 1> kRowsByNr = MakeRowsByNr();

// The row of a line's opcode and word count: by the opcode's number where the opcode
// check gave it one (no pass after that check changes a line's mnemonic), else by its
// text.
template <class Line>
const Row* RowOfLine(const Line& ln) {
  if (ln.OpNr == 0) return RowOf(ln.OpStr.view(), ln.word_kazu);
  const RowRange rr = kRowsByNr[ln.OpNr];
  return RowIn(rr.first, rr.count, ln.word_kazu);
}

// A row found for a line is the one RowOf finds while the line keeps a word count the
// row takes: the rows of a mnemonic do not overlap, and no pass between the checks and
// the link changes a line's mnemonic.
inline bool RowFits(const Row& row, int words) { return row.words < 0 || row.words == words; }

// The members each engine's pass calls, under the names it has always called.
template <class E>
struct PassSvc;

template <>
struct PassSvc<EngineNWW> {
  static int CkAdr(TCorrectScode& cs, int i, int k, int* how) { return CkAdrConst20NW(cs, i, k, how); }
  static int CkStart(TCorrectScode& cs, int p, int i) { return CkStartAdrOperandNW(cs, p, i); }
  static void InOut(TCorrectScode& cs, int i) {
    CkInOutAdrConstNW(cs, i, 1);
    CkInOutAdrConstNW(cs, i, 2);
    InOut1NW(cs, i);
  }
  static int Two(int i, int& r, int& a) { return SetTwoWordsNW(i, r, a); }
  static int RPush(int i, int& r, int& a) { return SetRPushWordsNW(i, r, a); }
  static int RPop(int i, int& r, int& a) { return SetRPopWordsNW(i, r, a); }
};
template <>
struct PassSvc<EngineWP> {
  static int CkAdr(TCorrectScode& cs, int i, int k, int* how) { return CkAdrConst20NWP(cs, i, k, how); }
  static int CkStart(TCorrectScode& cs, int p, int i) { return CkStartAdrOperandWP(cs, p, i, 2); }
  static void InOut(TCorrectScode& cs, int i) {
    address3_ckNWP(cs, i, 1);
    address3_ckNWP(cs, i, 2);
    InOut1NWP(cs, i);
  }
  static int Two(int i, int& r, int& a) { return SetTwoWordsNW(i, r, a); }
  static int RPush(int i, int& r, int& a) { return SetRPushWordsNW(i, r, a); }
  static int RPop(int i, int& r, int& a) { return SetRPopWordsNW(i, r, a); }
};
template <>
struct PassSvc<EngineAP> {
  static int CkAdr(TCorrectScode& cs, int i, int k, int* how) { return CkAdrConst20AP(cs, i, k, how); }
  static int CkStart(TCorrectScode& cs, int p, int i) { return CkStartAdrOperandAP(cs, p, i, 2); }
  static void InOut(TCorrectScode& cs, int i) {
    address3_ck(cs, i, 1);
    address3_ck(cs, i, 2);
    InOut1(cs, i);
  }
  static int Two(int i, int& r, int& a) { return Set2WordsOfLineA(i, r, a); }
  static int RPush(int i, int& r, int& a) { return SetRPushWordsNA(i, r, a); }
  static int RPop(int i, int& r, int& a) { return SetRPopWordsNA(i, r, a); }
};
template <>
struct PassSvc<EngineNA> {
  static int CkAdr(TCorrectScode& cs, int i, int k, int* how) { return CkAdrConst20NA(cs, i, k, how); }
  static int CkStart(TCorrectScode& cs, int p, int i) { return CkStartAdrOperandNA(cs, p, i); }
  static void InOut(TCorrectScode& cs, int i) {
    CkInOutAdrConstNA(cs, i, 1);
    CkInOutAdrConstNA(cs, i, 2);
    InOut1NA(cs, i);
  }
  static int Two(int i, int& r, int& a) { return Set2WordsOfLineA(i, r, a); }
  static int RPush(int i, int& r, int& a) { return SetRPushWordsNA(i, r, a); }
  static int RPop(int i, int& r, int& a) { return SetRPopWordsNA(i, r, a); }
};

// A pass runs twice over the same lines (pipeline and link): the word records a line
// already has are written over in place, so the second run keeps their buffers and
// their note texts, and a note is stored only when it differs.
inline void SetWord(WordRec& w, int value, int rel, int ab, int line, const CompactStr<char>& text) {
  w.Word = value & 0xFFFF;
  w.RelAdr = rel;
  w.AbAdr = ab;
  w.Line = line;
  // Most words carry no note: an empty note over an empty one is nothing to compare.
  if (!w.Text.empty() || !text.empty()) ftext::Set(w.Text, text);
}

// The line's word records, n of them, reusing those it has. A line the pass lays for
// the first time has none: its list is made at its size at once, without the general
// growth of a list.
inline void SizeWords(WordList& words, size_t n) {
  if (words.size() == n) return;
  if (words.empty()) {
    WordList fresh(n);
    words.swap(fresh);
    return;
  }
  words.resize(n);
}

// The notes the pass writes into word records, each one text shared by every record
// that carries it, for the time of one run.
struct WordNotes {
  CompactStr<char> none;
  CompactStr<char> nop{"NOP"};
  CompactStr<char> ret{"RET"};
  CompactStr<char> start{"START"};
  std::vector<CompactStr<char>> ds;  // "An operand of DS: Nr." and the word's index

  const CompactStr<char>& Ds(size_t j) {
    while (ds.size() <= j) {
      std::string t = "An operand of DS: Nr." + std::to_string(ds.size());
      ds.emplace_back(t);
    }
    return ds[j];
  }
};

template <class Line>
void Place(Line& ln, int rel, int ab) {
  ln.RelAdr = rel;
  ln.AbAdr = ab;
}

// A line of one word: the register forms, POP, and the fixed words.
template <class Line>
void OneWord(Line& ln, int i, int& rel, int& ab, const CompactStr<char>& text) {
  Place(ln, rel, ab);
  SizeWords(ln.vecWord, 1);
  SetWord(ln.vecWord[0], ln.FirstWord, rel, ab, i, text);
  ++rel;
  ++ab;
}

template <class Lines>
int TwoWords(Lines& lines, int i, int& rel, int& ab) {
  if (i < 0 || static_cast<size_t>(i) >= lines.size()) return 0;
  auto& ln = lines[static_cast<size_t>(i)];
  Place(ln, rel, ab);
  SizeWords(ln.vecWord, 2);
  const CompactStr<char> none;
  SetWord(ln.vecWord[0], ln.FirstWord, rel, ab, i, none);
  SetWord(ln.vecWord[1], ln.SecondWord, rel + 1, ab + 1, i, none);
  rel += 2;
  ab += 2;
  return 0;
}

// ---- messages ----

// A mnemonic and word count that no row lists, [language]: %1 the line head, %2 the
// quoted opcode, %3 the 0-based line, %4 the word count. Japanese adds the line index
// and the count, which WP prints in three lines (head, opcode, count), the others in
// one.
const msg::Tx kNoRow[2] = {
    TX("%1" MSG_REC_BREAK "%2 に該当する命令がない。" MSG_REC_BREAK "word_kazu[%3]=%4"),
    TX("%1%2 is not an op code defined in casl2. "),
};

// More than one literal record on a line, [WP 0, others 1]: %1 the number of records,
// %2 the program number, %3 the line number.
const msg::Tx kLiteralCount[2] = {
    TX("Prg. Error: vecsizeLiteConst=%1\nIt is expected to be 1.(PrgNr+1, line+1)=(%2, %3"),
    TX("Prg. Error: vecsizeLiteConst=%1\nIt is expected to be 1.\n(PrgNr+1, line+1)=(%2, %3"),
};

template <class E>
void ReportNoRow(TCorrectScode& cs, int i, const typename E::Str& op, int words) {
  using Ch = typename E::Char;
  const typename E::Str q = chk::Quote<E>(op);
  const msg::Filled<Ch> c =
      msg::FillLines(kNoRow[msg::Col(cs)].Get<Ch>(),
                        {msg::LineHead<Ch>(cs, MsgKind::Error, i), q, chk::Num<Ch>(i), chk::Num<Ch>(words)});
  if constexpr (E::id == kEngWP) {
    msg::ReportLines(cs, MsgKind::Error, E::Con(), c.lines, msg::Record(cs, kMsgError, 0, i, q, c.lines));
  } else {
    msg::Report(cs, MsgKind::Error, E::Con(), c.printed);
  }
}

// More than one literal record on a line: an internal fault, not counted.
template <class E>
void ReportLiteralCount(int p, int i, size_t count) {
  using Ch = typename E::Char;
  const msg::Tx& text = PickEngine<E::id>(kLiteralCount[1], kLiteralCount[1], kLiteralCount[0], kLiteralCount[1],
                                          kLiteralCount[1], kNoMember);
  const msg::Filled<Ch> c =
      msg::FillLines(text.template Get<Ch>(),
                        {chk::Num<Ch>(static_cast<int>(count)), chk::Num<Ch>(p + 1), chk::Num<Ch>(i + 1)});
  E::Con() << c.printed << std::endl;
  if constexpr (E::id == kEngWP) {
    TMsgRecW rec = msg::Record(*CorrectScodeP, kMsgPrgError, -1, i, std::wstring(), c.lines);
    rec.PrgNr = p;
    MsgStoreP->Append(rec);
  }
}

// ---- the pass ----

// The texts and words of a line lie apart from its record, on the heap: reading them is
// a cache miss on every line. Asking for those of a line some way ahead (the opcode, the
// address operand in the first or second slot, the word records) lets them arrive
// while the pass works on the current one. Only a hint: nothing is read, nothing faults.
inline constexpr int kLinesAhead = 6;

template <class T>
void AskAhead(const T& text) {
  __builtin_prefetch(text.data());
}

template <class E>
void AskLineAhead(const typename E::Line& ln) {
  AskAhead(ln.OpStr);
  if constexpr (E::heapOperands) {
    AskAhead(ln.Oprnd1ChHP);
    AskAhead(ln.Oprnd2ChHP);
  } else {
    AskAhead(ln.Oprnd1ChH);
    AskAhead(ln.Oprnd2ChH);
  }
  AskAhead(ln.vecWord);
}

inline bool LineTakesLiteral(const SrcDataW& l) { return LineTakesLiteralW(l); }
inline bool LineTakesLiteral(const SrcDataA& l) { return LineTakesLiteralA(l); }

template <class E>
void LayLiteralPool(int p, int s, int e, int& rel, int& ab) {
  auto& lines = E::Lines();
  for (int i = s; i < e; ++i) {
    auto& ln = lines[static_cast<size_t>(i)];
    if (!LineTakesLiteral(ln)) continue;
    if (ln.vecLiteral.size() > 1) ReportLiteralCount<E>(p, i, ln.vecLiteral.size());
    auto& item = ln.vecLiteral.front();
    item.RelAdr = rel;
    item.AbAdr = ab;
    ln.SecondWord = ab & 0xFFFF;
    // The instruction's word record names the literal too.
    if (ln.vecWord.size() >= 2) ln.vecWord[1].Word = ln.SecondWord;
    if (item.vecCharWord.empty()) {
      ++rel;
      ++ab;
    } else {
      for (CharWordItem& cw : item.vecCharWord) {
        cw.AbAdr = ab;
        ++rel;
        ++ab;
      }
    }
  }
}

// The link's run comes after the pipeline's over the same lines, with the same
// counters: a line it finds laid at its place with its count of word records is one the
// first run laid, and whose words nothing has changed since but for the second word of
// an address operand, which a forward reference left stale. Such a line keeps its
// addresses and its words; the second word is written again. Only the lines whose
// check may say something or resolve a name (address operands, START's operand, IN and
// OUT) are checked again, so the link says what it always said.
template <class Line>
bool LaidHere(const Line& ln, int rel, int ab, size_t words) {
  return ln.RelAdr == rel && ln.AbAdr == ab && ln.vecWord.size() == words;
}

#ifndef NDEBUG
// What the first run wrote on a line the second leaves: its words at consecutive
// addresses from the line's own, naming the line, with the given values and notes.
template <class Line>
bool WordsAsLaid(const Line& ln, int i, std::initializer_list<int> values, const CompactStr<char>* text) {
  size_t j = 0;
  for (int v : values) {
    const WordRec& w = ln.vecWord[j];
    if (w.Word != (v & 0xFFFF) || w.RelAdr != ln.RelAdr + static_cast<int>(j) ||
        w.AbAdr != ln.AbAdr + static_cast<int>(j) || w.Line != i ||
        (text != nullptr && w.Text.view() != text->view())) {
      return false;
    }
    ++j;
  }
  return true;
}

// The words stand at consecutive addresses from the line's own and name the line.
template <class Line>
bool WordsAt(const Line& ln, int i) {
  for (size_t j = 0; j < ln.vecWord.size(); ++j) {
    const WordRec& w = ln.vecWord[j];
    if (w.RelAdr != ln.RelAdr + static_cast<int>(j) || w.AbAdr != ln.AbAdr + static_cast<int>(j) || w.Line != i) {
      return false;
    }
  }
  return true;
}

template <class Line>
bool DsAsLaid(const Line& ln, int i, WordNotes& notes) {
  for (size_t j = 0; j < ln.vecWord.size(); ++j) {
    const WordRec& w = ln.vecWord[j];
    if (w.Word != 0 || w.Text.view() != notes.Ds(j).view()) return false;
  }
  return WordsAt(ln, i);
}
#endif

// A line of one fixed word (NOP, RET, START without an operand) and its note.
template <class Line>
void FixedWord(Line& ln, int i, int& rel, int& ab, int word, const CompactStr<char>& text, bool again) {
  if (again && LaidHere(ln, rel, ab, 1)) {
    assert(ln.FirstWord == word && WordsAsLaid(ln, i, {word}, &text));
    ++rel;
    ++ab;
    return;
  }
  ln.FirstWord = word;
  OneWord(ln, i, rel, ab, text);
}

#ifndef NDEBUG
// What the check of the line's address operand, run again now, leaves and says is what
// the first run settled: nothing said, the second word the labelled line's address or
// as it stands, a literal record as it stands, the label marked in use.
template <class E>
bool SettledAsChecked(TCorrectScode& cs, int i, int k, int settled) {
  auto& lines = E::Lines();
  auto& ln = lines[static_cast<size_t>(i)];
  const int second = settled >= 0 ? lines[static_cast<size_t>(settled)].AbAdr & 0xFFFF : ln.SecondWord;
  const bool inUse = settled < 0 || lines[static_cast<size_t>(settled)].LabelInUse;
  const size_t literals = ln.vecLiteral.size();
  const int litAdr = literals != 0 ? ln.vecLiteral.front().AbAdr : 0;
  const int litValue = literals != 0 ? ln.vecLiteral.front().Value : 0;
  const auto litText = literals != 0 ? ln.vecLiteral.front().Text.str() : decltype(ln.vecLiteral.front().Text.str())();
  // What it would say is held from the console: a message the link dropped shows as a
  // failed assertion, not as the message.
  const msg::SilentLook look(cs);
  if (PassSvc<E>::CkAdr(cs, i, k, nullptr) != 0) return false;
  return look.Silent() && inUse && ln.SecondWord == second &&
         ln.vecLiteral.size() == literals &&
         (literals == 0 || (ln.vecLiteral.front().AbAdr == litAdr && ln.vecLiteral.front().Value == litValue &&
                            ln.vecLiteral.front().Text.view() == litText));
}
#endif

using Finding = TCorrectScode::AdrFinding;

// The first run's findings on a line, for the second; none past those kept.
inline Finding FoundOn(const TCorrectScode::AdrFindings& found, int i) {
  return static_cast<size_t>(i) < found.size() ? found[static_cast<size_t>(i)] : Finding{};
}

// The pipeline's run and the link's (`again`) are made apart, each without the other's
// branches.
template <class E, bool again>
int AdrCk53T(TCorrectScode& cs, int p) {
  using S = PassSvc<E>;
  auto& lines = E::Lines();
  auto& prgs = E::Prgs();
  if (p < 0 || static_cast<size_t>(p) >= prgs.size()) return 0;
  const int s = prgs[static_cast<size_t>(p)].StartLine < 0 ? 0 : prgs[static_cast<size_t>(p)].StartLine;
  int e = prgs[static_cast<size_t>(p)].EndLine;
  if (static_cast<size_t>(e) > lines.size()) e = static_cast<int>(lines.size());
  int rel = 0;
  int ab = prgs[static_cast<size_t>(p)].GetAbAdrAtStart();
  AdrNameScope names(E::wide, p);
  WordNotes notes;
  // The checks run over the programs from the first: their findings start afresh there.
  TCorrectScode::AdrFindings& found = cs.AdrFound;
  if (!again && p == 0) found.assign(lines.size(), Finding{});

  for (int i = s; i < e; ++i) {
    if (i + kLinesAhead < e) AskLineAhead<E>(lines[static_cast<size_t>(i + kLinesAhead)]);
    auto& ln = lines[static_cast<size_t>(i)];
    if (ln.OpStr.empty()) continue;
    // The link takes the row the checks found while it still fits the line.
    const Finding known = again ? FoundOn(found, i) : Finding{};
    const Row* row = known.row >= 0 && RowFits(kRows[known.row], ln.word_kazu)
                         ? &kRows[known.row]
                         : RowOfLine(ln);
    assert(row == RowOf(ln.OpStr.view(), ln.word_kazu));
    if (!again && static_cast<size_t>(i) < found.size()) {
      found[static_cast<size_t>(i)].row = row != nullptr ? static_cast<int>(row - kRows) : -1;
    }
    if (row == nullptr) {
      ReportNoRow<E>(cs, i, ln.OpStr.str(), ln.word_kazu);
      return -1;
    }
    switch (row->act) {
      case Act::kAdr2:
      case Act::kAdr1: {
        const int k = row->act == Act::kAdr2 ? 2 : 1;
        // An operand the first run settled without a word said needs no check again: a
        // number or a literal keeps its second word, a label gives its address now.
        if (known.settled != kAdrOpen && LaidHere(ln, rel, ab, 2)) {
          assert(SettledAsChecked<E>(cs, i, k, known.settled));
          if (known.settled >= 0) ln.SecondWord = lines[static_cast<size_t>(known.settled)].AbAdr & 0xFFFF;
          assert(WordsAsLaid(ln, i, {ln.FirstWord}, &notes.none));
          SetWord(ln.vecWord[1], ln.SecondWord, rel + 1, ab + 1, i, notes.none);
          rel += 2;
          ab += 2;
          break;
        }
        int how = kAdrOpen;
        const int r = S::CkAdr(cs, i, k, &how);
        if (!again && static_cast<size_t>(i) < found.size()) found[static_cast<size_t>(i)].settled = how;
        if (r != 0) break;
        if (again && LaidHere(ln, rel, ab, 2)) {
          assert(WordsAsLaid(ln, i, {ln.FirstWord}, &notes.none));
          SetWord(ln.vecWord[1], ln.SecondWord, rel + 1, ab + 1, i, notes.none);
          rel += 2;
          ab += 2;
        } else {
          S::Two(i, rel, ab);
        }
        break;
      }
      case Act::kOneWord:
        if (again && LaidHere(ln, rel, ab, 1)) {
          assert(WordsAsLaid(ln, i, {ln.FirstWord}, &notes.none));
          ++rel;
          ++ab;
        } else {
          OneWord(ln, i, rel, ab, notes.none);
        }
        break;
      case Act::kDC:
        Place(ln, rel, ab);
        rel += ln.word_kazu;
        ab += ln.word_kazu;
        break;
      case Act::kDS: {
        const size_t n = ln.word_kazu > 0 ? static_cast<size_t>(ln.word_kazu) : 0;
        if (again && LaidHere(ln, rel, ab, n)) {
          assert(DsAsLaid(ln, i, notes));
          rel += static_cast<int>(n);
          ab += static_cast<int>(n);
          break;
        }
        Place(ln, rel, ab);
        SizeWords(ln.vecWord, ln.word_kazu > 0 ? static_cast<size_t>(ln.word_kazu) : 0);
        for (int j = 0; j < ln.word_kazu; ++j) {
          SetWord(ln.vecWord[static_cast<size_t>(j)], 0, rel, ab, i, notes.Ds(static_cast<size_t>(j)));
          ++rel;
          ++ab;
        }
        break;
      }
      case Act::kInOut: {
        S::InOut(cs, i);
        Place(ln, rel, ab);
        // An expansion stopped early holds fewer records; the line keeps its twelve words.
        for (size_t j = 0; j < 12; ++j) {
          if (j < ln.vecWord.size()) {
            ln.vecWord[j].RelAdr = rel;
            ln.vecWord[j].AbAdr = ab;
          }
          ++rel;
          ++ab;
        }
        break;
      }
      case Act::kRPush:
      case Act::kRPop:
        // The row holds the line's word count, which the words' maker sets too.
        if (again && LaidHere(ln, rel, ab, static_cast<size_t>(row->words))) {
          assert(ln.OprndKazu == 0 && WordsAt(ln, i));
          rel += row->words;
          ab += row->words;
        } else if (row->act == Act::kRPush) {
          S::RPush(i, rel, ab);
        } else {
          S::RPop(i, rel, ab);
        }
        break;
      case Act::kNop: FixedWord(ln, i, rel, ab, opcode::kNOP, notes.nop, again); break;
      case Act::kRet: FixedWord(ln, i, rel, ab, opcode::kRET, notes.ret, again); break;
      case Act::kStartOne:  // the program begins with a NOP, run like any other
        FixedWord(ln, i, rel, ab, opcode::kNOP, notes.start, again);
        break;
      case Act::kStartTwo:
        if (S::CkStart(cs, p, i) == 0) S::Two(i, rel, ab);
        break;
    }
  }

  auto& prg = prgs[static_cast<size_t>(p)];
  prg.LiteAbAdr = ab;
  LayLiteralPool<E>(p, s, e, rel, ab);
  prg.PrgSize = rel;
  prg.LastAbAdr = ab - 1;
  if (static_cast<size_t>(p) + 1 < prgs.size()) {
    prgs[static_cast<size_t>(p) + 1].AbAdrAtStart = ab;
  } else {
    BasicDataP->SetRsvMemKazu(ab);
  }
  return 0;
}

}  // namespace

int SetTwoWordsNW(int line, int& rel, int& ab) { return TwoWords(BasicDataP->vecSrcW, line, rel, ab); }
int Set2WordsOfLineA(int line, int& rel, int& ab) { return TwoWords(BasicDataP->vecSrcA, line, rel, ab); }

int AdrCk53NWCS(TCorrectScode& cs, int prg) { return AdrCk53T<EngineNWW, false>(cs, prg); }
int AdrCk53NWPCS(TCorrectScode& cs, int prg) { return AdrCk53T<EngineWP, false>(cs, prg); }
int AdrCk53NACS(TCorrectScode& cs, int prg) { return AdrCk53T<EngineNA, false>(cs, prg); }
int AdrCk53APCS(TCorrectScode& cs, int prg) { return AdrCk53T<EngineAP, false>(cs, prg); }
int AdrCk53LinkNWCS(TCorrectScode& cs, int prg) { return AdrCk53T<EngineNWW, true>(cs, prg); }
int AdrCk53LinkNWPCS(TCorrectScode& cs, int prg) { return AdrCk53T<EngineWP, true>(cs, prg); }
int AdrCk53LinkNACS(TCorrectScode& cs, int prg) { return AdrCk53T<EngineNA, true>(cs, prg); }
int AdrCk53LinkAPCS(TCorrectScode& cs, int prg) { return AdrCk53T<EngineAP, true>(cs, prg); }
