// The display settings of the run: language and the title, silent and busy indexes.
#pragma once

struct TModeFlags {
  int LangInt = 1;
  int SimpleTitleIndex = 0;
  int SilentModeIndex = 0;
  int BusyModeIndex = 0;
};

extern TModeFlags* const ModeFlagsP;
