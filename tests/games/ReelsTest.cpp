/*
 * Runs a reel set on its own, without a game, from a loaded result to rest. A tick counter stands
 * in for the clock: the loop calls SpinStep once a tick, and the two callbacks stamp the arrivals
 * and the final settling with it.
 */
#include <gtest/gtest.h>

#include "games/kolvat/Kolvat_GameApp.h"
#include "games/slot/Reels.h"

namespace {

using slot::TReelSet;

TEST(Reels, ResultArrivesInTheVisibleRowsAndSettlesLeftToRight) {
    TReelSet reels(Kolvat::kSlot, {});
    TScreen screen{};
    for (size_t i = 0; i < screen.size(); ++i) screen[i] = static_cast<uint8_t>(i % 9);
    std::vector<std::pair<int, int>> arrivals;  // reel, tick
    int tick = 0, settled_at = -1;
    reels.OnArrived = [&](int reel) { arrivals.emplace_back(reel, tick); };
    reels.OnAllSettled = [&] { settled_at = tick; };
    reels.LoadResult(screen, 24);
    EXPECT_EQ(reels.Reel(4).FStrip[83], screen[math::Cell(0, 4)]);
    EXPECT_EQ(reels.Reel(0).FStrip[91], screen[math::Cell(0, 0)]);

    // Reel 0's offsets from its arrival on, and the speed of each reel's last shift.
    std::vector<int32_t> bounce;
    std::array<int32_t, 5> last_speed{};
    while (settled_at < 0 && tick < 1000) {
        ++tick;
        // Read before the step: one shift left means the SpinStep below makes the last one, so
        // this is the speed it runs at.
        for (int j = 0; j < 5; ++j)
            if (reels.Reel(j).FShiftsLeft == 1) last_speed[static_cast<size_t>(j)] = reels.Reel(j).FSpeed;
        reels.SpinStep(24);
        // OnArrived fires inside SpinStep, so the first sample belongs to the arrival tick itself
        // and the ninth to eight ticks later.
        if (!arrivals.empty() && bounce.size() < 9) bounce.push_back(reels.Reel(0).FPosition);
    }
    ASSERT_EQ(arrivals.size(), 5u);
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(arrivals[static_cast<size_t>(j)].first, j);
        EXPECT_EQ(last_speed[static_cast<size_t>(j)], 20) << j;
    }
    for (int j = 1; j < 5; ++j) EXPECT_GT(arrivals[static_cast<size_t>(j)].second, arrivals[static_cast<size_t>(j - 1)].second);
    EXPECT_EQ(bounce, (std::vector<int32_t>{0, 4, 7, 6, 5, 2, 0, -1, 0}));
    // The result is announced on reel 4's ninth bounce tick, its arrival tick the first.
    EXPECT_EQ(settled_at, arrivals.back().second + 8);
    EXPECT_EQ(reels.Visible(), screen);
    for (int j = 0; j < 5; ++j) EXPECT_TRUE(reels.Reel(j).AtRest()) << j;
}

}  // namespace
