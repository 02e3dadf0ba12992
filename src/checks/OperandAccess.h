// What every operand check needs of an engine, in one shape: the operand texts of a
// line (slot 0 the operand field, 1 to 4 the operands), the line's words, the message
// heads in the language of TCorrectScode and the texts in both widths. The checks are
// templates over the engine traits; NH's fixed rows answer through the same shape.
#pragma once
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "checks/AnalysisCalls.h"
#include "store/CorrectScode.h"
#include "store/Engines.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace chk {

// One message text in both widths; TX("...") writes it once.
struct Tx {
  const char* a;
  const wchar_t* w;
};
#define TX(s) ::chk::Tx{s, L##s}

template <class Ch>
inline const Ch* Pick(const Tx& t) {
  if constexpr (sizeof(Ch) == 1) {
    return t.a;
  } else {
    return t.w;
  }
}

inline bool En() { return CorrectScodeP->LangFlag != 0; }
inline int LangIx() { return En() ? 1 : 0; }

template <class Ch>
inline std::basic_string<Ch> Num(int n) {
  if constexpr (sizeof(Ch) == 1) {
    return IntToStrA(n);
  } else {
    return IntToWStr(n);
  }
}

// "Error : line 12: " or "エラー： 12 行目： " for the line index 11.
template <class Ch>
inline std::basic_string<Ch> LineHead(MsgKind k, int line) {
  const TCorrectScode& cs = *CorrectScodeP;
  const int kind = static_cast<int>(k) + (En() ? 6 : 0);
  std::basic_string<Ch> h;
  if constexpr (sizeof(Ch) == 1) {
    h = cs.HeadA[kind];
    if (En()) return h + cs.HeadA[10] + Num<Ch>(line + 1) + ": ";
    return h + Num<Ch>(line + 1) + cs.HeadA[4];
  } else {
    h = cs.HeadW[kind];
    if (En()) return h + cs.HeadW[10] + Num<Ch>(line + 1) + L": ";
    return h + Num<Ch>(line + 1) + cs.HeadW[4];
  }
}

// A character test that reads a text past its end as the terminator.
template <class S>
inline auto At(const S& s, size_t i) -> typename S::value_type {
  return i < s.size() ? s[i] : typename S::value_type();
}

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

// The operands and words of a line of an engine with line records.
template <class E>
struct Acc {
  using Ch = typename E::Char;
  using Str = typename E::Str;
  static constexpr bool kNH = false;

  static bool HasLine(int line) { return line >= 0 && static_cast<size_t>(line) < E::Lines().size(); }
  static auto& Ln(int line) { return E::Lines()[static_cast<size_t>(line)]; }
  static CompactStr<Ch>& Slot(int line, int k) {
    auto& ln = Ln(line);
    if constexpr (E::heapOperands) {
      return k == 0 ? ln.OprndComChHP : ln.OprndChHP(k);
    } else {
      return k == 0 ? ln.OprndComChH : ln.OprndChH(k);
    }
  }
  // Slots past 4 are empty.
  static Str Get(int line, int k) { return HasLine(line) && k >= 0 && k <= 4 ? Slot(line, k).str() : Str(); }
  static void Set(int line, int k, const Str& s) {
    if (HasLine(line) && k >= 0 && k <= 4) Slot(line, k) = s;
  }
  static Str Opcode(int line) { return HasLine(line) ? Ln(line).OpStr.str() : Str(); }
  static int& FirstWord(int line) { return HasLine(line) ? Ln(line).FirstWord : Scratch(); }
  static int& SecondWord(int line) { return HasLine(line) ? Ln(line).SecondWord : Scratch(); }
  static int& WordKazu(int line) { return HasLine(line) ? Ln(line).word_kazu : Scratch(); }
  static int& OprndKazu(int line) { return HasLine(line) ? Ln(line).OprndKazu : Scratch(); }
};

// NH: the rows of TCorrectScode (81 characters a slot, 21 an opcode).
struct AccNH {
  using Ch = char;
  using Str = std::string;
  static constexpr bool kNH = true;
  static constexpr size_t kSlotRoom = 81;

  static bool HasLine(int line) { return line >= 0 && line < kNhLines; }
  static Str Row(const char* row, size_t room) { return Str(row, strnlen(row, room)); }
  static Str Get(int line, int k) {
    return HasLine(line) && k >= 0 && k <= 4 ? Row(CorrectScodeP->OprndChH[line][k], kSlotRoom) : Str();
  }
  static void Set(int line, int k, const Str& s) {
    if (!HasLine(line) || k < 0 || k > 4) return;
    char* row = CorrectScodeP->OprndChH[line][k];
    size_t n = std::min(s.size(), kSlotRoom - 1);
    std::memcpy(row, s.data(), n);
    row[n] = '\0';
  }
  static Str Opcode(int line) { return HasLine(line) ? Row(CorrectScodeP->OpChH[line], 21) : Str(); }
  static Str Label(int line) { return HasLine(line) ? Row(CorrectScodeP->LabelChH[line], 21) : Str(); }
  static int& FirstWord(int line) { return HasLine(line) ? CorrectScodeP->FirstWordN[line] : Scratch(); }
  static int& SecondWord(int line) { return HasLine(line) ? CorrectScodeP->SecondWordN[line] : Scratch(); }
  static int& WordKazu(int line) { return HasLine(line) ? CorrectScodeP->word_kazu[line] : Scratch(); }
  static int& OprndKazu(int line) { return HasLine(line) ? CorrectScodeP->OprndKazuN[line] : Scratch(); }
};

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
  TMsgRecW rec;
  rec.Kind = kind;
  rec.Line = line;
  if (storeHead >= 0) rec.Head = MsgStoreP->Head(storeHead, CorrectScodeP->LangFlag);
  rec.Subject = subject;
  for (size_t i = 0; i < lines.size() && i < 9; ++i) rec.Text[i] = lines[i];
  MsgStoreP->Append(rec);
}

}  // namespace chk
