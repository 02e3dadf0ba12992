// What the readers say about a source file that opened as a regular file but was not
// read: too large to take into memory, or a read that failed part way. One line each;
// the lines already loaded stay as they were.
#include <string>

#include "platform/Console.h"
#include "platform/Files.h"
#include "store/EngineData.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"
#include "store/ReadSrc.h"
#include "store/TextHelpers.h"

namespace {

// %1 the file's name: the narrow engines show it bare (quoted by hand in Japanese),
// the wide ones quoted. [narrow, wide][too large, read error][language]
const msg::Tx kUnreadTx[2][2][2] = {
    {{TX("'%1' は 16 MB を超えているので読み込みません。 *"), TX("The file %1 is larger than 16 MB and is not read. *")},
     {TX("'%1' を読み込む途中でエラーが発生しました。 *"),
      TX("The file %1 cannot be read: an error occurred while reading it. *")}},
    {{TX("%1 は 16 MB を超えているので読み込みません。 *"), TX("The file %1 is larger than 16 MB and is not read. *")},
     {TX("%1 を読み込む途中でエラーが発生しました。 *"),
      TX("The file %1 cannot be read: an error occurred while reading it. *")}},
};

const msg::Tx& UnreadTx(const TEngineData& ed, bool wide, plat::FileRead why) {
  return kUnreadTx[wide ? 1 : 0][why == plat::FileRead::TooLarge ? 0 : 1][msg::Col(ed)];
}

}  // namespace

void ReportUnreadA(const TEngineData& ed, const std::string& fname, plat::FileRead why) {
  plat::ConA() << '\n' << msg::Fill(UnreadTx(ed, false, why).a(), {plat::NarrowName(fname)}) << std::endl;
}

void ReportUnreadW(const TEngineData& ed, const std::string& fname, plat::FileRead why) {
  const std::wstring quoted = QuoteW(plat::WideName(fname));
  const std::wstring text = msg::Fill(UnreadTx(ed, true, why).w(), {quoted});
  plat::ConW() << L"\n" << text << std::endl;

  // Kept like the report of a file that does not open; no counter changes.
  MsgStoreP->Append(msg::Record(ed, kMsgError, 0, 0, quoted, {text}));
}
