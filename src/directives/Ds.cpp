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
#include "store/MsgKit.h"

namespace {

using namespace dirk;

// ---- texts of the line-record engines: [language]; 0 Japanese, 1 English ----

const char* const kEmptyOprnd[2] = {
    "DS 命令 の 右に オペランド（10 進定数）の記述がない。 ",
    "The operand is empty. "
    "A constant in decimal number "
    "is expected at the right side "
    "of DS assembler instruction. ",
};

// After the head: [pre] c ": " quoted count ": " [post].
const char* const kNonNumPre[2] = {": ", ""};
const char* const kNonNumPost[2] = {
    "DS 命令のオペランドに"
    "正の十進数以外の文字がある。 "
    "DS アセンブラ命令のオペランドは、ゼロまたは"
    "ゼロ以上の正の十進数で指定する。 "
    "CASL2の仕様：２．３　アセンブラ命令（３）",
    "Non numerical character is detected. "
    "An operand of DS must be specified "
    "in decimal number. "
    "And it must be positive or zero. "
    "It cannot be specified in hexadecimal. "
    "Spec. of casl2  2.3 (3) ",
};

// Every character allowed, but not in the form of a number ("+", "5+", "1+2"): after
// the head, [pre] quoted count ": " [post].
const char* const kBadFormPre[2] = {": ", ""};
const char* const kBadFormPost[2] = {
    "DS 命令のオペランドが十進数の形になっていない。 "
    "DS アセンブラ命令のオペランドは、数字の並び（左端に + を付けてもよい）で指定する。 "
    "CASL2の仕様：２．３　アセンブラ命令（３）",
    "The operand is not a decimal number. "
    "An operand of DS must be digits, "
    "with a plus sign at the left of them or without. "
    "Spec. of casl2  2.3 (3) ",
};

const char* const kUselessComma[2] = {
    "DS 命令のオペランドの場合、"
    "数字の右に( ,) は不要。 "
    "空白でよい。",
    "A comma is of no use at the end of "
    "the operand of DS assembler instruction. "
    "It could be deleted. ",
};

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

// The offending character as a text: a CP932 lead byte brings its trail byte along,
// so a full-width character is shown whole.
template <class Ch>
std::basic_string<Ch> CharAt(const std::basic_string<Ch>& s, size_t i) {
  if constexpr (sizeof(Ch) == 1) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    if (lead && i + 1 < s.size()) return s.substr(i, 2);
  }
  return s.substr(i, 1);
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
  if constexpr (E::wide) plat::ConA() << "Error: wcscpy_s() in WCsCpy().  " << std::endl;
}

template <class E>
int OprndAtDST(TCorrectScode& cs, int line) {
  using Ch = typename E::Char;
  using Str = typename E::Str;
  const int lang = msg::Col(cs);
  const std::basic_string_view<Ch> opcode =
      HasLine<E>(line) ? E::Lines()[static_cast<size_t>(line)].OpStr.view() : std::basic_string_view<Ch>();
  if (!SameAscii<Ch>(opcode, "DS")) {
    E::Con() << T<Ch>("Prg. Error: ") << opcode << T<Ch>(" should have been DS.") << std::endl;
    return -1;
  }
  auto& ln = E::Lines()[static_cast<size_t>(line)];
  // A plain count, the common operand, has nothing to trim, report or store.
  if (IsDsNumber(Oprnd<E>(ln, 1).view())) return 0;
  const Str t = Trim<Ch>(Oprnd<E>(ln, 1).str());
  if (t.empty()) {
    msg::ReportAt<E>(cs, MsgKind::Error, line, T<Ch>(kEmptyOprnd[lang]));
    return -cs.ErrorKazu;
  }
  const size_t w = t.find(Ch(' '));
  const Str head = t.substr(0, w);
  Str tail = w == Str::npos ? Str() : t.substr(w);
  const size_t bad = head.find_first_not_of(T<Ch>("+0123456789"));
  if (bad != Str::npos) {
    msg::ReportAt<E>(cs, MsgKind::Error, line,
                     T<Ch>(kNonNumPre[lang]) + CharAt(head, bad) + T<Ch>(": ") + Quote<E>(head) + T<Ch>(": ") +
                         T<Ch>(kNonNumPost[lang]));
    return -cs.ErrorKazu;
  }
  if (!IsDsNumber(head)) {
    msg::ReportAt<E>(cs, MsgKind::Error, line,
                     T<Ch>(kBadFormPre[lang]) + Quote<E>(head) + T<Ch>(": ") + T<Ch>(kBadFormPost[lang]));
    return -cs.ErrorKazu;
  }
  tail = Trim<Ch>(tail);
  if (tail.empty()) return 0;
  if (tail[0] == Ch(',')) {
    msg::ReportAt<E>(cs, MsgKind::Warning, line, T<Ch>(kUselessComma[lang]));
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

const char* const kNhComment[2] = {
    "DS 命令のオペランド（数字）の右に空白があれば"
    "それ以降はコメントとみなされる。 ",
    "When there is a space at the right side of "
    "DS instruction, the followings in the line are "
    "regarded as a comment. ",
};
const char* const kNhHex[2] = {
    "DS 命令は 10 進数で指定する。 "
    "16 進数は使えない。",
    "An operand of DS must be specified in decimal. "
    "It cannot be specified in hexadecimal. ",
};
const char* const kNhMinus[2] = {
    "負の符号 は使えない。 "
    "DS 命令は 語数を ０ 以上の 10 進定数で指定する。 "
    "語数が ０ のとき 領域は確保しないが、"
    "ラベルは有効。",
    "A minus sign cannot be used. "
    "An operand of the DS assembere instructions is specified "
    "in a decimal number including zero. "
    "When it is zero, the assembler does not reserve any memory "
    "domain.  Nevertheless, a label of the DS is effective. "
    "(Spec. 2 2.3.(3)) ",
};
const char* const kNhNonNumeral[2] = {
    "DS 命令に数字以外の文字がある。 ",
    "There is non-numeral character "
    "in the operand "
    "of DS instruction. ",
};
// A lone "+": no digit to count with.
const char* const kNhNoDigit[2] = {
    "DS 命令のオペランドに数字がない。 "
    "DS 命令は 語数を ０ 以上の 10 進定数で指定する。 ",
    "There is no digit "
    "in the operand "
    "of DS instruction. ",
};
const char* const kNhComma[2] = {
    "DS 命令の場合数字の右に , は不要です。 "
    "空白でよい。",
    "A comma is of no use at the end of "
    "the operand of DS instruction. "
    "It could be deleted. ",
};

// The DS number row of an NH line.
char* DsNumRow(TCorrectScode& cs, int line) { return cs.DsNumChH[line]; }

void NhReport(TCorrectScode& cs, MsgKind k, int line, const char* text) {
  plat::ConA() << cs.LineHeadA(k, line) << text << std::endl;
  cs.Count(k);
}

// NH: the first check of a DS row's operand that applies: "#" or "-" in front, a
// character other than a digit further on, and a word that is no count at all.
const char* const* NhDsFault(const std::string& text) {
  if (text.empty()) return nullptr;
  if (text[0] == '#') return kNhHex;
  if (text[0] == '-') return kNhMinus;
  if (text.find_first_not_of("0123456789", 1) != std::string::npos) return kNhNonNumeral;
  if (text[0] != '+' && !IsDigit(text[0])) return kNhNonNumeral;
  if (text == "+") return kNhNoDigit;
  return nullptr;
}

// ---- NH: the DC/DS block of a program: [language] ----

const char* const kDcMissing[2] = {
    "DC 命令 の 右に オペランド(定数) の記述がない。",
    "An constant operand is expected "
    "at the right side of the DC instruction. ",
};
const char* const kDsMissing[2] = {
    "DS 命令 の 右に オペランド（10 進定数）の記述がない。 ",
    "A constant operand in decimal number "
    "is expected "
    "at the right side of the DS instruction. ",
};
const char* const kNeitherDcDs[2] = {
    "DC 又は DS の記述が必要。",
    "Either DC or DS instruction is expected. ",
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
  if (const char* const* fault = NhDsFault(text)) NhReport(cs, MsgKind::Error, line, fault[lang]);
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
