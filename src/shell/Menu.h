// The main menus, the Mode Selector, the file and folder prompts and the path helpers.
#pragma once
#include <string>

class TEngineData;
class TGame;

// Result codes of the main menus, passed on by the drivers to the dispatcher. Any
// other code of a menu shows the menu again; a driver returns 0 or kEndCode to end
// the program, kModeChanged to start the driver of the new mode text.
inline constexpr int kEndCode = 123123;    // end the program after writing the settings
inline constexpr int kModeChanged = 8888;  // the Mode Selector changed the mode text
// The NWW driver ends on a menu code above this (taken unsigned); the other drivers
// end above kModeChanged.
inline constexpr unsigned kEndAboveNWW = 9000;
// Two codes of MainMenu that show the menu again, as any other code below the ends does:
inline constexpr int kSettingsEdited = 88;  // plenkor.ini was edited and read again
inline constexpr int kHelpShown = 11;       // the help file was opened

int MainMenu(TEngineData& ed, std::string& srcName);
int MainMenuNH();
void DspMainMenu(TEngineData& ed);
void DspMainMenuShort(TEngineData& ed);
std::string InputSrcFilename(TEngineData& ed);
std::string AddDoubleQuoteA(std::string text);
int ModeSelector(TEngineData& ed);
// With warnings: asks whether to run anyway; 0 to run, else the warning count.
int AskGoOnExecution(TGame& g);

