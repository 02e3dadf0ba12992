// The title banner and the one-line assembled text.
#pragma once

class TGame;

int DspTitle();
void DspAssembledOK(TGame& g);

// How often DspTitle was called in this run; only the first three calls show the
// banner. Tests set it back to 0.
extern int DspTitleCallKazu;
