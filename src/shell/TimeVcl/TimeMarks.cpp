// The marks of one request: each goes into the group of the chosen time function only.
#include "platform/Clock.h"
#include "shell/TimeVcl/TimeVcl.h"

namespace {
void TakeMark(TimeMark m) {
  TTimeVcl& t = *TimeVclP;
  switch (t.TimeFuncKind) {
    case 0:
      plat::QueryPerformanceCounter(&t.QpcMarks[m]);
      break;
    case 2:
      t.ClockMarks[m] = plat::ClockMillis();
      break;
    default:
      t.ChronoMarks[m] = plat::SystemClockTicks();
      break;
  }
}
}  // namespace

void SetReadFileStartTime() { TakeMark(kReadFileStart); }
void SetAssembleStartTime() { TakeMark(kAssembleStart); }
void SetAssembleEndTime() { TakeMark(kAssembleEnd); }
void SetLinkEndTime() { TakeMark(kLinkEnd); }
void SetRunStartTime() { TakeMark(kRunStart); }
void SetRunEndTime() { TakeMark(kRunEnd); }
