// Game 1's own behaviour on the headless backend with the controller emulator in the process: the
// glass character on the main screen and in the double-up, the bottom message's moments, the long
// bonus intro, the wheel bonus's light, lives, highlights and demonstration, and a whole session
// from the selector that ends with the controller's accounts in balance.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "../shell/CoreFixture.h"
#include "GameFixture.h"
#include "games/pelunda/Pelunda_Bonus.h"
#include "games/pelunda/Pelunda_DblGame.h"
#include "games/pelunda/Pelunda_GameApp.h"
#include "games/pelunda/Pelunda_Math.h"
#include "math/Random.h"
#include "platform/Platform.h"

namespace {

using namespace slot;
using Pelunda::TBonus;
using Pelunda::TStrawBerry;

const GameCase kPelunda{"Pelunda",
                        [](TIOManager* io) { return std::make_unique<Pelunda::TGameApplication>(io); }};

class PelundaTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Start(kPelunda);
        RandSeed = 2024;
        // Pure chance: the draws alone decide.
        M().FRegulationOff = true;
    }
    Pelunda::TGameApplication& P() { return static_cast<Pelunda::TGameApplication&>(*game); }
    TStrawBerry& Berry() { return P().StrawBerry(); }
    Pelunda::TDouble& Dbl() { return static_cast<Pelunda::TDouble&>(*game->FDouble); }
    TBonus& Bonus() { return static_cast<TBonus&>(*game->FBonus); }
    Pelunda::TMath& PM() { return static_cast<Pelunda::TMath&>(M()); }

    // A win waiting in take-or-risk, then Double: the double-up deals and shows the dealer's card.
    void Risk(int32_t win) {
        M().FWin = win;
        game->PresentWin();
        ASSERT_EQ(game->State(), gsTakeOrRisk);
        Press(kDouble);
        ASSERT_TRUE(Until([&] { return Dbl().State() == dsPick; }, 500));
    }
    // The bonus started from a round with a total bet of 9 and the given lives.
    void BeginBonus(int32_t lives) {
        M().FPlayedLines = 9;
        M().FLineBet = 1;
        game->StartBonus();
        ASSERT_TRUE(Bonus().Focused());
        M().BonusLives = lives;
    }
    bool UntilStage(int32_t stage, int max_ticks = 2000) {
        return Until([&] { return Bonus().FStage == stage; }, max_ticks);
    }
};

// Each shown line starts the win sequence over: win forward, the win blink forward and back, the
// win back, then idle; a restart in the middle stops the blink and runs the win from its first frame.
TEST_F(PelundaTest, EveryWinningLineRestartsTheCharactersWinSequence) {
    M().FWinCount = 2;
    game->ShowPrizeLines();
    EXPECT_EQ(Berry().FPose, TStrawBerry::pWin);
    EXPECT_TRUE(Berry().FWin->IsPlaying());
    ASSERT_TRUE(Until([&] { return Berry().FWinBlink->IsPlaying(); }, 100));
    ASSERT_TRUE(Until([&] { return Berry().FPose == TStrawBerry::pIdle; }, 100)) << "the sequence ends idle";
    ASSERT_TRUE(Until([&] { return game->FPrizeIndex == 1; }, 100));
    EXPECT_EQ(Berry().FPose, TStrawBerry::pWin);
    EXPECT_TRUE(Berry().FWin->IsPlaying() && Berry().FWin->FForward);
    EXPECT_EQ(Berry().FWin->FFrame, 0);

    ASSERT_TRUE(Until([&] { return Berry().FWinBlink->IsPlaying(); }, 100));
    Berry().ShowWin();
    EXPECT_FALSE(Berry().FWinBlink->IsPlaying());
    EXPECT_TRUE(Berry().FWin->IsPlaying() && Berry().FWin->FForward);
    EXPECT_EQ(Berry().FWin->FFrame, 0);
}

// In the double-up the character reacts: a tie plays Forward and says phrase 3, a loss says phrase 2
// in silence and lowers the hand; afterwards it is back on the main screen, idle.
TEST_F(PelundaTest, DoubleUpTieAndLossAndTheCharacterComesBack) {
    struct Case {
        uint8_t outcome;
        int32_t phrase, pose;
        bool forward_sound;
    };
    for (const Case c : {Case{doTie, TStrawBerry::phTie, TStrawBerry::pTie, true},
                         Case{doLose, TStrawBerry::phLoss, TStrawBerry::pLoss, false}}) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        Risk(10);
        EXPECT_EQ(Berry().FMode, TStrawBerry::mDouble);
        const int32_t dealer = M().FDealerCard;
        M().FDoubleOutcome = c.outcome;
        M().FPlayerCard = c.outcome == doTie ? dealer : std::max(2, dealer - 1);
        app->FSounds->ClearEvents();
        Press('3');
        ASSERT_TRUE(Until([&] { return Dbl().State() == dsResult; }, 200));
        const uint64_t result_at = app->TickCount();
        EXPECT_EQ(Berry().FPose, c.pose);
        EXPECT_TRUE(Berry().FPhraseOn);
        EXPECT_EQ(Berry().FPhraseNumber, c.phrase);
        EXPECT_EQ(Count(TSoundEvent::Play, game->FSoundTable->Index("Forward")), c.forward_sound ? 1 : 0);
        EXPECT_EQ(Count(TSoundEvent::Play, game->FSoundTable->Index("OpenUser")), 0);
        ASSERT_TRUE(Until([&] { return Berry().FPhraseShown; }, 100))
            << "the bubble opens, then the phrase shows";
        // The result stands 90 ticks before all cards open.
        ASSERT_TRUE(Until([&] { return Dbl().State() == dsOpenAll; }, 200));
        EXPECT_EQ(app->TickCount() - result_at, 90u);
        if (c.outcome == doTie) {
            ASSERT_TRUE(Until([&] { return Dbl().State() == dsPick; }, 200));
            Press(kStart);
        }
        ASSERT_TRUE(Until([&] { return game->Focused(); }, 1000));
        EXPECT_EQ(Berry().FMode, TStrawBerry::mMain);
        EXPECT_EQ(Berry().FPose, TStrawBerry::pIdle);
        EXPECT_FALSE(Berry().FPhraseOn);
        EXPECT_EQ(game->FBottomMessage->Kind(), bmInfo)
            << "idle after a double-up does not offer take or risk";
    }
}

// The bottom message changes only where this game says: Start puts up the info message, stopping
// reels and idle leave it, except that idle after an attendant call shows info again.
TEST_F(PelundaTest, BottomMessageMoments) {
    Insert(100);
    game->FBottomMessage->SetKind(bmTakeRisk);
    game->ToIdle();
    EXPECT_EQ(game->FBottomMessage->Kind(), bmTakeRisk) << "idle keeps the message";
    Press(kStart);
    EXPECT_EQ(game->State(), gsStarting);
    EXPECT_EQ(game->FBottomMessage->Kind(), bmInfo);
    game->FBottomMessage->SetKind(bmCallAttendant);
    ASSERT_TRUE(UntilState(gsReelsStopped, 500));
    if (M().FWinCount == 0) {
        EXPECT_EQ(game->FBottomMessage->Kind(), bmCallAttendant) << "stopping keeps it";
    }
    ASSERT_TRUE(Until([&] { return game->State() == gsIdle || game->State() == gsTakeOrRisk; }, 3000));

    // A hand pay: the attendant's message goes when the credit is paid out.
    Insert(M().CreditLimit() - M().FCredit);
    ASSERT_EQ(game->State(), gsAttendant);
    emulator->CashOut(0);
    ASSERT_TRUE(Until([&] { return M().FCredit == 0; }, 500));
    EXPECT_EQ(game->State(), gsIdle);
    EXPECT_EQ(game->FBottomMessage->Kind(), bmInfo);
}

// The bonus intro runs the three-frame animation 22 times, turning round each time, 12 ticks a frame.
TEST_F(PelundaTest, BonusIntroRunsTwentyTwoTimesBackAndForth) {
    M().FPlayedLines = 9;
    M().FLineBet = 1;
    game->BonusIntro();
    const uint64_t start = app->TickCount();
    std::vector<bool> directions;
    while (game->State() == gsBonusIntro && !Bonus().Focused() && directions.size() < 40) {
        directions.push_back(game->FBonusAnim->FForward);
        const int32_t run = game->FIntroRuns;
        ASSERT_TRUE(Until([&] { return game->FIntroRuns != run || Bonus().Focused(); }, 100));
    }
    ASSERT_TRUE(Bonus().Focused());
    ASSERT_EQ(directions.size(), 22u);
    for (size_t i = 0; i < directions.size(); ++i) EXPECT_EQ(directions[i], i % 2 == 0) << "run " << i;
    EXPECT_EQ(app->TickCount() - start, 22u * 3 * 12);
}

// Over many spins: the light runs 60 to 99 steps, 2 ticks a step but for the last nine, which take
// 3, 6 .. 27 ticks; it stops where the spin's result is, starting where the last spin stopped. An
// exit costs a life, a spin without a prize none; two matching reels are highlighted 40 ticks apart
// and counted one after the other; the last exit ends the bonus after the 200-tick pause, the lives
// blinking meanwhile.
TEST_F(PelundaTest, WheelBonusSpins) {
    BeginBonus(60);
    int exits = 0, blanks = 0, doubles = 0;
    for (int spin = 0; spin < 120 && (exits < 3 || blanks < 3 || doubles < 2); ++spin) {
        ASSERT_TRUE(UntilStage(TBonus::bsRunning, 1000)) << "spin " << spin;
        const int32_t from = Bonus().FLightPosition, target = Bonus().FLightTarget;
        EXPECT_GE(target, 60);
        EXPECT_LE(target, 99);
        const int32_t lives = M().BonusLives;
        const bool exit = Bonus().FExit;
        const int32_t prize = Bonus().FTargetSymbol;
        std::vector<uint64_t> steps;
        uint64_t last = app->TickCount();
        while (Bonus().FStage == TBonus::bsRunning) {
            const int32_t before = Bonus().FLightSteps;
            ASSERT_TRUE(Until([&] { return Bonus().FLightSteps != before; }, 40));
            steps.push_back(app->TickCount() - last);
            last = app->TickCount();
        }
        ASSERT_EQ(static_cast<int32_t>(steps.size()), target);
        // The first step's pause depends on which timer started the spin; the rest are the light's.
        for (int32_t i = 1; i < target; ++i)
            EXPECT_EQ(steps[static_cast<size_t>(i)],
                      i < target - 9 ? 2u : static_cast<uint64_t>(3 * (i - target + 10)))
                << "step " << i + 1 << " of " << target;
        EXPECT_EQ(Bonus().FLightPosition, (from + target) % 26);
        const int32_t frame = Pelunda::RingFrame(Bonus().FLightPosition);
        EXPECT_EQ(Bonus().FStage, TBonus::bsResult);
        if (exit) {
            ++exits;
            EXPECT_EQ(frame, 0);
            EXPECT_EQ(M().BonusLives, lives - 1);
        } else if (prize < 0) {
            ++blanks;
            EXPECT_NE(frame, 0);
            EXPECT_EQ(M().BonusLives, lives);
            for (const auto& reel : Bonus().FReels) EXPECT_NE(Pelunda::kRingFrame[reel.FStrip[2]], frame);
        } else {
            EXPECT_EQ(frame, Pelunda::kRingFrame[static_cast<size_t>(prize)]);
            EXPECT_EQ(M().BonusLives, lives);
            int matching = 0;
            for (const auto& reel : Bonus().FReels) matching += reel.FStrip[2] == prize;
            EXPECT_EQ(matching, std::min(PM().FWheelMatches, 3));
            if (matching >= 2) {
                ++doubles;
                auto won = [&] {
                    int n = 0;
                    for (int32_t s : Bonus().FReelPrize) n += s != TBonus::rpNone;
                    return n;
                };
                EXPECT_EQ(won(), 1);
                app->RunTicks(39);
                EXPECT_EQ(won(), 1);
                app->RunTicks(1);
                EXPECT_EQ(won(), 2);
                // Counted one after the other: the total grows by one reel's prize each time.
                const int32_t each = M().BonusPrize(prize) * M().TotalBet();
                const int32_t total = Bonus().FTotalPrize;
                ASSERT_TRUE(UntilStage(TBonus::bsCounting, 400));
                ASSERT_TRUE(Until([&] { return Bonus().FTotalPrize != total; }, 2000));
                EXPECT_EQ(Bonus().FTotalPrize, total + each);
                ASSERT_TRUE(Until([&] { return Bonus().FTotalPrize != total + each; }, 2000));
                EXPECT_EQ(Bonus().FTotalPrize, total + 2 * each);
            }
        }
    }
    EXPECT_GE(exits, 3);
    EXPECT_GE(blanks, 3);
    EXPECT_GE(doubles, 2);

    // The last life: the next exit ends the bonus after the pause, the lives blinking.
    M().BonusLives = 1;
    for (int spin = 0; spin < 200; ++spin) {
        ASSERT_TRUE(UntilStage(TBonus::bsRunning, 3000));
        if (Bonus().FExit) break;
        ASSERT_TRUE(Until([&] { return Bonus().FStage != TBonus::bsRunning; }, 1000));
    }
    ASSERT_TRUE(Bonus().FExit);
    ASSERT_TRUE(UntilStage(TBonus::bsResult, 1000));
    EXPECT_EQ(M().BonusLives, 0);
    const bool phase = Bonus().FBlinkPhase;
    app->RunTicks(30);
    EXPECT_NE(Bonus().FBlinkPhase, phase);
    app->RunTicks(169);
    EXPECT_EQ(Bonus().FStage, TBonus::bsResult);
    app->RunTicks(1);
    EXPECT_EQ(Bonus().FStage, TBonus::bsEnding);
    const int32_t win = M().FWin;
    const int32_t credit = M().FCredit;
    ASSERT_TRUE(Until([&] { return game->Focused(); }, 100));
    EXPECT_EQ(game->State(), gsCountUp);
    EXPECT_EQ(Bonus().TotalPrize(), win);
    EXPECT_EQ(M().FCredit, credit + win);
}

// A demonstration plays a single bonus spin, whatever it brings, then goes on to the help pages.
TEST_F(PelundaTest, DemoPlaysOneBonusSpin) {
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        game->StartDemo();
        game->FMath->FDemoMode = true;
        ASSERT_TRUE(game->FDemo);
        game->StopTimers();
        game->StartBonus();
        ASSERT_TRUE(Bonus().Focused());
        int spins = 0;
        ASSERT_TRUE(Until(
            [&] {
                if (Bonus().FStage == TBonus::bsRunning && Bonus().FLightSteps == 0) ++spins;
                return !Bonus().Focused();
            },
            20000));
        EXPECT_EQ(spins, 1);
        EXPECT_TRUE(game->FHelp->Focused());
        game->EndDemo();
        EXPECT_EQ(Berry().FMode, TStrawBerry::mMain);
    }
}

// A whole session of game 1 through the real core: in from the selector, credit in, spins with a
// double-up, rounds until a bonus has been played, cash-out; the controller's accounts balance.
using PelundaCoreTest = CoreTest;

TEST_F(PelundaCoreTest, WholeSessionFromTheSelectorBalances) {
    std::filesystem::copy_file(std::string(KALVERO_BIN_DIR) + "/Pelunda.dat", folder + "/Pelunda.dat");
    StartEmulator();
    shell::TCoreOptions o;
    o.program_folder = folder;
    o.create_io_manager = [this] { return std::make_unique<TIOManager>(nullptr, true, Settings()); };
    core = std::make_unique<shell::TMultiCore>(o);
    ASSERT_EQ(core->ModuleCount(), 1);
    auto* game = dynamic_cast<Pelunda::TGameApplication*>(core->Modules(0));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(core->VersionBanner(), "Kalvero v2.0\r\r    Pelunda.dat  v2.0");
    Press('P');
    ASSERT_TRUE(Selector().FActive);
    Press(platform::VK_DOWN);
    ASSERT_TRUE(game->FActive);
    RandSeed = 77;

    emulator->InsertCredit(0, 3000);
    ASSERT_TRUE(app->RunUntil([&] { return game->Math().FCredit == 3000; }, 300));
    Press('5');
    bool doubled = false, bonus = false;
    for (int round = 0; round < 800 && !(doubled && bonus); ++round) {
        ASSERT_GE(game->Math().FCredit, game->Math().TotalBet());
        Press(platform::VK_DOWN);
        ASSERT_TRUE(
            app->RunUntil([&] { return game->State() != gsStarting && game->State() != gsSpinning; }, 500));
        ASSERT_TRUE(app->RunUntil(
            [&] {
                bonus = bonus || game->FBonus->Focused();
                return game->State() == gsIdle || game->State() == gsTakeOrRisk;
            },
            30000))
            << "round " << round << " state " << static_cast<int>(game->State());
        if (game->State() != gsTakeOrRisk) continue;
        if (!doubled) {
            doubled = true;
            Press(platform::VK_UP);
            ASSERT_TRUE(app->RunUntil([&] { return game->FDouble->Focused(); }, 10));
            ASSERT_TRUE(app->RunUntil(
                [&] { return static_cast<Pelunda::TDouble&>(*game->FDouble).State() == dsPick; }, 200));
            Press('2');
            ASSERT_TRUE(app->RunUntil(
                [&] {
                    const auto s = static_cast<Pelunda::TDouble&>(*game->FDouble).State();
                    return game->Focused() || s == dsPick;
                },
                1000));
            if (!game->Focused()) Press(platform::VK_DOWN);
            ASSERT_TRUE(app->RunUntil([&] { return game->State() == gsIdle; }, 3000));
        } else {
            Press(platform::VK_DOWN);
            Press(platform::VK_DOWN);
        }
    }
    EXPECT_TRUE(doubled);
    EXPECT_TRUE(bonus);
    ASSERT_TRUE(app->RunUntil([&] { return game->State() == gsIdle; }, 3000));
    CashOutBalanced(game->Math());
    EXPECT_EQ(emulator->Meters(0)[0], 3000);
}

}  // namespace
