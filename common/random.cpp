/*
 * Keeps the process-wide generator and turns the local clock time into a seed, which the overload
 * taking milliseconds stores.
 */
#include "common/random.h"

#include <chrono>
#include <ctime>

namespace didactics {

PseudoRandom& SharedRandom() {
    static PseudoRandom generator;
    return generator;
}

void PseudoRandom::SeedFromTimeOfDay() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    // 01:02:03.004 gives 3723 * 1000 + 4 = 3723004; a whole day stays far below 2^32.
    const uint32_t sinceMidnight = static_cast<uint32_t>(
        ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + ms);
    SeedFromTimeOfDay(sinceMidnight);
}

}  // namespace didactics
