/*
 * Holds copies of message records and prints them again. For each record it prints the text lines
 * up to the first empty one, then the narrow trailer if there is one, else the wide trailer. The
 * constructor copies the fourteen heads and empties the records.
 */
#include "store/MsgStore.h"

#include "platform/Console.h"
#include "platform/Locale.h"
#include "store/TextHelpers.h"

namespace {
// Entries 0 to 6 are the Japanese heads and 7 to 13 the English ones, and Head adds 7 for a
// nonzero language. For example, an English warning is entry 1 + 7 = 8.
const wchar_t* const kStoreHeads[14] = {L"エラー： ", L"警告： ", L"仕様 ", L"注意： ", L"メモ； ", L"_DEBUG: ", L"",
                                        L"Error: ", L"Warning: ", L"Spec. ", L"Note: ", L"Memo: ", L"_DEBUG: ", L""};
}  // namespace

TMsgRecW::TMsgRecW() { plat::SetUserLocale(); }

TMsgStore::TMsgStore() {
  for (int i = 0; i < 14; ++i) StoreHeadW[i] = kStoreHeads[i];
  Clear();
}

void TMsgStore::Clear() { Records.clear(); }

int DspStoredMsg() {
  for (const TMsgRecW& rec : MsgStoreP->Records) {
    for (const std::wstring& line : rec.Text) {
      // The first empty line ends the record's text, so no later entry of Text is printed.
      if (line.empty()) break;
      plat::ConW() << line << std::endl;
    }
    // A narrow trailer, when set, takes the place of the wide one.
    if (!rec.TrailerA.empty()) {
      plat::ConA() << rec.TrailerA << std::endl;
    } else {
      plat::ConW() << rec.TrailerW << std::endl;
    }
  }
  return 0;
}

std::string GetEmptyStr(std::string, std::string, std::string) { return std::string(); }

std::string FileLineStr(const char* srcFile, int line) {
  return std::string(srcFile) + " " + "line=" + IntToStrA(line) + " ";
}

std::string FileLineMsgStr(const char* srcFile, int line, const char* text) {
  return std::string(srcFile) + " " + "line=" + IntToStrA(line) + " " + text;
}
