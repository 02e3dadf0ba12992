// The application object: the summed counters, the language of the summaries and
// prompts, and the editor index. It lives in main; the drivers reach it by reference.
// Its members are here and in Game.cpp; what reads it — the summaries (Banner.h), the
// prompt to go on (Menu.h), the editor index (Settings.h), the application's loop
// (App.h) — are free functions taking it first.
#pragma once
#include <string>

#include "store/CommonBase.h"

class TCorrectScode;
class TBasicData;

class TGame : public TCommonBase {
 public:
  TGame();

  int TextEditorFlag = 0;
  int SilentFlag = 0;

  // The language of the summaries and prompts (the inherited Lang): a value above 1,
  // taken as unsigned, counts as 0 (Japanese).
  void SetLang(int x);
  int SumErrorKazu(const TCorrectScode& cs, const TBasicData& bd);
  int SumErrorKazuAll();
};

bool CanOpenFile(const std::string& name);
