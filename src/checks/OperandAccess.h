// What every operand check needs of an engine, in one shape: the operand texts of a
// line (slot 0 the operand field, 1 to 4 the operands), the line's words, the message
// heads in the language of TCorrectScode and the texts in both widths. The checks are
// templates over the engine traits; NH's fixed rows answer through the same shape.
#pragma once
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "checks/AnalysisCalls.h"
#include "store/CharText.h"
#include "store/CorrectScode.h"
#include "store/Engines.h"
#include "store/KeptText.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace chk {

using msg::Tx;

template <class Ch>
inline const Ch* Pick(const Tx& t) {
  return t.Get<Ch>();
}

using chtext::Num;

// "Error : line 12: " or "エラー： 12 行目： " for the line index 11.
template <class Ch>
inline std::basic_string<Ch> LineHead(MsgKind k, int line) {
  return msg::LineHead<Ch>(*CorrectScodeP, k, line);
}

// The checking object's own short frame, which a few narrow members print instead:
// "Error: line= 12: " / "エラー 12行目 " (a warning "Warning: " / "警告 ").
inline std::string OwnHeadA(MsgKind k, int line) {
  const TCorrectScode& cs = *CorrectScodeP;
  const bool warn = k == MsgKind::Warning;
  const std::string n = IntToStrA(line + 1);
  return cs.IsEnglish() ? cs.CsHeadA[warn ? 4 : 3] + cs.CsHeadA[5] + n + ": " : cs.CsHeadA[warn ? 1 : 0] + n + cs.CsHeadA[2];
}

// A character test that reads a text past its end as the terminator.
using chtext::At;

template <class Ch>
inline bool IsBlankOrTab(Ch c) {
  return c == Ch(' ') || c == Ch('\t');
}

// "GR" and a digit from lo to hi at the start of the text.
template <class S>
inline bool BeginsGR(const S& s, char lo, char hi) {
  using Ch = typename S::value_type;
  return At(s, 0) == Ch('G') && At(s, 1) == Ch('R') && At(s, 2) >= Ch(lo) && At(s, 2) <= Ch(hi);
}

// A line index outside the lines reads as an empty line and writes nowhere.
inline int& Scratch() {
  static int cell;
  cell = 0;
  return cell;
}

// The register names GR0 to GR7 as texts that last: a row cut down to its register
// shares one of these blocks instead of making its own. They are made apart, at the
// first call, so every call after it takes its name in a few instructions.
template <class Ch>
[[gnu::cold, gnu::noinline]] const kept::Text<Ch>* MakeRegNames() {
  static const kept::Text<Ch> names[8] = {
      kept::Text<Ch>(TX("GR0").Get<Ch>()), kept::Text<Ch>(TX("GR1").Get<Ch>()), kept::Text<Ch>(TX("GR2").Get<Ch>()),
      kept::Text<Ch>(TX("GR3").Get<Ch>()), kept::Text<Ch>(TX("GR4").Get<Ch>()), kept::Text<Ch>(TX("GR5").Get<Ch>()),
      kept::Text<Ch>(TX("GR6").Get<Ch>()), kept::Text<Ch>(TX("GR7").Get<Ch>())};
  return names;
}
template <class Ch>
inline const kept::Text<Ch>& RegName(int r) {
  static const kept::Text<Ch>* const names = MakeRegNames<Ch>();
  return names[r];
}

// The operands and words of a line of an engine with line records. The checks read the
// texts in place (View); a view lasts until its slot is next set.
template <class E>
struct Acc {
  using Ch = typename E::Char;
  using Str = typename E::Str;
  using View = std::basic_string_view<Ch>;
  static constexpr bool kNH = false;

  // Asked in bytes, which reading the record computes anyway, rather than by the count
  // of records, which is a division; in 64 bits, so no line index wraps on any host.
  static bool HasLine(int line) {
    const auto& lines = E::Lines();
    const auto bytes = reinterpret_cast<const char*>(lines.data() + lines.size()) -
                       reinterpret_cast<const char*>(lines.data());
    return line >= 0 && uint64_t(line) * sizeof(*lines.data()) < uint64_t(bytes);
  }
  static auto& Ln(int line) { return E::Lines()[static_cast<size_t>(line)]; }
  using Line = std::remove_reference_t<decltype(E::Lines()[0])>;
  // A line's record, fetched once by a check that reads and writes it many times (each
  // access by index asks for the record again). Null for an index outside the lines:
  // its reads are empty and its writes go nowhere, as by index.
  using Ref = Line*;
  static Ref RefOf(int line) { return HasLine(line) ? &Ln(line) : nullptr; }
  static CompactStr<Ch>& Slot(Line& ln, int k) {
    if constexpr (E::heapOperands) {
      switch (k) {
        case 0: return ln.OprndComChHP;
        case 1: return ln.Oprnd1ChHP;
        case 2: return ln.Oprnd2ChHP;
        case 3: return ln.Oprnd3ChHP;
        default: return ln.Oprnd4ChHP;
      }
    } else {
      switch (k) {
        case 0: return ln.OprndComChH;
        case 1: return ln.Oprnd1ChH;
        case 2: return ln.Oprnd2ChH;
        case 3: return ln.Oprnd3ChH;
        default: return ln.Oprnd4ChH;
      }
    }
  }
  static CompactStr<Ch>& Slot(int line, int k) { return Slot(Ln(line), k); }
  // Slots past 4 are empty.
  static View ViewOf(Ref ln, int k) { return ln != nullptr && k >= 0 && k <= 4 ? Slot(*ln, k).view() : View(); }
  static View ViewOf(int line, int k) { return ViewOf(RefOf(line), k); }
  static Str Get(int line, int k) { return Str(ViewOf(line, k)); }
  // The text may be a view of the slot itself.
  static void Set(Ref ln, int k, View s) {
    if (ln == nullptr || k < 0 || k > 4) return;
    CompactStr<Ch>& slot = Slot(*ln, k);
    if (s.empty()) {
      if (!slot.empty()) slot.clear();
    } else if (slot.view() != s) {
      slot = s;
    }
  }
  static void Set(int line, int k, View s) { Set(RefOf(line), k, s); }
  // Operand k cut after the register name GR0 to GR7 it begins with.
  static void CutToReg(Ref ln, int k) {
    if (ln == nullptr || k < 0 || k > 4) return;
    CompactStr<Ch>& slot = Slot(*ln, k);
    const View s = slot.view();
    if (s.size() > 3 && BeginsGR(s, '0', '7')) {
      RegName<Ch>(s[2] - Ch('0')).SetInto(slot);
    } else {
      Set(ln, k, s.substr(0, 3));
    }
  }
  static void CutToReg(int line, int k) { CutToReg(RefOf(line), k); }
  static View OpcodeView(Ref ln) { return ln != nullptr ? ln->OpStr.view() : View(); }
  static View OpcodeView(int line) { return OpcodeView(RefOf(line)); }
  static Str Opcode(Ref ln) { return Str(OpcodeView(ln)); }
  static Str Opcode(int line) { return Str(OpcodeView(line)); }
  // The opcode's number, 0 where the opcode check did not number it.
  static uint8_t OpNr(Ref ln) { return ln != nullptr ? ln->OpNr : 0; }
  static uint8_t OpNr(int line) { return OpNr(RefOf(line)); }
  static int& FirstWord(Ref ln) { return ln != nullptr ? ln->FirstWord : Scratch(); }
  static int& FirstWord(int line) { return FirstWord(RefOf(line)); }
  static int& SecondWord(Ref ln) { return ln != nullptr ? ln->SecondWord : Scratch(); }
  static int& SecondWord(int line) { return SecondWord(RefOf(line)); }
  static int& WordKazu(Ref ln) { return ln != nullptr ? ln->word_kazu : Scratch(); }
  static int& WordKazu(int line) { return WordKazu(RefOf(line)); }
  static int& OprndKazu(Ref ln) { return ln != nullptr ? ln->OprndKazu : Scratch(); }
  static int& OprndKazu(int line) { return OprndKazu(RefOf(line)); }
};

// NH: the rows of TCorrectScode (81 characters a slot, 21 an opcode).
struct AccNH {
  using Ch = char;
  using Str = std::string;
  using View = std::string_view;
  static constexpr bool kNH = true;
  static constexpr size_t kSlotRoom = 81;

  static bool HasLine(int line) { return line >= 0 && line < kNhLines; }
  // A row is named by its index: the checks hold it as the line records' checks hold
  // their record.
  using Ref = int;
  static Ref RefOf(int line) { return line; }
  static View Row(const char* row, size_t room) { return View(row, strnlen(row, room)); }
  static View ViewOf(int line, int k) {
    return HasLine(line) && k >= 0 && k <= 4 ? Row(CorrectScodeP->OprndChH[line][k], kSlotRoom) : View();
  }
  static Str Get(int line, int k) { return Str(ViewOf(line, k)); }
  // The text may be a view of the row itself.
  static void Set(int line, int k, View s) {
    if (!HasLine(line) || k < 0 || k > 4) return;
    char* row = CorrectScodeP->OprndChH[line][k];
    size_t n = std::min(s.size(), kSlotRoom - 1);
    if (n > 0) std::memmove(row, s.data(), n);
    row[n] = '\0';
  }
  static void CutToReg(int line, int k) { Set(line, k, ViewOf(line, k).substr(0, 3)); }
  static View OpcodeView(int line) { return HasLine(line) ? Row(CorrectScodeP->OpChH[line], 21) : View(); }
  static Str Opcode(int line) { return Str(OpcodeView(line)); }
  static Str Label(int line) { return HasLine(line) ? Str(Row(CorrectScodeP->LabelChH[line], 21)) : Str(); }
  static int& FirstWord(int line) { return HasLine(line) ? CorrectScodeP->FirstWordN[line] : Scratch(); }
  static int& SecondWord(int line) { return HasLine(line) ? CorrectScodeP->SecondWordN[line] : Scratch(); }
  static int& WordKazu(int line) { return HasLine(line) ? CorrectScodeP->word_kazu[line] : Scratch(); }
  static int& OprndKazu(int line) { return HasLine(line) ? CorrectScodeP->OprndKazuN[line] : Scratch(); }
};

// What a check leaves on a line and in the checking object. A shortcut a check takes
// for a common line must leave what every step of the check leaves.
template <class A>
struct LeftState {
  std::basic_string<typename A::Ch> ops[5];
  int first, second, words, oprnds, errors, warnings, memos;
  unsigned char comma, present;
  static LeftState Of(typename A::Ref rec) {
    const TCorrectScode& cs = *CorrectScodeP;
    LeftState s{{}, A::FirstWord(rec), A::SecondWord(rec), A::WordKazu(rec), A::OprndKazu(rec), cs.ErrorKazu,
                cs.WarningKazu, cs.MemoKazu, cs.OprndFlags.CommaAriFlagForNextOprnd, cs.OprndFlags.OprndAriFlag};
    for (int k = 0; k <= 4; ++k) s.ops[k] = std::basic_string<typename A::Ch>(A::ViewOf(rec, k));
    return s;
  }
  bool operator==(const LeftState&) const = default;
};

// After a shortcut the debug build takes the steps again: they must give `answer` and
// leave the line and the checking object as the shortcut left them.
template <class A, class Steps>
void AssertStepsAgree([[maybe_unused]] typename A::Ref rec, [[maybe_unused]] int answer,
                      [[maybe_unused]] Steps steps) {
#ifndef NDEBUG
  const LeftState<A> left = LeftState<A>::Of(rec);
  assert(steps() == answer && LeftState<A>::Of(rec) == left && "the steps leave another state");
#endif
}

template <class E>
struct AccOf {
  using type = Acc<E>;
};
template <>
struct AccOf<EngineNH> {
  using type = AccNH;
};
template <class E>
using AccT = typename AccOf<E>::type;

// Quoting as each engine has always quoted (the same text either way).
template <class E>
inline typename E::Str Quote(const typename E::Str& s) {
  if constexpr (E::wide) {
    return QuoteW(s);
  } else if constexpr (E::id == kEngNH) {
    return QuoteA(s);
  } else {
    return QuoteLocA(s);
  }
}

// A record for the replay of the wide engines.
inline void StoreRecord(int kind, int storeHead, int line, const std::wstring& subject,
                        const std::vector<std::wstring>& lines) {
  MsgStoreP->Append(msg::Record(*CorrectScodeP, kind, storeHead, line, subject, lines));
}

}  // namespace chk
