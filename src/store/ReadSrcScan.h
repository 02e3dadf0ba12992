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
