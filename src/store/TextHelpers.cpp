#include "store/TextHelpers.h"

#include <cstdio>

#include "platform/CodePage.h"
#include "platform/Locale.h"

namespace {
template <class Str>
Str TrimLeftBT(Str s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  return s.substr(i);
}
template <class Str>
Str TrimRightBT(Str s) {
  size_t n = s.size();
  while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\t')) --n;
  s.resize(n);
  return s;
}
}  // namespace

std::string TrimLeftA(std::string s) { return TrimLeftBT(std::move(s)); }
std::string TrimRightA(std::string s) { return TrimRightBT(std::move(s)); }
std::string TrimA(std::string s) { return TrimRightA(TrimLeftA(std::move(s))); }
std::wstring TrimLeftW(std::wstring s) { return TrimLeftBT(std::move(s)); }
std::wstring TrimRightW(std::wstring s) { return TrimRightBT(std::move(s)); }
std::wstring TrimW(std::wstring s) { return TrimRightW(TrimLeftW(std::move(s))); }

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
  char buf[24];
  int r = std::snprintf(buf, sizeof buf, "%d", n);
  return r > 0 ? std::string(buf) : std::string();
}
std::wstring IntToWStr(int n) {
  std::string a = IntToStrA(n);
  return std::wstring(a.begin(), a.end());
}
std::wstring IntToStrW(int n) { return MbStrToWStr(IntToStrA(n)); }

std::string GetOrdinalStrA(int n) {
  if (n == 1) return "1st";
  if (n == 2) return "2nd";
  if (n == 3) return "3rd";
  return IntToStrA(n) + "th";
}
std::wstring GetOrdinalStrW(int n) {
  if (n == 1) return L"1st";
  if (n == 2) return L"2nd";
  if (n == 3) return L"3rd";
  return IntToWStr(n) + L"th";
}

std::wstring MbStrToWStr(std::string s) {
  if (s.empty()) return std::wstring();
  // The conversion stops at an embedded NUL, as a C string conversion does.
  return plat::Cp932ToWide(s.substr(0, s.find('\0')));
}
std::string WCsToMbStr(std::wstring s) {
  if (s.empty()) return std::string();
  return plat::WideToCp932(s.substr(0, s.find(L'\0')));
}
