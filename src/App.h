// The top of the house: the one place that connects the calls each floor hands up to
// the floors above it, and the application's loop over the engine drivers.
#pragma once
#include <string>

class TGame;

// Connects every floor's hooks; called once at start, before any request.
void ConnectFloors();

// Reads the settings, spreads the language and runs the driver of the mode.
void Play(TGame& game);
// Runs the driver of `mode`, then the driver of each mode the Mode Selector changes
// to, until a driver ends the program.
void CallFightFunc(TGame& game, const std::string& mode);
