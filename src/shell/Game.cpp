/*
 * Sets TGame's language, sums its error counters over the shared objects, and tests that a typed
 * file name opens for reading.
 */
#include "shell/Game.h"

#include "platform/Files.h"
#include "platform/Locale.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/EngineData.h"
#include "store/TextHelpers.h"

TGame::TGame() = default;

void TGame::SetLang(int x) {
  // Taken as unsigned, -1 is huge, so it falls here along with 2.
  if (static_cast<unsigned>(x) > 1u) {
    plat::SetUserLocale();
    x = 0;
  }
  Lang = x;
}

int TGame::SumErrorKazu(const TCorrectScode& cs, const TBasicData& bd) { return SumCounts(*this, *EngineDataP, cs, bd); }

int TGame::SumErrorKazuAll() { return SumCounts(*this, *EngineDataP, *CorrectScodeP, *BasicDataP); }

bool CanOpenFile(const std::string& name) {
  // The name as typed: quoting and doubled backslashes belong to command lines only.
  return plat::CanOpenForReading(plat::TrimName(name));
}
