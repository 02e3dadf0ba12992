// A DC line as the operand-check dispatchers hand it on: its character constants,
// its operand list, then its word count, all three whatever the others found (the
// summed counters decide later). NH checks its DC lines in its own pipeline.
#include "directives/DcCharConst.h"
#include "directives/DcList.h"
#include "directives/DirectiveLines.h"
#include "directives/ImageCalls.h"
#include "store/CorrectScode.h"

int DirectiveDcLine(EngineId engine, int line) {
  TCorrectScode& cs = *CorrectScodeP;
  switch (engine) {
    case kEngNWW:
    case kEngNaW:
      OprndAtDCtoChH_NWCS(cs, line);
      OprndAtDC_NWCS(cs, line);
      CallUp(TheImageCalls().dcWordsNW, "SetWordKazuAtDC_NWCS", line);
      break;
    case kEngWP:
      OprndAtDCtoChH_NWP(cs, line);
      OprndAtDC_NWPCS(cs, line);
      CallUp(TheImageCalls().dcWordsNW, "SetWordKazuAtDC_NWCS", line);
      break;
    case kEngNA:
      OprndAtDCtoChH_NACS(cs, line);
      OprndAtDC_NACS(cs, line);
      CallUp(TheImageCalls().dcWordsA, "SetWordKazuAtDCA", line);
      break;
    case kEngAP:
      OprndAtDCtoChH_APCS(cs, line);
      OprndAtDC_APCS(cs, line);
      CallUp(TheImageCalls().dcWordsA, "SetWordKazuAtDCA", line);
      break;
    default:
      break;
  }
  return 0;
}
