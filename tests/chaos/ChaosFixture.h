// What the fault runs share: a seeded generator of their own, the accounting identity of the
// terminal's meters and of the controller's memory, and the counts a run reports.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "Emulator.h"
#include "math/BaseMath.h"

namespace chaos {

// A count of a long run: the value given in the environment variable (the long runs of
// scripts/chaos), else the short count of the test suite, smaller again under the sanitizers.
inline int64_t RunCount(const char* variable, int64_t normal, int64_t sanitized) {
    if (const char* text = std::getenv(variable)) {
        const int64_t n = std::strtoll(text, nullptr, 10);
        if (n > 0) return n;
    }
#if defined(__SANITIZE_ADDRESS__)
    (void)normal;
    return sanitized;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return sanitized;
#else
    return normal;
#endif
#else
    (void)sanitized;
    return normal;
#endif
}

// The seed of a run: KALVERO_CHAOS_SEED when given, else the fixed one of the test.
inline uint64_t RunSeed(uint64_t fixed) {
    if (const char* text = std::getenv("KALVERO_CHAOS_SEED")) return std::strtoull(text, nullptr, 10);
    return fixed;
}

// in - out - bet + won - credit of the terminal's own meters.
inline int64_t Difference(const TBaseMath& m) {
    return int64_t{m.FTotalIn} - m.FTotalOut - m.FTotalBet + m.FTotalWon - m.FCredit;
}

// The journal's accounting violations of terminal 0 (every image the controller took is checked
// as it is stored).
inline int Violations(controller::Emulator& emulator) {
    int n = 0;
    for (const controller::JournalEntry& e : emulator.Journal(100000, 0)) n += e.event == "accounting violation";
    return n;
}

// One line of a run's figures, printed so the long runs can be read off.
inline void Report(const std::string& line) { std::printf("[ figures  ] %s\n", line.c_str()); }

}  // namespace chaos
