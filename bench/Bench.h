#pragma once
#include <string>

// About 10^8 instructions through the wide run loop.
void BenchRunLoop();
// A 200,000-line source read by each engine's reader: time and peak memory.
// Target: under 0.5 s and under 100 MB each.
void BenchReading();
// A generated source of 20,000 lines in 40 programs, from reading to the linked image
// in the NWW engine: time and lines per second, and the memory beside a half-size file.
// Target: under 20 ms.
void BenchAssembling();
// A generated source of 15,000, 30,000 and 60,000 small programs with comment lines
// between them, assembled and linked in NWW: time and memory should grow with the
// number of programs, not with its square.
// Target: each size about twice the time and memory of the one before; 60,000
// programs (660,000 lines) under 2 s.
void BenchManyPrograms();
// One assembly of the named file, in the process of its own that BenchAssembling starts.
int AssembleOne(const std::string& name);
// The assemblies of the named file in `runs` fresh processes: the median one's line of
// figures, and the fastest and slowest time.
void PrintMedianAssembly(const std::string& name, int runs);
// A new file name `base` in a temporary folder of its own (empty when none can be
// made), and its removal with the folder.
std::string NewBenchFile(const char* base);
void RemoveBenchFile(const std::string& name);
// The peak resident memory of this process, in KiB; -1 when it cannot be read.
long PeakKiB();
