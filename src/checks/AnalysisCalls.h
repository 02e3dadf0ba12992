// The full-width checks of the line analysis that the operand checks run on a word
// they refuse. Each reports a full-width blank in the word itself, in the language of
// TCorrectScode, and counts it; a positive answer after a report, else 0.
#pragma once
#include <string>

#include "store/Engines.h"

// Wide console, and a message record.
int CallZenKakuSpaceAnalystNW(std::wstring word, int line);
// The word looked at in its wide form; a message record.
int CallZenKakuSpaceAnalyst(std::string word, int line);
// Narrow console, Shift-JIS bytes 81 40; no record.
int CallAnalystZenKSpace20NA(std::string word, int line);

// The one of the three the opcode and index-register checks run on a word they refuse:
// NaW, NWW and WP the wide one, AP and NA the Shift-JIS one, NH its own. The first-
// operand and second-register checks choose by width instead: the wide one, else NH's
// (CallZenKakuSpaceAnalyst), for AP and NA too.
template <class E>
int CallZenSpaceOf(const typename E::Str& word, int line) {
  return PickEngine<E::id>(CallZenKakuSpaceAnalystNW, CallZenKakuSpaceAnalystNW, CallZenKakuSpaceAnalystNW,
                           CallAnalystZenKSpace20NA, CallAnalystZenKSpace20NA, CallZenKakuSpaceAnalyst)(word, line);
}
