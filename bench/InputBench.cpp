// One line of 32 MB typed at IN, read from a file on stdin in a child process of its
// own: the time the read takes and the peak memory beside the memory before it.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "Bench.h"
#include "machine/Comet2.h"
#include "machine/OsSvc.h"
#include "platform/Clock.h"
#include "platform/Console.h"

namespace {

constexpr size_t kLineBytes = 32u << 20;

std::string WriteLine() {
  std::string name = TempFileName("line.txt");
  if (name.empty()) return name;
  std::ofstream f(name, std::ios::binary);
  const std::string block(1u << 20, 'x');
  for (size_t done = 0; done < kLineBytes; done += block.size()) f << block;
  f << "\n";
  return name;
}

void ReadAtIn(const std::string& name) {
  const int fd = open(name.c_str(), O_RDONLY);
  if (fd < 0 || dup2(fd, 0) < 0) return;
  plat::ConCapture quiet;
  Tcomet2& m = *Comet2P;
  InitComet2(m);
  m.GR[1] = 0x200;
  m.GR[2] = 0x1FF;
  const long before = PeakKiB();
  int64_t freq = 0, start = 0, end = 0;
  plat::QueryPerformanceFrequency(&freq);
  plat::QueryPerformanceCounter(&start);
  OsSvc(m, 1);
  plat::QueryPerformanceCounter(&end);
  const double seconds = freq > 0 ? static_cast<double>(end - start) / static_cast<double>(freq) : 0.0;
  std::printf("  %d characters stored in %.3f s, peak memory %.1f MB (%.1f MB before the line)\n", m.Mry[0x1FF],
              seconds, static_cast<double>(PeakKiB()) / 1024.0, static_cast<double>(before) / 1024.0);
}

}  // namespace

void BenchInput() {
  const std::string name = WriteLine();
  if (name.empty()) {
    std::printf("input: no temporary folder\n");
    return;
  }
  std::printf("One line of %zu MB typed at IN:\n", kLineBytes >> 20);
  std::fflush(stdout);
  InChild([&] { ReadAtIn(name); });
  RemoveTempFile(name);
}
