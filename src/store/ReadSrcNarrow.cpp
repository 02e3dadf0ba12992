// The reader of the AP, NA and NaW engines: the lines are kept in CP932. A Shift-JIS
// file's lines already are; the lines of any other file are taken as UTF-8 and
// converted.
#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Console.h"
#include "platform/Files.h"
#include "platform/Locale.h"
#include "store/BasicData.h"
#include "store/EngineData.h"
#include "store/MoziCode/MoziCode.h"
#include "store/MsgKit.h"
#include "store/ReadSrc.h"
#include "store/ReadSrcScan.h"
#include "store/TextHelpers.h"

namespace {

// %1 the file's name. [language]
const msg::Tx kReadingTx[2] = {TX("\n'%1' を読み込みます。 "), TX("\nReading %1. ")};
const msg::Tx kNotOpenedTx[2] = {
    TX("\n'%1' を開くことができません。 ミススペル あるいは ファイルが存在しない。 *"),
    TX("\nThe file %1 does not open. Misspellings?\nOr the file does not exist there. * "),
};

// A file the wide engines' detection takes for Shift-JIS keeps its lines as they stand.
// A text that is valid UTF-8 throughout is still converted, as the narrow engines have
// always read it: the counting takes a UTF-8 text whose only other letters are, say,
// full-width blanks (E3 80 80) for Shift-JIS, while a Shift-JIS text of Japanese is
// next to never valid UTF-8.
bool LinesAreCp932(std::string_view bytes) { return CodePageOfBytes(bytes) == 932 && !plat::IsValidUtf8(bytes); }

// Reads the file as the narrow engines do and hands the text, with what one pass over it
// found and whether its lines are CP932 as they stand, to `take`, which keeps each line
// in CP932.
template <class Take>
int ReadNarrowLines(const TEngineData& ed, const std::string& fname, Take take) {
  plat::SetUserLocale();
  const std::string shown = plat::NarrowName(fname);
  plat::ConA() << msg::Fill(kReadingTx[msg::Col(ed)].a(), {shown}) << std::endl;
  plat::FileBytes text;
  const plat::FileRead read = plat::ReadBinaryFile(fname, text);
  if (read == plat::FileRead::NotFound) {
    plat::ConA() << msg::Fill(kNotOpenedTx[msg::Col(ed)].a(), {shown}) << std::endl;
    return -1;
  }
  if (read != plat::FileRead::Ok) {
    ReportUnreadA(ed, fname, read);
    return -1;
  }
  // The encoding is decided on the bytes as read, as the detection reads them; a text
  // of ASCII without NUL is the same in every encoding and needs no decision. The pass
  // is made before the text mode's end mark can cut lines off, so its line count may
  // be more than the lines handed, never fewer: enough for the reservation.
  const TextModeFacts facts = ScanTextMode(text);
  const bool cp932 = !facts.plain && LinesAreCp932(text);
  plat::ToTextMode(text);
  static const std::string kUtf8Bom = "\xEF\xBB\xBF";
  if (text.compare(0, kUtf8Bom.size(), kUtf8Bom) == 0) text.erase(0, kUtf8Bom.size());
  take(facts, text, cp932);
  return 0;
}

}  // namespace

int TEngineData::OpenFileToVecA(const std::string& fname) {
  DropDetectedBytes(*this);
  return ReadNarrowLines(*this, fname, [](const TextModeFacts& facts, const plat::FileBytes& text, bool cp932) {
    auto& lines = FreshLinesA(*BasicDataP);
    ReserveLines(lines, facts.lines);
    // A text of ASCII bytes without NUL needs no test per line.
    ForEachTextModeLine(text, [&](std::string_view raw) {
      const std::string_view line = facts.plain ? raw : UpToNulView(raw);
      SrcDataA& rec = lines.emplace_back();
      if (facts.plain || cp932 || IsAsciiText(line)) {
        rec.SrcStr = line;
      } else {
        rec.SrcStr = Utf8ToAnsiStr(std::string(line));
      }
    });
    BasicDataP->factsSrcA = FactsOfText(std::string_view(text));
  });
}

// NaW reads as the narrow engines do and keeps the lines wide. The narrow records
// would only be a copy on the way, so the lines go straight into the wide store.
int ReadSrcToVecNaW(TEngineData& ed, const std::string& fname) {
  DropDetectedBytes(ed);
  return ReadNarrowLines(ed, fname, [](const TextModeFacts& facts, const plat::FileBytes& text, bool cp932) {
    BasicDataP->vecSrcA.clear();
    auto& lines = FreshLinesW(*BasicDataP);
    ReserveLines(lines, facts.lines);
    const SrcTextFacts known = FactsOfText(std::string_view(text));
    if (facts.plain) {
      ForEachTextModeLine(text, [&](std::string_view line) { lines.emplace_back().SrcStr.SetWidened(line); });
      BasicDataP->factsSrcW = known;
      return;
    }
    ForEachTextModeLine(text, [&](std::string_view raw) {
      const std::string_view line = UpToNulView(raw);
      auto& rec = lines.emplace_back();
      if (IsAsciiText(line)) {
        rec.SrcStr.SetWidened(line);
      } else {
        rec.SrcStr = MbStrToWStr(cp932 ? std::string(line) : Utf8ToAnsiStr(std::string(line)));
      }
    });
    BasicDataP->factsSrcW = known;
  });
}
