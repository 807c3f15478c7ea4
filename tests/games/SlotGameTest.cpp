// The template's shared flow, run for every game built on it.
#include <algorithm>
#include <numeric>

#include "GameFixture.h"
#include "platform/Platform.h"

namespace {

using namespace slot;

TEST_P(SlotGameTest, CountUpTakesItsStepsAndTicks) {
    StartGame();
    Insert(100);
    struct Case {
        int32_t amount, ticks, money;
    } cases[] = {{5, 70, 4}, {1000, 241, 49}};
    for (const Case& c : cases) {
        DXApplication->FSounds->ClearEvents();
        const uint64_t start = app->TickCount();
        G().CountUp(c.amount);
        int32_t largest_step = 0, previous = c.amount;
        ASSERT_TRUE(Until([&] {
            largest_step = std::max(largest_step, previous - G().CountRemaining());
            previous = G().CountRemaining();
            return G().State() == gsIdle;
        }));
        EXPECT_EQ(app->TickCount() - start, static_cast<uint64_t>(c.ticks)) << c.amount;
        EXPECT_EQ(Count(TSoundEvent::Play, G().FMoneySound), c.money) << c.amount;
        EXPECT_EQ(G().CountRemaining(), 0);
        if (c.amount == 1000) {
            EXPECT_EQ(largest_step, 27);
        }
    }
    // Start in the count-up finishes it at once.
    G().CountUp(500);
    Press(kStart);
    EXPECT_EQ(G().State(), gsIdle);
}

TEST_P(SlotGameTest, SpinStopsReelsLeftToRightWithTheirSounds) {
    StartGame();
    Insert(100);
    DXApplication->FSounds->ClearEvents();
    Press(kStart);
    // A game without a start delay spins at once.
    ASSERT_EQ(G().State(), G().Config().timers.start > 0 ? gsStarting : gsSpinning);
    ASSERT_TRUE(UntilState(gsSpinning, 10));
    const TScreen result = M().Screen();
    const slot::ReelMotion& motion = G().Config().motion;
    const int entry = motion.entry_base - motion.entry_step * 4;
    EXPECT_EQ(G().Reels().Reel(4).FStrip[static_cast<size_t>(entry)], result[math::Cell(0, 4)]);
    std::vector<uint64_t> stops;
    uint64_t settled_tick = 0;
    ASSERT_TRUE(Until([&] { return G().State() != gsSpinning; }, 1000));
    settled_tick = app->TickCount();
    uint64_t rotate_stop = 0;
    for (const TSoundEvent& e : DXApplication->FSounds->Events()) {
        if (e.kind == TSoundEvent::Play && e.index == G().FStopSound) stops.push_back(e.tick);
        if (e.kind == TSoundEvent::Stop && e.index == G().FRotateSound) rotate_stop = e.tick;
    }
    ASSERT_EQ(stops.size(), 5u);
    EXPECT_TRUE(std::is_sorted(stops.begin(), stops.end()));
    EXPECT_EQ(rotate_stop, stops.back());          // Rotate ends when reel 4 arrives ...
    // ... and the result comes on its ninth bounce step.
    EXPECT_EQ(settled_tick, stops.back() + 8 * static_cast<uint64_t>(G().Config().timers.spin));
    EXPECT_EQ(G().Reels().Visible(), result);
    EXPECT_EQ(M().FCredit, 100 - M().TotalBet() + 0);
}

TEST_P(SlotGameTest, PrizeLinesPlayRisingTonesThenOfferTheRisk) {
    StartGame();
    Insert(1000);
    G().SetLines(G().Config().lines.count);
    M().FPlayedLines = G().FLines;
    M().FLineBet = G().FBet;
    TSpinResult r;
    // No feature may follow the lines (a bonus, the boxes or keys, or a pick on the main screen), and
    // the win must be one the player may risk.
    const int32_t limit = M().DoubleLimit();
    ASSERT_TRUE(FindScreen(
        M(),
        [limit](const TSpinResult& x) {
            return x.WinCount >= 5 && !x.Bonus && !x.FeatureB && !x.TwoBonus && !x.FeatureC &&
                   (limit < 0 || x.Win < limit);
        },
        r));
    M().ApplyResult(r);
    DXApplication->FSounds->ClearEvents();
    const int tone_count = G().Config().roles.prize_lines;
    G().ShowPrizeLines();
    ASSERT_TRUE(Until([&] { return G().State() != gsPrizeLines; }, G().Config().timers.prize_line * 25));
    std::vector<int> tones;
    for (const TSoundEvent& e : DXApplication->FSounds->Events())
        if (e.kind == TSoundEvent::Play && e.index >= G().FToneSound && e.index < G().FToneSound + tone_count)
            tones.push_back(e.index - G().FToneSound);
    ASSERT_EQ(tones.size(), static_cast<size_t>(r.WinCount));
    for (size_t k = 0; k < tones.size(); ++k) {
        // The k-th line's tone, or the tone of the line's own number.
        const int want = G().Config().roles.prize_line_by_number
                             ? M().WinLine(static_cast<int>(k))
                             : std::min<int>(static_cast<int>(k), tone_count - 1);
        EXPECT_EQ(tones[k], want);
    }
    EXPECT_EQ(G().State(), gsTakeOrRisk);
    // A game without the bottom bar says take-or-risk its own way.
    if (G().Config().art.bottom_message) {
        EXPECT_EQ(G().FBottomMessage->Kind(), bmTakeRisk);
    }
}

TEST_P(SlotGameTest, LampsByState) {
    StartGame();
    // The lamp on the left of a pair, or a game's single lamp.
    auto lamp_x = [&](int line) {
        const auto& l = G().Config().lines;
        return l.lamp_x.empty() ? l.lamp_left_x : l.lamp_x[static_cast<size_t>(line - 1)];
    };
    auto lamp_sum = [&](int line) {
        const int y = G().Config().lines.lamp_y[static_cast<size_t>(line - 1)];
        uint64_t sum = 0;
        for (int dy = 0; dy < 16; ++dy)
            for (int dx = 0; dx < 24; ++dx) sum += Pixel(lamp_x(line) + 4 + dx, y + dy) & 0xFFFFFF;
        return sum;
    };
    // Idle at zero credit: no lamp; with credit the played lines' lamps are lit.
    Frame();
    const uint64_t dark = lamp_sum(1);
    Insert(100);
    G().SetLines(3);
    Frame();
    EXPECT_NE(lamp_sum(1), dark);

    // Take or risk on a 3-line game with a win on line 2 only: only line 2's lamps blink.
    M().FPlayedLines = 3;
    M().FLineBet = G().FBet;
    TSpinResult r;
    ASSERT_TRUE(FindScreen(M(), [](const TSpinResult& x) { return x.WinCount == 1 && x.WinLines[0] == 1 && !x.Bonus && !x.FeatureB; }, r));
    M().ApplyResult(r);
    G().PresentWin();
    ASSERT_EQ(G().State(), gsTakeOrRisk);
    if (G().Config().lines.number_markers) {
        // Number markers: only the winning line's marker stands in take-or-risk, steadily.
        Frame();
        EXPECT_NE(lamp_sum(2), dark);
        EXPECT_EQ(lamp_sum(1), dark);
        return;
    }
    G().FBlinkPhase = true;
    Frame();
    const uint64_t l1 = lamp_sum(1), l2 = lamp_sum(2), l3 = lamp_sum(3);
    G().FBlinkPhase = false;
    Frame();
    EXPECT_EQ(lamp_sum(1), l1);
    EXPECT_NE(lamp_sum(2), l2);
    EXPECT_EQ(lamp_sum(3), l3);
}

TEST_P(SlotGameTest, HelpPagesTurnAndClose) {
    StartGame();
    Insert(10);
    Press(kHelp);
    ASSERT_TRUE(G().FHelp->Focused());
    app->RunTicks(31);
    EXPECT_FALSE(G().FHelp->FBlank);
    const int pages = G().Config().help.pages;
    Press('1');
    EXPECT_EQ(G().FHelp->FPage, pages - 1);
    Press('5');
    EXPECT_EQ(G().FHelp->FPage, 0);
    Press(kStart);
    EXPECT_TRUE(G().Focused());
    EXPECT_EQ(G().State(), gsIdle);
    // In a demonstration the pages turn by themselves and the help closes after the last one.
    G().FHelp->Begin(true);
    ASSERT_TRUE(Until([&] { return G().Focused(); }, pages * G().Config().help.auto_ticks + 10));
    EXPECT_GE(app->TickCount(), static_cast<uint64_t>(pages * G().Config().help.auto_ticks));
}

TEST_P(SlotGameTest, ExitOnlyFromIdleExceptInDemo) {
    StartGame();
    Insert(100);
    Press(kStart);
    ASSERT_EQ(G().State(), G().Config().timers.start > 0 ? gsStarting : gsSpinning);
    Press(kExit);
    EXPECT_TRUE(G().FActive);
    // A feature the spin brings is played through (a game's bonus may come often).
    ASSERT_TRUE(Until([&] {
        PlayOwnFeatures();
        return G().Focused() && (G().State() == gsIdle || G().State() == gsTakeOrRisk);
    }));
    if (G().State() == gsTakeOrRisk) {
        Press(kExit);
        EXPECT_TRUE(G().FActive);
        Press(kStart);
        ASSERT_TRUE(UntilState(gsIdle));
    }
    Press(kExit);
    EXPECT_FALSE(G().FActive);
}

TEST_P(SlotGameTest, DemoStartsAfterIdleAndACreditEndsIt) {
    StartGame();
    const TScreen screen = G().Reels().Visible();
    // Idle was entered when the game started, before the first tick.
    ASSERT_TRUE(Until([&] { return G().FDemo; }, 600));
    EXPECT_EQ(app->TickCount(), static_cast<uint64_t>(G().Config().timers.demo));
    EXPECT_EQ(G().FLines, G().Config().lines.count);
    ASSERT_TRUE(UntilState(gsSpinning, 10));
    // Keys are ignored, but Exit would work; a credit ends the demonstration at once.
    Press(kLines);
    Insert(50);
    EXPECT_FALSE(G().FDemo);
    EXPECT_FALSE(M().FDemoMode);
    EXPECT_EQ(G().State(), gsIdle);
    EXPECT_EQ(G().Reels().Visible(), screen);
    EXPECT_EQ(G().FLines, 1);
    EXPECT_EQ(G().FBet, 1);
    EXPECT_EQ(M().FCredit, 50);
    EXPECT_TRUE(DXApplication->FSounds->FEnabled);
    // Nothing staked while demonstrating.
    EXPECT_EQ(emulator->Meters(0)[4], 0);
}

TEST_P(SlotGameTest, DemoCycleGoesWinDoubleBonusHelpIdle) {
    StartGame();
    std::vector<std::string> order;
    auto watch = [&](slot::TFeature& f, const char* name) {
        auto finish = f.OnFinish;
        f.OnFinish = [&order, finish, name] {
            order.emplace_back(name);
            finish();
        };
    };
    watch(*G().FDouble, "double");
    watch(*G().FBonus, "bonus");
    watch(*G().FHelp, "help");
    ASSERT_TRUE(Until([&] { return G().FDemo; }, 600));
    // A demonstration spins until it wins; every win goes through the whole cycle. (A spin that
    // brings the bonus without a line win goes to the bonus and the help without the double-up.)
    if (G().Config().demo_double_only) {
        // A win is doubled and the game goes back to idle; the help pages never show.
        auto doubled = [&] {
            return !order.empty() && order.back() == "double" && G().Focused() && G().State() == gsIdle;
        };
        ASSERT_TRUE(Until(doubled, 400000));
        for (const std::string& o : order) EXPECT_NE(o, "help");
    } else if (G().Config().demo_alternates) {
        // Demo spins and help pages take turns; a spin with a line win goes through double-up and
        // bonus and back to idle (a spin that brings the bonus itself plays only the bonus).
        auto won = [&] {
            const size_t n = order.size();
            return n >= 2 && order[n - 2] == "double" && order[n - 1] == "bonus" && G().Focused();
        };
        ASSERT_TRUE(Until(won, 400000));
        for (size_t i = 0; i + 2 < order.size(); ++i) EXPECT_NE(order[i], "double") << i;
    } else {
        const std::vector<std::string> cycle{"double", "bonus", "help"};
        auto cycled = [&] {
            return order.size() >= cycle.size() && std::equal(cycle.begin(), cycle.end(), order.end() - 3);
        };
        ASSERT_TRUE(Until([&] { return cycled() && G().Focused() && G().State() == gsIdle; }, 400000));
        for (size_t i = 0; i + 3 < order.size(); ++i)
            EXPECT_NE(order[i], "double") << "a double-up that led nowhere";
    }
    EXPECT_TRUE(G().FDemo);
    const std::vector<int32_t> meters = emulator->Meters(0);
    EXPECT_EQ(meters[4], 0);  // nothing staked
    EXPECT_EQ(meters[3], 0);  // nothing won
}

TEST_P(SlotGameTest, WinAtTheDoubleLimitIsTakenWithoutTheOffer) {
    StartGame();
    Insert(100);
    M().FDoubleLimitIndex = 0;
    M().FWin = M().DoubleLimit();
    M().FFlags = 1;
    G().PresentWin();
    EXPECT_EQ(G().State(), gsCountUp);
    EXPECT_EQ(M().FCredit, 100 + M().DoubleLimit());
    M().FWin = 40;
    M().FFlags = 1;
    G().FinishCountUp();
    G().PresentWin();
    EXPECT_EQ(G().State(), gsTakeOrRisk);
}

TEST_P(SlotGameTest, LockScreen) {
    StartGame();
    Insert(100);
    // A negative meter in the controller's memory locks the game at its next start.
    M().FTotalIn = -5;
    M().Save();
    ASSERT_TRUE(Drain());
    RestartGame();
    EXPECT_EQ(G().State(), gsLocked);
    Press(kStart);
    EXPECT_EQ(G().State(), gsLocked);
    Frame();
    const uint32_t overflow_place = Pixel(G().Config().panel.overflow.x + 20, G().Config().panel.overflow.y + 10);
    EXPECT_EQ(overflow_place & 0xFFFFFF, 0u);
    // Credit above what the screen can show adds the overflow picture.
    M().FCredit = TSlotGame::max_shown_credit + 1;
    Frame();
    EXPECT_NE(Pixel(G().Config().panel.overflow.x + 20, G().Config().panel.overflow.y + 10) & 0xFFFFFF, 0u);
}

// Real play: credit from the controller, 200 rounds from keys (taking every win), a cash-out;
// the controller's memory then balances and holds the payout.
TEST_P(SlotGameTest, TwoHundredRoundsBalanceInTheController) {
    StartGame();
    Insert(5000);
    Press(kBet);
    int rounds = 0;
    for (; rounds < 200 && M().FCredit >= M().TotalBet(); ++rounds) {
        Press(kStart);
        auto settled = [&] { return G().Focused() && (G().State() == gsIdle || G().State() == gsTakeOrRisk); };
        // A feature that waits for the player: a bonus or extra screen, or a pick on the main screen.
        // (A pick may lead on to the bonus intro and the bonus.)
        auto waiting = [&] {
            return !G().Focused() || G().State() == gsMultiply || G().State() == gsMultiplyPicked ||
                   G().State() == gsMultiplyClosing || G().State() == gsBonusIntro;
        };
        // One spin may bring several features in turn (a count-up may lead on to the next one).
        for (int feature = 0; feature < 4 && !settled(); ++feature) {
            ASSERT_TRUE(Until([&] { return settled() || waiting(); }, 20000))
                << "round " << rounds << " stuck in state " << static_cast<int>(G().State());
            // Start and the number keys in turn until the game has the focus back and counts the win.
            static constexpr uint16_t keys[] = {kStart, '1', '2', '3', '4', '5', '6'};
            for (int k = 0; k < 800 && waiting(); ++k) {
                Press(keys[k % 7]);
                app->RunTicks(25);
            }
            if (G().State() == gsCountUp) Press(kStart);
        }
        ASSERT_TRUE(Until(settled, 20000)) << "round " << rounds << " stuck in state " << static_cast<int>(G().State());
        if (G().State() == gsTakeOrRisk) {
            Press(kStart);
            Press(kStart);
            ASSERT_EQ(G().State(), gsIdle);
        }
    }
    EXPECT_EQ(rounds, 200);
    const int32_t credit = M().FCredit;
    emulator->CashOut(0);
    ASSERT_TRUE(Until([&] { return M().FCredit == 0; }, 500));
    ASSERT_TRUE(Drain());
    const std::vector<uint8_t>* memory = emulator->Memory(0);
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(controller::AccountingDifference(*memory), 0);
    const std::vector<int32_t> meters = emulator->Meters(0);
    EXPECT_EQ(meters[2], 0);
    EXPECT_EQ(meters[1], credit);
    EXPECT_EQ(meters[0], 5000);
    bool journaled = false;
    for (const auto& entry : emulator->Journal(50))
        journaled = journaled || (entry.event == "payout" && entry.amount == credit);
    EXPECT_TRUE(journaled);
}

INSTANTIATE_TEST_SUITE_P(Games, SlotGameTest, ::testing::ValuesIn(SlotGames()),
                         [](const ::testing::TestParamInfo<GameCase>& info) { return info.param.name; });

}  // namespace
