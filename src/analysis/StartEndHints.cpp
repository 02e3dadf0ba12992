// Hints for a START or END that the passes did not take: the keyword with a
// full-width blank beside it, or with a semicolon glued to it. The keyword is looked
// for as the passes look for it (the line's opcode, a whole word), so a hint never
// explains a comment, an operand, a label or a longer word. Hints end without a line end unless
// their text says otherwise: the caller's next text continues the console line.
#include "analysis/StartEndHints.h"

#include <ostream>
#include <string>
#include <string_view>

#include "analysis/StartEndScan.h"
#include "analysis/StartEndText.h"
#include "store/BasicData.h"
#include "store/EngineData.h"
#include "store/Engines.h"
#include "store/TextHelpers.h"

namespace {

using setext::Tx;

enum Key { kKeyStart = 0, kKeyEnd = 1 };
enum Form { kNone = -1, kSemicolon = 0, kRight = 1, kLeft = 2 };

// ---- texts ----

// Keyword forms, Japanese only: after the head, before the hint. [key]
const Tx kFormLead[2] = {
    TX("START の文字はある。けれども、 "),
    TX("END の文字はある。けれども、 "),
};

// Keyword forms: [key][form][language].
const Tx kFormHint[2][3][2] = {
    {
        {TX(" START の右に１個以上の空白が必要です。 "
               "（４．２　言語の仕様（４）オペランドなしの命令の場合） "),
         TX(" A space is expected at the right side of START instruction. "
               "(Spec. 4.2 (4) in a case of Without operand.)  ")},
        {TX(" START の右に全角の空白がある。 全角の空白文字は使えない。　"),
         TX(" There is a 2-byte space at the right side of START instruction. "
               "The 2-byte space is not allowed for use in CASL2. "
               "It should be replaced with a 1-byte space, or deleted. ")},
        {TX(" START の左に全角の空白がある。 全角の空白文字は使えない。　"),
         TX(" There is a 2-byte space at the left side of START instruction. "
               "The 2-byte space is not allowed for use in CASL2. "
               "It should be replaced with a 1-byte space, or deleted. ")},
    },
    {
        {TX(" END の右に１個以上の空白が必要です。 "
               "' END;'はエラー、' END' または 'END 'と記述する。 "
               " （２．１　言語の仕様（４）　オペランドのない命令の場合） "),
         TX(" A space is expected at the right side of END instruction. "
               "(Spce. 2.1 (4) in a case of Without operand. ")},
        {TX(" ENDの右に全角の空白がある。 全角の空白文字は使えない。　"),
         TX(" There is a 2-byte space at the right side of END instruction. "
               "The 2-byte space is not allowed for use in CASL2. "
               "It should be replaced with a 1-byte space, or deleted. ")},
        {TX(" ENDの左に全角の空白がある。 全角の空白文字は使えない。　"),
         TX(" There is a 2-byte space at the left side of END instruction. "
               "The 2-byte space is not allowed for use in CASL2. "
               "It should be replaced with a 1-byte space, or deleted. ")},
    },
};

// NH's semicolon hint for END: two lines, each ended. [language][line]
const Tx kEndSemicolonNH[2][2] = {
    {TX(" END の右に１個以上の空白が必要です。 "
     "' END;'はエラー、' END' または 'END 'と記述する。 "),
     TX(" （２．１　言語の仕様（４）"
     "　オペランドのない命令の場合） ")},
    {TX(" A space is expected at the right side of END instruction. "),
     TX("Spce. 2.1 (4) in a case of Without operand. ")},
};

// Full-width blank beside the keyword (NH): the head (%1) and the rest of the row from
// the blank (%2), in apostrophes or quoted, then the hint [key][after=0, before=1][language].
const Tx kZenSubject[2] = {TX("%1'%2' "), TX("%1%2 ")};

const Tx kZenHint[2][2][2] = {
    {
        {TX("START の右（直後）に全角の空白がある。　"
         " CASL2では全角の空白は使えない。　"
         " CASL2では半角の空白を使う。"),
         TX("There is a 2-byte space at the end of START. "
         "A 2-byte space is not allowed to be used in casl2. "
         "A 1-byte space is allowed to be used in casl2. "
         "Remove off the 2-byte space at the end of the START. ")},
        {TX("START の左（直前）に全角の空白がある。　"
         " CASL2では全角の空白は使えない。　"
         " CASL2では半角の空白を使う。"),
         TX("There is a 2-byte space at the front of START. "
         "A 2-byte space is not allowed to be used in casl2. "
         "A 1-byte space is allowed to be used in casl2. "
         "Remove off the 2-byte space at the front of the START. ")},
    },
    {
        {TX("END の右（直後）に全角の空白がある。　"
         " CASL2では全角の空白は使えない。　"
         " CASL2では半角の空白を使う。"),
         TX("There is a 2-byte space at the end of END. "
         "Not a 2-byte space but a 1-byte space is "
         "allowed to be used in casl2.  "
         "Remove off the 2-byte space at the end of the END. ")},
        {TX("END の左（直前）に全角の空白がある。　"
         " CASL2では全角の空白は使えない。　"
         " CASL2では半角の空白を使う。"),
         TX("There is a 2-byte space at the front of END. "
         "A 2-byte space is not allowed to be used in casl2. "
         "A 1-byte space is allowed to be used in casl2.  "
         "Remove off the 2-byte space at the front of the END. ")},
    },
};

template <class Ch>
std::basic_string_view<Ch> KeyWord(Key key) {
  return key == kKeyStart ? kw::Word<Ch>::kStart : kw::Word<Ch>::kEnd;
}

// The hint a line asks for, in the order semicolon, right side, left side.
template <class Ch>
Form FormOf(std::basic_string_view<Ch> s, Key key) {
  const auto word = KeyWord<Ch>(key);
  if (kw::OpcodeHolds<Ch>(s, word, kw::GluedSemicolon<Ch>)) return kSemicolon;
  if (kw::OpcodeHolds<Ch>(s, word, kw::ZenAfter<Ch>)) return kRight;
  if (kw::OpcodeHolds<Ch>(s, word, kw::ZenBefore<Ch>)) return kLeft;
  return kNone;
}

// Prints the keyword-form hint of the first of `count` texts that shows a cause.
// True when one was given.
template <class Ch, class TextAt>
bool FormHint(int count, TextAt textAt, Key key, bool nhEndSemicolon) {
  for (int n = 0; n < count; ++n) {
    const Form form = FormOf<Ch>(textAt(n), key);
    if (form == kNone) continue;
    auto& con = setext::Con<Ch>();
    const int lang = msg::Col(*EngineDataP);
    std::basic_string<Ch> lead;
    if (lang == 0) lead = setext::HeadAt<Ch>(MsgKind::Error, n) + kFormLead[key].template Get<Ch>();
    if (form == kSemicolon && nhEndSemicolon) {
      msg::ReportLines(*EngineDataP, MsgKind::Error, con,
                       {lead + kEndSemicolonNH[lang][0].template Get<Ch>(),
                        std::basic_string<Ch>(kEndSemicolonNH[lang][1].template Get<Ch>())});
    } else {
      msg::ReportOpen(*EngineDataP, MsgKind::Error, con,
                      std::basic_string_view<Ch>(lead + kFormHint[key][form][lang].template Get<Ch>()));
    }
    return true;
  }
  return false;
}

template <class Store>
int CkEnd_LR() {
  using Ch = typename Store::Char;
  const auto& lines = Store::Lines();
  auto textAt = [&](int n) { return lines[static_cast<size_t>(n)].WorkStr.view(); };
  return FormHint<Ch>(static_cast<int>(lines.size()), textAt, kKeyEnd, false) ? -1 : 0;
}

std::string_view RowAt(int n) { return kw::RowNH(BasicDataP->ChHLine[n]); }

// NH: the first row with a full-width blank right after the keyword, else right
// before it, is quoted from that place to its end.
int DetZenKakuSpace(Key key) {
  const int rows = kw::RowCountNH();
  const std::string_view word = KeyWord<char>(key);
  for (int n = 0; n < rows; ++n) {
    const std::string_view row = RowAt(n);
    size_t from = kw::OpcodeFind<char>(row, word, kw::ZenAfter<char>);
    int side = 0;
    if (from == std::string_view::npos) {
      from = kw::OpcodeFind<char>(row, word, kw::ZenBefore<char>);
      if (from == std::string_view::npos) continue;
      from -= 2;  // the full-width blank before it
      side = 1;
    }
    const std::string rest(row.substr(from));
    const int lang = msg::Col(*EngineDataP);
    const bool quoted = key == kKeyStart || (side == 0 && lang != 0);
    const std::string text =
        msg::Fill(kZenSubject[quoted ? 1 : 0].a(), {setext::HeadAt<char>(MsgKind::Error, n), quoted ? QuoteA(rest) : rest}) +
        kZenHint[key][side][lang].a();
    msg::ReportOpen(*EngineDataP, MsgKind::Error, plat::ConA(), std::string_view(text));
    return 1;
  }
  return 0;
}

}  // namespace

int DetSTARTatZenKakuSpace() { return DetZenKakuSpace(kKeyStart); }
int DetENDatZenKakuSpace() { return DetZenKakuSpace(kKeyEnd); }

int CkSTART_LR_N() {
  FormHint<char>(kw::RowCountNH(), RowAt, kKeyStart, false);
  return 0;
}
int CkEnd_LR_N() {
  FormHint<char>(kw::RowCountNH(), RowAt, kKeyEnd, true);
  return 0;
}

int CkEnd_LR_W() { return CkEnd_LR<LineStoreTraits<wchar_t>>(); }
int CkEnd_LR_A() { return CkEnd_LR<LineStoreTraits<char>>(); }
