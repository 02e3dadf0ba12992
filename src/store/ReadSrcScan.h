// Whole-text passes of the readers. Nearly every source is ASCII throughout: one pass
// over the text, many bytes at a time, says so, and its lines then go into the store
// as they are, with no test and no conversion per line.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "store/ReadSrc.h"

// What one pass over a text in text mode tells a reader.
struct TextModeFacts {
  size_t lines = 0;   // the lines ForEachTextModeLine hands
  bool plain = true;  // no byte of 0x80 or above and no NUL: every line is its own text
};
TextModeFacts ScanTextMode(std::string_view text);

// Every byte below 0x80.
bool AllBelow80(std::string_view s);
// The end of the run of bytes up to 0x7E that starts at `from`: the size when the run
// reaches the end.
size_t AsciiRunEnd(std::string_view bytes, size_t from);

// An ASCII line widened into `room`, which grows to the longest line and is reused;
// the view holds until the next call with the same room.
std::wstring_view WidenAscii(std::string_view line, std::wstring& room);

// The lines of a plain text (as ScanTextMode finds it), widened, handed one by one as
// ForEachTextModeLine hands them. Whole lines are widened a block at a time, so that
// the widening runs long rather than stopping at every line end; a byte and its wide
// unit stand at the same place, so each line is a view into `room`, holding until the
// next line.
inline constexpr size_t kWidenBlock = 16 * 1024;
template <class F>
void ForEachWidenedLine(std::string_view text, std::wstring& room, F f) {
  size_t at = 0;
  while (at < text.size()) {
    // A block ends after its last LF; a line longer than a block is a block of its own.
    size_t end = text.size();
    if (end - at > kWidenBlock) {
      size_t lf = text.rfind('\n', at + kWidenBlock - 1);
      if (lf == std::string_view::npos || lf < at) lf = text.find('\n', at + kWidenBlock);
      if (lf != std::string_view::npos) end = lf + 1;
    }
    const std::string_view block = text.substr(at, end - at);
    const std::wstring_view wide = WidenAscii(block, room);
    ForEachTextModeLine(block, [&](std::string_view line) {
      f(wide.substr(static_cast<size_t>(line.data() - block.data()), line.size()));
    });
    at = end;
  }
}
