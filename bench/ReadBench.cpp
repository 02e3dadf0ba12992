// Each engine's reader on one generated source of 200,000 short lines. Every engine
// reads in a child process of its own, so its peak memory is its own.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "Bench.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "shell/Drivers.h"
#include "store/BasicData.h"
#include "store/EngineData.h"
#include "store/MoziCode/MoziCode.h"
#include "store/ReadSrc.h"

namespace {

// Counts every line of the file: START, kLines - 3 body lines, then RET and END.
constexpr int kLines = 200000;

// The body cycles four line forms by i % 4; each label carries i, so no two are alike. An empty
// name is returned unchanged, so the caller can report that no folder was made.
std::string WriteSource() {
  const std::string name = NewBenchFile("big.txt");
  if (name.empty()) return name;
  std::ofstream f(name, std::ios::binary);
  f << "MAIN     START\n";
  for (int i = 0; i < kLines - 3; ++i) {
    if (i % 4 == 0) f << "L" << i << "   LD    GR1,DATA,GR2   ; load\n";
    else if (i % 4 == 1) f << "         ADDA  GR1,=12\n";
    else if (i % 4 == 2) f << "         ST    GR1,DATA\n";
    else f << "DATA" << i << " DC    'AB',#00FF,-5\n";
  }
  f << "         RET\n         END\n";
  return name;
}


// Returns how many lines the engine's reader kept. NWW and WP share the wide UTF-8 reader, and NaW
// has its own.
size_t ReadAs(const std::string& engine, const std::string& name) {
  TEngineData& ed = *EngineDataP;
  ed.SetLang(1);
  TBasicData& bd = *BasicDataP;
  if (engine == "NWW" || engine == "WP") {
    ed.DetMoziCodeOfSrcFile(name);
    ed.OpenFileUTF8toVecW(name);
    return bd.vecSrcW.size();
  }
  if (engine == "NaW") {
    ReadSrcNaW(name);
    return bd.vecSrcW.size();
  }
  if (engine == "NH") {
    OpenFileChH_TPO(ed, name);
    // NH keeps no line vector, so its count is MaxLineKazuAText.
    return static_cast<size_t>(ed.MaxLineKazuAText);
  }
  // Any other name falls through to the narrow reader; here that means AP and NA.
  ed.OpenFileToVecA(name);
  return bd.vecSrcA.size();
}

}  // namespace

void BenchReading() {
  std::string name = WriteSource();
  if (name.empty()) {
    std::printf("reading: no temporary folder\n");
    return;
  }
  std::printf("Reading a source of %d lines (NH refuses more than its 310 lines):\n", kLines);
  std::fflush(stdout);
  for (const char* engine : {"NWW", "WP", "NaW", "AP", "NA", "NH"}) {
    // Each engine reads in a fresh child, so the peak memory it prints covers only its own read.
    // The parent waits before forking the next one, so the runs never overlap.
    pid_t pid = fork();
    if (pid == 0) {
      plat::ConCapture quiet;
      int64_t freq = 0, start = 0, end = 0;
      plat::QueryPerformanceFrequency(&freq);
      plat::QueryPerformanceCounter(&start);
      size_t lines = ReadAs(engine, name);
      plat::QueryPerformanceCounter(&end);
      // A zero frequency reports 0 s rather than dividing by zero.
      double seconds = freq > 0 ? static_cast<double>(end - start) / static_cast<double>(freq) : 0.0;
      std::printf("  %-4s %7zu lines in %.3f s, peak memory %.1f MB\n", engine, lines, seconds,
                  static_cast<double>(PeakKiB()) / 1024.0);
      std::fflush(stdout);
      // stdout is flushed first because _exit skips stdio flushing. _exit also keeps the child
      // from going back into the loop and forking the remaining engines itself.
      _exit(0);
    }
    int status = 0;
    // If fork fails, nothing is waited on, and that engine simply prints no line.
    if (pid > 0) waitpid(pid, &status, 0);
  }
  RemoveBenchFile(name);
}

// The peak resident memory of this process, in KiB; -1 when it cannot be read.
long PeakKiB() {
  std::ifstream st("/proc/self/status");
  std::string line;
  while (std::getline(st, line)) {
    // The rfind at 0 is a prefix test. atol skips the blanks after the key and stops at " kB", so
    // "VmHWM:   12345 kB" gives 12345.
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}
