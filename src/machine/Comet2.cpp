#include "machine/Comet2.h"

Tcomet2::Tcomet2() { InitComet2(*this); }

void InitComet2(Tcomet2& m) {
  m.maxAdr = 0;
  m.MaxExeKazu = 0;
  m.MaxExeKazuDigits = 0;
}
