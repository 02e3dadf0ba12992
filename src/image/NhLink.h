// NH loader and linker. The application object counts the link's errors; it is taken
// by its counting part, since the linker stands below the shell.
// InitialSetMemory and SetPrgStartAdrsNH are declared with the pipeline steps
// (image/Passes.h).
#pragma once

class TCommonBase;

int Link2(TCommonBase& game);
int SetMemory(TCommonBase& game, int prg);
