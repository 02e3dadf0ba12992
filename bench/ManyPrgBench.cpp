// A file of many small programs, assembled and linked in NWW. A step done once for each
// program must walk that program's lines and names only: one that walked the whole file,
// or every program's name, would make the file cost programs times lines.
#include <cstdio>
#include <fstream>
#include <string>

#include "Bench.h"

namespace {

// Program p of n, after a comment line: a load of its own constant, a literal, a call of
// the next program (a name looked up among all programs), an address constant of its
// own label, and an IN whose blank run the operand cleaning halves.
void WriteProgram(std::ofstream& f, int p, int n) {
  const std::string me = std::to_string(p);
  f << "; program " << me << " of " << n << "\n";
  f << "P" << me << "     START\n";
  f << "         LD      GR1,D" << me << "\n";
  f << "         ADDA    GR1,=1\n";
  if (p + 1 < n) f << "         CALL    P" << p + 1 << "\n";
  f << "         IN      B" << me << "   ,L" << me << "\n";
  f << "         RET\n";
  f << "D" << me << "     DC      5,D" << me << "\n";
  f << "B" << me << "     DS      2\n";
  f << "L" << me << "     DS      1\n";
  f << "         END\n";
}

}  // namespace

void BenchManyPrograms() {
  constexpr int kRuns = 3;
  std::printf("Assembling and linking many small programs in NWW (target: twice the time for twice the\n"
              "programs, 60,000 under 2 s); their words exceed the memory, so the link stops at the\n"
              "size check; the median of %d runs, each in a fresh process:\n", kRuns);
  std::fflush(stdout);
  for (int programs : {15000, 30000, 60000}) {
    const std::string name = TempFileName("programs.txt");
    if (name.empty()) {
      std::printf("  no temporary folder\n");
      return;
    }
    {
      std::ofstream f(name, std::ios::binary);
      for (int p = 0; p < programs; ++p) WriteProgram(f, p, programs);
    }
    std::printf("  %d programs:\n", programs);
    PrintMedianAssembly(name, kRuns);
    RemoveTempFile(name);
  }
}
