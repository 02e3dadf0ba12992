// Reading a source file into the line store of the engine at work, and the code-page
// conversions the readers use. The wide and narrow readers are members of TEngineData;
// the NH reader fills the engine data's fixed rows.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"
#include "platform/Memory.h"
#include "store/TextPool.h"

class TEngineData;

// The line vector of a file, reserved once. A fresh block is large and written through
// at once, so it is faulted in at once: a block of 2 MB and more comes so from its
// allocator, a smaller one is readied here. A block kept from an earlier request is
// already in memory. The text pool is told of the lines' texts to come: a text that is
// not empty takes a block of 16 bytes at the least.
template <class Lines>
void ReserveLines(Lines& lines, size_t n) {
  textpool::Expect(n * 16);
  const size_t had = lines.capacity();
  lines.reserve(n);
  const size_t bytes = lines.capacity() * sizeof(typename Lines::value_type);
  if (lines.capacity() != had && !Lines::allocator_type::LaidApart(bytes)) plat::ReadyLargeBlock(lines.data(), bytes);
}

// The encoding detection reads the whole file; the wide reader that follows takes those
// bytes instead of reading the file again. Taken only for the file the detection read
// last: every reader and every detection drops them, so no later read sees old bytes.
// True with the file's bytes in text mode (CR LF read as LF, the text ending at a 0x1A
// byte), as plat::ReadTextFile gives them.
bool TakeDetectedText(TEngineData& ed, const std::string& fname, plat::FileBytes& text);
void DropDetectedBytes(TEngineData& ed);

// NH limits: lines of a file, bytes kept of a line, and the longest line (its line
// end counted) that passes without a warning.
inline constexpr int kNhMaxSrcLines = 310;
inline constexpr int kNhKeptChars = 79;
inline constexpr int kNhWarnLineLen = 80;

// NH reader: 0 after a read, 1 when the file has too many lines, is too large or
// fails to read (nothing stored), -1 when the file does not open (the rows are left
// empty).
int OpenFileChH_TPO(TEngineData& ed, const std::string& fname);

// NaW: the narrow reader's lines (CP932), each widened into vecSrcW; vecSrcA is left
// empty. 0 after a read, -1 when the file does not open.
int ReadSrcToVecNaW(TEngineData& ed, const std::string& fname);

// One line about a regular source file that was not read (too large, or a read that
// failed): narrow for the AP, NA, NaW and NH readers, wide (and kept as an error
// record) for the wide readers.
void ReportUnreadA(const TEngineData& ed, const std::string& fname, plat::FileRead why);
void ReportUnreadW(const TEngineData& ed, const std::string& fname, plat::FileRead why);

// Most lines of a source are ASCII, the same bytes in every encoding the readers take:
// such a line is stored as it is (widened for the wide store), with no conversion.
bool IsAsciiText(std::string_view s);
// The line up to its first NUL, where every conversion of a line stops.
inline std::string_view UpToNulView(std::string_view s) { return s.substr(0, s.find('\0')); }

// A narrow line in CP932 to wide text; the line ends at its first NUL.
std::wstring utf_16_to_shift_jis(const std::string& line);
// UTF-8 to wide text; bad bytes become U+FFFD, the text ends at its first NUL.
std::wstring Utf8ToWStr(const std::string& utf8);
// UTF-8 to CP932; characters CP932 lacks become '?', the text ends at its first NUL.
std::string Utf8ToAnsiStr(const std::string& utf8);

// The lines of a text read in text mode: split at LF, the LF removed; a last line
// without LF is a line, an empty text has none.
std::vector<std::string> SplitTextModeLines(const std::string& text);
size_t CountTextModeLines(std::string_view text);
// The same lines handed one by one, so that a large file is never held twice.
template <class F>
void ForEachTextModeLine(std::string_view text, F f) {
  size_t start = 0;
  while (start < text.size()) {
    size_t lf = text.find('\n', start);
    if (lf == std::string_view::npos) {
      f(text.substr(start));
      break;
    }
    f(text.substr(start, lf - start));
    start = lf + 1;
  }
}
