// The operand-check dispatchers: each line of a program is looked up once in the
// instruction table and handed to the check of its mnemonic. The dispatcher itself
// writes the words of the instructions without operands and the word count of START,
// passes the directive lines on, and reports an opcode that is no instruction. The
// results of the checks are not looked at: the summed counters decide what follows.
#include "checks/OpCkDispatch.h"

#include "checks/AnalysisCalls.h"
#include "checks/DirectiveCalls.h"
#include "checks/InstrFamilies.h"
#include "checks/InstrTable.h"
#include "checks/OperandAccess.h"
#include "platform/Console.h"

namespace {

using namespace chk;

using Check = int (*)(int line);

// ---- the check of each machine instruction, in the order of Mnem (LD to SVC) ----
constexpr int kMachineInstrs = static_cast<int>(Mnem::SVC) + 1;

const Check kChecksNW[kMachineInstrs] = {
    ld2NWCS,  st2NWCS,  lad2NWCS, adda2NWCS, suba2NWCS, addl2NWCS, subl2NWCS, and2NWCS, or2NWCS,
    xor2NWCS, cpa2NWCS, cpl2NWCS, sla2NWCS,  sra2NWCS,  sll2NWCS,  srl2NWCS,  pop2NWCS, jmi2NWCS,
    jnz2NWCS, jze2NWCS, jump2NWCS, jpl2NWCS, jov2NWCS,  push2NWCS, call2NWCS, svc2NWCS,
};
const Check kChecksWP[kMachineInstrs] = {
    ld2NWPCS,  st2NWP,    lad2NWPCS, adda2NWPCS, suba2NWP,   addl2NWPCS, subl2NWP,   and2NWPCS, or2NWPCS,
    xor2NWPCS, cpa2NWPCS, cpl2NWPCS, sla2NWP,    sra2NWP,    sll2NWP,    srl2NWP,    pop2NWPCS, jmi2NWPCS,
    jnz2NWPCS, jze2NWPCS, jump2NWPCS, jpl2NWPCS, jov2NWPCS,  push2NWPCS, call2NWPCS, svc2NWP,
};
const Check kChecksNA[kMachineInstrs] = {
    ld2NACS,  st2NACS,  lad2NACS, adda2NACS, suba2NACS, addl2NACS, subl2NACS, and2NACS, or2NACS,
    xor2NACS, cpa2NACS, cpl2NACS, sla2NACS,  sra2NACS,  sll2NACS,  srl2NACS,  pop2NACS, jmi2NACS,
    jnz2NACS, jze2NACS, jump2NACS, jpl2NACS, jov2NACS,  push2NACS, call2NACS, svc2NACS,
};
const Check kChecksAP[kMachineInstrs] = {
    ld2APCS,  st2AP,    lad2APCS, adda2APCS, suba2AP,   addl2APCS, subl2AP,   and2APCS,   or2APCS,
    xor2APCS, cpa2APCS, cpl2APCS, sla2AP,    sra2AP,    sll2AP,    srl2AP,    pop2StepAP, jmi2APCS,
    jnz2APCS, jze2APCS, jump2APCS, jpl2APCS, jov2APCS,  push2APCS, call2APCS, svc2AP,
};
const Check kChecksNH[kMachineInstrs] = {
    ld2,        st2N,       lad2N,       adda2,      subaCkNH,   addl2,       sublCkNH,     and2,
    or2,        xorCkNH,    CkCpaOprnd2N, CkCplOprnd2N, slaCkNH, sraCkNH,     sllCkNH,      srlCkNH,
    pop2StepNH, jmi2StepNH, jnz2StepNH,  jze2StepNH, jump2StepNH, jpl2StepNH, jov2StepNH,   push2StepNH,
    call2StepNH, svc2,
};

template <class E>
const Check* ChecksOf() {
  return PickEngine<E::id>(kChecksNW, kChecksNW, kChecksWP, kChecksAP, kChecksNA, kChecksNH);
}

// ---- texts: [engine][language]; 0 Japanese, 1 English ----

// An opcode that is no instruction: the quoted opcode between pre and post.
struct Around {
  Tx pre;
  Tx post;
};
const Around kUnknown[kEngineCount][2] = {
#define UK_JA {TX(": "), TX(" に該当する命令がない。")}
#define UK_EN {TX(""), TX(" is not an instruction of casl2. ")}
    {UK_JA, UK_EN}, {UK_JA, UK_EN}, {UK_JA, UK_EN},
    {UK_JA, {TX(""), TX(" is not a registred instruction of casl2. ")}},
    {UK_JA, UK_EN}, {UK_JA, UK_EN},
#undef UK_JA
#undef UK_EN
};
// What goes before the report, [engine]: every engine but NH calls it a fault of the
// program, since the opcode text check of the line analysis should have stopped such a
// line already.
const Tx kUnknownLead[kEngineCount] = {TX("Prg. Error: "), TX("Prg. Error: "), TX("Prg. Error: "),
                                       TX("Prg. Error: "), TX("Prg. Error: "), TX("")};

// NH: a label and no opcode; the quoted label between pre and post.
const Around kLabelOnly[2] = {
    {TX(": "), TX("; ラベルはあるが命令語の記述がない。ラベルと共に命令語の記述が必要です。")},
    {TX(""), TX(": An instruction code is expected at the right side of the label. ")},
};

// Prints the report of an opcode that is no instruction and counts it.
template <class E>
void ReportUnknown(int line, const typename E::Str& op) {
  using Ch = typename E::Char;
  using Str = typename E::Str;
  TCorrectScode& cs = *CorrectScodeP;
  const Around& t = kUnknown[E::id][msg::Col(*CorrectScodeP)];
  const Str text = Pick<Ch>(kUnknownLead[E::id]) + LineHead<Ch>(MsgKind::Error, line) + Pick<Ch>(t.pre) +
                   Quote<E>(op) + Pick<Ch>(t.post);
  msg::Report(cs, MsgKind::Error, E::Con(), text);
  CallZenSpaceOf<E>(op, line);
  // The replay shows the line that was printed.
  if constexpr (E::id == kEngWP) StoreRecord(kMsgPrgError, -1, line, Quote<E>(op), {text});
}

// NOP, RET, EXIT, END: no operand, one word.
template <class E>
void NoOperandStep(const InstrInfo& in, int line, typename AccT<E>::Ref rec) {
  using A = AccT<E>;
  const auto oprnd1 = A::ViewOf(rec, 1);
  if (OpNoOperandOf<E>(line, oprnd1) > 0) return;
  if constexpr (E::id == kEngWP) {
    // WP leaves the operands as they are and writes the words only for an empty one.
    if (!oprnd1.empty()) return;
  } else {
    // NH keeps its fourth slot.
    const int lastSlot = A::kNH ? 3 : 4;
    for (int k = 1; k <= lastSlot; ++k) A::Set(rec, k, {});
  }
  A::OprndKazu(rec) = 0;
  A::WordKazu(rec) = (A::kNH && in.mnem == Mnem::END) ? 0 : 1;
  A::FirstWord(rec) = in.code;
  A::SecondWord(rec) = 0;
}

// One line of a known mnemonic; rec is the line's record, as the dispatcher holds it.
template <class E>
void DispatchLine(const InstrInfo& in, int line, typename AccT<E>::Ref rec) {
  using A = AccT<E>;
  switch (in.family) {
    case InstrFamily::Dc:
      CallUp(TheDirectiveCalls().dcLine, "DirectiveDcLine", E::id, line);
      return;
    case InstrFamily::Ds:
      CallUp(TheDirectiveCalls().dsLine, "DirectiveDsLine", E::id, line);
      return;
    case InstrFamily::InOut:
      CallUp(TheDirectiveCalls().inOutLine, "DirectiveInOutLine", E::id, line);
      return;
    case InstrFamily::RMacro:
      CallUp(TheDirectiveCalls().rMacroLine, "DirectiveRMacroLine", E::id, line);
      return;
    case InstrFamily::NoOperand:
      NoOperandStep<E>(in, line, rec);
      return;
    case InstrFamily::Start:
      // Checked and encoded by the address pass; here only its size. NH looks at the
      // whole operand field.
      A::WordKazu(rec) = A::ViewOf(rec, A::kNH ? 0 : 1).empty() ? 1 : 2;
      return;
    default:
      ChecksOf<E>()[static_cast<int>(in.mnem)](line);
      return;
  }
}

template <class E>
int DispatchPrg(int prg) {
  using A = AccT<E>;
  auto& prgs = E::Prgs();
  if (prg < 0 || static_cast<size_t>(prg) >= prgs.size()) return 0;
  const int s = prgs[static_cast<size_t>(prg)].StartLine;
  const int e = prgs[static_cast<size_t>(prg)].EndLine;
  if (e < s) return 0;
  // AP stops before the END line.
  const int last = E::id == kEngAP ? e - 1 : e;
  for (int g = s < 0 ? 0 : s; g <= last && A::HasLine(g); ++g) {
    const auto rec = A::RefOf(g);
    const auto op = A::OpcodeView(rec);
    if (op.empty()) continue;
    const InstrInfo* in = FindInstr(E::id, op, A::OpNr(rec));
    if (in == nullptr) {
      ReportUnknown<E>(g, typename E::Str(op));
      return -2;
    }
    DispatchLine<E>(*in, g, rec);
  }
  return 0;
}

}  // namespace

int OpCkNWCS(int prg) { return DispatchPrg<EngineNWW>(prg); }
int OpCkWPCS(int prg) { return DispatchPrg<EngineWP>(prg); }
int OpCkNA10CS(int prg) { return DispatchPrg<EngineNA>(prg); }
int OpCkAP10CS(int prg) { return DispatchPrg<EngineAP>(prg); }

// NH goes on past an unknown opcode, and leaves the lines from the first DC or DS line
// to the line before END to its DC and DS steps.
int TCorrectScode::OpCk(int prg) {
  if (prg < 0 || prg >= kNhPrgSlots) return 0;
  const int s = StartLineList[prg];
  const int e = EndLineList[prg];
  const int firstDcDs = DefLineList[prg];
  if (e < s) return 0;
  for (int g = s < 0 ? 0 : s; g <= e && AccNH::HasLine(g); ++g) {
    if (!(g < firstDcDs || g == e)) continue;
    const std::string_view op = AccNH::OpcodeView(g);
    const InstrInfo* in = op.empty() ? nullptr : FindInstr(kEngNH, op);
    if (in != nullptr) {
      DispatchLine<EngineNH>(*in, g, g);
      continue;
    }
    // A single blank in the label row stands for no label.
    const std::string label = TrimA(AccNH::Label(g));
    if (op.empty() && !label.empty()) {
      const Around& t = kLabelOnly[msg::Col(*CorrectScodeP)];
      msg::ReportAt<EngineNH>(*CorrectScodeP, MsgKind::Error, g, t.pre.a() + QuoteLocA(label) + t.post.a());
    } else if (op.empty()) {
      word_kazu[g] = 0;
    } else {
      ReportUnknown<EngineNH>(g, std::string(op));
    }
  }
  return 0;
}
