// The one-line time reports the drivers print after an assembly stops or links.
// The driver's name is taken but not shown.
#include <ostream>

#include "platform/Console.h"
#include "shell/TimeVcl/TimeVcl.h"
#include "store/MsgKit.h"
#include "store/TextHelpers.h"

namespace {
// The reports, in English whatever the language: %1 the milliseconds of reading, %2 of
// assembling, %3 of linking, %4 the name of the time function. Each keeps the blanks it
// has always had around the name, and the narrow report of an assembly shows no name.
const msg::Tx kReadAsmWTx = TX("(%1, %2) msec =(ReadFile, Assemble)Time %4  ");
const msg::Tx kReadAsmLinkWTx = TX("(%1, %2, %3) msec =(ReadFile, Assemble, Link)Time  %4 ");
const msg::Tx kReadAsmATx = TX("(%1, %2) msec =(ReadFile, Assemble)Time ");
const msg::Tx kReadAsmLinkATx = TX("(%1, %2, %3) msec =(ReadFile, Assemble, Link)Time %4  ");

std::string Ms(const char* interval) { return DetTimeDiff_MilliSecStrA_General(interval); }
std::wstring MsW(const char* interval) { return MbStrToWStr(Ms(interval)); }
}  // namespace

void DspTimeReadAsmW(const std::string& /*driver*/) {
  plat::ConW() << msg::Fill(kReadAsmWTx.w(), {MsW("ReadFileTime"), MsW("AssembleTime"), {}, TimeVclP->TimeFuncNameW})
               << std::endl;
}

void DspTimeReadAsmLinkW(const std::string& /*driver*/) {
  plat::ConW() << msg::Fill(kReadAsmLinkWTx.w(),
                            {MsW("ReadFileTime"), MsW("AssembleTime"), MsW("LinkTime"), TimeVclP->TimeFuncNameW})
               << std::endl;
}

void DspTimeReadAsmA(const std::string& /*driver*/) {
  plat::ConA() << msg::Fill(kReadAsmATx.a(), {Ms("ReadFileTime"), Ms("AssembleTime")}) << std::endl;
}

void DspTimeReadAsmLinkA(const std::string& /*driver*/) {
  plat::ConA() << msg::Fill(kReadAsmLinkATx.a(),
                            {Ms("ReadFileTime"), Ms("AssembleTime"), Ms("LinkTime"), TimeVclP->TimeFuncName})
               << std::endl;
}
