// The benchmarks of `make bench`. Not tests: run them on a release build and compare
// the figures with the targets written beside each.
#include "Bench.h"

int main() {
  BenchReading();
  BenchAssembling();
  BenchRunLoop();
  return 0;
}
