// The shared objects are built on zero storage without writing their large tables, so
// that a start costs none of their pages (shell/Globals.cpp). Zeros written on zeros
// leave nothing to see: here each object is built on storage of another byte, and its
// large tables must still hold that byte afterwards. The tables are named where a test
// can say which one was written; besides, every byte of the storage is looked at, so
// that a table no test names is held too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "machine/Comet2.h"
#include "platform/Memory.h"
#include "shell/EditorState.h"
#include "shell/ModeFlags.h"
#include "shell/TimeVcl/TimeVcl.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/EngineData.h"
#include "store/MoziCode/MoziCode.h"
#include "store/MsgStore.h"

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

// The bytes of [from, from + n) that no longer hold the mark: what was written there.
size_t Written(const void* from, size_t n) {
  const auto* b = static_cast<const unsigned char*>(from);
  return static_cast<size_t>(std::count_if(b, b + n, [](unsigned char c) { return c != kMark; }));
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

// Builds the object on marks and counts what it wrote of itself.
template <class T, class... Args>
size_t WrittenBuilding(Args... args) {
  const auto t = BuiltOnMarks<T>(args...);
  return Written(t.get(), sizeof(T));
}

// What a start writes of each shared object, counted over its whole storage without
// naming a table. A start writes only small fields (counts, names, heads, pointers)
// and, in the checking object, the NH number tables that every start sets, laid
// together to take the fewest pages. What may be written is bounded by bytes, not by
// which bytes they are, so that neither a table added nor a field moved needs this
// test changed: each bound is what the object's start writes now, with the build's
// width of pointers and strings, and a few hundred bytes of room, less than the
// smallest table a start leaves alone (the checking object's 1200 bytes of literal
// words). A table of that size cleared at start, or the first characters of as many
// rows written, goes past it; a few small fields more do not.
TEST(ZeroStorage, NoSharedObjectWritesMoreThanItsSmallFieldsTake) {
  struct Object {
    const char* name;
    size_t (*written)();
    size_t bound64;  // with 8-byte pointers
    size_t bound32;  // with 4-byte pointers
  };
  const Object objects[] = {
      {"TCorrectScode", [] { return WrittenBuilding<TCorrectScode>(TCorrectScode::OnZeroedStorage{}); }, 11 * 1024,
       10 * 1024},
      {"TBasicData", [] { return WrittenBuilding<TBasicData>(TBasicData::OnZeroedStorage{}); }, 2048, 1536},
      {"TEngineData", [] { return WrittenBuilding<TEngineData>(TEngineData::OnZeroedStorage{}); }, 1536, 1024},
      {"Tcomet2",
       [] {
         const std::unique_ptr<void, void (*)(void*)> room(MarkedRoom(Tcomet2::kArraysRoom), std::free);
         return WrittenBuilding<Tcomet2>(Tcomet2::OnZeroedStorage{room.get()});
       },
       512, 512},
      {"TMsgStore", [] { return WrittenBuilding<TMsgStore>(); }, 1536, 1024},
      {"EditorState", [] { return WrittenBuilding<EditorState>(); }, 512, 512},
      {"TModeFlags", [] { return WrittenBuilding<TModeFlags>(); }, 512, 512},
      {"TMoziCode", [] { return WrittenBuilding<TMoziCode>(); }, 512, 512},
      {"TTimeVcl", [] { return WrittenBuilding<TTimeVcl>(); }, 512, 512},
      {"TLabelSpace", [] { return WrittenBuilding<TLabelSpace>(); }, 512, 512},
  };
  for (const Object& o : objects) EXPECT_LE(o.written(), sizeof(void*) == 8 ? o.bound64 : o.bound32) << o.name;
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
  // Nor anything else of its room, named here or not.
  EXPECT_EQ(Written(room.get(), Tcomet2::kArraysRoom), 0u);
  InitComet2(*m);
  EXPECT_UNWRITTEN(m->Mry);
  EXPECT_UNWRITTEN(m->ExeKazu);
  EXPECT_UNWRITTEN(m->AdrLineMap.held);
  // Of all its room the first clearing writes the small stack alone.
  const auto* stack = reinterpret_cast<const char*>(m->StackArea.data());
  const auto* start = static_cast<const char*>(room.get());
  const size_t before = static_cast<size_t>(stack - start);
  const size_t after = before + sizeof m->StackArea;
  EXPECT_EQ(Written(start, before), 0u);
  EXPECT_EQ(Written(start + after, Tcomet2::kArraysRoom - after), 0u);
}

// The program's own machine has its arrays in zero storage of their own, on a 2 MB
// boundary, where the huge page it asks for can lie.
TEST(ZeroStorage, TheProgramsMachineHasItsArraysOnAHugePageBoundary) {
  EXPECT_EQ(reinterpret_cast<uintptr_t>(Comet2P->Mry.data()) % plat::kLargeBlock, 0u);
}

}  // namespace
