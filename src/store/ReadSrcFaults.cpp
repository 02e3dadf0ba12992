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

struct UnreadTextsA {
  const char* enHead;  // English: "The file ", the name, then the tail
  const char* enTail;
  const char* jaHead;  // Japanese: the quote, the name, then the tail
  const char* jaTail;
};

const UnreadTextsA kTooLargeA = {"The file ", " is larger than 16 MB and is not read. *", "'",
                                 "' は 16 MB を超えているので読み込みません。 *"};
const UnreadTextsA kReadErrorA = {"The file ", " cannot be read: an error occurred while reading it. *", "'",
                                  "' を読み込む途中でエラーが発生しました。 *"};

struct UnreadTextsW {
  const wchar_t* enHead;  // English: "The file ", the quoted name, then the tail
  const wchar_t* enTail;
  const wchar_t* jaTail;  // Japanese: the quoted name, then the tail
};

const UnreadTextsW kTooLargeW = {L"The file ", L" is larger than 16 MB and is not read. *",
                                 L" は 16 MB を超えているので読み込みません。 *"};
const UnreadTextsW kReadErrorW = {L"The file ", L" cannot be read: an error occurred while reading it. *",
                                  L" を読み込む途中でエラーが発生しました。 *"};

}  // namespace

void ReportUnreadA(const TEngineData& ed, const std::string& fname, plat::FileRead why) {
  const UnreadTextsA& t = why == plat::FileRead::TooLarge ? kTooLargeA : kReadErrorA;
  const std::string shown = plat::NarrowName(fname);
  if (ed.IsEnglish()) {
    plat::ConA() << '\n' << t.enHead << shown << t.enTail << std::endl;
  } else {
    plat::ConA() << '\n' << t.jaHead << shown << t.jaTail << std::endl;
  }
}

void ReportUnreadW(const TEngineData& ed, const std::string& fname, plat::FileRead why) {
  const UnreadTextsW& t = why == plat::FileRead::TooLarge ? kTooLargeW : kReadErrorW;
  const std::wstring quoted = QuoteW(plat::WideName(fname));
  const std::wstring text = ed.IsEnglish() ? t.enHead + quoted + t.enTail : quoted + t.jaTail;
  plat::ConW() << L"\n" << text << std::endl;

  // Kept like the report of a file that does not open; no counter changes.
  MsgStoreP->Append(msg::Record(ed, kMsgError, 0, 0, quoted, {text}));
}
