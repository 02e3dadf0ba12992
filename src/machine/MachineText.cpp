#include "machine/MachineText.h"

#include <cstdio>
#include <vector>

namespace mtext {

std::string Dec(long long v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%lld", v);
  return buf;
}

std::string Hex(unsigned v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%X", v);
  return buf;
}

std::string Hex4(unsigned v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04X", v);
  return buf;
}

std::string Right(const std::string& t, int w) {
  if (w <= 0 || t.size() >= static_cast<size_t>(w)) return t;
  return std::string(static_cast<size_t>(w) - t.size(), ' ') + t;
}

std::string Left(const std::string& t, int w) {
  if (w <= 0 || t.size() >= static_cast<size_t>(w)) return t;
  return t + std::string(static_cast<size_t>(w) - t.size(), ' ');
}

std::string Fill(std::string_view fmt, std::initializer_list<std::string_view> args) {
  std::vector<std::string_view> a(args);
  std::string out;
  out.reserve(fmt.size() + 32);
  for (size_t i = 0; i < fmt.size(); ++i) {
    if (fmt[i] == '%' && i + 1 < fmt.size() && fmt[i + 1] >= '1' && fmt[i + 1] <= '9') {
      size_t k = static_cast<size_t>(fmt[i + 1] - '1');
      if (k < a.size()) out += a[k];
      ++i;
    } else {
      out.push_back(fmt[i]);
    }
  }
  return out;
}

}  // namespace mtext
