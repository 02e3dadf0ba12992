/*
 * Keeps the bytes the encoding detection read and hands them over, and counts and splits text-mode
 * lines. TakeDetectedText moves the kept bytes out only when the name matches, and drops them in
 * every case.
 */
#include <string>
#include <utility>
#include <vector>

#include "store/EngineData.h"
#include "store/ReadSrc.h"
#include "store/ReadSrcScan.h"

void DropDetectedBytes(TEngineData& ed) {
  ed.DetectedFile.clear();
  // Swapping with an empty FileBytes frees the storage as well as emptying it.
  plat::FileBytes().swap(ed.DetectedBytes);
}

bool TakeDetectedText(TEngineData& ed, const std::string& fname, plat::FileBytes& text) {
  // An empty kept name never matches, even when fname is empty.
  const bool kept = !ed.DetectedFile.empty() && ed.DetectedFile == fname;
  if (kept) text = std::move(ed.DetectedBytes);
  DropDetectedBytes(ed);
  if (!kept) return false;
  plat::ToTextMode(text);
  return true;
}

bool IsAsciiText(std::string_view s) { return AllBelow80(s); }

size_t CountTextModeLines(std::string_view text) { return ScanTextMode(text).lines; }

std::vector<std::string> SplitTextModeLines(const std::string& text) {
  std::vector<std::string> lines;
  // The count matches the lines handed, so there is one allocation: "a\nb" gives 2.
  lines.reserve(CountTextModeLines(text));
  ForEachTextModeLine(text, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}
