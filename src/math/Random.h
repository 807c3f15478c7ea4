// The process-wide random generator: a 32-bit linear congruential generator that every draw of
// the terminal (reels, cards, bonus picks, the packet layer's keys and ports) comes from.
#pragma once

#include <cstdint>

// The generator's state S. One per thread: the terminal runs on one thread, so this is the single
// process-wide generator; the simulator gives each of its worker threads its own.
extern constinit thread_local uint32_t RandSeed;

// Advances S := S * 134775813 + 1 (mod 2^32) and returns the high 32 bits of n * S, a value in
// 0..n-1 (0 for n <= 0).
inline int32_t Random(int32_t n) {
    RandSeed = RandSeed * 134775813u + 1u;
    const uint32_t range = n > 0 ? static_cast<uint32_t>(n) : 0u;
    return static_cast<int32_t>((static_cast<uint64_t>(range) * RandSeed) >> 32);
}

// Seeds the generator from the low 32 bits of the steady (high-resolution) clock.
void Randomize();
