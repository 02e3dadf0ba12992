// Conversions between the three encodings the program meets: CP932 (narrow text
// inside), UTF-16 units in wchar_t (wide text inside) and UTF-8 (everything outside).
// None of them fails: bytes that do not decode become U+FFFD, characters that CP932
// lacks become '?', as the Windows conversions substitute their default characters.
// Where the C runtime's conversion would fail instead, the caller asks IsValidCp932.
#pragma once
#include <string>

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

// A CP932 lead byte takes the next byte with it into one character.
inline bool IsCp932LeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

}  // namespace plat
