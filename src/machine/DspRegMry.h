// The register and memory dump files and the cells and helpers they are made of. The three
// writers (DspRegMry70NW, DspRegMry68NA, DspRegMry68NH) are declared in Comet2.h.
#pragma once
#include <string>

#include "machine/Comet2.h"

// One 16-bit word as the dump shows it: character, hexadecimal, unsigned, signed
// and binary columns.
void DspMryWord(std::string& out, int word);
// The execution count of an address, right-aligned to the digits of MaxExeKazu.
void DspExeKazu(const Tcomet2& m, std::string& out, int adr);
// The local time of writing in the machine's language (English ends with a new line).
std::string GetCreateTimeStr(const Tcomet2& m);
// The three lines that ask for a monospaced font.
void DspFontAdvice(std::string& out);

// The labels of the lines at an absolute address, joined by one blank.
std::wstring GetLabelsAtAdrW(int adr);  // vecSrcW
std::string GetLabelsAtAdrA(int adr);   // vecSrcA
// The AP/NA line whose words, or literal, cover an address; -1 for none.
int GetLineOfAdrNA(int adr);
