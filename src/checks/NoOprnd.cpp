// The no-operand check of NOP, RET, EXIT, END, RPUSH and RPOP: whatever is left in
// operand 1 of such a line was not written as a comment.
#include "checks/InstrFamilies.h"
#include "checks/InstrFamiliesCore.h"
#include "platform/Console.h"

namespace {

using namespace instrck;

// [language]: the same two lines in every engine and for every caller, so EXIT, RPUSH
// and RPOP lines are told about NOP, RET and END too. They follow the quoted operand.
const Tx kNoOprndText[2] = {
    TX("オペランドをとらない命令（NOP, RET, END）の右のコメントには"
       "必ず一個の空白とセミコロン（；）が必要。 \n"
       "例： RET ;コメント (仕様２．１の（４）)   "),
    TX("NOP, RET, and END do not take any operand. "
       "One space and a comment mark(;) are expected "
       "between the instruction code and a comment description. \n"
       "Good Example: RET ;Comment "
       "(Spec. of CASL2 2.1 (4)) "),
};

// Tests `text`, but quotes operand 1 of the line, as every caller passes that operand.
// The head and the texts go to the narrow stream in every engine, the quoted operand to
// the engine's own stream.
template <class E>
int OpNoOperandT(int line, std::basic_string_view<typename E::Char> text) {
  using Str = typename E::Str;
  if (text.empty()) return 0;
  const Str op1 = LineView<E>::Valid(line) ? Str(LineView<E>(line).Op(1)) : Str();
  plat::ConA() << CorrectScodeP->LineHeadA(MsgKind::Error, line);
  E::Con() << Quote<E>(op1);
  // The report ends with the texts.
  msg::Report(*CorrectScodeP, MsgKind::Error, plat::ConA(), kNoOprndText[msg::Col(*CorrectScodeP)].View<char>());
  return 1;
}

}  // namespace

int OpNoOperandNW(int line, std::wstring_view text) { return OpNoOperandT<EngineNWW>(line, text); }
int OpNoOperandNWP(int line, std::wstring_view text) { return OpNoOperandT<EngineWP>(line, text); }
int OpNoOperandNACS(int line, std::string_view text) { return OpNoOperandT<EngineNA>(line, text); }
int OpNoOperandAPCS(int line, std::string_view text) { return OpNoOperandT<EngineAP>(line, text); }
int OpNoOperand(int line, std::string_view text) { return OpNoOperandT<EngineNH>(line, text); }
