/*
 * Runs the file-level passes of a request in one fixed order for the wide, narrow and NH engines:
 * pre-pass, tabs, START/END and comment cut per program, then program names, the caller's
 * per-program check, and label and name use. The summed counters are read after most steps, and
 * errors end the run with false; kLayout returns true once each program's lines are known.
 */
#include "shell/FilePasses.h"

#include <vector>

#include "analysis/Between.h"
#include "analysis/Comments.h"
#include "analysis/PrePass.h"
#include "analysis/StartEnd.h"
#include "analysis/StartEndPrg.h"
#include "image/NhLink.h"
#include "image/Passes.h"
#include "shell/Game.h"
#include "shell/Pipelines.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"

bool WideFilePasses(TGame& g, int (*ckEachPrg)(TGame&), bool prePassAnyStop, FilePassesEnd end) {
  TCorrectScode& cs = *CorrectScodeP;
  const std::vector<PrgDataW>& prgs = BasicDataP->vecPrgW;
  // The pre-pass gives every line its working text from the raw text: nothing done to
  // a working text before it would last.
  const int pre = editNWB();
  // A negative pre-pass result always ends the request; with prePassAnyStop a positive one, say 1,
  // ends it too.
  if (pre < 0 || (prePassAnyStop && pre != 0) || SumShowsErrors(g)) return false;
  TabToSpaceW();
  if (StartEnd10W() < 0 || SumShowsErrors(g)) return false;
  if (StartEnd20W() < 0 || SumShowsErrors(g)) return false;
  // Every program gets its START/END and comment cut before the counters are read, so all programs
  // report in the same request.
  for (int k = 0; k < PrgCount(prgs); ++k) {
    StartEndNW(cs, k);
    CutCommentNW(k);
  }
  if (SumShowsErrors(g)) return false;
  if (end == FilePassesEnd::kLayout) return true;
  IsAnySrcOutsideStartEndNW();
  if (SumShowsErrors(g)) return false;
  for (int k = 0; k < PrgCount(prgs); ++k) CkPrgNameNW(cs, k);
  if (SumShowsErrors(g)) return false;
  if (CkPrgNameDoubleNW() < 0 || SumShowsErrors(g)) return false;
  // The per-program pipeline comes from the caller; its negative result ends the request like a
  // pass's.
  if (ckEachPrg(g) < 0 || SumShowsErrors(g)) return false;
  CkLabelInUseNW();
  CkPrgNameInUseNW();
  return !SumShowsErrors(g);
}

// The two narrow START/END passes stop on their negative results only; their errors
// always come with one.
bool NarrowFilePasses(TGame& g, int (*ckEachPrg)(TGame&), FilePassesEnd end) {
  TCorrectScode& cs = *CorrectScodeP;
  const std::vector<PrgDataA>& prgs = BasicDataP->vecPrgA;
  if (editNA() < 0 || SumShowsErrors(g)) return false;
  TabToSpaceA();
  if (StartEnd10NA() < 0) return false;
  if (StartEnd20NA() < 0) return false;
  for (int k = 0; k < PrgCount(prgs); ++k) {
    StartEndNACS(cs, k);
    CutCommentNA(k);
  }
  if (SumShowsErrors(g)) return false;
  if (end == FilePassesEnd::kLayout) return true;
  IsAnySrcOutsideSartEndNACS();
  if (SumShowsErrors(g)) return false;
  for (int k = 0; k < PrgCount(prgs); ++k) CkPrgNameNACS(cs, k);
  if (SumShowsErrors(g)) return false;
  if (CkPrgNameDoubleNABD() < 0) return false;
  if (ckEachPrg(g) < 0 || SumShowsErrors(g)) return false;
  CkLabelInUseNA();
  CkPrgNameInUseNABD();
  return !SumShowsErrors(g);
}

bool NhFilePasses(TGame& g, FilePassesEnd end) {
  TCorrectScode& cs = *CorrectScodeP;
  TBasicData& bd = *BasicDataP;
  // Here the pre-pass ends the request on a positive result, not a negative one.
  if (editN() > 0 || SumShowsErrors(g)) return false;
  if (CkStartEndExistNH() < 0) return false;
  if (StartEnd20N() != 0) return false;
  cs.SetPrgKazuInFile();
  // The program lists hold six programs; a larger count has been reported already.
  const int n = cs.PrgKazuInFile < kNhPrgSlots - 1 ? cs.PrgKazuInFile : kNhPrgSlots - 1;
  for (int i = 0; i < n; ++i) {
    // Each program's start line is copied into the checking object and its end line set as its
    // bound before StartEndCS(cs, i) runs.
    cs.StartLineList[i] = bd.StartLineList[i];
    SetPrgLineBound(i, bd.EndLineList[i]);
    StartEndCS(cs, i);
  }
  if (SumShowsErrors(g)) return false;
  if (end == FilePassesEnd::kLayout) return true;
  IsThereAnySrcOutsideSartEndInMultPrgsCS();
  if (SumShowsErrors(g)) return false;
  for (int i = 0; i < n; ++i) CkPrgNameN(cs, i);
  if (SumShowsErrors(g)) return false;
  if (CkPrgNameDoubleBD() != 0) return false;
  if (CkEachPrgNH(g) != 0 || SumShowsErrors(g)) return false;
  // The result is held, not returned at once, so the label and name use checks still run and
  // report.
  const int tooLarge = SetPrgStartAdrsNH();
  CkLabelInUse();
  CkPrgNameInUseBD();
  return tooLarge == 0 && !SumShowsErrors(g);
}
