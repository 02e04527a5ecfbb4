/*
 * Splits the wall clock's seconds into a time of day in the system's time zone.
 */
#include "platform/time/clock.hpp"

#include <ctime>

namespace jumblix {

TimeOfDay Clock::localTime() const {
  const std::time_t seconds = unixTime();
  std::tm local{};
  localtime_r(&seconds, &local);
  return {local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace jumblix
