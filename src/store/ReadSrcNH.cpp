// The NH reader: at most 310 lines of a source file, each kept as a row of at most
// 79 bytes in the engine data's raw rows, with the end marks the NH passes look for.
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Console.h"
#include "platform/Files.h"
#include "platform/Locale.h"
#include "store/EngineData.h"
#include "store/MsgKit.h"
#include "store/ReadSrc.h"
#include "store/TextHelpers.h"

namespace {

// One line as the NH reader sees it: its bytes, in the text read, and whether a LF
// ended it. A file of far too many lines is refused without a copy of any line.
struct NhLine {
  std::string_view text;
  bool hasLf = false;
  int Length() const { return static_cast<int>(text.size()) + (hasLf ? 1 : 0); }
};

std::vector<NhLine> NhLines(std::string_view text) {
  std::vector<NhLine> lines;
  lines.reserve(CountTextModeLines(text));
  size_t start = 0;
  while (start < text.size()) {
    size_t lf = text.find('\n', start);
    if (lf == std::string_view::npos) {
      lines.push_back({text.substr(start), false});
      break;
    }
    lines.push_back({text.substr(start, lf - start), true});
    start = lf + 1;
  }
  return lines;
}

// %1 the characters in the line, %2 the most that are read. [language]
const msg::Tx kLongLineTx[2] = {
    TX("一行の中に %1 文字ある。 ソースコード一行の制限文字数 %2 文字（独自仕様）を超えている。 "
       "エラーにはなりませんが、制限文字数以上は読み込みません。 "),
    TX("There are %1 characters in the line. The assembler does not read more than %2 characters in a line. "
       "(Spec. of plenkor): This could cause an error to assemble the line. "),
};
// %1 the most lines a file may have, %2 the lines of this one. [language]
const msg::Tx kTooManyLinesTx[2] = {
    TX("ソースコードのおおよその制限（一つのファイルにつき） %1行 を超えています。行数を減らす工夫をしてご利用ください。 "),
    TX("There is a limitation to the number of the lines in a source code file. The maximum is %1 lines in a file. "
       "There are %2 lines in your source code. You are expected to decrease the lines in your file. "),
};
// %1 the file's name. The first two lines in both languages. [language]
const msg::Tx kNotOpenedTx[2] = {
    TX("5BD36104: Fail to open %1\n5BD32222: Fail to open %1\n\n'%1' を開くことができません。 "
       "ミススペル あるいは ファイルが存在しない。"),
    TX("5BD36104: Fail to open %1\n5BD32222: Fail to open %1\n\nThe file %1 does not open. Misspellings?\n"
       "Or the file does not exist there."),
};
const msg::Tx kReadingTx[2] = {TX("\n'%1' を読み込みます。"), TX("\nReading %1.")};

void WarnLongLine(const TEngineData& ed, int lineIndex, int length) {
  plat::ConA() << msg::LineHead<char>(ed, MsgKind::Warning, lineIndex) +
                      msg::Fill(kLongLineTx[msg::Col(ed)].a(), {IntToStrA(length), IntToStrA(kNhWarnLineLen)})
               << std::endl;
}

// No line end follows: the next text continues the line.
void NoteTooManyLines(const TEngineData& ed, int n) {
  plat::ConA() << msg::KindHead<char>(ed, MsgKind::Memo) +
                      msg::Fill(kTooManyLinesTx[msg::Col(ed)].a(), {IntToStrA(kNhMaxSrcLines), IntToStrA(n)})
               << std::flush;
}

void ReportNotOpened(const TEngineData& ed, const std::string& name) {
  plat::ConA() << msg::Fill(kNotOpenedTx[msg::Col(ed)].a(), {plat::NarrowName(name)}) << std::endl;
}

// A line end left at the end of a row (LF, CR LF or a lone CR) goes; the row is
// zero-filled behind its text.
void CloseRow(char (&row)[81]) {
  size_t len = strnlen(row, sizeof row);
  if (len > 0 && row[len - 1] == '\n') --len;
  if (len > 0 && row[len - 1] == '\r') --len;
  std::memset(row + len, 0, sizeof row - len);
}

}  // namespace

int OpenFileChH_TPO(TEngineData& ed, const std::string& fname) {
  plat::SetUserLocale();
  DropDetectedBytes(ed);
  plat::ConA() << msg::Fill(kReadingTx[msg::Col(ed)].a(), {plat::NarrowName(fname)}) << std::endl;

  std::string text;
  const plat::FileRead read = plat::ReadTextFile(fname, text);
  if (read == plat::FileRead::TooLarge || read == plat::FileRead::ReadError) {
    // Like a file of too many lines: said once, and the rows keep what they held.
    ReportUnreadA(ed, fname, read);
    return 1;
  }
  const bool opened = read == plat::FileRead::Ok;
  std::vector<NhLine> lines;
  if (opened) {
    lines = NhLines(text);
    // Only the first long line of a file is reported.
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].Length() > kNhWarnLineLen) {
        WarnLongLine(ed, static_cast<int>(i), lines[i].Length());
        break;
      }
    }
    if (lines.size() > static_cast<size_t>(kNhMaxSrcLines)) {
      NoteTooManyLines(ed, static_cast<int>(lines.size()));
      return 1;
    }
  } else {
    ReportNotOpened(ed, fname);
  }

  const int n = static_cast<int>(lines.size());
  SetMaxLineKazuAText(ed, n);

  for (int i = 0; i < n; ++i) {
    char(&row)[81] = ed.ChHLineRaw[i];
    std::memset(row, 0, sizeof row);
    const NhLine& l = lines[static_cast<size_t>(i)];
    std::string kept(l.text.substr(0, kNhKeptChars));
    if (l.hasLf && kept.size() < static_cast<size_t>(kNhKeptChars)) kept.push_back('\n');
    std::memcpy(row, kept.data(), kept.size());
    ed.LineNrN[i] = i;
  }
  if (!fname.empty()) ed.SrcFilenameChHN = fname;

  std::memset(ed.ChHLineRaw[n], 0, sizeof ed.ChHLineRaw[n]);
  ed.ChHLineRaw[n + 1][0] = static_cast<char>(0xFF);
  ed.LineNrN[n + 1] = -1;
  for (int i = 0; i <= n; ++i) CloseRow(ed.ChHLineRaw[i]);
  return opened ? 0 : -1;
}
