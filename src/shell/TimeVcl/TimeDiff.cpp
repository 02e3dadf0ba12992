// An interval between two marks as words ("17.4 msec") or as a bare millisecond
// number for the report lines.
#include <ostream>

#include "platform/Clock.h"
#include "platform/Console.h"
#include "shell/TimeVcl/TimeVcl.h"
#include "store/MsgKit.h"
#include "store/TextHelpers.h"

namespace {

// An interval in words, in English whatever the language: %1 the whole seconds or
// milliseconds, %2 the digits after the point. Nothing measured is "0 msec", from the
// system clock with a blank after it.
const msg::Tx kSecTx = TX("%1.%2 sec");
const msg::Tx kMsecPointTx = TX("%1.%2 msec");
const msg::Tx kMsecTx = TX("%1 msec");
const msg::Tx kBelowMsecTx = TX("1 micro second or less");
const msg::Tx kNoMsecTx = TX("0 msec");
const msg::Tx kNoMsecChronoTx = TX("0 msec ");
// A counter without a frequency, a fault of the program: the source file and a tag follow.
const msg::Tx kNoFrequencyTx = TX("Fail to get FreqQP. ");
// In place of the time of an unknown interval, by time function: [the performance
// counter, std::clock, std::chrono].
const msg::Tx kUnknownIntervalTx[3] = {TX("Prg Error else: QP 961FCA19"), TX("Prg Error of else: std::clock A59FB6AA"),
                                       TX("Prg Error of else: std::chrono D164F0B4")};

// Milliseconds below one second, always three digits after the point.
std::wstring ThreeDigits(int32_t n) {
  std::wstring s = IntToWStr(n);
  while (s.size() < 3) s.insert(s.begin(), L'0');
  return s;
}

// The counter frequency, read anew each time. A counter that cannot tell its
// frequency is reported and yields 0, so nothing divides by it.
int64_t QpcFrequency(const char* tag) {
  int64_t f = 0;
  if (!plat::QueryPerformanceFrequency(&f) || f <= 0) {
    plat::ConA() << kNoFrequencyTx.a() << __FILE__ << tag << std::flush;
    return 0;
  }
  return f;
}

struct MarkPair {
  TimeMark from;
  TimeMark to;
};

bool IntervalMarks(const std::string& interval, MarkPair& p) {
  if (interval == "ReadFileTime") {
    p = {kReadFileStart, kAssembleStart};
  } else if (interval == "AssembleTime") {
    p = {kAssembleStart, kAssembleEnd};
  } else if (interval == "LinkTime") {
    p = {kAssembleEnd, kLinkEnd};
  } else if (interval == "RunTime") {
    p = {kRunStart, kRunEnd};
  } else {
    return false;
  }
  return true;
}

// What an unknown interval name gives in place of a time, by time function.
const char* UnknownIntervalText(int32_t kind) { return kUnknownIntervalTx[kind == 0 ? 0 : kind == 2 ? 1 : 2].a(); }

}  // namespace

std::wstring DetTimeDiff_QPC(int64_t start, int64_t end) {
  const int64_t f = QpcFrequency("  1ABC2FFF");
  if (f == 0) return kNoMsecTx.w();
  const int64_t d = (end - start) * 1000;
  const int32_t ms = static_cast<int32_t>(d / f);
  if (ms >= 1000) return msg::Fill(kSecTx.w(), {IntToWStr(ms / 1000), ThreeDigits(ms % 1000)});
  if (ms <= 0) return kBelowMsecTx.w();
  const int32_t tenths = static_cast<int32_t>(((d % f) * 10) / f);
  return msg::Fill(kMsecPointTx.w(), {IntToWStr(ms), IntToWStr(tenths)});
}

std::wstring DetTimeDiff_Chrono(int64_t start, int64_t end) {
  const int32_t ms = static_cast<int32_t>((end - start) / 10000);
  if (ms == 0) return kNoMsecChronoTx.w();
  if (ms >= 1000) return msg::Fill(kSecTx.w(), {IntToWStr(ms / 1000), IntToWStr((ms % 1000) / 100)});
  return msg::Fill(kMsecTx.w(), {IntToWStr(ms)});
}

std::wstring DetTimeDiff_Clock(int32_t start, int32_t end) {
  if (start == end) return kNoMsecTx.w();
  const int32_t ms = static_cast<int32_t>(static_cast<int64_t>(end) - start);
  if (ms >= 1000) return msg::Fill(kSecTx.w(), {IntToWStr(ms / 1000), ThreeDigits(ms % 1000)});
  return msg::Fill(kMsecTx.w(), {IntToWStr(ms)});
}

std::string DetTimeDiff_MilliSecStrAW_QPC(int64_t start, int64_t end) {
  const int64_t f = QpcFrequency("  1AAAA2FFF");
  if (f == 0) return "0.0";
  const int64_t d = (end - start) * 1000;
  const int32_t whole = static_cast<int32_t>(d / f);
  const int32_t tenths = static_cast<int32_t>(((d % f) * 10) / f);
  return IntToStrA(whole) + "." + IntToStrA(tenths);
}

std::string DetTimeDiff_MilliSecStrA_Chrono(int64_t start, int64_t end) {
  return IntToStrA(static_cast<int32_t>((end - start) / 10000));
}

std::string DetTimeDiff_MilliSecStrA_Clock(int32_t start, int32_t end) {
  return IntToStrA(static_cast<int32_t>(static_cast<int64_t>(end) - start));
}

std::wstring DetTimeDiff_GeneralW(const std::string& interval) {
  const TTimeVcl& t = *TimeVclP;
  MarkPair p{};
  if (!IntervalMarks(interval, p)) return MbStrToWStr(UnknownIntervalText(t.TimeFuncKind));
  switch (t.TimeFuncKind) {
    case 0:
      return DetTimeDiff_QPC(t.QpcMarks[p.from], t.QpcMarks[p.to]);
    case 2:
      return DetTimeDiff_Clock(t.ClockMarks[p.from], t.ClockMarks[p.to]);
    default:
      return DetTimeDiff_Chrono(t.ChronoMarks[p.from], t.ChronoMarks[p.to]);
  }
}

std::string DetTimeDiff_GeneralA(const std::string& interval) { return WCsToMbStr(DetTimeDiff_GeneralW(interval)); }

std::string DetTimeDiff_MilliSecStrA_General(const std::string& interval) {
  const TTimeVcl& t = *TimeVclP;
  MarkPair p{};
  if (!IntervalMarks(interval, p)) return UnknownIntervalText(t.TimeFuncKind);
  switch (t.TimeFuncKind) {
    case 0:
      return DetTimeDiff_MilliSecStrAW_QPC(t.QpcMarks[p.from], t.QpcMarks[p.to]);
    case 2:
      return DetTimeDiff_MilliSecStrA_Clock(t.ClockMarks[p.from], t.ClockMarks[p.to]);
    default:
      return DetTimeDiff_MilliSecStrA_Chrono(t.ChronoMarks[p.from], t.ChronoMarks[p.to]);
  }
}
