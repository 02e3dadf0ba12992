// Copying the operand text into each engine's operand area and cutting it into
// operands. The cutting rules are one core shared by the three cutters; the cutters
// differ only in their texts, stream and record, the splits only in where the text and
// the slots live.
#include "analysis/OprndSplit.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <string>
#include <type_traits>

#include "analysis/FieldText.h"
#include "analysis/OprndCore.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/Engines.h"
#include "store/MsgKit.h"

namespace {

using oprnd::IsBlankTab;
using oprnd::Txt;

constexpr size_t kCopyRoom = kFixedOprndRoom - 25;  // characters copied into the fixed field
constexpr size_t kRowRoom = kFixedOprndRoom - 1;    // characters a fixed operand row holds
constexpr int kNhRowLen = 80;                       // characters an NH row holds

// ---- the length warning of the fixed-field copy: [NW, NA][language] ----
// %1 the line number, %2 the length of the operand text, %3 the characters read.

const msg::Tx kLongLineFirst = TX("（規定の文字の長さ、文字数）＝（%3, %2）");

const msg::Tx kLongLineMsg[2][2] = {
    {
        TX("警告: %1行目：%2 文字ある。Plenkorの仕様の規定よりも長い行がある。 %3 文字まで読取り、"
        "それ以降の文字は読み捨てる。"),
        TX("Warning: line %1: There are %2 characters in the line. "
        "The Spec. of Plenkor has a length limit in every line. "
        "The assembler reads %3 characters or less a line. "
        "This might have caused an error for all your intention. "),
    },
    {
        TX("警告: %1行目：仕様の規定よりも長い行がある。 %2 文字ある。%3 文字まで読取り、"
        "それ以降の文字は読み捨てる。"),
        TX("Warning: line %1: There are %2 characters in the line. "
        "The Spec. of plenkor has a length limit in a line. "
        "The assembler reads %3 characters or less in a line. "
        "This might have caused an error for all your intention. "),
    },
};

// ---- the literal errors of the cutters: [NW, NA, NH][badly closed, unclosed][language] ----

enum Cutter { kCutNW = 0, kCutNA = 1, kCutNH = 2 };

const msg::Tx kLiteralMsg[3][2][2] = {
    {
        {TX(": リテラル文字定数が正しく閉じていない。 "), TX(": A literal charcter constant is not correctly closed. ")},
        {TX(": リテラル文字定数が正しく閉じていない。"), TX(": The literal string constant is not correctly closed. ")},
    },
    {
        {TX(": リテラル文字定数が正しく閉じていない。 "), TX(": The literal charcter constant is not correctly closed. ")},
        {TX(": リテラル文字定数が正しく閉じていない。"), TX(": A literal character constant is not correctly closed. ")},
    },
    {
        {TX(": リテラル文字定数が正しく閉じていない。 "), TX(": A literal charcter constant is not correctly closed. ")},
        {TX(": リテラル文字定数が正しく閉じていない。"), TX(": This literal character constant is not correctly closed. ")},
    },
};

template <class Ch>
std::basic_string<Ch> Fill(const msg::Tx& t, int n, size_t len) {
  return msg::Fill(t.Get<Ch>(), {oprnd::Num<Ch>(n), oprnd::Num<Ch>(static_cast<long long>(len)),
                                 oprnd::Num<Ch>(static_cast<long long>(kCopyRoom))});
}

// ---- copy ----

template <class E>
int CopyToFixedField(int prg) {
  using Ch = typename E::Char;
  int from = 0, to = 0;
  if (!PrgLines<E>(prg, from, to)) return 0;
  auto& lines = E::Lines();
  int lang = msg::Col(*BasicDataP);
  // Only the first line too long is told of; the copying prints nothing, so one walk
  // both tells and copies.
  bool told = false;
  for (int i = from; i < to; ++i) {
    auto& line = lines[i];
    const size_t len = line.OprndComStr.size();
    // A text that fits is the same text: the row shares its block, as the field split
    // left it on most lines (asked without a call).
    if (len <= kCopyRoom) {
      if (!line.OprndComChH.SameAs(line.OprndComStr)) ftext::Set(line.OprndComChH, line.OprndComStr);
      continue;
    }
    if (!told) {
      told = true;
      if constexpr (E::wide) E::Con() << Fill<Ch>(kLongLineFirst, i + 1, len) << std::endl;
      E::Con() << Fill<Ch>(kLongLineMsg[E::wide ? 0 : 1][lang], i + 1, len) << std::endl;
    }
    ftext::Set(line.OprndComChH, line.OprndComStr.view().substr(0, kCopyRoom));
  }
  return 0;
}

// AP copies every line of the range, WP only the lines that have an opcode.
template <class E>
int CopyToHeapBuffer(int prg, bool onlyWithOpcode) {
  using Ch = typename E::Char;
  int from = 0, to = 0;
  if (!PrgLines<E>(prg, from, to)) return 0;
  auto& lines = E::Lines();
  for (int i = from; i < to; ++i) {
    auto& line = lines[i];
    if (onlyWithOpcode && line.OpStr.empty()) continue;
    line.OprndComLen = line.OprndComStr.size();
    if (line.NewOprndComChHP(TX("CopyOprndComStrToChH 3BD").View<Ch>()) < 0) continue;
    line.OprndComChHP = line.OprndComStr;
  }
  return 0;
}

// ---- cutting one operand ----

enum class Cut { Next, End, BadClose, Unclosed };

// Where the characters of an operand go: into a text of its own, or, for the quick
// road of a split, only as the span of the operand text they come from. Most operands
// are one piece of the text; a span that would have a gap (blanks dropped before a
// comma) says so, and the split takes the road of texts for that line.
template <class Ch>
struct TextSink {
  std::basic_string_view<Ch> text;
  std::basic_string<Ch>& slot;
  void Take(size_t at, size_t n) { slot.append(text.data() + at, n); }
};

struct SpanSink {
  size_t from = 0, to = 0;
  bool gap = false;
  void Take(size_t at, size_t n) {
    if (from == to) {
      from = at;
      to = at + n;
    } else if (to == at) {
      to += n;
    } else {
      gap = true;
    }
  }
};

// Whether the cutting rules look at the character: a blank, a tab, a comma or '='.
// Every other character goes with its run, and most characters of an operand text are
// such; one test of a bit answers for them.
template <class Ch>
bool StopsRun(Ch c) {
  constexpr unsigned long long kStops = (1ULL << '\t') | (1ULL << ' ') | (1ULL << ',') | (1ULL << '=');
  const auto u = static_cast<std::make_unsigned_t<Ch>>(c);
  return u < 64 && ((kStops >> u) & 1) != 0;
}

// Gives the operand that starts at tp to the sink, by the cutting rules; tp ends after
// what was read. A literal character constant ='...' is taken whole.
template <class Ch, class Sink>
Cut CutInto(std::basic_string_view<Ch> text, Sink& slot, size_t& tp) {
  const size_t n = text.size();
  while (tp < n) {
    Ch c = text[tp];
    if (IsBlankTab(c)) {
      size_t j = tp;
      while (j < n && IsBlankTab(text[j])) ++j;
      if (j < n && text[j] == Ch(',')) {
        tp = j;
        continue;
      }
      ++tp;
      return Cut::Next;
    }
    if (c == Ch(',')) {
      slot.Take(tp, 1);
      ++tp;
      while (tp < n && IsBlankTab(text[tp])) ++tp;
      return Cut::Next;
    }
    if (c == Ch('=') && tp + 1 < n && text[tp + 1] == Ch('\'')) {
      slot.Take(tp, 2);
      tp += 2;
      for (;;) {
        if (tp >= n) return Cut::Unclosed;
        if (text[tp] == Ch('\'')) {
          if (tp + 1 < n && text[tp + 1] == Ch('\'')) {
            slot.Take(tp, 2);
            tp += 2;
            continue;
          }
          if (tp + 1 < n && !IsBlankTab(text[tp + 1]) && text[tp + 1] != Ch(',')) return Cut::BadClose;
          slot.Take(tp++, 1);
          break;
        }
        slot.Take(tp++, 1);
      }
      continue;
    }
    // A run of characters that the rules pass over goes at once.
    size_t j = tp + 1;
    while (j < n && !StopsRun(text[j])) ++j;
    slot.Take(tp, j - tp);
    tp = j;
  }
  return Cut::End;
}

template <class Ch>
Cut CutOne(const std::basic_string<Ch>& text, std::basic_string<Ch>& slot, size_t& tp) {
  TextSink<Ch> sink{text, slot};
  return CutInto<Ch>(std::basic_string_view<Ch>(text), sink, tp);
}

int SlotIndex(int s) { return s < 1 ? 1 : (s > 4 ? 4 : s); }

// Runs the core for slot *s and advances the cutter state; reports nothing.
template <class Ch>
Cut CutStep(const std::basic_string<Ch>& text, std::basic_string<Ch>& slot, int* s, int* slotPos, int* textPos) {
  size_t keep = *slotPos < 0 ? 0 : static_cast<size_t>(*slotPos);
  if (slot.size() > keep) slot.resize(keep);
  size_t tp = *textPos < 0 ? 0 : static_cast<size_t>(*textPos);
  Cut r = CutOne(text, slot, tp);
  *textPos = static_cast<int>(tp);
  if (r == Cut::Next || r == Cut::End) {
    ++*s;
    *slotPos = 0;
  } else {
    *slotPos = static_cast<int>(slot.size());
  }
  return r;
}

template <class Ch>
void ReportLiteral(TCorrectScode& cs, Cutter who, Cut r, int line, const std::basic_string<Ch>& text) {
  int lang = msg::Col(cs);
  std::basic_string<Ch> body(kLiteralMsg[who][r == Cut::BadClose ? 0 : 1][lang].template View<Ch>());
  std::basic_string<Ch> head = msg::LineHead<Ch>(cs, MsgKind::Error, line);
  if constexpr (sizeof(Ch) > 1) {
    std::wstring quoted = QuoteW(text);
    msg::Report(cs, MsgKind::Error, plat::ConW(), head + quoted + body,
                msg::Record(cs, kMsgError, 0, line, quoted, {quoted + body}));
  } else {
    msg::Report(cs, MsgKind::Error, plat::ConA(), head + QuoteA(text) + body);
  }
}

template <class Ch>
bool CutWith(TCorrectScode& cs, Cutter who, int line, OprndSlots<Ch>& slots, int* s, int* slotPos, int* textPos) {
  Cut r = CutStep(slots[0], slots[SlotIndex(*s)], s, slotPos, textPos);
  if (r == Cut::Next) return false;
  if (r != Cut::End) ReportLiteral(cs, who, r, line, slots[0]);
  return true;
}

// ---- splitting one text into the slots ----

// Cuts slots[0] into slots 1 to 4 (which start empty) and returns the slot number s at
// the end: s - 1 operands were completed.
template <class Ch, class CutFn>
int SplitText(OprndSlots<Ch>& slots, CutFn cut) {
  for (int k = 1; k <= 4; ++k) slots[k].clear();
  int s = 1, slotPos = 0, textPos = 0;
  while (static_cast<size_t>(textPos) < slots[0].size()) {
    if (s > 3) {
      slots[4].assign(slots[0], static_cast<size_t>(textPos));
      break;
    }
    if (cut(&s, &slotPos, &textPos)) break;
  }
  return s;
}

// ---- the quick road: operands as spans of the text ----

struct Span {
  size_t from = 0, to = 0;
};

// Cuts a text that is no plain one as SplitText and a cutter do, each operand a span
// of the text; s as SplitText returns it. False where the line needs the road of
// texts: an operand with a gap, or a literal error that the cutter reports.
template <class Ch>
bool SplitSpans(std::basic_string_view<Ch> text, Span (&spans)[5], int& s) {
  for (Span& span : spans) span = {};
  s = 1;
  size_t tp = 0;
  while (tp < text.size()) {
    if (s > 3) {
      spans[4] = {tp, text.size()};
      break;
    }
    SpanSink sink;
    const Cut r = CutInto<Ch>(text, sink, tp);
    if (sink.gap || (r != Cut::Next && r != Cut::End)) return false;
    spans[s] = {sink.from, sink.to};
    ++s;
    if (r == Cut::End) break;
  }
  return true;
}

// The texts a walk of the split stores into rows, each kept once: a register name and
// its comma ("GR1,", the first operand of most lines) in a place of its own, any other
// short text in the cache of recent texts.
template <class Ch>
class KeptRows {
 public:
  void Set(CompactStr<Ch>& row, std::basic_string_view<Ch> piece) {
    if (piece.size() == 4 && piece[0] == Ch('G') && piece[1] == Ch('R') && piece[2] >= Ch('0') &&
        piece[2] <= Ch('7') && piece[3] == Ch(',')) {
      CompactStr<Ch>& kept = regs_[piece[2] - Ch('0')];
      if (kept.empty()) kept = piece;
      row = kept;
      return;
    }
    recent_.Set(row, piece);
  }

 private:
  CompactStr<Ch> regs_[8];
  ftext::Recent<Ch> recent_;
};

// Stores the span [from, to) of `whole` (whose view is `text`) into a row: an empty span
// empties it, an operand that runs to the end of the text (the last one) is a tail of
// its block, any other a kept text. The text stays whole while the rows are stored: the
// rows are other fields.
template <class Ch, class Row>
[[gnu::always_inline]] inline void StoreSpan(Row& row, const Row& whole, std::basic_string_view<Ch> text, size_t from,
                                             size_t to, size_t room, KeptRows<Ch>& kept) {
  const size_t len = std::min(to - from, room);
  if (len == 0) {
    if (!row.empty()) row.clear();
  } else if (from + len == text.size()) {
    if (!ftext::Equal(row.view(), text.substr(from))) row.SetTail(whole, from);
  } else {
    kept.Set(row, text.substr(from, len));
  }
}

// The quick road of the split, for a text of plain characters and commas, the most
// common operand text ("GR1,GR2", "GR1,=5", "A0000,GR2"): with no blank, tab or literal
// character constant to cut at, the rules end each operand at its comma, which it
// keeps, so one look at each character finds them. After the third operand the rules
// skip the blanks after its comma and take the rest whole. Answers s as SplitText
// does, or 0, with no row touched, where a blank, a tab or a literal comes before that.
// The text is a row's, terminated (ftext::FindStop).
template <class Ch, class Row>
int SplitPlain(const Row& whole, Row* const (&rows)[4], size_t room, KeptRows<Ch>& kept) {
  const std::basic_string_view<Ch> text = whole.view();
  const Ch* const p = text.data();
  const size_t n = text.size();
  assert(p[n] == Ch());
  size_t cut[3];
  int commas = 0;
  for (size_t i = 0; (i = ftext::FindStop(p, n, i, ftext::StopBits('\t', ' ', ',', '='))) < n; ++i) {
    const Ch c = p[i];
    if (c == Ch(',')) {
      cut[commas] = i + 1;
      if (++commas == 3) break;
      continue;
    }
    if (c == Ch('=') && p[i + 1] != Ch('\'')) continue;
    return 0;
  }
  size_t from = 0;
  for (int k = 0; k < commas; ++k) {
    StoreSpan<Ch>(*rows[k], whole, text, from, cut[k], room, kept);
    from = cut[k];
  }
  if (commas == 3) {
    while (from < n && IsBlankTab(p[from])) ++from;
    StoreSpan<Ch>(*rows[3], whole, text, from, n, room, kept);
    return 4;
  }
  int s = commas + 1;
  if (from < n) {
    StoreSpan<Ch>(*rows[commas], whole, text, from, n, room, kept);
    ++s;
  } else if (!rows[commas]->empty()) {
    rows[commas]->clear();
  }
  for (int k = commas + 1; k < 4; ++k) {
    if (!rows[k]->empty()) rows[k]->clear();
  }
  return s;
}

// The split of a text that is no plain one: by spans where the cutting rules give
// them, else through the cutter and the slots (which the caller keeps from line to
// line, so they keep their room). Few lines come here; kept apart, it costs the plain
// road nothing.
template <class Ch, class CutFn, class Row>
[[gnu::noinline]] int SplitOther(int i, const Row& whole, Row* const (&rows)[4], size_t room, OprndSlots<Ch>& slots,
                                 KeptRows<Ch>& kept, CutFn cutter) {
  const std::basic_string_view<Ch> text = whole.view();
  Span spans[5];
  int s = 1;
  if (SplitSpans<Ch>(text, spans, s)) {
    for (int k = 1; k <= 4; ++k) StoreSpan<Ch>(*rows[k - 1], whole, text, spans[k].from, spans[k].to, room, kept);
    return s;
  }
  slots[0].assign(text);
  s = SplitText(slots, [&](int* sn, int* sp, int* tp) { return cutter(i, slots, sn, sp, tp); });
  for (int k = 1; k <= 4; ++k) kept.Set(*rows[k - 1], std::basic_string_view<Ch>(slots[k]).substr(0, room));
  return s;
}

// Splits the operand text `whole` of line i into the four rows and answers the count of
// operands plus one.
template <class Ch, class CutFn, class Row>
int SplitInto(int i, const Row& whole, Row* const (&rows)[4], size_t room, OprndSlots<Ch>& slots,
              KeptRows<Ch>& kept, CutFn cutter) {
  const int s = SplitPlain<Ch>(whole, rows, room, kept);
  return s != 0 ? s : SplitOther<Ch>(i, whole, rows, room, slots, kept, cutter);
}

// The text becomes the row's text, sharing its block. A line is split once, so its
// text is mostly still empty: then there is nothing to compare.
template <class Ch>
void ShareRow(CompactStr<Ch>& text, const CompactStr<Ch>& row) {
  if (text.empty()) {
    text = row;
  } else {
    ftext::Set(text, row);
  }
}

template <class E>
bool IsDc(const typename E::Line& line) {
  return oprnd::SameAscii<typename E::Char>(line.OpStr.view(), "DC");
}

// NA, NaW, NWW: the fixed field into the fixed rows and Split1Str..Split3Str; AP, WP:
// the heap copy into the buffers and Oprnd1Str..Oprnd4Str.
template <class E, class CutFn>
int SplitRows(int prg, CutFn cutter) {
  using Ch = typename E::Char;
  int from = 0, to = 0;
  if (!PrgLines<E>(prg, from, to)) return 0;
  auto& lines = E::Lines();
  OprndSlots<Ch> slots;  // reused from line to line: the slots keep their room
  KeptRows<Ch> rows;
  for (int i = from; i < to; ++i) {
    auto& line = lines[i];
    if constexpr (E::heapOperands) {
      if (line.OpStr.empty() || IsDc<E>(line) || line.OprndComStr.empty() || line.OprndComChHP.empty()) continue;
      CompactStr<Ch>* const fields[4] = {&line.Oprnd1ChHP, &line.Oprnd2ChHP, &line.Oprnd3ChHP, &line.Oprnd4ChHP};
      const size_t whole = std::basic_string_view<Ch>::npos;
      line.OprndKazu = SplitInto<Ch>(i, line.OprndComChHP, fields, whole, slots, rows, cutter) - 1;
      ftext::Set(line.Oprnd1Str, line.Oprnd1ChHP);
      ftext::Set(line.Oprnd2Str, line.Oprnd2ChHP);
      ftext::Set(line.Oprnd3Str, line.Oprnd3ChHP);
      ftext::Set(line.Oprnd4Str, line.Oprnd4ChHP);
    } else {
      if (IsDc<E>(line)) continue;
      if (line.OprndComChH.empty()) {
        for (int k = 1; k <= 4; ++k) line.OprndChH(k).clear();
        continue;
      }
      CompactStr<Ch>* const fields[4] = {&line.Oprnd1ChH, &line.Oprnd2ChH, &line.Oprnd3ChH, &line.Oprnd4ChH};
      line.OprndKazu = SplitInto<Ch>(i, line.OprndComChH, fields, kRowRoom, slots, rows, cutter) - 1;
      // The split texts share the rows' blocks: a later change of a row copies it first.
      ShareRow(line.Split1Str, line.Oprnd1ChH);
      ShareRow(line.Split2Str, line.Oprnd2ChH);
      ShareRow(line.Split3Str, line.Oprnd3ChH);
    }
  }
  return 0;
}

bool CutNW(int line, OprndSlots<wchar_t>& slots, int* s, int* sp, int* tp) {
  return extract2mNW(*CorrectScodeP, line, slots, s, sp, tp);
}

bool CutNA(int line, OprndSlots<char>& slots, int* s, int* sp, int* tp) {
  return ExtractOprnd4NA(*CorrectScodeP, &line, slots, s, sp, tp);
}

// ---- NH ----

std::string NhRow(const char* row) { return std::string(row, strnlen(row, kNhRowLen)); }

void SetNhRow(char* row, const std::string& text) {
  size_t n = text.size() < static_cast<size_t>(kNhRowLen) ? text.size() : static_cast<size_t>(kNhRowLen);
  std::memcpy(row, text.data(), n);
  row[n] = '\0';
}

// The NH lines of program prg whose operands are split: START up to, not including, the
// first DC or DS line, and the END line.
template <class F>
void ForNhOprndLines(const TCorrectScode& cs, int prg, F f) {
  if (prg < 0 || prg >= kNhPrgSlots - 1) return;
  auto valid = [](int l) { return l >= 0 && l < kNhLines; };
  int from = cs.StartLineList[prg] < 0 ? 0 : cs.StartLineList[prg];
  int def = cs.DefLineList[prg] > kNhLines ? kNhLines : cs.DefLineList[prg];
  for (int l = from; l < def; ++l) f(l);
  if (valid(cs.EndLineList[prg]) && cs.EndLineList[prg] >= def) f(cs.EndLineList[prg]);
}

}  // namespace

int CopyOprndComStrToChH2NW(int prg) { return CopyToFixedField<EngineNWW>(prg); }
int CopyOprndComStrToChH2NA(int prg) { return CopyToFixedField<EngineNA>(prg); }
int CopyOprndComStrToChH_AP3BD(int prg) { return CopyToHeapBuffer<EngineAP>(prg, false); }
int CopyOprndComStrToChWH_WP3BD(int prg) { return CopyToHeapBuffer<EngineWP>(prg, true); }

int CopyOprndTextNH(TCorrectScode& cs, int prg) {
  ForNhOprndLines(cs, prg, [&](int l) {
    std::string row = NhRow(BasicDataP->ChHLine[l]);
    int seen = 0;
    for (size_t i = 0; i < row.size(); ++i) {
      if (IsBlankTab(row[i]) && ++seen == 2) {
        // The blanks before a cut comment would each count as one more operand.
        std::string text = row.substr(i + 1);
        text.erase(text.find_last_not_of(" \t") + 1);
        SetNhRow(cs.OprndChH[l][0], text);
        return;
      }
    }
  });
  return 0;
}

int SplitOprndsNW(int prg) { return SplitRows<EngineNWW>(prg, CutNW); }
int SplitOprndsNA(int prg) { return SplitRows<EngineNA>(prg, CutNA); }
int operand20m15AP_CS(int prg) { return SplitRows<EngineAP>(prg, CutNA); }
int operand20m15NWPCS(int prg) { return SplitRows<EngineWP>(prg, CutNW); }

int SplitOprndsNH(TCorrectScode& cs, int prg) {
  ForNhOprndLines(cs, prg, [&](int l) {
    char(&rows)[5][81] = cs.OprndChH[l];
    if (NhRow(rows[0]).empty()) {
      cs.OprndKazuN[l] = 0;
      for (int k = 1; k <= 4; ++k) rows[k][0] = '\0';
      return;
    }
    for (int k = 1; k <= 4; ++k) rows[k][0] = '\0';
    int s = 1, slotPos = 0, textPos = 0;
    std::string text = NhRow(rows[0]);
    while (static_cast<size_t>(textPos) < text.size()) {
      if (s > 3) {
        SetNhRow(rows[4], text.substr(textPos));
        break;
      }
      if (ExtractOprnd4N(cs, &l, &s, &slotPos, &textPos)) break;
    }
    cs.OprndKazuN[l] = s - 1;
    for (int k = s; k <= 4 && s <= 3; ++k) rows[k][0] = '\0';
  });
  return 0;
}

bool extract2mNW(TCorrectScode& cs, int line, OprndSlots<wchar_t>& slots, int* s, int* slotPos, int* textPos) {
  return CutWith(cs, kCutNW, line, slots, s, slotPos, textPos);
}

bool ExtractOprnd4NA(TCorrectScode& cs, const int* line, OprndSlots<char>& slots, int* s, int* slotPos, int* textPos) {
  return CutWith(cs, kCutNA, *line, slots, s, slotPos, textPos);
}

bool ExtractOprnd4N(TCorrectScode& cs, const int* line, int* s, int* slotPos, int* textPos) {
  int l = *line;
  if (l < 0 || l >= kNhLines) return true;
  char(&rows)[5][81] = cs.OprndChH[l];
  std::string text = NhRow(rows[0]);
  int k = SlotIndex(*s);
  std::string slot = NhRow(rows[k]);
  Cut r = CutStep(text, slot, s, slotPos, textPos);
  SetNhRow(rows[k], slot);
  if (r == Cut::Next) return false;
  if (r != Cut::End) ReportLiteral(cs, kCutNH, r, l, text);
  return true;
}
