/*
 * Small text builders for numbers and padding: Dec, Hex and Hex4 print through snprintf into a
 * local buffer, and Right and Left pad with blanks to a width, returning the text unchanged when
 * it is already that wide or when the width is zero or negative.
 */
#include "machine/MachineText.h"

#include <cstdio>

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

}  // namespace mtext
