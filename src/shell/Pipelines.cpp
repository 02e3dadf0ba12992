// The per-program pipelines. One line per step, the stop after it on the same line:
// put two pipelines side by side and the differences between the engines show.
// "Sum" is SumShowsErrors: the counters summed anew, errors above 0 stop the program
// at hand and the programs after it are not checked in this request.
#include "shell/Pipelines.h"

#include <vector>

#include "analysis/Comments.h"
#include "analysis/Label.h"
#include "analysis/OpText.h"
#include "analysis/OprndExtract.h"
#include "analysis/OprndSplit.h"
#include "analysis/OprndTrim.h"
#include "analysis/SignBlanks.h"
#include "analysis/SplitFields.h"
#include "analysis/StartEndPrg.h"
#include "checks/CommaPrePass.h"
#include "checks/OpCkDispatch.h"
#include "directives/DcCharConst.h"
#include "directives/Ds.h"
#include "directives/Literal.h"
#include "image/AdrResolve.h"
#include "image/NhSteps.h"
#include "image/Passes.h"
#include "machine/Comet2.h"
#include "shell/Game.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"

bool SumShowsErrors(TGame& game) { return game.SumErrorKazuAll() > 0; }

int CkEachPrgNW(TGame& g) {
  TCorrectScode& cs = *CorrectScodeP;
  const std::vector<PrgDataW>& prgs = BasicDataP->vecPrgW;
  int r = 0;
  // The names of the programs are all known before the first step: one index of them
  // serves the lookups of every program, and one of each program's labels its DC words
  // and its address pass.
  const AdrNameKeep names(true, AdrKept::kPrgNamesAndLabels);
  for (int k = 0; k < PrgCount(prgs); ++k) {
    const int first = prgs[k].StartLine, last = prgs[k].EndLine;
    Label30GNW(first, last);                                      if (SumShowsErrors(g)) return r;
    SplitLineFieldsW(k);
    r = CkOpStrNW(cs, k);                                         if (r < 0) return r;
    r = DetDefLineNW(k);                                          if (r < 0 || SumShowsErrors(g)) return r;
    SearchApostForNonCharConstOPW(k);                             if (SumShowsErrors(g)) return r;
    CopyOprndComToWorkTextW(k);
    if (edit30cNW(k) < 0 || SumShowsErrors(g)) return r;
    edit50NW(k);                                                  if (SumShowsErrors(g)) return r;
    CutCommentLiteralNW(k);
    if (CkLiteral15NW(cs, k) < 0 || SumShowsErrors(g)) return r;
    if (CkStrConstLiteralNW(cs, k) < 0 || SumShowsErrors(g)) return r;
    TrimZenOprndComNW(k);
    TrimSrcLinesW(k);
    CopyOprndComStrToChH2NW(k);
    SplitOprndsNW(k);                                             if (SumShowsErrors(g)) return r;
    ExtractAllOprndsNWCS(k);                                      if (SumShowsErrors(g)) return r;
    OpCkNWCS(k);                                                  if (SumShowsErrors(g)) return r;
    SetMryInAtDS_NWCS(k);
    SetMryInAtDC_NW(cs, k);                                       if (SumShowsErrors(g)) return r;
    AdrCk53NWCS(cs, k);                                           if (SumShowsErrors(g)) return r;
    TrimZenOprndComAgainNW(k);
  }
  return r;
}

// Every stop gives the code of its step, for tracing; the driver looks at the sign only.
int CkEachPrgWP(TGame& g) {
  TCorrectScode& cs = *CorrectScodeP;
  const std::vector<PrgDataW>& prgs = BasicDataP->vecPrgW;
  const AdrNameKeep names(true, AdrKept::kPrgNamesAndLabels);
  for (int k = 0; k < PrgCount(prgs); ++k) {
    const int first = prgs[k].StartLine, last = prgs[k].EndLine;
    Label30GNW(first, last);                                      if (SumShowsErrors(g)) return -1;
    SplitLabelRestW(k);
    if (CkOpStrNW(cs, k) < 0) return -2;
    if (DetDefLineNW(k) < 0) return -31;
    if (SumShowsErrors(g)) return -32;
    SearchApostForNonCharConstOPW(k);                             if (SumShowsErrors(g)) return -4;
    CopyOprndComToWorkTextW(k);
    if (edit30cNW(k) < 0) return -51;
    if (SumShowsErrors(g)) return -52;
    edit50NW(k);                                                  if (SumShowsErrors(g)) return -6;
    CutCommentLiteralNW(k);
    if (CkLiteralNWP(cs, k) < 0) return -71;
    if (SumShowsErrors(g)) return -72;
    if (CkStrConstLiteralNW(cs, k) < 0) return -81;
    if (SumShowsErrors(g)) return -82;
    TrimZenOprndComNW(k);
    TrimSrcLinesW(k);
    CopyOprndComStrToChWH_WP3BD(k);
    NewOprndChHPOfPrgWP(k);
    CkNextOprndAriWithCommaWP_CS(k);                              if (SumShowsErrors(g)) return -9;
    operand20m15NWPCS(k);                                         if (SumShowsErrors(g)) return -110;
    ExtractAllOprndsNWP(k);                                       if (SumShowsErrors(g)) return -120;
    OpCkWPCS(k);                                                  if (SumShowsErrors(g)) return -130;
    SetMryInAtDS_NWP(k);
    SetMryInAtDC_NW(cs, k);                                       if (SumShowsErrors(g)) return -20;
    AdrCk53NWPCS(cs, k);                                          if (SumShowsErrors(g)) return -150;
    TrimZenOprndComAgainNW(k);
  }
  return 0;
}

int CkEachPrgNA(TGame& g) {
  TCorrectScode& cs = *CorrectScodeP;
  const std::vector<PrgDataA>& prgs = BasicDataP->vecPrgA;
  int r = 0;
  const AdrNameKeep names(false, AdrKept::kPrgNamesAndLabels);
  for (int k = 0; k < PrgCount(prgs); ++k) {
    const int first = prgs[k].StartLine, last = prgs[k].EndLine;
    Label35GNACS(first, last);                                    if (SumShowsErrors(g)) return r;
    SplitLineFieldsA(k);
    r = CkOpStrNACS(k);                                           if (r < 0) return r;
    r = DetDefLineNACS(k);                                        if (r < 0 || SumShowsErrors(g)) return r;
    SearchApostForNonCharConstOPA(k);                             if (SumShowsErrors(g)) return r;
    CopyOprndComToWorkTextA(k);
    if (edit30cNACS(k) < 0 || SumShowsErrors(g)) return r;
    edit50NACS(k);                                                if (SumShowsErrors(g)) return r;
    SplitCodeCommentA(k);
    if (CkLiteralNA(cs, k) < 0 || SumShowsErrors(g)) return r;
    if (CkStrConstLiteralNA10CS(k) < 0 || SumShowsErrors(g)) return r;
    TrimZenOprndComNACS(k);
    TrimSrcLinesA(k);
    CopyOprndComStrToChH2NA(k);
    SplitOprndsNA(k);                                             if (SumShowsErrors(g)) return r;
    ExtractAllOprndsNA10CS(k);                                    if (SumShowsErrors(g)) return r;
    OpCkNA10CS(k);                                                if (SumShowsErrors(g)) return r;
    SetMryInAtDS_NACS(k);
    SetMryInAtDC_NA(k);                                           if (SumShowsErrors(g)) return r;
    AdrCk53NACS(cs, k);                                           if (SumShowsErrors(g)) return r;
    TrimZenOprndComAgainNACS(k);
  }
  return r;
}

int CkEachPrgAP(TGame& g) {
  TCorrectScode& cs = *CorrectScodeP;
  const std::vector<PrgDataA>& prgs = BasicDataP->vecPrgA;
  int r = 0;
  const AdrNameKeep names(false, AdrKept::kPrgNamesAndLabels);
  for (int k = 0; k < PrgCount(prgs); ++k) {
    const int first = prgs[k].StartLine, last = prgs[k].EndLine;
    Label35GNACS(first, last);                                    if (SumShowsErrors(g)) return r;
    SplitLineFieldsA(k);
    r = CkOpStrNACS(k);                                           if (r < 0) return r;
    r = DetDefLineNACS(k);                                        if (r < 0 || SumShowsErrors(g)) return r;
    SearchApostForNonCharConstOPA(k);                             if (SumShowsErrors(g)) return r;
    CopyOprndComToWorkTextA(k);
    if (edit30cNACS(k) < 0 || SumShowsErrors(g)) return r;
    edit50NACS(k);                                                if (SumShowsErrors(g)) return r;
    SplitCodeCommentA(k);
    r = CkLiteral15AP(cs, k);                                     if (r < 0 || SumShowsErrors(g)) return r;
    if (CkStrConstLiteralNA10CS(k) < 0 || SumShowsErrors(g)) return r;
    TrimZenOprndComNACS(k);
    TrimSrcLinesA(k);
    CopyOprndComStrToChH_AP3BD(k);
    NewOprndChHPOfPrgAP(k);
    CkNextOprndAriWithCommaAP_CS(k);                              if (SumShowsErrors(g)) return r;
    operand20m15AP_CS(k);                                         if (SumShowsErrors(g)) return r;
    ExtractAllOprndsAP_CS(k);                                     if (SumShowsErrors(g)) return r;
    OpCkAP10CS(k);                                                if (SumShowsErrors(g)) return r;
    // The DC words of AP are set by the link.
    SetMryInAtDS_APCS(k);                                         if (SumShowsErrors(g)) return r;
    AdrCk53APCS(cs, k);                                           if (SumShowsErrors(g)) return r;
    TrimZenOprndComAgainNACS(k);
  }
  return r;
}

// NH works on the program bounds in the lists of the checking object and the loaded
// file, which hold at most six programs.
int CkEachPrgNH(TGame& g) {
  TCorrectScode& cs = *CorrectScodeP;
  TBasicData& bd = *BasicDataP;
  // Counted over the whole file; the DS-line counter joins here with the DC/DS word
  // counts that read it.
  cs.DcLineKazu = 0;
  KeepRowsForLinkNH();
  const int n = bd.PrgKazuInFile < kNhPrgSlots - 1 ? bd.PrgKazuInFile : kNhPrgSlots - 1;
  int r = 0;
  for (int i = 0; i < n; ++i) {
    const int first = cs.StartLineList[i], last = cs.EndLineList[i];
    cs.CurStartLine = bd.StartLineList[i] = first;
    // The first DC or DS line starts at END; the opcode pass lowers it.
    cs.CurEndLine = cs.CurDefLine = bd.EndLineList[i] = bd.DefLineList[i] = last;
    cs.CurPrgNr = bd.CurPrgIndex = i;
    cs.ClearPrg();
    g.ClearCounts();
    // The steps the link's second look takes again; their list says where they stop.
    for (const NhStep& step : NhFrontSteps()) {
      const int got = step.run(cs, i, first, last);
      if (step.StopsOnResult() && (r = got) != 0) return r;
      if (step.StopsOnErrors() && SumShowsErrors(g)) return r;
    }
    r = AdrCk3(cs, i);                                            if (r > 0) return r;
    r = CkMaxMemory(cs, i);                                       if (r > 0) return r;
    InitialSetMemory(g, cs);
    bd.PrgSizeNH[i] = Comet2P->maxAdr;
  }
  return r;
}
