// The top connects each call a floor hands up to the function it stands for: two calls
// of one shape (the DS word counts of four engines, the duplicate checks of two) would
// still build when crossed.
#include <gtest/gtest.h>

#include "App.h"
#include "analysis/DirectiveHooks.h"
#include "analysis/Label.h"
#include "checks/DirectiveCalls.h"
#include "directives/DcCharConst.h"
#include "directives/DirectiveLines.h"
#include "directives/ImageCalls.h"
#include "directives/Literal.h"
#include "image/AdrResolve.h"
#include "image/DcWordsCount.h"
#include "image/DsWords.h"
#include "image/Passes.h"

namespace {

TEST(ConnectFloors, EveryCallUpReachesItsFunction) {
  ConnectDirectiveHooks({});
  ConnectDirectiveCalls({});
  ConnectImageCalls({});
  ConnectLabelDoubleChecks({});
  ConnectFloors();

  const DirectiveHooks& hooks = TheDirectiveHooks();
  EXPECT_EQ(hooks.dcCharConstsNW, &OprndAtDCtoChH_NWCS);
  EXPECT_EQ(hooks.dcCharConstsWP, &OprndAtDCtoChH_NWP);
  EXPECT_EQ(hooks.literalCloseNH, &literal2mNCS);

  const DirectiveCalls& calls = TheDirectiveCalls();
  EXPECT_EQ(calls.dcLine, &DirectiveDcLine);
  EXPECT_EQ(calls.dsLine, &DirectiveDsLine);
  EXPECT_EQ(calls.inOutLine, &DirectiveInOutLine);
  EXPECT_EQ(calls.rMacroLine, &DirectiveRMacroLine);

  const ImageCalls& image = TheImageCalls();
  EXPECT_EQ(image.otherPrgNamedW, &OtherPrgNamedW);
  EXPECT_EQ(image.otherPrgNamedA, &OtherPrgNamedA);
  EXPECT_EQ(image.labelLineW, &LabelLineW);
  EXPECT_EQ(image.labelLineA, &LabelLineA);
  EXPECT_EQ(image.dcWordsNW, &SetWordKazuAtDC_NWCS);
  EXPECT_EQ(image.dcWordsA, &SetWordKazuAtDCA);
  EXPECT_EQ(image.dsWordsNW, &SetWordKazuAtDS_NWCS);
  EXPECT_EQ(image.dsWordsWP, &SetWordKazuAtDS_NWPCS);
  EXPECT_EQ(image.dsWordsNA, &SetWordKazuAtDS_NACS);
  EXPECT_EQ(image.dsWordsAP, &SetWordKazuAtDS_APCS);

  const LabelDoubleChecks labels = ConnectLabelDoubleChecks({});
  ConnectLabelDoubleChecks(labels);
  EXPECT_EQ(labels.nw, &CkLabelDoubleNW);
  EXPECT_EQ(labels.na, &CkLabelDoubleNA);
  EXPECT_EQ(labels.nh, &CkLabelDouble);
}

}  // namespace
