// The settings file read at start and written back at Exit, with many keys of the
// learner's own beside Plenkor's: one section of half of them and sections of ten
// for the rest. Each size runs in a child process of its own, so its peak memory is
// its own; time and memory should grow no faster than the file.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "Bench.h"
#include "platform/Console.h"
#include "platform/Files.h"
#include "shell/IniProfile.h"
#include "shell/Settings.h"

namespace {

std::string WriteSettings(const std::string& dir, int keys) {
  const std::string name = dir + "/plenkor.ini";
  std::ofstream f(name, std::ios::binary);
  f << "[Mode]\nLangStr=ENU\nFightFunc=NWW\n[Src]\nLastSrcFile=src\\pn1000.txt\n[Big]\n";
  int k = 0;
  for (; k < keys / 2; ++k) f << "Key" << k << "=value of key " << k << "\n";
  for (; k < keys; ++k) {
    if (k % 10 == 0) f << "[Part" << k / 10 << "]\n";
    f << "Key" << k << " = C:\\tools\\editor " << k << "\n";
  }
  return name;
}

size_t KeysOf(const std::string& name) {
  std::string bytes;
  if (plat::ReadBinaryFile(name, bytes) != plat::FileRead::Ok) return 0;
  const IniProfile p = ParseIniProfile(bytes);
  size_t n = p.loose.size();
  for (const IniSection& s : p.sections) n += s.keys.size();
  return n;
}

}  // namespace

void BenchSettingsFile() {
  char dir[] = "/tmp/plenkor-bench-XXXXXX";
  if (mkdtemp(dir) == nullptr) {
    std::printf("settings file: no temporary folder\n");
    return;
  }
  std::printf("The settings file read at start and written at Exit\n"
              "(target for 100,000 keys: under 0.2 s each way and under 40 MB):\n");
  std::fflush(stdout);
  for (int keys : {10000, 100000}) {
    const std::string name = WriteSettings(dir, keys);
    pid_t pid = fork();
    if (pid == 0) {
      double readMs = 0, writeMs = 0;
      {
        plat::ConCapture quiet;
        const double t0 = NowMs();
        ReadIniFile(name);
        const double t1 = NowMs();
        WriteIniFile(name);
        readMs = t1 - t0;
        writeMs = NowMs() - t1;
      }
      const double mb = static_cast<double>(PeakKiB()) / 1024.0;
      std::printf("  %6d keys: read in %.1f ms, written in %.1f ms, peak memory %.1f MB; %zu keys in the written"
                  " file\n", keys, readMs, writeMs, mb, KeysOf(name));
      std::fflush(stdout);
      _exit(0);
    }
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
    std::remove(name.c_str());
  }
  std::remove(dir);
}
