// The first operand of the instructions that take an address first (the jumps, CALL,
// PUSH, SVC), of POP, which takes one register and nothing else, and the comma check
// that a lone register name as first operand gets.
#include <string>

#include "checks/InstrFamilies.h"
#include "checks/InstrFamiliesCore.h"
#include "platform/Console.h"
#include "store/MsgKit.h"

namespace {

using namespace instrck;

// %1 the head, %2 the mnemonic (in kA2 the caller's Japanese or English name of the
// instruction), %3 operand 1 as written or the register name of the comma check's copy,
// %4 the line number.

// A register given where an address must stand. [engine][language]
const Tx kA1[kEngineCount][2] = {
#define A1_JA TX("%1%2 は、一つ目のオペランドとして" "レジスター GR0-GR7 をとらない。")
#define A1_EN TX("%1%2 does not take one of the general registers " "GR0-GR7 as the 1st operand. ")
    {A1_JA, A1_EN},
    {A1_JA, A1_EN},
    {A1_JA, TX("%1%2 does not take a general register " "as the 1st operand. ")},
    {A1_JA, A1_EN},
    {A1_JA, A1_EN},
    {A1_JA, A1_EN},
#undef A1_JA
#undef A1_EN
};

// The first line when the operand is missing: its own frame. [language]
const Tx kA2[2] = {TX("エラー： " " 行目： " "%4%2  "), TX("Error : " "line " "%4 " "%2:  ")};

// The second line when the operand is missing, by instruction. [language]
const Tx kA3Jump[2] = {
    TX("%2 は分岐先を示すアドレス名（ラベル）が必要。"),
    TX("An operand is expected " "at the right side of the " "%2. " "The operand specifies a branching address. "),
};
#define A4_JA_TAIL "ただし、他のプログラム名は指定できるが、" "他のプログラム内のラベルは指定できない。 "
// [engine][language]: WP words the English line of CALL on its own.
const Tx kA4Call[kEngineCount][2] = {
#define A4_JA TX("%2 命令は呼び出し先を示すアドレス（ラベル）が必要。 " A4_JA_TAIL)
#define A4_EN TX("An operand is expected at the right side of the CALL. " A4_JA_TAIL)
    {A4_JA, A4_EN},
    {A4_JA, A4_EN},
    {A4_JA, TX("An operand is expected at the right side of CALL. " "CALL command calls a subroutine. ")},
    {A4_JA, A4_EN},
    {A4_JA, A4_EN},
    {A4_JA, A4_EN},
#undef A4_JA
#undef A4_EN
};
#undef A4_JA_TAIL
const Tx kA5Push[2] = {
    TX("%2命令はオペランドとして" "（スタック内容が格納してある）アドレス名（ラベル）が必要。"),
    TX("PUSH takes an address constant ( or a label) as an operand. " "The stacked contents are stored at the address. "),
};
const Tx kA6Svc[2] = {
    TX("%1命令 %2 は" "オペランドとしてアドレス名（ラベル）が必要。"),
    TX("%1SVC takes an address constant(or a label) as an operand. "),
};

// POP: no operand; an operand that is no register name. [engine][language]
const Tx kR1[2] = {TX("%1%2 の右にレジスター名がない。"), TX("%1There is not any GRn at the right side of %2. ")};
const Tx kR2[kEngineCount][2] = {
#define R2_EN TX("%1%3: " "An exact register name is expected " "at the right side of " "%2. ")
    {TX("%1%3: %2 の右に正しいレジスター名が必要。"), R2_EN},
    {TX("%1%3: %2 の右に正しいレジスター名が必要。"), R2_EN},
    {TX("%1%3: %2 の右に正しいレジスター名が必要。"), R2_EN},
    {TX("%1%3%2 の右に正しいレジスター名が必要。"), R2_EN},
    {TX("%1%3%2 の右に正しいレジスター名が必要。"), R2_EN},
    {TX("%1%3%2 の右に正しいレジスター名が必要。"), R2_EN},
#undef R2_EN
};

// The comma check: a comma after POP's register (warning); a register given to an
// instruction that takes an address. The narrow members print them with
// TCorrectScode's own frames (`kCommaFrame`). [language], [engine][language]
const Tx kC1[2] = {TX("%1%3 の右にコンマは不要です。"), TX("%1A comma at the right side " "of %3 is of no use. ")};
const Tx kC2[kEngineCount][2] = {
#define C2_JA TX("%1%2 は一つめオペランドとして" "レジスタ名をとらない。" "アドレス定数をオペランドとする。")
#define C2_EN TX("%1The opcode %2 does not take a general register " "but an address constant as the first operand.  ")
    {C2_JA, C2_EN},
    {C2_JA, C2_EN},
    {TX("%1%2 は第一オペランドとしてレジスタ名をとらない。\n" "アドレス定数を第一オペランドとする。（COMET2の仕様 1.2）"),
     TX("%1\n" "The 1st operand of %2 is an address constant. (Spec. of COMET2  1.2)\n"
        "The opcode %2 does not take a general register as the 1st operand.")},
    {C2_JA, C2_EN},
    {C2_JA, C2_EN},
    {C2_JA, C2_EN},
#undef C2_JA
#undef C2_EN
};
template <class E>
constexpr Frame kCommaFrame = E::wide ? Frame::kLine : Frame::kOwn;

// The copy of operand 1 that the comma check judges holds at most this many characters.
constexpr size_t kCommaCopyRoom = 29;

// Does a mnemonic of either width spell the ASCII name? Each unit is narrowed to a
// char before it is compared, so a wide unit matches by its low byte.
template <class Ch>
bool Is(std::basic_string_view<Ch> m, std::string_view name) {
  if (m.size() != name.size()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    if (static_cast<char>(m[i]) != name[i]) return false;
  }
  return true;
}
template <class Ch>
bool IsJumpMnemonic(std::basic_string_view<Ch> m) {
  return Is(m, "JUMP") || Is(m, "JZE") || Is(m, "JNZ") || Is(m, "JMI") || Is(m, "JOV") || Is(m, "JPL");
}
// Instructions whose first operand is an address, which the comma check refuses a
// register for.
template <class Ch>
bool TakesAddressFirst(std::basic_string_view<Ch> m) {
  return IsJumpMnemonic(m) || Is(m, "CALL") || Is(m, "SVC") || Is(m, "PUSH") || Is(m, "IN") || Is(m, "OUT");
}

template <class E>
std::basic_string_view<typename E::Char> Op1(int line) {
  return LineView<E>::Valid(line) ? LineView<E>(line).Op(1) : std::basic_string_view<typename E::Char>();
}

// Operand 1, once one trailing comma is set aside: is it exactly GR0 to GR7? POP is
// warned about the comma, an instruction that takes an address refused the register.
template <class E>
bool CkCommaNotNeededT(int line, std::basic_string_view<typename E::Char> m) {
  using Str = typename E::Str;
  using Ch = typename Str::value_type;
  TCorrectScode& cs = *CorrectScodeP;
  if (!cs.CkCommaNeeded) return true;
  auto r = Op1<E>(line);
  if (r.size() > kCommaCopyRoom) {
    if constexpr (E::wide) msg::Note(plat::ConA(), std::string_view("Error: wcscpy_s() in WCsCpy().  "));
    r = {};
  }
  bool comma = !r.empty() && r.back() == Ch(',');
  if (comma) r.remove_suffix(1);
  if (!(r.size() == 3 && StartsWithReg(r))) return false;
  if (Is(m, "POP")) {
    if (comma) {
      msg::Report(cs, MsgKind::Warning, E::Con(),
                  Text<Ch>(kC1[msg::Col(cs)], line, MsgKind::Warning, {}, r, kCommaFrame<E>));
    }
    return true;
  }
  if (TakesAddressFirst(m)) {
    msg::Report(cs, MsgKind::Error, E::Con(), Text<Ch>(kC2[E::id][msg::Col(cs)], line, MsgKind::Error, m, {}, kCommaFrame<E>));
  }
  return true;
}

// The first operand must be there and must not be a register; the address itself is
// judged afterwards. Answers the running error counter.
template <class E>
int CkOpTypeOprndOneAdrT(int line, std::basic_string_view<typename E::Char> m,
                         std::basic_string_view<typename E::Char> ja, std::basic_string_view<typename E::Char> en) {
  using Str = typename E::Str;
  using Ch = typename Str::value_type;
  TCorrectScode& cs = *CorrectScodeP;
  const auto op = Op1<E>(line);
  if (StartsWithReg(op) && Cores<E>::CommaNotNeeded(line, m)) {
    msg::Report(cs, MsgKind::Error, E::Con(), Text<Ch>(kA1[E::id][msg::Col(cs)], line, MsgKind::Error, m));
    return cs.ErrorKazu;
  }
  if (!op.empty()) return cs.ErrorKazu;
  // Two lines, the second by instruction; one error.
  const int lang = msg::Col(cs);
  Str text = Text<Ch>(kA2[lang], line, MsgKind::Error, lang == 0 ? ja : en);
  const Tx* second = IsJumpMnemonic(m) ? &kA3Jump[lang]
                     : Is(m, "CALL")   ? &kA4Call[E::id][lang]
                     : Is(m, "PUSH")   ? &kA5Push[lang]
                     : Is(m, "SVC")    ? &kA6Svc[lang]
                                       : nullptr;
  if (second != nullptr) text += Ch('\n') + Text<Ch>(*second, line, MsgKind::Error, m);
  msg::Report(cs, MsgKind::Error, E::Con(), text);
  return cs.ErrorKazu;
}

// POP's operand must be exactly one of GR0 to GR7. Answers the running error counter.
template <class E>
int CkOpTypeOprndOneRegT(int line, std::basic_string_view<typename E::Char> m) {
  using Str = typename E::Str;
  using Ch = typename Str::value_type;
  TCorrectScode& cs = *CorrectScodeP;
  const auto op = Op1<E>(line);
  if (op.empty()) {
    msg::Report(cs, MsgKind::Error, E::Con(), Text<Ch>(kR1[msg::Col(cs)], line, MsgKind::Error, m));
  }
  if (StartsWithReg(op) && Cores<E>::CommaNotNeeded(line, m)) return cs.ErrorKazu;
  const Str text(op);
  msg::Report(cs, MsgKind::Error, E::Con(), Text<Ch>(kR2[E::id][msg::Col(cs)], line, MsgKind::Error, m, text));
  Cores<E>::Analyst(text, line);
  return cs.ErrorKazu;
}

}  // namespace

int CkOpTypeOprndOneAdrNW(int line, std::wstring_view m, std::wstring_view ja, std::wstring_view en) {
  return CkOpTypeOprndOneAdrNWCS(line, m, ja, en);
}
int CkOpTypeOprndOneAdrNWCS(int line, std::wstring_view m, std::wstring_view ja, std::wstring_view en) {
  return CkOpTypeOprndOneAdrT<EngineNWW>(line, m, ja, en);
}
int CkOpTypeOprndOneRegNW(int line, std::wstring_view m) { return CkOpTypeOprndOneRegT<EngineNWW>(line, m); }
bool CkCommaNotNeededNW(int line, std::wstring_view m) { return CkCommaNotNeededT<EngineNWW>(line, m); }

int CkOpTypeOprndOneAdrWP(int line, std::wstring_view m, std::wstring_view ja, std::wstring_view en) {
  return CkOpTypeOprndOneAdrNWPCS(line, m, ja, en);
}
int CkOpTypeOprndOneAdrNWPCS(int line, std::wstring_view m, std::wstring_view ja, std::wstring_view en) {
  return CkOpTypeOprndOneAdrT<EngineWP>(line, m, ja, en);
}
int CkOpTypeOprndOneRegWP(int line, std::wstring_view m) { return CkOpTypeOprndOneRegT<EngineWP>(line, m); }
bool CkCommaNotNeededWP(int line, std::wstring_view m) { return CkCommaNotNeededT<EngineWP>(line, m); }

int CkOpTypeOprndOneAdrNA(int line, std::string_view m, std::string_view ja, std::string_view en) {
  return CkOpTypeOprndOneAdrNACS(line, m, ja, en);
}
int CkOpTypeOprndOneAdrNACS(int line, std::string_view m, std::string_view ja, std::string_view en) {
  return CkOpTypeOprndOneAdrT<EngineNA>(line, m, ja, en);
}
int CkOpTypeOprndOneRegNA(int line, std::string_view m) { return CkOpTypeOprndOneRegT<EngineNA>(line, m); }
bool CkCommaNotNeededNA(int line, std::string_view m) { return CkCommaNotNeededT<EngineNA>(line, m); }

int CkOpTypeOprndOneAdrAP(int line, std::string_view m, std::string_view ja, std::string_view en) {
  return CkOpTypeOprndOneAdrAPCS(line, m, ja, en);
}
int CkOpTypeOprndOneAdrAPCS(int line, std::string_view m, std::string_view ja, std::string_view en) {
  return CkOpTypeOprndOneAdrT<EngineAP>(line, m, ja, en);
}
int CkOpTypeOprndOneRegAP(int line, std::string_view m) { return CkOpTypeOprndOneRegT<EngineAP>(line, m); }
bool CkCommaNotNeededAP(int line, std::string_view m) { return CkCommaNotNeededT<EngineAP>(line, m); }

int CkOpTypeOprndOneAdr(int line, std::string_view m, std::string_view ja, std::string_view en) {
  return CkOpTypeOprndOneAdrT<EngineNH>(line, m, ja, en);
}
int CkOpTypeOprndOneReg(int line, std::string_view m) { return CkOpTypeOprndOneRegT<EngineNH>(line, m); }
bool GRxLabelAll(int line, std::string_view m) { return CkCommaNotNeededT<EngineNH>(line, m); }
