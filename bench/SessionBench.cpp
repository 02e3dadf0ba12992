// Whole learner sessions, each a fresh Plenkor process driven through a pipe as the
// end-to-end sessions drive it: what a learner waits for, start to exit. The machine
// is shared and its figures wander, so each figure is the median of fresh runs, and a
// run of /bin/true taken in the same loop shows what a bare process costs meanwhile.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "Bench.h"

double TimedRun(const std::string& exe, const std::string& dir, const std::string& input) {
  std::fflush(stdout);
  const double t0 = NowMs();
  const pid_t pid = fork();
  if (pid == 0) {
    const int in = open(input.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (in < 0 || out < 0 || chdir(dir.c_str()) != 0) _exit(126);
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1.0;
  const double ms = NowMs() - t0;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1.0;
}

Spread SpreadOf(std::vector<double> ms) {
  Spread s;
  if (ms.empty()) return s;
  std::sort(ms.begin(), ms.end());
  s.median = ms[ms.size() / 2];
  s.fastest = ms.front();
  s.slowest = ms.back();
  return s;
}

namespace {

constexpr int kRuns = 9;
// An idle session lasts a few milliseconds, within the wander of a shared machine's
// figures: it takes more runs for its median to settle.
constexpr int kIdleRuns = 31;
constexpr int kLines = 20000;

void WriteText(const std::string& name, const std::string& text) {
  std::ofstream f(name, std::ios::binary | std::ios::trunc);
  f << text;
}

std::string Settings(const char* engine, const char* lastSrcFile = "") {
  return std::string("[Mode]\nLangStr=ENU\nLangInt=1\nFightFunc=") + engine +
         "\nTimeFuncStr=QPC\nTimeFuncInt=0\nSimpleTitleIndex=0\nBusyModeIndex=1\nSilentModeIndex=0\n"
         "[Src]\nLastSrcFile=" + lastSrcFile + "\n[Editor]\nTextEditorIndex=0\nTextEditorPath1=\nTextEditorPath2=\n";
}

// `runs` sessions in `dir` with the given settings and input, each beside a run of
// /bin/true; prints one line. The settings are laid again before every run, since
// Exit writes them back.
void Measure(const char* what, const std::string& exe, const std::string& dir, const std::string& settings,
             const std::string& input, int runs) {
  const std::string ini = dir + "/plenkor.ini";
  const std::string in = dir + "/input";
  WriteText(in, input);
  std::vector<double> session, bare;
  int failed = 0;
  for (int i = 0; i < runs; ++i) {
    WriteText(ini, settings);
    const double ms = TimedRun(exe, dir, in);
    if (ms >= 0) {
      session.push_back(ms);
    } else {
      ++failed;
    }
    const double t = TimedRun("/bin/true", dir, in);
    if (t >= 0) bare.push_back(t);
  }
  const Spread s = SpreadOf(session), b = SpreadOf(bare);
  if (s.median < 0) {
    std::printf("  %-5s the session did not run\n", what);
  } else {
    std::printf("  %-5s %6.1f ms (runs from %.1f to %.1f)   /bin/true %.1f ms (%.1f to %.1f): %.1f times%s\n", what,
                s.median, s.fastest, s.slowest, b.median, b.fastest, b.slowest, b.median > 0 ? s.median / b.median : 0.0,
                failed > 0 ? "  (some runs failed)" : "");
  }
  std::fflush(stdout);
}

std::string Beside(const std::string& leaf) {
  char self[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return leaf;
  const std::string path(self, static_cast<size_t>(n));
  return path.substr(0, path.rfind('/') + 1) + leaf;
}

}  // namespace

void BenchSessions(const std::string& plenkor) {
  // The sessions run in their own folder: a name relative to this one is made whole.
  char whole[PATH_MAX];
  const std::string named = plenkor.empty() ? Beside("Plenkor") : plenkor;
  const std::string exe = realpath(named.c_str(), whole) != nullptr ? std::string(whole) : named;
  if (access(exe.c_str(), X_OK) != 0) {
    std::printf("Whole sessions: %s not found (build the target Plenkor)\n", exe.c_str());
    return;
  }
  const std::string src = WriteAssemblySource(kLines, "asm.txt", true);
  if (src.empty()) {
    std::printf("Whole sessions: no temporary folder\n");
    return;
  }
  const std::string dir = src.substr(0, src.rfind('/'));
  std::printf("Whole sessions of Plenkor, each a fresh process; the median of %d runs (%d for an idle one)\n"
              "(target: a %d-line session under 40 ms, an idle one within 1.5 times /bin/true):\n"
              "  idle session (start, banner, Exit): \"same\" with the settings as Exit leaves them,\n"
              "  \"new\" with settings that Exit writes anew:\n",
              kRuns, kIdleRuns, kLines);
  // Exit writes an empty source name as the list example.
  Measure("same", exe, dir, Settings("NWW", "src\\list792j.txt"), "\n123\n", kIdleRuns);
  Measure("new", exe, dir, Settings("NWW"), "\n123\n", kIdleRuns);
  std::printf("  %d lines: read, check, assemble, link, both dumps, run, Exit (NH holds 310 lines):\n", kLines);
  for (const char* engine : {"NWW", "NaW", "WP", "AP", "NA"}) {
    Measure(engine, exe, dir, Settings(engine), "\n1\nasm\n\n123\n", kRuns);
  }
  for (const char* leaf : {"input", "plenkor.ini", "aaAssembledRegMry.txt", "aaResultantRegMry.txt"}) {
    std::remove((dir + "/" + leaf).c_str());
  }
  RemoveTempFile(src);
}
