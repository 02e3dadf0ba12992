// Character literals (=' ... ') into one word per character: the address-operand
// check hands the literal text, from its opening apostrophe, and the line gets a new
// literal record with one character word per character.
#pragma once
#include <string_view>

// 0 when the record was made, -1 when the text is shorter than three characters.
int SetLiteCharConstMryInNWBD(int line, std::wstring_view text);
// The same on a narrow line; the length is counted in bytes.
int SetLiteCharConstMryInNABD(int line, std::string_view text);
