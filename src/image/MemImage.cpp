// The memory image of one program. One walk serves the wide (NaW, NWW/NwW, WP) and the
// narrow (AP, NA) engines; their traits say how a word is stored, which kind texts name
// a character constant and what an empty or unknown constant does.
#include "image/MemImage.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/FieldText.h"
#include "image/AdrResolve.h"
#include "image/DcWordsCore.h"
#include "machine/Comet2.h"
#include "platform/Console.h"
#include "store/CommonBase.h"
#include "store/Engines.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace {

// ---- message texts: [language], 0 Japanese, 1 English ----

// A constant of a kind the image does not know (both languages): %1 the kind, %2 the
// line number, %3 the constant's index.
const msg::Tx kStrangeKind =
    TX("Prg. Error of else: \n%1\nline=%2\na strange DataTypeStrFlag of vecOprndAtDC[%3] = %1");

// A cell that already holds another word (AP/NA): %1 the address, %2 the word in the
// cell, %3 the word that would go there, each as HexShown writes it.
const msg::Tx kCellTaken = TX("(adr, Mry[adr], iVal)=(%1, %2, %3) 2BAC3F64 at SetMemoryNA();");

// A number as this message has always shown it: hexadecimal in capitals after "0X"
// (zero alone has no base), padded on the left with '0' to four characters.
std::string HexShown(int v) {
  std::string s;
  for (uint32_t u = static_cast<uint32_t>(v); u != 0; u >>= 4) s.insert(s.begin(), "0123456789ABCDEF"[u & 0xF]);
  s.insert(0, s.empty() ? "0" : "0X");
  if (s.size() < 4) s.insert(0, 4 - s.size(), '0');
  return s;
}

inline constexpr int kEmptyCharConstResult = -44;


// The opcode of a line, packed once (analysis/FieldText.h), equals an ASCII mnemonic
// exactly (whole text, case-sensitive): one comparison of numbers per mnemonic.
template <class Line>
uint64_t OpKey(const Line& l) {
  return ftext::AsciiKey(l.OpStr.view());
}
constexpr uint64_t Key(std::string_view op) { return ftext::AsciiKey(op); }

// ---- engine traits ----

// The kinds are asked of every constant: the names as views, so no comparison measures
// its literal first.
using namespace std::string_view_literals;

struct WideImage {
  using Line = SrcDataW;
  using Kind = std::wstring_view;
  static SrcLinesW& Lines() { return BasicDataP->vecSrcW; }
  static std::vector<PrgDataW>& Prgs() { return BasicDataP->vecPrgW; }
  static bool OneWordKind(Kind k) { return k == L"Dec"sv || k == L"Hex"sv || k == L"Label"sv || k == L"AdrConst"sv; }
  static bool CharKind(Kind k) { return k == L"MoziRetuConst"sv || k == L"CharConst"sv; }
  static void Put(int adr, int word) {
    if (adr >= 0 && adr < kMryCells) Comet2P->Mry[static_cast<size_t>(adr)] = word & 0xFFFF;
  }
  // The wide constant item keeps no address of its own.
  static void SetConstAdr(ConstItemW&, int) {}
  template <class F>
  static void ForEachLiteralWord(int prg, F&& f) {
    ForEachLiteralWordW(prg, f);
  }
  static constexpr bool kReports = true;
};

struct NarrowImage {
  using Line = SrcDataA;
  using Kind = std::string_view;
  static SrcLinesA& Lines() { return BasicDataP->vecSrcA; }
  static std::vector<PrgDataA>& Prgs() { return BasicDataP->vecPrgA; }
  static bool OneWordKind(Kind k) { return k == "Dec"sv || k == "Hex"sv || k == "Label"sv || k == "AdrConst"sv; }
  static bool CharKind(Kind k) { return k == "MoziRetuConst"sv || k == "CharConst"sv || k == "MoziRetu"sv; }
  static void Put(int adr, int word) { SetMemoryNA(adr, word); }
  static void SetConstAdr(ConstItemA& item, int adr) { item.AbAdr = adr; }
  template <class F>
  static void ForEachLiteralWord(int prg, F&& f) {
    ForEachLiteralWordA(prg, f);
  }
  static constexpr bool kReports = false;
};

// ---- the reports of the wide engines ----

// The three sentences on the line after its head, each one line of the record.
void ReportEmptyCharConst(TCommonBase& game, int line, int k) {
  const std::vector<std::wstring> lines = dcw::EmptyCharSentences(game, k);
  TMsgRecW rec = msg::Record(game, kMsgError, 0, line, std::wstring(), lines);
  rec.ConstIndex = k;
  msg::Report(game, MsgKind::Error, plat::ConW(),
              msg::LineHead<wchar_t>(game, MsgKind::Error, line) + lines[0] + lines[1] + lines[2], rec);
}

void ReportStrangeKind(TCommonBase& game, int line, int k, std::wstring_view kind) {
  const msg::Filled<wchar_t> c =
      msg::FillLines(kStrangeKind.w(), {std::wstring(kind), std::to_wstring(line + 1), std::to_wstring(k)});
  TMsgRecW rec = msg::Record(game, kMsgPrgError, -1, line, std::wstring(), c.lines);
  rec.ConstIndex = k;
  msg::Report(game, MsgKind::Error, plat::ConW(), c.printed, rec);
}

// ---- the walk ----

// Copies the values of the first n word records of a macro line (fewer when the
// expansion stopped early: the missing cells keep what they hold) and advances by n.
template <class E>
void PutMacroWords(const typename E::Line& l, int n, int& a) {
  for (int j = 0; j < n && static_cast<size_t>(j) < l.vecWord.size(); ++j) E::Put(a + j, l.vecWord[j].Word);
  a += n;
}

// The DC constants of a line in order; false after an empty character constant of a
// wide engine, which ends the program's image there.
template <class E>
bool PutDcConsts(TCommonBase& game, int line, typename E::Line& l, int& a) {
  for (size_t k = 0; k < l.vecOprndAtDC.size(); ++k) {
    auto& item = l.vecOprndAtDC[k];
    const typename E::Kind kind = item.DataTypeStrFlag;
    if (E::OneWordKind(kind)) {
      E::SetConstAdr(item, a);
      E::Put(a, item.Value);
      ++a;
    } else if (E::CharKind(kind)) {
      E::SetConstAdr(item, a);
      if (item.vecCharWord.empty()) {
        if constexpr (E::kReports) {
          ReportEmptyCharConst(game, line, static_cast<int>(k));
          return false;
        }
        continue;
      }
      for (CharWordItem& cw : item.vecCharWord) {
        cw.AbAdr = a;
        E::Put(a, cw.Code);
        ++a;
      }
    } else if constexpr (E::kReports) {
      ReportStrangeKind(game, line, static_cast<int>(k), kind);
    }
  }
  return true;
}

template <class E>
int SetMemoryOf(TCommonBase& game, int prg) {
  auto& lines = E::Lines();
  auto& prgs = E::Prgs();
  if (prg < 0 || static_cast<size_t>(prg) >= prgs.size()) return 0;
  int a = prgs[static_cast<size_t>(prg)].AbAdrAtStart;
  const int s = prgs[static_cast<size_t>(prg)].StartLine;
  const int e = prgs[static_cast<size_t>(prg)].EndLine;

  for (int i = s < 0 ? 0 : s; i < e && static_cast<size_t>(i) < lines.size(); ++i) {
    auto& l = lines[static_cast<size_t>(i)];
    const int wk = l.word_kazu;
    // Most lines are instructions of one or two words, told from DC and DS by the
    // opcode's number; the other lines are told apart by their packed mnemonic.
    const bool dcOrDs = dcw::IsDcOrDs(l);
    if (wk == 1 && !dcOrDs) {
      E::Put(a, l.FirstWord);
      a += 1;
      continue;
    }
    if (wk == 2 && !dcOrDs) {
      E::Put(a, l.FirstWord);
      E::Put(a + 1, l.SecondWord);
      a += 2;
      continue;
    }
    const uint64_t op = OpKey(l);
    if (wk == 7 && op == Key("RPOP")) {
      PutMacroWords<E>(l, 7, a);
    } else if (wk == 12 && (op == Key("IN") || op == Key("OUT"))) {
      PutMacroWords<E>(l, 12, a);
    } else if (wk == 14 && op == Key("RPUSH")) {
      PutMacroWords<E>(l, 14, a);
    } else if (op == Key("DS")) {
      if (l.vecWord.empty()) {
        // DS 0: the line names the word that follows.
        l.AbAdr = a;
      } else {
        for (WordRec& w : l.vecWord) {
          E::Put(a, w.Word);
          w.AbAdr = a;
          ++a;
        }
      }
    } else if (op == Key("DC")) {
      if (!PutDcConsts<E>(game, i, l, a)) return kEmptyCharConstResult;
    }
  }

  // The literal pool, by the same rule the address pass laid it.
  int prev = -1;
  size_t j = 0;
  E::ForEachLiteralWord(prg, [&](int line, int, int value) {
    auto& l = lines[static_cast<size_t>(line)];
    auto& lit = l.vecLiteral.front();
    if (line != prev) {
      prev = line;
      j = 0;
    }
    E::Put(a, value);
    if (lit.vecCharWord.empty()) {
      lit.AbAdr = a;
      l.SecondWord = a;
      if (l.vecWord.size() > 1) l.vecWord[1].Word = a;
    } else {
      if (j < lit.vecCharWord.size()) lit.vecCharWord[j].AbAdr = a;
      if (j == 0) lit.AbAdr = a;
      ++j;
    }
    ++a;
  });

  if (static_cast<size_t>(prg) + 1 < prgs.size()) prgs[static_cast<size_t>(prg) + 1].AbAdrAtStart = a;
  return 0;
}

}  // namespace

int SetMemoryNW(TCommonBase& game, int prg) { return SetMemoryOf<WideImage>(game, prg); }

int SetMemoryNA10GM(TCommonBase& game, int, int prg) {
  SetMemoryOf<NarrowImage>(game, prg);
  return 0;
}

int SetMemoryNA(int adr, int word) {
  if (adr < 0 || adr >= kMryCells) return -1;
  int32_t& cell = Comet2P->Mry[static_cast<size_t>(adr)];
  const int w = word & 0xFFFF;
  if ((cell & 0xFFFF) == w || cell == 0) {
    cell = w;
    return 0;
  }
  msg::Note(plat::ConA(), msg::Fill(kCellTaken.a(), {IntToStrA(adr), HexShown(cell), HexShown(w)}));
  return -1;
}
