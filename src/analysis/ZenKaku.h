// Word checks for characters CASL II does not allow in one word: a full-width
// (two-byte) character or the full-width blank U+3000 (CP932 bytes 81 40). Each report
// goes out at once in the language of the checking object and counts one error on it;
// some members also keep a message record for the replay.
#pragma once
#include <cstdint>
#include <string>

class TCorrectScode;

// Character family: 1 every character takes one byte; -2 a two-byte character was
// reported; 0 an empty word or a byte that starts no valid character before any
// two-byte one (nothing reported). The tag / caller texts are accepted and not used.
int AnalystZenKakuMoziStrA(TCorrectScode& cs, std::string word, unsigned int line, std::string tag = {});
int AnalystZenKMoziA(TCorrectScode& cs, const char* word, unsigned int line, std::string caller = {});
int AnalystZenKakuMoziStrW(TCorrectScode& cs, std::wstring word, unsigned int line, std::wstring tag = {});
int ZenKakuMoziAnalyst(TCorrectScode& cs, const wchar_t* word, int line, std::wstring caller = {});

// Blank family. ZenKakuSpaceAnalyst: true after a reported full-width blank (the
// narrow text is looked at in its wide form); false for null, empty or clean text.
bool ZenKakuSpaceAnalyst(TCorrectScode& cs, const char* text, int line);
bool ZenKakuSpaceAnalyst(TCorrectScode& cs, const wchar_t* text, int line);
// The 0-based byte position of the first 81 40, else 0 (a word that begins with one is
// reported and still gives 0).
int64_t AnalystZenKSpace20NA(TCorrectScode& cs, std::string word, unsigned int line);
// The 0-based position of the first U+3000, or 1 when it is the first character, so
// that every find is positive; 0 when there is none.
int64_t ZenKakuSpaceAnalystNW(TCorrectScode& cs, std::wstring word, unsigned int line);
int64_t CkZenSpaceOfCopyW(TCorrectScode& cs, std::wstring word, int line);
