// The instructions of the form adr[,x] (JMI, JNZ, JZE, JUMP, JPL, JOV, PUSH, CALL,
// SVC), which share one branch check, and POP, whose only operand is a register.
#include <string>

#include "checks/InstrFamilies.h"
#include "checks/InstrFamiliesCore.h"
#include "checks/InstrTable.h"

namespace {

using namespace instrck;

enum Branch { kJMI, kJNZ, kJZE, kJUMP, kJPL, kJOV, kPUSH, kCALL, kSVC, kBranchCount };

struct BranchInfo {
  Name mnem;
  int code;
  Name ja;
  Name enWide;    // NaW, NWW, WP
  Name enNarrow;  // AP, NA, NH
};

const BranchInfo kBranch[kBranchCount] = {
    {TX("JMI"), opcode::kJMI, TX("負分岐命令"), TX("Jump on Minus JMI"), TX("Jump on MinusJMI")},
    {TX("JNZ"), opcode::kJNZ, TX("非ゼロ分岐命令"), TX("Jump on Non Zero"), TX("Jump on Non Zero")},
    {TX("JZE"), opcode::kJZE, TX("ゼロ分岐命令"), TX("Jump on Zero"), TX("Jump on Zero")},
    {TX("JUMP"), opcode::kJUMP, TX("無条件分岐命令"), TX("Unconditional Jump"), TX("Unconditional Jump")},
    {TX("JPL"), opcode::kJPL, TX("正分岐命令"), TX("Jump on PLus"), TX("Jump on PLus")},
    {TX("JOV"), opcode::kJOV, TX("オーバフロー分岐命令"), TX("Jump on OverFlow"), TX("Jump on OverFlow")},
    {TX("PUSH"), opcode::kPUSH, TX("プッシュ"), TX("PUSH"), TX("PUSH")},
    {TX("CALL"), opcode::kCALL, TX("コール"), TX("CALL subroutine"), TX("CALL subroutine")},
    {TX("SVC"), opcode::kSVC, TX("スーパバイザコール命令"), TX("SuperVisor Call"), TX("SuperVisor Call")},
};

// The internal text printed when the address check left a word count other than 2,
// without a line end (PUSH's has one) and without counting; %4 the line number.
// [instruction][engine]
#define WK_BANG TX("some error about word_kazu[i]; !")
#define WK_JZE_I TX("some error about word_kazu[i]; in jze1(i).")
#define WK_JZE_LINE TX("some error about word_kazu[i]; in jze1(line).")
#define WK_PUSH TX("Some error about word_kazu[i]; !\n")
#define WK_CALL TX("some error about word_kazu[i]. ")
#define WK_LINE TX("line=%4: " "some error about word_kazu[i]; !")
#define WK_WORD TX("some error about word_kazu.")
const Tx kWordKazuText[kBranchCount][kEngineCount] = {
    //  NWW, NaW, WP, AP, NA, NH
    {WK_BANG, WK_BANG, WK_BANG, WK_BANG, WK_BANG, WK_BANG},
    {WK_BANG, WK_BANG, WK_BANG, WK_BANG, WK_BANG, WK_BANG},
    {WK_JZE_I, WK_JZE_I, WK_JZE_I, WK_JZE_LINE, WK_JZE_I, WK_JZE_I},
    {WK_WORD, WK_WORD, WK_WORD, WK_JZE_LINE, WK_JZE_I, WK_JZE_I},
    {WK_LINE, WK_LINE, WK_LINE, WK_LINE, WK_LINE, WK_BANG},
    {WK_JZE_I, WK_JZE_I, WK_JZE_I, WK_JZE_LINE, WK_JZE_I, WK_JZE_I},
    {WK_PUSH, WK_PUSH, WK_PUSH, WK_PUSH, WK_PUSH, WK_PUSH},
    {WK_CALL, WK_CALL, WK_CALL, WK_CALL, WK_CALL, WK_CALL},
    {WK_BANG, WK_BANG, WK_BANG, WK_BANG, WK_BANG, WK_BANG},
};
#undef WK_LINE
#undef WK_WORD
#undef WK_BANG
#undef WK_JZE_I
#undef WK_JZE_LINE
#undef WK_PUSH
#undef WK_CALL

// Printed for every SVC line whose operand 1 passed, without a line end: the next
// output of the program goes on on the same line. [language]
const Tx kSvcWarning[2] = {
    TX("%1"
       " ソースコードに直接 SVC 命令を記述しないでください。"
       "SVC 1 の場合、COMET2 は暴走します。 （将来のバージョンで修正します。）"
       "マクロ命令 IN, OUT の中で使われる SVC1, SVC2 については問題はおこりません。"
       "COMET2 の仕様に現在のところ SVC の具体的な記述がなく動作は定まっていません。"),
    TX("%1"
       "Do not write SVC 1 in the source code, "
       "or the comet2 will run out of control. "
       "SVC 1 expanded in Macro IN and OUT instructions does not "
       "cause this problem. "
       "There is not any exact definition about SVC "
       "in the casl2 specification at present. "),
};

// adr[,x]: the first operand is an address (not a register), then the address check,
// then the optional index register. The answer of the first-operand check when it is
// positive, else 1 when the index register was at fault, else 0.
template <class E>
int BranchT(int line, Branch b) {
  using Str = typename E::Str;
  using Ch = typename Str::value_type;
  if (!LineView<E>::Valid(line)) return 0;
  const BranchInfo& bi = kBranch[b];
  LineView<E> v(line);
  v.FirstWord() = 0;
  const Name& en = E::wide ? bi.enWide : bi.enNarrow;
  int a = Cores<E>::AdrFirst(line, N<E>(bi.mnem), N<E>(bi.ja), N<E>(en));
  if (a > 0) return a;
  v.FirstWord() |= bi.code;
  Cores<E>::Adr(line, 1);
  if (v.WordKazu() == 2) {
    v.FirstWord() |= bi.code;
  } else {
    E::Con() << Text<Ch>(kWordKazuText[b][E::id], line, MsgKind::Error) << std::flush;
  }
  if (b == kSVC) {
    msg::ReportOpen(*CorrectScodeP, MsgKind::Warning, E::Con(),
                    Text<Ch>(kSvcWarning[msg::Col(*CorrectScodeP)], line, MsgKind::Warning));
  }
  return Cores<E>::Index(line, 2) != 0 ? 1 : 0;
}

constexpr Name kPop = TX("POP");

// POP r: one register and nothing after it; one word.
template <class E>
int PopT(int line) {
  if (!LineView<E>::Valid(line)) return 0;
  LineView<E> v(line);
  v.FirstWord() = opcode::kPOP;
  int a = Cores<E>::LoneReg(line, N<E>(kPop));
  if (a > 0) return a;
  const auto op1 = v.Op(1);
  if (!StartsWithReg(op1)) return a;  // a counter at 0 vouches for the register
  v.FirstWord() |= (At(op1, 2) - '0') << 4;
  v.SecondWord() = 0;
  v.OprndKazu() = 1;
  v.WordKazu() = 1;
  CutAfterReg(v);
  v.SetOp(2, {});
  v.SetOp(3, {});
  if constexpr (E::id == kEngNH) {
    // NH leaves its fourth slot as it was.
  } else {
    v.SetOp(4, {});
  }
  if constexpr (E::id == kEngWP) {
    // WP keeps the operand texts beside its buffers too.
    auto& rec = chk::Acc<E>::Ln(line);
    rec.Oprnd1Str = v.Op(1);
    rec.Oprnd2Str.clear();
    rec.Oprnd3Str.clear();
    rec.Oprnd4Str.clear();
  }
  return 0;
}

}  // namespace

int jmi2NWCS(int line) { return BranchT<EngineNWW>(line, kJMI); }
int jnz2NWCS(int line) { return BranchT<EngineNWW>(line, kJNZ); }
int jze2NWCS(int line) { return BranchT<EngineNWW>(line, kJZE); }
int jump2NWCS(int line) { return BranchT<EngineNWW>(line, kJUMP); }
int jpl2NWCS(int line) { return BranchT<EngineNWW>(line, kJPL); }
int jov2NWCS(int line) { return BranchT<EngineNWW>(line, kJOV); }
int push2NWCS(int line) { return BranchT<EngineNWW>(line, kPUSH); }
int call2NWCS(int line) { return BranchT<EngineNWW>(line, kCALL); }
int svc2NWCS(int line) { return BranchT<EngineNWW>(line, kSVC); }
int pop2NWCS(int line) { return PopT<EngineNWW>(line); }

int jmi2NWPCS(int line) { return BranchT<EngineWP>(line, kJMI); }
int jnz2NWPCS(int line) { return BranchT<EngineWP>(line, kJNZ); }
int jze2NWPCS(int line) { return BranchT<EngineWP>(line, kJZE); }
int jump2NWPCS(int line) { return BranchT<EngineWP>(line, kJUMP); }
int jpl2NWPCS(int line) { return BranchT<EngineWP>(line, kJPL); }
int jov2NWPCS(int line) { return BranchT<EngineWP>(line, kJOV); }
int push2NWPCS(int line) { return BranchT<EngineWP>(line, kPUSH); }
int call2NWPCS(int line) { return BranchT<EngineWP>(line, kCALL); }
int svc2NWP(int line) { return BranchT<EngineWP>(line, kSVC); }
int pop2NWPCS(int line) { return PopT<EngineWP>(line); }

int jmi2NACS(int line) { return BranchT<EngineNA>(line, kJMI); }
int jnz2NACS(int line) { return BranchT<EngineNA>(line, kJNZ); }
int jze2NACS(int line) { return BranchT<EngineNA>(line, kJZE); }
int jump2NACS(int line) { return BranchT<EngineNA>(line, kJUMP); }
int jpl2NACS(int line) { return BranchT<EngineNA>(line, kJPL); }
int jov2NACS(int line) { return BranchT<EngineNA>(line, kJOV); }
int push2NACS(int line) { return BranchT<EngineNA>(line, kPUSH); }
int call2NACS(int line) { return BranchT<EngineNA>(line, kCALL); }
int svc2NACS(int line) { return BranchT<EngineNA>(line, kSVC); }
int pop2NACS(int line) { return PopT<EngineNA>(line); }

int jmi2APCS(int line) { return BranchT<EngineAP>(line, kJMI); }
int jnz2APCS(int line) { return BranchT<EngineAP>(line, kJNZ); }
int jze2APCS(int line) { return BranchT<EngineAP>(line, kJZE); }
int jump2APCS(int line) { return BranchT<EngineAP>(line, kJUMP); }
int jpl2APCS(int line) { return BranchT<EngineAP>(line, kJPL); }
int jov2APCS(int line) { return BranchT<EngineAP>(line, kJOV); }
int push2APCS(int line) { return BranchT<EngineAP>(line, kPUSH); }
int call2APCS(int line) { return BranchT<EngineAP>(line, kCALL); }
int svc2AP(int line) { return BranchT<EngineAP>(line, kSVC); }
int pop2StepAP(int line) { return PopT<EngineAP>(line); }

int svc2(int line) { return BranchT<EngineNH>(line, kSVC); }
int jmi2StepNH(int line) { return BranchT<EngineNH>(line, kJMI); }
int jnz2StepNH(int line) { return BranchT<EngineNH>(line, kJNZ); }
int jze2StepNH(int line) { return BranchT<EngineNH>(line, kJZE); }
int jump2StepNH(int line) { return BranchT<EngineNH>(line, kJUMP); }
int jpl2StepNH(int line) { return BranchT<EngineNH>(line, kJPL); }
int jov2StepNH(int line) { return BranchT<EngineNH>(line, kJOV); }
int push2StepNH(int line) { return BranchT<EngineNH>(line, kPUSH); }
int call2StepNH(int line) { return BranchT<EngineNH>(line, kCALL); }
int pop2StepNH(int line) { return PopT<EngineNH>(line); }
