// The per-program pipelines: every check of one program, in the engine's order,
// program after program, stopping at the first program that leaves errors. Each reads
// as the list of its steps, so the engines' orders compare side by side.
#pragma once
#include <vector>

class TGame;

// The programs of the file, as the loops over them count.
template <class Prg>
int PrgCount(const std::vector<Prg>& prgs) {
  return static_cast<int>(prgs.size());
}

// The game's counters summed anew over the engine data, the checking object and the
// loaded file; true when errors stand. Every stage of a request ends with it.
bool SumShowsErrors(TGame& game);

// NaW and NWW: negative when a step returned a negative value, else 0 or the last
// result of the opcode and DC/DS placement steps.
int CkEachPrgNW(TGame& game);
// WP: 0, or the code of the step at which it stopped (negative, see the .cpp).
int CkEachPrgWP(TGame& game);
// NA and AP: as CkEachPrgNW; AP also keeps the result of its literal check.
int CkEachPrgNA(TGame& game);
int CkEachPrgAP(TGame& game);
// NH: nonzero when a step stopped it.
int CkEachPrgNH(TGame& game);
