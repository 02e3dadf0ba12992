// The title banner and the one-line assembled text.
#pragma once

class TGame;

int DspTitle();
void DspAssembledOK(TGame& g);
