/*
 * Parses a signed integer from narrow or wide text by the rules of strtol, held to a 32-bit range.
 * One template does the work, and every public function only forwards to it, so strings and views
 * of both widths parse alike.
 */
#include "platform/Numbers.h"

namespace plat {
namespace {

// The value of a digit in any base up to 36. 99 marks a character that is no digit, so it fails
// every base test d >= base.
int DigitValue(unsigned c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'z') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'Z') return static_cast<int>(c - 'A' + 10);
  return 99;
}

bool IsSpace(unsigned c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

template <class Str>
int32_t ParseLong(const Str& s, size_t* endPos, int base, bool* overflow) {
  size_t i = 0, n = s.size();
  if (overflow) *overflow = false;
  while (i < n && IsSpace(static_cast<unsigned>(s[i]))) ++i;
  bool neg = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) {
    neg = s[i] == '-';
    ++i;
  }
  // A 0x prefix counts only when a hex digit follows it. In "0x" or "0xg" the 0 alone is the
  // number, and the x ends it.
  if ((base == 0 || base == 16) && i + 1 < n && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X') &&
      i + 2 < n && DigitValue(static_cast<unsigned>(s[i + 2])) < 16) {
    i += 2;
    base = 16;
  } else if (base == 0) {
    base = (i < n && s[i] == '0') ? 8 : 10;
  }
  int64_t value = 0;
  bool any = false, over = false;
  while (i < n) {
    int d = DigitValue(static_cast<unsigned>(s[i]));
    if (d >= base) break;
    any = true;
    if (!over) {
      value = value * base + d;
      // Adding stops once the value passes 2147483648, the size of INT32_MIN, so the 64-bit value
      // cannot overflow however many digits follow. The rest of the digits are still consumed, so
      // endPos lands after them.
      if (value > 2147483648LL) over = true;
    }
    ++i;
  }
  if (!any) {
    if (endPos) *endPos = 0;
    return 0;
  }
  if (endPos) *endPos = i;
  if (!neg && value > 2147483647LL) over = true;
  if (over) {
    if (overflow) *overflow = true;
    return neg ? INT32_MIN : INT32_MAX;
  }
  return static_cast<int32_t>(neg ? -value : value);
}

}  // namespace

int32_t StrToL32(const std::string& text, size_t* endPos, int base, bool* overflow) {
  return ParseLong(text, endPos, base, overflow);
}

int32_t WcsToL32(const std::wstring& text, size_t* endPos, int base, bool* overflow) {
  return ParseLong(text, endPos, base, overflow);
}

int32_t ToL32(std::string_view text, size_t* endPos, int base, bool* overflow) {
  return ParseLong(text, endPos, base, overflow);
}

int32_t ToL32(std::wstring_view text, size_t* endPos, int base, bool* overflow) {
  return ParseLong(text, endPos, base, overflow);
}

int32_t AtoL32(const std::string& text) {
  size_t end = 0;
  return StrToL32(text, &end, 10);
}

}  // namespace plat
