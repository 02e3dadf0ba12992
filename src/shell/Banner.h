// The title banner, the one-line assembled text and the summaries of the counters.
#pragma once
#include <string>

class TGame;

// The banner of a driver's start; from the run's fourth on, a blank line only.
int DspTitle();
void DspAssembledOK(TGame& g);
// The summed errors ('h': the count and `text` after it, or the English advice; the
// count is the result) or, with no error and mode 'f', the summed warnings.
int DspErrorKazu(TGame& g, const std::string& text, char mode);
// With no error: `text`, then the summed warnings.
int DspWarningKazu(TGame& g, const std::string& text);
