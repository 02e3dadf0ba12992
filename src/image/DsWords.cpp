// DS lines reserve zero words. The operand checks give each DS line its count as
// soon as its operand has passed (so the address space can be checked at once), and
// the pipelines rebuild the zero words of every DS line of a program before its
// address pass, so a second run never doubles them.
#include "image/DsWords.h"

#include <ostream>
#include <string>

#include "image/DcWordsCore.h"
#include "platform/Console.h"
#include "platform/Numbers.h"
#include "store/BasicData.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"

namespace {

// Where each member reads the DS operand, and the name of the conversion its
// "not fully read" lines quote: [engine] in EngineId order (NWW, NaW, WP, AP, NA).
const char* const kWordKazuConv[kEngNH] = {"wcstol", "wcstol", "wcstol", "strtol", "strtol"};
const char* const kMryInConv[kEngNH] = {"strtoL", "strtoL", "strtoL", "strtol", "strtol"};

// English in every language: the learner's reserve does not fit the machine, [beyond
// 16 bits, into the stack area].
const msg::Tx kTooLarge[2] = {
    TX("More than 65535 words cannot be reserved, because the come2 is a 16-bit machine. "),
    TX("More than 65035 words cannot be reserved, because 500 words has been prereserved for Stack Area in comet2. "),
};

template <class E>
const auto& FirstOprnd(const typename E::Line& ln) {
  if constexpr (E::heapOperands) {
    return ln.Oprnd1ChHP;
  } else {
    return ln.Oprnd1ChH;
  }
}

// The operand as a decimal number; `rest` tells that characters followed it.
template <class E>
int ReadCount(const typename E::Line& ln, bool& rest) {
  const typename E::Str text = FirstOprnd<E>(ln);
  size_t end = 0;
  int n;
  if constexpr (E::wide) {
    n = plat::WcsToL32(text, &end, 10);
  } else {
    n = plat::StrToL32(text, &end, 10);
  }
  rest = end < text.size();
  return n;
}

WordRec DsWord() {
  WordRec w;
  w.Text = "DS";
  return w;
}

template <class E>
int SetWordKazuAtDS_T(TCorrectScode& cs, int line) {
  using Ch = typename E::Char;
  auto& con = E::Con();
  auto* ln = dcw::LineAt<E>(line);
  if (ln == nullptr || !dcw::Is<Ch>(ln->OpStr.view(), "DS")) {
    con << DCW_TX("Prg. Error: ");
    return 0;
  }
  bool rest = false;
  const int n = ReadCount<E>(*ln, rest);
  if (rest) {
    con << DCW_TX("Prg. Error: Fail to ") << kWordKazuConv[E::id] << DCW_TX("(); buf=") << n << std::endl;
  }
  ln->word_kazu = n;
  ln->FirstWord = 0;
  if (n > 65035) {
    msg::Report(cs, MsgKind::Error, con, dcw::ErrorHeadEn<Ch>(line) + kTooLarge[n > 65535 ? 0 : 1].Get<Ch>());
    return n > 65535 ? -1 : -2;
  }
  for (int k = 0; k < n; ++k) ln->vecWord.push_back(DsWord());
  return 0;
}

template <class E>
int SetMryInAtDS_T(int prg) {
  using Ch = typename E::Char;
  int first = 0;
  int last = 0;
  if (!dcw::PrgLines<E>(prg, first, last)) return 0;
  // WP shows these on its own stream and keeps them for the replay; the others print
  // the conversion line on the narrow stream and the record check on their own.
  constexpr bool kStore = E::id == kEngWP;
  for (int line = first; line < last; ++line) {
    auto& ln = E::Lines()[static_cast<size_t>(line)];
    if (!dcw::Is<Ch>(ln.OpStr.view(), "DS")) continue;
    bool rest = false;
    const int n = ReadCount<E>(ln, rest);
    if constexpr (kStore) {
      if (!FirstOprnd<E>(ln).empty()) ln.Oprnd1Str = FirstOprnd<E>(ln).str();
    }
    if (rest) {
      const std::string text = std::string("Prg. Error: Fail to ") + kMryInConv[E::id] + "(); buf=" + std::to_string(n);
      if constexpr (kStore) {
        TMsgRecW rec;
        rec.Kind = kMsgError;
        rec.Line = line;
        rec.Text[0] = MbStrToWStr(text);
        plat::ConW() << rec.Text[0] << std::endl;
        MsgStoreP->Append(rec);
      } else {
        plat::ConA() << text << std::endl;
      }
    }
    ln.word_kazu = n;
    ln.FirstWord = 0;
    ln.vecWord.clear();
    // The operand checks stop a program whose DS asks for more than the machine has;
    // should such a count reach this step all the same, it makes no endless list.
    if (n <= 65535) {
      if (n > 0) ln.vecWord.reserve(static_cast<size_t>(n));
      for (int k = 0; k < n; ++k) ln.vecWord.push_back(DsWord());
    }
    if (ln.word_kazu == static_cast<int>(ln.vecWord.size())) continue;
    const char* vec = E::wide ? "vecSrcW" : "vecSrcA";
    if constexpr (kStore) {
      TMsgRecW rec;
      rec.Kind = kMsgError;
      rec.Line = line;
      rec.Text[0] = L"Prg Error : b->vecSrcW[line].word_kazu != b->vecSrcW[line].vecWord.size() ";
      rec.Text[1] = L"line=" + std::to_wstring(line);
      plat::ConW() << rec.Text[0] << std::endl << rec.Text[1] << std::endl;
      MsgStoreP->Append(rec);
    } else {
      E::Con() << DCW_TX("Prg Error: b->") << vec << DCW_TX("[line].word_kazu\n != b->") << vec
               << DCW_TX("[line].vecWord.size()") << std::endl
               << DCW_TX("line=") << line << std::endl;
    }
  }
  return 0;
}

}  // namespace

int SetWordKazuAtDS_NWCS(int line) { return SetWordKazuAtDS_T<EngineNWW>(*CorrectScodeP, line); }
int SetWordKazuAtDS_NWPCS(int line) { return SetWordKazuAtDS_T<EngineWP>(*CorrectScodeP, line); }
int SetWordKazuAtDS_APCS(int line) { return SetWordKazuAtDS_T<EngineAP>(*CorrectScodeP, line); }
int SetWordKazuAtDS_NACS(int line) { return SetWordKazuAtDS_T<EngineNA>(*CorrectScodeP, line); }

int SetMryInAtDS_NWCS(int prg) { return SetMryInAtDS_T<EngineNWW>(prg); }
int SetMryInAtDS_NWP(int prg) { return SetMryInAtDS_T<EngineWP>(prg); }
int SetMryInAtDS_NACS(int prg) { return SetMryInAtDS_T<EngineNA>(prg); }
int SetMryInAtDS_APCS(int prg) { return SetMryInAtDS_T<EngineAP>(prg); }
