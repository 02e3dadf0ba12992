/*
 * Sets up and resets the run's engine data. The default constructor zeroes the NH rows, then runs
 * InitEngineData. The zeroed-storage constructor only sets the locale. A reset also empties the
 * file names and the detected bytes. SetFilename keeps a narrow and a wide copy of the name.
 */
#include "store/EngineData.h"

#include <cstring>

#include "platform/Console.h"
#include "platform/Files.h"
#include "platform/Locale.h"
#include "store/TextHelpers.h"
#include "store/MsgKit.h"

TEngineData::TEngineData() {
  std::memset(LineNrN, 0, sizeof LineNrN);
  std::memset(ChHLineRaw, 0, sizeof ChHLineRaw);
  // The memsets leave every row zero, so InitEngineData writes no row. It still sets the locale
  // and zeroes StartLineF and EndLineF.
  InitEngineData(*this);
}

TEngineData::TEngineData(OnZeroedStorage) { plat::SetUserLocale(); }

int InitEngineData(TEngineData& ed) {
  plat::SetUserLocale();
  // Only the NH engine writes the rows: elsewhere they are zero already, and asking
  // spares a start the pages of a write.
  for (int l = 0; l < kNhLines; ++l) {
    if (ed.ChHLineRaw[l][0] != '\0') ed.ChHLineRaw[l][0] = '\0';
    if (ed.LineNrN[l] != 0) ed.LineNrN[l] = 0;
  }
  ed.StartLineF = 0;
  ed.EndLineF = 0;
  return 0;
}

void ResetEngineData(TEngineData& ed) {
  InitEngineData(ed);
  ed.SrcFilenameChHN.clear();
  ed.DetectedFile.clear();
  // Swapping with a fresh object leaves the field default-built, and the old bytes go with the
  // temporary.
  plat::FileBytes().swap(ed.DetectedBytes);
}

void ResetEngineDataG() { ResetEngineData(*EngineDataP); }

int SetFilename(TEngineData& ed, std::string name) {
  // The wide copy is made first, because the move empties name.
  ed.SrcFilenameW = plat::WideName(name);
  ed.SrcFilename = std::move(name);
  return 0;
}

std::string GetFilename(const TEngineData& ed) { return ed.SrcFilename; }

std::wstring GetFilenameW() { return EngineDataP->SrcFilenameW; }

void SetFightFunc(TEngineData& ed, std::string text) { ed.FightFunc = std::move(text); }

void SetMaxLineKazuAText(TEngineData& ed, int n) {
  if (n < 0) msg::Note(plat::ConA(), std::string_view("Prg Error: MaxLineKazuAText is negative. 268CE2A9"));
  ed.MaxLineKazuAText = n;
}
