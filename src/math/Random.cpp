/*
 * Gives each thread its own generator state, seeded on request from the clock.
 */
#include "math/Random.h"

#include <chrono>

constinit thread_local uint32_t RandSeed = 0;

void Randomize() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    RandSeed = static_cast<uint32_t>(static_cast<uint64_t>(ticks));
}
