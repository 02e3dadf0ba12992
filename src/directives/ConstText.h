// Constant texts met in address operands: the characters an address constant may
// hold, hexadecimal constants ("#" and four digits) and decimal constants (an optional
// sign and digits), their checks and their values. The address checks of every engine
// and the DC constants call them; each check prints its fault at once and counts it
// on the checking object; the wide ones also keep a message record for the replay.
#pragma once
#include <cstddef>
#include <string>

class TCorrectScode;

// Whether the text holds a character outside "0"-"9" and "A"-"Z"; pos receives the
// 0-based index of the first such character, or npos when there is none.
bool FindNonAdrConstMoziA(std::string text, size_t& pos);
bool FindNonAdrConstMoziW(std::wstring text, size_t& pos);

// The same, reported (narrow: a line of its own without head; wide: with head, line
// number and a record). 1 when found and reported, else 0.
int DetNonAdrConstMoziPosAW(TCorrectScode& cs, std::string text, size_t& pos);
int DetNonAdrConstMoziPosAW(TCorrectScode& cs, std::wstring text, int line, size_t& pos);

// Hexadecimal constant "#" and exactly four of "0123456789ABCDEF": 0; -1 a character
// outside the set, -2 more than four, -3 nothing after "#", -4 one to three.
// k is the constant's 0-based number shown in the messages.
int CkHexConstG(TCorrectScode& cs, std::wstring text, int line, int k);
int CkHexConstGA(TCorrectScode& cs, std::string text, int line, int k);
// The value of a hexadecimal constant text (0 to 65535 for four digits); a text
// shorter than two characters gives its length.
int HexStrToIntG(TCorrectScode& cs, std::wstring text, int line, int k);
int HexStrToIntGA(TCorrectScode& cs, std::string text, int line, int k);

// Decimal constant: an optional sign and digits only: 0, else -1 (reported).
int CkDecConstG(TCorrectScode& cs, std::wstring text, int line, int k);
int CkDecConstGA(TCorrectScode& cs, std::string text, int line, int k);
// The value as read (32-bit, not cut to 16 bits); outside -32768..32767 a warning.
int DecStrToIntG(TCorrectScode& cs, std::wstring text, int line, int k);
int DecStrToIntGA(TCorrectScode& cs, std::string text, int line, int k);
