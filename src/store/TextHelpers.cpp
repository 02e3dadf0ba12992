#include "store/TextHelpers.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <cwchar>

#include "platform/CodePage.h"
#include "platform/Console.h"
#include "platform/Locale.h"
#include "store/MsgKit.h"

namespace {
template <class Str>
Str TrimLeftBT(Str s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  // In place: the text handed in is ours, and most texts have nothing to cut.
  if (i > 0) s.erase(0, i);
  return s;
}
template <class Str>
Str TrimRightBT(Str s) {
  size_t n = s.size();
  while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\t')) --n;
  if (n != s.size()) s.resize(n);
  return s;
}
template <class Str>
Str TrimBT(Str s) {
  return TrimRightBT(TrimLeftBT(std::move(s)));
}
}  // namespace

std::string TrimLeftA(std::string s) { return TrimLeftBT(std::move(s)); }
std::string TrimRightA(std::string s) { return TrimRightBT(std::move(s)); }
std::string TrimA(std::string s) { return TrimBT(std::move(s)); }
std::wstring TrimLeftW(std::wstring s) { return TrimLeftBT(std::move(s)); }
std::wstring TrimRightW(std::wstring s) { return TrimRightBT(std::move(s)); }
std::wstring TrimW(std::wstring s) { return TrimBT(std::move(s)); }

// Tabs go only at the left: a tab that ends a text is kept on purpose.
std::wstring TrimZenW(std::wstring s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == L' ' || s[i] == L'\x3000' || s[i] == L'\t')) ++i;
  size_t n = s.size();
  while (n > i && (s[n - 1] == L' ' || s[n - 1] == L'\x3000')) --n;
  s.resize(n);
  s.erase(0, i);
  return s;
}

// Walks CP932 characters, not bytes, so a trail byte 0x40 or 0x81 inside another
// character is never taken for half of a full-width blank.
std::string TrimZenA(std::string s) {
  auto charLen = [&s](size_t i) { return plat::Cp932Step(s, i); };
  auto isZenBlank = [&s](size_t i, size_t len) {
    return len == 2 && static_cast<unsigned char>(s[i]) == 0x81 && s[i + 1] == '\x40';
  };
  size_t begin = 0;
  while (begin < s.size()) {
    size_t len = charLen(begin);
    if (!(s[begin] == ' ' || s[begin] == '\t' || isZenBlank(begin, len))) break;
    begin += len;
  }
  // The end of the last character that is no blank (tabs count as kept).
  size_t end = begin;
  for (size_t i = begin; i < s.size();) {
    size_t len = charLen(i);
    if (!(s[i] == ' ' || isZenBlank(i, len))) end = i + len;
    i += len;
  }
  s.resize(end);
  s.erase(0, begin);
  return s;
}

void TrimBlankChH(char* buf, size_t size) {
  if (buf == nullptr || size == 0) return;
  size_t len = strnlen(buf, size);
  if (len == 0) return;
  if (len == size) {
    // No terminator inside the room: keep the buffer a C string before trimming.
    buf[size - 1] = '\0';
    --len;
  }
  size_t b = 0;
  while (b < len && buf[b] == ' ') ++b;
  size_t e = len;
  while (e > b && buf[e - 1] == ' ') --e;
  std::memmove(buf, buf + b, e - b);
  buf[e - b] = '\0';
}

void TrimBlankChH(std::string& text) {
  size_t b = text.find_first_not_of(' ');
  if (b == std::string::npos) {
    text.clear();
    return;
  }
  size_t e = text.find_last_not_of(' ');
  text = text.substr(b, e - b + 1);
}

std::string QuoteA(std::string s) { return " \"" + s + "\" "; }
std::string QuoteLocA(std::string s) {
  plat::SetUserLocale();
  return QuoteA(std::move(s));
}
std::wstring QuoteW(std::wstring s) { return L" \"" + s + L"\" "; }
std::wstring QuoteLocW(std::wstring s) {
  plat::SetUserLocale();
  return QuoteW(std::move(s));
}

std::string IntToStrA(int n) {
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof buf, n);
  return std::string(buf, r.ptr);
}
// Digits and a minus sign are the same in every encoding.
std::wstring IntToWStr(int n) {
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof buf, n);
  return std::wstring(buf, r.ptr);
}
std::wstring IntToStrW(int n) { return IntToWStr(n); }

std::string GetOrdinalStrA(long long n) {
  if (n == 1) return "1st";
  if (n == 2) return "2nd";
  if (n == 3) return "3rd";
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, n);
  return std::string(buf, r.ptr) + "th";
}
std::wstring GetOrdinalStrW(int n) {
  if (n == 1) return L"1st";
  if (n == 2) return L"2nd";
  if (n == 3) return L"3rd";
  return IntToWStr(n) + L"th";
}

// A text that is not valid CP932 keeps what the wide engines read from the same bytes
// (U+FFFD for each byte that begins no character) rather than becoming empty: an empty
// result would drop a DC constant or a literal's words, or a whole source line.
std::wstring MbStrToWStr(std::string s) {
  if (s.empty()) return std::wstring();
  // The conversion stops at an embedded NUL, as a C string conversion does.
  s.resize(std::min(s.find('\0'), s.size()));
  return plat::Cp932ToWide(s);
}
std::string WCsToMbStr(std::wstring s) {
  if (s.empty()) return std::string();
  s.resize(std::min(s.find(L'\0'), s.size()));
  return plat::WideToCp932(s);
}

namespace {
// The error number the C runtime gives a text that is not valid multibyte text (EILSEQ
// where the program was first written), printed in the report.
constexpr unsigned int kIllegalSequence = 42;
constexpr unsigned int kInvalidArgument = 22;

unsigned int SayNotConverted(unsigned int error) {
  msg::NoteOpen(plat::ConA(), msg::Fill("ert=%1=mbsrtowcs_s() has failed.\nMbChToNewWCs() ", {IntToStrA(static_cast<int>(error))}));
  return error;
}
}  // namespace

unsigned int MbChToNewWCs(size_t size, wchar_t* dst, const char* src) {
  plat::SetUserLocale();
  if (dst == nullptr || size == 0 || src == nullptr) {
    if (dst != nullptr && size > 0) dst[0] = L'\0';
    return SayNotConverted(kInvalidArgument);
  }
  const std::string text(src);
  if (!plat::IsValidCp932(text)) {
    dst[0] = L'\0';
    return SayNotConverted(kIllegalSequence);
  }
  // Callers give room for the whole text; only a smaller room cuts it (truncation).
  std::wstring w = plat::Cp932ToWide(text);
  size_t n = w.size() < size - 1 ? w.size() : size - 1;
  for (size_t i = 0; i < n; ++i) dst[i] = w[i];
  dst[n] = L'\0';
  return static_cast<unsigned int>(n + 1);
}

wchar_t* wcsCopyTLStd(wchar_t* dst, size_t size, const wchar_t* src) {
  bool ok = dst != nullptr && size > 0 && src != nullptr;
  if (ok) {
    size_t len = std::wcslen(src);
    if (len < size) {
      std::wmemcpy(dst, src, len + 1);
    } else {
      dst[0] = L'\0';
      ok = false;
    }
  } else if (dst != nullptr && size > 0) {
    dst[0] = L'\0';
  }
  if (!ok) msg::Note(plat::ConA(), std::string_view("Error: wcscpy_s()"));
  return dst;
}

char* StrCpyRet(char* dst, size_t size, const char* src) {
  if (dst == nullptr || size == 0) return dst;
  size_t len = src != nullptr ? std::strlen(src) : 0;
  if (src == nullptr || len >= size) {
    dst[0] = '\0';  // what a refused copy leaves
    return dst;
  }
  std::memcpy(dst, src, len + 1);
  return dst;
}

int WCsLen(const wchar_t* s) { return s != nullptr ? static_cast<int>(std::wcslen(s)) : 0; }

bool IsBlankW(wchar_t c) { return c == L' ' || c == L'\t'; }

namespace {
template <class Ch>
bool IsDigitOrCapital(Ch c) {
  return (c >= Ch('0') && c <= Ch('9')) || (c >= Ch('A') && c <= Ch('Z'));
}
template <class Ch>
bool IsSmall(Ch c) {
  return c >= Ch('a') && c <= Ch('z');
}
template <class Ch>
bool IsHexDigitCap(Ch c) {
  return (c >= Ch('0') && c <= Ch('9')) || (c >= Ch('A') && c <= Ch('F'));
}
// Index of the first character for which pred holds, or npos.
template <class Str, class Pred>
size_t FindFirst(const Str& s, Pred pred) {
  for (size_t i = 0; i < s.size(); ++i) {
    if (pred(s[i])) return i;
  }
  return Str::npos;
}

void ReportNoHash() {
  msg::Note(plat::ConA(), std::string_view("Prg. Error: This function should have been called at # in such as #8A5F."));
}

// Position counted from 1 of the first non-hex character after the "#" (from the
// first character when there is no "#"); 0 when every character is a hex digit.
template <class Str>
int FirstNonHexAfterHash(const Str& s) {
  size_t from = (!s.empty() && s[0] == '#') ? 1 : 0;
  Str body = s.substr(from);
  size_t i = FindFirst(body, [](auto c) { return !IsHexDigitCap(c); });
  return i == Str::npos ? 0 : static_cast<int>(i + 1);
}
}  // namespace

int FindNonAlNumCapA(std::string_view s) {
  size_t i = FindFirst(s, [](char c) { return !IsDigitOrCapital(c); });
  return i == std::string_view::npos ? 0 : static_cast<int>(i + 1);
}

int CkMoziAlNumCapW(std::wstring_view s) {
  size_t i = FindFirst(s, [](wchar_t c) { return !IsDigitOrCapital(c); });
  return i == std::wstring_view::npos ? 0 : static_cast<int>(i);
}

int FindSmallLetterA(std::string s) {
  size_t i = FindFirst(s, [](char c) { return IsSmall(c); });
  return i == std::string::npos ? 0 : static_cast<int>(i + 1);
}

int CkMoziSmallW(std::wstring s) {
  size_t i = FindFirst(s, [](wchar_t c) { return IsSmall(c); });
  return i == std::wstring::npos ? 0 : static_cast<int>(i);
}

int CkMozi10NA(std::string s) {
  if (s.empty() || s[0] != '#') ReportNoHash();
  return FirstNonHexAfterHash(s);
}

int CkMoziHexW(std::wstring s) { return FirstNonHexAfterHash(s); }

int CkMozi20ACS(const char* s) {
  std::string text = s != nullptr ? s : "";
  if (text.empty() || text[0] != '#') ReportNoHash();
  return FirstNonHexAfterHash(text) > 0 ? 1 : 0;
}

int CkMozi20WCS(const wchar_t* s) {
  std::wstring text = s != nullptr ? s : L"";
  return FirstNonHexAfterHash(text) > 0 ? 1 : 0;
}

// Tested on the wide form, because a CP932 trail byte can have the value of a small
// letter (0x83 0x62 is one katakana).
int CkMoziSmall(const char* s) {
  if (s == nullptr) return 0;
  size_t len = std::strlen(s);
  std::wstring wide(len + 9, L'\0');
  MbChToNewWCs(wide.size(), wide.data(), s);
  if (wide[0] != L'\0') {
    for (wchar_t c : wide) {
      if (c == L'\0') break;
      if (IsSmall(c)) return 1;
    }
    return 0;
  }
  for (size_t i = 0; i < len; ++i) {
    if (IsSmall(s[i])) return 1;
  }
  return 0;
}

void DiscardSrcPath(std::string path) { (void)path; }

std::string GetEmptyStrOfPath(std::string path) {
  (void)path;
  return std::string();
}
