// Game 0 played through a lossy link: the fault relay between the terminal and the controller
// drops, duplicates, reorders, delays and corrupts datagrams while the controller puts credit in
// and pays it out. Every credit-in is counted once while the link lives; a request that fails
// twice ends the terminal with "Network controller connection failed"; started again, the
// terminal finds a balanced memory and credits the pending win once.
#include <memory>

#include "ChaosFixture.h"
#include "RelayFixture.h"

namespace {

using namespace slot;

class LossyLinkTest : public RelayGameTest {
  protected:
    // The terminal registered through the relay on a clean link; the faults begin with play.
    void StartThroughRelay(const faultrelay::FaultRates& rates, uint64_t seed) {
        StartRelay(seed);
        ConnectTerminal();
        relay->SetRates(rates);
        BeginLife();
    }

    void PowerUp() {
        PowerUpAgain();
        BeginLife();
    }

    // Every credit-in the controller saw acknowledged during one life of the terminal was counted
    // by it, once.
    void BeginLife() {
        life_total_in = M().FTotalIn;
        life_acknowledged = Acknowledged();
    }
    // A life that ended on a failed link may have counted a credit-in whose answer never reached the
    // controller (which then brings it to the next life); a living one counted exactly the
    // acknowledged ones.
    void EndLife(bool failed) {
        emulator->Service();  // the last answers of the terminal
        const int64_t in_life = M().FTotalIn - life_total_in, acknowledged = Acknowledged() - life_acknowledged;
        if (failed) {
            EXPECT_GE(in_life, acknowledged) << "life " << lives << ": acknowledged and not counted";
            EXPECT_LE(in_life - acknowledged, 65535) << "life " << lives << ": more than one credit-in unanswered";
        } else {
            EXPECT_EQ(in_life, acknowledged) << "credit-ins counted in life " << lives;
        }
        // Counted but not yet stored when the link failed: the controller's memory holds its last
        // acknowledged image, without them.
        unsaved += M().FTotalIn - emulator->Meters(0)[0];
        ++lives;
    }

    // After the terminal ended on a failed request: the controller's memory balances and the
    // restarted terminal credits the pending win once (and not again at a second restart).
    void RecoverAfterFailure() {
        ASSERT_TRUE(exit_code.has_value());
        ASSERT_EQ(LastMessageBox(), "Critical error:\rNetwork controller connection failed");
        const std::vector<uint8_t> image = *emulator->Memory(0);
        ASSERT_EQ(controller::AccountingDifference(image), 0);
        EndLife(true);
        const std::vector<int32_t> before = emulator->Meters(0);
        PowerUp();
        const std::vector<int32_t> after = emulator->Meters(0);
        EXPECT_EQ(after[5], 0);
        EXPECT_EQ(after[2], before[2] + before[5]) << "the pending win, credited";
        EXPECT_EQ(M().FCredit, after[2]);
        PowerUp();
        EXPECT_EQ(emulator->Meters(0)[2], after[2]) << "credited once";
        EXPECT_EQ(controller::AccountingDifference(*emulator->Memory(0)), 0);
        ++failures;
        pending_recovered += before[5];
    }

    // Credit-ins the controller saw acknowledged.
    int64_t Acknowledged() {
        int64_t sum = 0;
        for (const controller::JournalEntry& e : emulator->Journal(100000, 0))
            if (e.event == "credit-in" && e.detail == "acknowledged") sum += e.amount.value_or(0);
        return sum;
    }

    // One round from idle to idle (a win taken); false when the terminal ended meanwhile.
    bool PlayRound() {
        Press(kStart);
        auto settled = [&] { return exit_code || (G().Focused() && (G().State() == gsIdle || G().State() == gsTakeOrRisk)); };
        static constexpr uint16_t keys[] = {kStart, '2', '3', '4', '5', '6'};
        for (int k = 0; k < 400 && !settled(); ++k) {
            if (!G().Focused()) Press(keys[k % 6]);
            app->RunTicks(20);
        }
        if (exit_code) return false;
        if (G().State() == gsTakeOrRisk) Press(kStart);
        Until([&] { return exit_code || G().State() == gsIdle; }, 3000);
        return !exit_code;
    }

    int32_t life_total_in = 0;
    int64_t life_acknowledged = 0, unsaved = 0;
    int lives = 0;
    int failures = 0, given_up = 0;
    int64_t pending_recovered = 0;
};

TEST_F(LossyLinkTest, CreditInsCountOnceAndAFailedLinkEndsAndRecovers) {
    const uint64_t seed = chaos::RunSeed(4242);
    faultrelay::FaultRates rates;
    rates.drop = 0.02;
    rates.duplicate = 0.02;
    rates.reorder = 0.02;
    rates.delay = 0.02;
    rates.corrupt = 0.01;
    StartThroughRelay(rates, seed);
    RandSeed = static_cast<uint32_t>(seed);
    const int64_t rounds = chaos::RunCount("KALVERO_CHAOS_LOSSY_ROUNDS", 150, 40);
    int64_t inserted = 0, played = 0, cash_outs = 0;
    for (int64_t r = 0; r < rounds; ++r) {
        if (!emulator->Terminal(0)->online) {
            // The controller gave the link up (its own request went unanswered twice); the
            // terminal is known again once it registers after a restart.
            EndLife(true);
            PowerUp();
            ++given_up;
        }
        if (r % 10 == 0) {
            emulator->InsertCredit(0, 150 + static_cast<int32_t>(r));
            inserted += 150 + r;
        }
        if (r % 25 == 24) {
            emulator->CashOut(0);
            ++cash_outs;
        }
        if (M().FCredit < M().TotalBet()) {
            if (!Until([&] { return exit_code || M().FCredit >= M().TotalBet(); }, 600)) continue;
        }
        if (!exit_code && PlayRound()) {
            ++played;
            continue;
        }
        // The link failed under the faults: the terminal ended; it starts again on a clean link.
        ASSERT_NO_FATAL_FAILURE(RecoverAfterFailure());
    }
    ASSERT_FALSE(exit_code.has_value()) << LastMessageBox();
    ASSERT_TRUE(Drain(3000));
    EXPECT_EQ(M().FTotalIn, emulator->Meters(0)[0]);
    EXPECT_EQ(controller::AccountingDifference(*emulator->Memory(0)), 0);

    // A win waiting to be taken when the link dies completely: every request fails twice.
    // Found on a clean link, so that the cut comes where it is meant to.
    relay->SetRates({});
    auto offered = [&] { return G().Focused() && G().State() == gsTakeOrRisk; };
    static constexpr uint16_t feature_keys[] = {kStart, '2', '3', '4', '5', '6'};
    for (int i = 0; i < 20000 && !offered() && !exit_code; ++i) {
        if (G().Focused() && G().State() == gsIdle) {
            if (M().FCredit < M().TotalBet()) {
                emulator->InsertCredit(0, 200);
                inserted += 200;
                Until([&] { return M().FCredit >= M().TotalBet(); }, 600);
            }
            Press(kStart);
        } else if (!G().Focused() && i % 10 == 0) {
            Press(feature_keys[(i / 10) % 6]);
        }
        app->RunTicks(1);
    }
    ASSERT_TRUE(offered()) << "state " << int(G().State()) << " " << LastMessageBox();
    ASSERT_TRUE(Until([&] { return io->QueueCount() == 0 && io->Packet().FLinkState == psIdle; }, 600));
    ASSERT_GT(emulator->Meters(0)[5], 0) << "the win is pending in the controller";
    relay->SetRates({.drop = 1});
    ASSERT_TRUE(Until([&] { return exit_code.has_value(); }, 2000));
    ASSERT_NO_FATAL_FAILURE(RecoverAfterFailure());
    EndLife(false);
    EXPECT_EQ(chaos::Violations(*emulator), 0);
    // Every credit-in the controller saw answered is in its memory: the answer waits for the store.
    EXPECT_GE(emulator->Meters(0)[0], Acknowledged());

    const faultrelay::RelayCounts& c = relay->Counts();
    EXPECT_GT(c.dropped, 0u);
    EXPECT_GT(c.duplicated, 0u);
    EXPECT_GT(c.reordered, 0u);
    EXPECT_GT(c.delayed, 0u);
    EXPECT_GT(c.corrupted, 0u);
    EXPECT_GT(log_lines, 0);
    chaos::Report("lossy link: " + std::to_string(played) + " rounds, " + std::to_string(c.seen) +
                  " datagrams, faults " + std::to_string(c.Faults()) + " (dropped " + std::to_string(c.dropped) +
                  ", duplicated " + std::to_string(c.duplicated) + ", reordered " + std::to_string(c.reordered) +
                  ", delayed " + std::to_string(c.delayed) + ", corrupted " + std::to_string(c.corrupted) +
                  "), inserted " + std::to_string(inserted) + ", cash-outs " + std::to_string(cash_outs) +
                  ", link failures " + std::to_string(failures) +
                  ", given up by the controller " + std::to_string(given_up) + ", pending recovered " +
                  std::to_string(pending_recovered) + ", counted but unsaved at a failure " +
                  std::to_string(unsaved) + ", answered credit-ins missing from the memory 0, stored but unanswered " +
                  std::to_string(emulator->Meters(0)[0] - Acknowledged()) + ", seed " + std::to_string(seed));
}

}  // namespace
