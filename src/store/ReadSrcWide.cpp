// The readers of the wide engines: UTF-16 files with a byte-order mark, and UTF-8 or
// CP932 files as the encoding detection decided.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Console.h"
#include "platform/Files.h"
#include "platform/Locale.h"
#include "store/BasicData.h"
#include "store/EngineData.h"
#include "store/MoziCode/MoziCode.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"
#include "store/ReadSrc.h"
#include "store/ReadSrcScan.h"
#include "store/TextHelpers.h"

namespace {

// The two lines of the record of a file that does not open; %1 its quoted name.
// [language][line]
const msg::Tx kNotOpenedTx[2][2] = {
    {TX("%1 (binary mode)を開くことができません。 "), TX("ミススペル あるいは ファイルが存在しない。 *")},
    {TX("The file %1 does not open on binary mode. \n"), TX("Misspellings?  \nOr the file does not exist there. *")},
};

// Printed at once and kept as an error record; no counter changes.
void ReportWideOpenFailure(const TEngineData& ed, const std::string& fname) {
  const std::wstring quoted = QuoteW(plat::WideName(fname));
  const msg::Tx(&t)[2] = kNotOpenedTx[msg::Col(ed)];
  const std::wstring first = msg::Fill(t[0].w(), {quoted});
  const std::wstring second = t[1].w();
  plat::ConW() << L"\n" << first << second << std::endl;

  TMsgRecW rec = msg::Record(ed, kMsgError, 0, 0, quoted, {first, second});
  rec.TrailerA = GetEmptyStr("ReadSrcWide.cpp", "ReportWideOpenFailure", "");
  MsgStoreP->Append(rec);
}

void ReportWideFailure(const TEngineData& ed, const std::string& fname, plat::FileRead why) {
  if (why == plat::FileRead::NotFound) {
    ReportWideOpenFailure(ed, fname);
  } else {
    ReportUnreadW(ed, fname, why);
  }
}

void AppendLineW(auto& lines, std::wstring_view text) { lines.emplace_back().SrcStr = text; }


}  // namespace

int TEngineData::OpenFileUTF16toVecW(const std::string& fname) {
  plat::SetUserLocale();
  DropDetectedBytes(*this);
  plat::FileBytes bytes;
  const plat::FileRead read = plat::ReadBinaryFile(fname, bytes);
  if (read != plat::FileRead::Ok) {
    ReportWideFailure(*this, fname, read);
    return -4;
  }
  auto& lines = FreshLinesW(*BasicDataP);

  int cp = MoziCodeP->CodePage;
  if (cp != 1200 && cp != 1201) msg::Note(plat::ConA(), std::string_view("Prg. Else Error: "));
  // An odd last byte makes no unit. Any code page but big-endian reads little-endian.
  std::wstring units = plat::Utf16BytesToWide(bytes, cp == 1201);

  // Unit 0 is the byte-order mark; a unit 0xFFFF in the file ends the text there.
  std::wstring_view text = units.size() > 1 ? std::wstring_view(units).substr(1) : std::wstring_view();
  text = text.substr(0, text.find(static_cast<wchar_t>(0xFFFF)));

  // Only a CR followed by LF ends a line; the rest after the last pair is one more
  // line, empty when the file ends with CR LF. The search goes from CR to CR.
  ReserveLines(lines, static_cast<size_t>(std::count(text.begin(), text.end(), L'\n')) + 1);
  size_t start = 0;
  for (size_t cr = text.find(L'\r'); cr != std::wstring_view::npos && cr + 1 < text.size();
       cr = text.find(L'\r', cr + 1)) {
    if (text[cr + 1] == L'\n') {
      AppendLineW(lines, text.substr(start, cr - start));
      start = cr + 2;
      ++cr;
    }
  }
  AppendLineW(lines, text.substr(start));
  BasicDataP->factsSrcW = FactsOfText(text);
  return 0;
}

int TEngineData::OpenFileUTF8toVecW(const std::string& fname) {
  plat::SetUserLocale();
  plat::FileBytes text;
  const plat::FileRead read =
      TakeDetectedText(*this, fname, text) ? plat::FileRead::Ok : plat::ReadTextFile(fname, text);
  if (read != plat::FileRead::Ok) {
    ReportWideFailure(*this, fname, read);
    return -3;
  }
  auto& lines = FreshLinesW(*BasicDataP);
  const SrcTextFacts known = FactsOfText(std::string_view(text));

  // The first line of a marked file carries the mark and is read apart.
  std::string_view rest = text;
  std::string_view first;
  const bool marked = !MoziCodeP->BomHexStr.empty() && !rest.empty();
  if (marked) {
    const size_t lf = rest.find('\n');
    first = rest.substr(0, lf);
    rest = lf == std::string_view::npos ? std::string_view() : rest.substr(lf + 1);
  }
  // A text of ASCII bytes without NUL (nearly every source) needs no test per line.
  const TextModeFacts facts = ScanTextMode(rest);
  ReserveLines(lines, facts.lines + (marked ? 1 : 0));
  if (marked) AppendLineW(lines, Utf8ToWStr(first.size() > 3 ? std::string(first.substr(3)) : std::string()));

  // ASCII is widened straight into the record's text: no allocation but that.
  if (facts.plain) {
    ForEachTextModeLine(rest, [&](std::string_view line) { lines.emplace_back().SrcStr.SetWidened(line); });
    BasicDataP->factsSrcW = known;
    return 0;
  }
  const bool utf8 = MoziCodeP->CodePage == 65001;
  ForEachTextModeLine(rest, [&](std::string_view raw) {
    const std::string_view line = UpToNulView(raw);
    if (IsAsciiText(line)) {
      lines.emplace_back().SrcStr.SetWidened(line);
      return;
    }
    const std::string bytes(line);
    AppendLineW(lines, utf8 ? Utf8ToWStr(bytes) : utf_16_to_shift_jis(bytes));
  });
  BasicDataP->factsSrcW = known;
  return 0;
}
