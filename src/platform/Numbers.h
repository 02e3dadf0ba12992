// Numbers parsed from text behave as a 32-bit long does on Windows, on every build.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// strtol with a 32-bit long: skips leading white space, takes a sign and digits of
// the base; out of range gives LONG_MIN/LONG_MAX of 32 bits and sets *overflow.
// *endPos is the index after the last digit used (0 when no digits were found).
int32_t StrToL32(const std::string& text, size_t* endPos, int base, bool* overflow = nullptr);
int32_t WcsToL32(const std::wstring& text, size_t* endPos, int base, bool* overflow = nullptr);
// The same over a text read in place, in either width.
int32_t ToL32(std::string_view text, size_t* endPos, int base, bool* overflow = nullptr);
int32_t ToL32(std::wstring_view text, size_t* endPos, int base, bool* overflow = nullptr);

// atol: the leading decimal number, 0 when there is none.
int32_t AtoL32(const std::string& text);

}  // namespace plat
