// DS lines reserve zero words. The operand checks give each DS line its count as
// soon as its operand has passed (so the address space can be checked at once), and
// the pipelines rebuild the zero words of every DS line of a program before its
// address pass, so a second run never doubles them.
#include "image/DsWords.h"

#include <ostream>
#include <string>

#include "checks/OperandAccess.h"
#include "image/DcWordsCore.h"
#include "platform/Console.h"
#include "platform/Numbers.h"
#include "store/BasicData.h"
#include "store/KeptText.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"

namespace {

using dcw::Num;

// Where each member reads the DS operand, and the name of the conversion its
// "not fully read" lines quote: [engine] in EngineId order (NWW, NaW, WP, AP, NA).
const msg::Tx kWordKazuConv[kEngNH] = {TX("wcstol"), TX("wcstol"), TX("wcstol"), TX("strtol"), TX("strtol")};
const msg::Tx kMryInConv[kEngNH] = {TX("strtoL"), TX("strtoL"), TX("strtoL"), TX("strtol"), TX("strtol")};

// Our own faults, shown and never counted. A DS step given a line that is no DS says
// only its head, with no line end. %1 the conversion, %2 the number it read.
const msg::Tx kNotDs = TX("Prg. Error: ");
const msg::Tx kNotRead = TX("Prg. Error: Fail to %1(); buf=%2");
// A line whose word count is not its number of word records, [WP 0, others 1]: %1 the
// 0-based line, %2 the name of the line list.
const msg::Tx kWordsOff[2] = {
    TX("Prg Error : b->vecSrcW[line].word_kazu != b->vecSrcW[line].vecWord.size() \nline=%1"),
    TX("Prg Error: b->%2[line].word_kazu\n != b->%2[line].vecWord.size()\nline=%1"),
};
const msg::Tx kLineList[2] = {TX("vecSrcW"), TX("vecSrcA")};

// English in every language: the learner's reserve does not fit the machine, [beyond
// 16 bits, into the stack area]. %1 the line number.
const msg::Tx kTooLarge[2] = {
    TX("Error : line %1: More than 65535 words cannot be reserved, because the come2 is a 16-bit machine. "),
    TX("Error : line %1: More than 65035 words cannot be reserved, because 500 words has been prereserved for Stack "
       "Area in comet2. "),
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

// Every word of every DS line carries the one note.
WordRec DsWord() {
  static const kept::Text<char> kNote("DS");
  WordRec w;
  kNote.SetInto(w.Text);
  return w;
}

template <class E>
int SetWordKazuAtDS_T(TCorrectScode& cs, int line) {
  using Ch = typename E::Char;
  auto& con = E::Con();
  auto* ln = dcw::LineAt<E>(line);
  if (ln == nullptr || !dcw::Is<Ch>(ln->OpStr.view(), "DS")) {
    con << kNotDs.Get<Ch>();
    return 0;
  }
  bool rest = false;
  const int n = ReadCount<E>(*ln, rest);
  if (rest) {
    con << msg::Fill<Ch>(kNotRead.Get<Ch>(), {kWordKazuConv[E::id].template Get<Ch>(), Num<Ch>(n)}) << std::endl;
  }
  ln->word_kazu = n;
  ln->FirstWord = 0;
  if (n > 65035) {
    msg::Report(cs, MsgKind::Error, con, msg::Fill(kTooLarge[n > 65535 ? 0 : 1].Get<Ch>(), {Num<Ch>(line + 1)}));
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
  for (int line = dcw::NextLineOf(E::Lines(), first, last, kOpNrDS, "DS"); line < last;
       line = dcw::NextLineOf(E::Lines(), line + 1, last, kOpNrDS, "DS")) {
    auto& ln = E::Lines()[static_cast<size_t>(line)];
    bool rest = false;
    const int n = ReadCount<E>(ln, rest);
    if constexpr (kStore) {
      if (!FirstOprnd<E>(ln).empty()) ln.Oprnd1Str = FirstOprnd<E>(ln).str();
    }
    if (rest) {
      const std::string text = msg::Fill<char>(kNotRead.a(), {kMryInConv[E::id].a(), std::to_string(n)});
      if constexpr (kStore) {
        const std::wstring wide = MbStrToWStr(text);
        plat::ConW() << wide << std::endl;
        chk::StoreRecord(kMsgError, -1, line, std::wstring(), {wide});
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
    if constexpr (kStore) {
      const msg::Filled<wchar_t> c = msg::FillLines(kWordsOff[0].w(), {std::to_wstring(line)});
      plat::ConW() << c.printed << std::endl;
      chk::StoreRecord(kMsgError, -1, line, std::wstring(), c.lines);
    } else {
      const Ch* list = kLineList[E::wide ? 0 : 1].template Get<Ch>();
      E::Con() << msg::Fill<Ch>(kWordsOff[1].Get<Ch>(), {Num<Ch>(line), list}) << std::endl;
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
