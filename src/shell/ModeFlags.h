// The display settings of the run (language and the title, silent and busy indexes)
// and the counts of what the run has shown. They last the whole run: neither a
// request's reset nor a link's clearing of the machine touches them, and a test's
// fresh session starts them anew as the object is built.
#pragma once

struct TModeFlags {
  int LangInt = 1;
  int SimpleTitleIndex = 0;
  int SilentModeIndex = 0;
  int BusyModeIndex = 0;
  // How often the main menu has asked for Enter in English during this run: the first
  // time it says "your Enter key".
  int MainMenuEnglishWaitKazu = 0;
  // How often a driver's start has called for the banner: only the first three show it.
  int DspTitleCallKazu = 0;
  // How often each console note of the dumps has been said in Japanese (the dump after
  // assembling, the dump after the run): only the first time says its sentence.
  int AssembledNoteKazu = 0;
  int ResultantNoteKazu = 0;
};

extern TModeFlags* const ModeFlagsP;
