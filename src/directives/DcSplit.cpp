// A tidied DC list cut into its constants. A character constant runs to its closing
// apostrophe and keeps whatever stands between that and the next comma, so the check
// of the constants sees a stray tail and reports it; an unclosed constant makes no
// item (the character-constant step has reported it). Every other constant runs to
// the next comma and may be empty.
#include "directives/DcSplit.h"

#include <algorithm>

#include "directives/DcConst.h"
#include "directives/DcCore.h"
#include "store/KeptText.h"
#include "store/MsgKit.h"

namespace {

using namespace dccore;

// The constants of a list, in order: f(text, chars) for each, chars when it is a
// character constant; the texts are views of the list.
template <class Ch, class F>
void ForEachPiece(std::basic_string_view<Ch> t, F f) {
  size_t i = 0;
  while (i < t.size()) {
    const bool chars = t[i] == Ch('\'');
    size_t from = i;
    if (chars) {
      from = StretchEnd(t, i);
      if (from == std::basic_string_view<Ch>::npos) break;
    }
    size_t e = t.find(Ch(','), from);
    if (e == std::basic_string_view<Ch>::npos) e = t.size();
    if (!f(t.substr(i, e - i), chars)) return;
    i = e + 1;
  }
}

// ---- the line records ----

// The records are built in place, in room taken at once, straight from the list.
template <class E>
void StoreItems(int line, std::basic_string_view<typename E::Char> list) {
  using View = std::basic_string_view<typename E::Char>;
  auto& items = E::Lines()[static_cast<size_t>(line)].vecOprndAtDC;
  items.clear();
  size_t n = 0;
  ForEachPiece(list, [&n](View, bool) { return ++n, true; });
  items.reserve(n);
  ForEachPiece(list, [&items](View text, bool chars) {
    using Ch = typename E::Char;
    // The kind the wide constants call "Const", the narrow ones "AdrConst".
    static const kept::Text<Ch> kChars(TX("CharConst").Get<Ch>()),
        kOther(E::wide ? TX("Const").Get<Ch>() : TX("AdrConst").Get<Ch>());
    auto& it = items.emplace_back();
    it.Text = text;
    (chars ? kChars : kOther).SetInto(it.DataTypeStrFlag);
    return true;
  });
}

template <class E>
int SplitLine(TCorrectScode& cs, int line) {
  using A = chk::Acc<E>;
  if (!A::HasLine(line)) return 0;
  StoreItems<E>(line, A::Slot(line, 0).view());
  const int r = E::wide ? CkDC33NW(cs, line) : CkDC33NA(cs, line);
  return r > 0 ? 1 : 0;
}

// ---- NH ----

constexpr int kMaxDcConsts = 20;
constexpr size_t kDcRowRoom = sizeof CorrectScodeP->DcChH[0][0];

const Tx kTooManyConsts[2] = {
    TX("%1DC アセンブラ命令のオペランドの個数が多すぎる。 このアセンブラでは 一行につき　%7 個までに制限されています。 "
       "ただし、ここでは、一つの文字列を 1 個と数える。（独自仕様） "),
    TX("%1There are too many operands of DC instruction. The number of the operand is limited to %7 in a line "
       "(Spec. of plenkor). \nYour program needs decreasing the number of DC operands. "),
};

// The limit of DC and DS lines, shown when a program's DC lines would not fit in the
// table (in Japanese whatever the language).
const Tx kDcDsLinesLimit =
    TX("エラー： 仕様：DCとDSの行の数の合計は「最大行数の６分の１」=%7 行に制限されています。　\n"
       "DC行が %6 行あります。 \n"
       "DS行が %5 行あります。 \n"
       "DCとDSの行の数の合計が %4 行あります。 \n"
       "メモリの節約のため削減をお願いします。 ");

// WP's DC line without its operand record: two lines, one record.
const Tx kNoDcOperand[2] = {TX("Prg. Error: NULL==OprndComChHP"), TX("The DC operand is expected.")};

void TooManyDcLines(TCorrectScode& cs, int line) {
  int ds = 0;
  for (int j = cs.CurDefLine < 0 ? 0 : cs.CurDefLine; j < line && j < kNhLines; ++j) {
    if (cs.OpChH[j][0] == 'D' && cs.OpChH[j][1] == 'S') ++ds;
  }
  const int dc = kNhDcLines + 1;
  Fill<char> f;
  f.L = IntToStrA(kNhDcLines);
  f.K = IntToStrA(dc);
  f.R = IntToStrA(ds);
  f.Q = IntToStrA(dc + ds);
  msg::Report(cs, MsgKind::Error, plat::ConA(), f(kDcDsLinesLimit));
}

}  // namespace

int TakeOutOprndsAtDC_NWP(TCorrectScode& cs, int line) {
  if (!chk::Acc<EngineWP>::HasLine(line)) {
    const std::wstring a(kNoDcOperand[0].w()), b(kNoDcOperand[1].w());
    msg::Report(cs, MsgKind::Error, plat::ConW(), a + L'\n' + b, msg::Record(cs, kMsgPrgError, -1, line, L"", {a, b}));
    return -2;
  }
  return SplitLine<EngineWP>(cs, line);
}
int TakeOutOprndsAtDC_AP(TCorrectScode& cs, int line) { return SplitLine<EngineAP>(cs, line); }
int CharConstAtDCW(TCorrectScode& cs, int line) { return SplitLine<EngineNWW>(cs, line); }
int CharConstAtDCA(TCorrectScode& cs, int line) { return SplitLine<EngineNA>(cs, line); }

// NH: the constants go to the rows of the next entry of the DC table, which holds the
// DC lines of one program; a line that would not fit there is refused as the limit of
// DC and DS lines.
int dcTakeOutOperand(TCorrectScode& cs, int line, int pos) {
  if (line < 0 || line >= kNhLines || pos < 0) return 0;
  const int e = cs.DcLineKazu;
  if (e < 0 || e >= kNhDcLines) {
    TooManyDcLines(cs, line);
    return 1;
  }
  cs.DcLine[e] = line;
  const std::string row = RowText(BasicDataP->ChHLine[line], sizeof BasicDataP->ChHLine[line]);
  const std::string_view list = std::string_view(row).substr(std::min(row.size(), static_cast<size_t>(pos)));
  int k = 0;
  bool tooMany = false;
  ForEachPiece(list, [&](std::string_view text, bool) {
    if (k + 1 > kMaxDcConsts) {
      tooMany = true;
      return false;
    }
    SetRow(cs.DcChH[e][k], kDcRowRoom, std::string(text));
    ++k;
    return true;
  });
  if (tooMany) {
    Fill<char> f;
    f.H = msg::LineHead<char>(cs, MsgKind::Error, line);
    f.L = IntToStrA(kMaxDcConsts);
    msg::Report(cs, MsgKind::Error, plat::ConA(), f(kTooManyConsts[msg::Col(cs)]));
    return 1;
  }
  cs.DcChH[e][k][0] = '\0';
  cs.DcConstKazu[e] = k;
  cs.DcLineKazu = e + 1;
  if (e + 1 < kNhDcLines) cs.DcLine[e + 1] = -1;
  return CkDC33(cs, e) > 0 ? 1 : 0;
}
