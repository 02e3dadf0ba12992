// The first operand of the register instructions: one of GR0 to GR7 followed by the
// comma that separates it from operand 2. The check answers with the running error
// counter, so a caller stops every line once any error has been counted in the request;
// learners then see only the first faults, as they always have.
#include "checks/OperandAccess.h"
#include "checks/OperandCores.h"
#include "platform/Console.h"

namespace {

using namespace chk;

// A text around one subject: pre, the subject, post.
struct Around {
  Tx pre;
  Tx post;
};

// ---- texts: [language] or [engine][language]; 0 Japanese, 1 English ----

// M1 operand 1 empty; subject the mnemonic.
const Around kNoReg[kEngineCount][2] = {
#define M1_JA {TX(""), TX(" の右にレジスター名がない。")}
#define M1_EN {TX("A general register(GR0-GR7) is expected at the right side of "), TX(". ")}
    {M1_JA, M1_EN}, {M1_JA, M1_EN}, {M1_JA, M1_EN}, {M1_JA, M1_EN}, {M1_JA, M1_EN},
    {M1_JA, {TX("There is not a GRn at the right side of "), TX(". ")}},
#undef M1_JA
#undef M1_EN
};

// M2 a lone register name and nothing after it; subject the mnemonic.
const Around kNoOprnd2[kEngineCount][2] = {
#define M2_JA {TX(""), TX(" 元を示すレジスター名又はアドレス名（ラベル）が必要。")}
#define M2_EN {TX("An operand is expected at the right side of "), TX(". ")}
    {M2_JA, M2_EN}, {M2_JA, M2_EN}, {{TX(""), TX(" の右にオペランドが必要。")}, M2_EN},
    {M2_JA, M2_EN}, {M2_JA, M2_EN}, {M2_JA, M2_EN},
#undef M2_JA
#undef M2_EN
};

// M3 operand 1 not a register name: the quoted operand, then this around the mnemonic.
const Around kBadReg[2] = {
    {TX(""), TX(" の右に正しいレジスター名が必要。")},
    {TX("An exact general register name is expected at the right side of "), TX(". ")},
};

// M4 a lone register name without its comma; subject the register name.
const Around kNoComma[2] = {
    {TX(""), TX(" の右にコンマが必要！")},
    {TX("A comma is expected at the right side of "), TX(". ")},
};

// M5 GR8 or GR9 (explains M3, not counted).
const Tx kGR89[2] = {
    TX(" レジスタは GR0-GR7 の8個だけです。 GR8-GR9 は無いので使えない。 "),
    TX("The comet2 has eight general registers of GR0-GR7. "
       "Neither GR8 nor GR9 is a general register of comet2. "),
};

// M6 a digit first; subject the operand.
const Around kDigitFirst[2] = {
    {TX(""), TX(" レジスタ名（やラベル）の先頭文字に数字は使えない。")},
    {TX("The first character must be a letter. A numerical is not allowed to be used "
        "as the 1st letter of a label of "),
     TX(". ")},
};

// M7 a small letter; subject the operand.
const Around kSmallLetter[2] = {
    {TX(""), TX(" 小文字がある。 小文字は CASL2 では使えない。")},
    {TX(""), TX(": There is a small letter in it. It cannot be used in casl2.")},
};

// The line the wide comma check prints when operand 1 does not fit its copy.
const char* const kCopyFault = "Error: wcscpy_s() in WCsCpy().  ";

// The copy of operand 1 the comma check looks at holds 33 characters.
constexpr size_t kCommaCopyRoom = 33;

template <class Ch>
std::basic_string<Ch> Wrap(const Around& t, std::basic_string_view<Ch> subject) {
  std::basic_string<Ch> s = Pick<Ch>(t.pre);
  s += subject;
  s += Pick<Ch>(t.post);
  return s;
}

template <class E>
void PrintError(int line, const typename E::Str& body) {
  E::Con() << LineHead<typename E::Char>(MsgKind::Error, line) << body << std::endl;
}

// The register-name analysis on a word of either width, on its engine's stream.
template <class E>
int AnalystCore(std::basic_string_view<typename E::Char> op, int line) {
  using Ch = typename E::Char;
  const int lang = msg::Col(*CorrectScodeP);
  int found = 0;
  if (At(op, 0) == Ch('G') && At(op, 1) == Ch('R') && (At(op, 2) == Ch('8') || At(op, 2) == Ch('9'))) {
    PrintError<E>(line, Pick<Ch>(kGR89[lang]));
    found = 1;
  }
  if (At(op, 0) >= Ch('0') && At(op, 0) <= Ch('9')) {
    msg::ReportAt<E>(*CorrectScodeP, MsgKind::Error, line, Wrap<Ch>(kDigitFirst[lang], op));
    ++found;
  }
  // Narrow text is tested byte by byte: a trail byte in a to z counts too.
  if (std::any_of(op.begin(), op.end(), [](Ch c) { return c >= Ch('a') && c <= Ch('z'); })) {
    msg::ReportAt<E>(*CorrectScodeP, MsgKind::Error, line, Wrap<Ch>(kSmallLetter[lang], op));
    ++found;
  }
  return found;
}

// Operand 1 is read from the record the caller holds.
template <class E>
bool CommaNeededCore(int line, typename AccT<E>::Ref rec) {
  using Ch = typename E::Char;
  TCorrectScode& cs = *CorrectScodeP;
  if (!cs.CkCommaNeeded) return true;
  auto buf = AccT<E>::ViewOf(rec, 1);
  if (buf.size() > kCommaCopyRoom) {
    if constexpr (E::wide) plat::ConA() << kCopyFault << std::endl;
    buf = {};
  }
  const bool comma = !buf.empty() && buf.back() == Ch(',');
  if (comma) buf.remove_suffix(1);
  if (!(buf.size() == 3 && BeginsGR(buf, '0', '7'))) return false;
  if (comma) return true;
  const auto body = Wrap<Ch>(kNoComma[msg::Col(cs)], buf);
  if constexpr (E::wide) {
    msg::ReportAt<E>(cs, MsgKind::Error, line, body);
  } else {
    // The narrow engines print this one with the checking object's own short heads.
    msg::Report(cs, MsgKind::Error, E::Con(), OwnHeadA(MsgKind::Error, line) + body);
  }
  return true;
}

// Every step of the check, for any operand.
template <class E>
[[gnu::noinline]] int FirstOprndSteps(int line, std::basic_string_view<typename E::Char> m) {
  using Ch = typename E::Char;
  using Str = typename E::Str;
  TCorrectScode& cs = *CorrectScodeP;
  const int lang = msg::Col(*CorrectScodeP);
  const auto rec = AccT<E>::RefOf(line);
  const auto op = AccT<E>::ViewOf(rec, 1);
  // An empty operand also fails the register test below: two reports, two errors.
  if (op.empty()) {
    msg::ReportAt<E>(*CorrectScodeP, MsgKind::Error, line, Wrap<Ch>(kNoReg[E::id][lang], m));
  }
  if (BeginsGR(op, '0', '7') && CommaNeededCore<E>(line, rec)) {
    if (op.size() < 4) {
      msg::ReportAt<E>(*CorrectScodeP, MsgKind::Error, line, Wrap<Ch>(kNoOprnd2[E::id][lang], m));
    }
    return cs.ErrorKazu;
  }
  // A fault is rare: its reports work on a copy of the operand.
  const Str text(op);
  msg::ReportAt<E>(cs, MsgKind::Error, line, Quote<E>(text) + Wrap<Ch>(kBadReg[lang], m));
  if constexpr (E::wide) {
    CallZenKakuSpaceAnalystNW(text, line);
  } else {
    CallZenKakuSpaceAnalyst(text, line);
  }
  AnalystCore<E>(text, line);
  return cs.ErrorKazu;
}

template <class E>
int FirstOprndCore(int line, std::basic_string_view<typename E::Char> m) {
  using Ch = typename E::Char;
  // The most common first operand, a register and its comma, passes the steps with
  // the comma check on or off, and they say nothing of it.
  const auto rec = AccT<E>::RefOf(line);
  const auto op = AccT<E>::ViewOf(rec, 1);
  if (op.size() == 4 && BeginsGR(op, '0', '7') && op[3] == Ch(',')) {
    AssertStepsAgree<AccT<E>>(rec, CorrectScodeP->ErrorKazu, [&] { return FirstOprndSteps<E>(line, m); });
    return CorrectScodeP->ErrorKazu;
  }
  return FirstOprndSteps<E>(line, m);
}

}  // namespace

// The Japanese and English names are the callers' and are not printed.
int CkOpTypeOprndOneNW(int line, std::wstring_view m, std::wstring_view j, std::wstring_view e) { return CkOpTypeOprndOneNWCS(line, m, j, e); }
int CkOpTypeOprndOneNWCS(int line, std::wstring_view m, std::wstring_view, std::wstring_view) { return FirstOprndCore<EngineNWW>(line, m); }
int CkOpTypeOprndOneWP(int line, std::wstring_view m, std::wstring_view j, std::wstring_view e) { return CkOpTypeOprndOneNWPCS(line, m, j, e); }
int CkOpTypeOprndOneNWPCS(int line, std::wstring_view m, std::wstring_view, std::wstring_view) { return FirstOprndCore<EngineWP>(line, m); }
int CkOpTypeOprndOneNA(int line, std::string_view m, std::string_view j, std::string_view e) { return CkOpTypeOprndOneNACS(line, m, j, e); }
int CkOpTypeOprndOneNACS(int line, std::string_view m, std::string_view, std::string_view) { return FirstOprndCore<EngineNA>(line, m); }
int CkOpTypeOprndOneAP(int line, std::string_view m, std::string_view j, std::string_view e) { return CkOpTypeOprndOneAPCS(line, m, j, e); }
int CkOpTypeOprndOneAPCS(int line, std::string_view m, std::string_view, std::string_view) { return FirstOprndCore<EngineAP>(line, m); }
int CkOpTypeOprndOne(int line, std::string_view m) { return FirstOprndCore<EngineNH>(line, m); }

bool CkCommaNeededNW(int line) { return CommaNeededCore<EngineNWW>(line, AccT<EngineNWW>::RefOf(line)); }
bool CkCommaNeededWP(int line) { return CommaNeededCore<EngineWP>(line, AccT<EngineWP>::RefOf(line)); }
bool CkCommaNeededNA(int line) { return CommaNeededCore<EngineNA>(line, AccT<EngineNA>::RefOf(line)); }
bool CkCommaNeededAP(int line) { return CommaNeededCore<EngineAP>(line, AccT<EngineAP>::RefOf(line)); }
bool GRxLabelAllComma(int line) { return CommaNeededCore<EngineNH>(line, AccT<EngineNH>::RefOf(line)); }

int AnalystNW(std::wstring_view op, int line) { return AnalystCore<EngineNWW>(op, line); }
int Analyst(std::string_view op, int line) { return AnalystCore<EngineNA>(op, line); }
int AnalystRegMoziNA(int line) { return AnalystCore<EngineNH>(AccNH::Get(line, 1), line); }
