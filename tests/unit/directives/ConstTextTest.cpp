/*
 * Runs the constant-text checks over tables of cases: address-constant characters, the decimal and
 * hexadecimal constant checks, and decimal and hexadecimal conversion. Each case runs the
 * wide-string function and then its narrow counterpart, in both language settings. Every call goes
 * through Capture, which resets the request first, so the CorrectScodeP counters and MsgStoreP
 * records start empty for each call. The wide calls must leave records in the store, and their
 * Replay is compared with the printed text. The narrow calls print their own wording but must
 * leave the store empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LiteralTestKit.h"
#include "directives/ConstText.h"
#include "store/CorrectScode.h"
#include "store/MsgStore.h"

using namespace littest;

namespace {

using ConstText = Fixture;

constexpr int kLine = 2;   // printed as line 3
// Constant index for the decimal tests. The hexadecimal check test passes its own k = 0, which is
// why its texts read "Constant Nr=1" while the decimal texts read "Constant Nr=2".
constexpr int kConst = 1;  // printed as constant 2

// Each family runs its wide member (NaW, NWW, WP) and its narrow member (AP, NA) in
// both languages; a column holds the console text of one member and language.
struct Outputs {
  // Text of the wide member with lang 1. An empty string means the call must print nothing. A null
  // pointer, used only in the hexadecimal table, means the text is not compared at all.
  const wchar_t* wideEn;
  const wchar_t* wideJa;
  // In the decimal and hexadecimal cases the narrow columns join the header, the quoted subject
  // and the message on fewer lines than the wide columns do.
  const wchar_t* narrowEn;
  const wchar_t* narrowJa;
};

template <class F>
std::string Capture(int lang, F f) {
  // The reset clears counters and records, so any check on them must run before the next Capture
  // wipes them out.
  ResetForRequest({.lang = lang, .nhRows = true});
  // Constructed after the reset, so only what f prints is collected.
  plat::ConCapture cap;
  f();
  return cap.Text();
}

// ---- characters of an address constant ----

struct AdrCase {
  const wchar_t* text;
  // What both Find functions must report. pos is the zero-based index of the first unsuitable
  // character, or npos when there is none.
  bool found;
  size_t pos;
  Outputs out;
};

// Lowercase "ab1" fails at index 0 and "A-B" at index 1; the Japanese texts print that index plus
// one. "LOOP1" and the empty text pass and print nothing.
const AdrCase kAdrCases[] = {
    {L"LOOP1", false, std::wstring::npos, {L"", L"", L"", L""}},
    {L"", false, std::wstring::npos, {L"", L"", L"", L""}},
    {L"ab1",
     true,
     0,
     {L"Error : line 3:  \"ab1\" \nThere is an unsuitable character in the address constant of  \"ab1\" .\n",
      L"エラー： 3 行目：  \"ab1\" \n1　文字目にアドレス定数で使えない文字がある。\n",
      L"There is an unsuitable character in the address constant of  \"ab1\" .\n",
      L"1文字目にアドレス定数で使えない文字がある。\n"}},
    {L"A-B",
     true,
     1,
     {L"Error : line 3:  \"A-B\" \nThere is an unsuitable character in the address constant of  \"A-B\" .\n",
      L"エラー： 3 行目：  \"A-B\" \n2　文字目にアドレス定数で使えない文字がある。\n",
      L"There is an unsuitable character in the address constant of  \"A-B\" .\n",
      L"2文字目にアドレス定数で使えない文字がある。\n"}},
};

TEST_F(ConstText, AddressConstantCharactersOverEveryMember) {
  for (const AdrCase& c : kAdrCases) {
    SCOPED_TRACE(U8(c.text));
    // pos starts at 7, a value no case expects, so the check shows that Find overwrites it even
    // when it reports npos.
    size_t pos = 7;
    EXPECT_EQ(FindNonAdrConstMoziW(c.text, pos), c.found);
    EXPECT_EQ(pos, c.pos);
    pos = 7;
    EXPECT_EQ(FindNonAdrConstMoziA(A(c.text), pos), c.found);
    EXPECT_EQ(pos, c.pos);
    // lang 1 selects the English columns and lang 0 the Japanese ones, matching the lang != 0
    // choices below.
    for (int lang : {1, 0}) {
      const int expectR = c.found ? 1 : 0;
      int r = -5;
      // pos is the value left by the narrow Find call, passed on to the wide reporting member.
      std::string out = Capture(lang, [&] { r = DetNonAdrConstMoziPosAW(*CorrectScodeP, std::wstring(c.text), kLine, pos); });
      EXPECT_EQ(r, expectR);
      EXPECT_EQ(out, U8(lang != 0 ? c.out.wideEn : c.out.wideJa));
      EXPECT_EQ(CorrectScodeP->ErrorKazu, expectR);
      // ASSERT stops the iteration before Records[0] is read when the count is wrong.
      ASSERT_EQ(MsgStoreP->Records.size(), c.found ? 1u : 0u);
      if (c.found) {
        const TMsgRecW& rec = MsgStoreP->Records[0];
        EXPECT_EQ(rec.Kind, 100);
        EXPECT_EQ(rec.Line, kLine);
        // For this check ConstIndex holds the character position that was found, for example 1 for
        // "A-B", not a constant number.
        EXPECT_EQ(rec.ConstIndex, static_cast<int>(c.pos));
        EXPECT_EQ(rec.Head, lang != 0 ? L"Error: " : L"エラー： ");
        EXPECT_EQ(rec.Subject, std::wstring(L" \"") + c.text + L"\" ");
        // The Japanese record splits the head from the quoted text.
        if (lang == 0) {
          // The Japanese replay puts the header on its own line, followed by the subject and
          // Text[2], so it is rebuilt from the record rather than compared with the console text.
          EXPECT_EQ(Replay(), U8(L"エラー： 3 行目： \n" + rec.Subject + L"\n" + rec.Text[2] + L"\n\n"));
        } else {
          EXPECT_EQ(Replay(), out + "\n");
        }
      }
      // The narrow reporting overload takes no line number. Its English text has no "Error : line"
      // header, as the narrowEn column shows.
      out = Capture(lang, [&] { r = DetNonAdrConstMoziPosAW(*CorrectScodeP, A(c.text), pos); });
      EXPECT_EQ(r, expectR);
      EXPECT_EQ(out, U8(lang != 0 ? c.out.narrowEn : c.out.narrowJa));
      EXPECT_EQ(CorrectScodeP->ErrorKazu, expectR);
      // The narrow member raises the counter but never writes to the store.
      EXPECT_TRUE(MsgStoreP->Records.empty());
    }
  }
}

// ---- decimal constants ----

struct DecCase {
  const wchar_t* text;
  int result;
  Outputs out;
};

// Prefix of the internal note printed for "X1", ahead of the offending first character.
#define DEC_LEAD L"Prg. Error: 先頭文字が(+, -, 数字)でこの関数に引き渡されることになっている。"

// A lone "+" passes with result 0. "-1.5" fails because "." is not a digit. Every failing case
// returns -1 and counts exactly one error.
const DecCase kDecCases[] = {
    {L"123", 0, {L"", L"", L"", L""}},
    {L"+5", 0, {L"", L"", L"", L""}},
    {L"-0", 0, {L"", L"", L"", L""}},
    {L"+", 0, {L"", L"", L"", L""}},
    {L"12A",
     -1,
     {L"Error : line 3:  Constant Nr=2: \n \"12A\" : \nThere is non-numerical letter in the decimal constant. \n",
      L"エラー： 3 行目： 2 番目の定数： :\n \"12A\" : \n10進定数の中に数字以外の文字がある。\n",
      L"Error : line 3:  Constant Nr=2:  \"12A\" : There is non-numerical letter in the decimal constant. \n",
      L"エラー： 3 行目： 2 番目の定数： : \"12A\" : 10進定数の中に数字以外の文字がある。\n"}},
    // The sign is not part of the quoted text.
    {L"-1.5",
     -1,
     {L"Error : line 3:  Constant Nr=2: \n \"1.5\" : \nThere is non-numerical letter in the decimal constant. \n",
      L"エラー： 3 行目： 2 番目の定数： :\n \"1.5\" : \n10進定数の中に数字以外の文字がある。\n",
      L"Error : line 3:  Constant Nr=2:  \"1.5\" : There is non-numerical letter in the decimal constant. \n",
      L"エラー： 3 行目： 2 番目の定数： : \"1.5\" : 10進定数の中に数字以外の文字がある。\n"}},
    // A caller that broke the contract: an internal note, then the check goes on.
    {L"X1",
     -1,
     {DEC_LEAD L"\nX　であった。\nError : line 3:  Constant Nr=2: \n \"X1\" : \n"
               L"There is non-numerical letter in the decimal constant. \n",
      DEC_LEAD L"\nX　であった。\nエラー： 3 行目： 2 番目の定数： :\n \"X1\" : \n10進定数の中に数字以外の文字がある。\n",
      DEC_LEAD L"X　であった。Error : line 3:  Constant Nr=2:  \"X1\" : "
               L"There is non-numerical letter in the decimal constant. \n",
      DEC_LEAD L"X　であった。エラー： 3 行目： 2 番目の定数： : \"X1\" : 10進定数の中に数字以外の文字がある。\n"}},
};

TEST_F(ConstText, DecimalConstantCheckOverEveryMember) {
  for (const DecCase& c : kDecCases) {
    SCOPED_TRACE(U8(c.text));
    const int errors = c.result < 0 ? 1 : 0;
    // Only "X1" breaks the leading-character contract. That case gets an extra record ahead of the
    // error record.
    const bool internal = c.text[0] == L'X';
    for (int lang : {1, 0}) {
      // r starts at 5, a value no case returns, so a call that never assigned r would show up.
      int r = 5;
      std::string out = Capture(lang, [&] { r = CkDecConstG(*CorrectScodeP, c.text, kLine, kConst); });
      EXPECT_EQ(r, c.result);
      EXPECT_EQ(out, U8(lang != 0 ? c.out.wideEn : c.out.wideJa));
      EXPECT_EQ(CorrectScodeP->ErrorKazu, errors);
      // For "X1" this expects two records: the internal note first and the error record last.
      ASSERT_EQ(MsgStoreP->Records.size(), static_cast<size_t>(errors + (internal ? 1 : 0)));
      if (internal) {
        EXPECT_EQ(MsgStoreP->Records[0].Kind, 4444);
        EXPECT_EQ(MsgStoreP->Records[0].Head, L"");
      }
      if (errors != 0) {
        // back() picks the error record, which follows the internal note when there is one.
        const TMsgRecW& rec = MsgStoreP->Records.back();
        EXPECT_EQ(rec.Kind, 100);
        EXPECT_EQ(rec.ConstIndex, kConst);
        EXPECT_EQ(rec.Line, kLine);
        // The replay is compared only when the store holds the error record alone.
        if (!internal) {
          EXPECT_EQ(Replay(), out + "\n");
        }
      }
      out = Capture(lang, [&] { r = CkDecConstGA(*CorrectScodeP, A(c.text), kLine, kConst); });
      EXPECT_EQ(r, c.result);
      EXPECT_EQ(out, U8(lang != 0 ? c.out.narrowEn : c.out.narrowJa));
      EXPECT_EQ(CorrectScodeP->ErrorKazu, errors);
      EXPECT_TRUE(MsgStoreP->Records.empty());
    }
  }
}

struct ValueCase {
  const wchar_t* text;
  int value;
  bool warns;
};

// Read as a 32-bit long on every build: beyond it the value saturates.
const ValueCase kDecValues[] = {
    {L"32767", 32767, false},        {L"-32768", -32768, false},      {L"32768", 32768, true},
    {L"-32769", -32769, true},       {L"65535", 65535, true},         {L"-40000", -40000, true},
    {L"99999999999", 2147483647, true}, {L"-99999999999", -2147483647 - 1, true}, {L"+12", 12, false},
    {L"", 0, false},
};

TEST_F(ConstText, DecimalValuesAndTheRangeWarning) {
  for (const ValueCase& c : kDecValues) {
    SCOPED_TRACE(U8(c.text));
    for (int lang : {1, 0}) {
      int v = 0;
      // The printed text is discarded here; its wording is checked in RangeWarningTexts.
      Capture(lang, [&] { v = DecStrToIntG(*CorrectScodeP, c.text, kLine, kConst); });
      EXPECT_EQ(v, c.value);
      // Warnings raise WarningKazu but never ErrorKazu. For example, 65535 warns yet converts
      // exactly, while 99999999999 comes back as 2147483647.
      EXPECT_EQ(CorrectScodeP->WarningKazu, c.warns ? 1 : 0);
      EXPECT_EQ(CorrectScodeP->ErrorKazu, 0);
      ASSERT_EQ(MsgStoreP->Records.size(), c.warns ? 1u : 0u);
      if (c.warns) {
        // Warning records use Kind 200 and error records use Kind 100. The head text follows the
        // language.
        EXPECT_EQ(MsgStoreP->Records[0].Kind, 200);
        EXPECT_EQ(MsgStoreP->Records[0].Head, lang != 0 ? L"Warning: " : L"警告： ");
      }
      Capture(lang, [&] { v = DecStrToIntGA(*CorrectScodeP, A(c.text), kLine, kConst); });
      EXPECT_EQ(v, c.value);
      EXPECT_EQ(CorrectScodeP->WarningKazu, c.warns ? 1 : 0);
      EXPECT_TRUE(MsgStoreP->Records.empty());
    }
  }
}

TEST_F(ConstText, RangeWarningTexts) {
  const Outputs out = {
      L"Warning : line 3:  Constant Nr=2: -32769 \nThe decimal number constant is out of range. \n"
      L"It should be between -32768 and 32767. \nSo its lower 16-bits are saved in a memory. \n(Spec. 2.3 (4)) \n",
      L"警告： 3 行目： : 2 番目の定数： : \n十進定数 -32769 が -32768 から 32767 までの範囲にないので、"
      L"その下位１６ビットが格納される。（仕様2・3（４））  \n",
      L"Warning : line 3:  Constant Nr=2: -32769 The decimal number constant is out of range. "
      L"It should be between -32768 and 32767. So its lower 16-bits are saved in a memory. (Spec. 2.3 (4)) \n",
      L"警告： 3 行目： : 2 番目の定数： : 十進定数 -32769 が -32768 から 32767 までの範囲にないので、"
      L"その下位１６ビットが格納される。（仕様2・3（４））  \n"};
  for (int lang : {1, 0}) {
    // -32769 is the first value below the 16-bit signed range, so it gives exactly one warning
    // whose full wording is compared.
    std::string text = Capture(lang, [] { DecStrToIntG(*CorrectScodeP, L"-32769", kLine, kConst); });
    EXPECT_EQ(text, U8(lang != 0 ? out.wideEn : out.wideJa));
    // Here ConstIndex carries the constant number kConst, unlike the address check, where it holds
    // a character position.
    EXPECT_EQ(MsgStoreP->Records[0].ConstIndex, kConst);
    EXPECT_EQ(Replay(), text + "\n");
    // The narrow call's text is compared, but the store is not re-checked after it.
    text = Capture(lang, [] { DecStrToIntGA(*CorrectScodeP, "-32769", kLine, kConst); });
    EXPECT_EQ(text, U8(lang != 0 ? out.narrowEn : out.narrowJa));
  }
}

// ---- hexadecimal constants ----

struct HexCase {
  const wchar_t* text;
  int code;
  Outputs out;
};

// Prefix of the internal note printed when the text does not start with '#', followed by its first
// character.
#define HEX_LEAD L"Prg. Error: 先頭文字が('#')でこの関数に引き渡されることになっている。"

// Result codes: 0 means accepted, -1 an unsuitable character (lowercase counts), -2 too many
// digits, -3 nothing after '#', and -4 too few digits. "00FF" returns 0 and "" returns -3, but
// both also add the note.
const HexCase kHexCases[] = {
    {L"#00FF", 0, {L"", L"", L"", L""}},
    {L"#00ff",
     -1,
     {L"Error : line 3:  Constant Nr=1: \n \"#00ff\" : \nA hexadecimal number is written in 0-9 and A-F. \n"
      L"A hexadecimal number is written in capital letter. \n"
      L"There is an unsuitable charcter in the hexadecimal number.\n",
      L"エラー： 3 行目： : 1 番目の定数： : \n \"#00ff\" : \n 16進数は 0-9 の数字と A-F の英大文字で記述する。\n"
      L"16進数の中に 0-9 の数字と A-F の英大文字以外の文字がある。\n",
      L"Error : line 3:  Constant Nr=1:  \"#00ff\" : A hexadecimal number is written in 0-9 and A-F. "
      L"A hexadecimal number is written in capital letter. \n",
      L"エラー： 3 行目： : 1 番目の定数： :  \"#00ff\" :  16進数は 0-9 の数字と A-F の英大文字で記述する。\n"}},
    // A bad character is found before the count is looked at.
    {L"#12345G",
     -1,
     {nullptr, nullptr, nullptr, nullptr}},
    {L"#12345",
     -2,
     {L"Error : line 3:  Constant Nr=1  \"#12345\"  A hexadecimal number should be written in four letters. "
      L"There are 5 letters in it. \n",
      L"エラー： 3 行目： 1 番目の定数：  \"#12345\"  16進数は4文字で記述する。5 文字ある。\n",
      L"Error : line 3:  Constant Nr=1  \"#12345\"  A hexadecimal number should be written in four letters. "
      L"There are 5 letters in it. \n",
      L"エラー： 3 行目： 1 番目の定数：  \"#12345\"  16進数は4文字で記述する。5 文字ある。\n"}},
    {L"#",
     -3,
     {L"There is no description at the right side of #. \n", L"# の右に記述がない。\n",
      L"There is no description at the right side of #. \n", L"# の右に記述がない。\n"}},
    {L"#1",
     -4,
     {L"Error : line 3:  Constant Nr=1: \n \"#1\"  \nA hexadecimal number is written in four letters. \n"
      L"There is only one letter in it. \n",
      L"エラー： 3 行目： 1 番目の定数： \n \"#1\"  : 16進数は4文字で記述する。\n1 文字しかない。\n",
      L"Error : line 3:  Constant Nr=1:  \"#1\"  A hexadecimal number is written in four letters. "
      L"There is only one letter in it. \n",
      L"エラー： 3 行目： 1 番目の定数：  \"#1\"  16進数は4文字で記述する。1 文字しかない。\n"}},
    {L"#12",
     -4,
     {L"Error : line 3:  Constant Nr=1: \n \"#12\"  \nA hexadecimal number is written in four letters. \n"
      L"There are only 2 letters in it. \n",
      L"エラー： 3 行目： 1 番目の定数： \n \"#12\"  : 16進数は4文字で記述する。\n2 文字しかない。\n",
      L"Error : line 3:  Constant Nr=1:  \"#12\"  A hexadecimal number is written in four letters. "
      L"There are only 2 letters in it. \n",
      L"エラー： 3 行目： 1 番目の定数：  \"#12\"  16進数は4文字で記述する。2 文字しかない。\n"}},
    // Without "#": an internal note, then the whole text is judged.
    {L"00FF",
     0,
     {HEX_LEAD L"\n0　であった。\n", HEX_LEAD L"\n0　であった。\n", HEX_LEAD L"0　であった。",
      HEX_LEAD L"0　であった。"}},
    {L"",
     -3,
     {HEX_LEAD L"\n　であった。\nThere is no description at the right side of #. \n",
      HEX_LEAD L"\n　であった。\n# の右に記述がない。\n",
      HEX_LEAD L"　であった。There is no description at the right side of #. \n",
      HEX_LEAD L"　であった。# の右に記述がない。\n"}},
};

TEST_F(ConstText, HexadecimalConstantCheckOverEveryMember) {
  // k = 0 is the constant index, printed as "Constant Nr=1".
  constexpr int k = 0;
  for (const HexCase& c : kHexCases) {
    SCOPED_TRACE(U8(c.text));
    const int errors = c.code < 0 ? 1 : 0;
    // An empty text also counts as internal, since its first character is the terminator, not '#'.
    const bool internal = c.text[0] != L'#';
    for (int lang : {1, 0}) {
      int r = 5;
      std::string out = Capture(lang, [&] { r = CkHexConstG(*CorrectScodeP, c.text, kLine, k); });
      EXPECT_EQ(r, c.code);
      // A null column skips the text comparison, leaving only the result and counters checked for
      // "#12345G".
      if (c.out.wideEn != nullptr) {
        EXPECT_EQ(out, U8(lang != 0 ? c.out.wideEn : c.out.wideJa));
      }
      EXPECT_EQ(CorrectScodeP->ErrorKazu, errors);
      // The internal note adds one record on top of the error record, for example two for "".
      ASSERT_EQ(MsgStoreP->Records.size(), static_cast<size_t>(errors + (internal ? 1 : 0)));
      if (internal) {
        EXPECT_EQ(MsgStoreP->Records[0].Kind, 4444);
      }
      if (errors != 0) {
        const TMsgRecW& rec = MsgStoreP->Records.back();
        EXPECT_EQ(rec.Kind, 100);
        EXPECT_EQ(rec.Line, kLine);
        EXPECT_EQ(rec.Head, lang != 0 ? L"Error: " : L"エラー： ");
        // The record's lines are the printed lines.
        if (!internal) {
          EXPECT_EQ(Replay(), out + "\n");
        }
      }
      out = Capture(lang, [&] { r = CkHexConstGA(*CorrectScodeP, A(c.text), kLine, k); });
      EXPECT_EQ(r, c.code);
      if (c.out.narrowEn != nullptr) {
        EXPECT_EQ(out, U8(lang != 0 ? c.out.narrowEn : c.out.narrowJa));
      }
      EXPECT_EQ(CorrectScodeP->ErrorKazu, errors);
      EXPECT_TRUE(MsgStoreP->Records.empty());
    }
  }
}

struct HexValueCase {
  const wchar_t* text;
  int value;
  bool rest;  // characters left unconverted: reported
};

// "#" yields 1 and "" yields 0, neither reported. "#FFFFFFFFF" saturates to 2147483647. "#0G"
// converts the 0 and reports the G left over.
const HexValueCase kHexValues[] = {
    {L"#00FF", 255, false}, {L"#FFFF", 65535, false}, {L"#0000", 0, false},
    {L"#", 1, false},       {L"", 0, false},          {L"#FFFFFFFFF", 2147483647, false},
    {L"#0G", 0, true},
};

TEST_F(ConstText, HexadecimalValuesOverEveryMember) {
  for (const HexValueCase& c : kHexValues) {
    SCOPED_TRACE(U8(c.text));
    int v = -1;
    // Only lang 1 is run, since the expected texts hold no Japanese wording.
    std::string out = Capture(1, [&] { v = HexStrToIntG(*CorrectScodeP, c.text, kLine, kConst); });
    EXPECT_EQ(v, c.value);
    EXPECT_EQ(out, c.rest ? "line 3: k=1: \n" : "");
    EXPECT_EQ(CorrectScodeP->ErrorKazu, c.rest ? 1 : 0);
    ASSERT_EQ(MsgStoreP->Records.size(), c.rest ? 1u : 0u);
    if (c.rest) {
      EXPECT_EQ(MsgStoreP->Records[0].Kind, 4444);
      // Replay prefixes the note line with "* ", which the console text lacks.
      EXPECT_EQ(Replay(), U8(L"line 3: k=1: \n* Prg. Error: Fail to wcstol(); *endptr is non LY0.\n"
                             L"There is an unsuitable character to convert into a numerical value in it.\n\n"));
    }
    out = Capture(1, [&] { v = HexStrToIntGA(*CorrectScodeP, A(c.text), kLine, kConst); });
    EXPECT_EQ(v, c.value);
    // The narrow wording has two blanks after "wcstol();" and no leading "*", unlike the wide
    // record.
    EXPECT_EQ(out, c.rest ? "line 3: k=1: \nPrg. Error: Fail to wcstol();  *endptr is non LY0.\n"
                            "There is an unsuitable character to convert into a numerical value in it.\n"
                          : "");
    EXPECT_EQ(CorrectScodeP->ErrorKazu, c.rest ? 1 : 0);
    EXPECT_TRUE(MsgStoreP->Records.empty());
  }
}

}  // namespace
