#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "store/CompactStr.h"
#include "store/TextPool.h"

namespace {

// Blocks of every size, pooled and not, filled at once: no block may overlap another,
// and a block given back serves again with all its bytes.
TEST(TextPool, BlocksOfEverySizeHoldTheirBytes) {
  for (int round = 0; round < 2; ++round) {
    std::vector<std::pair<char*, size_t>> blocks;
    for (size_t bytes = 1; bytes <= textpool::kMaxPooled + 40; ++bytes) {
      for (int k = 0; k < 3; ++k) {
        char* b = textpool::Get(bytes);
        std::memset(b, static_cast<int>((bytes * 3 + k) & 0xFF), bytes);
        blocks.emplace_back(b, bytes);
      }
    }
    for (size_t i = 0; i < blocks.size(); ++i) {
      const auto [b, bytes] = blocks[i];
      const char want = static_cast<char>((bytes * 3 + i % 3) & 0xFF);
      for (size_t j = 0; j < bytes; ++j) ASSERT_EQ(b[j], want) << bytes;
    }
    for (auto [b, bytes] : blocks) textpool::Put(b, bytes);
  }
}

// Texts made, changed and dropped in great numbers keep their own characters.
TEST(TextPool, ManyTextsStayApart) {
  std::vector<CompactStr<wchar_t>> texts(5000);
  for (size_t i = 0; i < texts.size(); ++i) texts[i] = std::wstring(i % 70 + 1, static_cast<wchar_t>(L'A' + i % 26));
  for (size_t i = 0; i < texts.size(); i += 2) texts[i].clear();
  for (size_t i = 0; i < texts.size(); i += 2) texts[i] = std::wstring(i % 90 + 1, L'#');
  for (size_t i = 0; i < texts.size(); ++i) {
    const std::wstring want = i % 2 == 0 ? std::wstring(i % 90 + 1, L'#') : std::wstring(i % 70 + 1, static_cast<wchar_t>(L'A' + i % 26));
    ASSERT_EQ(texts[i].view(), want) << i;
  }
}

}  // namespace
