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

int TEngineData::OpenFileToVecA(const std::string& fname) {
  plat::SetUserLocale();
  const std::string shown = plat::NarrowName(fname);
  if (IsEnglish()) {
    plat::ConA() << "\nReading " << shown << ". " << std::endl;
  } else {
    plat::ConA() << "\n'" << shown << "' を読み込みます。 " << std::endl;
  }
  std::string text;
  const plat::FileRead read = plat::ReadTextFile(fname, text);
  if (read == plat::FileRead::NotFound) {
    if (IsEnglish()) {
      plat::ConA() << "\nThe file " << shown << " does not open. " << "Misspellings?" << "\n"
                   << "Or the file does not exist there. * " << std::endl;
    } else {
      plat::ConA() << "\n'" << shown << "' を開くことができません。 " << "ミススペル あるいは ファイルが存在しない。 *"
                   << std::endl;
    }
    return -1;
  }
  if (read != plat::FileRead::Ok) {
    ReportUnreadA(*this, fname, read);
    return -1;
  }
  std::vector<SrcDataA>& lines = BasicDataP->vecSrcA;
  lines.clear();

  static const std::string kUtf8Bom = "\xEF\xBB\xBF";
  if (text.compare(0, kUtf8Bom.size(), kUtf8Bom) == 0) text.erase(0, kUtf8Bom.size());
  for (const std::string& raw : SplitTextModeLines(text)) {
    SrcDataA rec;
    rec.SrcStr = Utf8ToAnsiStr(raw);
    lines.push_back(std::move(rec));
  }
  return 0;
}
