#include "platform/CodePage.h"

#include <cerrno>
#include <iconv.h>

namespace plat {
namespace {

// One iconv descriptor per direction, opened on first use and kept for the run.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts the whole input; on an undecodable sequence skips `skipUnit` bytes
  // and appends `subst`. Returns the raw output bytes.
  std::string Run(const char* in, size_t len, size_t skipUnit, const std::string& subst) {
    std::string out;
    if (cd_ == reinterpret_cast<iconv_t>(-1)) return out;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    // On the stack: a line's conversion costs no allocation but its result.
    char buf[4096];
    char* src = const_cast<char*>(in);
    size_t left = len;
    while (left > 0) {
      char* dst = buf;
      size_t room = sizeof buf;
      size_t r = iconv(cd_, &src, &left, &dst, &room);
      out.append(buf, static_cast<size_t>(dst - buf));
      if (r == static_cast<size_t>(-1)) {
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL (a truncated sequence at the end): substitute.
        size_t skip = skipUnit < left ? skipUnit : left;
        src += skip;
        left -= skip;
        out += subst;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
      }
    }
    char* dst = buf;
    size_t room = sizeof buf;
    iconv(cd_, nullptr, nullptr, &dst, &room);
    out.append(buf, static_cast<size_t>(dst - buf));
    return out;
  }

 private:
  iconv_t cd_;
};

std::wstring UnitsFromLe(const std::string& bytes) {
  std::wstring w(bytes.size() / 2, L'\0');
  for (size_t k = 0; k < w.size(); ++k) {
    w[k] = static_cast<wchar_t>(static_cast<unsigned char>(bytes[2 * k]) |
                                (static_cast<unsigned char>(bytes[2 * k + 1]) << 8));
  }
  return w;
}

std::string LeFromUnits(const std::wstring& w) {
  std::string bytes(w.size() * 2, '\0');
  for (size_t k = 0; k < w.size(); ++k) {
    const unsigned u = static_cast<unsigned>(w[k]) & 0xFFFFu;
    bytes[2 * k] = static_cast<char>(u & 0xFF);
    bytes[2 * k + 1] = static_cast<char>(u >> 8);
  }
  return bytes;
}

const std::string kReplacementLe("\xFD\xFF", 2);

// ASCII is the same in CP932, UTF-8 and UTF-16, and most lines of a source are ASCII:
// they convert without a trip through iconv.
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

// UTF-8 of the Basic Multilingual Plane, the Japanese of a source among it, decodes
// here without iconv: one unit per character, as iconv gives it. Anything else (a byte
// that does not decode, a character beyond the plane) answers false and is left to
// iconv, so the result never differs from iconv's.
bool DecodeBmpUtf8(const std::string& utf8, std::wstring& out) {
  const size_t n = utf8.size();
  out.resize(n);  // never more units than bytes
  size_t k = 0;
  auto at = [&utf8](size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(utf8[i])); };
  auto cont = [](unsigned b) { return (b & 0xC0u) == 0x80u; };
  for (size_t i = 0; i < n;) {
    const unsigned b = at(i);
    unsigned c;
    if (b < 0x80) {
      c = b;
      i += 1;
    } else if (b >= 0xC2 && b <= 0xDF && i + 1 < n && cont(at(i + 1))) {
      c = (b & 0x1Fu) << 6 | (at(i + 1) & 0x3Fu);
      i += 2;
    } else if (b >= 0xE0 && b <= 0xEF && i + 2 < n && cont(at(i + 1)) && cont(at(i + 2))) {
      c = (b & 0x0Fu) << 12 | (at(i + 1) & 0x3Fu) << 6 | (at(i + 2) & 0x3Fu);
      // Too long a form and a surrogate do not decode.
      if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF)) return false;
      i += 3;
    } else {
      return false;
    }
    out[k++] = static_cast<wchar_t>(c);
  }
  out.resize(k);
  return true;
}

}  // namespace

std::wstring Cp932ToWide(const std::string& cp932) {
  if (IsAscii(cp932)) return Widened<std::wstring>(cp932);
  static Converter c("UTF-16LE", "CP932");
  return UnitsFromLe(c.Run(cp932.data(), cp932.size(), 1, kReplacementLe));
}

std::string WideToCp932(const std::wstring& utf16) {
  if (IsAscii(utf16)) return Widened<std::string>(utf16);
  static Converter c("CP932", "UTF-16LE");
  std::string le = LeFromUnits(utf16);
  return c.Run(le.data(), le.size(), 2, "?");
}

std::wstring Utf8ToWide(const std::string& utf8) {
  if (IsAscii(utf8)) return Widened<std::wstring>(utf8);
  std::wstring w;
  if (DecodeBmpUtf8(utf8, w)) return w;
  static Converter c("UTF-16LE", "UTF-8");
  return UnitsFromLe(c.Run(utf8.data(), utf8.size(), 1, kReplacementLe));
}

std::string WideToUtf8(const std::wstring& utf16) {
  if (IsAscii(utf16)) return Widened<std::string>(utf16);
  static Converter c("UTF-8", "UTF-16LE");
  std::string le = LeFromUnits(utf16);
  // A lone surrogate is skipped as one unit and shown as U+FFFD.
  return c.Run(le.data(), le.size(), 2, "\xEF\xBF\xBD");
}

std::string Cp932ToUtf8(const std::string& cp932) {
  return IsAscii(cp932) ? cp932 : WideToUtf8(Cp932ToWide(cp932));
}

std::string Utf8ToCp932(const std::string& utf8) { return IsAscii(utf8) ? utf8 : WideToCp932(Utf8ToWide(utf8)); }

std::wstring Utf16BytesToWide(const std::string& bytes, bool bigEndian) {
  std::wstring w(bytes.size() / 2, L'\0');
  for (size_t k = 0; k < w.size(); ++k) {
    const unsigned a = static_cast<unsigned char>(bytes[2 * k]);
    const unsigned b = static_cast<unsigned char>(bytes[2 * k + 1]);
    w[k] = static_cast<wchar_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
  }
  return w;
}

bool IsValidUtf8(const std::string& text) {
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
