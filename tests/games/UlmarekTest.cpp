// Game 4's own behaviour on the headless game: the man by the fire on the main screen and in the
// double-up, and the climbing bonus, with the math's bonus draws scripted where a case needs them.
#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#include "KolvatFixture.h"
#include "ScriptedDraws.h"
#include "games/ulmarek/Ulmarek_Bonus.h"
#include "games/ulmarek/Ulmarek_DblGame.h"
#include "games/ulmarek/Ulmarek_GameApp.h"
#include "games/ulmarek/Ulmarek_Math.h"

namespace {

using kolvat_test::AssetColour;
using Ulmarek::TBonus;
using Ulmarek::TMan;
namespace climb = Ulmarek::climb;

// Game 4's math, except that the bonus draws listed come out first.
using ScriptedMath = game_test::Scripted<Ulmarek::TMath>;

// Drives game 4 through its real application object on a math whose bonus and super draws a test
// can list in advance. A test usually puts the math or the game into a given state by hand,
// presses keys, then runs ticks until a condition holds, looking at state, pixels and sounds on
// the way.
class UlmarekTest : public kolvat_test::KolvatTest {
  protected:
    void SetUp() override {
        KolvatTest::SetUp();
        Start([](TIOManager* io) -> std::unique_ptr<slot::TSlotGame> {
            // The inner factory makes the game's math a ScriptedMath; the cast in Script() depends
            // on it.
            return std::make_unique<Ulmarek::TGameApplication>(
                io, [](TGameModule* owner, TIOManager* manager) {
                    return std::make_unique<ScriptedMath>(owner, manager);
                });
        });
        Insert(500);
        G().SetLines(9);
        // Tests here apply results and start the bonus without a spin first, so the lines and bet
        // played are written straight into the math: nine lines at a bet of 1.
        M().FPlayedLines = 9;
        M().FLineBet = 1;
    }

    Ulmarek::TGameApplication& App() { return static_cast<Ulmarek::TGameApplication&>(G()); }
    TMan& Man() { return *App().FCharacter; }
    ScriptedMath& Script() { return static_cast<ScriptedMath&>(M()); }
    Ulmarek::TDouble& Dbl() { return static_cast<Ulmarek::TDouble&>(*G().FDouble); }
    TBonus& Bonus() { return static_cast<TBonus&>(*G().FBonus); }
    // The climber is a different type from the man by the fire that Man() returns, with animations
    // of its own.
    const climb::TMan& Climber() { return *Bonus().FClimber; }

    // The bonus started from the game with win already won, up to the first choice.
    void StartBonus(int32_t win, bool demo = false) {
        M().FWin = win;
        // The demonstration flag is held twice, by the game and by the math, and both are set
        // before the bonus starts.
        if (demo) {
            G().FDemo = true;
            M().FDemoMode = true;
        }
        G().StartBonus();
        ASSERT_TRUE(Bonus().Focused());
        ASSERT_TRUE(Until([&] { return Bonus().Stage() == TBonus::phChoosing; }, 100));
    }
    int32_t Bet() { return M().TotalBet(); }
};

// ---- The main game ---------------------------------------------------------------------------------

TEST_F(UlmarekTest, OneCheerForASeriesOfPrizeLinesAndIdleWithinTheFirst) {
    TSpinResult r;
    // Exactly three prize lines, with neither bonus nor FeatureB, so the line series leads on to
    // the take-or-risk state awaited below.
    ASSERT_TRUE(FindScreen(
        M(), [](const TSpinResult& x) { return x.WinCount == 3 && !x.Bonus && !x.FeatureB; }, r));
    M().ApplyResult(r);
    int cheers = 0;
    // The old handler is captured before it is replaced and is still called, so the man's own
    // sequence goes on. The end of the forward run is not counted; only an end with FForward false
    // is, which makes forward and back together one cheer.
    Man().FWin->OnEnd = [inner = Man().FWin->OnEnd, &cheers](TDXAnim* a) {
        if (!a->FForward) ++cheers;
        inner(a);
    };
    G().ShowPrizeLines();
    EXPECT_EQ(Man().FMode, TMan::kWinning);
    // Win forward and back (6 frames of 8 ticks each way) ends before the second line (100 ticks).
    app->RunTicks(99);
    EXPECT_EQ(G().FPrizeIndex, 0);
    EXPECT_EQ(Man().FMode, TMan::kIdle);
    ASSERT_TRUE(UntilState(slot::gsTakeOrRisk, 400));
    EXPECT_EQ(Man().FMode, TMan::kIdle);
    // Still one after all three lines: the second and third must not start the cheer again.
    EXPECT_EQ(cheers, 1);
}

TEST_F(UlmarekTest, NoLampsWhileTheBonusSymbolsPlay) {
    const uint32_t key = AssetColour("Ulmarek\\Graphics\\Lines\\Light.bmp");  // 0xBBGGRR
    // Swaps red and blue to match the order of a screen pixel: 0x112233 in the bitmap's order
    // becomes 0x332211, with green left in place.
    const uint32_t lamp = (key & 0xFF) << 16 | (key & 0xFF00) | (key >> 16 & 0xFF);
    const int x = slot::kNineLines.lamp_left_x + 2, y = slot::kLampY[0] + 2;
    FreshFrame();
    // This proves that the probed point really lies on a lamp; without it the inequality below
    // could hold merely because the point was wrong.
    EXPECT_EQ(Pixel(x, y) & 0xFFFFFF, lamp) << "idle with credit shows the lamps";
    TSpinResult r;
    ASSERT_TRUE(FindScreen(
        M(), [](const TSpinResult& x) { return x.Bonus; }, r));
    M().ApplyResult(r);
    G().BonusIntro();
    // Looks at the intro at ticks 0, 10, 20 and 30, so a lamp painted only in a later frame is
    // noticed too.
    for (int tick = 0; tick < 40; tick += 10) {
        FreshFrame();
        EXPECT_NE(Pixel(x, y) & 0xFFFFFF, lamp) << tick;
        app->RunTicks(10);
    }
}

TEST_F(UlmarekTest, AcceptedStartShowsInfoAndTheSpinDrawsAtOnce) {
    // Starts from another message, so that bmInfo afterwards can only come from the accepted
    // Start.
    G().FBottomMessage->SetKind(slot::bmTakeRisk);
    Press(slot::kStart);
    ASSERT_EQ(G().State(), slot::gsStarting);
    EXPECT_EQ(G().FBottomMessage->Kind(), slot::bmInfo);
    ASSERT_TRUE(UntilState(slot::gsSpinning, 10));
    EXPECT_TRUE(G().FDirty);
}

// At most one of the idle actions runs, however often Idle comes in the middle of one.
TEST_F(UlmarekTest, IdleCutsTheRunningActionShort) {
    for (int i = 0; i < 60; ++i) {
        Man().Idle();
        // Waits of 3 to 19 ticks (i = 16 gives 19, i = 17 gives 3 again) make the next Idle arrive
        // at different points of an action.
        app->RunTicks(3 + i % 17);
        int running = 0;
        for (TDXAnim* a : {Man().FBreath.get(), Man().FTurn.get(), Man().FGlasses.get(), Man().FDrink.get()})
            running += a->IsPlaying();
        ASSERT_LE(running, 1) << "round " << i;
        EXPECT_EQ(Man().FMode, TMan::kIdle);
    }
    EXPECT_EQ(TMan::DrinkCapFrame(5), 3);
    EXPECT_EQ(TMan::DrinkCapFrame(2), 2);
}

// ---- The double-up ---------------------------------------------------------------------------------

TEST_F(UlmarekTest, TheManSpeaksByOutcomeUntilTheNextDeal) {
    struct Case {
        uint8_t outcome, phrase;
    } cases[] = {{doWin, 1}, {doTie, 2}, {doLose, 3}};
    M().FRegulationOff = true;
    for (const Case& c : cases) {
        M().FWin = 20;
        G().PresentWin();
        ASSERT_EQ(G().State(), slot::gsTakeOrRisk);
        Press(slot::kDouble);
        ASSERT_TRUE(Until([&] { return Dbl().State() == slot::dsPick; }, 100));
        EXPECT_EQ(Man().FMode, TMan::kIdle);
        M().FDoubleOutcome = c.outcome;
        const int32_t dealer = M().FDealerCard;
        // The card has to agree with the outcome forced above: the dealer's own for a tie, the
        // joker for a win, and for a loss one lower but not under 2, so a dealer's 9 gives 8. Both
        // are written before the pick, while the double-up waits in dsPick.
        M().FPlayerCard = c.outcome == doTie   ? dealer
                          : c.outcome == doWin ? slot::kJoker
                                               : std::max(2, dealer - 1);
        const uint64_t picked = app->TickCount();
        Press('2');
        ASSERT_TRUE(Until([&] { return Dbl().State() == slot::dsResult; }, 100));
        EXPECT_EQ(Man().FMode, TMan::kSpeaking) << int(c.phrase);
        EXPECT_EQ(Man().FPhrase, c.phrase);
        // The speaking mode begins with the result, but the phrase itself may take up to 20 ticks
        // more to appear.
        ASSERT_TRUE(Until([&] { return Man().FShowPhrase; }, 20));
        Dbl().Redraw(true);
        // Phrases count from 1 and frames from 0: the loss's phrase 3 is frame 2.
        EXPECT_EQ(Man().FFrases->FFrame, c.phrase - 1);
        if (c.outcome == doTie) {
            ASSERT_TRUE(Until([&] { return Dbl().State() == slot::dsDealing; }, 400));
            EXPECT_EQ(app->TickCount() - picked, 280u) << "40 picked, 200 result, 40 all open";
            EXPECT_FALSE(Man().FShowPhrase);
            EXPECT_EQ(Man().FMode, TMan::kIdle);
        }
        // A win or a tie comes back to another pick, which Start leaves; a loss returns to the
        // main screen without a key.
        if (c.outcome != doLose) {
            ASSERT_TRUE(Until([&] { return Dbl().State() == slot::dsPick; }, 400));
            Press(slot::kStart);
        }
        ASSERT_TRUE(Until([&] { return G().Focused() && G().State() == slot::gsIdle; }, 3000));
        // Back on the main screen the man's frames redraw the game again, and he is idle.
        EXPECT_EQ(Man().FMode, TMan::kIdle);
        // The same man serves both screens, so his redraw requests must go to the one in use. With
        // both flags cleared, a single step of the flame shows which screen is asked.
        G().FDirty = false;
        Dbl().FDirty = false;
        Man().FFlame->Step();
        EXPECT_TRUE(G().FDirty);
        EXPECT_FALSE(Dbl().FDirty);
    }
}

// ---- The climbing bonus ----------------------------------------------------------------------------

TEST_F(UlmarekTest, AFailureOnTheFirstClimbFallsLandsAndKeepsTheStartingWin) {
    // A draw of -1 is a failure; a draw from 0 up is the index of a prize.
    Script().bonus_draws = {-1};
    StartBonus(40);
    TBonus& b = Bonus();
    EXPECT_EQ(b.ViewTop(), 5120);
    b.FCellOutcome[0][1] = 0;  // a full rope: the failure puts a cave at its top
    DXApplication->FSounds->ClearEvents();
    // Keys count from 1 and columns from 0, so '2' climbs column 1, the one prepared above.
    Press('2');
    ASSERT_EQ(b.Stage(), TBonus::phClimbing);
    EXPECT_EQ(b.FCellOutcome[0][1], -1);
    // Each animation plays for only part of the climb, so these flags remember whether it was seen
    // at any poll.
    bool hand = false, beat = false, fell = false, landed = false, counted = false;
    // Starting at 1 means the final check for 0 passes only if the climber was really seen on the
    // ground, and a height below it would show as a negative value.
    int32_t lowest = 1, highest_view = 0;
    ASSERT_TRUE(Until(
        [&] {
            hand = hand || Climber().FHand->IsPlaying();
            beat = beat || Climber().FBeat->IsPlaying();
            fell = fell || Climber().FFall->IsPlaying();
            landed = landed || Climber().FInsert->IsPlaying();
            counted = counted || b.Stage() == TBonus::phCounting;
            lowest = std::min(lowest, Climber().FHeight);
            if (b.Focused()) highest_view = std::max(highest_view, b.ViewTop());
            return G().Focused();
        },
        3000));
    EXPECT_TRUE(hand && beat && fell && landed);
    EXPECT_FALSE(counted);
    EXPECT_EQ(lowest, 0) << "the fall stops at the ground";
    // The view's last row is 479 below its top, so at the starting 5120 it is row 5599; the fall
    // must not scroll the view any further down.
    EXPECT_LE(highest_view + 479, 5599);
    EXPECT_EQ(Plays("Beat").size(), 1u);
    EXPECT_EQ(Plays("SmplOpen").size(), 2u) << "the choice and the landing";
    EXPECT_EQ(G().State(), slot::gsCountUp);
    // Only the 40 brought in remains, since the failed climb adds nothing.
    EXPECT_EQ(G().FBonus->TotalPrize(), 40);
}

TEST_F(UlmarekTest, FiveClimbsTheFlagAndThePrizesCountedInClimbingOrder) {
    Script().bonus_draws = {3, 0, 7, 1, 5};
    Script().super_draws = {2};
    StartBonus(10);
    TBonus& b = Bonus();
    // The total is the entry win plus six prizes, each a multiple of the total bet: one for each
    // of the five climbs and the super prize for the flag.
    int32_t expected = 10 + M().SuperPrize(2) * Bet();
    for (int32_t i : {3, 0, 7, 1, 5}) expected += M().BonusPrize(i) * Bet();
    // A cave on the first column chosen; the prize takes its rope to the top.
    b.FCellOutcome[0][4] = -1;
    std::vector<int32_t> climbed;
    for (int32_t level = 0; level < TBonus::levels; ++level) {
        ASSERT_TRUE(Until([&] { return b.Stage() == TBonus::phChoosing; }, 2000)) << level;
        // Each level is 1024 high and the view moves up by that much: 5120, 4096, 3072, 2048, then
        // 1024.
        EXPECT_EQ(b.ViewTop(), 5120 - 1024 * level);
        // Blocked at this level: exactly the columns already climbed.
        for (int32_t j = 0; j < TBonus::columns; ++j) {
            const bool used = std::find(climbed.begin(), climbed.end(), j) != climbed.end();
            EXPECT_EQ(b.FCellBlocked[static_cast<size_t>(level)][static_cast<size_t>(j)], used ? -1 : 0)
                << level << "/" << j;
        }
        if (level > 0) {
            // A blocked column, and keys that choose nothing, are ignored without a sound.
            DXApplication->FSounds->ClearEvents();
            Press(static_cast<uint16_t>(slot::kHold1 + climbed.back()));
            Press(slot::kStart);
            EXPECT_EQ(b.Stage(), TBonus::phChoosing);
            EXPECT_TRUE(DXApplication->FSounds->Events().empty());
        }
        // Level 0 takes column 4 and level 4 takes column 0, so climbing order differs from column
        // order and the count's order below can tell them apart.
        const int32_t column = TBonus::columns - 1 - level;  // right to left
        Press(static_cast<uint16_t>(slot::kHold1 + column));
        ASSERT_EQ(b.Stage(), TBonus::phClimbing);
        if (level == 0) {
            // The scripted draw decides, not what the cell held: the -1 planted above has become
            // prize 3, and the rope now spans the whole level.
            EXPECT_EQ(b.FCellOutcome[0][4], 3);
            EXPECT_EQ(b.FRopeLength[0][4], 1024);
        }
        // Drops the sound of the choice just made, so the next check hears only the extra key.
        DXApplication->FSounds->ClearEvents();
        Press(slot::kHold1);  // keys outside the choice are ignored
        EXPECT_TRUE(Plays("SmplOpen").empty());
        climbed.push_back(column);
    }
    // The last rope is 48 shorter than the 1024 of the first level's, and the scroll base ends at
    // that same 48.
    EXPECT_EQ(b.FRopeLength[4][0], 976);
    std::vector<int32_t> order;
    int64_t shown = 0;
    bool jumped = false, flag = false;
    ASSERT_TRUE(Until(
        [&] {
            flag = flag || Climber().FPutFlag->IsPlaying();
            if (b.Stage() == TBonus::phCounting) {
                const int32_t w = b.FWinners[static_cast<size_t>(b.FCountPos)];
                // A prize is counted over many ticks, so an entry is noted only when it changes.
                if (order.empty() || order.back() != w) order.push_back(w);
                // The amount on show is the win so far plus the part of the current prize already
                // counted: a win of 10 and a prize of 27 with 20 left give 17. It must not drop
                // when one prize ends and the next begins, which would mean that a prize joined
                // the win too late.
                const int64_t now = static_cast<int64_t>(b.FWin) + b.FCountPrize - b.CountLeft();
                jumped = jumped || now < shown;
                shown = now;
            }
            return b.Stage() == TBonus::phFinished;
        },
        20000));
    EXPECT_TRUE(flag);
    EXPECT_EQ(b.FLevel, 5);
    EXPECT_EQ(b.FScrollBase, 48);
    // The columns in the order climbed, then 5, one past the last column, for the super prize.
    EXPECT_EQ(order, (std::vector<int32_t>{4, 3, 2, 1, 0, 5}));
    EXPECT_FALSE(jumped);
    EXPECT_EQ(b.FWin, expected) << "each prize joins the win once";
    EXPECT_EQ(M().FWin, expected);
    ASSERT_TRUE(Until([&] { return G().Focused(); }, 200));
    EXPECT_EQ(G().FBonus->TotalPrize(), expected);
}

TEST_F(UlmarekTest, DemoTriesTheColumnsInOrderAndCountsNothing) {
    // Every climb succeeds and the flag has a prize as well, so the absence of counting comes from
    // the demonstration and not from a lack of winners.
    Script().bonus_draws = {0, 0, 0, 0, 0};
    Script().super_draws = {0};
    StartBonus(0, true);
    TBonus& b = Bonus();
    std::vector<int32_t> columns;
    bool counted = false;
    ASSERT_TRUE(Until(
        [&] {
            // No key is pressed here: the demonstration chooses by itself, and a column is noted
            // once when its climb begins.
            if (b.Stage() == TBonus::phClimbing && (columns.empty() || columns.back() != b.FColumn))
                columns.push_back(b.FColumn);
            counted = counted || b.Stage() == TBonus::phCounting;
            return !b.Focused();
        },
        20000));
    EXPECT_EQ(columns, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(counted);
    EXPECT_NE(G().State(), slot::gsCountUp);
}

// Exit in a demonstration's bonus leaves at once and reaches the selector.
TEST_F(UlmarekTest, DemoExitLeavesTheBonusAtOnce) {
    StartBonus(0, true);
    Press('P');
    EXPECT_FALSE(Bonus().Focused());
    // The key is kept as the bonus closes, and the game is no longer active afterwards.
    EXPECT_EQ(Bonus().FRememberedKey, 'P');
    EXPECT_FALSE(G().FActive);
}

}  // namespace
