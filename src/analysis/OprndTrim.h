// Cleaning the operand-and-comment text of the lines of a program before their
// operands are copied and split: the comment goes, tabs become blanks, blank runs
// shrink, blanks next to commas close up and both ends are trimmed. How a text is
// cleaned depends on the class of its opcode, so the opcode-class tests live here too.
#pragma once
#include <string>

// Opcode classes; each compares the whole mnemonic, case counting.
bool IsJumpOpA(const std::string& op);
bool IsJumpOpW(const std::wstring& op);
bool IsRAdrOpA(const std::string& op);
bool IsRAdrOpW(const std::wstring& op);
bool IsNoOprndOpW(const std::wstring& op);
bool IsNoOrOneOprndOpA(const std::string& op);
bool IsNoOrOneOprndOpW(const std::wstring& op);
bool IsAdrOprndOpW(const std::wstring& op);

// Text helpers: each takes a text and returns it edited. The quoted part is what
// stands between the first and the last apostrophe.
std::wstring TabToBlankW(std::wstring s);
std::string TabToBlankA(std::string s);
std::wstring SqueezeBlankW(std::wstring s);
std::string SqueezeBlankA(std::string s);
std::wstring CutBlankCommaW(std::wstring s);
std::string CutBlankCommaA(std::string s);
std::string CutBlankEqualA(std::string s);

// The lines of one program, START and END included, each cleaned once.
int TrimZenOprndComNW(int prg);
int TrimZenOprndComNACS(int prg);
// The lines of one program, after the last step of its pipeline, cleaned once more for
// each program that follows it in the file: each cleaning halves the blank runs of a
// no- or one-operand line again, and cleans a text the program's later steps changed
// (the DC words rewrite their list). The steps of the later programs never read these
// texts; the link and the dump do.
int TrimZenOprndComAgainNW(int prg);
int TrimZenOprndComAgainNACS(int prg);
// The operand text of the lines of one program, trimmed at both ends.
int TrimSrcLinesW(int prg);
int TrimSrcLinesA(int prg);

// A line without a comment takes its trimmed operand text as comment.
int SetComFromOprndComA(int line);
