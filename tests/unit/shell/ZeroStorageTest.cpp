// The shared objects are built on zero storage without writing their large tables, so
// that a start costs none of their pages (shell/Globals.cpp). Zeros written on zeros
// leave nothing to see: here the objects are built on storage of another byte, and
// their large tables must still hold that byte afterwards. The tables are named where
// a test can say which one was written; besides, the objects are built all together as
// a start builds them, and every byte and page of their storage is looked at, so that
// a table no test names, and an object, are held too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "machine/Comet2.h"
#include "platform/Memory.h"
#include "shell/Globals.h"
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

constexpr size_t kPage = 4096;

size_t RoundUp(size_t n, size_t to) { return (n + to - 1) / to * to; }

// The shared objects built whole, as a start builds them: on storage of the marking byte
// that starts a page, as the program's holder does, so that each object lies on the
// pages it lies on at a start; the machine's arrays in a marked room of their own.
class MarkedGlobals {
 public:
  MarkedGlobals()
      : storage_(std::aligned_alloc(kPage, RoundUp(sizeof(Globals), kPage))),
        machineRoom_(MarkedRoom(Tcomet2::kArraysRoom)) {
    if (storage_ == nullptr) throw std::bad_alloc();
    std::memset(storage_, kMark, sizeof(Globals));
    asm volatile("" : : "r"(storage_) : "memory");
    globals_ = new (storage_) Globals(machineRoom_);
  }
  ~MarkedGlobals() {
    globals_->~Globals();
    std::free(storage_);
    std::free(machineRoom_);
  }
  MarkedGlobals(const MarkedGlobals&) = delete;
  MarkedGlobals& operator=(const MarkedGlobals&) = delete;

  const Globals& operator*() const { return *globals_; }
  // The bytes of [offset, offset + n) of the storage written by the building, and the
  // pages they lie on.
  size_t BytesWritten(size_t offset, size_t n) const { return Written(Base() + offset, n); }
  size_t PagesWritten(size_t offset, size_t n) const {
    size_t pages = 0;
    for (size_t page = offset / kPage * kPage; page < offset + n; page += kPage) {
      const size_t from = std::max(page, offset);
      pages += BytesWritten(from, std::min(page + kPage, offset + n) - from) != 0;
    }
    return pages;
  }

 private:
  const unsigned char* Base() const { return static_cast<const unsigned char*>(storage_); }
  void* storage_;
  void* machineRoom_;
  Globals* globals_;
};

// What a start may write of a shared object, in bytes and in pages, with the build's
// width of pointers and strings.
struct Bound {
  size_t bytes64;  // with 8-byte pointers
  size_t bytes32;  // with 4-byte pointers
  size_t pages64;
  size_t pages32;
  size_t Bytes() const { return sizeof(void*) == 8 ? bytes64 : bytes32; }
  size_t Pages() const { return sizeof(void*) == 8 ? pages64 : pages32; }
};

struct SharedObject {
  const char* name;
  size_t offset;
  size_t size;
  size_t align;
  Bound bound;
};

template <class T>
SharedObject Member(const Globals& g, T Globals::*member, const char* name, Bound bound) {
  const size_t offset =
      static_cast<size_t>(reinterpret_cast<const char*>(&(g.*member)) - reinterpret_cast<const char*>(&g));
  return {name, offset, sizeof(T), alignof(T), bound};
}

// What a start writes of each shared object, looked at over its whole storage without
// naming a table. A start writes only small fields (counts, names, heads, pointers)
// and, in the checking object, the NH number tables that every start sets, laid
// together to take the fewest pages. Each bound is what the object's start writes now,
// with some room, so that neither a table added nor a field moved needs this test
// changed, but a table cleared at start does:
//  - bytes: a few hundred of room, less than the smallest table a start leaves alone
//    (the checking object's 1200 bytes of literal words). A table of that size cleared,
//    or the first characters of as many rows written, goes past it; a few small fields
//    more do not;
//  - pages: one page of room, for a field moved over a page's edge. A table of three
//    pages or more written a byte a row (its rows emptied, as the objects' resets empty
//    theirs) goes past it, however few its rows.
// An object under a page writes at most the two pages it may lie across.
constexpr Bound kSmallObject{512, 512, 2, 2};

std::vector<SharedObject> SharedObjects(const Globals& g) {
  return {
      Member(g, &Globals::basicData, "basicData", {2048, 1536, 3, 3}),
      Member(g, &Globals::msgStore, "msgStore", {1536, 1024, 2, 2}),
      Member(g, &Globals::editorState, "editorState", kSmallObject),
      Member(g, &Globals::modeFlags, "modeFlags", kSmallObject),
      Member(g, &Globals::moziCode, "moziCode", kSmallObject),
      Member(g, &Globals::timeVcl, "timeVcl", kSmallObject),
      Member(g, &Globals::locale, "locale", kSmallObject),
      Member(g, &Globals::engineData, "engineData", {1536, 1024, 4, 3}),
      Member(g, &Globals::comet2, "comet2", kSmallObject),
      Member(g, &Globals::correctScode, "correctScode", {11 * 1024, 10 * 1024, 6, 7}),
      Member(g, &Globals::labelSpace, "labelSpace", kSmallObject),
  };
}

// Walks the objects in the order they lie: `f(end, next, before)` for the room from the
// end of each object (`before`, or the start of Globals) to the next one, and last to
// the end of Globals, which stands as an object at its size.
template <class F>
void ForEachRoomBetween(const Globals& g, F f) {
  std::vector<SharedObject> objects = SharedObjects(g);
  std::sort(objects.begin(), objects.end(),
            [](const SharedObject& a, const SharedObject& b) { return a.offset < b.offset; });
  objects.push_back({"the end of Globals", sizeof(Globals), 0, alignof(Globals), kSmallObject});
  size_t end = 0;
  const char* before = "the start of Globals";
  for (const SharedObject& o : objects) {
    f(end, o, before);
    end = o.offset + o.size;
    before = o.name;
  }
}

// The objects bounded are every member of Globals: laid by their offsets, each begins
// where the one before it ends (at its own alignment), and the last ends Globals. A
// member added without a bound leaves a gap, and fails here.
TEST(ZeroStorage, TheBoundsNameEverySharedObject) {
  const MarkedGlobals g;
  ForEachRoomBetween(*g, [](size_t end, const SharedObject& next, const char* before) {
    EXPECT_EQ(next.offset, RoundUp(end, next.align))
        << "Globals holds an object no bound names between " << before << " and " << next.name;
  });
}

// A member small enough to lie in the padding before an aligned object keeps every
// offset the test above compares; if its start writes anything, it is written here,
// where no object lies. One that writes nothing costs a start nothing.
TEST(ZeroStorage, NothingBetweenTheObjectsIsWritten) {
  const MarkedGlobals g;
  ForEachRoomBetween(*g, [&g](size_t end, const SharedObject& next, const char* before) {
    EXPECT_EQ(g.BytesWritten(end, next.offset - end), 0u) << "written between " << before << " and " << next.name;
  });
}

TEST(ZeroStorage, NoSharedObjectWritesMoreThanItsSmallFieldsTake) {
  const MarkedGlobals g;
  for (const SharedObject& o : SharedObjects(*g)) {
    EXPECT_LE(g.BytesWritten(o.offset, o.size), o.bound.Bytes()) << o.name << ": bytes written";
    EXPECT_LE(g.PagesWritten(o.offset, o.size), o.bound.Pages()) << o.name << ": pages written";
  }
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
