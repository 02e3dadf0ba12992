// A DC line as the operand-check dispatchers hand it on: its character constants,
// its operand list, then its word count, all three whatever the others found (the
// summed counters decide later). NH checks its DC lines in its own pipeline.
#include "analysis/DirectiveHooks.h"
#include "checks/DirectiveCalls.h"
#include "directives/DcCharConst.h"
#include "directives/DcList.h"
#include "directives/DcWordCount.h"
#include "store/CorrectScode.h"

int DirectiveDcLine(EngineId engine, int line) {
  TCorrectScode& cs = *CorrectScodeP;
  OnEngine(engine, [&](auto id) {
    constexpr EngineId e = decltype(id)::value;
    PickEngine<e>(OprndAtDCtoChH_NWCS, OprndAtDCtoChH_NWCS, OprndAtDCtoChH_NWP, OprndAtDCtoChH_APCS,
                  OprndAtDCtoChH_NACS, kNoMember)(cs, line);
    PickEngine<e>(OprndAtDC_NWCS, OprndAtDC_NWCS, OprndAtDC_NWPCS, OprndAtDC_APCS, OprndAtDC_NACS, kNoMember)(cs, line);
    PickEngine<e>(SetWordKazuAtDC_NWCS, SetWordKazuAtDC_NWCS, SetWordKazuAtDC_NWCS, SetWordKazuAtDCA,
                  SetWordKazuAtDCA, kNoMember)(line);
  });
  return 0;
}
