// The whole assembly of a generated source in the NWW engine: reading, the file-level
// passes, the per-program pipeline, the reports of unused labels and programs, and the
// link into the machine's memory. Each size runs in a child process of its own, so its
// peak memory is its own; memory should grow no faster than the file.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "Bench.h"
#include "image/AdrResolve.h"
#include "image/Link.h"
#include "machine/Comet2.h"
#include "platform/Console.h"
#include "shell/FilePasses.h"
#include "shell/Game.h"
#include "image/Passes.h"
#include "shell/Pipelines.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/EngineData.h"

namespace {

constexpr int kPrograms = 40;

// One program of about `lines` lines: every machine-instruction form, literals of each
// kind, DC lists and DS areas; each program calls the next one.
void WriteProgram(std::ofstream& f, int p, int lines) {
  // Appended, not `"P" + ...`: GCC 12 at -O3 warns falsely about that form.
  const std::string me = std::string("P").append(std::to_string(p));
  const std::string next = std::string("P").append(std::to_string((p + 1) % kPrograms));
  f << me << "      START\n";
  static const char* const kBody[] = {
      "         LD      GR1,D%",   "         LD      GR2,GR1",      "         ST      GR1,A%,GR2",
      "         LAD     GR3,12,GR1",  "         ADDA    GR1,=5",       "         ADDA    GR1,GR2",
      "         SUBA    GR1,=#00FF",  "         SUBA    GR1,GR3",      "         ADDL    GR4,D%",
      "         ADDL    GR4,GR1",     "         SUBL    GR4,='AB'",    "         SUBL    GR4,GR2",
      "         AND     GR5,=#0F0F",  "         AND     GR5,GR1",      "         OR      GR5,D%",
      "         OR      GR5,GR2",     "         XOR     GR6,=-1",      "         XOR     GR6,GR6",
      "         CPA     GR1,=10",     "         CPA     GR1,GR2",      "         CPL     GR1,D%",
      "         CPL     GR1,GR2",     "         SLA     GR1,1",        "         SRA     GR1,1,GR2",
      "         SLL     GR2,2",       "         SRL     GR2,2",        "L%    JMI     L%",
      "         JNZ     L%",          "         JZE     L%,GR1",       "         JPL     L%",
      "         JOV     L%",          "         JUMP    L%",           "         PUSH    0,GR1",
      "         POP     GR1",         "         NOP",                  "D%    DC      'AB',#00FF,-5,12,L%",
      "A%    DS      4",
  };
  constexpr int kForms = sizeof kBody / sizeof kBody[0];
  // Whole rounds of the body, so every label a line names is defined; NOPs fill up.
  const int body = (lines - 5) / kForms * kForms;
  for (int i = body; i < lines - 5; ++i) f << "         NOP\n";
  for (int i = 0; i < body; ++i) {
    std::string l = kBody[i % kForms];
    // Labels are unique in the file: the program and the round of the body.
    char tag[8];
    std::snprintf(tag, sizeof tag, "%02d%02d", p % 100, (i / kForms) % 100);
    for (size_t at = l.find('%'); at != std::string::npos; at = l.find('%', at)) {
      l.replace(at, 1, tag);
      at += 4;
    }
    f << l << "\n";
  }
  f << "         CALL    " << next << "\n";
  f << "         RET\n";
  f << "         DS      0\n";
  f << "         END\n";
}

}  // namespace

std::string WriteAssemblySource(int totalLines, const std::string& leaf, bool runEnds) {
  const std::string name = TempFileName(leaf);
  if (name.empty()) return name;
  std::ofstream f(name, std::ios::binary);
  // The programs call each other round and loop on their own labels; a run starts at
  // the first program of the file, which returns at once here.
  if (runEnds) f << "MAIN     START\n         RET\n         END\n";
  for (int p = 0; p < kPrograms; ++p) WriteProgram(f, p, totalLines / kPrograms);
  return name;
}

namespace {

// Milliseconds of each stage.
struct Stages {
  double read = 0, checks = 0, link = 0;
};

// Reading to the linked image, as FightNwW runs a request; the link's result.
int AssembleNWW(TGame& game, const std::string& name, Stages& ms) {
  const double t0 = NowMs();
  TEngineData& ed = *EngineDataP;
  TCorrectScode& cs = *CorrectScodeP;
  ed.SetLang(1);
  BasicDataP->SetLang(1);
  cs.SetLang(1);
  cs.InitNameTables();
  ed.DetMoziCodeOfSrcFile(name);
  ed.OpenFileUTF8toVecW(name);
  const double t1 = NowMs();
  ms.read = t1 - t0;
  const AdrNameKeep names(true);
  WideFilePasses(game, &CkEachPrgNW, false);
  const double t2 = NowMs();
  ms.checks = t2 - t1;
  if (game.SumErrorKazuAll() > 0) return -1000;
  InitComet2(*Comet2P);
  const int r = Link31NWGM(game);
  ms.link = NowMs() - t2;
  return r;
}

// What the host charges for memory touched for the first time, to read the figures
// below against: on a virtual machine a first touch can cost more than the work done
// in the page.
void FreshMemoryCost() {
  constexpr size_t kBytes = size_t(16) << 20;
  pid_t pid = fork();
  if (pid == 0) {
    const double t0 = NowMs();
    char* p = static_cast<char*>(std::malloc(kBytes));
    if (p != nullptr) {
      for (size_t i = 0; i < kBytes; i += 4096) p[i] = 1;
    }
    const double ms = NowMs() - t0;
    std::printf("  fresh memory on this machine: %.2f ms per MB\n", ms / 16.0);
    std::fflush(stdout);
    _exit(p != nullptr && p[4096] == 1 ? 0 : 1);
  }
  int status = 0;
  if (pid > 0) waitpid(pid, &status, 0);
}

}  // namespace

int AssembleOne(const std::string& name) {
  const long before = PeakKiB();
  TGame game;
  Stages ms;
  int r = 0;
  {
    plat::ConCapture quiet;
    r = AssembleNWW(game, name, ms);
  }
  const double total = ms.read + ms.checks + ms.link;
  const size_t read = BasicDataP->vecSrcW.size();
  const double mb = static_cast<double>(PeakKiB() - before) / 1024.0;
  std::printf("  %6zu lines in %.1f ms (read %.1f, checks %.1f, link %.1f), %.0f lines/s; %d words, link %s"
              " (errors %d, warnings %d); memory %.1f MB, %.2f MB per 1000 lines\n",
              read, total, ms.read, ms.checks, ms.link, total > 0 ? static_cast<double>(read) * 1000.0 / total : 0.0,
              BasicDataP->GetRsvMemKazu(), r == 0 ? "complete" : "stopped", game.ErrorKazu, game.WarningKazu, mb,
              read > 0 ? mb * 1000.0 / static_cast<double>(read) : 0.0);
  std::fflush(stdout);
  return 0;
}

namespace {

// One assembly in a fresh process, as a learner's Plenkor is: a forked copy would share
// its pages with this one and pay a copy for every page the assembly writes. Its line
// of figures, or the empty text, and the milliseconds from fork to wait: the start and
// the exit of the process count too.
struct ChildRun {
  std::string figures;
  double wholeMs = -1.0;
};

ChildRun AssembleInChild(const std::string& name) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  std::fflush(stdout);
  const double t0 = NowMs();
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    dup2(fds[1], STDOUT_FILENO);
    execl("/proc/self/exe", "plenkor_bench", "assemble-one", name.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  ChildRun run;
  char buf[512];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) run.figures.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    run.wholeMs = NowMs() - t0;
  }
  return run;
}

double TotalMs(const std::string& line) {
  const size_t at = line.find(" lines in ");
  return at == std::string::npos ? -1.0 : std::atof(line.c_str() + at + 10);
}

}  // namespace

void PrintMedianAssembly(const std::string& name, int runs) {
  std::vector<std::pair<double, std::string>> done;
  std::vector<double> whole, bare;
  const size_t slash = name.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string(".") : name.substr(0, slash + 1);
  for (int i = 0; i < runs; ++i) {
    ChildRun run = AssembleInChild(name);
    const double ms = TotalMs(run.figures);
    if (ms >= 0) done.emplace_back(ms, std::move(run.figures));
    if (run.wholeMs >= 0) whole.push_back(run.wholeMs);
    // What a bare process costs meanwhile, taken in the same loop.
    const double t = TimedRun("/bin/true", dir, name);
    if (t >= 0) bare.push_back(t);
  }
  if (done.empty()) {
    std::printf("  the assembly did not run\n");
    return;
  }
  std::sort(done.begin(), done.end());
  std::printf("%s", done[done.size() / 2].second.c_str());
  std::printf("    runs from %.1f to %.1f ms\n", done.front().first, done.back().first);
  const Spread w = SpreadOf(whole), b = SpreadOf(bare);
  if (w.median >= 0 && b.median > 0) {
    std::printf("    the whole process, start and exit included: %.1f ms (runs from %.1f to %.1f)   /bin/true %.1f ms"
                " (%.1f to %.1f)\n",
                w.median, w.fastest, w.slowest, b.median, b.fastest, b.slowest);
  }
  std::fflush(stdout);
}

void BenchAssembling() {
  // A virtual machine's figures wander from run to run with what the host does: each
  // size is assembled in several fresh processes and the median run is shown.
  constexpr int kRuns = 15;
  std::printf("Assembling and linking in NWW, %d programs (target for 20,000 lines: the whole process,\n"
              "start and exit included, about 10 ms on an idle machine); the median of %d runs, each in a\n"
              "fresh process, the time inside it and that of the whole process beside a run of /bin/true:\n",
              kPrograms, kRuns);
  std::fflush(stdout);
  FreshMemoryCost();
  for (int lines : {10000, 20000}) {
    const std::string name = WriteAssemblySource(lines, "asm.txt", false);
    if (name.empty()) {
      std::printf("  no temporary folder\n");
      return;
    }
    PrintMedianAssembly(name, kRuns);
    RemoveTempFile(name);
  }
}
