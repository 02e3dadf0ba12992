// The address operand of a two-word instruction: a register name (left alone), a
// label or another program's name, "#" and four hexadecimal digits, a decimal number,
// or a literal. Every fault is printed at once and counted; an accepted operand leaves
// its 16-bit value in the line's second word, or its literal record on the line for
// the literal pool of the address pass.
#include <algorithm>
#include <cassert>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "analysis/ZenKaku.h"
#include "checks/OperandAccess.h"
#include "image/AdrPassCalls.h"
#include "image/AdrResolve.h"
#include "image/LiteralWords.h"
#include "platform/Numbers.h"
#include "store/CharText.h"
#include "store/CorrectScode.h"
#include "store/Engines.h"
#include "store/KeptText.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace {

using chk::Tx;

// One message: up to nine printed lines (a "\n" inside a line is part of its text).
// %1 the quoted operand, %2 the line number, %3 a count, %4 "s" unless %3 is 1.
struct MsgText {
  Tx line[9];
};

enum Msg {
  kNotAlNum,     // a name holds a character outside A-Z, 0-9
  kSmallName,    // a name holds a small letter
  kTooLong,      // a name longer than 8 characters
  kOuterPrg,     // a name of another program (warning)
  kUndefined,    // a name that is neither label nor program name
  kNotHex,       // "#" and a character outside 0-9, A-F
  kHexNone,      // "#" alone
  kHexShort,     // one to three digits
  kHexLong,      // more than four digits
  kNotDec,       // a decimal number with a non-digit
  kDecRange,     // a decimal number outside -32768..65535 (note)
  kNotSigned,    // a signed decimal number with a non-digit
  kSignedRange,  // a signed decimal number out of range (note)
  kSmallOther,   // an operand of no known form holds a small letter
  kMsgCount
};

// How each message counts: the kind and how many faults it stands for.
struct MsgCount {
  MsgKind kind;
  int times;
  int recordKind;  // WP's message record
};
const MsgCount kCount[kMsgCount] = {
    {MsgKind::Error, 1, 100}, {MsgKind::Error, 1, 100}, {MsgKind::Error, 1, 100}, {MsgKind::Warning, 1, 200},
    {MsgKind::Error, 1, 100}, {MsgKind::Error, 1, 100}, {MsgKind::Error, 1, 100}, {MsgKind::Error, 1, 100},
    {MsgKind::Error, 2, 100}, {MsgKind::Error, 1, 100}, {MsgKind::Note, 1, 500},  {MsgKind::Error, 1, 100},
    {MsgKind::Note, 1, 500},  {MsgKind::Error, 1, 100},
};

// [message][language] of NaW/NWW; NA and AP print the same on the narrow stream, but for
// the few texts of kNarrowOwn.
const MsgText kRef[kMsgCount][2] = {
    {{TX("エラー： %1%2 行目： アドレス定数の中に英大文字と数字以外の文字がある。")},
     {TX("Error : %1line %2: An address constant should be written in capital alphanumeric letters. "
         "There is a non-alphanumeric character in the constant. ")}},
    {{TX("エラー： %1%2 行目： アドレス定数の中に小文字がある。 \nCASL2 では小文字は使えない。")},
     {TX("Error : %1line %2: There is a small letter in the address constant. \n"
         "A small letter is not allowed in casl2. ")}},
    {{TX("エラー： %2 行目： : %1: アドレス定数は８文字以内の制限がある。 %3 文字ある。 ")},
     {TX("Error : line %2: %1: An address constant must be 1 to 8 characters in length. "
         "There are %3 characters in it. ")}},
    {{TX("警告： %2 行目： : アドレス定数として外部のプログラム名を用いている。　暴走の可能性がある。 "
         "これはあなたの意図ですか？")},
     {TX("Warning : line %2: The address constant is a name of the outside program. "
         "The comet2 might be out of control. Is this your intention? ")}},
    {{TX("エラー： %2 行目： アドレス定数 %1 と一致するラベル又はプログラム名"
         "（START アセンブラ命令の左にあるラベル）が存在しない。")},
     {TX("Error : line %2: %1 Undefined address constant.  Neither label nor program name it is. "
         "None of them is identical with %1. ")}},
    {{TX("エラー： %2 行目： %1:  16進数字に0-9又はA-F以外の文字がある。 ")},
     {TX("Error : line %2: %1 A hexadecimal number is written in 0-9 and A-F. ")}},
    {{TX("# の右に記述がない。")}, {TX("There is no description at the right side of #. ")}},
    {{TX("エラー： %2 行目： : %1:  １６ 進数は ４ 桁で記述する。(仕様2･3 (4)) \n%3 桁しかない。")},
     {TX("Error : line %2: %1 A hexadecimal number should be written in four digits. (Spec. 2.3 (4)) "),
      TX("It is only %3 digit%4. ")}},
    {{TX("エラー： %2 行目： : %1:  １６ 進数は ４ 桁で記述する。(仕様2･3 (4)) "), TX("%3 桁ある。")},
     {TX("Error : line %2: %1 A hexadecimal nmuber should be written in four digits. (Spec. 2.3 (4)) "),
      TX("It is only %3 digits. ")}},
    {{TX("エラー： %2 行目： : %1: １０進数の中に数字以外の文字がある。")},
     {TX("Error : line %2: %1: There is a non-numerical character in the decimal number. ")}},
    {{TX("注意： %2 行目： 10 進数の記述が 0 から 65535 までの範囲外にある。\n"
         "その下位 16 ビットが格納される。(仕様 １・２、 注の２)  \n"
         "10 進数の記述が -32768 から 32767 のとき、"
         "16ビットの2進数データ（最上位ビットを符号ビットとする ）として格納される。 \n"
         "その範囲外にあるとき、その下位 16 ビットが格納される。（独自仕様）  ")},
     {TX("Note : line %2: The decimal number is out of range. \n"
         "The range of a decimal number is from zerp to 65535.\n"
         "When a decimal number exceeds the range, its lower 16-bits is\n"
         "saved in a memory. (Spec. of CASL2 2.3 (4)) \n"
         "When a decimal number is between -32768 and 32767 \n"
         "it is saved in a memory as a binary data in 16 digits. \n"
         "The 15th bit is a sign bit. (Spec. of Plenkor) ")}},
    {{TX("エラー： %2 行目： : %1: １０進数の中に数字以外の文字がある。")},
     {TX("Error : line %2: %1: There is a non-numerical character in the decimal number. ")}},
    {{TX("注意： %2 行目： : 10 進数の記述が 0 から 65535 までの範囲外にある。\n"
         "その下位 16 ビットが格納される。(仕様 １・２、 注の２)  "),
      TX("10 進数の記述が -32768 から 32767 のとき、\n"
         "16ビットの2進数データ（最上位ビットを符号ビットとする ）として格納される。\n"
         "その範囲外にあるとき、その下位 16 ビットが格納される。（独自仕様）")},
     {TX("Note : line %2: The decimal number is out of range. \n"
         "The range of a decimal number is between zero and 65535. \n"
         "When a decimal number exceeds the range, its lower 16-bits is \n"
         "saved in a memory. (Spec. of 1.2, note 2) \n"
         "A decimal number between -32768 and 32767 \n"
         "is saved in a memory as a binary data in 16 digits. \n"
         "The 15th bit is a sign bit. (Spec. of Plenkor) ")}},
    {{TX("エラー： %1%2 行目： アドレス定数の中に小文字がある。 \nCASL2 では小文字は使えない。")},
     {TX("Error : %1line %2: There is a small letter in the address constant. \n"
         "A small letter is not allowed to be used in CASL2. ")}},
};

// The texts in which NA and AP differ from the wide engines. [language][NA, AP]
struct NarrowOwn {
  Msg msg;
  int lang;
  MsgText text[2];
};
const NarrowOwn kNarrowOwn[] = {
    {kNotAlNum, 0,
     {{{TX("エラー： %1%2 行目： アドレス定数に英大文字と数字以外の文字がある。")}},
      {{TX("エラー： %1%2 行目： アドレス定数に英大文字と数字以外の文字がある。")}}}},
    {kNotAlNum, 1,
     {{{TX("Error : %1line %2: An address constant should be written in capital alphanumeric letters. "),
        TX("There is a non alphanumeric character in the constant. ")}},
      {{TX("Error : %1line %2: An address constant should be written in capital alphanumeric letters. "
           "There is a non alphanumeric character in the constant. ")}}}},
    {kSmallName, 1,
     {{{TX("Error : %1line %2: There is a small letter in the address constant. \n"
           "A small letter is not allowed to use in CASL2. ")}},
      {{TX("Error : %1line %2: There is a small letter in the address constant. \n"
           "A small letter is not allowed to be used in CASL2. ")}}}},
    {kUndefined, 1,
     {{{TX("Error : line %2: %1 Undefined address constant.  Neither label nor program name it is."
           "None of them is identical with %1. ")}},
      {{TX("Error : line %2: %1 Undefined address constant.  Neither label nor program name it is. "
           "There is not any identical label with %1. ")}}}},
};

// WP prints and stores its messages line by line. [message][language]
const MsgText kWP[kMsgCount][2] = {
    {{TX("エラー： %1%2 行目： アドレス定数の中に英大文字と数字以外の文字がある。")},
     {TX("Error : %1line %2: "), TX("An address constant should be written in capital alphanumeric letters. "),
      TX("There is a non-alphanumeric character in the constant. ")}},
    {{TX("エラー： %1%2 行目： アドレス定数の中に小文字がある。"), TX("CASL2 では小文字は使えない。")},
     {TX("Error : %1line %2: "), TX("There is a small letter in the address constant. "),
      TX("A small letter is not allowed in casl2. ")}},
    {{TX("エラー： %2 行目： : "), TX("%1: "), TX("アドレス定数は８文字以内の制限がある。 %3 文字ある。 ")},
     {TX("Error : line %2: "), TX("%1: An address constant must be 1 to 8 characters in length. "),
      TX("There are %3 characters in it. ")}},
    {{TX("警告： %2 行目： : アドレス定数として外部のプログラム名を用いている。　暴走の可能性がある。 "
         "これはあなたの意図ですか？")},
     {TX("Warning : line %2: The address constant is a name of the outside program. "),
      TX("The comet2 might be out of control. Is this your intention? ")}},
    {{TX("エラー： %2 行目： "),
      TX("アドレス定数 %1 と一致するラベル又はプログラム名（START アセンブラ命令の左にあるラベル）が存在しない。")},
     {TX("Error : line %2: %1 "), TX("Undefined address constant.  "),
      TX("Neither label nor program name it is. ")}},
    {{TX("エラー： %2 行目： "), TX("%1:  16進数字に0-9又はA-F以外の文字がある。 ")},
     {TX("Error : line %2: %1"), TX("A hexadecimal number is written in 0-9 and A-F. "),
      TX("Hexadecimal notation uses 0 through 9 and A through F.")}},
    {{TX("# の右に記述がない。")}, {TX("There is no description at the right side of #. ")}},
    {{TX("エラー： %2 行目： : "), TX("%1:  １６ 進数は ４ 桁で記述する。(仕様2･3 (4)) "), TX("%3 桁しかない。")},
     {TX("Error : line %2: "),
      TX("%1: A hexadecimal number should be written in four digits. (Spec. 2.3 (4)) "),
      TX("It is only %3 digit%4. ")}},
    {{TX("エラー： %2 行目： : %1: "), TX(" １６ 進数は ４ 桁で記述する。(仕様2･3 (4)) "), TX("%3 桁ある。")},
     {TX("Error : line %2: %1 "), TX("A hexadecimal nmuber should be written in four digits. (Spec. 2.3 (4)) "),
      TX("It is %3 digits. ")}},
    {{TX("エラー： %2 行目： : %1: "), TX("１０進数の中に数字以外の文字がある。")},
     {TX("Error : line %2: %1: "), TX("There is a nono-numerical character in the decimal number. ")}},
    {{TX("注意： %2 行目： "), TX("10 進数の記述が 0 から 65535 までの範囲外にある。"),
      TX("その下位 16 ビットが格納される。(仕様 １・２、 注の２)  "), TX("10 進数の記述が -32768 から 32767 のとき、"),
      TX("16ビットの2進数データ（最上位ビットを符号ビットとする ）として格納する。 "),
      TX("その範囲外にあるとき、その下位 16 ビットが格納される。（独自仕様）  ")},
     {TX("Note : line %2: "), TX("The decimal number is out of range. "),
      TX("The range of a decimal number is from zerp to 65535."),
      TX("When a decimal number exceeds the range, its lower 16-bits is"),
      TX(" saved in a memory. (Spec.of CASL2 2.3 (4)) "), TX("When a decimal number is between -32768 and 32767 "),
      TX("it is saved in a memory as a binary data in 16 digits. "),
      TX("The 15th bit is a sign bit. (Spec. of Plenkor) ")}},
    {{TX("エラー： %2 行目： : "), TX("%1: "), TX("１０進数の中に数字以外の文字がある。")},
     {TX("Error : line %2: "), TX("%1: "), TX("There is a non-numerical character in the decimal number. ")}},
    {},  // kSignedRange: the lines of kDecRange
    {{TX("エラー： %1%2 行目： "), TX("アドレス定数の中に小文字がある。 "), TX("CASL2 では小文字は使えない。")},
     {TX("Error : %1line %2: "), TX("There is a small letter in the address constant. "),
      TX("A small letter is not allowed to be used in CASL2. ")}},
};

const MsgText& RefText(Msg m, int lang) { return kRef[m][lang]; }

const MsgText& WpText(Msg m, int lang) { return kWP[m == kSignedRange ? kDecRange : m][lang]; }

// Own: NA's column of kNarrowOwn (0) or AP's (1).
template <int Own>
const MsgText& NarrowText(Msg m, int lang) {
  for (const NarrowOwn& o : kNarrowOwn) {
    if (o.msg == m && o.lang == lang) return o.text[Own];
  }
  return kRef[m][lang];
}

template <class E>
const MsgText& TextOf(Msg m, int lang) {
  return PickEngine<E::id>(RefText, RefText, WpText, NarrowText<1>, NarrowText<0>, kNoMember)(m, lang);
}

// Says the message, each of its lines with its line end, standing for as many faults
// as its table counts; WP keeps it for the replay.
template <class E>
void Report(TCorrectScode& cs, Msg m, int line, const typename E::Str& q, int k = 0) {
  using Ch = typename E::Char;
  using Str = typename E::Str;
  const MsgText& t = TextOf<E>(m, msg::Col(cs));
  const Str n = chk::Num<Ch>(line + 1);
  const Str count = chk::Num<Ch>(k);
  const Str plural = k != 1 ? Str(1, 's') : Str();
  std::vector<Str> lines;
  for (const Tx& l : t.line) {
    if (l.a() == nullptr) break;
    lines.push_back(msg::Fill(l.template Get<Ch>(), {q, n, count, plural}));
  }
  const MsgCount& c = kCount[m];
  if constexpr (E::id == kEngWP) {
    // The "#" alone message names no line.
    msg::ReportLinesCounted(cs, c.kind, c.times, E::Con(), lines,
                            msg::Record(cs, c.recordKind, -1, m == kHexNone ? 0 : line, q, lines));
  } else {
    msg::ReportLinesCounted(cs, c.kind, c.times, E::Con(), lines);
  }
}

using chtext::IsDigit;
using chtext::IsCap;
template <class S>
bool HasSmall(const S& s) {
  using Ch = typename S::value_type;
  for (Ch c : s) {
    if (c >= Ch('a') && c <= Ch('z')) return true;
  }
  return false;
}
template <class S>
bool AllDigits(const S& s, size_t from) {
  for (size_t i = from; i < s.size(); ++i) {
    if (!IsDigit(s[i])) return false;
  }
  return true;
}

// The per-engine services, each under the name its engine has always called.
template <class E>
struct Svc;

template <class E>
struct WideSvc {
  using Str = std::wstring;
  static int PrgOf(int line) { return GetPrgIndexW(line); }
  static AdrNameHit Find(int prg, std::wstring_view s) { return FindAdrNameW(prg, s); }
  static bool NotAlNum(const Str& s) { return CkMoziAlNumCapW(s) > 0; }
  static void DetNonAdr(TCorrectScode& cs, const Str& s, int line) {
    size_t pos = 0;
    DetNonAdrConstMoziPosAW(cs, s, line, pos);
  }
  static int CkHex(TCorrectScode& cs, const Str& s, int line, int k) { return CkHexConstG(cs, s, line, k); }
  static int Hex(TCorrectScode& cs, const Str& s, int line, int k) { return HexStrToIntG(cs, s, line, k); }
  static int CkDec(TCorrectScode& cs, const Str& s, int line, int k) { return CkDecConstG(cs, s, line, k); }
  static int Dec(TCorrectScode& cs, const Str& s, int line, int k) { return DecStrToIntG(cs, s, line, k); }
  static int32_t ToLong(std::wstring_view s) {
    size_t end = 0;
    return plat::ToL32(s, &end, 10);
  }
  static int CharLiteral(int line, std::wstring_view s) { return SetLiteCharConstMryInNWBD(line, s); }
  static void SpaceCheck(TCorrectScode& cs, const Str& s, int line) { ZenKakuSpaceAnalyst(cs, s.c_str(), line); }
  static constexpr const char* kHexKind = "LiteHexConst";
  static constexpr const char* kDecKind = "LiteDecConst";
  static constexpr const char* kSignedKind = "LiteDecConst";
};

template <>
struct Svc<EngineNWW> : WideSvc<EngineNWW> {
  static void MoziCheck(TCorrectScode& cs, const Str& s, int line) {
    ZenKakuMoziAnalyst(cs, s.c_str(), line, L"CkAdrConst20NW");
  }
  static bool NotHex(const Str& s) { return CkMoziHexW(s) > 0; }
  static void DecSpaceCheck(TCorrectScode& cs, const Str& s, int line) {
    ZenKakuSpaceAnalystNW(cs, s, static_cast<unsigned>(line));
  }
};
template <>
struct Svc<EngineWP> : WideSvc<EngineWP> {
  static void MoziCheck(TCorrectScode& cs, const Str& s, int line) {
    ZenKakuMoziAnalyst(cs, s.c_str(), line, L"CkAdrConst20NWP");
  }
  static bool NotHex(const Str& s) { return CkMozi20WCS(s.c_str()) == 1; }
  static void DecSpaceCheck(TCorrectScode& cs, const Str& s, int line) { CkZenSpaceOfCopyW(cs, s, line); }
};

template <class E>
struct NarrowSvc {
  using Str = std::string;
  static int PrgOf(int line) { return GetPrgIndexA(line); }
  static AdrNameHit Find(int prg, std::string_view s) { return FindAdrNameA(prg, s); }
  static bool NotAlNum(const Str& s) { return FindNonAlNumCapA(s) > 0; }
  static bool NotHex(const Str& s) { return CkMozi10NA(s) > 0; }
  static void MoziCheck(TCorrectScode& cs, const Str& s, int line) {
    AnalystZenKMoziA(cs, s.c_str(), static_cast<unsigned>(line),
                     PickEngine<E::id>(kNoMember, kNoMember, kNoMember, "CkAdrConst20AP", "CkAdrConst20NA", kNoMember));
  }
  static void DetNonAdr(TCorrectScode& cs, const Str& s, int) {
    size_t pos = 0;
    DetNonAdrConstMoziPosAW(cs, s, pos);
  }
  static int CkHex(TCorrectScode& cs, const Str& s, int line, int k) { return CkHexConstGA(cs, s, line, k); }
  static int Hex(TCorrectScode& cs, const Str& s, int line, int k) { return HexStrToIntGA(cs, s, line, k); }
  static int CkDec(TCorrectScode& cs, const Str& s, int line, int k) { return CkDecConstGA(cs, s, line, k); }
  static int Dec(TCorrectScode& cs, const Str& s, int line, int k) { return DecStrToIntGA(cs, s, line, k); }
  static int32_t ToLong(std::string_view s) {
    size_t end = 0;
    return plat::ToL32(s, &end, 10);
  }
  static int CharLiteral(int line, std::string_view s) { return SetLiteCharConstMryInNABD(line, s); }
  static void SpaceCheck(TCorrectScode& cs, const Str& s, int line) { ZenKakuSpaceAnalyst(cs, s.c_str(), line); }
  static void DecSpaceCheck(TCorrectScode& cs, const Str& s, int line) {
    AnalystZenKSpace20NA(cs, s, static_cast<unsigned>(line));
  }
  static constexpr const char* kHexKind = "Hex LiteralConst";
  static constexpr const char* kDecKind = "Dec LiteralDecConst";
  static constexpr const char* kSignedKind = "Dec LiteralConst";
};
template <>
struct Svc<EngineNA> : NarrowSvc<EngineNA> {};
template <>
struct Svc<EngineAP> : NarrowSvc<EngineAP> {};

// The line's second word, and the second of its word records when it has them. The
// narrow engines name what the constant was in that record.
template <class E>
void SetSecondWord(typename E::Line* ln, int value, const char* narrowText = nullptr) {
  if (ln == nullptr) return;
  ln->SecondWord = value & 0xFFFF;
  if (ln->vecWord.size() >= 2) {
    ln->vecWord[1].Word = ln->SecondWord;
    if (!E::wide && narrowText != nullptr) ln->vecWord[1].Text = narrowText;
  }
}

// What the record of a hexadecimal or decimal literal holds besides its addresses.
template <class Item>
bool SameLiteral(const Item& item, std::basic_string_view<typename decltype(Item::Text)::value_type> whole,
                 int value, const char* kind) {
  if (item.Text != whole || item.WordKazu != 1 || item.Value != value || !item.vecCharWord.empty()) return false;
  if constexpr (std::is_same_v<Item, ConstItemA>) {
    return item.TextW.empty() && item.DataTypeStrFlag == kind;
  } else {
    return item.KindStr == kind;
  }
}

// The kind of a literal record, one of the engine's three: each is one text for the
// run, which every record of that kind shares.
template <class E>
const kept::Text<char>& KindText(const char* kind) {
  using S = Svc<E>;
  static const kept::Text<char> kHex(S::kHexKind), kDec(S::kDecKind), kSigned(S::kSignedKind);
  assert(kind == S::kHexKind || kind == S::kDecKind || kind == S::kSignedKind);
  return kind == S::kHexKind ? kHex : kind == S::kDecKind ? kDec : kSigned;
}

// A hexadecimal or decimal literal: one word, laid later by the literal pool. A second
// run of the pass keeps the address the first run gave it, and finds the record that
// run made as it would make it again: then it is left as it is. `text` is the whole
// literal: the operand's own text, whose block the record shares, or a copy of it.
template <class E, class Text>
void RecordLiteral(typename E::Line* ln, const Text& text, int value, const char* kind) {
  if (ln == nullptr) return;
  const std::basic_string_view<typename E::Char> whole = text;
  if (ln->vecLiteral.size() == 1 && SameLiteral(ln->vecLiteral.front(), whole, value, kind)) {
    ln->SecondWord = ln->vecLiteral.front().AbAdr & 0xFFFF;
    return;
  }
  int rel = 0;
  int ab = 0;
  if (!ln->vecLiteral.empty()) {
    rel = ln->vecLiteral.front().RelAdr;
    ab = ln->vecLiteral.front().AbAdr;
    ln->vecLiteral.clear();
  }
  // Made in place: a line holds at most one literal.
  auto& item = ln->vecLiteral.emplace_back();
  item.Text = text;
  item.WordKazu = 1;
  item.Value = value;
  item.RelAdr = rel;
  item.AbAdr = ab;
  if constexpr (E::wide) {
    KindText<E>(kind).SetInto(item.KindStr);
  } else {
    KindText<E>(kind).SetInto(item.DataTypeStrFlag);
  }
  ln->SecondWord = ab & 0xFFFF;
}

// A decimal number of one to `most` digits after an optional sign, read here; false
// for any other text. Nine digits at most never leave a 32-bit long.
template <class Ch>
bool ShortDecimal(std::basic_string_view<Ch> t, size_t most, int32_t& value) {
  size_t i = 0;
  const bool minus = chk::At(t, 0) == Ch('-');
  if (minus || chk::At(t, 0) == Ch('+')) ++i;
  if (t.size() <= i || t.size() - i > most) return false;
  int32_t v = 0;
  for (; i < t.size(); ++i) {
    if (!IsDigit(t[i])) return false;
    v = v * 10 + static_cast<int32_t>(t[i] - Ch('0'));
  }
  value = minus ? -v : v;
  return true;
}

// The literals a clean program is made of: "=#" and four digits of 0-9 and A-F, or
// "=" and a decimal number (signed or not) of -32768..32767 in at most five digits.
// Their value is read here at once, since the constant checks would accept them and
// the conversions read them without a word; every other literal goes the long way,
// which says what it finds. False when `lit` is not such a literal.
template <class Ch>
bool CleanLiteral(std::basic_string_view<Ch> lit, int& value) {
  if (lit.size() == 6 && lit[0] == Ch('=') && lit[1] == Ch('#')) {
    int v = 0;
    for (size_t i = 2; i < 6; ++i) {
      const Ch c = lit[i];
      if (IsDigit(c)) {
        v = v * 16 + static_cast<int>(c - Ch('0'));
      } else if (c >= Ch('A') && c <= Ch('F')) {
        v = v * 16 + static_cast<int>(c - Ch('A')) + 10;
      } else {
        return false;
      }
    }
    value = v;
    return true;
  }
  int32_t v = 0;
  if (lit.empty() || !ShortDecimal(lit.substr(1), 5, v) || v < -32768 || v > 32767) return false;
  value = v;
  return true;
}

// A decimal number from `from` on (an unsigned one from 0, a signed one from its sign):
// its low 16 bits, with a note when it lies outside -32768..65535. False after the note.
template <class E>
bool TakeDecimal(TCorrectScode& cs, typename E::Line* ln, std::basic_string_view<typename E::Char> t, int line,
                 Msg note) {
  int32_t v = 0;
  if (!ShortDecimal(t, 9, v)) v = Svc<E>::ToLong(t);
  const bool quiet = static_cast<uint32_t>(v) + 32768u <= 98303u;
  if (!quiet) Report<E>(cs, note, line, chk::Quote<E>(typename E::Str(t)));
  SetSecondWord<E>(ln, v, "Dec AdrConst");
  return quiet;
}

inline void Settle(int* settled, int how) {
  if (settled != nullptr) *settled = how;
}

// Only capitals and digits: no name fault to report. The store's checks say the same
// of a text that begins with a capital, without a copy of it.
template <class Ch>
bool AllAlNumCap(std::basic_string_view<Ch> s) {
  for (Ch c : s) {
    if (!IsDigit(c) && !IsCap(c)) return false;
  }
  return true;
}

// The opcode equals an ASCII mnemonic.
template <class Ch>
bool OpIs(std::basic_string_view<Ch> op, std::string_view m) {
  return op.size() == m.size() && std::equal(m.begin(), m.end(), op.begin(), [](char x, Ch y) { return Ch(x) == y; });
}

// A name that resolves takes its address into the line's second word and marks what it
// names in use; a program's name outside CALL and LAD is warned about (`quote` makes
// the quoted name). False when nothing carries the name.
template <class E, class Quote>
bool TakeName(TCorrectScode& cs, typename E::Line* ln, int line, std::basic_string_view<typename E::Char> name,
              const Quote& quote, int* settled = nullptr) {
  using S = Svc<E>;
  const AdrNameHit hit = S::Find(S::PrgOf(line), name);
  if (hit.kind == AdrNameKind::kOtherPrg) {
    SetSecondWord<E>(ln, hit.address);
    if (ln != nullptr) ln->LabelInUse = true;
    E::Prgs()[static_cast<size_t>(hit.index)].IsCalled = true;
    const auto op = ln != nullptr ? ln->OpStr.view() : decltype(name)();
    if (!OpIs(op, "CALL") && !OpIs(op, "LAD")) Report<E>(cs, kOuterPrg, line, quote());
    return true;
  }
  if (hit.kind == AdrNameKind::kLabel) {
    SetSecondWord<E>(ln, hit.address);
    E::Lines()[static_cast<size_t>(hit.index)].LabelInUse = true;
    Settle(settled, hit.index);
    return true;
  }
  return false;
}

template <class E>
int CkAdrConst20T(TCorrectScode& cs, int line, int oprnd, int* settled) {
  Settle(settled, kAdrOpen);
  using Ch = typename E::Char;
  using Str = typename E::Str;
  using View = std::basic_string_view<Ch>;
  using S = Svc<E>;
  using Acc = chk::Acc<E>;

  typename E::Line* ln = Acc::HasLine(line) ? &Acc::Ln(line) : nullptr;
  // Most operands are names that resolve; they are read in place, and a text of their
  // own is made only for the other forms and for the messages.
  const View v = ln != nullptr && oprnd >= 0 && oprnd <= 4 ? Acc::Slot(line, oprnd).view() : View();
  const Ch c = chk::At(v, 0);

  // GR0 to GR7: the register forms were made by the operand checks.
  if (chk::BeginsGR(v, '0', '7') && (v.size() == 3 || chk::IsBlankOrTab(v[3]))) return 0;

  if (IsCap(c) && v.size() <= 8 && AllAlNumCap(v) &&
      TakeName<E>(cs, ln, line, v, [&] { return chk::Quote<E>(Str(v)); }, settled)) {
    return 0;
  }

  // The plain numbers and the literals of a clean program are read in place too.
  if (IsDigit(c) && AllDigits(v, 1)) {
    if (TakeDecimal<E>(cs, ln, v, line, kDecRange)) Settle(settled, kAdrFinal);
    return 0;
  }
  if (c == Ch('=')) {
    int value = 0;
    if (CleanLiteral(v, value)) {
      const Ch c1 = v[1];
      RecordLiteral<E>(ln, Acc::Slot(line, oprnd), value,
                       c1 == Ch('#') ? S::kHexKind : IsDigit(c1) ? S::kDecKind : S::kSignedKind);
      Settle(settled, kAdrFinal);
      return 0;
    }
    if (chk::At(v, 1) == Ch('\'')) {
      if (S::CharLiteral(line, v.substr(1)) == 0 && ln != nullptr && !ln->vecLiteral.empty()) {
        ln->SecondWord = ln->vecLiteral.front().AbAdr & 0xFFFF;
      }
      return 0;
    }
  }

  const Str t(v);
  const Ch c1 = chk::At(t, 1);
  const auto q = [&] { return chk::Quote<E>(t); };

  if (IsCap(c)) {
    if (S::NotAlNum(t)) {
      Report<E>(cs, kNotAlNum, line, q());
      S::MoziCheck(cs, t, line);
    }
    if (HasSmall(t)) Report<E>(cs, kSmallName, line, q());
    if (t.size() > 8) {
      Report<E>(cs, kTooLong, line, q(), static_cast<int>(t.size()));
      return -7;
    }
    if (TakeName<E>(cs, ln, line, t, q)) return 0;
    Report<E>(cs, kUndefined, line, q());
    S::SpaceCheck(cs, t, line);
    return -8;
  }

  if (c == Ch('#')) {
    if (S::NotHex(t)) Report<E>(cs, kNotHex, line, q());
    const int d = static_cast<int>(t.size()) - 1;
    if (d == 0) {
      Report<E>(cs, kHexNone, line, q());
      return -2;
    }
    if (d < 4) {
      Report<E>(cs, kHexShort, line, q(), d);
      return -9;
    }
    if (d > 4) Report<E>(cs, kHexLong, line, q(), d);
    SetSecondWord<E>(ln, S::Hex(cs, t, line, oprnd), "Hex AdrConst");
    return 0;
  }

  // A number of digits alone was taken above.
  if (IsDigit(c)) {
    Report<E>(cs, kNotDec, line, q());
    S::DecSpaceCheck(cs, t, line);
    return -4;
  }

  if ((c == Ch('+') || c == Ch('-')) && IsDigit(c1)) {
    if (!AllDigits(t, 2)) {
      Report<E>(cs, kNotSigned, line, q());
      return -1;
    }
    if (TakeDecimal<E>(cs, ln, View(t), line, kSignedRange)) Settle(settled, kAdrFinal);
    return 0;
  }

  if (c == Ch('=')) {
    const Str rest = t.substr(1);
    const Ch c2 = chk::At(t, 2);
    if (c1 == Ch('#')) {
      if (S::CkHex(cs, rest, line, oprnd) < 0) {
        cs.Count(MsgKind::Error);  // the literal check has said it; the operand counts it once more
        return -1;
      }
      RecordLiteral<E>(ln, View(t), S::Hex(cs, rest, line, oprnd), S::kHexKind);
      return 0;
    }
    const bool digit = IsDigit(c1);
    if (digit || ((c1 == Ch('+') || c1 == Ch('-')) && IsDigit(c2))) {
      if (S::CkDec(cs, rest, line, oprnd) < 0) {
        cs.Count(MsgKind::Error);  // the literal check has said it; the operand counts it once more
        return -1;
      }
      RecordLiteral<E>(ln, View(t), S::Dec(cs, rest, line, oprnd), digit ? S::kDecKind : S::kSignedKind);
      return 0;
    }
  }

  // No form this check knows: one fault, said by the small-letter message if the
  // operand holds a small letter.
  S::DetNonAdr(cs, t, line);
  if (HasSmall(t)) {
    Report<E>(cs, kSmallOther, line, q());
  } else {
    cs.Count(MsgKind::Error);  // no message of its own; the character check above says what it finds
  }
  return -5;
}

}  // namespace

int CkAdrConst20NW(TCorrectScode& cs, int line, int oprnd) {
  return CkAdrConst20T<EngineNWW>(cs, line, oprnd, nullptr);
}
int CkAdrConst20NWP(TCorrectScode& cs, int line, int oprnd) {
  return CkAdrConst20T<EngineWP>(cs, line, oprnd, nullptr);
}
int CkAdrConst20NA(TCorrectScode& cs, int line, int oprnd) {
  return CkAdrConst20T<EngineNA>(cs, line, oprnd, nullptr);
}
int CkAdrConst20AP(TCorrectScode& cs, int line, int oprnd) {
  return CkAdrConst20T<EngineAP>(cs, line, oprnd, nullptr);
}
int CkAdrConst20NW(TCorrectScode& cs, int line, int oprnd, int* settled) {
  return CkAdrConst20T<EngineNWW>(cs, line, oprnd, settled);
}
int CkAdrConst20NWP(TCorrectScode& cs, int line, int oprnd, int* settled) {
  return CkAdrConst20T<EngineWP>(cs, line, oprnd, settled);
}
int CkAdrConst20NA(TCorrectScode& cs, int line, int oprnd, int* settled) {
  return CkAdrConst20T<EngineNA>(cs, line, oprnd, settled);
}
int CkAdrConst20AP(TCorrectScode& cs, int line, int oprnd, int* settled) {
  return CkAdrConst20T<EngineAP>(cs, line, oprnd, settled);
}
