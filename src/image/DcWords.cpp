// The words of the DC constants of one program. The pipelines run it before the
// address pass and the links run it again, so every run starts each DC line afresh:
// its words, its word count and (wide lines) the operand text the dumps show.
//
// One walk serves the wide engines (NaW, NWW, WP: reported and stored faults, a word
// record per word) and the narrow ones (AP, NA: a silent -1 at the first constant of
// no kind, one-line reports but for an empty constant, word records for characters
// only).
#include "image/DcWords.h"

#include <cassert>
#include <initializer_list>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "analysis/FieldText.h"
#include "store/KeptText.h"
#include "image/AdrResolve.h"
#include "image/DcWordsCore.h"
#include "image/DcWordsCount.h"
#include "platform/Console.h"
#include "platform/Numbers.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"

namespace {

using dcw::Kind;

// ---- texts ----
// In a text "\n" ends a printed line; MSG_REC_BREAK ends a line of the wide
// engines, which print and keep every line apart, inside the one line the narrow
// engines print.
#define BR MSG_REC_BREAK

// A decimal constant outside -32768..32767, [language]. %1 the line head, %2 the
// constant's number, %3 its value.
const msg::Tx kDecRange[2] = {
    TX("%1%2 番目の定数： " BR "十進定数 %3 が -32768 から 32767 までの範囲にないので、"
       "その下位１６ビットが格納される。（仕様2・3（４））  "),
    TX("%1 Constant Nr=%2: %3 " BR "The decimal number constant is out of range. " BR
       "It should be between -32768 and 32767. " BR "So its lower 16-bits are saved in a memory. (Spec. 2.3 (4)) "),
};

// No label carries the address constant, [wide 0, narrow 1][language]. %1 the line
// head, %2 the constant. The narrow engines end the English line without naming the
// constant again.
const msg::Tx kNoLabel[2][2] = {
    {TX("%1: " BR "アドレス定数 %2 と一致する ラベル が存在しない。"),
     TX("%1%2 is not an address constant. " BR "There does not exist any label which is identical with %2. ")},
    {TX("%1: " BR "アドレス定数 %2 と一致する ラベル が存在しない。"),
     TX("%1%2 is not an address constant. There does not exist any label which is identical with the address "
        "constant. ")},
};

// Empty character constant (wide): the lines before its three sentences, [language].
// %1 the line head.
const msg::Tx kZeroCharHead[2] = {
    TX("%1\n0 == count_mozi\n%1"),
    TX("%1\nCharacter Const: 0 == count_mozi"),
};

// A constant of no kind (wide). %1 the line number, %2 the constant, %3 its ordinal.
const msg::Tx kUnknownKind =
    TX("Prg. Error: line %1: \nUnknown else error at DC: \n\"%2\"\nat the %3 operand ");

#undef BR

// What the wide engines keep of a report beside its lines: the record's kind, the
// store's head (none when negative) in the object's language or in English, the
// constant's index and the subject.
struct Kept {
  int kind;
  int storeHead;
  int constIndex;
  bool english;
  std::wstring subject;
};

// The walk over a program runs again in the link over the same lines: while it is
// on, a line's records are written over in place from the first on (the second run
// keeps their buffers and their notes). Called alone, a kind appends. Every record
// with the same note shares the run's one text of it.
struct DcWalk {
  size_t at = 0;  // the next record of the current line
  int said = 0;   // the reports made on the walk
};
DcWalk* gWalk = nullptr;

void CountSaid() {
  if (gWalk != nullptr) ++gWalk->said;
}

// Prints a report and counts it: the wide engines print its lines one by one and keep
// them as a record, the narrow ones print it as it is composed.
template <class E>
void Say(TCorrectScode& cs, MsgKind kind, int line, const msg::Tx& text,
         std::initializer_list<std::basic_string<typename E::Char>> args, const Kept& kept) {
  using Ch = typename E::Char;
  CountSaid();
  const msg::Filled<Ch> c = msg::FillLines(text.Get<Ch>(), args);
  if constexpr (E::wide) {
    TMsgRecW rec = msg::Record(cs, kept.kind, kept.english ? -1 : kept.storeHead, line, kept.subject, c.lines);
    if (kept.english) rec.Head = MsgStoreP->Head(kept.storeHead, 1);
    rec.ConstIndex = kept.constIndex;
    msg::ReportLines(cs, kind, plat::ConW(), c.lines, rec);
  } else {
    msg::Report(cs, kind, plat::ConA(), c.printed);
  }
}

// A constant of a line record of the engine.
template <class E>
using ItemT = std::remove_reference_t<decltype(std::declval<typename E::Line&>().vecOprndAtDC[0])>;

// The constant `k` of line `line`, or null.
template <class E>
auto* ItemAt(int line, int k) {
  auto* ln = dcw::LineAt<E>(line);
  using Item = std::remove_reference_t<decltype(ln->vecOprndAtDC[0])>;
  if (ln == nullptr || k < 0 || static_cast<size_t>(k) >= ln->vecOprndAtDC.size()) return static_cast<Item*>(nullptr);
  return &ln->vecOprndAtDC[static_cast<size_t>(k)];
}

// Appends `n` word records at the next addresses of the line, the jth of value
// valueOf(j), all with the one note.
template <class Line, class ValueOf>
void AddWordRecs(Line& ln, int line, size_t n, const kept::Text<char>& note, ValueOf valueOf) {
  size_t at;
  if (gWalk == nullptr) {
    at = ln.vecWord.size();
  } else {
    at = gWalk->at;
    gWalk->at += n;
  }
  if (ln.vecWord.size() < at + n) ln.vecWord.resize(at + n);
  for (size_t j = 0; j < n; ++j) {
    WordRec& w = ln.vecWord[at + j];
    const int k = static_cast<int>(at + j);
    w.Word = valueOf(j);
    w.RelAdr = ln.RelAdr + k;
    w.AbAdr = ln.AbAdr + k;
    w.Line = line;
    note.SetInto(w.Text);
  }
}

template <class Line>
void AddWordRec(Line& ln, int line, int value, const kept::Text<char>& note) {
  AddWordRecs(ln, line, 1, note, [value](size_t) { return value; });
}

// ---- the kinds ----

template <class E>
int HexOn(typename E::Line* ln, ItemT<E>* item, int line) {
  using Ch = typename E::Char;
  const std::basic_string_view<Ch> t = item->Text;
  unsigned v = 0;
  for (size_t i = 1; i < t.size(); ++i) {
    const Ch c = t[i];
    unsigned d;
    if (c >= Ch('0') && c <= Ch('9')) {
      d = static_cast<unsigned>(c - Ch('0'));
    } else if (c >= Ch('A') && c <= Ch('F')) {
      d = static_cast<unsigned>(c - Ch('A')) + 10;
    } else if (c >= Ch('a') && c <= Ch('f')) {
      d = static_cast<unsigned>(c - Ch('a')) + 10;
    } else {
      break;
    }
    v = ((v << 4) | d) & 0xFFFFu;
  }
  item->WordKazu = 1;
  item->Value = static_cast<int>(v);
  static const kept::Text<Ch> kKind(TX("Hex").Get<Ch>());
  kKind.SetInto(item->DataTypeStrFlag);
  ln->word_kazu += 1;
  if constexpr (E::wide) {
    static const kept::Text<char> kNote("AdrConst of Hex");
    AddWordRec(*ln, line, item->Value, kNote);
  }
  return 0;
}

template <class E>
int HexT(int line, int k) {
  auto* item = ItemAt<E>(line, k);
  return item == nullptr ? 0 : HexOn<E>(dcw::LineAt<E>(line), item, line);
}

template <class E>
void ReportDecRange(TCorrectScode& cs, int line, int k, long long v) {
  using Ch = typename E::Char;
  Say<E>(cs, MsgKind::Note, line, kDecRange[msg::Col(cs)],
         {msg::LineHead<Ch>(cs, MsgKind::Note, line), dcw::Num<Ch>(k + 1), dcw::Num<Ch>(v)},
         Kept{kMsgNote, 3, k, false, {}});
}

template <class E>
int DecOn(TCorrectScode& cs, typename E::Line* ln, ItemT<E>* item, int line, int k) {
  size_t end = 0;
  long long v;
  if constexpr (E::wide) {
    v = plat::ToL32(item->Text.view(), &end, 10);
  } else {
    v = plat::ToL32(item->Text.view(), &end, 10);
  }
  if (v < -32768 || v > 32767) ReportDecRange<E>(cs, line, k, v);
  using Ch = typename E::Char;
  item->WordKazu = 1;
  item->Value = dcw::Word16(v);
  static const kept::Text<Ch> kKind(TX("Dec").Get<Ch>());
  kKind.SetInto(item->DataTypeStrFlag);
  ln->word_kazu += 1;
  if constexpr (E::wide) {
    static const kept::Text<char> kNote("AdrConst of Dec");
    AddWordRec(*ln, line, item->Value, kNote);
  }
  return 0;
}

template <class E>
int DecT(TCorrectScode& cs, int line, int k) {
  auto* item = ItemAt<E>(line, k);
  return item == nullptr ? 0 : DecOn<E>(cs, dcw::LineAt<E>(line), item, line, k);
}

template <class E>
void ReportNoLabel(TCorrectScode& cs, int line, const typename E::Str& t) {
  using Ch = typename E::Char;
  std::wstring subject;
  if constexpr (E::wide) subject = QuoteW(t);
  Say<E>(cs, MsgKind::Error, line, kNoLabel[E::wide ? 0 : 1][msg::Col(cs)],
         {msg::LineHead<Ch>(cs, MsgKind::Error, line), t}, Kept{kMsgError, 0, 0, false, subject});
}

// What an address constant names is in use: another program's name marks that program
// called and the line in use, a label its line.
template <class E>
void MarkNamed(typename E::Line& ln, const AdrNameHit& hit) {
  if (hit.kind == AdrNameKind::kOtherPrg) {
    E::Prgs()[static_cast<size_t>(hit.index)].IsCalled = true;
    ln.LabelInUse = true;
  } else if (auto* target = dcw::LineAt<E>(hit.index)) {
    target->LabelInUse = true;
  }
}

// An address constant is looked up as the address operands are: the names of the
// other programs first, then the labels of the line's own program. A name of another
// program stands for that program's start and marks it called.
template <class E>
int AdrOn(TCorrectScode& cs, typename E::Line* ln, ItemT<E>* item, int line) {
  const std::basic_string_view<typename E::Char> t = item->Text;
  const int prg = E::wide ? GetPrgIndexW(line) : GetPrgIndexA(line);
  AdrNameHit hit;
  if constexpr (E::wide) {
    hit = FindAdrNameW(prg, t);
  } else {
    hit = FindAdrNameA(prg, t);
  }
  if (hit.kind == AdrNameKind::kNone) {
    ReportNoLabel<E>(cs, line, typename E::Str(t));
    return -1;
  }
  MarkNamed<E>(*ln, hit);
  using Ch = typename E::Char;
  item->WordKazu = 1;
  item->Value = dcw::Word16(hit.address);
  ln->word_kazu += 1;
  if constexpr (E::wide) {
    static const kept::Text<Ch> kKind(TX("Label").Get<Ch>());
    static const kept::Text<char> kNote("AdrConst of Label");
    kKind.SetInto(item->DataTypeStrFlag);
    AddWordRec(*ln, line, item->Value, kNote);
  } else {
    static const kept::Text<Ch> kKind(TX("AdrConst").Get<Ch>());
    kKind.SetInto(item->DataTypeStrFlag);
  }
  return 0;
}

template <class E>
int AdrT(TCorrectScode& cs, int line, int k) {
  auto* item = ItemAt<E>(line, k);
  return item == nullptr ? -1 : AdrOn<E>(cs, dcw::LineAt<E>(line), item, line);
}

void ReportZeroCharW(TCorrectScode& cs, int line, int k) {
  CountSaid();
  std::vector<std::wstring> lines =
      msg::FillLines(kZeroCharHead[msg::Col(cs)].w(), {msg::LineHead<wchar_t>(cs, MsgKind::Error, line)}).lines;
  for (std::wstring& s : dcw::EmptyCharSentences(cs, k)) lines.push_back(std::move(s));
  TMsgRecW rec = msg::Record(cs, kMsgError, 0, line, std::wstring(), lines);
  rec.ConstIndex = k;
  msg::ReportLines(cs, MsgKind::Error, plat::ConW(), lines, rec);
}

// A second run over the same constant writes its words into the room the first one
// took.
template <class Item>
int CharWordsT(Item& item) {
  if constexpr (std::is_same_v<Item, ConstItemW>) {
    dcw::CharWordsInto(item.Text, item.vecCharWord);
  } else {
    dcw::CharWordsInto(item.TextW, item.vecCharWord);
  }
  return static_cast<int>(item.vecCharWord.size());
}

// Whether `wide` is the plain text `narrow` widened unit for unit, as the code page
// widens it.
bool WidensTo(std::string_view narrow, std::wstring_view wide) {
  if (narrow.size() != wide.size()) return false;
  for (size_t i = 0; i < narrow.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(narrow[i]);
    if (c == 0 || c >= 0x80 || wide[i] != static_cast<wchar_t>(c)) return false;
  }
  return true;
}

template <class E>
int CharOn(TCorrectScode& cs, typename E::Line* ln, ItemT<E>* item, int line, int k) {
  int n;
  if constexpr (E::wide) {
    n = CountWordKazuAtCharConst_NAW(item->Text);
    CharWordsT(*item);
    static const kept::Text<wchar_t> kKind(L"MoziRetuConst");
    kKind.SetInto(item->DataTypeStrFlag);
  } else {
    // A run over the same constant finds its wide text made already.
    if (!WidensTo(item->Text.view(), item->TextW.view())) item->TextW = MbStrToWStr(item->Text);
    n = CountWordKazuAtCharConst_NAW(item->TextW);
    CharWordsT(*item);
    static const kept::Text<char> kKind("CharConst");
    kKind.SetInto(item->DataTypeStrFlag);
  }
  item->WordKazu = n;
  static const kept::Text<char> kNote(E::wide ? "AdrConst of MoziRetu " : "CharConst");
  const CharWordList& chars = item->vecCharWord;
  AddWordRecs(*ln, line, n > 0 ? static_cast<size_t>(n) : 0, kNote,
              [&chars](size_t j) { return j < chars.size() ? chars[j].Code : 0; });
  ln->word_kazu += n;
  if constexpr (E::wide) {
    if (n == 0) ReportZeroCharW(cs, line, k);
  }
  return n;
}

template <class E>
int CharT(TCorrectScode& cs, int line, int k) {
  auto* item = ItemAt<E>(line, k);
  return item == nullptr ? 0 : CharOn<E>(cs, dcw::LineAt<E>(line), item, line, k);
}

// ---- the walk over a program ----

// Three lines in English whatever the language, on either console.
template <class E>
void ReportEmptyConst(TCorrectScode& cs, int line, int k, std::basic_string_view<typename E::Char> t) {
  using Ch = typename E::Char;
  std::basic_string<Ch> quoted;
  std::wstring subject;
  if constexpr (E::wide) {
    quoted = QuoteW(std::wstring(t));
    subject = quoted;
  } else {
    quoted = QuoteA(std::string(t));
  }
  Say<E>(cs, MsgKind::Error, line, dcw::kEmptyConst[0], {dcw::Num<Ch>(line + 1), quoted, dcw::Ordinal<Ch>(k + 1)},
         Kept{kMsgError, 0, 0, true, subject});
}

void ReportUnknownKindW(TCorrectScode& cs, int line, int k, const std::wstring& t) {
  Say<EngineNWW>(cs, MsgKind::Error, line, kUnknownKind, {std::to_wstring(line + 1), t, GetOrdinalStrW(k + 1)},
                 Kept{kMsgPrgError, -1, 0, false, {}});
}

// The operand text a wide DC line shows: the first n of its constants (those the walk
// passed), each followed by a comma but the last of the line.
template <class Items>
auto Joined(const Items& items, size_t n) {
  std::basic_string<typename decltype(items[0].Text)::value_type> s;
  for (size_t k = 0; k < n; ++k) {
    s += items[k].Text.view();
    if (k + 1 < items.size()) s += ',';
  }
  return s;
}

// Whether `s` is that text, read in place: a line walked again is mostly found as it
// was. A constant is a few characters, fewer than a library call costs.
template <class Items, class Ch>
bool JoinedIs(std::basic_string_view<Ch> s, const Items& items, size_t n) {
  const auto* item = items.begin();
  const auto* const all = items.end();
  const auto* const upto = item + n;
  const Ch* at = s.data();
  const Ch* const stop = at + s.size();
  for (; item != upto; ++item) {
    const std::basic_string_view<Ch> t = item->Text.view();
    if (static_cast<size_t>(stop - at) < t.size()) return false;
    for (const Ch c : t) {
      if (*at++ != c) return false;
    }
    if (item + 1 != all && (at == stop || *at++ != Ch(','))) return false;
  }
  return at == stop;
}

// The words of one DC line, made afresh. The narrow members give up on the program at
// the first constant they cannot place (-1), silently: the constant checks have
// reported it before. An empty constant those checks pass; it ends its line, reported
// and counted, in every member.
template <class E>
int LineWords(TCorrectScode& cs, typename E::Line& ln, int line, DcWalk& walk) {
  using Ch = typename E::Char;
  ln.word_kazu = 0;
  walk.at = 0;
  // What the line keeps of its records when it is left, by any way.
  struct Trim {
    WordList& words;
    const size_t& at;
    ~Trim() {
      if (words.size() > at) words.resize(at);
    }
  } trim{ln.vecWord, walk.at};
  int words = 0;
  int handled = 0;
  const int items = static_cast<int>(ln.vecOprndAtDC.size());
  // Room for the words at once: a character constant makes at most one word a
  // character between its apostrophes, any other one word.
  size_t room = 0;
  for (const auto& item : ln.vecOprndAtDC) {
    const std::basic_string_view<Ch> t = item.Text;
    room += t.size() >= 2 && t[0] == Ch('\'') ? t.size() - 2 : 1;
  }
  if (ln.vecWord.capacity() < room) ln.vecWord.reserve(room);
  for (int k = 0; k < items; ++k) {
    // The constant's text stays as it is while its words are made.
    auto& item = ln.vecOprndAtDC[static_cast<size_t>(k)];
    const std::basic_string_view<Ch> t = item.Text;
    const Kind kind = dcw::KindOf<Ch>(t);
    // The wide member takes "#" alone and a lone sign for empty too; the narrow ones
    // read "#" alone as a Hex of 0 and refuse a lone sign below.
    if (E::wide ? dcw::IsEmptyConst<Ch>(t) : t.empty()) {
      ReportEmptyConst<E>(cs, line, k, t);
      break;
    }
    if constexpr (E::wide) {
      switch (kind) {
        case Kind::kHex: HexOn<E>(&ln, &item, line); words += 1; break;
        case Kind::kChar: words += CharOn<E>(cs, &ln, &item, line, k); break;
        case Kind::kDec:
        case Kind::kSignNonDigit: DecOn<E>(cs, &ln, &item, line, k); words += 1; break;
        case Kind::kAdr: AdrOn<E>(cs, &ln, &item, line); words += 1; break;
        case Kind::kOther: ReportUnknownKindW(cs, line, k, std::wstring(t)); break;
      }
    } else {
      switch (kind) {
        case Kind::kHex: HexOn<E>(&ln, &item, line); words += 1; break;
        case Kind::kChar: words += CharOn<E>(cs, &ln, &item, line, k); break;
        case Kind::kDec: DecOn<E>(cs, &ln, &item, line, k); words += 1; break;
        case Kind::kAdr: AdrOn<E>(cs, &ln, &item, line); words += 1; break;
        case Kind::kSignNonDigit:
        case Kind::kOther: return -1;
      }
    }
    ++handled;
  }
  ln.OprndKazu = handled;
  ln.word_kazu = words;
  if constexpr (E::wide) {
    if (!JoinedIs(ln.OprndComStr.view(), ln.vecOprndAtDC, static_cast<size_t>(handled))) {
      ln.OprndComStr = Joined(ln.vecOprndAtDC, static_cast<size_t>(handled));
    }
  }
  return 0;
}

// The link's run over a wide DC line that the checks' run passed without a word said:
// it leaves the line as the whole run over it would, by what that run made of it. The
// constants, their kinds, values and character words, the words and their notes are
// what they were; the words follow the line's address, laid since; the address
// constants take their names' addresses, final now; the operand text is the constants
// joined. False where the line is not as that run left it or a name is not found: then
// the whole run makes the line afresh over what this one wrote.
template <class E>
bool Relaid(typename E::Line& ln, int line) {
  using Ch = typename E::Char;
  auto& items = ln.vecOprndAtDC;
  size_t words = 0;
  for (const auto& item : items) words += item.WordKazu > 0 ? static_cast<size_t>(item.WordKazu) : 0;
  if (words != ln.vecWord.size() || ln.word_kazu != static_cast<int>(words) ||
      ln.OprndKazu != static_cast<int>(items.size())) {
    return false;
  }
  int prg = -1;
  size_t at = 0;
  for (auto& item : items) {
    const std::basic_string_view<Ch> t = item.Text;
    if (dcw::KindOf<Ch>(t) == Kind::kAdr) {
      if (prg < 0) prg = GetPrgIndexW(line);
      const AdrNameHit hit = FindAdrNameW(prg, t);
      if (hit.kind == AdrNameKind::kNone || item.WordKazu != 1) return false;
      MarkNamed<E>(ln, hit);
      item.Value = dcw::Word16(hit.address);
      ln.vecWord[at].Word = item.Value;
    } else {
      // The character words are made afresh with no address of their own.
      for (CharWordItem& cw : item.vecCharWord) cw.AbAdr = 0;
    }
    at += static_cast<size_t>(item.WordKazu);
  }
  for (size_t j = 0; j < ln.vecWord.size(); ++j) {
    ln.vecWord[j].RelAdr = ln.RelAdr + static_cast<int>(j);
    ln.vecWord[j].AbAdr = ln.AbAdr + static_cast<int>(j);
  }
  if (!JoinedIs(ln.OprndComStr.view(), items, items.size())) ln.OprndComStr = Joined(items, items.size());
  return true;
}

#ifndef NDEBUG
// The whole run over the line, taken after Relaid, says nothing and changes nothing. It
// only compares: what it would say is held from the console, so that a message the
// link dropped shows in every build, here as a failed assertion.
template <class E>
bool RelaidAsWalked(TCorrectScode& cs, typename E::Line& ln, int line, DcWalk& walk) {
  using Ln = typename E::Line;
  const auto sameWords = [](const WordList& a, const WordList& b) {
    if (a.size() != b.size()) return false;
    for (size_t j = 0; j < a.size(); ++j) {
      if (a[j].Word != b[j].Word || a[j].RelAdr != b[j].RelAdr || a[j].AbAdr != b[j].AbAdr || a[j].Line != b[j].Line ||
          a[j].Text.view() != b[j].Text.view()) {
        return false;
      }
    }
    return true;
  };
  const auto sameItems = [](const auto& a, const auto& b) {
    if (a.size() != b.size()) return false;
    for (size_t k = 0; k < a.size(); ++k) {
      if (a[k].Text.view() != b[k].Text.view() || a[k].WordKazu != b[k].WordKazu || a[k].Value != b[k].Value ||
          a[k].DataTypeStrFlag.view() != b[k].DataTypeStrFlag.view() ||
          a[k].vecCharWord.size() != b[k].vecCharWord.size()) {
        return false;
      }
      for (size_t j = 0; j < a[k].vecCharWord.size(); ++j) {
        if (a[k].vecCharWord[j].Code != b[k].vecCharWord[j].Code ||
            a[k].vecCharWord[j].AbAdr != b[k].vecCharWord[j].AbAdr) {
          return false;
        }
      }
    }
    return true;
  };
  const Ln before = ln;
  const int said = walk.said;
  const msg::SilentLook look(cs);
  LineWords<E>(cs, ln, line, walk);
  return look.Silent() && walk.said == said && sameWords(before.vecWord, ln.vecWord) &&
         sameItems(before.vecOprndAtDC, ln.vecOprndAtDC) && before.word_kazu == ln.word_kazu &&
         before.OprndKazu == ln.OprndKazu && before.OprndComStr.view() == ln.OprndComStr.view() &&
         before.LabelInUse == ln.LabelInUse;
}
#endif

// The checks' run (`link` false) and the link's over a program. The checks' run of a
// wide engine notes, from the first program on, each DC line it passed without a word
// said; the link's run takes such a line by Relaid.
template <class E, bool link>
int SetMryInAtDC_T(TCorrectScode& cs, int prg) {
  int first = 0;
  int last = 0;
  if (!dcw::PrgLines<E>(prg, first, last)) return 0;
  AdrNameScope scope(E::wide, prg);
  DcWalk walk;
  struct WalkOn {
    explicit WalkOn(DcWalk* w) : outer(gWalk) { gWalk = w; }
    ~WalkOn() { gWalk = outer; }
    DcWalk* outer;
  } on(&walk);
  auto& lines = E::Lines();
  auto& quiet = cs.DcQuiet;
  if constexpr (E::wide && !link) {
    if (prg == 0 || quiet.size() != lines.size()) quiet.assign(lines.size(), false);
  }
  // Most lines of a program are no DC line.
  for (int line = dcw::NextLineOf(lines, first, last, kOpNrDC, "DC"); line < last;
       line = dcw::NextLineOf(lines, line + 1, last, kOpNrDC, "DC")) {
    auto& ln = lines[static_cast<size_t>(line)];
    if constexpr (E::wide && link) {
      if (static_cast<size_t>(line) < quiet.size() && quiet[static_cast<size_t>(line)] && Relaid<E>(ln, line)) {
        assert(RelaidAsWalked<E>(cs, ln, line, walk) && "the link's DC words differ from the whole run's");
        continue;
      }
    }
    const int said = walk.said;
    if (LineWords<E>(cs, ln, line, walk) < 0) return -1;
    if constexpr (E::wide && !link) {
      if (static_cast<size_t>(line) < quiet.size()) quiet[static_cast<size_t>(line)] = walk.said == said;
    }
  }
  return 0;
}

}  // namespace

int SetMryInAtDC_NW(TCorrectScode& cs, int prg) { return SetMryInAtDC_T<EngineNWW, false>(cs, prg); }
int SetMryInAtDCLinkNW(TCorrectScode& cs, int prg) { return SetMryInAtDC_T<EngineNWW, true>(cs, prg); }
int SetMryInAtDC_NA(int prg) { return SetMryInAtDC_T<EngineNA, false>(*CorrectScodeP, prg); }
int SetMryInAtDC_APCS(int prg) { return SetMryInAtDC_T<EngineAP, false>(*CorrectScodeP, prg); }

int CkCharConstAtDCandMryInNW(TCorrectScode& cs, int line, int k) { return CharT<EngineNWW>(cs, line, k); }
int CkAdrConstAtDCandMryInNW(TCorrectScode& cs, int line, int k) { return AdrT<EngineNWW>(cs, line, k); }
int HexAtDCandMryInNW(int line, int k) { return HexT<EngineNWW>(line, k); }
int CkDecAtDCandMryInNW(TCorrectScode& cs, int line, int k) { return DecT<EngineNWW>(cs, line, k); }

int CkCharConstAtDCandMryInA(int line, int k) { return CharT<EngineNA>(*CorrectScodeP, line, k); }
int HexAtDCandMryInA(int line, int k) { return HexT<EngineNA>(line, k); }
int CkAdrConstAtDCandMryInAP(TCorrectScode& cs, int line, int k) { return AdrT<EngineAP>(cs, line, k); }
int CkAdrConstAtDCandMryInNA(TCorrectScode& cs, int line, int k) { return AdrT<EngineNA>(cs, line, k); }
int CkDecAtDCandMryInAP(int line, int k) { return DecT<EngineAP>(*CorrectScodeP, line, k); }
int CkDecAtDCandMryInNA(int line, int k) { return DecT<EngineNA>(*CorrectScodeP, line, k); }

int CharConstToWordsW(ConstItemW& item) { return CharWordsT(item); }
int GetCharConstMozi(ConstItemA& item) { return CharWordsT(item); }
