// The memory image of one program: its words copied into the memory of the machine
// at consecutive addresses from the program's start, then its literals, and the first
// free address left as the next program's start. On the way the final addresses are
// written back into the records that later stages read (DS words, DC constants,
// literals).
//
// The first argument is the application object (TGame): its language chooses the
// messages, its heads start them and its error counter counts them. Only its base part
// is used, so the image stands below the shell that owns TGame.
#pragma once

class TCommonBase;

// NaW, NWW/NwW and WP. 0 when the program is laid out; -44 after an empty character
// constant, which stops the program there (its remaining words, its literals and the
// next program's start are not written).
int SetMemoryNW(TCommonBase& game, int prg);
// AP and NA: every word goes through SetMemoryNA. Always 0; `unused` is not read.
int SetMemoryNA10GM(TCommonBase& game, int unused, int prg);
// Writes the low 16 bits of `word` at `adr` unless the cell already holds another
// word: 0 when the cell now holds it, -1 (after a console line) when it was left as it
// was.
int SetMemoryNA(int adr, int word);
