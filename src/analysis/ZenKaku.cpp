// Two families of word checks. The character family finds the first character that
// takes two bytes in the narrow code page; the blank family finds the first
// full-width blank. Each member prints its own wording (learners have seen these texts
// for years), so the texts stand in tables indexed [language] with 0 Japanese, 1
// English; the finding is shared.
#include "analysis/ZenKaku.h"

#include <string_view>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Console.h"
#include "platform/Locale.h"
#include "store/CorrectScode.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace {


// ---- texts: [language] ----

// AnalystZenKakuMoziStrA and AnalystZenKMoziA, one narrow line after the head and
// the quoted word.
const msg::Tx kMoziA[2] = {
    TX(": " " の中に全角の文字がある。" " CASL2では全角の文字は使えない。@　"),
    TX(": " "There is a 2-byte character in the word. "
       "This character is not allowed in an identifier of casl2. @ "
       "Remove off the 2-byte character in the word. "),
};

// AnalystZenKakuMoziStrW, one wide line after the head and the quoted word.
const msg::Tx kMoziStrW[2] = {
    TX(": " " の中に全角の文字がある。" " CASL2では全角の文字は使えない。"),
    TX(": " "There is a 2-byte character in the word. " "This character is not allowed to use in CASL2. "
       "Remove off the 2-byte character. "),
};

// ZenKakuMoziAnalyst: the first line (%1 the kind head, %2 the line number, %3 the
// store's line word, %4 the quoted word), then the lines after it, each one console
// line and one record line; an empty entry ends the list.
const msg::Tx kMoziAnalystFirst[2] = {TX("%1%2%3%4: "), TX("%1%2%4: ")};
const msg::Tx kMoziAnalyst[2][4] = {
    {TX(" の中に全角の文字がある。"), TX(" CASL2では全角の文字は使えない。"), TX(" CASL2では半角の空白を使う。"), {}},
    {TX("There is a 2-byte character in the word. "), TX("This character is not allowed in CASL2. "),
     TX("Remove off the 2-byte character. "), TX("A 1-byte space is allowed in CASL2.  ")},
};

// ZenKakuSpaceAnalyst (both overloads): the first lines (%1 the kind head, %2 the line
// number, %3 the store's line word, %4 the quoted word; an empty entry ends them),
// then the lines after them.
const msg::Tx kSpaceAnalystFirst[2][2] = {
    {TX("%1%2%3"), TX("%4 の中に全角の空白がある。")},
    {TX("%1%2: %4"), {}},
};
const msg::Tx kSpaceAnalyst[2][4] = {
    {TX("CASL2には全角の空白は使えない。　"), TX("CASL2では半角の空白を使う。"), {}, {}},
    {TX("There is a 2-byte space in the word. "), TX("A 2-byte space is not allowed to be used in casl2. "),
     TX("A 1-byte space is allowed to be used in casl2.  "), TX("Remove off the 2-byte space in the word. ")},
};

// AnalystZenKSpace20NA, one narrow line after the head and the quoted word.
const msg::Tx kSpace20NA[2] = {
    TX(" の中に全角の空白がある。" " CASL2には全角の空白は使えない。　" " CASL2では半角の空白を使う。"),
    TX(": " "There is a 2-byte space in the word. " "A 2-byte space is not allowed to be used in casl2. "
       "A 2-byte space should be replaced with 1-byte space.  " "Remove off the 2-byte space in the word. "),
};

// ZenKakuSpaceAnalystNW: the first record line (%1 the quoted word), then the record
// lines after it, all printed on one console line.
const msg::Tx kSpaceNWFirst[2] = {TX("%1"), TX("%1: ")};
const msg::Tx kSpaceNW[2][4] = {
    {TX(" の中に全角の空白がある。"), TX(" CASL2には全角の空白は使えない。　"), TX(" CASL2では半角の空白を使う。"), {}},
    {TX("There is a 2-byte space in the word. "), TX("A 2-byte space is not allowed to be used in casl2. "),
     TX("A 2-byte space should be replaced with 1-byte space.  "), TX("Remove off the 2-byte space in the word. ")},
};

// The lines of a row of texts up to its first empty entry, appended.
void AppendLines(std::vector<std::wstring>& lines, const msg::Tx* row, size_t n) {
  for (size_t i = 0; i < n && row[i].w() != nullptr; ++i) lines.push_back(row[i].w());
}

// ---- shared cores ----

// What the C library's mblen answers for the character at i under a CP932 locale: the
// code page's own answer, but 0 at a NUL, which ends a C text.
int MbLen(std::string_view s, size_t i) { return s[i] == '\0' ? 0 : plat::Cp932CharLen(s, i); }

enum { kAllOneByte = 1, kNothing = 0, kTwoByte = -2 };

// The character family's walk over a narrow form: kTwoByte with the byte position of
// the first two-byte character, kAllOneByte, or kNothing for an empty text or a byte
// that starts no character before any two-byte one.
int FindTwoByteChar(std::string_view s, size_t& pos) {
  bool seenOne = false;
  for (size_t i = 0; i < s.size(); ++i) {
    int n = MbLen(s, i);
    if (n == 1) {
      seenOne = true;
    } else if (n == -1) {
      return kNothing;
    } else if (n == 2) {
      pos = i;
      return kTwoByte;
    }
  }
  return seenOne ? kAllOneByte : kNothing;
}

TMsgRecW MakeRecord(const TCorrectScode& cs, int line, int constIndex, const std::wstring& subject,
                   const std::vector<std::wstring>& lines) {
  TMsgRecW rec = msg::Record(cs, kMsgError, 0, line, subject, lines);
  rec.ConstIndex = constIndex;
  rec.TrailerA = GetEmptyStr("", "", "");
  return rec;
}

// Reports of the narrow one-line character members.
int MoziNarrow(TCorrectScode& cs, std::string_view word, unsigned int line) {
  plat::SetUserLocale();
  size_t pos = 0;
  int r = FindTwoByteChar(word, pos);
  if (r != kTwoByte) return r;
  msg::Report(cs, MsgKind::Error, plat::ConA(),
              msg::LineHead<char>(cs, MsgKind::Error, static_cast<int>(line)) + QuoteA(std::string(word)) +
                  kMoziA[msg::Col(cs)].a());
  return kTwoByte;
}

// The two overloads of ZenKakuSpaceAnalyst after the text is wide.
bool SpaceAnalystCore(TCorrectScode& cs, const std::wstring& text, int line) {
  if (text.find(L'\x3000') == std::wstring::npos) return false;
  int lg = msg::Col(cs);
  std::wstring q = QuoteW(text);
  std::vector<std::wstring> lines;
  for (const msg::Tx& t : kSpaceAnalystFirst[lg]) {
    if (t.w() != nullptr) {
      lines.push_back(msg::Fill(t.w(), {msg::KindHead<wchar_t>(cs, MsgKind::Error), IntToWStr(line + 1), cs.HeadW[4], q}));
    }
  }
  AppendLines(lines, kSpaceAnalyst[lg], 4);
  msg::ReportLines(cs, MsgKind::Error, plat::ConW(), lines, MakeRecord(cs, line, 0, q, lines));
  return true;
}

}  // namespace

int AnalystZenKakuMoziStrA(TCorrectScode& cs, std::string word, unsigned int line, std::string tag) {
  (void)tag;
  return MoziNarrow(cs, word, line);
}

int AnalystZenKMoziA(TCorrectScode& cs, const char* word, unsigned int line, std::string caller) {
  (void)caller;
  return MoziNarrow(cs, word != nullptr ? std::string_view(word) : std::string_view(), line);
}

int AnalystZenKakuMoziStrW(TCorrectScode& cs, std::wstring word, unsigned int line, std::wstring tag) {
  (void)tag;
  plat::SetUserLocale();
  std::string narrow = WCsToMbStr(word);
  size_t pos = 0;
  int r = FindTwoByteChar(narrow, pos);
  if (r != kTwoByte) return r;
  msg::Report(cs, MsgKind::Error, plat::ConW(),
              msg::LineHead<wchar_t>(cs, MsgKind::Error, static_cast<int>(line)) + QuoteW(word) +
                  kMoziStrW[msg::Col(cs)].w());
  return kTwoByte;
}

int ZenKakuMoziAnalyst(TCorrectScode& cs, const wchar_t* word, int line, std::wstring caller) {
  (void)caller;
  plat::SetUserLocale();
  std::wstring wide = word != nullptr ? std::wstring(word) : std::wstring();
  std::string narrow = WCsToMbStr(wide);
  size_t pos = 0;
  int r = FindTwoByteChar(narrow, pos);
  if (r != kTwoByte) return r;
  int lg = msg::Col(cs);
  std::wstring q = QuoteW(wide);
  std::vector<std::wstring> lines{msg::Fill(
      kMoziAnalystFirst[lg].w(), {msg::KindHead<wchar_t>(cs, MsgKind::Error), IntToWStr(line + 1), cs.HeadW[4], q})};
  AppendLines(lines, kMoziAnalyst[lg], 4);
  msg::ReportLines(cs, MsgKind::Error, plat::ConW(), lines, MakeRecord(cs, line, static_cast<int>(pos + 1), q, lines));
  return kTwoByte;
}

bool ZenKakuSpaceAnalyst(TCorrectScode& cs, const char* text, int line) {
  if (text == nullptr) return false;
  plat::SetUserLocale();
  std::string_view narrow(text);
  if (narrow.empty()) return false;
  std::wstring wide(narrow.size() * 2 + 9, L'\0');
  MbChToNewWCs(wide.size(), wide.data(), text);
  wide.resize(wide.find(L'\0'));
  return SpaceAnalystCore(cs, wide, line);
}

bool ZenKakuSpaceAnalyst(TCorrectScode& cs, const wchar_t* text, int line) {
  if (text == nullptr) return false;
  plat::SetUserLocale();
  std::wstring wide(text);
  if (wide.empty()) return false;
  return SpaceAnalystCore(cs, wide, line);
}

int64_t AnalystZenKSpace20NA(TCorrectScode& cs, std::string word, unsigned int line) {
  plat::SetUserLocale();
  if (word.size() < 2) return 0;
  size_t pos = word.find("\x81\x40");
  if (pos == std::string::npos) return 0;
  int lg = msg::Col(cs);
  msg::Report(cs, MsgKind::Error, plat::ConA(),
              msg::LineHead<char>(cs, MsgKind::Error, static_cast<int>(line)) + QuoteA(word) + kSpace20NA[lg].a());
  return static_cast<int64_t>(pos);
}

int64_t ZenKakuSpaceAnalystNW(TCorrectScode& cs, std::wstring word, unsigned int line) {
  plat::SetUserLocale();
  size_t pos = word.find(L'\x3000');
  if (pos == std::wstring::npos) return 0;
  int lg = msg::Col(cs);
  std::wstring q = QuoteW(word);
  std::vector<std::wstring> lines{msg::Fill(kSpaceNWFirst[lg].w(), {q})};
  AppendLines(lines, kSpaceNW[lg], 4);
  std::wstring text = msg::LineHead<wchar_t>(cs, MsgKind::Error, static_cast<int>(line));
  for (const std::wstring& l : lines) text += l;
  msg::ReportEndOn(cs, MsgKind::Error, plat::ConW(), std::wstring_view(text), plat::ConA(),
                   MakeRecord(cs, static_cast<int>(line), 0, std::wstring(), lines));
  // A blank that opens the word is a find like any other: its callers test for > 0.
  return pos > 0 ? static_cast<int64_t>(pos) : 1;
}

int64_t CkZenSpaceOfCopyW(TCorrectScode& cs, std::wstring word, int line) {
  std::wstring copy = word;
  return ZenKakuSpaceAnalystNW(cs, copy, static_cast<unsigned int>(line));
}
