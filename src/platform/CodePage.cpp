#include "platform/CodePage.h"

#include <array>
#include <vector>

namespace plat {
namespace {

// The code page's tables are compiled in: no converter is loaded at run time, so the
// program needs no shared library for it and starts without one.
#include "platform/Cp932Table.inc"

constexpr char16_t kNone = 0xFFFF;
constexpr wchar_t kReplacement = 0xFFFD;

// The code of each character in CP932 (a byte below 0x100, else lead and second byte),
// kNone for a character CP932 lacks: the inverse of the decoding, each character taking
// the first sequence in byte order, then the tables' own exceptions. Pages of 256
// characters, made the first time a text is encoded, only for pages CP932 uses.
class Cp932Encoder {
 public:
  Cp932Encoder() {
    pageOf_.fill(0);
    for (unsigned b = 0; b < 256; ++b) {
      if (kCp932Single[b] != kNone) Put(kCp932Single[b], static_cast<char16_t>(b), false);
    }
    for (unsigned lead = 0; lead < 256; ++lead) {
      const unsigned row = kCp932LeadRow[lead];
      if (row == 0) continue;
      for (unsigned t = 0; t < 256; ++t) {
        if (kCp932Double[row - 1][t] != kNone) Put(kCp932Double[row - 1][t], static_cast<char16_t>(lead << 8 | t), false);
      }
    }
    for (const auto& fix : kCp932EncodeFix) Put(fix[0], fix[1], true);
  }

  char16_t CodeOf(unsigned u) const {
    const unsigned page = pageOf_[u >> 8];
    return page == 0 ? kNone : pages_[page - 1][u & 0xFF];
  }

 private:
  void Put(char16_t u, char16_t code, bool overwrite) {
    unsigned& page = pageOf_[u >> 8];
    if (page == 0) {
      pages_.emplace_back();
      pages_.back().fill(kNone);
      page = static_cast<unsigned>(pages_.size());
    }
    char16_t& slot = pages_[page - 1][u & 0xFF];
    if (overwrite || slot == kNone) slot = code;
  }

  std::array<unsigned, 256> pageOf_;
  std::vector<std::array<char16_t, 256>> pages_;
};

const Cp932Encoder& Encoder() {
  static const Cp932Encoder encoder;
  return encoder;
}

void PutUtf8(std::string& out, unsigned c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// ASCII is the same in CP932, UTF-8 and UTF-16, and most lines of a source are ASCII:
// they convert without a look at the tables.
template <class Text>
bool IsAscii(const Text& t) {
  for (auto c : t) {
    if (static_cast<unsigned long>(c) >= 0x80u) return false;
  }
  return true;
}
template <class To, class From>
To Widened(const From& t) {
  To out(t.size(), typename To::value_type());
  for (size_t i = 0; i < t.size(); ++i) out[i] = static_cast<typename To::value_type>(t[i]);
  return out;
}

// A UTF-8 character at `i`: its code point and length, or length 0 where the bytes do
// not make one (a stray or cut sequence, too long a form, a surrogate, beyond U+10FFFF).
struct Utf8Char {
  unsigned code;
  size_t length;
};
Utf8Char Utf8At(const std::string& utf8, size_t i) {
  const size_t n = utf8.size();
  auto at = [&utf8](size_t k) { return static_cast<unsigned>(static_cast<unsigned char>(utf8[k])); };
  auto cont = [&](size_t k) { return k < n && (at(k) & 0xC0u) == 0x80u; };
  const unsigned b = at(i);
  if (b < 0x80) return {b, 1};
  if (b >= 0xC2 && b <= 0xDF && cont(i + 1)) return {(b & 0x1Fu) << 6 | (at(i + 1) & 0x3Fu), 2};
  if (b >= 0xE0 && b <= 0xEF && cont(i + 1) && cont(i + 2)) {
    const unsigned c = (b & 0x0Fu) << 12 | (at(i + 1) & 0x3Fu) << 6 | (at(i + 2) & 0x3Fu);
    if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF)) return {0, 0};
    return {c, 3};
  }
  if (b >= 0xF0 && b <= 0xF4 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
    const unsigned c = (b & 0x07u) << 18 | (at(i + 1) & 0x3Fu) << 12 | (at(i + 2) & 0x3Fu) << 6 | (at(i + 3) & 0x3Fu);
    if (c < 0x10000 || c > 0x10FFFF) return {0, 0};
    return {c, 4};
  }
  return {0, 0};
}

}  // namespace

// A byte that does not begin a character of its own becomes U+FFFD and the next byte
// is read afresh.
std::wstring Cp932ToWide(const std::string& cp932) {
  if (IsAscii(cp932)) return Widened<std::wstring>(cp932);
  const size_t n = cp932.size();
  std::wstring out;
  out.reserve(n);
  auto at = [&cp932](size_t k) { return static_cast<unsigned char>(cp932[k]); };
  for (size_t i = 0; i < n;) {
    const unsigned row = kCp932LeadRow[at(i)];
    if (row != 0 && i + 1 < n && kCp932Double[row - 1][at(i + 1)] != kNone) {
      out += static_cast<wchar_t>(kCp932Double[row - 1][at(i + 1)]);
      i += 2;
      continue;
    }
    const char16_t c = kCp932Single[at(i)];
    out += c == kNone ? kReplacement : static_cast<wchar_t>(c);
    ++i;
  }
  return out;
}

namespace detail {
int Cp932CharLenAbove7F(std::string_view text, size_t i) {
  const unsigned char b = static_cast<unsigned char>(text[i]);
  const unsigned row = kCp932LeadRow[b];
  if (row != 0) {
    return i + 1 < text.size() && kCp932Double[row - 1][static_cast<unsigned char>(text[i + 1])] != kNone ? 2 : -1;
  }
  // A lead byte of a row the code page leaves empty makes no character with any byte.
  return kCp932Single[b] == kNone ? -1 : 1;
}
}  // namespace detail

bool IsValidCp932(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const int n = Cp932CharLen(text, i);
    if (n < 0) return false;
    i += static_cast<size_t>(n);
  }
  return true;
}

// Each unit CP932 lacks, each half of a surrogate pair among them, becomes '?'.
std::string WideToCp932(const std::wstring& utf16) {
  if (IsAscii(utf16)) return Widened<std::string>(utf16);
  const Cp932Encoder& encoder = Encoder();
  std::string out;
  out.reserve(utf16.size() * 2);
  for (wchar_t w : utf16) {
    const char16_t code = encoder.CodeOf(static_cast<unsigned>(w) & 0xFFFFu);
    if (code == kNone) {
      out += '?';
    } else if (code < 0x100) {
      out += static_cast<char>(code);
    } else {
      out += static_cast<char>(code >> 8);
      out += static_cast<char>(code & 0xFF);
    }
  }
  return out;
}

// A byte that does not begin a character becomes U+FFFD and the next byte is read
// afresh; a character beyond the Basic Multilingual Plane becomes a surrogate pair.
std::wstring Utf8ToWide(const std::string& utf8) {
  if (IsAscii(utf8)) return Widened<std::wstring>(utf8);
  const size_t n = utf8.size();
  std::wstring out(n, L'\0');  // never more units than bytes
  size_t k = 0;
  for (size_t i = 0; i < n;) {
    const Utf8Char c = Utf8At(utf8, i);
    if (c.length == 0) {
      out[k++] = kReplacement;
      ++i;
    } else if (c.code >= 0x10000) {
      out[k++] = static_cast<wchar_t>(0xD800 + ((c.code - 0x10000) >> 10));
      out[k++] = static_cast<wchar_t>(0xDC00 + ((c.code - 0x10000) & 0x3FF));
      i += c.length;
    } else {
      out[k++] = static_cast<wchar_t>(c.code);
      i += c.length;
    }
  }
  out.resize(k);
  return out;
}

// A surrogate that is not half of a pair becomes U+FFFD.
std::string WideToUtf8(const std::wstring& utf16) {
  if (IsAscii(utf16)) return Widened<std::string>(utf16);
  std::string out;
  out.reserve(utf16.size() * 3);
  const size_t n = utf16.size();
  for (size_t i = 0; i < n; ++i) {
    const unsigned u = static_cast<unsigned>(utf16[i]) & 0xFFFFu;
    if (u < 0xD800 || u > 0xDFFF) {
      PutUtf8(out, u);
      continue;
    }
    const unsigned next = i + 1 < n ? static_cast<unsigned>(utf16[i + 1]) & 0xFFFFu : 0;
    if (u <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
      PutUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (next - 0xDC00));
      ++i;
    } else {
      PutUtf8(out, kReplacement);
    }
  }
  return out;
}

std::string Cp932ToUtf8(const std::string& cp932) {
  return IsAscii(cp932) ? cp932 : WideToUtf8(Cp932ToWide(cp932));
}

std::string Utf8ToCp932(const std::string& utf8) { return IsAscii(utf8) ? utf8 : WideToCp932(Utf8ToWide(utf8)); }

std::wstring Utf16BytesToWide(std::string_view bytes, bool bigEndian) {
  std::wstring w(bytes.size() / 2, L'\0');
  for (size_t k = 0; k < w.size(); ++k) {
    const unsigned a = static_cast<unsigned char>(bytes[2 * k]);
    const unsigned b = static_cast<unsigned char>(bytes[2 * k + 1]);
    w[k] = static_cast<wchar_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
  }
  return w;
}

bool IsValidUtf8(std::string_view text) {
  size_t i = 0, n = text.size();
  while (i < n) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    size_t len;
    if (b < 0x80) len = 1;
    else if (b >= 0xC2 && b <= 0xDF) len = 2;
    else if (b >= 0xE0 && b <= 0xEF) len = 3;
    else if (b >= 0xF0 && b <= 0xF4) len = 4;
    else return false;
    if (i + len > n) return false;
    for (size_t k = 1; k < len; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += len;
  }
  return true;
}

}  // namespace plat
