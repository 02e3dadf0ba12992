// The character constants of a DC or DS operand field. The field is squeezed and its
// comment cut, then three walks over it: the first checks every constant (closed, not
// empty) and keeps one blank of a run, the second and third take the blanks from
// beside the commas. A walk never touches the inside of a constant.
#include "directives/DcCharConst.h"

#include "directives/DcCore.h"
#include "store/MsgKit.h"

namespace {

using namespace dccore;

// ---- the text helpers, on terminated buffers ----

template <class Ch>
int SqueezeBlankT(const Ch* src, Ch* dst) {
  if (src == nullptr || dst == nullptr) return 0;
  size_t r = 0, w = 0;
  while (src[r] != Ch()) {
    const Ch c = src[r];
    if (c == Ch('\'')) {
      dst[w++] = src[r++];
      for (;;) {
        if (src[r] == Ch()) {
          dst[w] = Ch();
          return static_cast<int>(w);
        }
        if (src[r] == Ch('\'') && src[r + 1] == Ch('\'')) {
          dst[w++] = src[r++];
          dst[w++] = src[r++];
          continue;
        }
        const bool closing = src[r] == Ch('\'');
        dst[w++] = src[r++];
        if (closing) break;
      }
      continue;
    }
    if (Blank(c)) {
      dst[w++] = Ch(' ');
      ++r;
      while (Blank(src[r])) ++r;
      continue;
    }
    dst[w++] = src[r++];
  }
  dst[w] = Ch();
  return 0;
}

template <class Ch>
int CutCommentT(Ch* t) {
  if (t == nullptr) return 0;
  size_t i = 0;
  while (t[i] != Ch()) {
    if (t[i] == Ch('\'')) {
      ++i;
      for (;;) {
        if (t[i] == Ch()) return static_cast<int>(i);
        if (t[i] == Ch('\'')) {
          if (t[i + 1] == Ch('\'')) {
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        ++i;
      }
      continue;
    }
    if (t[i] == Ch(';')) {
      t[i] = Ch();
      return static_cast<int>(i + 1);
    }
    ++i;
  }
  return static_cast<int>(i);
}

// Squeeze and cut on an owned text.
template <class Ch>
Str<Ch> SqueezeAndCut(Str<Ch> s) {
  SqueezeBlankT(s.c_str(), s.data());
  s.resize(std::char_traits<Ch>::length(s.c_str()));
  CutCommentT(s.data());
  s.resize(std::char_traits<Ch>::length(s.c_str()));
  return s;
}

// ---- the walks ----

enum class Found { None, Unclosed, Empty };

// Checks every constant; outside them keeps the first blank of a run (NH also drops a
// blank that ends the text). An unclosed constant ends the text where the copy ended;
// an empty one ends it right after its closing apostrophe and the walk.
template <class Ch>
Found FirstWalk(Work<Ch>& b, bool dropEndBlank) {
  size_t r = 0, w = 0;
  while (b.at(r) != Ch()) {
    const Ch c = b.at(r);
    if (c == Ch('\'')) {
      int n = 0;
      if (!CopyStretch(b, r, w, &n)) {
        b.cut(w);
        return Found::Unclosed;
      }
      if (n == 0) {
        b.cut(w);
        return Found::Empty;
      }
      continue;
    }
    if (Blank(c)) {
      size_t e = r + 1;
      while (Blank(b.at(e))) ++e;
      if (dropEndBlank && b.at(e) == Ch()) {
        r = e;
        break;
      }
      b.put(w++, c);
      r = e;
      continue;
    }
    b.put(w++, c);
    ++r;
  }
  b.cut(w);
  return Found::None;
}

// Second walk: " ," and " , " become ",".
template <class Ch>
void SecondWalk(Work<Ch>& b) {
  size_t r = 0, w = 0;
  while (b.at(r) != Ch()) {
    const Ch c = b.at(r);
    if (c == Ch('\'')) {
      CopyStretch(b, r, w);
    } else if (Blank(c) && b.at(r + 1) == Ch(',')) {
      b.put(w++, Ch(','));
      r += 2;
      if (Blank(b.at(r))) ++r;
    } else {
      b.put(w++, c);
      ++r;
    }
  }
  b.cut(w);
}

// Third walk: ", " becomes ",".
template <class Ch>
void ThirdWalk(Work<Ch>& b) {
  size_t r = 0, w = 0;
  while (b.at(r) != Ch()) {
    const Ch c = b.at(r);
    if (c == Ch('\'')) {
      CopyStretch(b, r, w);
    } else if (c == Ch(',') && Blank(b.at(r + 1))) {
      b.put(w++, Ch(','));
      r += 2;
    } else {
      b.put(w++, c);
      ++r;
    }
  }
  b.cut(w);
}

// ---- texts: [column][language]; 0 Japanese, 1 English ----
// WP keeps each message as record lines as well; the others print one line.

const Msg kNotClosed[kCols][2] = {
    // WP
    {{{TX("%4: "), TX("アポストロフィに着目: アポストロフィ(')は２個続けて('')書く。 （仕様 2.3 (4) 文字定数）")}},
     {{TX("%4: The character constant is not correctly closed. "),
       TX("Note! Apostrophe.  If you want an apostrophe to appear within a character constant, you must type two "
          "apostrophes such as ('') in a row. "),
       TX("(Spec. 2.3 (4) Character Constant) ")}}},
    // NaW, NWW
    {{{TX("%4: 文字定数が正しく閉じていない。アポストロフィに着目。 アポストロフィ(')は２個続けて('')書く。 "
          "仕様 2.3 (4) 文字定数")}},
     {{TX("%4: The character constant is not correctly closed. "
          "Note! Apostrophe.  If you want an apostrophe to appear "
          "within a character constant, you must type two apostrophes "
          "such as ('') in a row. (Spec. 2.3 (4) Character Constant) ")}}},
    // AP
    {{{TX("%4: 文字定数が正しく閉じていない。アポストロフィに着目。 アポストロフィ(')は２個続けて('')書く。 "
          "仕様 2.3 (4) 文字定数")}},
     {{TX("%4: The character constant is not correctly closed. "
          "Note! Apostrophe.  If you want an apostrophe to appear "
          "within a character constant, you must type two apostrophes "
          "such as ('') in a row. (Spec. 2.3 (4) Character Constant) ")}}},
    // NA
    {{{TX("%4: 文字定数が正しく閉じていない。アポストロフィに着目。 アポストロフィ(')は２個続けて('')書く。 "
          "仕様 2.3 (4) 文字定数")}},
     {{TX("%4: The character constant is not correctly closed. "
          "Note! Apostrophe.  If you want an apostrophe to appear "
          "within a character constant, you must type two apostrophes "
          "such as ('') in a row. (Spec. 2.3 (4) Character Constant) ")}}},
    // NH: the row is printed before it
    {{{TX("文字定数が正しく閉じていない。アポストロフィに着目。 アポストロフィ(')は２個続けて('')書く。 "
          "仕様 2.3 (4) 文字定数")}},
     {{TX("The string constant is not correctly closed. "
          "Note! Apostrophe.  If you want an apostrophe to appear "
          "within a string constant, you must type two apostrophes "
          "such as ('') in a row. (Specification 2.3 (4) String Constant) ")}}},
};

const Msg kEmpty[kCols][2] = {
    // WP: the English record's third line stands on a console line of its own
    {{{TX("%4: "), TX("文字定数の文字数は１個以上必要です。 ０個は不可。 （仕様 2.3 (4) 文字定数）")}},
     {{TX("%4: The size of a character constant must be greater than zero. "),
       TX("* It is not allowed to be zero. "),
       TX("This instruction allocates a continuous area for the number of characters(> 0) in the character "
          "string.(Spec. 2.3 (4) Character Constant) ")},
      0b10u}},
    // NaW, NWW
    {{{TX("%4: 文字定数の文字数は１個以上必要。０個は不可。 仕様 2.3 (4) 文字定数")}},
     {{TX("%4: The length of a literal character constant must be more than zero. "
          "It is not allowed to be zero. (Spec. of CASL2 2.3 (4) Character Constant) ")}}},
    // AP
    {{{TX("%4: 文字を1個も含まない文字定数がある。 文字定数の文字数は１個以上必要です。 ０個は不可。 "
          "（仕様 2.3 (4) 文字定数）")}},
     {{TX("%4: There is an empty character constant. The size of a character constant must be "
          "greater than zero. It is not allowed to be zero. (Spec. 2.3 (4) Character Constant) ")}}},
    // NA
    {{{TX("%4: 文字定数の文字数は１個以上必要。０個は不可。 仕様 2.3 (4) 文字定数")}},
     {{TX("%4: The length of a literal character constant must be more than zero. "
          "It is not allowed to be zero. (Spec. 2.3 (4) Character Constant) ")}}},
    // NH
    {{{TX("文字定数の文字数は１個以上必要です。０個は不可。 仕様 2.3 (4) 文字定数")}},
     {{TX("One or more characters must be contained in a character constant. "
          "It is not allowed that the length of of the character constant is zero. "
          "(Spec. of CASL2: 2.3 (4) Character Constant) ")}}},
};

// `above`: a text shown on a line of its own above the message (NH's row).
template <class E>
void Report(TCorrectScode& cs, const Msg (&table)[kCols][2], int line, const typename E::Str& field,
            const typename E::Str* above = nullptr) {
  using Ch = typename E::Char;
  Fill<Ch> f;
  f.Q = chk::Quote<E>(field);
  Str<Ch> prefix = msg::LineHead<Ch>(cs, MsgKind::Error, line);
  if (above != nullptr) prefix = *above + Ch('\n') + prefix;
  Report<Ch>(cs, MsgKind::Error, table[ColOf<E>()][msg::Col(cs)], f, prefix, E::id == kEngWP, kMsgError, 0, line, f.Q);
}

// One line of the line-record engines: 1 after an unclosed constant, else 0.
template <class E>
int CharConstStep(TCorrectScode& cs, int line) {
  using Ch = typename E::Char;
  using A = chk::Acc<E>;
  if (!A::HasLine(line)) return 0;
  CompactStr<Ch>& slot = A::Slot(line, 0);
  if (slot.empty()) return 0;
  // Outside the constants no blank, tab or ";", and every constant closed and filled:
  // no walk would change the field or report anything, so it is not copied.
  const std::basic_string_view<Ch> t = slot.view();
  if (LeftAsIs(t, true, [t](size_t i) { return !Blank(t[i]) && t[i] != Ch(';'); })) return 0;
  Work<Ch> b{SqueezeAndCut<Ch>(slot.str())};
  const Str<Ch> field = b.s;
  const Found found = FirstWalk(b, false);
  // The slot is stored again only when the walks changed its text.
  if (found == Found::Unclosed) {
    A::Set(line, 0, b.s);
    Report<E>(cs, kNotClosed, line, field);
    return 1;
  }
  if (found == Found::Empty) Report<E>(cs, kEmpty, line, field);
  SecondWalk(b);
  ThirdWalk(b);
  A::Set(line, 0, b.s);
  return 0;
}

}  // namespace

int SqueezeBlankCh(const char* src, char* dst) { return SqueezeBlankT(src, dst); }
int SqueezeBlankWCh(const wchar_t* src, wchar_t* dst) { return SqueezeBlankT(src, dst); }
int CutCommentCh(char* text) { return CutCommentT(text); }
int CutCommentWCh(wchar_t* text) { return CutCommentT(text); }
int CountQuotedCharsW(wchar_t* text) { return CutCommentT(text); }

int OprndAtDCtoChH_NWCS(TCorrectScode& cs, int line) { return CharConstStep<EngineNWW>(cs, line); }
bool OprndAtDCtoChH_NWP(TCorrectScode& cs, int line) { return CharConstStep<EngineWP>(cs, line) != 0; }
int OprndAtDCtoChH_APCS(TCorrectScode& cs, int line) { return CharConstStep<EngineAP>(cs, line); }
int OprndAtDCtoChH_NACS(TCorrectScode& cs, int line) { return CharConstStep<EngineNA>(cs, line); }

// NH: every line of the program's rows, walk by walk over all of them. An unclosed
// constant is shown with its row and ends the step.
int dcds10(TCorrectScode& cs, int prg) {
  if (prg < 0 || prg >= kNhPrgSlots) return 0;
  const int first = cs.StartLineList[prg] < 0 ? 0 : cs.StartLineList[prg];
  const int end = cs.EndLineList[prg] > kNhLines ? kNhLines : cs.EndLineList[prg];
  constexpr size_t kRoom = sizeof BasicDataP->ChHLine[0];
  auto row = [](int j) { return BasicDataP->ChHLine[j]; };
  for (int j = first; j < end; ++j) SetRow(row(j), kRoom, SqueezeAndCut<char>(RowText(row(j), kRoom)));
  for (int j = first; j < end; ++j) {
    Work<char> b{RowText(row(j), kRoom)};
    const Found found = FirstWalk(b, true);
    SetRow(row(j), kRoom, b.s);
    if (found == Found::Unclosed) {
      Report<EngineNH>(cs, kNotClosed, j, b.s, &b.s);
      return 1;
    }
    if (found == Found::Empty) Report<EngineNH>(cs, kEmpty, j, b.s);
  }
  for (int j = first; j < end; ++j) {
    Work<char> b{RowText(row(j), kRoom)};
    SecondWalk(b);
    SetRow(row(j), kRoom, b.s);
  }
  for (int j = first; j < end; ++j) {
    Work<char> b{RowText(row(j), kRoom)};
    ThirdWalk(b);
    SetRow(row(j), kRoom, b.s);
  }
  return 0;
}
