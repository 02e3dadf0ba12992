// The timer of reading, assembling, linking and running, with its report texts.
#pragma once
#include <cstdint>
#include <string>

// Indexes into the six-entry mark arrays; ReadFileTime runs from kReadFileStart to kAssembleStart,
// AssembleTime to kAssembleEnd, LinkTime to kLinkEnd, RunTime from kRunStart to kRunEnd.
enum TimeMark { kReadFileStart = 0, kAssembleStart, kAssembleEnd, kLinkEnd, kRunStart, kRunEnd };

struct TTimeVcl {
  std::string TimeFuncName;
  std::wstring TimeFuncNameW;
  int32_t TimeFuncKind = 0;  // 0 "QPC", 1 "std::chrono", 2 "std::clock()"
  // One entry per TimeMark; only the array of the current kind is written: milliseconds here,
  // chrono ticks of which 10000 make a millisecond, raw counter counts for QPC.
  int32_t ClockMarks[6] = {};
  int64_t ChronoMarks[6] = {};
  int64_t QpcMarks[6] = {};
};

// Each setter keeps the name, its wide copy and the kind together; any unknown name gives kind 1.
void SetTimeFuncStr(std::string name);
void SetTimeFuncStrW(std::wstring name);
void SetTimeFuncInt(int32_t n);
int32_t TimeFuncStrToInt(const std::string& name);

void SetReadFileStartTime();
void SetAssembleStartTime();
void SetAssembleEndTime();
void SetLinkEndTime();
void SetRunStartTime();
void SetRunEndTime();

std::wstring DetTimeDiff_GeneralW(const std::string& interval);
std::string DetTimeDiff_GeneralA(const std::string& interval);
std::string DetTimeDiff_MilliSecStrA_General(const std::string& interval);
std::wstring DetTimeDiff_QPC(int64_t start, int64_t end);
std::wstring DetTimeDiff_Chrono(int64_t start, int64_t end);
std::wstring DetTimeDiff_Clock(int32_t start, int32_t end);
std::string DetTimeDiff_MilliSecStrAW_QPC(int64_t start, int64_t end);
std::string DetTimeDiff_MilliSecStrA_Chrono(int64_t start, int64_t end);
std::string DetTimeDiff_MilliSecStrA_Clock(int32_t start, int32_t end);

void DspTimeReadAsmW(const std::string& driver);
void DspTimeReadAsmLinkW(const std::string& driver);
void DspTimeReadAsmA(const std::string& driver);
void DspTimeReadAsmLinkA(const std::string& driver);

extern TTimeVcl* const TimeVclP;
