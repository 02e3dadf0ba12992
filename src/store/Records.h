// One source line in every state the passes give it, and the items the assembler
// makes of it. The narrow records serve AP and NA, the wide ones NaW, NWW and WP.
// Records own everything by value: copying a record copies its buffers.
#pragma once
#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/CompactStr.h"
#include "store/LargeAlloc.h"
#include "store/LeanVec.h"
#include "store/TextPool.h"

// Made one or two a line by the checks and again by the link: making one only zeroes
// it, in place, so a list of them grows without a call per record.
struct WordRec {
  int Word = 0;
  int RelAdr = 0;
  int AbAdr = 0;
  int Line = 0;
  // Most words of a file carry no note or the same few notes: a compact text keeps the
  // record at 24 bytes.
  CompactStr<char> Text;
};

// The words of a line: one or two records on most lines, made by the checks for every
// line, so their blocks come from the text pool rather than the heap.
using WordList = std::vector<WordRec, textpool::Allocator<WordRec>>;

struct CharWordItem {
  int Code = 0;   // the character's UTF-16 code, the value of the word
  int AbAdr = 0;  // absolute address of the word
};

// The words of a character constant, from the text pool as the word list is.
using CharWordList = std::vector<CharWordItem, textpool::Allocator<CharWordItem>>;

struct ConstItemA {
  CompactStr<char> Text;
  CompactStr<wchar_t> TextW;
  int WordKazu = 0;
  int Value = 0;
  int RelAdr = 0;
  int AbAdr = 0;
  CharWordList vecCharWord;
  CompactStr<char> DataTypeStrFlag;
  void Clear();
};

struct ConstItemW {
  CompactStr<wchar_t> Text;
  int WordKazu = 0;
  int Value = 0;
  CharWordList vecCharWord;
  CompactStr<wchar_t> DataTypeStrFlag;
};

struct LiteralItemW {
  CompactStr<wchar_t> Text;
  int WordKazu = 0;
  int Value = 0;
  int RelAdr = 0;
  int AbAdr = 0;
  CompactStr<char> KindStr;
  CharWordList vecCharWord;
};

// The numbers the opcode check gives DC and DS lines (OpNr below): analysis/OpNumber.h
// numbers the opcodes and holds these two to its list, so that a floor below it can look
// for such lines by number too.
inline constexpr uint8_t kOpNrDC = 27;
inline constexpr uint8_t kOpNrDS = 28;

// The operand field: the text copied into the operand rows holds at most
// kFixedOprndRoom - 25 characters and each operand row kFixedOprndRoom - 1; the passes
// that fill them check these limits.
inline constexpr size_t kFixedOprndRoom = 250;

// The fields both line records share. Every text is a CompactStr, and the numbers stand
// together so that no padding falls between them: a record of 20,000 lines is written
// through when the file is read, so each byte of it costs. The
// operand rows of NA/NaW/NWW (...ChH) and the operand buffers of AP/WP (...ChHP) are
// texts too; "allocating" a buffer empties it, its room is no limit.
template <class Ch>
struct SrcDataCore {
  using Str = std::basic_string<Ch>;
  using View = std::basic_string_view<Ch>;
  using Text = CompactStr<Ch>;

  Text SrcStr;
  Text WorkStr;
  Text KeptStr;
  int RelAdr = 0;
  int AbAdr = 0;
  Text LabelStr;
  Text OpStr;
  Text RestStr;
  Text OprndComStr;
  Text OprndComChH;
  Text OprndComChHP;
  size_t OprndComLen = 0;
  Text Oprnd1ChH, Oprnd2ChH, Oprnd3ChH, Oprnd4ChH;
  Text Oprnd1ChHP, Oprnd2ChHP, Oprnd3ChHP, Oprnd4ChHP;
  Text Oprnd1Str, Oprnd2Str, Oprnd3Str, Oprnd4Str;
  Text Split1Str, Split2Str, Split3Str;
  Text ComStr;
  int PrgIndex = 0;
  int OprndKazu = 0;
  int word_kazu = 0;
  int FirstWord = 0;
  int SecondWord = 0;
  bool LabelInUse = false;
  // The opcode's number as the opcode check found it (analysis/OpNumber.h), 0 where not
  // known; it lies in the room the numbers above leave before the word list.
  uint8_t OpNr = 0;
  WordList vecWord;

  // Whether the opcode is `mnemonic`, of number `nr`: a line the opcode check numbered
  // answers by its number (no pass after that check changes a mnemonic), any other by
  // its text.
  bool OpIs(uint8_t nr, std::string_view mnemonic) const {
    const auto byText = [&] {
      const View t = OpStr.view();
      if (t.size() != mnemonic.size()) return false;
      for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] != Ch(mnemonic[i])) return false;
      }
      return true;
    };
    const bool is = OpNr != 0 ? OpNr == nr : byText();
    assert(is == byText() && "the opcode changed after it was numbered");
    return is;
  }

  // Slots 1 to 4 by number, for passes that walk them.
  Text& OprndChH(int k);
  Text& OprndChHP(int k);

  int NewOprndComChHP(View place);
  int NewOprnd1ChHP(unsigned n, View place) { return NewOprndBuf(Oprnd1ChHP, n, place); }
  int NewOprnd2ChHP(unsigned n, View place) { return NewOprndBuf(Oprnd2ChHP, n, place); }
  int NewOprnd3ChHP(unsigned n, View place) { return NewOprndBuf(Oprnd3ChHP, n, place); }
  int NewOprnd4ChHP(unsigned n, View place) { return NewOprndBuf(Oprnd4ChHP, n, place); }

 protected:
  SrcDataCore() = default;
  static int NewOprndBuf(Text& buf, unsigned n, View place);
};

// Most lines have no literal and are no DC line: these lists cost one pointer each.
struct SrcDataA : SrcDataCore<char> {
  LeanVec<ConstItemA> vecLiteral;
  LeanVec<ConstItemA> vecOprndAtDC;
};

struct SrcDataW : SrcDataCore<wchar_t> {
  LeanVec<LiteralItemW> vecLiteral;
  LeanVec<ConstItemW> vecOprndAtDC;
};

// The line vectors of a file: see store/LargeAlloc.h.
using SrcLinesA = std::vector<SrcDataA, LargeAllocator<SrcDataA>>;
using SrcLinesW = std::vector<SrcDataW, LargeAllocator<SrcDataW>>;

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
