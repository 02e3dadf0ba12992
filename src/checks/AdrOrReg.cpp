// The first operand of the instructions that take an address first (the jumps, CALL,
// PUSH, SVC), of POP, which takes one register and nothing else, and the comma check
// that a lone register name as first operand gets.
#include <string>

#include "checks/InstrFamilies.h"
#include "checks/InstrFamiliesCore.h"
#include "platform/Console.h"

namespace {

using namespace instrck;

// %m the mnemonic, %o operand 1 as written, %r the register name of the comma check's
// copy, %j / %n the caller's Japanese / English name of the instruction.

// A register given where an address must stand. [engine][language]
const char* const kA1[kEngineCount][2] = {
#define A1_JA "%E%m は、一つ目のオペランドとして" "レジスター GR0-GR7 をとらない。"
#define A1_EN "%E%m does not take one of the general registers " "GR0-GR7 as the 1st operand. "
    {A1_JA, A1_EN},
    {A1_JA, A1_EN},
    {A1_JA, "%E%m does not take a general register " "as the 1st operand. "},
    {A1_JA, A1_EN},
    {A1_JA, A1_EN},
    {A1_JA, A1_EN},
#undef A1_JA
#undef A1_EN
};

// The first line when the operand is missing: its own frame. [language]
const char* const kA2[2] = {"エラー： " " 行目： " "%L%j  ", "Error : " "line " "%L " "%n:  "};

// The second line when the operand is missing, by instruction. [language]
const char* const kA3Jump[2] = {
    "%m は分岐先を示すアドレス名（ラベル）が必要。",
    "An operand is expected " "at the right side of the " "%m. " "The operand specifies a branching address. ",
};
#define A4_JA_TAIL "ただし、他のプログラム名は指定できるが、" "他のプログラム内のラベルは指定できない。 "
// [engine][language]: WP words the English line of CALL on its own.
const char* const kA4Call[kEngineCount][2] = {
#define A4_JA "%m 命令は呼び出し先を示すアドレス（ラベル）が必要。 " A4_JA_TAIL
#define A4_EN "An operand is expected at the right side of the CALL. " A4_JA_TAIL
    {A4_JA, A4_EN},
    {A4_JA, A4_EN},
    {A4_JA, "An operand is expected at the right side of CALL. " "CALL command calls a subroutine. "},
    {A4_JA, A4_EN},
    {A4_JA, A4_EN},
    {A4_JA, A4_EN},
#undef A4_JA
#undef A4_EN
};
#undef A4_JA_TAIL
const char* const kA5Push[2] = {
    "%m命令はオペランドとして" "（スタック内容が格納してある）アドレス名（ラベル）が必要。",
    "PUSH takes an address constant ( or a label) as an operand. " "The stacked contents are stored at the address. ",
};
const char* const kA6Svc[2] = {
    "%E命令 %m は" "オペランドとしてアドレス名（ラベル）が必要。",
    "%ESVC takes an address constant(or a label) as an operand. ",
};

// POP: no operand; an operand that is no register name. [engine][language]
const char* const kR1[2] = {"%E%m の右にレジスター名がない。", "%EThere is not any GRn at the right side of %m. "};
const char* const kR2[kEngineCount][2] = {
#define R2_EN "%E%o: " "An exact register name is expected " "at the right side of " "%m. "
    {"%E%o: %m の右に正しいレジスター名が必要。", R2_EN},
    {"%E%o: %m の右に正しいレジスター名が必要。", R2_EN},
    {"%E%o: %m の右に正しいレジスター名が必要。", R2_EN},
    {"%E%o%m の右に正しいレジスター名が必要。", R2_EN},
    {"%E%o%m の右に正しいレジスター名が必要。", R2_EN},
    {"%E%o%m の右に正しいレジスター名が必要。", R2_EN},
#undef R2_EN
};

// The comma check: a comma after POP's register (warning); a register given to an
// instruction that takes an address. The narrow members print with TCorrectScode's own
// frames. [engine][language]
const char* const kC1[kEngineCount][2] = {
#define C1_JA "%r の右にコンマは不要です。"
#define C1_EN "A comma at the right side " "of %r is of no use. "
    {"%W" C1_JA, "%W" C1_EN}, {"%W" C1_JA, "%W" C1_EN}, {"%W" C1_JA, "%W" C1_EN},
    {"%w" C1_JA, "%w" C1_EN}, {"%w" C1_JA, "%w" C1_EN}, {"%w" C1_JA, "%w" C1_EN},
#undef C1_JA
#undef C1_EN
};
const char* const kC2[kEngineCount][2] = {
#define C2_JA "%m は一つめオペランドとして" "レジスタ名をとらない。" "アドレス定数をオペランドとする。"
#define C2_EN "The opcode %m does not take a general register " "but an address constant as the first operand.  "
    {"%E" C2_JA, "%E" C2_EN},
    {"%E" C2_JA, "%E" C2_EN},
    {"%E%m は第一オペランドとしてレジスタ名をとらない。\n" "アドレス定数を第一オペランドとする。（COMET2の仕様 1.2）",
     "%E\n" "The 1st operand of %m is an address constant. (Spec. of COMET2  1.2)\n"
     "The opcode %m does not take a general register as the 1st operand."},
    {"%e" C2_JA, "%e" C2_EN},
    {"%e" C2_JA, "%e" C2_EN},
    {"%e" C2_JA, "%e" C2_EN},
#undef C2_JA
#undef C2_EN
};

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
    if constexpr (E::wide) plat::ConA() << "Error: wcscpy_s() in WCsCpy().  " << std::endl;
    r = {};
  }
  bool comma = !r.empty() && r.back() == Ch(',');
  if (comma) r.remove_suffix(1);
  if (!(r.size() == 3 && StartsWithReg(r))) return false;
  if (Is(m, "POP")) {
    if (comma) {
      msg::Report(*CorrectScodeP, MsgKind::Warning, E::Con(), Fmt<Ch>(line, kC1[E::id][msg::Col(*CorrectScodeP)], {{'r', Str(r)}}));
    }
    return true;
  }
  if (TakesAddressFirst(m)) {
    msg::Report(*CorrectScodeP, MsgKind::Error, E::Con(), Fmt<Ch>(line, kC2[E::id][msg::Col(*CorrectScodeP)], {{'m', Str(m)}}));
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
    msg::Report(*CorrectScodeP, MsgKind::Error, E::Con(), Fmt<Ch>(line, kA1[E::id][msg::Col(*CorrectScodeP)], {{'m', Str(m)}}));
    return cs.ErrorKazu;
  }
  if (!op.empty()) return cs.ErrorKazu;
  int lang = msg::Col(*CorrectScodeP);
  Say<E>(Fmt<Ch>(line, kA2[lang], {{'j', Str(ja)}, {'n', Str(en)}}));
  const char* second = IsJumpMnemonic(m) ? kA3Jump[lang]
                       : Is(m, "CALL")   ? kA4Call[E::id][lang]
                       : Is(m, "PUSH")   ? kA5Push[lang]
                       : Is(m, "SVC")    ? kA6Svc[lang]
                                         : nullptr;
  if (second != nullptr) Say<E>(Fmt<Ch>(line, second, {{'m', Str(m)}}));
  cs.Count(MsgKind::Error);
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
    msg::Report(*CorrectScodeP, MsgKind::Error, E::Con(), Fmt<Ch>(line, kR1[msg::Col(*CorrectScodeP)], {{'m', Str(m)}}));
  }
  if (StartsWithReg(op) && Cores<E>::CommaNotNeeded(line, m)) return cs.ErrorKazu;
  const Str text(op);
  msg::Report(*CorrectScodeP, MsgKind::Error, E::Con(), Fmt<Ch>(line, kR2[E::id][msg::Col(*CorrectScodeP)], {{'m', Str(m)}, {'o', text}}));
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
