// The START operand names where a program's run begins: a label of the program (the
// wide engines also take the name of any program of the file). A START line with an
// operand is #6400 (JUMP) and the named address; without one it is a lone #0000 word,
// run as NOP. The address passes call the check once per run; each run sets the words
// anew from the addresses of that run, so the link run gives the final ones.
//
// The program's own name names its START line. Jumping there would run the jump again
// for ever, so the own name starts the run at the word after START's own two words:
// the program's first instruction.
#include "directives/Start.h"

#include "analysis/ZenKaku.h"
#include "checks/InstrTable.h"
#include "directives/MacroCore.h"
#include "store/MsgKit.h"

namespace {

using namespace dirk;

// The words a START line with operand takes.
constexpr int kStartWords = 2;

// ---- texts: [engine][language]; 0 Japanese, 1 English. %1 the error head of the
// line, %2 the operand, %3 the quoted operand, %4 the opcode, %5 a count ----
// The engines with line records: NaW/NWW, WP, NA, AP.
enum StartEng { kSNW = 0, kSWP = 1, kSNA = 2, kSAP = 3, kSEngs = 4 };

const msg::Tx kBadChar[kSEngs][2] = {
    {TX("%2: %1%3 アドレス定数に英大文字と数字以外の文字がある。"),
     TX("%2: %1There is a non-alphanumeric letter in the address constant "
        "of %3. "
        "The address constant should be written in capital alphanumeric letters. ")},
    {TX("%1\n%3 アドレス定数に英大文字と数字以外の文字がある。"),
     TX("%1\nThere is an unsuitable character in the address constant of %3. \n"
        "The address constant should be written in capital alphanumeric letters. ")},
    {TX("%2: %1%3 アドレス定数に英大文字と数字以外の文字がある。"),
     TX("%2: %1There is a non-alphanumeric letter in the address constant "
        "of %3. "
        "The address constant should be written in capital alphanumeric letters. ")},
    {TX("%1%3 アドレス定数に英大文字と数字以外の文字がある。\n"
        "実行開始番地は、そのプログラム内で定義された"
        "ラベルで指定する。 2.3 (1) CASL2の仕様"),
     TX("%1There is an unsuitable character in the address constant "
        "of %3. "
        "The address constant should be written in capitals and numerals. \n"
        "The label name that is defined within this program "
        "specifies the execution start address. "
        "Spec. of CASL2  2.3 (1)")},
};

const msg::Tx kTooLong[kSEngs][2] = {
    {TX("%1%3 アドレス定数は８文字以内。%5 文字ある。"),
     TX("%1%3An address constant must be 1 to 8 characters in length. \n")},
    {TX("%1%3\n アドレス定数は８文字以内の制限がある。\n%5 文字ある。"),
     TX("%1%3\nAn address constant must be 1 to 8 characters in length. \nThere are %5 in it.")},
    {TX("%1%3 アドレス定数は８文字以内。%5 文字ある。"),
     TX("%1%3An address constant must be 1 to 8 characters in length. \n")},
    {TX("%1%3 アドレス定数は８文字以内。%5 文字ある。"),
     TX("%1%3An address constant must be 1 to 8 characters in length. \n")},
};

const msg::Tx kNotFound[kSEngs][2] = {
    {TX("%1アドレス定数 %3 と一致するラベルが存在しない。"),
     TX("%1There does not exist any label "
        "which is identical with an address constant "
        "of the %3. ")},
    {TX("%1\nアドレス定数 %3 と一致するラベルが存在しない。"),
     TX("%1\nThere does not exist any identical label with an address constant of the %3. ")},
    {TX("%1アドレス定数 %3 と一致するラベルが存在しない。"),
     TX("%1There does not exist any label "
        "which is identical with an address constant "
        "of the %3. ")},
    {TX("%1アドレス定数 %3 と一致するラベルが存在しない。"),
     TX("%1There does not exist any identical label "
        "with an address constant "
        "of the %3. ")},
};

// NA and AP take no program name: [language].
const msg::Tx kPrgName[2] = {
    TX("%1 START 命令は、プログラムの先頭を定義する。 "
       "実行開始番地は、そのプログラム内で定義された"
       "ラベルで指定する。（仕様 2・3（１））"
       "START 命令の右にあるアドレス定数を修正する必要がある。"),
    TX("%1START assembler instruction defines a top of the program. "
       "A top of the address at which a program starts is "
       "specified by a label defined in a program. "
       "(Spec. 2.3 (1)) "
       "The address constant at the right side of the START "
       "is expected to be corrected. "),
};

// ---- NH: [language]; %4 is the line's opcode field ----
const msg::Tx kNhFirstChar[2] = {
    TX("%1%4 命令は、プログラムの先頭を定義する。 "
       "実行開始番地は、そのプログラム内で定義された"
       "ラベルで指定する。（仕様 2・3（１））"),
    TX("%1%4 assembler instruction defines a top of the program. "
       "A top of the address at which a program starts is "
       "specified by a label defined in a program. "
       "(Spec. 2.3 (1)) "),
};
const msg::Tx kNhTooLong[2] = {
    TX("%1%3 アドレス定数は８文字以内。%5 文字ある。"),
    TX("%1%3 An address constant must be 1 to 8 characters in length. \n"),
};
const msg::Tx kNhPrgName[2] = {
    TX("%1%4 命令は、プログラムの先頭を定義する。 "
       "実行開始番地は、そのプログラム内で定義された"
       "ラベルで指定する。（仕様 2・3（１））"
       "%4 命令の右にあるアドレス定数を修正する必要がある。"),
    TX("%1%4 assembler instruction defines a top of the program. "
       "A top of the address at which a program starts is "
       "specified by a label defined in a program. "
       "(Spec. 2.3 (1)) "
       "%4: The address constant at the right side of the "
       "%4 is expected to be corrected. "),
};

template <class E>
constexpr StartEng Col() {
  return PickEngine<E::id>(kSNW, kSNW, kSWP, kSAP, kSNA, kSNW);
}

// Reports an error of the line's START operand (`opcode`: NH's opcode field); WP keeps
// its record.
template <class E>
void Report(TCorrectScode& cs, int line, const msg::Tx& text, const typename E::Str& op, long long num = 0,
            const typename E::Str& opcode = {}) {
  using Ch = typename E::Char;
  MsgArgs<Ch> a;
  a.op = op;
  if constexpr (E::wide) {
    a.quoted = QuoteW(op);
  } else {
    a.quoted = QuoteA(op);
  }
  a.opcode = opcode;
  a.num = num;
  const std::basic_string<Ch> said = FillMsg(text, msg::LineHead<Ch>(cs, MsgKind::Error, line), a);
  if constexpr (E::id == kEngWP) {
    msg::Report(cs, MsgKind::Error, E::Con(), said, msg::Record(cs, kMsgError, 0, line, a.quoted, SplitLines(said)));
  } else {
    msg::Report(cs, MsgKind::Error, E::Con(), said);
  }
}

// The full-width blank check on the operand after a failed search.
template <class E>
void ZenSpaceAfterNotFound(TCorrectScode& cs, const typename E::Str& op, int line) {
  if constexpr (E::wide) {
    ZenKakuSpaceAnalystNW(cs, op, static_cast<unsigned>(line));
  } else {
    AnalystZenKSpace20NA(cs, op, static_cast<unsigned>(line));
  }
}

template <class E>
int CkStartT(TCorrectScode& cs, int prg, int line) {
  using Str = typename E::Str;
  constexpr StartEng col = Col<E>();
  constexpr bool narrow = !E::wide;
  if (!HasLine<E>(line)) return 0;
  auto& lines = E::Lines();
  auto& ln = lines[static_cast<size_t>(line)];
  if constexpr (E::id == kEngAP) ln.vecWord.clear();
  const Str op = E::heapOperands ? ln.Oprnd1Str.str() : ln.Oprnd1ChH.str();
  const int lang = msg::Col(cs);
  if (op.empty()) {
    ln.FirstWord = 0;
    if constexpr (!narrow) ln.SecondWord = 0;
    ln.word_kazu = 1;
    ln.vecWord.clear();
    ln.vecWord.push_back(Word(0, narrow ? "Operand of START" : "An Operand of START"));
    return 0;
  }
  bool bad = false;
  if constexpr (narrow) {
    bad = FindNonAlNumCapA(op) > 0;
  } else {
    bad = CkMoziAlNumCapW(op) > 0;
  }
  if (bad) Report<E>(cs, line, kBadChar[col][lang], op);
  if constexpr (E::heapOperands) {
    if constexpr (E::wide) {
      ZenKakuSpaceAnalyst(cs, op.c_str(), line);
      AnalystZenKakuMoziStrW(cs, op, static_cast<unsigned>(line));
    } else {
      ZenKakuSpaceAnalyst(cs, op.c_str(), line);
      AnalystZenKakuMoziStrA(cs, op, static_cast<unsigned>(line));
    }
  }
  if (op.size() > 8) {
    Report<E>(cs, line, kTooLong[col][lang], op, static_cast<long long>(op.size()));
    return 1;
  }
  using View = std::basic_string_view<typename E::Char>;
  auto& prgs = E::Prgs();
  const bool hasPrg = prg >= 0 && static_cast<size_t>(prg) < prgs.size();
  const int s = hasPrg ? prgs[static_cast<size_t>(prg)].StartLine : line;
  const int j = FindLabel<E>(prg, op);
  if (j >= 0) {
    auto& target = lines[static_cast<size_t>(j)];
    int adr = 0;
    if constexpr (narrow) {
      adr = prgs[static_cast<size_t>(prg)].AbAdrAtStart;
      for (int l = s < 0 ? 0 : s; l < j; ++l) adr += lines[static_cast<size_t>(l)].word_kazu;
    } else {
      adr = target.AbAdr;
    }
    if (j == s) adr += kStartWords;
    ln.FirstWord = opcode::kJUMP;
    ln.SecondWord = adr;
    if constexpr (!narrow) ln.word_kazu = kStartWords;
    target.LabelInUse = true;
    ln.vecWord.clear();
    if constexpr (narrow) {
      ln.vecWord.push_back(Word(opcode::kJUMP, "An operand of START", 0, 0, line));
      ln.vecWord.push_back(Word(adr, "AdrConst by an operand at the right side of START"));
    } else {
      ln.vecWord.push_back(Word(opcode::kJUMP, "START"));
      ln.vecWord.push_back(Word(adr, "An operand of START"));
    }
    return 0;
  }
  // The first program of the name in the order of the records, this one included: the
  // index of the names answers the first other one.
  int q = OtherPrgNamed<typename E::Char>(prg, View(op));
  if (hasPrg && View(prgs[static_cast<size_t>(prg)].PrgName) == View(op) && (q < 0 || prg < q)) q = prg;
  if (q >= 0) {
    if constexpr (narrow) {
      Report<E>(cs, line, kPrgName[lang], op);
      return 1;
    } else {
      auto& named = prgs[static_cast<size_t>(q)];
      const int qs = named.StartLine;
      if (HasLine<E>(qs)) {
        auto& qStart = lines[static_cast<size_t>(qs)];
        int adr = qStart.AbAdr;
        if (q == prg) adr += kStartWords;
        ln.FirstWord = opcode::kJUMP;
        ln.SecondWord = adr;
        ln.word_kazu = kStartWords;
        qStart.LabelInUse = true;
        named.IsCalled = true;
        ln.vecWord.clear();
        ln.vecWord.push_back(Word(opcode::kJUMP, "START"));
        ln.vecWord.push_back(Word(adr, "An operand of START"));
        return 0;
      }
    }
  }
  Report<E>(cs, line, kNotFound[col][lang], op);
  ZenSpaceAfterNotFound<E>(cs, op, line);
  return 1;
}

}  // namespace

int CkStartAdrOperandWP(TCorrectScode& cs, int prg, int line, int /*k*/) { return CkStartT<EngineWP>(cs, prg, line); }
int CkStartAdrOperandAP(TCorrectScode& cs, int prg, int line, int /*k*/) { return CkStartT<EngineAP>(cs, prg, line); }
int CkStartAdrOperandNW(TCorrectScode& cs, int prg, int line) { return CkStartT<EngineNWW>(cs, prg, line); }
int CkStartAdrOperandNA(TCorrectScode& cs, int prg, int line) { return CkStartT<EngineNA>(cs, prg, line); }

// NH: the program at work, its lines in the NH tables; the address of a line is the
// program's start plus the words of the lines before it.
int CkStartAdrOperand(TCorrectScode& cs, int line) {
  if (!NhLine(line)) return 0;
  const int lang = msg::Col(cs);
  const std::string op = NhOprnd(cs, line, 1);
  const std::string opcode = NhOpcode(cs, line);
  if (op.empty()) {
    cs.FirstWordN[line] = 0;
    cs.word_kazu[line] = 1;
    return 0;
  }
  if (!IsCapital(op[0])) {
    Report<EngineNH>(cs, line, kNhFirstChar[lang], op, 0, opcode);
    AnalystZenKSpace20NA(cs, op, static_cast<unsigned>(line));
    return 1;
  }
  if (FindNonAlNumCapA(op) > 0) Report<EngineNH>(cs, line, kBadChar[kSNA][lang], op, 0, opcode);
  if (op.size() > 8) {
    Report<EngineNH>(cs, line, kNhTooLong[lang], op, static_cast<long long>(op.size()), opcode);
    return 1;
  }
  const int s = cs.CurStartLine;
  const int e = std::min(cs.CurEndLine, kNhLines);
  for (int i = s < 0 ? 0 : s; i < e; ++i) {
    if (NhLabel(cs, i) != op) continue;
    const int adr = NhPrgStartAdr() + NhWordsBetween(cs, s, i);
    cs.FirstWordN[line] = opcode::kJUMP;
    cs.SecondWordN[line] = i == s ? adr + kStartWords : adr;
    cs.LabelAdr[i] = adr;
    cs.LabelRefKazu[i] = 1;
    cs.word_kazu[line] = kStartWords;
    return 0;
  }
  for (int k = 0; k < kNhPrgSlots; ++k) {
    if (Row(BasicDataP->PrgNameChH[k], sizeof BasicDataP->PrgNameChH[k]) != op) continue;
    Report<EngineNH>(cs, line, kNhPrgName[lang], op, 0, opcode);
    AnalystZenKSpace20NA(cs, op, static_cast<unsigned>(line));
    return 1;
  }
  Report<EngineNH>(cs, line, kNotFound[kSNA][lang], op, 0, opcode);
  AnalystZenKSpace20NA(cs, op, static_cast<unsigned>(line));
  return 1;
}
