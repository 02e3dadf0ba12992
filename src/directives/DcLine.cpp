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
  OnEngine(engine, [&](auto id) {
    constexpr EngineId e = decltype(id)::value;
    PickEngine<e>(OprndAtDCtoChH_NWCS, OprndAtDCtoChH_NWCS, OprndAtDCtoChH_NWP, OprndAtDCtoChH_APCS,
                  OprndAtDCtoChH_NACS, kNoMember)(cs, line);
    PickEngine<e>(OprndAtDC_NWCS, OprndAtDC_NWCS, OprndAtDC_NWPCS, OprndAtDC_APCS, OprndAtDC_NACS, kNoMember)(cs, line);
    const auto wide = [&] { CallUp(TheImageCalls().dcWordsNW, "SetWordKazuAtDC_NWCS", line); };
    const auto narrow = [&] { CallUp(TheImageCalls().dcWordsA, "SetWordKazuAtDCA", line); };
    PickEngine<e>(wide, wide, wide, narrow, narrow, kNoMember)();
  });
  return 0;
}
