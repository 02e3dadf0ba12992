// The engine traits. Most operations of the assembler come in up to six members that
// differ only in the text type, the line records, the console stream, whether message
// records are kept and which column of a message table they print. A family is one
// template over these traits; each named member is a one-line instantiation.
// Members whose algorithm really differs (most of NH) are written apart.
#pragma once
#include <ostream>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Console.h"
#include "store/BasicData.h"
#include "store/Records.h"

// Column of an engine in a family's [engine][language] message table.
enum EngineId { kEngNWW = 0, kEngNaW = 1, kEngWP = 2, kEngAP = 3, kEngNA = 4, kEngNH = 5, kEngineCount = 6 };

template <class Ch>
struct LineStoreTraits;

template <>
struct LineStoreTraits<wchar_t> {
  using Char = wchar_t;
  using Str = std::wstring;
  using Line = SrcDataW;
  using Prg = PrgDataW;
  static SrcLinesW& Lines() { return BasicDataP->vecSrcW; }
  static std::vector<PrgDataW>& Prgs() { return BasicDataP->vecPrgW; }
  static std::wostream& Con() { return plat::ConW(); }
};

template <>
struct LineStoreTraits<char> {
  using Char = char;
  using Str = std::string;
  using Line = SrcDataA;
  using Prg = PrgDataA;
  static SrcLinesA& Lines() { return BasicDataP->vecSrcA; }
  static std::vector<PrgDataA>& Prgs() { return BasicDataP->vecPrgA; }
  static std::ostream& Con() { return plat::ConA(); }
};

// The engines that hold their lines in line records. Whether a check also appends a
// message record for the replay is the family's own affair. `heapOperands`: the operand storage is the AP/WP buffers (...ChHP, Oprnd1Str..),
// else the NA/NW rows (...ChH, Split1Str..).
template <class Ch, EngineId Id, bool HeapOperands>
struct EngineTraits : LineStoreTraits<Ch> {
  static constexpr EngineId id = Id;
  static constexpr bool heapOperands = HeapOperands;
  static constexpr bool wide = sizeof(Ch) > 1;
};

// NWW and NaW share every check; the drivers tell them apart.
using EngineNWW = EngineTraits<wchar_t, kEngNWW, false>;
using EngineNaW = EngineTraits<wchar_t, kEngNaW, false>;
using EngineWP = EngineTraits<wchar_t, kEngWP, true>;
using EngineAP = EngineTraits<char, kEngAP, true>;
using EngineNA = EngineTraits<char, kEngNA, false>;

// The member of engine Id among one entry per engine, given in the order of EngineId
// (NWW, NaW, WP, AP, NA, NH): the one way a family goes from an engine to the member,
// message column or table it names for it. The choice is made when the family is
// compiled, so a member is called directly; each entry may have a signature of its own.
// What the choice answers lives until the end of the expression that makes it.
template <EngineId Id, class... PerEngine>
constexpr decltype(auto) PickEngine(PerEngine&&... perEngine) {
  static_assert(sizeof...(PerEngine) == kEngineCount, "one entry per engine");
  return std::get<Id>(std::forward_as_tuple(std::forward<PerEngine>(perEngine)...));
}

// The entry of an engine that has no such member: calling it does nothing.
struct NoMember {
  template <class... Args>
  constexpr int operator()(Args&&...) const {
    return 0;
  }
};
inline constexpr NoMember kNoMember{};

// Where the engine is known only as a value (the hand-on from a lower floor): f called
// with the engine as a compile-time constant (std::integral_constant<EngineId, id>), so
// it can pick with PickEngine; what f answers, or an empty answer for no engine.
template <class F>
decltype(auto) OnEngine(EngineId id, F f) {
  switch (id) {
    case kEngNWW: return f(std::integral_constant<EngineId, kEngNWW>{});
    case kEngNaW: return f(std::integral_constant<EngineId, kEngNaW>{});
    case kEngWP: return f(std::integral_constant<EngineId, kEngWP>{});
    case kEngAP: return f(std::integral_constant<EngineId, kEngAP>{});
    case kEngNA: return f(std::integral_constant<EngineId, kEngNA>{});
    case kEngNH: return f(std::integral_constant<EngineId, kEngNH>{});
    default: return decltype(f(std::integral_constant<EngineId, kEngNWW>{}))();
  }
}

// The lines a per-program pass works on: from the program's START line up to, not
// including, its END line, kept inside the line store. False for a program that does
// not exist.
template <class E>
bool PrgLines(int prg, int& from, int& to) {
  auto& prgs = E::Prgs();
  if (prg < 0 || static_cast<size_t>(prg) >= prgs.size()) return false;
  int size = static_cast<int>(E::Lines().size());
  from = prgs[static_cast<size_t>(prg)].StartLine < 0 ? 0 : prgs[static_cast<size_t>(prg)].StartLine;
  to = prgs[static_cast<size_t>(prg)].EndLine > size ? size : prgs[static_cast<size_t>(prg)].EndLine;
  return true;
}

// The lines of a per-program pass that takes the END line too: from the program's START
// line to its END line, both included, kept inside the line store. False for a program
// that does not exist or has no line in the store.
template <class E>
bool PrgLinesWithEnd(int prg, int& first, int& last) {
  auto& prgs = E::Prgs();
  if (prg < 0 || static_cast<size_t>(prg) >= prgs.size()) return false;
  first = prgs[static_cast<size_t>(prg)].StartLine;
  last = prgs[static_cast<size_t>(prg)].EndLine;
  if (first < 0) first = 0;
  const int n = static_cast<int>(E::Lines().size());
  if (last >= n) last = n - 1;
  return first <= last;
}

// NH keeps its lines in fixed rows of TEngineData/TBasicData/TCorrectScode and has
// no line records; its members name it for the text tables only.
struct EngineNH {
  using Char = char;
  using Str = std::string;
  static constexpr EngineId id = kEngNH;
  static constexpr bool wide = false;
  static std::ostream& Con() { return plat::ConA(); }
};
