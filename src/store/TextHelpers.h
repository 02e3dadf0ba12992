// Small text tools every stage uses to build messages and test operands.
// Narrow text is CP932, wide text UTF-16 units; none of them keeps state.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Trimming
std::string TrimLeftA(std::string s);
std::string TrimRightA(std::string s);
std::string TrimA(std::string s);
std::wstring TrimLeftW(std::wstring s);
std::wstring TrimRightW(std::wstring s);
std::wstring TrimW(std::wstring s);
std::wstring TrimZenW(std::wstring s);
std::string TrimZenA(std::string s);
void TrimBlankChH(char* buf, size_t size);
void TrimBlankChH(std::string& text);  // the same on an owned text

// Quoting: a blank, a double quote, the text, a double quote, a blank.
std::string QuoteA(std::string s);
std::string QuoteLocA(std::string s);
std::wstring QuoteW(std::wstring s);
std::wstring QuoteLocW(std::wstring s);

// Numbers
std::string IntToStrA(int n);
std::wstring IntToWStr(int n);
std::wstring IntToStrW(int n);
std::string GetOrdinalStrA(long long n);
std::wstring GetOrdinalStrW(int n);

// Conversions between the narrow code page (CP932) and wide text.
std::wstring MbStrToWStr(std::string s);
std::string WCsToMbStr(std::wstring s);
unsigned int MbChToNewWCs(size_t size, wchar_t* dst, const char* src);
wchar_t* wcsCopyTLStd(wchar_t* dst, size_t size, const wchar_t* src);
char* StrCpyRet(char* dst, size_t size, const char* src);
int WCsLen(const wchar_t* s);

// Character tests and finders
bool IsBlankW(wchar_t c);
int FindNonAlNumCapA(std::string_view s);
int CkMoziAlNumCapW(std::wstring_view s);
int FindSmallLetterA(std::string s);
int CkMoziSmallW(std::wstring s);
int CkMozi10NA(std::string s);
int CkMoziHexW(std::wstring s);
int CkMozi20ACS(const char* s);
int CkMozi20WCS(const wchar_t* s);
int CkMoziSmall(const char* s);

// Place-text sinks
void DiscardSrcPath(std::string path);
std::string GetEmptyStrOfPath(std::string path);
