// One source line in every state the passes give it, and the items the assembler
// makes of it. The narrow records serve AP and NA, the wide ones NaW, NWW and WP.
// Records own everything by value: copying a record copies its buffers.
#pragma once
#include <array>
#include <string>
#include <vector>

struct WordRec {
  WordRec();
  int Word = 0;
  int RelAdr = 0;
  int AbAdr = 0;
  int Line = 0;
  std::string Text;
};

struct CharWordItem {
  int Code = 0;   // the character's UTF-16 code, the value of the word
  int AbAdr = 0;  // absolute address of the word
};

struct ConstItemA {
  std::string Text;
  std::wstring TextW;
  int WordKazu = 0;
  int Value = 0;
  int RelAdr = 0;
  int AbAdr = 0;
  std::vector<CharWordItem> vecCharWord;
  std::string DataTypeStrFlag;
  void Clear();
};

struct ConstItemW {
  std::wstring Text;
  int WordKazu = 0;
  int Value = 0;
  std::vector<CharWordItem> vecCharWord;
  std::wstring DataTypeStrFlag;
};

struct LiteralItemW {
  std::wstring Text;
  int WordKazu = 0;
  int Value = 0;
  int RelAdr = 0;
  int AbAdr = 0;
  std::string KindStr;
  std::vector<CharWordItem> vecCharWord;
};

// An owned heap buffer of characters; empty stands for "no buffer" (null).
template <class Ch>
using HeapChars = std::vector<Ch>;

inline constexpr size_t kFixedOprndRoom = 250;

// The fields both line records share, in their declared order.
template <class Ch>
struct SrcDataCore {
  using Str = std::basic_string<Ch>;
  using Fixed = std::array<Ch, kFixedOprndRoom>;

  Str SrcStr;
  Str WorkStr;
  Str KeptStr;
  int RelAdr = 0;
  int AbAdr = 0;
  int PrgIndex = 0;
  Str LabelStr;
  Str OpStr;
  bool LabelInUse = false;
  Str RestStr;
  Str OprndComStr;
  Fixed OprndComChH{};
  HeapChars<Ch> OprndComChHP;
  size_t OprndComLen = 0;
  Fixed Oprnd1ChH{}, Oprnd2ChH{}, Oprnd3ChH{}, Oprnd4ChH{};
  HeapChars<Ch> Oprnd1ChHP, Oprnd2ChHP, Oprnd3ChHP, Oprnd4ChHP;
  Str Oprnd1Str, Oprnd2Str, Oprnd3Str, Oprnd4Str;
  Str Split1Str, Split2Str, Split3Str;
  Str ComStr;
  int OprndKazu = 0;
  int word_kazu = 0;
  int FirstWord = 0;
  int SecondWord = 0;
  std::vector<WordRec> vecWord;

  // Slots 1 to 4 by number, for passes that walk them.
  Fixed& OprndChH(int k);
  HeapChars<Ch>& OprndChHP(int k);

  int NewOprndComChHP(Str place);
  int NewOprnd1ChHP(unsigned n, Str place) { return NewOprndBuf(Oprnd1ChHP, n, place); }
  int NewOprnd2ChHP(unsigned n, Str place) { return NewOprndBuf(Oprnd2ChHP, n, place); }
  int NewOprnd3ChHP(unsigned n, Str place) { return NewOprndBuf(Oprnd3ChHP, n, place); }
  int NewOprnd4ChHP(unsigned n, Str place) { return NewOprndBuf(Oprnd4ChHP, n, place); }

 protected:
  SrcDataCore();
  static int NewOprndBuf(HeapChars<Ch>& buf, unsigned n, const Str& place);
};

struct SrcDataA : SrcDataCore<char> {
  SrcDataA();
  std::vector<ConstItemA> vecLiteral;
  std::vector<ConstItemA> vecOprndAtDC;
};

struct SrcDataW : SrcDataCore<wchar_t> {
  SrcDataW();
  std::vector<LiteralItemW> vecLiteral;
  std::vector<ConstItemW> vecOprndAtDC;
};

struct PrgDataA {
  int AbAdrAtStart = 0;
  int LiteAbAdr = 0;
  int LastAbAdr = 0;
  std::string PrgName;
  bool IsCalled = false;
  int StartLine = 0;
  int EndLine = 0;
  int PrgSize = 0;
  int GetAbAdrAtStart() const;
};

struct PrgDataW {
  int PrgSize = 0;
  int AbAdrAtStart = 0;
  int LiteAbAdr = 0;
  int LastAbAdr = 0;
  std::wstring PrgName;
  bool IsCalled = false;
  int StartLine = 0;
  int EndLine = 0;
  int GetAbAdrAtStart() const;
};

// The text of a fixed or heap character buffer up to its terminator.
template <class Ch, class Buf>
std::basic_string<Ch> BufText(const Buf& buf) {
  std::basic_string<Ch> s;
  for (Ch c : buf) {
    if (c == Ch(0)) break;
    s.push_back(c);
  }
  return s;
}

// Stores a text into a fixed buffer, cut to fit with its terminator.
template <class Ch, size_t N>
void SetFixedText(std::array<Ch, N>& buf, const std::basic_string<Ch>& text) {
  size_t n = text.size() < N - 1 ? text.size() : N - 1;
  for (size_t i = 0; i < n; ++i) buf[i] = text[i];
  for (size_t i = n; i < N; ++i) buf[i] = Ch(0);
}
