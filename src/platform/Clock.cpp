/*
 * Implements the plat clocks over std::chrono: the performance counter reads the steady clock in
 * 100 ns ticks, the system clock reads wall time in the same ticks, and ClockMillis counts
 * milliseconds from its own first call.
 */
#include "platform/Clock.h"

#include <chrono>

namespace plat {

bool QueryPerformanceCounter(int64_t* ticks) {
  auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                std::chrono::steady_clock::now().time_since_epoch())
                .count();
  *ticks = static_cast<int64_t>(ns / 100);
  return true;
}

// Fixed to match the division by 100 above: 1,000,000,000 ns / 100 = 10,000,000 ticks a second.
bool QueryPerformanceFrequency(int64_t* perSecond) {
  *perSecond = 10000000;
  return true;
}

int64_t SystemClockTicks() {
  auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                std::chrono::system_clock::now().time_since_epoch())
                .count();
  return static_cast<int64_t>(ns / 100);
}

int32_t ClockMillis() {
  // Wall milliseconds since the first reading, as the console runtime's clock() counts.
  static const auto start = std::chrono::steady_clock::now();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - start)
                .count();
  return static_cast<int32_t>(ms);
}

}  // namespace plat
