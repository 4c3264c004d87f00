// The one pseudo-random generator shared by every window of the program.
//
// It is a 32-bit linear congruential generator: each draw sets
//   seed <- seed * 134775813 + 1 (mod 2^32)
// and reads the new seed. Windows depend on the exact sequence (the rough
// surfaces and the blob roughness are drawn from it after fixed seeds), so the
// recurrence, the starting seed 0 and the two read-outs below must never change.
#pragma once

#include <cstdint>

namespace didactics {

class PseudoRandom {
public:
    static constexpr uint32_t kMultiplier = 134775813u;

    uint32_t Seed() const { return seed_; }
    void SetSeed(uint32_t seed) { seed_ = seed; }

    // Uniform draw in [0, 1): the new seed / 2^32 (exact in a double).
    double Uniform() {
        Step();
        return static_cast<double>(seed_) * (1.0 / 4294967296.0);
    }

    // Integer draw below n: floor(n * seed / 2^32) with the new seed read as
    // unsigned. For n <= 0 the draw still advances the seed and gives 0.
    int32_t Below(int32_t n) {
        Step();
        if (n <= 0) return 0;
        return static_cast<int32_t>((static_cast<uint64_t>(n) * seed_) >> 32);
    }

    // Seeds from the local time of day in milliseconds, so that unseeded
    // sequences differ from run to run.
    void SeedFromTimeOfDay();
    void SeedFromTimeOfDay(uint32_t millisecondsSinceMidnight) {
        seed_ = millisecondsSinceMidnight;
    }

private:
    void Step() { seed_ = seed_ * kMultiplier + 1u; }
    uint32_t seed_ = 0;
};

// The process-wide instance; its seed is 0 when the program starts.
PseudoRandom& SharedRandom();

}  // namespace didactics
