#include <string>

#include "platform/CodePage.h"
#include "platform/Locale.h"
#include "store/ReadSrc.h"

namespace {
// The conversions take their input as a C string: an embedded NUL ends it.
std::string UpToNul(const std::string& s) { return s.substr(0, s.find('\0')); }
}  // namespace

std::wstring utf_16_to_shift_jis(const std::string& line) { return plat::Cp932ToWide(UpToNul(line)); }

// UTF-8 decoding substitutes U+FFFD for bad bytes and never fails, so the fallback to
// the narrow code page that a failed conversion would take is never needed.
std::wstring Utf8ToWStr(const std::string& utf8) {
  plat::SetUserLocale();
  return plat::Utf8ToWide(UpToNul(utf8));
}

std::string Utf8ToAnsiStr(const std::string& utf8) {
  plat::SetUserLocale();
  return plat::WideToCp932(plat::Utf8ToWide(UpToNul(utf8)));
}
