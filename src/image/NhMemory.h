// NH memory limits. CkMaxMemory is declared with the pipeline steps (image/Passes.h).
#pragma once

class TCorrectScode;

int CkMaxMemoryLimit(TCorrectScode& cs, int words, int line);
int Get_max_rl_memory_d(TCorrectScode& cs);
int Get_max_rl_memory_l(TCorrectScode& cs);
