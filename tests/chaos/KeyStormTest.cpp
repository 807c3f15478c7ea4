// Key storms in every registered game: random buttons, floods of one key as auto-repeat gives
// them, credit-ins and cash-out requests, tick after tick. Whatever the keys, nothing fails, every
// stake is one Start's and starts a spin, and the meters balance in the terminal and in every
// image the controller stores.
#include <algorithm>
#include <random>

#include "../games/GameFixture.h"
#include "ChaosFixture.h"
#include "math/Random.h"

namespace {

using namespace slot;

class KeyStormTest : public SlotGameTest {};

TEST_P(KeyStormTest, StormLosesNoCreditAndStakesOncePerStart) {
    StartGame();
    const int64_t ticks = chaos::RunCount("KALVERO_CHAOS_STORM_TICKS", 100000, 10000);
    const uint64_t seed = chaos::RunSeed(20270102);
    std::mt19937_64 rng(seed);
    RandSeed = static_cast<uint32_t>(seed);
    // The panel's buttons, the holds and a few keys no game uses; not Exit (no selector here),
    // not Escape (the program's end).
    static constexpr uint16_t keys[] = {kStart, kStart, kStart, kDouble, kDouble, kLines, kBet, '1', '2',
                                        '3',    '4',    '5',    '6',     kHelp,   'A',    'Z', 13,  32};
    auto pick = [&](uint64_t n) { return static_cast<uint64_t>(rng() % n); };

    int64_t inserted = 0, paid_out = 0, stakes = 0, starts = 0, floods = 0, presses = 0;
    int32_t last_bet = M().FTotalBet;
    TGameState last_state = G().State();
    std::vector<uint8_t> last_image(4 * controller::meter_cells, 0xFF);
    // Checks one step (keys or a tick): a stake is exactly one total bet, taken as a Start turns
    // into a spin; the meters balance.
    // A game without a start delay goes from the accepted Start straight into the spin.
    const bool start_delay = G().Config().timers.start > 0;
    auto check = [&](const char* step, int64_t tick) {
        const TGameState state = G().State();
        const bool started = start_delay ? state == gsStarting && last_state != gsStarting
                                         : state == gsSpinning && last_state != gsSpinning;
        if (started && !M().FDemoMode) ++starts;
        const int32_t bet = M().FTotalBet;
        if (bet != last_bet) {
            ++stakes;
            ASSERT_EQ(bet - last_bet, M().TotalBet()) << step << " at tick " << tick << ": not one stake";
            ASSERT_TRUE(start_delay ? last_state == gsStarting : started)
                << step << " at tick " << tick << ": a stake without Start";
            ASSERT_EQ(state, gsSpinning) << step << " at tick " << tick << ": a stake without a spin";
        }
        ASSERT_EQ(chaos::Difference(M()), 0) << step << " at tick " << tick;
        ASSERT_GE(M().FCredit, 0) << step << " at tick " << tick;
        ASSERT_TRUE(headless->MessageBoxes().empty()) << step << " at tick " << tick << ": " << LastMessageBox();
        ASSERT_FALSE(exit_code.has_value()) << step << " at tick " << tick;
        last_bet = bet;
        last_state = state;
    };

    for (int64_t tick = 0; tick < ticks; ++tick) {
        const uint64_t r = pick(1000);
        if (r < 300) {
            headless->InjectKey(keys[pick(std::size(keys))]);
            ++presses;
        } else if (r < 310) {
            // Auto-repeat: one button held, its key many times before the next tick.
            const uint16_t key = keys[pick(std::size(keys))];
            const uint64_t n = 10 + pick(50);
            for (uint64_t k = 0; k < n; ++k) headless->InjectKey(key);
            presses += static_cast<int64_t>(n);
            ++floods;
        }
        app->ProcessMessages();
        ASSERT_NO_FATAL_FAILURE(check("keys", tick));
        if (r == 999 || (r >= 990 && M().FCredit < M().TotalBet())) {
            const int32_t amount = static_cast<int32_t>(1 + pick(400));
            emulator->InsertCredit(0, amount);
            inserted += amount;
        } else if (r == 998 && pick(4) == 0) {
            emulator->CashOut(0);
        }
        app->RunTicks(1);
        ASSERT_NO_FATAL_FAILURE(check("tick", tick));
        // The meter cells of the image the controller holds (the rest of its memory is not ours).
        if (const std::vector<uint8_t>* image = emulator->Memory(0);
            image && !std::equal(last_image.begin(), last_image.end(), image->begin())) {
            ASSERT_EQ(controller::AccountingDifference(*image), 0) << "controller image at tick " << tick;
            std::copy_n(image->begin(), last_image.size(), last_image.begin());
        }
    }
    // The round the storm ended in is played out, so that the game saves it.
    static constexpr uint16_t settle_keys[] = {kStart, '2', '3', '4', '5', '6'};
    for (int i = 0; i < 40000 && !(G().Focused() && (G().State() == gsIdle || G().State() == gsAttendant)); ++i) {
        if (i % 10 == 0) Press(settle_keys[(i / 10) % 6]);
        app->RunTicks(1);
        ASSERT_NO_FATAL_FAILURE(check("settling", ticks + i));
    }
    ASSERT_TRUE(Drain());
    const std::vector<int32_t> meters = emulator->Meters(0);
    paid_out = meters[1];
    EXPECT_EQ(meters[0], inserted) << "every credit-in counted once";
    EXPECT_EQ(M().FTotalIn, inserted);
    EXPECT_EQ(meters[2], M().FCredit);
    EXPECT_EQ(chaos::Violations(*emulator), 0);
    EXPECT_LE(stakes, starts);
    chaos::Report(std::string(GetParam().name) + ": " + std::to_string(ticks) + " ticks, " +
                  std::to_string(presses) + " keys, " + std::to_string(floods) + " floods, " +
                  std::to_string(stakes) + " stakes, inserted " + std::to_string(inserted) + ", paid out " +
                  std::to_string(paid_out) + ", credit lost 0, seed " + std::to_string(seed));
}

INSTANTIATE_TEST_SUITE_P(Games, KeyStormTest, ::testing::ValuesIn(SlotGames()),
                         [](const ::testing::TestParamInfo<GameCase>& info) { return info.param.name; });

}  // namespace
