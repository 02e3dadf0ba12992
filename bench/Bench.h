#pragma once
#include <functional>
#include <string>
#include <vector>

// About 10^8 instructions through the wide run loop.
void BenchRunLoop();
// A 200,000-line source read by each engine's reader: time and peak memory.
// Target: under 0.5 s and under 100 MB each.
void BenchReading();
// A generated source of 20,000 lines in 40 programs, from reading to the linked image
// in the NWW engine: time and lines per second, and the memory beside a half-size file;
// the time of the whole fresh process beside a run of /bin/true.
// Target: the whole process, start and exit included, about 10 ms on an idle machine.
void BenchAssembling();
// One line of 32 MB read by IN from stdin: time and peak memory.
// Target: under 0.2 s, and the peak at most a few MB above the memory before the read,
// whatever the line's length.
void BenchInput();
// The generated source of BenchAssembling, `totalLines` long, as a file named `leaf` in
// a new temporary folder of its own; its name, empty when none can be made. With
// `runEnds` a first program that returns at once leads the file (three lines more), so
// a run of it ends.
std::string WriteAssemblySource(int totalLines, const std::string& leaf, bool runEnds);
// Whole learner sessions of Plenkor (the deliverable beside this program, or the one
// named): the 20,000-line source read, checked, assembled, linked, dumped and run in
// each engine but NH (which holds 310 lines at most), and an idle session (start, banner, Exit); each the median of fresh
// runs, beside a run of /bin/true taken in the same loop.
// Targets: each 20,000-line session under 40 ms; the idle one within 1.5 times /bin/true.
void BenchSessions(const std::string& plenkor);
// One assembly of the named file, in the process of its own that BenchAssembling starts.
int AssembleOne(const std::string& name);
// A settings file of 10,000 and of 100,000 keys read at start and written back at
// Exit: time and peak memory. Target for 100,000 keys: under 0.2 s each way and under
// 40 MB.
void BenchSettingsFile();
// Milliseconds of the performance counter.
double NowMs();
// Milliseconds of one run of `exe` in `dir`, its input from the file `input` and its
// output dropped, fork to wait; -1 when it could not run or did not end well.
double TimedRun(const std::string& exe, const std::string& dir, const std::string& input);
// The median, fastest and slowest of some runs' milliseconds; all -1 for no runs.
struct Spread {
  double median = -1, fastest = -1, slowest = -1;
};
Spread SpreadOf(std::vector<double> ms);
// A generated source of 15,000, 30,000 and 60,000 small programs with comment lines
// between them, assembled and linked in NWW: time and memory should grow with the
// number of programs, not with its square.
// Target: each size about twice the time and memory of the one before; 60,000
// programs (660,000 lines) under 2 s.
void BenchManyPrograms();
// The assemblies of the named file in `runs` fresh processes: the median one's line of
// figures, and the fastest and slowest time; the same of the whole process, fork to
// wait, beside /bin/true run in the same loop.
void PrintMedianAssembly(const std::string& name, int runs);
// The peak resident memory of this process, in KiB; -1 when it cannot be read.
long PeakKiB();
// A file name in a new temporary folder of its own; empty when none can be made.
std::string TempFileName(const std::string& leaf);
// Removes such a file and its folder.
void RemoveTempFile(const std::string& name);
// Runs `part` in a child process, so the peak memory it prints is its own, and waits.
void InChild(const std::function<void()>& part);
