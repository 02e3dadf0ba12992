// Choosing the time function the learner named in the settings.
#include "shell/TimeVcl/TimeVcl.h"

#include <utility>

#include "store/TextHelpers.h"

int32_t TimeFuncStrToInt(const std::string& name) {
  if (name == "QPC") return 0;
  if (name == "std::clock()") return 2;
  // Any other name, the empty one included, measures with the system clock.
  return 1;
}

void SetTimeFuncStr(std::string name) {
  TTimeVcl& t = *TimeVclP;
  t.TimeFuncNameW = MbStrToWStr(name);
  t.TimeFuncKind = TimeFuncStrToInt(name);
  t.TimeFuncName = std::move(name);
}

void SetTimeFuncStrW(std::wstring name) {
  TTimeVcl& t = *TimeVclP;
  t.TimeFuncName = WCsToMbStr(name);
  t.TimeFuncNameW = std::move(name);
  t.TimeFuncKind = TimeFuncStrToInt(t.TimeFuncName);
}

void SetTimeFuncInt(int32_t n) {
  if (n == 0) {
    SetTimeFuncStrW(L"QPC");
  } else if (n == 2) {
    SetTimeFuncStrW(L"std::clock()");
  } else {
    SetTimeFuncStrW(L"std::chrono");
  }
}
