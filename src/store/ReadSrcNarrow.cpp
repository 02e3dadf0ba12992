// The reader of the AP, NA and NaW engines: every line is taken as UTF-8 and kept in
// CP932.
#include <string>
#include <vector>

#include "platform/Console.h"
#include "platform/Files.h"
#include "platform/Locale.h"
#include "store/BasicData.h"
#include "store/EngineData.h"
#include "store/ReadSrc.h"
#include "store/TextHelpers.h"

namespace {

// Reads the file as the narrow engines do and hands each line, in CP932, to `take`.
template <class Take>
int ReadNarrowLines(const TEngineData& ed, const std::string& fname, Take take) {
  plat::SetUserLocale();
  const std::string shown = plat::NarrowName(fname);
  if (ed.IsEnglish()) {
    plat::ConA() << "\nReading " << shown << ". " << std::endl;
  } else {
    plat::ConA() << "\n'" << shown << "' を読み込みます。 " << std::endl;
  }
  std::string text;
  const plat::FileRead read = plat::ReadTextFile(fname, text);
  if (read == plat::FileRead::NotFound) {
    if (ed.IsEnglish()) {
      plat::ConA() << "\nThe file " << shown << " does not open. " << "Misspellings?" << "\n"
                   << "Or the file does not exist there. * " << std::endl;
    } else {
      plat::ConA() << "\n'" << shown << "' を開くことができません。 " << "ミススペル あるいは ファイルが存在しない。 *"
                   << std::endl;
    }
    return -1;
  }
  if (read != plat::FileRead::Ok) {
    ReportUnreadA(ed, fname, read);
    return -1;
  }
  static const std::string kUtf8Bom = "\xEF\xBB\xBF";
  if (text.compare(0, kUtf8Bom.size(), kUtf8Bom) == 0) text.erase(0, kUtf8Bom.size());
  take(CountTextModeLines(text), text);
  return 0;
}

}  // namespace

int TEngineData::OpenFileToVecA(const std::string& fname) {
  DropDetectedBytes(*this);
  return ReadNarrowLines(*this, fname, [](size_t n, const std::string& text) {
    SrcLinesA& lines = BasicDataP->vecSrcA;
    lines.clear();
    ReserveLines(lines, n);
    ForEachTextModeLine(text, [&](std::string_view raw) {
      const std::string_view line = UpToNulView(raw);
      SrcDataA& rec = lines.emplace_back();
      if (IsAsciiText(line)) {
        rec.SrcStr = line;
      } else {
        rec.SrcStr = Utf8ToAnsiStr(std::string(line));
      }
    });
  });
}

// NaW reads as the narrow engines do and keeps the lines wide. The narrow records
// would only be a copy on the way, so the lines go straight into the wide store.
int ReadSrcToVecNaW(TEngineData& ed, const std::string& fname) {
  DropDetectedBytes(ed);
  return ReadNarrowLines(ed, fname, [](size_t n, const std::string& text) {
    BasicDataP->vecSrcA.clear();
    SrcLinesW& lines = BasicDataP->vecSrcW;
    lines.clear();
    ReserveLines(lines, n);
    std::wstring ascii;
    ForEachTextModeLine(text, [&](std::string_view raw) {
      const std::string_view line = UpToNulView(raw);
      SrcDataW& rec = lines.emplace_back();
      if (IsAsciiText(line)) {
        ascii.assign(line.begin(), line.end());
        rec.SrcStr = ascii;
      } else {
        rec.SrcStr = MbStrToWStr(Utf8ToAnsiStr(std::string(line)));
      }
    });
  });
}
