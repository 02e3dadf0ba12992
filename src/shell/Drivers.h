// The six engine drivers: each runs the main loop of menu, reading, checks, link,
// run and dumps for its engine and returns 0 (end) or kModeChanged (mode text changed).
#pragma once
#include <functional>
#include <string>

class TGame;

// Runs one request of a driver's loop (menu, reading, work). An exception of the
// standard library, a failed allocation among them, ends only that request: one line
// says so and the result kRequestFault sends the loop back to the menu.
inline constexpr int kRequestFault = 1;
int GuardRequest(const std::function<int()>& request);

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
