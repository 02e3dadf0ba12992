#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "store/Engines.h"

namespace {

std::string Wide(std::wstring_view s) { return "wide " + std::to_string(s.size()); }
std::string Narrow(std::string_view s) { return "narrow " + std::to_string(s.size()); }

// The entry each engine's members are chosen by, through the value of its id.
std::string EntryOf(EngineId id) {
  return OnEngine(id, [](auto e) {
    return std::string(PickEngine<decltype(e)::value>("NWW", "NaW", "WP", "AP", "NA", "NH"));
  });
}

}  // namespace

TEST(Engines, EachEngineValueReachesItsOwnEntryAndNoEngineAnEmptyAnswer) {
  const struct {
    EngineId id;
    const char* entry;
  } kCases[] = {{kEngNWW, "NWW"}, {kEngNaW, "NaW"}, {kEngWP, "WP"}, {kEngAP, "AP"},
                {kEngNA, "NA"},   {kEngNH, "NH"},   {kEngineCount, ""}};
  for (const auto& c : kCases) EXPECT_EQ(EntryOf(c.id), c.entry) << c.id;
}

// Entries of different signatures: the one chosen is called with the engine's text; an
// engine without the member calls nothing and answers 0.
TEST(Engines, APickedMemberIsCalledWithItsOwnSignature) {
  EXPECT_EQ(PickEngine<kEngWP>(Wide, Wide, Wide, Narrow, Narrow, kNoMember)(std::wstring(L"GR1")), "wide 3");
  EXPECT_EQ(PickEngine<kEngNA>(Wide, Wide, Wide, Narrow, Narrow, kNoMember)(std::string("GR1,A")), "narrow 5");
  bool called = false;
  auto mark = [&called](int n) {
    called = true;
    return n;
  };
  EXPECT_EQ(PickEngine<kEngNH>(mark, mark, mark, mark, mark, kNoMember)(7), 0);
  EXPECT_FALSE(called);
  EXPECT_EQ(PickEngine<kEngAP>(mark, mark, mark, mark, mark, kNoMember)(7), 7);
  EXPECT_TRUE(called);
}
