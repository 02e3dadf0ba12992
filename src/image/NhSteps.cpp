/*
 * Lists the NH front steps as a static table, in the order they run, and hands them out as a
 * begin/end range. Each entry brings its pass to the common (cs, prg, first, last) form. OfPrg
 * wraps passes that need only the program, Labels passes the START/END line range on to the label
 * check, and Operands calls the checking object's OpCk. The stop flag of each entry tells the
 * runner whether a non-zero result, counted errors, or either one ends the run.
 */
#include "image/NhSteps.h"

#include <iterator>

#include "analysis/Comments.h"
#include "analysis/Label.h"
#include "analysis/OpText.h"
#include "analysis/OprndSplit.h"
#include "analysis/SignBlanks.h"
#include "analysis/StartEndPrg.h"
#include "directives/DcCharConst.h"
#include "directives/Ds.h"
#include "directives/Literal.h"
#include "image/Passes.h"
#include "store/CorrectScode.h"

namespace {

// A step that needs only the program.
template <int (*Step)(TCorrectScode&, int)>
int OfPrg(TCorrectScode& cs, int prg, int, int) {
  return Step(cs, prg);
}

int Labels(TCorrectScode& cs, int, int first, int last) { return Label35GN(cs, first, last); }
int Operands(TCorrectScode& cs, int prg, int, int) { return cs.OpCk(prg); }

constexpr NhStep kFront[] = {
    {OfPrg<StartEndCS>, NhStop::kOnResult},
    {Labels, NhStop::kNone},
    {OfPrg<op30>, NhStop::kOnResultOrErrors},
    {OfPrg<CkHexSpaceN>, NhStop::kNone},
    {OfPrg<CutCommentN>, NhStop::kNone},
    {OfPrg<CkLiteralN>, NhStop::kNone},
    {OfPrg<EditLiteralN>, NhStop::kNone},
    {OfPrg<CopyOprndTextNH>, NhStop::kNone},
    {OfPrg<SplitOprndsNH>, NhStop::kNone},
    {Operands, NhStop::kOnErrors},
    {OfPrg<dcds10>, NhStop::kOnResult},
    {OfPrg<dcds30N>, NhStop::kOnResult},
    {OfPrg<dcdsWordKazu40>, NhStop::kOnErrors},
    {OfPrg<dcds_memory_in>, NhStop::kOnErrors},
};

}  // namespace

// The range points into a static array, so it stays valid for the whole run and every call yields
// the same steps.
NhSteps NhFrontSteps() { return {std::begin(kFront), std::end(kFront)}; }
