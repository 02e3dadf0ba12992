// Conversions between the three encodings the program meets: CP932 (narrow text
// inside), UTF-16 units in wchar_t (wide text inside) and UTF-8 (everything outside).
// None of them fails: bytes that do not decode become U+FFFD, characters that CP932
// lacks become '?', as the Windows conversions substitute their default characters.
// Where the C runtime's conversion would fail instead, the caller asks IsValidCp932.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

std::wstring Cp932ToWide(const std::string& cp932);
std::string WideToCp932(const std::wstring& utf16);
std::wstring Utf8ToWide(const std::string& utf8);
std::string WideToUtf8(const std::wstring& utf16);
std::string Cp932ToUtf8(const std::string& cp932);
std::string Utf8ToCp932(const std::string& utf8);
std::wstring Utf16BytesToWide(std::string_view bytes, bool bigEndian);

// True when the C runtime's multibyte conversion under code page 932 takes the whole
// text: no lead byte ends it, each lead byte has a trail byte, and each pair is a
// character of the code page. Every byte that stands alone is a character there.
bool IsValidCp932(std::string_view text);

// True when every byte sequence of the text is valid UTF-8.
bool IsValidUtf8(std::string_view text);

namespace detail {
int Cp932CharLenAbove7F(std::string_view text, size_t i);
}

// How many bytes the CP932 character that begins at `i` takes, as the conversions read
// it, and as the C runtime's mblen answers under code page 932: 1 for a single byte
// (every byte that is no lead byte, the five the host's converter lacks too), 2 for a
// lead byte and the byte after it where the pair is a character of the code page, -1
// where no character begins: a lead byte at the end of the text, or before a byte it
// makes no character with (the conversions then read the next byte afresh). The one
// answer every scan of narrow text asks; a NUL is a character of one byte here.
inline int Cp932CharLen(std::string_view text, size_t i) {
  return static_cast<unsigned char>(text[i]) < 0x80 ? 1 : detail::Cp932CharLenAbove7F(text, i);
}

// How far a scan moves from `i`: past the character there, or past one byte where none
// begins, as the conversions move.
inline size_t Cp932Step(std::string_view text, size_t i) {
  const int n = Cp932CharLen(text, i);
  return n > 0 ? static_cast<size_t>(n) : 1;
}

}  // namespace plat
