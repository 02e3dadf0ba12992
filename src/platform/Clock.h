// The clocks the timer reads.
#pragma once
#include <cstdint>

namespace plat {

// The high-resolution performance counter: ticks of 100 ns (a 10 MHz counter).
bool QueryPerformanceCounter(int64_t* ticks);
bool QueryPerformanceFrequency(int64_t* perSecond);

// The system clock in 100-nanosecond ticks since 1 January 1970.
int64_t SystemClockTicks();

// The "clock()" timer: milliseconds, 1000 ticks a second.
int32_t ClockMillis();

}  // namespace plat
