#include "image/Labels.h"

std::vector<int> NextSameLabel(const std::vector<std::string_view>& labels) {
  return std::vector<int>(labels.size(), -1);
}
std::vector<int> NextSameLabel(const std::vector<std::wstring_view>& labels) {
  return std::vector<int>(labels.size(), -1);
}
std::string LabelDoubleTextA(int, int, int, const std::string&) { return {}; }
std::string LabelUnusedTextA(int, int, const std::string&) { return {}; }
