// The shared objects are built on zero storage without writing their large tables, so
// that a start costs none of their pages (shell/Globals.cpp). Zeros written on zeros
// leave nothing to see: here each object is built on storage of another byte, and its
// large tables must still hold that byte afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "machine/Comet2.h"
#include "platform/Memory.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/EngineData.h"

namespace {

constexpr unsigned char kMark = 0xA5;

// Storage of the marking byte, for an object to be built on.
void* MarkedRoom(size_t bytes) {
  void* room = std::malloc(bytes);
  if (room == nullptr) throw std::bad_alloc();
  std::memset(room, kMark, bytes);
  // The fill must stand although an object is built over it next.
  asm volatile("" : : "r"(room) : "memory");
  return room;
}

// Every byte of the table still holds the mark.
template <class Table>
bool Unwritten(const Table& t) {
  const auto* b = reinterpret_cast<const unsigned char*>(&t);
  return std::all_of(b, b + sizeof t, [](unsigned char c) { return c == kMark; });
}

template <class T>
using Built = std::unique_ptr<T, void (*)(T*)>;

template <class T, class... Args>
Built<T> BuiltOnMarks(Args... args) {
  return {new (MarkedRoom(sizeof(T))) T(args...), [](T* t) {
            t->~T();
            std::free(t);
          }};
}

#define EXPECT_UNWRITTEN(table) EXPECT_TRUE(Unwritten(table)) << #table " was written"

TEST(ZeroStorage, TheCheckingObjectWritesNoneOfItsNhTablesAndWordAreas) {
  const auto cs = BuiltOnMarks<TCorrectScode>(TCorrectScode::OnZeroedStorage{});
  EXPECT_UNWRITTEN(cs->LabelChH);
  EXPECT_UNWRITTEN(cs->OpChH);
  EXPECT_UNWRITTEN(cs->OprndChH);
  EXPECT_UNWRITTEN(cs->DcChH);
  EXPECT_UNWRITTEN(cs->DsNumChH);
  EXPECT_UNWRITTEN(cs->DcDsMry);
  EXPECT_UNWRITTEN(cs->LiteMry);
  EXPECT_UNWRITTEN(cs->MacroMry);
}

TEST(ZeroStorage, TheBasicAndEngineDataWriteNoneOfTheirNhRowsAndMaps) {
  const auto bd = BuiltOnMarks<TBasicData>(TBasicData::OnZeroedStorage{});
  EXPECT_UNWRITTEN(bd->ChHLine);
  EXPECT_UNWRITTEN(bd->ChHLineKept);
  EXPECT_UNWRITTEN(bd->LineToAdr);
  EXPECT_UNWRITTEN(bd->LineToWordKazu);
  EXPECT_UNWRITTEN(bd->AdrToLine);
  const auto ed = BuiltOnMarks<TEngineData>(TEngineData::OnZeroedStorage{});
  EXPECT_UNWRITTEN(ed->LineNrN);
  EXPECT_UNWRITTEN(ed->ChHLineRaw);
}

// The machine lays its arrays at the first 2 MB boundary of the room it is given and
// writes none of them, nor does the first clearing before a link: they are still the
// zeros the room started as.
TEST(ZeroStorage, TheMachineLaysItsArraysInItsRoomAndWritesNoneTillItsFirstLink) {
  const std::unique_ptr<void, void (*)(void*)> room(MarkedRoom(Tcomet2::kArraysRoom), std::free);
  const auto m = BuiltOnMarks<Tcomet2>(Tcomet2::OnZeroedStorage{room.get()});
  const auto at = reinterpret_cast<uintptr_t>(m->Mry.data());
  const auto from = reinterpret_cast<uintptr_t>(room.get());
  EXPECT_EQ(at % plat::kLargeBlock, 0u);
  EXPECT_GE(at, from);
  EXPECT_LE(reinterpret_cast<uintptr_t>(m->StackArea.data() + m->StackArea.size()), from + Tcomet2::kArraysRoom);
  EXPECT_UNWRITTEN(m->Mry);
  EXPECT_UNWRITTEN(m->ExeKazu);
  EXPECT_UNWRITTEN(m->AdrLineMap.held);
  EXPECT_UNWRITTEN(m->StackArea);
  InitComet2(*m);
  EXPECT_UNWRITTEN(m->Mry);
  EXPECT_UNWRITTEN(m->ExeKazu);
  EXPECT_UNWRITTEN(m->AdrLineMap.held);
}

// The program's own machine has its arrays in zero storage of their own, on a 2 MB
// boundary, where the huge page it asks for can lie.
TEST(ZeroStorage, TheProgramsMachineHasItsArraysOnAHugePageBoundary) {
  EXPECT_EQ(reinterpret_cast<uintptr_t>(Comet2P->Mry.data()) % plat::kLargeBlock, 0u);
}

}  // namespace
