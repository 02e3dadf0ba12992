// RPUSH and RPOP save GR1 to GR7 on the stack and restore them, GR7 first: fourteen
// words (PUSH 0,GRn and its address part 0) and seven words (POP GRn). They take no
// operand; the operand checks hold them to that and count their words, the address
// passes lay the words at the location counters.
#include "checks/InstrFamilies.h"
#include "checks/InstrTable.h"
#include "directives/DirectiveLines.h"
#include "directives/Macro.h"
#include "directives/MacroCore.h"
#include "store/MsgKit.h"

namespace {

using namespace dirk;

constexpr int kRPushWords = 14;
constexpr int kRPopWords = 7;
constexpr int kRegs = 7;

// An opcode that is no such macro: [language]; %1 the error head of the line, %4 the
// opcode. WP and AP end the line; NaW, NWW, NA and NH leave it open.
const msg::Tx kNotMacro[2] = {TX("%1該当するマクロ命令がない。"), TX("%1%4 is not a macro instruction. ")};

// The word count of the macro, or 0 for another opcode.
template <class Ch>
int WordsOf(std::basic_string_view<Ch> op) {
  if (SameAscii<Ch>(op, "RPUSH")) return kRPushWords;
  if (SameAscii<Ch>(op, "RPOP")) return kRPopWords;
  return 0;
}

// Reports an opcode that is no such macro and counts it. WP and AP end the line; the
// others leave it open for what follows.
template <class E>
void ReportNotMacro(TCorrectScode& cs, int line, const typename E::Str& op) {
  using Ch = typename E::Char;
  MsgArgs<Ch> a;
  a.opcode = op;
  const std::basic_string<Ch> said = FillMsg(kNotMacro[msg::Col(cs)], msg::LineHead<Ch>(cs, MsgKind::Error, line), a);
  const auto ends = [&] { msg::Report(cs, MsgKind::Error, E::Con(), said); };
  const auto open = [&] { msg::ReportOpen(cs, MsgKind::Error, E::Con(), said); };
  PickEngine<E::id>(open, open, ends, ends, open, open)();
}

template <class E>
int MacroRT(TCorrectScode& cs, int line) {
  using Ch = typename E::Char;
  using Str = typename E::Str;
  if (!HasLine<E>(line)) return 1;
  auto& ln = E::Lines()[static_cast<size_t>(line)];
  const Str op = ln.OpStr.str();
  const int n = WordsOf<Ch>(op);
  if (n == 0) {
    ReportNotMacro<E>(cs, line, op);
    return 1;
  }
  ln.word_kazu = n;
  if (OpNoOperandOf<E>(line, Oprnd<E>(ln, 1).str()) > 0) return 0;
  for (int k = 1; k <= 3; ++k) Oprnd<E>(ln, k).clear();
  ln.OprndKazu = 0;
  ln.word_kazu = n;
  return 0;
}

// The words of RPUSH (PUSH 0,GR1 .. PUSH 0,GR7) or RPOP (POP GR7 .. POP GR1) at the
// location counters, which advance by one per word.
template <class E>
int SetWordsT(int line, int& relAdr, int& abAdr, bool push) {
  if (!HasLine<E>(line)) return 0;
  auto& ln = E::Lines()[static_cast<size_t>(line)];
  ln.RelAdr = relAdr;
  ln.AbAdr = abAdr;
  ln.word_kazu = push ? kRPushWords : kRPopWords;
  ln.OprndKazu = 0;
  WordList words;
  auto add = [&](int value, const char* text) { words.push_back(Word(value, text, relAdr++, abAdr++, line)); };
  if (push) {
    for (int r = 1; r <= kRegs; ++r) {
      add(opcode::kPUSH | r, "A part of RPOP");
      add(0, "An adr part of RPOP");
    }
  } else {
    for (int r = kRegs; r >= 1; --r) add(opcode::kPOP | (r << 4), "A part of of RPOP");
  }
  ln.vecWord = std::move(words);
  return 0;
}

}  // namespace

int macroR2NWPCS(TCorrectScode& cs, int line) { return MacroRT<EngineWP>(cs, line); }
int macroR2APCS(TCorrectScode& cs, int line) { return MacroRT<EngineAP>(cs, line); }
int macroR2NWCS(TCorrectScode& cs, int line) { return MacroRT<EngineNWW>(cs, line); }
int macroR2NACS(TCorrectScode& cs, int line) { return MacroRT<EngineNA>(cs, line); }

// NH: the opcode and operand rows of the NH tables.
int macroR(TCorrectScode& cs, int line) {
  if (!NhLine(line)) return 1;
  const std::string op = NhOpcode(cs, line);
  const int n = WordsOf<char>(op);
  if (n == 0) {
    ReportNotMacro<EngineNH>(cs, line, op);
    return 1;
  }
  cs.word_kazu[line] = n;
  if (OpNoOperand(line, NhOprnd(cs, line, 1)) > 0) return 0;
  for (int k = 1; k <= 3; ++k) SetNhOprnd(cs, line, k, std::string());
  cs.OprndKazuN[line] = 0;
  cs.word_kazu[line] = n;
  return 0;
}

int SetRPushWordsNW(int line, int& relAdr, int& abAdr) { return SetWordsT<EngineNWW>(line, relAdr, abAdr, true); }
int SetRPopWordsNW(int line, int& relAdr, int& abAdr) { return SetWordsT<EngineNWW>(line, relAdr, abAdr, false); }
int SetRPushWordsNA(int line, int& relAdr, int& abAdr) { return SetWordsT<EngineNA>(line, relAdr, abAdr, true); }
int SetRPopWordsNA(int line, int& relAdr, int& abAdr) { return SetWordsT<EngineNA>(line, relAdr, abAdr, false); }

// The operand-check dispatchers hand every RPUSH and RPOP line here.
int DirectiveRMacroLine(EngineId engine, int line) {
  TCorrectScode& cs = *CorrectScodeP;
  return OnEngine(engine, [&](auto id) {
    return PickEngine<decltype(id)::value>(macroR2NWCS, macroR2NWCS, macroR2NWPCS, macroR2APCS, macroR2NACS,
                                           macroR)(cs, line);
  });
}
