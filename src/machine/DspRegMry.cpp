// The register and memory dump files. One writer serves the three engine
// families; their traits give where the rows end, how labels and source lines are
// found, the shape of the label column and the few head lines that differ.
// The text is built as CP932 and written for the learner in UTF-8.
#include "machine/DspRegMry.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iterator>
#include <map>
#include <string_view>
#include <type_traits>
#include <utility>
#include <ostream>
#include <vector>

#include "machine/MachineText.h"
#include "platform/CodePage.h"
#include "platform/Console.h"
#include "platform/Files.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/MsgKit.h"
#include "store/TextHelpers.h"

namespace {

using mtext::Dec;
using mtext::Hex4;
using mtext::Left;
using mtext::Right;

// ---- texts ----

const char* const kFontAdvice =
    "Please open this file with a monospaced font such as MS Gothic,\n"
    "it will be easy to read the results "
    "because it is displayed in a tabular format.\n"
    "A font size 10 is recommended for printing these on A4 paper.\n";
const char* const kRegisterRule = "//-------------------------------------------------\n";  // 49 dashes
const char* const kRegisterHeading = "      Char  Hex    UD     SD       Binary Code";
const char* const kColumnHeading = "Char  Hex    UD     SD       Binary Code";
const char* const kRowHead = "  Address   ";
const char* const kReservedNote =
    "It is called Reserved Area that a program has reserved in Main Memory.\n"
    "The dashed line shows a boundary between \"Reserved Area\" "
    "and Non-Reserved one.\n";
const char* const kStackTitle = "           Stack Area in Main Memory";
const char* const kStackPointerHead = "The Stack Pointer(SP) has pointed at ";
const char* const kStackPointerTail = " at present. ";
const char* const kNotOpen = " does not open.";
const char* const kErrorHead = "Msg:";
// The head's lines. The source line: %1 the engine's head, %2 the file's name, %3 the
// date stamp.
const char* const kSrcLine = "%1%2    %3\n";
// %1 the dump's name.
const char* const kVmLine = "VM COMET2: %1\n";
// Before a register's word cell; %1 the register's number.
const char* const kPrHead = "   PR:";
const char* const kGrHead = "  GR%1:";
const char* const kSpHead = "   SP:";
// %1 Fovf, %2 Fsign, %3 its sign's name, %4 Fzero, %5 its name.
const char* const kFlagsLine = "Flags:    Fovf=%1, Fsign=%2(%3), Fzero=%4(%5).\n";
const char* const kSignName[2] = {"plus", "minus"};
const char* const kZeroName[2] = {"non zero", "zero"};
// The label column's heading: the wide writer centres the word in two halves over its
// column, the narrow ones right-align it, with two blanks more in a wide column.
const char* const kLabelHalves[2] = {"Lab", "el"};
const char* const kLabelHeading[2] = {"Label", "Label  "};
// Before a line shown again on the row of its literal; a ")" closes it.
const char* const kLiteralHead = "Literal:(";

// The console note before a dump: %1 the dump's name. The Japanese notes follow it; the
// English ones end the line instead.
const char* const kNoteArrow = "---> %1 ";
const char* const kNoteAssembled = "\nアセンブルされた";
const char* const kNoteResultant = "\n実行後の";
const char* const kNoteSaved = "メモリの全容が保存してあります。";
// [language]: 0 Japanese, 1 English.
const char* const kStampFailure[2] = {"Invalid argument to _localtime64_s.", "Invalid argument to asctime_s."};
// The date stamp of the head, [language]: %1 the year, %2 the month, %3 the day, %4 the
// hour, %5 the minute, %6 the second, %7 the day's name, %8 the month's name. The
// English stamp writes the day and the time in two digits and ends its line itself.
struct StampText {
  const char* text;
  bool twoDigits;
};
const StampText kStamp[2] = {
    {"作成日時：%1年%2月%3日 %4時%5分%6秒", false},
    {"%7 %8 %3 %4:%5:%6 %1\n", true},
};
const char* const kDayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// ---- number cells: a dump has up to 65,536 rows of several numbers each, so they
// are formatted by hand, two digits at a time from tables ----

// The cells are written into a row's buffer, then appended at once.
constexpr int kWidestPut = 64;  // the widest number cell a buffer takes
// A cell is written in whole blocks of a fixed size, which may run this far past its
// end; what follows the cell writes over them, and its buffer has the room.
constexpr int kOverrun = 32;

// "00".."99" and "00".."FF", two characters each; " bbbb bbbb" for every byte, in
// blocks of 16.
struct DigitPairs {
  char dec[200];
  char hex[512];
  char bits[256][16];
};
constexpr DigitPairs MakeDigitPairs() {
  DigitPairs t{};
  const char* const hex = "0123456789ABCDEF";
  for (int i = 0; i < 100; ++i) {
    t.dec[2 * i] = static_cast<char>('0' + i / 10);
    t.dec[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  for (int i = 0; i < 256; ++i) {
    t.hex[2 * i] = hex[i >> 4];
    t.hex[2 * i + 1] = hex[i & 0xF];
    char* b = t.bits[i];
    *b++ = ' ';
    for (int bit = 7; bit >= 0; --bit) {
      if (bit == 3) *b++ = ' ';
      *b++ = (i >> bit) & 1 ? '1' : '0';
    }
  }
  return t;
}
constexpr DigitPairs kPairs = MakeDigitPairs();

// `n` blanks, in blocks of eight.
char* PutBlanks(char* p, int n) {
  for (int k = 0; k < n; k += 8) std::memcpy(p + k, "        ", 8);
  return p + (n > 0 ? n : 0);
}

// The four digits of a word in hexadecimal.
char* PutHex4(char* p, unsigned word) {
  std::memcpy(p, kPairs.hex + 2 * ((word >> 8) & 0xFF), 2);
  std::memcpy(p + 2, kPairs.hex + 2 * (word & 0xFF), 2);
  return p + 4;
}

// `v` below 100,000 right-aligned in five characters; the number of blanks before it.
int PutDec5(char* p, unsigned v) {
  p[0] = static_cast<char>('0' + v / 10000);
  std::memcpy(p + 1, kPairs.dec + 2 * (v / 100 % 100), 2);
  std::memcpy(p + 3, kPairs.dec + 2 * (v % 100), 2);
  int blanks = 0;
  while (blanks < 4 && p[blanks] == '0') p[blanks++] = ' ';
  return blanks;
}

// `v` in decimal, right-aligned in `width` characters (as printf's "%*lld"), width at
// most kWidestPut.
char* PutDecRight(char* p, long long v, int width) {
  char digits[48];
  char* const end = digits + 24;
  char* d = end;
  unsigned long long u = v < 0 ? 0 - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  while (u >= 100) {
    d -= 2;
    std::memcpy(d, kPairs.dec + 2 * (u % 100), 2);
    u /= 100;
  }
  if (u >= 10) {
    d -= 2;
    std::memcpy(d, kPairs.dec + 2 * u, 2);
  } else {
    *--d = static_cast<char>('0' + u);
  }
  if (v < 0) *--d = '-';
  const int n = static_cast<int>(end - d);
  if (n < width) p = PutBlanks(p, width - n);
  std::memcpy(p, d, 24);  // n is at most 20
  return p + n;
}

void AppendDecRight(std::string& out, long long v, int width) {
  if (width > kWidestPut) {
    out.append(static_cast<size_t>(width - kWidestPut), ' ');
    width = kWidestPut;
  }
  char buf[kWidestPut + 24 + kOverrun];
  out.append(buf, PutDecRight(buf, v, width));
}

// "#", at least four upper-case hexadecimal digits, ":" (as printf's "#%04X:"); at
// most ten characters.
char* PutAdr(char* p, int a) {
  unsigned v = static_cast<unsigned>(a);
  *p++ = '#';
  if (v <= 0xFFFF) {
    p = PutHex4(p, v);
  } else {
    int digits = 4;
    while (digits < 8 && (v >> (4 * digits)) != 0) ++digits;
    for (int k = digits - 1; k >= 0; --k) *p++ = "0123456789ABCDEF"[(v >> (4 * k)) & 0xF];
  }
  *p++ = ':';
  return p;
}

// The word cell of a word of 16 bits: " 'c':#HHHH:uuuuu:ssssss: bbbb bbbb bbbb bbbb:",
// 45 characters.
constexpr int kWordCell = 45;
char* PutWord16(char* buf, int word) {
  const int sgn = word >= 0x8000 ? word - 0x10000 : word;
  std::memcpy(buf, "    :#", 6);
  if (word >= 0x20 && word <= 0x7E) {
    buf[1] = '\'';
    buf[2] = static_cast<char>(word);
    buf[3] = '\'';
  }
  PutHex4(buf + 6, static_cast<unsigned>(word));
  buf[10] = ':';
  PutDec5(buf + 11, static_cast<unsigned>(word));  // unsigned, right-aligned in five
  buf[16] = ':';
  // signed with its sign, right-aligned in six
  buf[17] = ' ';
  const int blanks = PutDec5(buf + 18, static_cast<unsigned>(sgn < 0 ? -sgn : sgn));
  buf[17 + blanks] = sgn < 0 ? '-' : '+';
  buf[23] = ':';
  std::memcpy(buf + 24, kPairs.bits[(word >> 8) & 0xFF], 16);
  std::memcpy(buf + 34, kPairs.bits[word & 0xFF], 16);
  buf[44] = ':';
  return buf + kWordCell;
}

// The columns of the execution count: printf's "%*lld:" at the width of the largest.
int CountWidth(const Tcomet2& m) { return static_cast<int>(Dec(m.MaxExeKazu).size()) + 1; }

long long CountAt(const Tcomet2& m, int adr) {
  return adr >= 0 && adr < kMryCells ? m.ExeKazu[static_cast<size_t>(adr)] : 0;
}

void AppendCount(const Tcomet2& m, std::string& out, int adr, int width) {
  AppendDecRight(out, CountAt(m, adr), width);
  out += ':';
}

// "//--" followed by `pairs` times "--".
std::string Rule(int pairs) {
  std::string s = "//--";
  for (int i = 0; i < pairs; ++i) s += "--";
  return s;
}
// Rules above the memory rows; the narrow writers' rule carries an extra line end.
constexpr std::string_view kMemoryRuleNW = "//----------------------------------------"
                                           "--------------------------------------------";
constexpr std::string_view kMemoryRuleNA = "//------------------------------------------------------------\n";

// ---- console notes ----

int SayNote(const std::string& name, const char* what, int& count) {
  std::ostream& con = plat::ConA();
  con << msg::Fill(kNoteArrow, {name});
  if (msg::Col(Comet2P->LangFlag) != 0) {
    con << "\n";
  } else {
    if (count == 0) con << what << kNoteSaved;
    ++count;
  }
  return 0;
}

// The file text in UTF-8. ASCII reads the same in CP932 and UTF-8 and a CP932
// character never holds a line-end byte, so only lines with other bytes need
// converting; a dump is mostly ASCII and can be a few megabytes long.
std::string LearnerText(const std::string& cp932) {
  std::string out;
  out.reserve(cp932.size() + cp932.size() / 8);
  size_t from = 0;
  while (from < cp932.size()) {
    size_t end = cp932.find('\n', from);
    end = end == std::string::npos ? cp932.size() : end + 1;
    bool ascii = true;
    for (size_t i = from; i < end && ascii; ++i) ascii = static_cast<unsigned char>(cp932[i]) < 0x80;
    if (ascii) {
      out.append(cp932, from, end - from);
    } else {
      out += plat::Cp932ToUtf8(cp932.substr(from, end - from));
    }
    from = end;
  }
  return out;
}

// The text from `from` on, made the learner's text where it stands.
void ToLearnerText(std::string& out, size_t from) {
  bool ascii = true;
  for (size_t i = from; i < out.size() && ascii; ++i) ascii = static_cast<unsigned char>(out[i]) < 0x80;
  if (ascii) return;
  std::string tail = LearnerText(out.substr(from));
  out.resize(from);
  out += tail;
}

// The text of a dump as it is made, written through a pointer: a row reserves its
// room once and writes its cells in place.
class DumpText {
 public:
  explicit DumpText(size_t room) : buf_(room, '\0') {}
  // A place for `n` more bytes at the end; SetEnd takes the end written.
  char* Room(size_t n) {
    if (n > buf_.size() - used_) buf_.resize(used_ + n + 4096);
    return buf_.data() + used_;
  }
  void SetEnd(const char* p) { used_ = static_cast<size_t>(p - buf_.data()); }
  void Append(std::string_view t) {
    if (t.empty()) return;  // an empty view may point nowhere
    std::memcpy(Room(t.size()), t.data(), t.size());
    used_ += t.size();
  }
  void Put(char c) {
    *Room(1) = c;
    ++used_;
  }
  size_t Size() const { return used_; }
  std::string_view View() const { return std::string_view(buf_.data(), used_); }
  void Clear() { used_ = 0; }
  // The text from `from` on, made the learner's text where it stands.
  void ToLearner(size_t from) {
    const std::string tail = LearnerText(std::string(View().substr(from)));
    used_ = from;
    Append(tail);
  }

 private:
  std::string buf_;
  size_t used_ = 0;
};

// ---- labels and source lines of an address ----

struct LabelText {
  std::string text;  // CP932, as written to the file
  int width = 0;     // its length as the label-width scan measures it
  bool plain = true;  // ASCII throughout
};

bool IsAscii(std::string_view t) {
  size_t i = 0;
  for (; i + 8 <= t.size(); i += 8) {
    uint64_t eight;
    std::memcpy(&eight, t.data() + i, 8);
    if ((eight & 0x8080808080808080ULL) != 0) return false;
  }
  for (; i < t.size(); ++i) {
    if (static_cast<unsigned char>(t[i]) >= 0x80) return false;
  }
  return true;
}

// A wide text as CP932, whole: an ASCII text reads the same, any other is converted.
std::string NarrowOf(std::wstring_view t) {
  std::string out;
  out.reserve(t.size());
  for (const wchar_t c : t) {
    if (static_cast<std::make_unsigned_t<wchar_t>>(c) >= 0x80 || c == L'\0') return WCsToMbStr(std::wstring(t));
    out += static_cast<char>(c);
  }
  return out;
}

using LabelTable = std::map<int, LabelText>;

// One more label at the highest address of the table so far, joined to those already
// there by one blank; its width counts the label's characters.
template <class Ch>
void AddLabel(LabelTable& table, int adr, std::basic_string_view<Ch> label) {
  const auto at = table.empty() || table.rbegin()->first != adr ? table.emplace_hint(table.end(), adr, LabelText{})
                                                                 : std::prev(table.end());
  LabelText& t = at->second;
  if (t.width > 0) {
    t.text += ' ';
    t.width += 1;
  }
  if constexpr (sizeof(Ch) == 1) {
    t.text += label;
  } else {
    t.text += NarrowOf(label);
  }
  t.width += static_cast<int>(label.size());
}

// The labels at every address at once, with the result of walking the lines for
// each address: a labelled line counts for its own address unless an earlier
// labelled line stands above it (that walk would have stopped there). So the
// addresses only rise: `shown(line)` is called in address order.
template <class Line, class A, class F>
void ForEachShownLabel(const std::vector<Line, A>& lines, F shown) {
  bool any = false;
  int highest = 0;
  for (const Line& l : lines) {
    if (l.LabelStr.empty()) continue;
    if (!any || l.AbAdr >= highest) {
      shown(l);
      highest = l.AbAdr;
    }
    any = true;
  }
}

// The shown labels of each address joined by one blank, in address order.
template <class Line, class A>
std::vector<std::pair<int, typename Line::Str>> JoinLabelsByAdr(const std::vector<Line, A>& lines) {
  std::vector<std::pair<int, typename Line::Str>> table;
  ForEachShownLabel(lines, [&table](const Line& l) {
    if (table.empty() || table.back().first != l.AbAdr) table.emplace_back(l.AbAdr, typename Line::Str());
    auto& joined = table.back().second;
    if (!joined.empty()) joined.push_back(' ');
    joined += l.LabelStr;
  });
  return table;
}

// The joined labels at one address of such a table.
template <class S>
S LabelsAt(const std::vector<std::pair<int, S>>& table, int adr) {
  const auto it = std::lower_bound(table.begin(), table.end(), adr,
                                   [](const std::pair<int, S>& e, int a) { return e.first < a; });
  return it == table.end() || it->first != adr ? S() : it->second;
}

template <class Line, class A>
bool CountsAsLine(const std::vector<Line, A>& lines, int i) {
  return i >= 0 && static_cast<size_t>(i) < lines.size();
}

// For each address up to `last` the first line whose words cover it; then, for
// addresses left, the first line of a program whose literal covers it inside that
// program's literal area.
std::vector<int> LinesByAdrNA(int last) {
  const auto& lines = BasicDataP->vecSrcA;
  const auto& prgs = BasicDataP->vecPrgA;
  std::vector<int> table(last < 0 ? 0 : static_cast<size_t>(last) + 1, -1);
  auto cover = [&table, last](long long from, long long n, long long lo, long long hi, int line) {
    if (lo < 0) lo = 0;
    if (hi > last) hi = last;
    for (long long a = from > lo ? from : lo; a < from + n && a <= hi; ++a) {
      if (table[static_cast<size_t>(a)] == -1) table[static_cast<size_t>(a)] = line;
    }
  };
  const int first = prgs.empty() ? 0 : prgs[0].StartLine;
  for (int i = first < 0 ? 0 : first; CountsAsLine(lines, i); ++i) {
    cover(lines[static_cast<size_t>(i)].AbAdr, lines[static_cast<size_t>(i)].word_kazu, 0, last, i);
  }
  for (const PrgDataA& p : prgs) {
    for (int i = p.StartLine < 0 ? 0 : p.StartLine; i < p.EndLine && CountsAsLine(lines, i); ++i) {
      const SrcDataA& l = lines[static_cast<size_t>(i)];
      if (l.vecLiteral.size() != 1) continue;
      const ConstItemA& lit = l.vecLiteral[0];
      if (lit.vecCharWord.empty()) {
        cover(lit.AbAdr, 1, p.LiteAbAdr, p.LastAbAdr, i);
      } else {
        cover(lit.vecCharWord[0].AbAdr, static_cast<long long>(lit.vecCharWord.size()), p.LiteAbAdr, p.LastAbAdr, i);
      }
    }
  }
  return table;
}

// A text of the lines as CP932, appended; false when it is not ASCII throughout.
// Narrow lines hold it already; a wide text is cut at a NUL and converted, where an
// ASCII text (nearly every one) reads the same.
bool AppendNarrow(DumpText& out, std::string_view t) {
  out.Append(t);
  return IsAscii(t);
}
bool AppendNarrow(DumpText& out, std::wstring_view t) {
  char* p = out.Room(t.size());
  for (const wchar_t c : t) {
    if (static_cast<std::make_unsigned_t<wchar_t>>(c) >= 0x80) {
      out.Append(WCsToMbStr(std::wstring(t.substr(0, t.find(L'\0')))));
      return false;
    }
    if (c == L'\0') break;
    *p++ = static_cast<char>(c);
  }
  out.SetEnd(p);
  return true;
}

// The source column of the wide and AP/NA writers: a line is shown on the first
// row it covers, and once more, as a literal, on the row of its literal. False when
// what it appended is not ASCII throughout.
template <class Line, class A>
bool AppendLineCell(DumpText& out, const std::vector<Line, A>& lines, int i, int adr, int& lastShown) {
  if (!CountsAsLine(lines, i) || i == lastShown) return true;
  const Line& l = lines[static_cast<size_t>(i)];
  if (l.OpStr.empty()) return true;
  lastShown = i;
  // The address first: the literal list lies apart from the record, and most rows
  // show their line at its own address.
  const bool literal = adr > l.AbAdr && !l.vecLiteral.empty();
  if (literal) out.Append(kLiteralHead);
  const size_t labelStart = out.Size();
  bool plain = AppendNarrow(out, l.LabelStr.view());
  const size_t labelSize = out.Size() - labelStart;
  if (!literal && labelSize < 2) out.Append(std::string_view("  ", 2 - labelSize));
  if (!literal || labelSize > 0) out.Put(' ');
  plain = AppendNarrow(out, l.OpStr.view()) && plain;
  out.Put(' ');
  plain = AppendNarrow(out, l.OprndComStr.view()) && plain;
  if (literal) out.Put(')');
  return plain;
}

template <class Line>
bool LastProgramEndsAt(const std::vector<Line>& prgs, int adr) {
  return !prgs.empty() && prgs.back().LastAbAdr == adr;
}

// ---- the label column: the wide writer shows the decimal address on every
// row; the narrow ones show it only where no label stands ----

class LabelColumn {
 public:
  LabelColumn(bool wide, int widest) : wide_(wide), m_(widest), w_(widest + 1) {}

  std::string Heading() const {
    if (wide_) return Right(kLabelHalves[0], w_ / 2 + 2) + Left(kLabelHalves[1], w_ / 2 - 2) + " ";
    return (m_ <= 11 ? Right(kLabelHeading[0], 5) : Right(kLabelHeading[1], m_ - 5)) + " ";
  }
  // The most a row's column takes besides the text of its labels.
  size_t Room() const {
    int most = w_ > m_ + 1 ? w_ : m_ + 1;
    if (most < 11) most = 11;
    return static_cast<size_t>(most) + 7;
  }
  char* Row(char* p, int adr, std::string_view labels) const {
    if (wide_) {
      p = PutDec5Colon(p, adr);
      p = PutRight(p, labels, w_);
      *p++ = ':';
    } else if (labels.empty()) {
      p = PutDec5Colon(p, adr);
      p = PutRight(p, ":", Pad());
    } else {
      p = PutRight(p, labels, m_ <= 11 ? 11 : m_ + 1);
      *p++ = ':';
    }
    return p;
  }
  char* StackRow(char* p, int adr) const {
    p = PutDec5Colon(p, adr);
    if (wide_) {
      p = PutBlanks(p, w_);
      *p++ = ':';
    } else {
      p = PutRight(p, ":", Pad());
    }
    return p;
  }

 private:
  // right(D(adr), 5) and ":"
  static char* PutDec5Colon(char* p, int adr) {
    if (adr >= 0 && adr < 100000) {
      PutDec5(p, static_cast<unsigned>(adr));
      p += 5;
    } else {
      p = PutDecRight(p, adr, 5);
    }
    *p++ = ':';
    return p;
  }
  static char* PutRight(char* p, std::string_view t, int w) {
    if (w > 0 && t.size() < static_cast<size_t>(w)) p = PutBlanks(p, w - static_cast<int>(t.size()));
    if (t.empty()) return p;  // an empty view may point nowhere
    std::memcpy(p, t.data(), t.size());
    return p + t.size();
  }
  int Pad() const { return m_ <= 11 ? 6 : m_ - 4; }
  bool wide_;
  int m_;
  int w_;
};

// ---- engine traits ----

class DumpNW {
 public:
  static constexpr int kLabelWidthStart = 5;
  static constexpr bool kWideLabelColumn = true;
  static constexpr int kHeadRulePairs = 35;
  static constexpr const char* kSrcHead = "Src. File: ";
  static constexpr bool kCountCell = true;
  static std::string_view MemoryRule() { return kMemoryRuleNW; }

  explicit DumpNW(Tcomet2& m) : m_(m), lines_(BasicDataP->vecSrcW) {
    const int r = BasicDataP->GetRsvMemKazu();
    labelScanLast = r - 1;
    rowLast = r + 9;
    boundaryAfter = LastProgramEndsAt(BasicDataP->vecPrgW, r - 1) ? r - 1 : -1;
    ForEachShownLabel(lines_, [this](const SrcDataW& l) { AddLabel(labels, l.AbAdr, l.LabelStr.view()); });
  }
  bool Source(DumpText& out, int adr) {
    const int i = adr <= kMapLastAdr ? m_.AdrLineMap[static_cast<size_t>(adr)] : -1;
    return AppendLineCell(out, lines_, i, adr, lastShown_);
  }
  static void SayOpenFailure(const std::string& name, const std::string& error) {
    plat::ConW() << plat::WideName(name) << MbStrToWStr(kNotOpen) << L"\n"
                 << MbStrToWStr(kErrorHead) << MbStrToWStr(error) << L"\n";
  }

  LabelTable labels;
  int labelScanLast = -1;
  int rowLast = -1;
  int boundaryAfter = -1;

 private:
  const Tcomet2& m_;
  const SrcLinesW& lines_;
  int lastShown_ = -1;
};

class DumpNA {
 public:
  static constexpr int kLabelWidthStart = 8;
  static constexpr bool kWideLabelColumn = false;
  static constexpr int kHeadRulePairs = 20;
  static constexpr const char* kSrcHead = "Src. File: ";
  static constexpr bool kCountCell = true;
  static std::string_view MemoryRule() { return kMemoryRuleNA; }

  explicit DumpNA(Tcomet2& m) : lines_(BasicDataP->vecSrcA) {
    const int r = BasicDataP->ReservedMryKazu;
    m.maxAdr = r;
    labelScanLast = r - 1;  // the same addresses as the wide writer scans
    rowLast = r + 9;
    lineOfAdr_ = LinesByAdrNA(r < kMryCells - 10 ? r + 9 : kMryCells - 1);
    boundaryAfter = LastProgramEndsAt(BasicDataP->vecPrgA, r - 1) ? r - 1 : -1;
    ForEachShownLabel(lines_, [this](const SrcDataA& l) { AddLabel(labels, l.AbAdr, l.LabelStr.view()); });
  }
  bool Source(DumpText& out, int adr) {
    return AppendLineCell(out, lines_, lineOfAdr_[static_cast<size_t>(adr)], adr, lastShown_);
  }
  static void SayOpenFailure(const std::string& name, const std::string&) {
    plat::ConA() << name << kNotOpen << "\n";
  }

  LabelTable labels;
  int labelScanLast = -1;
  int rowLast = -1;
  int boundaryAfter = -1;

 private:
  const SrcLinesA& lines_;
  std::vector<int> lineOfAdr_;
  int lastShown_ = -1;
};

class DumpNH {
 public:
  static constexpr int kLabelWidthStart = 0;
  static constexpr bool kWideLabelColumn = false;
  static constexpr int kHeadRulePairs = 35;
  static constexpr const char* kSrcHead = "Src File: ";
  static constexpr bool kCountCell = false;
  static std::string_view MemoryRule() { return kMemoryRuleNA; }

  explicit DumpNH(Tcomet2& m) {
    labelScanLast = m.maxAdr + 4 < kNhMaxMemory - 1 ? m.maxAdr + 4 : kNhMaxMemory - 1;
    rowLast = m.maxAdr + 9 < kNhMaxMemory - 1 ? m.maxAdr + 9 : kNhMaxMemory - 1;
    boundaryAfter = m.maxAdr - 1;
    // The first entry at an address and the entries right after it with the same
    // address; a later entry of that address elsewhere in the table is not shown.
    const TLabelSpace& ls = *LabelSpaceP;
    size_t n = ls.LabelKazu < 0 ? 0 : static_cast<size_t>(ls.LabelKazu);
    if (n > ls.LabelChHs.size()) n = ls.LabelChHs.size();
    if (n > ls.LabelAdrs.size()) n = ls.LabelAdrs.size();
    size_t k = 0;
    while (k < n && static_cast<unsigned char>(ls.LabelChHs[k][0]) != 0xFF) {
      const int adr = ls.LabelAdrs[k];
      std::string joined;
      size_t j = k;
      for (; j < n && static_cast<unsigned char>(ls.LabelChHs[j][0]) != 0xFF && ls.LabelAdrs[j] == adr; ++j) {
        if (j > k) joined.push_back(' ');
        joined += RowText(ls.LabelChHs[j].data(), ls.LabelChHs[j].size());
      }
      if (labels.find(adr) == labels.end()) labels[adr] = {joined, static_cast<int>(joined.size())};
      k = j;
    }
  }
  bool Source(DumpText& out, int adr) {
    const TBasicData& bd = *BasicDataP;
    const int i = adr >= 0 && adr <= kNhMaxMemory ? bd.AdrToLine[adr] : kNhLines;
    if (i == lastShown_ || i < 0 || i >= kNhLines || bd.ChHLine[i][0] == '\0') return true;
    lastShown_ = i;
    const std::string row = RowText(bd.ChHLine[i], 80);
    if (row[0] == ' ') out.Append("  ");
    out.Append(row);
    return IsAscii(row);
  }
  static void SayOpenFailure(const std::string& name, const std::string& error) {
    plat::ConA() << plat::NarrowName(name) << kNotOpen << "\n" << kErrorHead << error << "\n";
  }

  LabelTable labels;
  int labelScanLast = -1;
  int rowLast = -1;
  int boundaryAfter = -1;

 private:
  static std::string RowText(const char* row, size_t room) {
    size_t n = 0;
    while (n < room && row[n] != '\0') ++n;
    return std::string(row, n);
  }
  int lastShown_ = -1;
};

// A dump goes out in pieces of about this size, as it is made, from one buffer that
// lasts the run: its pages are fresh only for the first dump and a piece is still in
// the cache when it is written, where a whole dump of a few megabytes took fresh pages
// every time.
constexpr size_t kDumpPiece = size_t{64} << 10;
DumpText& DumpBuffer() {
  static DumpText buffer(kDumpPiece + 4096);
  return buffer;
}
void PutFull(DumpText& out, const plat::PutBytes& put) {
  if (out.Size() < kDumpPiece) return;
  put(out.View());
  out.Clear();
}

template <class T>
void MakeDump(Tcomet2& m, const std::string& name, T& eng, const LabelColumn& column, const plat::PutBytes& put) {
  // The text is made as it is written, a piece at a time: only the head, and a row
  // whose label or source is not ASCII, are turned from CP932 into UTF-8, as each is
  // finished.
  DumpText& out = DumpBuffer();
  out.Clear();
  std::string head;
  DspFontAdvice(head);
  head += Rule(T::kHeadRulePairs) + "\n";
  head += msg::Fill(kSrcLine,
                    {std::string(T::kSrcHead), plat::NarrowName(BasicDataP->LastSrcFile), GetCreateTimeStr(m)});
  head += msg::Fill(kVmLine, {name});
  head += std::string(kRegisterRule) + "\n";
  head += std::string(kRegisterHeading) + "\n";
  head += kPrHead;
  DspMryWord(head, m.PR);
  head += "\n";
  for (int k = 0; k < 8; ++k) {
    head += msg::Fill(kGrHead, {Dec(k)});
    DspMryWord(head, m.GR[k]);
    head += "\n";
  }
  head += msg::Fill(kFlagsLine, {Dec(m.Fovf), Dec(m.Fsign), std::string(kSignName[m.Fsign == 0 ? 0 : 1]),
                                 Dec(m.Fzero), std::string(kZeroName[m.Fzero == 0 ? 0 : 1])});
  head += kSpHead;
  DspMryWord(head, m.SP);
  head += "\n\n";
  head += T::MemoryRule();
  head += '\n';
  head += kRowHead + column.Heading() + kColumnHeading + "\n";
  ToLearnerText(head, 0);
  out.Append(head);

  // The widths are the dump's: a row reserves what its cells can take at most.
  const int countWidth = CountWidth(m);
  const size_t rowRoom = 10 + column.Room() + kWordCell + static_cast<size_t>(countWidth) + 24 + 1 + kOverrun;
  const std::string boundary = Rule(35) + "\n";
  const int rowLast = eng.rowLast < kMryCells - 1 ? eng.rowLast : kMryCells - 1;
  auto label = eng.labels.lower_bound(0);
  for (int a = 0; a <= rowLast; ++a) {
    PutFull(out, put);
    while (label != eng.labels.end() && label->first < a) ++label;
    const LabelText* labelled = label != eng.labels.end() && label->first == a ? &label->second : nullptr;
    const size_t rowStart = out.Size();
    char* p = out.Room(rowRoom + (labelled != nullptr ? labelled->text.size() : 0));
    p = PutAdr(p, a);
    p = column.Row(p, a, labelled != nullptr ? std::string_view(labelled->text) : std::string_view());
    p = PutWord16(p, m.Mry[static_cast<size_t>(a)] & 0xFFFF);
    if constexpr (T::kCountCell) {
      p = PutDecRight(p, CountAt(m, a), countWidth);
      *p++ = ':';
    }
    out.SetEnd(p);
    const bool plain = eng.Source(out, a) && (labelled == nullptr || labelled->plain);
    out.Put('\n');
    if (!plain) out.ToLearner(rowStart);
    if (a == eng.boundaryAfter) out.Append(boundary);
  }

  PutFull(out, put);
  const size_t tailStart = out.Size();
  out.Append(kReservedNote);
  out.Append("\n");
  out.Append(std::string(kStackTitle) + "\n");
  out.Append(kStackPointerHead);
  out.Put('#');
  out.Append(Hex4(static_cast<unsigned>(m.SP)));
  out.Append(kStackPointerTail);
  out.Put('\n');
  // Deep enough to show every pushed word: the scan ends at four empty slots in a row.
  int scanned = 0;
  int zeros = 0;
  while (scanned < kStackDepth && zeros < 4) {
    zeros = m.StackArea[static_cast<size_t>(scanned)] == 0 ? zeros + 1 : 0;
    ++scanned;
  }
  for (int adr = kStackTop - scanned; adr <= kStackTop; ++adr) {
    char* p = out.Room(rowRoom);
    p = PutAdr(p, adr);
    p = column.StackRow(p, adr);
    p = PutWord16(p, m.StackArea[static_cast<size_t>(kStackTop - adr)] & 0xFFFF);
    *p++ = '\n';
    out.SetEnd(p);
  }
  out.Append(boundary);
  if (!IsAscii(out.View().substr(tailStart))) out.ToLearner(tailStart);
  put(out.View());
  out.Clear();
}

template <class T>
int WriteDump(Tcomet2& m, const std::string& name) {
  T eng(m);
  for (auto& [adr, label] : eng.labels) label.plain = IsAscii(label.text);
  int widest = T::kLabelWidthStart;
  for (const auto& [adr, label] : eng.labels) {
    if (adr < 0) continue;
    if (adr > eng.labelScanLast) break;
    if (!label.text.empty() && label.width > widest) widest = label.width;
  }
  const LabelColumn column(T::kWideLabelColumn, widest);

  // A file that cannot be written is reported before anything else is said; the old
  // file stays as it was.
  if (!plat::CanWriteOutputFile(name)) {
    T::SayOpenFailure(name, plat::LastErrorText());
    return 0;
  }

  // Written once, whole: a disk that fills up keeps the old file, and says so as a
  // file that does not open.
  const auto make = [&](const plat::PutBytes& put) { MakeDump(m, name, eng, column, put); };
  if (!plat::WriteWholeFileFrom(name, plat::FileUse::Output, make)) {
    T::SayOpenFailure(name, plat::LastErrorText());
  }
  return 0;
}

}  // namespace

void DspFontAdvice(std::string& out) { out += kFontAdvice; }

void DspMryWord(std::string& out, int word) {
  const int low = word & 0xFFFF;
  const int sgn = low >= 0x8000 ? low - 0x10000 : low;
  if (word == low) {
    char buf[kWordCell + kOverrun];
    out.append(buf, PutWord16(buf, word));
    return;
  }
  char chars[4] = "   ";
  if (word >= 0x20 && word <= 0x7E) {
    chars[0] = '\'';
    chars[1] = static_cast<char>(word);
    chars[2] = '\'';
  }
  char buf[80];
  int n = std::snprintf(buf, sizeof buf, " %s:#%04X:%5d:%+6d:", chars, static_cast<unsigned>(word), word, sgn);
  out.append(buf, static_cast<size_t>(n));
  for (int group = 3; group >= 0; --group) {
    out += ' ';
    for (int bit = 3; bit >= 0; --bit) out += ((low >> (group * 4 + bit)) & 1) ? '1' : '0';
  }
  out += ':';
}

void DspExeKazu(const Tcomet2& m, std::string& out, int adr) { AppendCount(m, out, adr, CountWidth(m)); }

std::string GetCreateTimeStr(const Tcomet2& m) {
  const int lang = msg::Col(m.LangFlag);
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &t) == nullptr) {
    plat::ConA() << kStampFailure[lang];
    return std::string();
  }
  const StampText& stamp = kStamp[lang];
  const auto num = [&stamp](int v) {
    std::string s;
    if (stamp.twoDigits && v >= 0 && v < 10) s += '0';
    s += Dec(v);
    return s;
  };
  return msg::Fill(stamp.text, {Dec(t.tm_year + 1900), Dec(t.tm_mon + 1), num(t.tm_mday), num(t.tm_hour),
                                num(t.tm_min), num(t.tm_sec), std::string(kDayNames[(t.tm_wday % 7 + 7) % 7]),
                                std::string(kMonthNames[(t.tm_mon % 12 + 12) % 12])});
}

std::wstring GetLabelsAtAdrW(int adr) { return LabelsAt(JoinLabelsByAdr(BasicDataP->vecSrcW), adr); }

std::string GetLabelsAtAdrA(int adr) { return LabelsAt(JoinLabelsByAdr(BasicDataP->vecSrcA), adr); }

int GetLineOfAdrNA(int adr) {
  if (adr < 0 || adr >= kMryCells) return -1;
  return LinesByAdrNA(adr)[static_cast<size_t>(adr)];
}

int DspAssembledMryNote(const std::string& dumpName, int& saidKazu) {
  return SayNote(dumpName, kNoteAssembled, saidKazu);
}

int DspResultantMryNote(const std::string& dumpName, int& saidKazu) {
  return SayNote(dumpName, kNoteResultant, saidKazu);
}

int DspRegMry70NW(Tcomet2& m, const std::string& dumpName) { return WriteDump<DumpNW>(m, dumpName); }
int DspRegMry68NA(Tcomet2& m, const std::string& dumpName) { return WriteDump<DumpNA>(m, dumpName); }
int DspRegMry68NH(Tcomet2& m, const std::string& dumpName) { return WriteDump<DumpNH>(m, dumpName); }
