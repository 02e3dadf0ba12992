// The one-line time reports the drivers print after an assembly stops or links.
// The driver's name is taken but not shown.
#include <ostream>

#include "platform/Console.h"
#include "shell/TimeVcl/TimeVcl.h"
#include "store/TextHelpers.h"

namespace {
std::string Ms(const char* interval) { return DetTimeDiff_MilliSecStrA_General(interval); }
std::wstring MsW(const char* interval) { return MbStrToWStr(Ms(interval)); }
}  // namespace

void DspTimeReadAsmW(const std::string& /*driver*/) {
  plat::ConW() << L"(" << MsW("ReadFileTime") << L", " << MsW("AssembleTime") << L") msec =(ReadFile, Assemble)Time "
               << TimeVclP->TimeFuncNameW << L"  " << std::endl;
}

void DspTimeReadAsmLinkW(const std::string& /*driver*/) {
  plat::ConW() << L"(" << MsW("ReadFileTime") << L", " << MsW("AssembleTime") << L", " << MsW("LinkTime")
               << L") msec =(ReadFile, Assemble, Link)Time  " << TimeVclP->TimeFuncNameW << L" " << std::endl;
}

void DspTimeReadAsmA(const std::string& /*driver*/) {
  plat::ConA() << "(" << Ms("ReadFileTime") << ", " << Ms("AssembleTime") << ") msec =(ReadFile, Assemble)Time "
               << std::endl;
}

void DspTimeReadAsmLinkA(const std::string& /*driver*/) {
  plat::ConA() << "(" << Ms("ReadFileTime") << ", " << Ms("AssembleTime") << ", " << Ms("LinkTime")
               << ") msec =(ReadFile, Assemble, Link)Time " << TimeVclP->TimeFuncName << "  " << std::endl;
}
