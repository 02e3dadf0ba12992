// How many words a DC line takes, known before the address pass places the lines
// after it. The wide counter speaks up about an empty constant or a kind it cannot
// tell; the narrow one counts silently, as the constant checks have spoken already,
// but for an empty constant, which those checks pass.
#include "image/DcWordsCount.h"

#include <ostream>
#include <string>
#include <string_view>

#include "checks/OperandAccess.h"
#include "image/DcWordsCore.h"
#include "platform/Console.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"

namespace {

using dcw::Kind;

// The same English texts in both languages. The wide engines' DC checks and DC words
// report and count these faults for the learner; here they only show where the count
// stopped. The narrow engines' checks pass an empty constant (a list that begins with
// a comma), and AP sets its DC words only in its link: there the narrow count is the
// last look before the address pass, so it reports that fault and counts it.
// %1 the line number, %2 the constant.
const msg::Tx kUnknownKind = TX("Error : line %1: \"%2\": Unknown error of else. ");

// A character constant must reach the counter with its opening apostrophe; anything
// else is our own fault. Japanese in both languages, as it was always shown, in one
// line kept as three. %1 the first character.
const msg::Tx kNotApost =
    TX("Prg. Error: 文字列定数の先頭文字がアポストロフィ（’）で受け取ることになっている。"
       "　別文字で受け渡されている。　その文字は（" MSG_REC_BREAK "%1" MSG_REC_BREAK "）であった。");

// Constant i (0-based) of the line, with text t, is empty.
template <class Ch>
std::basic_string<Ch> EmptyConstText(int line, size_t i, std::basic_string_view<Ch> t) {
  return msg::Fill(dcw::kEmptyConst[1].Get<Ch>(),
                   {dcw::Num<Ch>(line + 1), std::basic_string<Ch>(t), dcw::Ordinal<Ch>(static_cast<int>(i) + 1)});
}

// Counts the characters between the apostrophes of `text`, which ends at its end or at
// its first NUL: a doubled apostrophe is one character and the closing apostrophe none.
template <class Ch>
int CountCharWords(std::basic_string_view<Ch> text) {
  int count = 1;
  size_t k = 1;
  while (k < text.size() && text[k] != Ch()) {
    if (text[k] == Ch('\'') && k + 1 < text.size() && text[k + 1] == Ch('\'')) {
      k += 2;
    } else {
      k += 1;
    }
    ++count;
  }
  // A text without a closing apostrophe never gets here from the checks; it counts
  // no word rather than a negative number of words.
  return count - 2 < 0 ? 0 : count - 2;
}

// Plain ASCII up to its end or its first NUL, which widens unit for unit.
bool AsciiToNul(std::string_view text) {
  for (char c : text) {
    if (c == '\0') break;
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

void ReportNotApost(const std::wstring& text, const std::wstring& first) {
  const msg::Filled<wchar_t> c = msg::FillLines(kNotApost.w(), {first});
  plat::ConW() << c.printed << std::endl;
  chk::StoreRecord(kMsgPrgError, -1, 0, QuoteW(text), c.lines);
}

}  // namespace

int CountWordKazuAtCharConst_NAW(std::wstring_view text) {
  if (text.empty() || text[0] != L'\'') ReportNotApost(std::wstring(text), std::wstring(text.substr(0, 1)));
  return CountCharWords(text);
}

// The characters are counted as the wide text has them; a plain text is counted as it
// stands, since it widens unit for unit.
int CountWordKazuAtCharConst_NAW(std::string_view text) {
  if (text.empty() || text[0] != '\'') {
    ReportNotApost(MbStrToWStr(std::string(text)),
                   text.empty() ? std::wstring() : std::wstring(1, dcw::WidenSigned(text[0])));
  }
  if (AsciiToNul(text)) return CountCharWords(text);
  const std::string narrow(text);
  std::wstring buf(narrow.size() + 25, L'\0');
  MbChToNewWCs(buf.size(), buf.data(), narrow.c_str());
  // A text the conversion refuses (it has said so) is counted as the wide engines read
  // the same bytes: an empty count would move every address after the constant.
  if (buf[0] == L'\0' && !narrow.empty() && narrow[0] != '\0') return CountCharWords(std::wstring_view(MbStrToWStr(narrow)));
  return CountCharWords(std::wstring_view(buf));
}

int SetWordKazuAtDC_NWCS(int line) {
  SrcDataW* ln = dcw::LineAt<EngineNWW>(line);
  if (ln == nullptr || !dcw::Is<wchar_t>(ln->OpStr.view(), "DC")) return -1;
  int sum = 0;
  const auto& items = ln->vecOprndAtDC;
  for (size_t i = 0; i < items.size(); ++i) {
    const std::wstring_view t = items[i].Text;
    if (dcw::IsEmptyConst<wchar_t>(t)) {
      plat::ConW() << EmptyConstText<wchar_t>(line, i, t) << std::endl;
      ln->word_kazu = sum;
      return 0;
    }
    switch (dcw::KindOf<wchar_t>(t)) {
      case Kind::kHex:
      case Kind::kDec:
      case Kind::kAdr: sum += 1; break;
      case Kind::kChar: sum += CountWordKazuAtCharConst_NAW(t); break;
      case Kind::kSignNonDigit: break;
      case Kind::kOther:
        plat::ConW() << msg::Fill(kUnknownKind.w(), {std::to_wstring(line + 1), std::wstring(t)}) << std::endl;
        return 1;
    }
  }
  ln->word_kazu = sum;
  return 0;
}

int SetWordKazuAtDCA(int line) {
  SrcDataA* ln = dcw::LineAt<EngineNA>(line);
  if (ln == nullptr || !dcw::Is<char>(ln->OpStr.view(), "DC")) return -1;
  int sum = 0;
  const auto& items = ln->vecOprndAtDC;
  for (size_t i = 0; i < items.size(); ++i) {
    const ConstItemA& item = items[i];
    // A lone sign and "#" alone the checks have reported; an empty text they pass.
    if (item.Text.empty()) {
      msg::Report(*CorrectScodeP, MsgKind::Error, plat::ConA(), EmptyConstText<char>(line, i, {}));
      ln->word_kazu = sum;
      return sum;
    }
    switch (dcw::KindOf<char>(item.Text)) {
      case Kind::kHex:
      case Kind::kDec:
      case Kind::kAdr: sum += 1; break;
      case Kind::kChar: sum += CountWordKazuAtCharConst_NAW(item.Text); break;
      case Kind::kSignNonDigit:
      case Kind::kOther: break;
    }
  }
  ln->word_kazu = sum;
  return sum;
}
