// Instructions per second of the wide run loop on a counting loop of about 10^8
// instructions. Not a test: run it by hand on a release build and compare.
#include <cstdint>
#include <cstdio>

#include "machine/Comet2.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "store/BasicData.h"

namespace {

// 763 outer rounds of an inner loop that counts GR1 from 0 round to 0 again:
//    0  LAD   GR2,1
//    2  LAD   GR3,763
//    4  LAD   GR1,0          outer
//    6  ADDL  GR1,GR2        inner
//    7  JNZ   6
//    9  SUBA  GR3,GR2
//   10  JNZ   4
//   12  RET
void PlaceCountingLoop(Tcomet2& m) {
  const int words[] = {0x1220, 0x0001, 0x1230, 763, 0x1210, 0x0000, 0x2612,
                       0x6200, 0x0006, 0x2532, 0x6200, 0x0004, 0x8100};
  int a = 0;
  for (int w : words) m.Mry[static_cast<size_t>(a++)] = w;
}

}  // namespace

void BenchRunLoop() {
  Tcomet2& m = *Comet2P;
  InitComet2(m);
  m.LangFlag = 1;
  PlaceCountingLoop(m);
  BasicDataP->SetRsvMemKazu(13);

  int64_t freq = 0, start = 0, end = 0;
  plat::QueryPerformanceFrequency(&freq);
  plat::QueryPerformanceCounter(&start);
  Run3NW(m);
  plat::QueryPerformanceCounter(&end);
  plat::ConA() << "\n";
  plat::ConFlush();

  uint64_t executed = 0;
  for (int a = 0; a < kMryCells; ++a) executed += static_cast<uint64_t>(m.ExeKazu[static_cast<size_t>(a)]);
  const double seconds = freq > 0 ? static_cast<double>(end - start) / static_cast<double>(freq) : 0.0;
  std::printf("Run3NW: %llu instructions in %.3f s, %.0f instructions per second\n",
              static_cast<unsigned long long>(executed), seconds, seconds > 0 ? executed / seconds : 0.0);
}
