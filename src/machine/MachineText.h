// Number texts and message assembly shared by the run loops, the small operating
// system and the dump files. Messages are written whole, so no stream base or
// width is ever left behind on the console.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace mtext {

std::string Dec(long long v);
std::string Hex(unsigned v);   // upper-case hexadecimal without leading zeros
std::string Hex4(unsigned v);  // upper-case hexadecimal, at least four digits
// Right- and left-aligned in a field of w characters; a longer text is kept whole.
std::string Right(const std::string& t, int w);
std::string Left(const std::string& t, int w);

// A message text with its values: "%1" to "%9" stand for the arguments in order.
// '%' never occurs inside a CP932 character, so the scan is safe on any text.
std::string Fill(std::string_view fmt, std::initializer_list<std::string_view> args);

// Index of a message table's language column: 0 Japanese, 1 English.
inline int LangCol(int langFlag) { return langFlag == 0 ? 0 : 1; }

}  // namespace mtext
