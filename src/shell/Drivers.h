// The six engine drivers: each runs the main loop of menu, reading, checks, link,
// run and dumps for its engine and returns 0 (end) or 8888 (mode text changed).
#pragma once
#include <string>

class TGame;

int FightNwW(TGame& game);
int FightNaW(TGame& game);
int FightWP(TGame& game);
int FightAP(TGame& game);
int FightNA(TGame& game);
int FightNH(TGame& game);

int MenuAndReadSrcW();
int MenuAndReadSrcNaW();
int MenuAndReadSrcA();
// The NaW reading: the narrow reader, then each line widened into the wide store.
int ReadSrcNaW(const std::string& name);
