// Random numbers for Monte Carlo that do not depend on the order of the work:
// each draw is a hash of its key (what the sample belongs to) and its counter
// (which draw of that sample it is), so a thread may take any share of the
// samples and every sample still sees the same numbers.
#pragma once

#include <cstdint>

namespace didactics::reflectance {

// The SplitMix64 finaliser: a bijection of 64-bit words that mixes every bit.
constexpr uint64_t Mix64(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// A key from up to four numbers (seed, direction, point, path).
constexpr uint64_t StreamKey(uint64_t a, uint64_t b, uint64_t c, uint64_t d) {
    uint64_t key = Mix64(a + 0x9e3779b97f4a7c15ULL);
    key = Mix64(key ^ (b + 0x632be59bd9b4e019ULL));
    key = Mix64(key ^ (c + 0x85157af5a2c6d5f1ULL));
    return Mix64(key ^ (d + 0xd6e8feb86659fd93ULL));
}

// Draw number counter of stream key, uniform in [0, 1) with 53 bits.
constexpr double CounterUniform(uint64_t key, uint32_t counter) {
    const uint64_t bits = Mix64(key + 0x9e3779b97f4a7c15ULL * (uint64_t{counter} + 1));
    return static_cast<double>(bits >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace didactics::reflectance
