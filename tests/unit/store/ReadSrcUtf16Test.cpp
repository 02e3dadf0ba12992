// The UTF-16 reader looks only at the CRs of the text for line ends: a CR that no LF
// follows, wherever it stands, stays in its line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Console.h"
#include "store/BasicData.h"
#include "store/EngineData.h"
#include "store/MoziCode/MoziCode.h"
#include "StoreTestUtil.h"

namespace {

class ReadSrcUtf16 : public storetest::StoreTest {
 protected:
  storetest::TempDir dir;
};

// Little-endian bytes of the text, the mark first.
std::string Utf16Le(const std::wstring& text) {
  std::string b("\xFF\xFE", 2);
  for (wchar_t c : text) {
    b += static_cast<char>(c & 0xFF);
    b += static_cast<char>((c >> 8) & 0xFF);
  }
  return b;
}

// Reads the text as a UTF-16 file in a wide engine.
void ReadUtf16(storetest::TempDir& dir, const std::wstring& text) {
  const std::string f = dir.Write("u16.cas", Utf16Le(text));
  plat::ConCapture quiet;
  EngineDataP->DetMoziCodeOfSrcFile(f);
  ASSERT_EQ(MoziCodeP->CodePage, 1200);
  EXPECT_EQ(EngineDataP->OpenFileUTF16toVecW(f), 0);
}

}  // namespace

TEST_F(ReadSrcUtf16, LinesEndOnlyAtCrLfWhereverTheCrsStand) {
  using W = std::vector<std::wstring>;
  struct Case {
    std::wstring text;
    W lines;
  } cases[] = {
      {L"A\r", W{L"A\r"}},
      {L"\r", W{L"\r"}},
      {L"A\r\r\nB", W{L"A\r", L"B"}},
      {L"\r\n\r\n", W{L"", L"", L""}},
      {L"A\r\nB\rC\r\n", W{L"A", L"B\rC", L""}},
      {L"A\r\xFFFF\nB", W{L"A\r"}},
      {L"LD GR1\r\nラベル\tDC 1\r\n\rEND", W{L"LD GR1", L"ラベル\tDC 1", L"\rEND"}},
  };
  for (const auto& c : cases) {
    ReadUtf16(dir, c.text);
    W lines;
    for (const auto& l : BasicDataP->vecSrcW) lines.push_back(l.SrcStr);
    EXPECT_EQ(lines, c.lines) << storetest::U8(c.text);
  }
}

// The reader's facts are of the units it cut its lines from: a character after the
// end mark 0xFFFF, or a byte of a unit above 0x7F, is none of a line's.
TEST_F(ReadSrcUtf16, WhatTheReaderFindsAbsentNoLineHolds) {
  struct Case {
    std::wstring text;
    bool noTab, noSemicolon;
  } cases[] = {
      {L"LD GR1\r\nラベル DC 1", true, true},
      {L"LD GR1\r\nラベル\tDC 1", false, true},
      {L"LD GR1 ;X\r\nEND", true, false},
      {L"A\r\xFFFF\n;\tB", true, true},
      {L"\x3B09\r\n\x093B", true, true},
  };
  for (const auto& c : cases) {
    ReadUtf16(dir, c.text);
    EXPECT_EQ(BasicDataP->factsSrcW.noTab, c.noTab) << storetest::U8(c.text);
    EXPECT_EQ(BasicDataP->factsSrcW.noSemicolon, c.noSemicolon) << storetest::U8(c.text);
  }
}
