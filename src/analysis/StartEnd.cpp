// The START/END passes of the line-record engines: one template per pass over the
// engine's line store. The wide engines print on the wide stream and keep a message
// record of every report; AP and NA print narrow texts of their own and keep none.
#include "analysis/StartEnd.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/FieldText.h"
#include "analysis/StartEndHints.h"
#include "analysis/StartEndScan.h"
#include "analysis/StartEndText.h"
#include "store/BasicData.h"
#include "store/EngineData.h"
#include "store/Engines.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace {

using setext::Tx;

// ---- texts ----

// Presence pass, both stores alike: [case][language][line].
enum Case10 { kNoStart10, kNoEnd10 };
const Tx k10[2][2][2] = {
    {{TX("START アセンブラ命令 が どこにもない。")},
     {TX("START description is not found anywhere. "), TX("START assembler instruction is expected. ")}},
    {{TX("END アセンブラ命令 が どこにもない。")},
     {TX("END description is not found anywhere. "), TX("END assembler instruction is expected. ")}},
};

// Layout pass of the wide engines: [case][language][line]. The narrow ones are
// setext::k20A.
const Tx k20W[setext::kCases20][2][5] = {
    {{TX("START アセンブラ命令 が どこにもない。 "), TX("START の左に空白が必要です")},
     {TX("START is not found anywhere."), TX("A space is expected at the left side of the START. ")}},
    {{TX("START アセンブラ命令の左にラベルが必要です。 ")},
     {TX("A label name is expected at the left side "
      "of START assembler instruction. ")}},
    {{TX("END アセンブラ命令 が どこにもない。"), TX("END 命令は、プログラムの終わりを定義する。"),
      TX("END の左には、空白が必要です。")},
     {TX("END is not found anywhere. "), TX("The END instruction defines the end of a program."),
      TX("A space is expected at the left side of the END. ")}},
    {{TX("END アセンブラ命令の左にラベルがある。 "),
      TX("END アセンブラ命令の左のラベルには、"
      "CASL2 仕様上の役目はないので不要である。")},
     {TX("There is a label at the left side of the END "
      "assembler instruction. "),
      TX("It is of no use. ")}},
    {{TX("(START > END): プログラムが正しく閉じていない。"),
      TX("START アセンブラ命令の個数と END アセンブラ命令の"
      "個数が異なる。 同数のはずです。 "),
      TX("START アセンブラ命令 が ファイル(%3 ) の中に"
      "全部で %1 個ある。 "),
      TX("END アセンブラ命令 が ファイル(%3 ) の中に全部で %2 個ある。 ")},
     {TX("(START > END): The program is not correctly closed. "),
      TX("The number of START assembler instructions is "
      "different from that of END's. "),
      TX("They should be the same. "),
      TX("There are %1 START assembler instructions "
      "in %3. "),
      TX("There are %2 END assembler instructions "
      "in %3. ")}},
    {{TX("(START < END): プログラムが正しく閉じていない。 "),
      TX("START アセンブラ命令の個数と END アセンブラ命令の個数が異なる。 "), TX("同数のはずです。"),
      TX("START アセンブラ命令 が ファイル( %3 ) の中に全部で %1 個ある。 "),
      TX("END アセンブラ命令 が ファイル( %3 ) の中に全部で %2 個ある。 ")},
     {TX("(START < END): The program is not correctly closed."),
      TX("There is a differece "
      "between START and END in number."),
      TX("They should be the same in a program. "),
      TX("There are %1 START assembler instructions "
      "in %3. "),
      TX("There are %2 END assembler instructions "
      "in %3. ")}},
    {{TX("START と END アセンブラ命令 が逆順です。 ")},
     {TX("START and END are out of order. "), TX("START should be followed by END. ")}},
    {{TX("START と END アセンブラ命令 が逆順です。 ")},
     {TX("START and END are out of order. "), TX("START should be followed by END.")}},
};

// The program count, both stores alike: [language][one program or several].
const Tx kCount[2][2] = {
    {TX("  %1 個のプログラムがある。 "), TX("  %1 個のプログラムがある。 ")},
    {TX("There is one program found in it."), TX("There are %1 programs found in it.")},
};

// The wide missing-RET warning, English: the console lines, then the lines of its
// record (%1 the ordinal text).
const Tx kNoRetEnW[3] = {
    TX("The %1 "
    "program: "
    "There is not any RET opcode at all there. "
    "It may run out of control. "
    "It may go into an infinite loop. "),
    TX("Is this your intention? "
    "If not, you should add the code. "),
    TX("Note: A space is expected at the both sides of RET. "),
};
const Tx kNoRetEnRecW[4] = {
    TX("The %1 "
    "program: "
    "There is not any RET opcode at all there. "),
    TX("It may run out of control. "
    "It may go into an infinite loop. "),
    TX("Is this your intention? "
    "If not, you should add the code. "),
    TX("Note: A space is expected at the both sides of RET. "),
};
// Japanese: the five pieces of the record (%1 the number); the console shows the
// first three on one line and the last two on the next.
const Tx kNoRetJaW[5] = {
    TX("%1 番目のプログラム： "),
    TX("RET 命令が一つもない。 暴走の可能性が大きい。 "),
    TX("あるいは、無限ループに入り、実行が終了しない。"),
    TX("意図的でなければ修正が必要です。 "),
    TX("NOTE: RET の 右 又は 左 に空白が必要です。 "),
};

// ---- saying a fault ----

template <class T>
struct Say {
  using Ch = typename T::Char;
  using Str = typename T::Str;

  static int Lang() { return msg::Col(*EngineDataP); }

  // The wide engines keep what they printed for the replay.
  static void Record(int kind, int line, std::wstring head, const std::vector<Str>& lines) {
    if constexpr (T::wide) {
      TMsgRecW rec = msg::Record(*EngineDataP, kind, -1, line, std::wstring(), lines);
      rec.Head = std::move(head);
      MsgStoreP->Append(rec);
    }
  }

  // Prints the lines, each ended, counts them as one message and, in the wide
  // engines, keeps `kept` with the store's head `head`.
  static void Report(MsgKind kind, const std::vector<Str>& shown, int recKind, int line, std::wstring head,
                     const std::vector<Str>& kept) {
    auto& con = setext::Con<Ch>();
    if constexpr (T::wide) {
      TMsgRecW rec = msg::Record(*EngineDataP, recKind, -1, line, std::wstring(), kept);
      rec.Head = std::move(head);
      msg::ReportLines(*EngineDataP, kind, con, shown, rec);
    } else {
      msg::ReportLines(*EngineDataP, kind, con, shown);
    }
  }

  // The head before the lines, each line ended, recorded and counted.
  // `line` < 0: the head names no line. `afterHead` follows the head.
  static void Fault(MsgKind kind, int line, const std::vector<Str>& lines, Str afterHead = {}) {
    Str head = (line < 0 ? setext::Head<Ch>(kind) : setext::HeadAt<Ch>(kind, line)) + afterHead;
    std::vector<Str> shown = lines;
    if (shown.empty()) {
      // Nothing to say after the head: it stays open.
      setext::Con<Ch>() << head;
    } else {
      shown[0] = head + shown[0];
    }
    const int store = kind == MsgKind::Error ? 0 : 1;
    Report(kind, shown, kind == MsgKind::Error ? kMsgError : kMsgWarning, line < 0 ? 0 : line,
           MsgStoreP->Head(store, Lang()), lines);
  }

  static std::vector<Str> Lines(const Tx* texts, size_t n, std::initializer_list<Str> args = {}) {
    std::vector<Str> out;
    for (size_t i = 0; i < n && texts[i].template Get<Ch>() != nullptr; ++i)
      out.push_back(setext::Fill<Ch>(texts[i].template Get<Ch>(), args));
    return out;
  }
  static std::vector<Str> Lines20(setext::Case20 c, std::initializer_list<Str> args = {}) {
    if constexpr (T::wide) {
      return Lines(k20W[c][Lang()], 5, args);
    } else {
      return Lines(setext::k20A[c][Lang()], 5, args);
    }
  }
  static Str FileName() {
    if constexpr (T::wide) {
      return GetFilenameW();
    } else {
      return GetFilename(*EngineDataP);
    }
  }
};

template <class T>
using View = std::basic_string_view<typename T::Char>;

// The first letters of the words, a bit each from 'A' on (the letters run up to 'z').
template <class Ch, size_t N>
uint64_t FirstLetters(const std::basic_string_view<Ch> (&words)[N]) {
  uint64_t bits = 0;
  for (const auto& w : words) {
    if (!w.empty() && w[0] >= Ch('A') && w[0] <= Ch('z')) bits |= uint64_t(1) << (w[0] - Ch('A'));
  }
  return bits;
}

// Most lines, once the pre-pass has squeezed their leading blanks, are one blank and
// then their opcode. Where that opcode begins with a letter that begins none of the
// words, the opcode field stands right after the blank and holds none of them: the
// rest of the line need not be read.
template <class Ch>
bool OtherOpcodeAfterBlank(std::basic_string_view<Ch> s, uint64_t firstLetters) {
  if (s.size() < 2 || s[0] != Ch(' ')) return false;
  const Ch c = s[1];
  if (!((c >= Ch('A') && c <= Ch('Z')) || (c >= Ch('a') && c <= Ch('z')))) return false;
  return ((firstLetters >> (c - Ch('A'))) & 1) == 0;
}

// ---- presence pass ----

template <class T>
int StartEnd10() {
  using Ch = typename T::Char;
  using S = Say<T>;
  using W = kw::Word<Ch>;
  TEngineData& ed = *EngineDataP;
  const auto& lines = T::Lines();
  ed.StartLineF = 0;
  ed.EndLineF = kNhLines;

  // One look at each line's opcode finds either word; the last END line is kept only
  // once a START is known to be there.
  const View<T> words[2] = {W::kStart, W::kEnd};
  int starts = 0;
  int ends = 0;
  int lastEnd = ed.EndLineF;
  const kw::Speller<Ch, 2> spelt(words);
  const uint64_t firsts = FirstLetters(words);
  for (size_t i = 0; i < lines.size(); ++i) {
    const View<T> text = lines[i].WorkStr.view();
    if (OtherOpcodeAfterBlank(text, firsts) || !spelt.AnyIn(text)) continue;
    const unsigned held = kw::OpcodeHolds<Ch>(text, words, kw::Bare<Ch>);
    if (held & 1u) {
      ++starts;
      ed.StartLineF = static_cast<int>(i);
    }
    if (held & 2u) {
      ++ends;
      lastEnd = static_cast<int>(i);
    }
  }
  if (starts == 0) {
    S::Fault(MsgKind::Error, -1, S::Lines(k10[kNoStart10][S::Lang()], 2));
    return -1;
  }
  ed.EndLineF = lastEnd;
  if (ends == 0) {
    S::Fault(MsgKind::Error, -1, S::Lines(k10[kNoEnd10][S::Lang()], 2));
    return -3;
  }
  if (ed.EndLineF < ed.StartLineF) {
    S::Fault(MsgKind::Error, ed.StartLineF, S::Lines(&setext::kEndBeforeStart[S::Lang()], 1));
    return -4;
  }
  return 0;
}

// ---- layout pass ----

template <class T>
void WarnNoRet(size_t k, int endLine) {
  using Ch = typename T::Char;
  using S = Say<T>;
  using Str = typename T::Str;
  auto& con = setext::Con<Ch>();
  const int lang = S::Lang();
  const Str head = setext::HeadAt<Ch>(MsgKind::Warning, endLine);
  const int n = static_cast<int>(k) + 1;
  if constexpr (T::wide) {
    std::vector<Str> shown;
    std::vector<Str> kept;
    if (lang != 0) {
      const Str ordinal = GetOrdinalStrW(n);
      for (const Tx& t : kNoRetEnW) shown.push_back(setext::Fill<Ch>(t.w(), {ordinal}));
      for (const Tx& t : kNoRetEnRecW) kept.push_back(setext::Fill<Ch>(t.w(), {ordinal}));
    } else {
      for (const Tx& t : kNoRetJaW) kept.push_back(setext::Fill<Ch>(t.w(), {setext::Num<Ch>(n)}));
      shown = {kept[0] + kept[1] + kept[2], kept[3] + kept[4]};
    }
    shown[0] = head + shown[0];
    S::Report(MsgKind::Warning, shown, kMsgWarning, endLine, MsgStoreP->Head(1, lang), kept);
  } else {
    msg::Report(*EngineDataP, MsgKind::Warning, con,
                head + setext::Fill<Ch>(setext::kNoRetA[lang].template Get<Ch>(),
                                        {setext::Num<Ch>(n), setext::RetSuffixA(static_cast<int>(k))}));
  }
}

template <class T>
int StartEnd20() {
  using Ch = typename T::Char;
  using Str = typename T::Str;
  using S = Say<T>;
  using W = kw::Word<Ch>;
  TEngineData& ed = *EngineDataP;
  auto& lines = T::Lines();
  ed.StartLineF = 0;
  ed.EndLineF = 0;

  // One look at each line's opcode finds any of the three words; what is found is used
  // in the order the checks below ask for it.
  const View<T> words[3] = {W::kStart, W::kEnd, W::kRet};
  std::vector<int> start;
  std::vector<int> end;
  std::vector<int> rets;  // the lines holding RET, in order
  const kw::Speller<Ch, 3> spelt(words);
  const uint64_t firsts = FirstLetters(words);
  for (size_t i = 0; i < lines.size(); ++i) {
    const View<T> text = lines[i].WorkStr.view();
    if (OtherOpcodeAfterBlank(text, firsts) || !spelt.AnyIn(text)) continue;
    const unsigned held = kw::OpcodeHolds<Ch>(text, words, kw::Spaced<Ch>);
    if (held == 0) continue;
    if (held & 1u) {
      start.push_back(static_cast<int>(i));
      ed.StartLineF = static_cast<int>(i);
    }
    if (held & 2u) end.push_back(static_cast<int>(i));
    if (held & 4u) rets.push_back(static_cast<int>(i));
  }
  if (start.empty()) {
    S::Fault(MsgKind::Error, -1, S::Lines20(setext::kNoStart));
    return -1;
  }
  if (kw::IsBlankTab(lines[ed.StartLineF].WorkStr[0])) S::Fault(MsgKind::Error, ed.StartLineF, S::Lines20(setext::kNoLabel));

  ed.EndLineF = end.empty() ? 0 : end.back();
  auto endHint = [] {
    if constexpr (T::wide) {
      CkEnd_LR_W();
    } else {
      CkEnd_LR_A();
    }
  };
  if (end.empty()) {
    S::Fault(MsgKind::Error, -1, S::Lines20(setext::kNoEnd));
    endHint();
    return -3;
  }
  if (!kw::IsBlankTab(lines[ed.EndLineF].WorkStr[0])) S::Fault(MsgKind::Error, ed.EndLineF, S::Lines20(setext::kEndLabel));

  const size_t s = start.size();
  const size_t e = end.size();
  if (e != s) {
    const Str sn = setext::Num<Ch>(static_cast<int>(s));
    const Str en = setext::Num<Ch>(static_cast<int>(e));
    S::Fault(MsgKind::Error, -1, S::Lines20(e < s ? setext::kMoreStart : setext::kFewerStart, {sn, en, S::FileName()}));
    if (e < s) {
      endHint();
      return -4;
    }
    return -5;
  }
  for (size_t k = 0; k < s; ++k) {
    if (start[k] >= end[k]) {
      S::Fault(MsgKind::Error, end[k], S::Lines20(setext::kOrder1));
      return -6;
    }
  }
  for (size_t k = 0; k + 1 < s; ++k) {
    if (start[k + 1] < end[k]) {
      S::Fault(MsgKind::Error, end[k], S::Lines20(setext::kOrder2), S::Lang() == 0 ? Str(1, Ch(' ')) : Str());
      return -7;
    }
  }

  BasicDataP->SetPrgKazuInFile(static_cast<int>(s));
  const Str count = setext::Fill<Ch>(kCount[S::Lang()][s == 1 ? 0 : 1].template Get<Ch>(), {setext::Num<Ch>(static_cast<int>(s))});
  setext::Con<Ch>() << count << std::endl << std::endl;
  S::Record(0, 0, std::wstring(), {count});

  for (size_t k = 0; k < s; ++k) {
    auto r = std::lower_bound(rets.begin(), rets.end(), start[k]);
    const bool ret = r != rets.end() && *r <= end[k];
    if (!ret) {
      WarnNoRet<T>(k, end[k]);
      break;
    }
  }

  auto& prgs = T::Prgs();
  for (size_t k = 0; k < s; ++k) {
    typename T::Prg prg;
    prg.StartLine = start[k];
    prg.EndLine = end[k];
    prgs.push_back(prg);
  }
  // The kept text is the working text's own block, shared: no comparing of texts.
  for (auto& line : lines) line.KeptStr = line.WorkStr;
  return ed.ErrorKazu > 0 ? -ed.ErrorKazu : 0;
}

}  // namespace

int StartEnd10W() { return StartEnd10<EngineNWW>(); }
int StartEnd10NA() { return StartEnd10<EngineNA>(); }
int StartEnd20W() { return StartEnd20<EngineNWW>(); }
int StartEnd20NA() { return StartEnd20<EngineNA>(); }
