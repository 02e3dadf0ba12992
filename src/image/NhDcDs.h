// NH DC and DS words. dcdsWordKazu40 and dcds_memory_in are declared with the pipeline
// steps (image/Passes.h).
#pragma once

class TCorrectScode;

int GetDcLine(TCorrectScode& cs, int line);
int dc_word_kazu(TCorrectScode& cs, int line);
int dc_memory_in(TCorrectScode& cs, int line);
int SetDcCharConstMryInNH(TCorrectScode& cs, int dcPos, int row);
int SetDcDecConstMryInNH(TCorrectScode& cs, int dcPos, int row);
// The DC-line and DS-line counters of the file (they run over all programs).
int DcLineCountNH();
int DsLineCountNH();
void ClearDcDsLineCountsNH();
