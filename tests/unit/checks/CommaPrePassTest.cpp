// The comma pass of the AP and WP pipelines leaves the comma faults to the operand checks.
#include "OperandCoresTestKit.h"
#include "checks/CommaPrePass.h"

using namespace coretest;

TEST(CommaPrePass, FaultyCommasAreLeftToTheOperandChecks) {
  for (int e : {kWP, kAP}) {
    SCOPED_TRACE(EngName(e));
    ResetForRequest({.lang = 1});
    PutOps(e, 0, {"", "", "", ""}, "START");
    PutOps(e, 1, {"GR1,", "ADR,", "", ""}, "LD");
    PutOps(e, 2, {"GR1,", "ADR", "GR2", ""}, "ADDA");
    PutOps(e, 3, {"", "", "", ""}, "END");
    enginekit::LoadPrgs({{.start = 0, .end = 3}}, enginekit::OfWidth(e == kWP));
    int result = -99;
    const std::string text =
        Captured([&] { result = e == kWP ? CkNextOprndAriWithCommaWP_CS(0) : CkNextOprndAriWithCommaAP_CS(0); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(CorrectScodeP->ErrorKazu, 0);
    EXPECT_EQ(GetLine(e, 1).ops[1], "ADR,");
  }
}
