// The main menus, the Mode Selector, the file and folder prompts and the path helpers.
#pragma once
#include <string>

class TEngineData;

int MainMenu(TEngineData& ed, std::string& srcName);
int MainMenuNH();
void DspMainMenu(TEngineData& ed);
void DspMainMenuShort(TEngineData& ed);
std::string InputSrcFilename(TEngineData& ed);
std::string GetFilenameStrA_TPO();
int PrepPathForCmd(std::string& dst, const std::string& src);
std::string AddDoubleQuoteA(std::string text);
int ModeSelector(TEngineData& ed);

// How often MainMenu has asked for Enter in English during this run: the first time
// it says "your Enter key". Tests set it back to 0.
extern int MainMenuEnglishWaitKazu;
