// Mode text, language, source-file name and editor settings of the run, the START/END
// summary of the file and the NH engine's raw line rows.
#pragma once
#include <string>

#include "platform/Files.h"
#include "store/BasicData.h"
#include "store/CommonBase.h"

class TEngineData : public TCommonBase {
 public:
  // As InitEngineData leaves it, the rows zero.
  TEngineData();
  // The one object of the program, in static storage, which is zero before anything is
  // built: the same state, with the NH rows left untouched.
  struct OnZeroedStorage {};
  explicit TEngineData(OnZeroedStorage);

  int LineNrN[kNhLines];
  char ChHLineRaw[kNhLines + 1][81];
  int MaxLineKazuAText = 0;
  std::string FightFunc;
  int StartLineF = 0;
  int EndLineF = 0;
  // Names and paths are held as the host's bytes, as typed or as plenkor.ini held
  // them (see platform/Files.h); the wide copy shows the name whole.
  std::string SrcFilenameChHN;  // the NH reader's stored name
  std::string SrcFilename;
  std::wstring SrcFilenameW;
  int EditorIndex = 0;
  std::string EditorPathChH;
  std::string EditorPath[5];
  bool SilentFlag = false;
  // The bytes the encoding detection read of the file it was asked about, for the wide
  // reader that follows it, so that the file is read once (see ReadSrc.h).
  std::string DetectedFile;
  plat::FileBytes DetectedBytes;

  // Reading a source file (the readers' own file).
  int DetMoziCodeOfSrcFile(const std::string& fname);
  int OpenFileUTF16toVecW(const std::string& fname);
  int OpenFileUTF8toVecW(const std::string& fname);
  int OpenFileToVecA(const std::string& fname);
};

int InitEngineData(TEngineData& ed);
void ResetEngineData(TEngineData& ed);
void ResetEngineDataG();
int SetFilename(TEngineData& ed, std::string name);
std::string GetFilename(const TEngineData& ed);
std::wstring GetFilenameW();
void SetFightFunc(TEngineData& ed, std::string text);
void SetMaxLineKazuAText(TEngineData& ed, int n);

extern TEngineData* const EngineDataP;
