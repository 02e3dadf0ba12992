// The display settings of the run: language and the title, silent and busy indexes.
#pragma once

struct TModeFlags {
  int LangInt = 1;
  int SimpleTitleIndex = 0;
  int SilentModeIndex = 0;
  int BusyModeIndex = 0;
  // How often the main menu has asked for Enter in English during this run: the first
  // time it says "your Enter key".
  int MainMenuEnglishWaitKazu = 0;
};

extern TModeFlags* const ModeFlagsP;
