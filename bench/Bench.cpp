// The benchmarks of `make bench`. Not tests: run them on a release build and compare
// the figures with the targets written beside each. A name (read, assemble, programs,
// run, ini, input, session) runs that one alone, for profiling; `session PLENKOR` drives
// the named deliverable.
#include <cstring>

#include "App.h"
#include "Bench.h"
#include "platform/Clock.h"

double NowMs() {
  int64_t now = 0, freq = 0;
  plat::QueryPerformanceCounter(&now);
  plat::QueryPerformanceFrequency(&freq);
  return freq > 0 ? static_cast<double>(now) * 1000.0 / static_cast<double>(freq) : 0.0;
}

int main(int argc, char** argv) {
  ConnectFloors();
  const char* only = argc > 1 ? argv[1] : "";
  if (std::strcmp(only, "assemble-one") == 0) return argc > 2 ? AssembleOne(argv[2]) : 2;
  const auto wanted = [only](const char* name) { return *only == '\0' || std::strcmp(only, name) == 0; };
  if (wanted("read")) BenchReading();
  if (wanted("assemble")) BenchAssembling();
  if (wanted("programs")) BenchManyPrograms();
  if (wanted("run")) BenchRunLoop();
  if (wanted("ini")) BenchSettingsFile();
  if (wanted("input")) BenchInput();
  if (wanted("session")) BenchSessions(*only != '\0' && argc > 2 ? argv[2] : "");
  return 0;
}
