// Game 6's own rules on the headless game with its archive: bet and lines for twenty lines, the
// reels' falling speed, the prize-line tones, the animal bonus, the multiplier pick with its extra
// game, a bonus and a pick on one spin, and the demonstration's picks. The shared flow (double-up
// timings included) is the template suites' part.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "GameFixture.h"
#include "games/lurra/Lurra_Bonus.h"
#include "games/lurra/Lurra_Extra.h"
#include "games/lurra/Lurra_GameApp.h"
#include "games/lurra/Lurra_Math.h"

namespace {

using namespace slot;
using Lurra::TBonus;
using Lurra::TGameApplication;

class LurraTest : public GameTest {
  protected:
    void StartLurra() {
        Start({"Lurra", [](TIOManager* io) { return std::make_unique<TGameApplication>(io); }});
    }
    TGameApplication& L() { return static_cast<TGameApplication&>(G()); }
    Lurra::TMath& LM() { return static_cast<Lurra::TMath&>(M()); }
    TBonus& Bonus() { return static_cast<TBonus&>(*G().FBonus); }
    std::vector<int> Played(int first, int count) const {
        std::vector<int> out;
        for (const TSoundEvent& e : DXApplication->FSounds->Events())
            if (e.kind == TSoundEvent::Play && e.index >= first && e.index < first + count)
                out.push_back(e.index - first);
        return out;
    }
    // A screen with the multiplier symbol in the given columns (row 0) and nothing else special.
    void MultiplierScreen(std::initializer_list<int> columns) {
        TScreen screen{};
        screen.fill(3);
        for (int j = 0; j < TGameApplication::columns; ++j)
            screen[math::Cell(1, j)] = static_cast<uint8_t>(4 + j);
        for (int c : columns) screen[math::Cell(0, c)] = static_cast<uint8_t>(M().FFeatureSymbolC);
        M().Screen() = screen;
    }
};

TEST_F(LurraTest, BetAndLinesForTwentyLines) {
    StartLurra();
    Insert(2000);
    // The Bet button's steps from 1: by 1 up to 10, then by 5 up to 50, then back to the minimum.
    std::vector<int32_t> bets;
    for (int i = 0; i < 19; ++i) {
        Press(kBet);
        bets.push_back(G().FBet);
    }
    const std::vector<int32_t> steps = {2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 35, 40, 45, 50};
    const auto top = std::find(steps.begin(), steps.end(), M().MaxBet());
    ASSERT_NE(top, steps.end());
    std::vector<int32_t> expected(steps.begin(), top + 1);
    expected.push_back(M().MinBet());
    bets.resize(expected.size());
    EXPECT_EQ(bets, expected);

    G().SetBet(1);
    G().SetLines(20);
    DXApplication->FSounds->ClearEvents();
    Press(kLines);
    EXPECT_EQ(G().FLines, 1);  // from 20 the Lines button wraps
    EXPECT_TRUE(Played(0, 40).empty()) << "the Lines button is silent";
    EXPECT_TRUE(G().FShowLines);
    app->RunTicks(G().Config().timers.lines);
    EXPECT_FALSE(G().FShowLines);  // shown, then hidden again by the lines timer

    // Hold1..Hold5: 1, 5, 10, 15, 20 lines with Line2, Line6, Line11, Line11, Line11.
    struct Hold {
        uint16_t key;
        int32_t lines;
        int tone;
    };
    for (const Hold& h :
         {Hold{'1', 1, 1}, Hold{'2', 5, 5}, Hold{'3', 10, 10}, Hold{'4', 15, 10}, Hold{'5', 20, 10}}) {
        DXApplication->FSounds->ClearEvents();
        Press(h.key);
        EXPECT_EQ(G().FLines, h.lines);
        EXPECT_EQ(Played(G().FToneSound, 15), std::vector<int>{h.tone}) << h.key;
    }

    // Credit 7 at 20 lines and bet 1: the lines come down to what the credit pays.
    emulator->CashOut(0);
    ASSERT_TRUE(Until([&] { return M().FCredit == 0; }, 500));
    Insert(7);
    G().FLines = 20;
    G().FBet = 1;
    G().FitBet();
    EXPECT_EQ(G().FLines, 7);
    EXPECT_EQ(G().FBet, 1);
}

// The speed holds at 40 until reel 0 lands, then falls by one a step, never below 20; every step
// of the spin presents a frame at once; reel 4's result row 0 goes to strip entry 79.
TEST_F(LurraTest, ReelSpeedFallsOnceReelZeroLands) {
    StartLurra();
    Insert(100);
    Press(kStart);
    ASSERT_TRUE(UntilState(gsSpinning, 10));
    EXPECT_EQ(G().Reels().Reel(4).FStrip[79], M().Screen()[math::Cell(0, 4)]);
    std::vector<int32_t> speeds;
    int steps = 0;
    uint64_t presents = headless->GetDisplay().PresentCount();
    bool every_step_shown = true;
    while (G().State() == gsSpinning && steps < 2000) {
        app->RunTicks(G().Config().timers.spin);
        ++steps;
        const uint64_t now = headless->GetDisplay().PresentCount();
        if (G().State() == gsSpinning) every_step_shown = every_step_shown && now > presents;
        presents = now;
        speeds.push_back(G().FSpinSpeed);
    }
    ASSERT_EQ(G().State(), gsReelsStopped);
    EXPECT_TRUE(every_step_shown);
    ASSERT_FALSE(speeds.empty());
    EXPECT_EQ(speeds.front(), 40);
    for (size_t i = 1; i < speeds.size(); ++i) {
        EXPECT_TRUE(speeds[i] == speeds[i - 1] || speeds[i] == speeds[i - 1] - 1 || speeds[i] == 20) << i;
        EXPECT_GE(speeds[i], 20);
    }
    EXPECT_EQ(speeds.back(), 20);
}

// Sixteen winning lines: Line1..Line15 in turn, the sixteenth again Line15, 60 ticks apart.
TEST_F(LurraTest, PrizeLinesPlayUpToLine15) {
    StartLurra();
    Insert(1000);
    G().SetLines(20);
    M().FPlayedLines = 20;
    M().FLineBet = 1;
    TSpinResult r;
    ASSERT_TRUE(FindScreen(
        M(), [](const TSpinResult& x) { return x.WinCount >= 1 && !x.Bonus && !x.FeatureC; }, r));
    // More wins than a screen gives easily: the listed win repeated on other lines.
    r.WinCount = 16;
    for (int i = 1; i < 16; ++i) {
        r.WinLines[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
        r.WinEntries[static_cast<size_t>(i)] = r.WinEntries[0];
    }
    M().ApplyResult(r);
    DXApplication->FSounds->ClearEvents();
    G().ShowPrizeLines();
    ASSERT_TRUE(Until([&] { return G().State() != gsPrizeLines; }, 60 * 20));
    std::vector<int> expected;
    for (int k = 0; k < 16; ++k) expected.push_back(std::min(k, 14));
    EXPECT_EQ(Played(G().FToneSound, 15), expected);
    EXPECT_EQ(G().State(), gsTakeOrRisk);
}

// The highlight stops on the target at its first pass after Start.
TEST_F(LurraTest, HighlightStopsOnTheTarget) {
    StartLurra();
    Insert(100);
    struct Case {
        int start_at;     // highlight position when Start comes (-1: before the first step)
        int steps_after;  // steps from Start to the stop
    };
    for (const Case c : {Case{-1, 1}, Case{1, 6}}) {
        SCOPED_TRACE(c.start_at);
        Bonus().Begin(false);
        LM().FHiddenPick = 0;
        if (c.start_at >= 0) {
            ASSERT_TRUE(Until([&] { return Bonus().FPosition == c.start_at; }, 100));
        }
        Press(kStart);
        std::vector<int> seen;
        while (Bonus().FPhase == TBonus::bpRunning && seen.size() < 20) {
            app->RunTicks(5);
            seen.push_back(Bonus().FPosition);
        }
        EXPECT_EQ(Bonus().FPhase, TBonus::bpChoosing);
        EXPECT_EQ(Bonus().FPosition, 0);
        EXPECT_EQ(static_cast<int>(seen.size()), c.steps_after);
        if (c.start_at == 1) {
            EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 0, 0}));  // the step that finds 0 stops
        }
        G().TakeFocus();
    }
}

// Three losing openings end the bonus with the line win only; an opened place does nothing when
// opened again.
TEST_F(LurraTest, ThreeLosingAttemptsKeepTheLineWin) {
    StartLurra();
    Insert(100);
    M().FPlayedLines = 20;
    M().FLineBet = 1;
    M().FWin = 30;  // the line win brought in
    Bonus().Begin(false);
    Press(kStart);
    ASSERT_TRUE(Until([&] { return Bonus().FPhase == TBonus::bpChoosing; }, 100));
    for (int k = 0; k < 3; ++k) {
        Press(static_cast<uint16_t>('1' + k));
        ASSERT_EQ(Bonus().FPhase, TBonus::bpOpening);
        // Whatever the place drew, the target is elsewhere.
        LM().FHiddenPick = (LM().FPrizeIndex + 1) % TBonus::places;
        if (k < 2) {
            ASSERT_TRUE(Until([&] { return Bonus().FPhase == TBonus::bpChoosing; }, 400));
            const auto opened = Bonus().FOpened;
            Press(static_cast<uint16_t>('1' + k));  // again: nothing
            EXPECT_EQ(Bonus().FPhase, TBonus::bpChoosing);
            EXPECT_EQ(Bonus().FAttemptsLeft, 2 - k);
            EXPECT_EQ(Bonus().FOpened, opened);
        }
    }
    ASSERT_TRUE(Until([&] { return G().Focused(); }, 400));
    EXPECT_EQ(Bonus().TotalPrize(), 30);
    EXPECT_EQ(G().State(), gsCountUp);
    G().FinishCountUp();
    EXPECT_EQ(M().FCredit, 130);
}

// Picks only on columns with the multiplier symbol, each once; after the third the others show
// values; after 240 ticks the win is counted up, or, with the extra entry drawn, the extra reel
// spins once and its prize adds to the rest.
TEST_F(LurraTest, MultiplierPickAndExtraGame) {
    StartLurra();
    Insert(1000);
    M().FPlayedLines = 20;
    M().FLineBet = 1;
    M().FRegulationOff = true;  // plain draws: the extra entry comes one in eleven
    bool extra = false;
    for (int round = 0; round < 200 && !extra; ++round) {
        MultiplierScreen({0, 2, 3, 4});
        M().FWin = 0;
        L().StartMultiply();
        ASSERT_EQ(G().State(), gsMultiply);
        Press('2');  // column 1 has no multiplier symbol
        EXPECT_EQ(L().FPicksLeft, 3);
        Press('1');
        Press('1');  // chosen already
        EXPECT_EQ(L().FPicksLeft, 2);
        Press('3');
        Press('4');
        EXPECT_EQ(L().FPicksLeft, 0);
        Press('5');  // no picks left
        EXPECT_EQ(L().FColumnMarker[4], TGameApplication::no_value);
        EXPECT_NE(L().FColumnValue[4], TGameApplication::no_value);  // what it would have held
        EXPECT_NE(L().FColumnValue[1], TGameApplication::no_value);
        int32_t expected = 0;
        for (int c : {0, 2, 3}) expected += M().ExtraPrize(L().FColumnValue[static_cast<size_t>(c)]) * 20;
        EXPECT_EQ(M().FWin, expected);
        extra = L().FExtraPending;
        const int32_t credit = M().FCredit, win = M().FWin;
        app->RunTicks(239);
        ASSERT_EQ(G().State(), gsMultiply);
        app->RunTicks(1);
        if (!extra) {
            ASSERT_EQ(G().State(), gsCountUp);
            G().FinishCountUp();
            EXPECT_EQ(M().FCredit, credit + win);
            continue;
        }
        Lurra::TExtra& x = *L().FExtra;
        ASSERT_TRUE(x.Focused());
        Press(kStart);
        ASSERT_TRUE(x.FSpinning);
        ASSERT_TRUE(Until([&] { return !x.FSpinning; }, 1000));
        EXPECT_EQ(x.FReel.FStrip[2], x.FIndex);  // the drawn symbol in the frame
        const int32_t super = M().SuperPrize(x.FIndex) * 20;
        EXPECT_EQ(x.FPrize, super);
        Press(kStart);  // once only
        EXPECT_FALSE(x.FSpinning);
        ASSERT_TRUE(Until([&] { return G().Focused(); }, 400));
        ASSERT_EQ(G().State(), gsCountUp);
        EXPECT_EQ(G().FCount->FTotal, win + super);
        G().FinishCountUp();
        EXPECT_EQ(M().FCredit, credit + win + super);
        EXPECT_EQ(M().FWin, 0);
    }
    EXPECT_TRUE(extra) << "the extra entry never came";
}

// A spin with both features plays the bonus to its end, then the pick, then one count-up of the
// whole win; the controller's meters balance afterwards.
TEST_F(LurraTest, BonusAndPickOnOneSpinRunInTurnAndPayOnce) {
    StartLurra();
    Insert(1000);
    G().SetLines(20);
    M().FPlayedLines = 20;
    M().FLineBet = 1;
    TSpinResult r;
    ASSERT_TRUE(FindScreen(
        M(), [](const TSpinResult& x) { return x.Bonus && x.FeatureC && x.WinCount > 0; }, r));
    M().ApplyResult(r);
    const int32_t credit = M().FCredit, line_win = M().FWin;
    G().ShowPrizeLines();
    ASSERT_TRUE(Until([&] { return G().State() == gsBonusIntro; }, 60 * 25));
    ASSERT_TRUE(Until([&] { return Bonus().Focused(); }, 22 * 2 * 10 + 50));
    Press(kStart);
    ASSERT_TRUE(Until([&] { return Bonus().FPhase == TBonus::bpChoosing; }, 100));
    for (uint16_t key = '1'; key <= '6' && Bonus().Focused(); ++key) {
        Press(key);
        Until([&] { return !Bonus().Focused() || Bonus().FPhase == TBonus::bpChoosing; }, 400);
    }
    ASSERT_TRUE(Until([&] { return G().Focused(); }, 400));
    const int32_t bonus_total = Bonus().TotalPrize();
    EXPECT_GE(bonus_total, line_win);
    // The bonus has paid into the credit; the pick follows on the main screen, no count-up yet.
    ASSERT_EQ(G().State(), gsMultiply);
    EXPECT_EQ(M().FCredit, credit + bonus_total);
    for (uint16_t key = '1'; key <= '5'; ++key) Press(key);
    ASSERT_EQ(L().FPicksLeft, 0);
    int32_t pick_win = M().FWin;
    // The pick ends after 240 ticks, in the extra game when the forced entry came up.
    ASSERT_TRUE(Until([&] { return G().State() != gsMultiply || L().FExtra->Focused(); }, 250));
    if (L().FExtra->Focused()) {
        Press(kStart);
        ASSERT_TRUE(Until([&] { return G().Focused(); }, 1000));
        pick_win = L().FExtra->FShownWin;
    }
    ASSERT_EQ(G().State(), gsCountUp);
    EXPECT_EQ(G().FCount->FTotal, bonus_total + pick_win);
    G().FinishCountUp();
    EXPECT_EQ(G().State(), gsIdle);
    EXPECT_EQ(M().FCredit, credit + bonus_total + pick_win);
    EXPECT_EQ(M().FWin, 0);
    emulator->CashOut(0);
    ASSERT_TRUE(Until([&] { return M().FCredit == 0; }, 500));
    ASSERT_TRUE(Drain());
    EXPECT_EQ(controller::AccountingDifference(*emulator->Memory(0)), 0);
}

// The demonstration picks one column per 100 ticks, passing over columns without the symbol.
TEST_F(LurraTest, DemoPicksOneColumnAtATime) {
    StartLurra();
    G().FDemo = true;
    M().FDemoMode = true;
    M().FPlayedLines = 20;
    M().FLineBet = 1;
    MultiplierScreen({1, 2, 4});
    L().StartMultiply();
    std::vector<int> picks_left;
    for (int k = 0; k < 3; ++k) {
        app->RunTicks(99);
        picks_left.push_back(L().FPicksLeft);
        app->RunTicks(1);
        picks_left.push_back(L().FPicksLeft);
    }
    EXPECT_EQ(picks_left, (std::vector<int>{3, 2, 2, 1, 1, 0}));
    for (int c : {1, 2, 4}) EXPECT_EQ(L().FColumnMarker[static_cast<size_t>(c)], 0) << c;
    EXPECT_EQ(L().FColumnMarker[0], TGameApplication::no_value);
    G().EndDemo();
}

// Exit in the demonstration's extra game closes it, and the game then leaves for the selector.
TEST_F(LurraTest, DemoExitInTheExtraGameLeavesTheGame) {
    StartLurra();
    G().FDemo = true;
    M().FDemoMode = true;
    M().FPlayedLines = 20;
    M().FLineBet = 1;
    Lurra::TExtra& x = *L().FExtra;
    x.Begin(true);
    ASSERT_TRUE(x.Focused());
    Press(kStart);  // ignored in a demonstration
    EXPECT_FALSE(x.FSpinning);
    Press(kExit);
    EXPECT_FALSE(x.Focused());
    EXPECT_FALSE(G().FActive);
}

}  // namespace
