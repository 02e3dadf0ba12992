// Word counts of DC lines: the address pass places every line after a DC line by
// that line's word count, so the count is set while the operands are checked.
#pragma once
#include <string>
#include <string_view>

// The DC step of the directive checks calls these two through its hooks (the
// directive checks stand below the address passes), so their arguments are its: the line.
// NaW, NWW and WP: -1 when the opcode is not DC; 0 when word_kazu was written (also
// after an empty constant); 1 after a constant of no known kind (word_kazu kept).
int SetWordKazuAtDC_NWCS(int line);
// AP and NA: -1 when the opcode is not DC; otherwise the count written. An empty
// constant is reported and counted as an error, and the count stops before it.
int SetWordKazuAtDCA(int line);
// Words of one character constant: the characters between its apostrophes, a
// doubled apostrophe counted once.
int CountWordKazuAtCharConst_NAW(std::wstring_view text);
int CountWordKazuAtCharConst_NAW(std::string_view text);
