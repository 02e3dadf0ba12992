// The DS operand: a word count written as an optional "+" and decimal digits. A blank
// ends the count; what follows it is the line's comment. The DS word count reads the
// count from operand 1 (NH: from the line's DS number row) right after this check, so
// a count that is not plainly a number is an error here rather than a guess there.
#include "directives/Ds.h"

#include "directives/DcCharConst.h"
#include "directives/DcList.h"
#include "directives/DirectiveLines.h"
#include "directives/ImageCalls.h"
#include "directives/MacroCore.h"
#include "platform/CodePage.h"
#include "store/MsgKit.h"

namespace {

using namespace dirk;

// ---- texts of the line-record engines: [language]; 0 Japanese, 1 English ----

const msg::Tx kEmptyOprnd[2] = {
    TX("DS 命令 の 右に オペランド（10 進定数）の記述がない。 "),
    TX("The operand is empty. "
       "A constant in decimal number "
       "is expected at the right side "
       "of DS assembler instruction. "),
};

// After the head; %1 the offending character, %2 the quoted count.
const msg::Tx kNonNum[2] = {
    TX(": %1: %2: "
       "DS 命令のオペランドに"
       "正の十進数以外の文字がある。 "
       "DS アセンブラ命令のオペランドは、ゼロまたは"
       "ゼロ以上の正の十進数で指定する。 "
       "CASL2の仕様：２．３　アセンブラ命令（３）"),
    TX("%1: %2: "
       "Non numerical character is detected. "
       "An operand of DS must be specified "
       "in decimal number. "
       "And it must be positive or zero. "
       "It cannot be specified in hexadecimal. "
       "Spec. of casl2  2.3 (3) "),
};

// Every character allowed, but not in the form of a number ("+", "5+", "1+2"): after
// the head; %1 the quoted count.
const msg::Tx kBadForm[2] = {
    TX(": %1: "
       "DS 命令のオペランドが十進数の形になっていない。 "
       "DS アセンブラ命令のオペランドは、数字の並び（左端に + を付けてもよい）で指定する。 "
       "CASL2の仕様：２．３　アセンブラ命令（３）"),
    TX("%1: "
       "The operand is not a decimal number. "
       "An operand of DS must be digits, "
       "with a plus sign at the left of them or without. "
       "Spec. of casl2  2.3 (3) "),
};

const msg::Tx kUselessComma[2] = {
    TX("DS 命令のオペランドの場合、"
       "数字の右に( ,) は不要。 "
       "空白でよい。"),
    TX("A comma is of no use at the end of "
       "the operand of DS assembler instruction. "
       "It could be deleted. "),
};

// Internal faults, printed but never counted: a count or comment too long for its row
// (NaW, NWW), and a line that is no DS line (%1 its opcode).
const msg::Tx kRowTooLong = TX("Error: wcscpy_s() in WCsCpy().  ");
const msg::Tx kNotDs = TX("Prg. Error: %1 should have been DS.");

// The operand rows of NA, NaW and NWW take a count or comment of this many characters.
constexpr size_t kDsRowRoom = kFixedOprndRoom - 26;

// An optional "+" and at least one digit, nothing else.
template <class S>
bool IsDsNumber(const S& s) {
  size_t i = At(s, 0) == typename S::value_type('+') ? 1 : 0;
  if (i >= s.size()) return false;
  for (; i < s.size(); ++i) {
    if (!IsDigit(s[i])) return false;
  }
  return true;
}

// The offending character as a text: a full-width character is shown whole.
template <class Ch>
std::basic_string<Ch> CharAt(const std::basic_string<Ch>& s, size_t i) {
  if constexpr (sizeof(Ch) == 1) {
    return s.substr(i, plat::Cp932Step(s, i));
  } else {
    return s.substr(i, 1);
  }
}

template <class E>
typename E::Str Quote(const typename E::Str& s) {
  if constexpr (E::wide) {
    return QuoteW(s);
  } else {
    return QuoteLocA(s);
  }
}

// Puts a count or comment into an operand row of NA/NaW/NWW. A text the row cannot take
// empties it, so the row never keeps the text of an earlier state; NaW/NWW say so.
template <class E>
void PutRow(CompactStr<typename E::Char>& row, const typename E::Str& text) {
  if (text.size() <= kDsRowRoom) {
    row = text;
    return;
  }
  row.clear();
  if constexpr (E::wide) msg::Note(plat::ConA(), std::string(kRowTooLong.a()));
}

template <class E>
int OprndAtDST(TCorrectScode& cs, int line) {
  using Ch = typename E::Char;
  using Str = typename E::Str;
  const int lang = msg::Col(cs);
  const std::basic_string_view<Ch> opcode =
      HasLine<E>(line) ? E::Lines()[static_cast<size_t>(line)].OpStr.view() : std::basic_string_view<Ch>();
  if (!SameAscii<Ch>(opcode, "DS")) {
    msg::Note(E::Con(), msg::Fill(kNotDs.Get<Ch>(), {std::basic_string<Ch>(opcode)}));
    return -1;
  }
  auto& ln = E::Lines()[static_cast<size_t>(line)];
  // A plain count, the common operand, has nothing to trim, report or store.
  if (IsDsNumber(Oprnd<E>(ln, 1).view())) return 0;
  const Str t = Trim<Ch>(Oprnd<E>(ln, 1).str());
  if (t.empty()) {
    msg::ReportAt<E>(cs, MsgKind::Error, line, Str(kEmptyOprnd[lang].Get<Ch>()));
    return -cs.ErrorKazu;
  }
  const size_t w = t.find(Ch(' '));
  const Str head = t.substr(0, w);
  Str tail = w == Str::npos ? Str() : t.substr(w);
  const size_t bad = head.find_first_not_of(T<Ch>("+0123456789"));
  if (bad != Str::npos) {
    msg::ReportAt<E>(cs, MsgKind::Error, line,
                     msg::Fill(kNonNum[lang].Get<Ch>(), {CharAt(head, bad), Quote<E>(head)}));
    return -cs.ErrorKazu;
  }
  if (!IsDsNumber(head)) {
    msg::ReportAt<E>(cs, MsgKind::Error, line,
                     msg::Fill(kBadForm[lang].Get<Ch>(), {Quote<E>(head)}));
    return -cs.ErrorKazu;
  }
  tail = Trim<Ch>(tail);
  if (tail.empty()) return 0;
  if (tail[0] == Ch(',')) {
    msg::ReportAt<E>(cs, MsgKind::Warning, line, Str(kUselessComma[lang].Get<Ch>()));
  }
  if constexpr (E::heapOperands) {
    const Str place = T<Ch>("OprndAtDS");
    if (ln.NewOprnd1ChHP(static_cast<unsigned>(head.size() + 25), place) >= 0) ln.Oprnd1ChHP = head;
    if (ln.NewOprnd2ChHP(static_cast<unsigned>(tail.size() + 25), place) >= 0) ln.Oprnd2ChHP = tail;
    ln.Oprnd1Str = head;
    ln.Oprnd2Str = tail;
  } else {
    PutRow<E>(ln.Oprnd1ChH, head);
    PutRow<E>(ln.Oprnd2ChH, tail);
    ln.Split1Str = head;
    ln.Split2Str = tail;
  }
  ln.ComStr = tail;
  return 0;
}

// ---- NH: [language] ----

const msg::Tx kNhComment[2] = {
    TX("DS 命令のオペランド（数字）の右に空白があれば"
       "それ以降はコメントとみなされる。 "),
    TX("When there is a space at the right side of "
       "DS instruction, the followings in the line are "
       "regarded as a comment. "),
};
const msg::Tx kNhHex[2] = {
    TX("DS 命令は 10 進数で指定する。 "
       "16 進数は使えない。"),
    TX("An operand of DS must be specified in decimal. "
       "It cannot be specified in hexadecimal. "),
};
const msg::Tx kNhMinus[2] = {
    TX("負の符号 は使えない。 "
       "DS 命令は 語数を ０ 以上の 10 進定数で指定する。 "
       "語数が ０ のとき 領域は確保しないが、"
       "ラベルは有効。"),
    TX("A minus sign cannot be used. "
       "An operand of the DS assembere instructions is specified "
       "in a decimal number including zero. "
       "When it is zero, the assembler does not reserve any memory "
       "domain.  Nevertheless, a label of the DS is effective. "
       "(Spec. 2 2.3.(3)) "),
};
const msg::Tx kNhNonNumeral[2] = {
    TX("DS 命令に数字以外の文字がある。 "),
    TX("There is non-numeral character "
       "in the operand "
       "of DS instruction. "),
};
// A lone "+": no digit to count with.
const msg::Tx kNhNoDigit[2] = {
    TX("DS 命令のオペランドに数字がない。 "
       "DS 命令は 語数を ０ 以上の 10 進定数で指定する。 "),
    TX("There is no digit "
       "in the operand "
       "of DS instruction. "),
};
const msg::Tx kNhComma[2] = {
    TX("DS 命令の場合数字の右に , は不要です。 "
       "空白でよい。"),
    TX("A comma is of no use at the end of "
       "the operand of DS instruction. "
       "It could be deleted. "),
};

// The DS number row of an NH line.
char* DsNumRow(TCorrectScode& cs, int line) { return cs.DsNumChH[line]; }

void NhReport(TCorrectScode& cs, MsgKind k, int line, const msg::Tx& text) {
  msg::ReportAt<EngineNH>(cs, k, line, std::string(text.a()));
}

// NH: the first check of a DS row's operand that applies: "#" or "-" in front, a
// character other than a digit further on, and a word that is no count at all.
const msg::Tx* NhDsFault(const std::string& text) {
  if (text.empty()) return nullptr;
  if (text[0] == '#') return kNhHex;
  if (text[0] == '-') return kNhMinus;
  if (text.find_first_not_of("0123456789", 1) != std::string::npos) return kNhNonNumeral;
  if (text[0] != '+' && !IsDigit(text[0])) return kNhNonNumeral;
  if (text == "+") return kNhNoDigit;
  return nullptr;
}

// ---- NH: the DC/DS block of a program: [language] ----

const msg::Tx kDcMissing[2] = {
    TX("DC 命令 の 右に オペランド(定数) の記述がない。"),
    TX("An constant operand is expected "
       "at the right side of the DC instruction. "),
};
const msg::Tx kDsMissing[2] = {
    TX("DS 命令 の 右に オペランド（10 進定数）の記述がない。 "),
    TX("A constant operand in decimal number "
       "is expected "
       "at the right side of the DS instruction. "),
};
const msg::Tx kNeitherDcDs[2] = {
    TX("DC 又は DS の記述が必要。"),
    TX("Either DC or DS instruction is expected. "),
};

}  // namespace

int OprndAtDS_NWPCS(TCorrectScode& cs, int line) { return OprndAtDST<EngineWP>(cs, line); }
int OprndAtDS_APCS(TCorrectScode& cs, int line) { return OprndAtDST<EngineAP>(cs, line); }
int OprndAtDS_NWCS(TCorrectScode& cs, int line) { return OprndAtDST<EngineNWW>(cs, line); }
int OprndAtDS_NACS(TCorrectScode& cs, int line) { return OprndAtDST<EngineNA>(cs, line); }

int ds10(TCorrectScode& cs, int line, int pos) {
  if (!NhLine(line) || pos < 0 || pos >= static_cast<int>(kNhRowRoom)) return 0;
  const int lang = msg::Col(cs);
  char* r = BasicDataP->ChHLine[line];
  std::string row = Row(r, kNhRowRoom);
  const size_t p = static_cast<size_t>(pos);
  if (p < row.size() && (row[p] == '#' || row[p] == '+' || row[p] == '-') && At(row, p + 1) == ' ') {
    row.erase(p + 1, 1);
  }
  const size_t end = row.find(' ', p);
  if (end != std::string::npos) row.erase(end);
  SetRow(r, kNhRowRoom, row);
  if (end != std::string::npos) NhReport(cs, MsgKind::Memo, line, kNhComment[lang]);
  const std::string text = row.substr(std::min(p, row.size()));
  if (const msg::Tx* fault = NhDsFault(text)) NhReport(cs, MsgKind::Error, line, fault[lang]);
  for (char c : text) {
    if (c == ',') NhReport(cs, MsgKind::Warning, line, kNhComma[lang]);
  }
  SetRow(DsNumRow(cs, line), kNhRowRoom, text.substr(0, text.find_first_of(" ,")));
  return 0;
}

int dcds30N(TCorrectScode& cs, int prg) {
  if (prg < 0 || prg >= kNhPrgSlots) return 0;
  const int lang = msg::Col(cs);
  const int from = cs.DefLineList[prg] < 0 ? 0 : cs.DefLineList[prg];
  const int to = std::min(cs.EndLineList[prg], kNhLines);
  for (int j = from; j < to; ++j) {
    const std::string row = Row(BasicDataP->ChHLine[j], kNhRowRoom);
    size_t at = std::string::npos;
    for (size_t i = 0; i + 2 < row.size(); ++i) {
      if (!IsBlankTab(row[i]) || row[i + 1] != 'D' || (row[i + 2] != 'C' && row[i + 2] != 'S')) continue;
      const char after = At(row, i + 3);
      if (after == '\0' || IsBlankTab(after)) {
        at = i;
        break;
      }
    }
    // A line whose opcode is DC or DS is read at that opcode, right after the label.
    // The row edits drop the blank before a comma, so " DC ,1" comes here as " DC,1"
    // (and a " DC " further on lies inside a constant): it is refused like any line of
    // the block that is neither, never passed over with its constants lost.
    const std::string op = NhOpcode(cs, j);
    const bool dcds = op == "DC" || op == "DS";
    if (dcds && at != row.find_first_of(" \t")) at = std::string::npos;
    if (at == std::string::npos) {
      if (dcds || (!row.empty() && !IsBlankTab(row[0]) && row.size() >= 2)) {
        NhReport(cs, MsgKind::Error, j, kNeitherDcDs[lang]);
      }
      continue;
    }
    const bool dc = row[at + 2] == 'C';
    const bool ends = At(row, at + 3) == '\0';
    if (ends) {
      NhReport(cs, MsgKind::Error, j, dc ? kDcMissing[lang] : kDsMissing[lang]);
      return 1;
    }
    const int operandPos = static_cast<int>(at + 4);
    if (dc) {
      if (dc40N(cs, j, operandPos) > 0) return 1;
    } else {
      ds10(cs, j, operandPos);
    }
  }
  return 0;
}

// The operand-check dispatchers hand every DS line here: the character constants of
// the operand field, the DS operand and the word count, all three whatever each finds.
int DirectiveDsLine(EngineId engine, int line) {
  TCorrectScode& cs = *CorrectScodeP;
  OnEngine(engine, [&](auto id) {
    constexpr EngineId e = decltype(id)::value;
    PickEngine<e>(OprndAtDCtoChH_NWCS, OprndAtDCtoChH_NWCS, OprndAtDCtoChH_NWP, OprndAtDCtoChH_APCS,
                  OprndAtDCtoChH_NACS, kNoMember)(cs, line);
    PickEngine<e>(OprndAtDS_NWCS, OprndAtDS_NWCS, OprndAtDS_NWPCS, OprndAtDS_APCS, OprndAtDS_NACS, kNoMember)(cs, line);
    const ImageCalls& up = TheImageCalls();
    PickEngine<e>([&] { CallUp(up.dsWordsNW, "SetWordKazuAtDS_NWCS", line); },
                  [&] { CallUp(up.dsWordsNW, "SetWordKazuAtDS_NWCS", line); },
                  [&] { CallUp(up.dsWordsWP, "SetWordKazuAtDS_NWPCS", line); },
                  [&] { CallUp(up.dsWordsAP, "SetWordKazuAtDS_APCS", line); },
                  [&] { CallUp(up.dsWordsNA, "SetWordKazuAtDS_NACS", line); }, kNoMember)();
  });
  return 0;
}
