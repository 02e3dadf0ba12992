// The constants of one DC line, one by one. A bad hexadecimal or decimal constant is
// counted and the walk goes on; a failed address or character constant, or a first
// character that starts no constant, ends the walk. Nothing is written to the items:
// the word steps classify them again by the same first characters.
#include "directives/DcConst.h"

#include <string_view>
#include <type_traits>

#include "analysis/FieldText.h"
#include "directives/DcCore.h"
#include "directives/ImageCalls.h"
#include "store/CharText.h"
#include "store/MsgKit.h"

namespace {

using namespace dccore;

// ---- where the constants of a line come from ----
// The wide records serve NaW, NWW and WP, the narrow ones AP and NA; NH keeps them as
// rows of its DC table, one entry per DC line of the program.

enum Who { kW = 0, kA = 1, kH = 2 };

template <class E>
constexpr int WhoOf() {
  return PickEngine<E::id>(kW, kW, kW, kA, kA, kH);
}

// The texts of the constants, as the walk sees them when it starts.
template <class E>
std::vector<typename E::Str> Items(const TCorrectScode& cs, int key) {
  std::vector<typename E::Str> out;
  if constexpr (E::id == kEngNH) {
    if (key < 0 || key >= kNhDcLines) return out;
    for (int r = 0; r < 21 && cs.DcChH[key][r][0] != '\0'; ++r) out.push_back(RowText(cs.DcChH[key][r], 81));
  } else {
    (void)cs;
    if (key < 0 || static_cast<size_t>(key) >= E::Lines().size()) return out;
    for (const auto& it : E::Lines()[static_cast<size_t>(key)].vecOprndAtDC) out.push_back(it.Text);
  }
  return out;
}

// One constant afresh: trimmed from a record, untrimmed from an NH row.
template <class E>
typename E::Str Item(const TCorrectScode& cs, int key, int i) {
  if constexpr (E::id == kEngNH) {
    if (key < 0 || key >= kNhDcLines || i < 0 || i >= 21) return std::string();
    return RowText(cs.DcChH[key][i], 81);
  } else {
    (void)cs;
    if (key < 0 || static_cast<size_t>(key) >= E::Lines().size()) return typename E::Str();
    const auto& items = E::Lines()[static_cast<size_t>(key)].vecOprndAtDC;
    if (i < 0 || static_cast<size_t>(i) >= items.size()) return typename E::Str();
    if constexpr (E::wide) {
      return TrimW(items[static_cast<size_t>(i)].Text);
    } else {
      return TrimA(items[static_cast<size_t>(i)].Text);
    }
  }
}

// The text of constant i as the checks read it: for the line records a view of the
// record's text, trimmed, so a clean constant costs no copy; NH's rows as Item gives them.
template <class E>
using ItemText = std::conditional_t<E::id == kEngNH, typename E::Str, std::basic_string_view<typename E::Char>>;

template <class E>
ItemText<E> ItemOf(const TCorrectScode& cs, int key, int i) {
  if constexpr (E::id == kEngNH) {
    return Item<E>(cs, key, i);
  } else {
    (void)cs;
    using View = std::basic_string_view<typename E::Char>;
    if (key < 0 || static_cast<size_t>(key) >= E::Lines().size()) return View();
    const auto& items = E::Lines()[static_cast<size_t>(key)].vecOprndAtDC;
    if (i < 0 || static_cast<size_t>(i) >= items.size()) return View();
    return ftext::TrimRight(ftext::TrimLeft(View(items[static_cast<size_t>(i)].Text)));
  }
}

// The line a message names: NH names the line of the entry.
template <class E>
int MsgLine(const TCorrectScode& cs, int key) {
  if constexpr (E::id == kEngNH) {
    return key >= 0 && key < kNhDcLines ? cs.DcLine[key] : key;
  } else {
    (void)cs;
    return key;
  }
}

template <class E>
Fill<typename E::Char> Pieces(const TCorrectScode& cs, int key, int i, std::basic_string_view<typename E::Char> t) {
  using Ch = typename E::Char;
  const int line = MsgLine<E>(cs, key);
  Fill<Ch> f;
  f.H = msg::LineHead<Ch>(cs, MsgKind::Error, line);
  if constexpr (sizeof(Ch) == 1) {
    f.E = msg::KindHead<char>(cs, MsgKind::Error);
  } else {
    f.E = msg::KindHead<wchar_t>(cs, MsgKind::Error);
  }
  f.N = Num<Ch>(line + 1);
  f.K = Num<Ch>(i + 1);
  f.Q = chk::Quote<E>(typename E::Str(t));
  return f;
}

// The pieces made at the first report that needs them: a clean constant, the common
// case, builds no text.
template <class E>
class LazyPieces {
 public:
  LazyPieces(const TCorrectScode& cs, int key, int i, std::basic_string_view<typename E::Char> t)
      : cs_(cs), key_(key), i_(i), t_(t) {}
  Fill<typename E::Char>& operator*() {
    if (!made_) {
      f_ = Pieces<E>(cs_, key_, i_, t_);
      made_ = true;
    }
    return f_;
  }

 private:
  const TCorrectScode& cs_;
  int key_, i_;
  std::basic_string_view<typename E::Char> t_;
  Fill<typename E::Char> f_;
  bool made_ = false;
};

template <class E>
void Say1(TCorrectScode& cs, const Tx (&table)[3][2], const Fill<typename E::Char>& f) {
  msg::Report(cs, MsgKind::Error, msg::Con<typename E::Char>(), f(table[WhoOf<E>()][msg::Col(cs)]));
}

// ---- texts: [who][language]; 0 Japanese, 1 English ----

#define DC_SAME(ja, en) {TX(ja), TX(en)}, {TX(ja), TX(en)}, {TX(ja), TX(en)}

// First character unusable. X1 opens with an empty line; X2 follows X1 for a double
// quote.
const Tx kX1[3][2] = {
    {TX("\n%1CASL2 で使用できない文字が %4 の中にある。 "),
     TX("\n%1There is a non-alphanumeric character  in %4. It is not allowed in CASL2.  ")},
    {TX("\n%1CASL2 で使用できない文字が %4 の中にある。"),
     TX("\n%1There is a non-alphanumeric character  in %4. It is not allowed in CASL2. ")},
    {TX("\n%1CASL2 で使用できない文字が %4 の中にある。"),
     TX("\n%1There is a non-alphanumeric character  in %4. It is not allowed in CASL2. ")},
};
const Tx kX2[3][2] = {
    {TX("文字列定数（またはリテラル）は ' で始まりで ' で閉じる。\n"),
     TX("A string constant, also called a literal string constant, is a sequence of characters surrounded by "
        "single quotes, as in 'ABC'. The literal string constant is not correctly closed. ")},
    {TX("文字列定数（またはリテラル）は' で始まりで ' で閉じる。"),
     TX("A string constant, also called a literal string constant, is a sequence of characters surrounded by "
        "single quotes, as in 'ABC'. The literal string constant is not correctly closed. ")},
    {TX("文字列定数（またはリテラル）は ' で始まりで ' で閉じる。\n"),
     TX("A string constant, also called a string constant, is a sequence of characters surrounded by "
        "single quotes, as in 'ABC'. The literal string constant is not correctly closed. ")},
};

const Tx kH1[3][2] = {DC_SAME("%1%6 番目の定数： %4 16進数は 0-9 の数字と A-F の英大文字で記述する。",
                              "%1 Constant Nr=%6: %4: A hexadecimal number is written in 0-9 and A-F. "
                              "A hexadecimal number is written in capital letter. ")};
const Tx kH2[3][2] = {DC_SAME("%1%6 番目の定数： %4 16進数は4文字で記述する。%7 文字ある。",
                              "%1 Constant Nr=%6 %4 A hexadecimal number should be written in four letters. "
                              "There are %7 letters in it. ")};
// H3, then for one character kH3One, else kH3Many (English; Japanese has it all).
const Tx kH3[3][2] = {DC_SAME("%1%6 番目の定数： %4 16進数は4文字で記述する。%7 文字しかない。",
                              "%1 Constant Nr=%6: %4 A hexadecimal number is written in four letters. ")};
const Tx kH3One = TX("There is only one letter in it. ");
const Tx kH3Many[3] = {TX("There are only %7 letters in it. "), TX("There are only %7 characters in it. "),
                       TX("There are only %7 letters in it. ")};

const Tx kE1[3][2] = {
    {TX("%1%6 番目の定数： :%4: 10進定数の中に数字以外の文字がある。"),
     TX("%1 Constant Nr=%6: %4: There is non-numerical letter in the decimal constant. ")},
    {TX("%1%6 番目の定数： :%4: 10進定数の中に数字以外の文字がある。"),
     TX("%1 Constant Nr=%6: %4: There is non-numerical letter in the decimal constant. ")},
    {TX("%1%6 番目の定数： 10進定数の中に数字以外の文字がある。"),
     TX("%1 Constant Nr=%6: There is non-numerical letter in the decimal constant. ")},
};
const Tx kE2[3][2] = {
    {TX("%2%4%3 行目： %6 番目の定数： ラベルの先頭文字に数字は使えない。10進定数の中に数字以外の文字がある。  "),
     TX("%2%4line %3:  Constant Nr=%6: A numeral cannot be the 1st letter of a label. "
        "There is a non-numeral character in the decimal number. ")},
    {TX("%1%6 番目の定数： ラベルの先頭文字に数字は使えない。10進定数の中に数字以外の文字がある。  "),
     TX("%1 Constant Nr=%6: A numeral cannot be the 1st letter of a label. "
        "There is a non-numeral character in the decimal number. ")},
    {TX("%1%6 番目の定数： ラベルの先頭文字に数字は使えない。10進定数の中に数字以外の文字がある。  "),
     TX("%1 Constant Nr=%6: A numeral cannot be the 1st letter of a label. "
        "There is a non-numeral character in the decimal number. ")},
};
// A sign with no digits after it would otherwise pass here and be dropped later.
const Tx kLoneSign[3][2] = {DC_SAME("%1%6 番目の定数： %4 正負符号(+, -)だけでは10進定数にならない。符号の右に数字が必要。",
                                    "%1 Constant Nr=%6: %4: A sign mark(+, -) alone is not a decimal constant. "
                                    "Digits are needed at the right side of the sign. ")};

const Tx kA1[3][2] = {DC_SAME("%1%6 番目の定数： %4 ＊アドレス定数に使えるのは英大文字と数字。 ",
                              "%1 Constant Nr=%6: %4 The address constant should be written "
                              "in capital alphanumeric letters. ")};
const Tx kA2[3][2] = {
    {TX("%1%6 番目の定数： %4 アドレス定数は８文字まで。 %7 文字ある。 "),
     TX("%1 Constant Nr=%6: %4 An address constant is written in 1 to 8 characters. There are %7 characters in it. ")},
    {TX("%1%6 番目の定数： %4 アドレス定数は８文字まで。 %7 文字ある。 "),
     TX("%1 Constant Nr=%6: %4 An address constant is written in 1 to 8 characters. There are %7 charcters in it. ")},
    {TX("%1%6 番目の定数： %4 アドレス定数は８文字まで。 %7 文字ある。 "),
     TX("%1 Constant Nr=%6: %4 An address constant is written in not more than eight letters. It is %7 letter(s). ")},
};
const Tx kA3[3][2] = {
    {TX("%1%6 番目の定数： %4  と一致するラベル又はプログラム名が存在しない。\nスペリングは正しいですか？ "),
     TX("%1 Constant Nr=%6: Undefined address constant %4 It is neither label nor program name. "
        "Make sure of your spelling of %4. ")},
    {TX("%1%6 番目の定数： %4  と一致するラベル又はプログラム名が存在しない。\nスペリングは正しいですか？ "),
     TX("%1 Constant Nr=%6: Undefined address constant %4 It is neither label nor program name. "
        "Make sure of your spelling of %4. ")},
    {TX("%1%6 番目の定数： %4  と一致するラベル又はプログラム名が存在しない。\n"
        "アドレス定数としては同じプログラム内のラベルのみが使える。\nスペリングは正しいですか？ "),
     TX("%1 Constant Nr=%6: Undefined address constant %4 It is neither label nor program name. "
        "An address constant must be one of the labels in the program.  Make sure of your spelling of %4. ")},
};

#define DC_C1_EN(string, source)                                                                  \
  "%1 Constant Nr=%6:   %4  A character constant is not correctly closed. There is another character at " \
  "the right side of the constant. Either a semicolon or a comma or a space is needed at the right side " \
  "of the character constant. Or the literal " string " is not correctly closed. Note! Apostrophe.  If "  \
  "you want an apostrophe to appear within a character constant, you must type two apostrophes such as " \
  "('') in a row. " source " 2.3 (4) String Constant "
#define DC_C1_JA                                                                                          \
  "%1%6 番目の定数：   %4  文字定数が閉じた直後にさらに文字がある。 区切りとして空白又はコンマ又はセミコロンが必要。 " \
  "あるいは、文字定数が正しく閉じていない。アポストロフィに着目：文字列定数の中では、アポストロフィ(')は２個続けて('')書く。" \
  "仕様 2.3 (4) 文字定数 "
const Tx kC1[3][2] = {
    {TX(DC_C1_JA), TX(DC_C1_EN("string", "Spec."))},
    {TX(DC_C1_JA), TX(DC_C1_EN("charcter constant", "Specification"))},
    {TX(DC_C1_JA),
     TX("%1 Constant Nr=%6:   %4  A string constant is not correctly closed. There is a string constant.  And "
        "there is another string at the right side of the string constant. Either a semicolon or a comma or a "
        "space is needed at the right side of the string constant. Or the literal string is not correctly "
        "closed. Note! Apostrophe.  If you want an apostrophe to appear within a string constant, you must type "
        "two apostrophes such as ('') in a row. Specification 2.3 (4) String Constant ")},
};

// ---- the sub-checks ----

using chtext::IsHexDigit;
using chtext::IsDigit;
using chtext::IsCap;

template <class E>
int HexOf(TCorrectScode& cs, int key, int i, const ItemText<E>& t) {
  using Ch = typename E::Char;
  LazyPieces<E> lazy(cs, key, i, t);
  bool bad = false;
  if constexpr (E::id == kEngNH) {
    bad = !t.empty() && CkMozi20ACS(t.c_str()) != 0;
  } else {
    for (size_t k = 1; k < t.size(); ++k) bad = bad || !IsHexDigit(t[k]);
  }
  if (bad) Say1<E>(cs, kH1, *lazy);
  const int n = t.empty() ? 0 : static_cast<int>(t.size()) - 1;
  if (n == 4) return 0;
  Fill<Ch>& f = *lazy;
  f.L = Num<Ch>(n);
  if (n > 4) {
    Say1<E>(cs, kH2, f);
  } else {
    Fill<Ch> g = f;
    g.H = f(kH3[WhoOf<E>()][msg::Col(cs)]);
    const Tx tail = msg::Col(cs) == 0 ? TX("") : n == 1 ? kH3One : kH3Many[WhoOf<E>()];
    msg::Report(cs, MsgKind::Error, msg::Con<Ch>(), g.H + f(tail));
  }
  return 0;
}

template <class E>
int DecOf(TCorrectScode& cs, int key, int i, const ItemText<E>& t) {
  using Ch = typename E::Char;
  const size_t s = !t.empty() && (t[0] == Ch('+') || t[0] == Ch('-')) ? 1 : 0;
  if (s >= t.size()) {
    if (s == 1) Say1<E>(cs, kLoneSign, Pieces<E>(cs, key, i, t));
    return 0;
  }
  int d = 0, o = 0;
  for (size_t k = s; k < t.size() && t[k] != Ch(); ++k) (IsDigit(t[k]) ? d : o) += 1;
  if (o == 0) return 0;
  Say1<E>(cs, d > o ? kE1 : kE2, Pieces<E>(cs, key, i, t));
  return 0;
}

template <class E>
int AdrOf(TCorrectScode& cs, int key, int i, const ItemText<E>& t) {
  using Ch = typename E::Char;
  LazyPieces<E> f(cs, key, i, t);
  bool bad = false;
  for (Ch c : t) bad = bad || !(IsCap(c) || IsDigit(c));
  if (bad) Say1<E>(cs, kA1, *f);
  if (t.size() > 8) {
    (*f).L = Num<Ch>(static_cast<int>(t.size()));
    Say1<E>(cs, kA2, *f);
  }
  if constexpr (E::id == kEngNH) {
    // The constant and the labels are trimmed where they stand; only labels of the
    // program at work count.
    if (key >= 0 && key < kNhDcLines && i >= 0 && i < 21) TrimBlankChH(cs.DcChH[key][i], sizeof cs.DcChH[key][i]);
    const std::string name = Item<E>(cs, key, i);
    const int from = cs.CurStartLine < 0 ? 0 : cs.CurStartLine;
    const int to = cs.CurEndLine > kNhLines ? kNhLines : cs.CurEndLine;
    for (int j = from; j < to; ++j) {
      TrimBlankChH(cs.LabelChH[j], sizeof cs.LabelChH[j]);
      if (cs.LabelChH[j][0] != '\0' && name == RowText(cs.LabelChH[j], sizeof cs.LabelChH[j])) {
        cs.LabelRefKazu[j] = 1;
        return 0;
      }
    }
    (*f).Q = QuoteA(name);
  } else {
    auto& lines = E::Lines();
    auto& prgs = E::Prgs();
    const int p = E::wide ? GetPrgIndexW(key) : GetPrgIndexA(key);
    // Program names first: a label named like another program is never reached.
    if (const int k = OtherPrgNamed<Ch>(p, t); k >= 0) {
      prgs[static_cast<size_t>(k)].IsCalled = true;
      lines[static_cast<size_t>(key)].LabelInUse = true;
      return 0;
    }
    // The first line of the program labelled so (a label holds no blank), found in the
    // program's index of labels: a table of many constants costs no walk per constant.
    if (p >= 0 && static_cast<size_t>(p) < prgs.size() && !t.empty()) {
      if (const int j = LabelLine<Ch>(p, std::basic_string_view<Ch>(t)); j >= 0) {
        lines[static_cast<size_t>(j)].LabelInUse = true;
        return 0;
      }
    }
  }
  Say1<E>(cs, kA3, *f);
  return cs.ErrorKazu;
}

template <class E>
int CharOf(TCorrectScode& cs, int key, int i, const ItemText<E>& t) {
  using Ch = typename E::Char;
  bool faulty = false;
  for (size_t k = 1; k < t.size() && !faulty; ++k) {
    if (t[k] == Ch('\'') && k + 1 < t.size()) {
      if (t[k + 1] == Ch('\'')) {
        ++k;
      } else {
        faulty = true;
      }
    }
  }
  if (!faulty && !t.empty() && t.back() == Ch('\'')) return 0;
  Say1<E>(cs, kC1, Pieces<E>(cs, key, i, t));
  return 1;
}

// Each sub-check alone reads its constant afresh.
template <class E, int (*Of)(TCorrectScode&, int, int, const ItemText<E>&)>
int Afresh(TCorrectScode& cs, int key, int i) {
  return Of(cs, key, i, ItemOf<E>(cs, key, i));
}
template <class E>
int HexT(TCorrectScode& cs, int key, int i) { return Afresh<E, &HexOf<E>>(cs, key, i); }
template <class E>
int DecT(TCorrectScode& cs, int key, int i) { return Afresh<E, &DecOf<E>>(cs, key, i); }
template <class E>
int AdrT(TCorrectScode& cs, int key, int i) { return Afresh<E, &AdrOf<E>>(cs, key, i); }
template <class E>
int CharT(TCorrectScode& cs, int key, int i) { return Afresh<E, &CharOf<E>>(cs, key, i); }

// The walk hands the records' sub-checks the text it has read, which no check changes;
// NH's sub-checks read their rows afresh, as a check before them may have trimmed one.
template <class E>
int Walk(TCorrectScode& cs, int key) {
  using Ch = typename E::Char;
  // NH's rows as they stand when the walk starts; the records' constants, which no
  // check changes, read in place.
  std::vector<typename E::Str> rows;
  size_t count = 0;
  if constexpr (E::id == kEngNH) {
    rows = Items<E>(cs, key);
    count = rows.size();
  } else if (key >= 0 && static_cast<size_t>(key) < E::Lines().size()) {
    count = E::Lines()[static_cast<size_t>(key)].vecOprndAtDC.size();
  }
  for (size_t k = 0; k < count; ++k) {
    const int i = static_cast<int>(k);
    ItemText<E> t;
    if constexpr (E::id == kEngNH) {
      t = rows[k];
    } else {
      t = ItemOf<E>(cs, key, i);
      if (t.empty()) continue;
    }
    const Ch c = t[0];
    constexpr bool kRows = E::id == kEngNH;
    if (c == Ch('#')) {
      kRows ? HexT<E>(cs, key, i) : HexOf<E>(cs, key, i, t);
    } else if (IsDigit(c) || c == Ch('+') || c == Ch('-')) {
      kRows ? DecT<E>(cs, key, i) : DecOf<E>(cs, key, i, t);
    } else if (IsCap(c)) {
      const int r = kRows ? AdrT<E>(cs, key, i) : AdrOf<E>(cs, key, i, t);
      if (r > 0) return r;
    } else if (c == Ch('\'')) {
      if ((kRows ? CharT<E>(cs, key, i) : CharOf<E>(cs, key, i, t)) > 0) return 1;
    } else {
      const Fill<Ch> f = Pieces<E>(cs, key, i, t);
      const int lang = msg::Col(cs);
      std::vector<Str<Ch>> said{f(kX1[WhoOf<E>()][lang])};
      if (c == Ch('"')) said.push_back(f(kX2[WhoOf<E>()][lang]));
      // The engines with line records count this fault twice, NH once.
      msg::ReportLinesCounted(cs, MsgKind::Error, E::id == kEngNH ? 1 : 2, msg::Con<Ch>(), said);
      return 1;
    }
  }
  return 0;
}

}  // namespace

int CkDC33NW(TCorrectScode& cs, int line) { return Walk<EngineNWW>(cs, line); }
int CkDC33NW_Hex(TCorrectScode& cs, int line, int item) { return HexT<EngineNWW>(cs, line, item); }
int CkDC33NW_Dec(TCorrectScode& cs, int line, int item) { return DecT<EngineNWW>(cs, line, item); }
int CkDC33NW_AdrConst(TCorrectScode& cs, int line, int item) { return AdrT<EngineNWW>(cs, line, item); }
int CkDC33NW_CharConst(TCorrectScode& cs, int line, int item) { return CharT<EngineNWW>(cs, line, item); }

int CkDC33NA(TCorrectScode& cs, int line) { return Walk<EngineNA>(cs, line); }
int CkDC33NA_Hex(TCorrectScode& cs, int line, int item) { return HexT<EngineNA>(cs, line, item); }
int CkDC33NA_Dec(TCorrectScode& cs, int line, int item) { return DecT<EngineNA>(cs, line, item); }
int CkDC33NA_AdrConst(TCorrectScode& cs, int line, int item) { return AdrT<EngineNA>(cs, line, item); }
int CkDC33NA_CharConst(TCorrectScode& cs, int line, int item) { return CharT<EngineNA>(cs, line, item); }

int CkDC33(TCorrectScode& cs, int entry) { return Walk<EngineNH>(cs, entry); }
int CkDC33_Hex(TCorrectScode& cs, int entry, int row) { return HexT<EngineNH>(cs, entry, row); }
int CkDC33_Dec(TCorrectScode& cs, int entry, int row) { return DecT<EngineNH>(cs, entry, row); }
int CkDC33_AdrConst(TCorrectScode& cs, int entry, int row) { return AdrT<EngineNH>(cs, entry, row); }
int CkDC33_CharConst(TCorrectScode& cs, int entry, int row) { return CharT<EngineNH>(cs, entry, row); }
