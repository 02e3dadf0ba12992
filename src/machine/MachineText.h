// Number texts shared by the run loops, the small operating system and the dump
// files. Messages are written whole, so no stream base or width is ever left behind
// on the console.
#pragma once
#include <string>

namespace mtext {

std::string Dec(long long v);
std::string Hex(unsigned v);   // upper-case hexadecimal without leading zeros
std::string Hex4(unsigned v);  // upper-case hexadecimal, at least four digits
// Right- and left-aligned in a field of w characters; a longer text is kept whole.
std::string Right(const std::string& t, int w);
std::string Left(const std::string& t, int w);

}  // namespace mtext
