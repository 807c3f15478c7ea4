// Game 7 beyond the template's shared flow: bet and lines, prize-line tones by line number, the
// re-spin, the idle symbol animations, the pick before the bonus, the two-stage fishing bonus that
// pays one guess, and the card double-up with its redeal and its closing.
#include <algorithm>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "YaskulScripted.h"
#include "games/yaskul/Yaskul_Bonus.h"
#include "games/yaskul/Yaskul_DblGame.h"

namespace {

using namespace slot;
using yaskul_test::ScriptedMath;

class YaskulTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Start({"Yaskul",
               [](TIOManager* io) -> std::unique_ptr<TSlotGame> { return yaskul_test::NewGame(io); }});
    }
    Yaskul::TGameApplication& Y() { return static_cast<Yaskul::TGameApplication&>(G()); }
    ScriptedMath& S() { return static_cast<ScriptedMath&>(M()); }
    Yaskul::TBonus& B() { return static_cast<Yaskul::TBonus&>(*G().FBonus); }
    Yaskul::TDouble& D() { return static_cast<Yaskul::TDouble&>(*G().FDouble); }

    // A screen the math evaluates as wanted on 15 lines, shown on the reels as the spin's result.
    void Result(const std::function<bool(const TSpinResult&)>& wanted) {
        G().SetLines(15);
        M().FPlayedLines = 15;
        M().FLineBet = G().FBet;
        TSpinResult r;
        ASSERT_TRUE(FindScreen(M(), wanted, r));
        M().ApplyResult(r);
        G().Reels().SetVisible(r.Screen);
    }
    // The reels have just settled on the math's screen after a spin.
    void Settle() {
        G().FState = gsSpinning;
        Y().FRespinAllowed = true;
        G().Reels().OnAllSettled();
    }
    // Plays the bonus with the keys until it hands back (bounded).
    void PlayBonus(const std::vector<uint16_t>& keys) {
        size_t next = 0;
        for (int i = 0; i < 400 && B().Focused(); ++i) {
            const bool waiting = (B().FPhase == 0 && !B().FStage2) || (B().FPhase == 2 && B().FStage2);
            if (waiting && next < keys.size()) Press(keys[next++]);
            app->RunTicks(10);
        }
        ASSERT_FALSE(B().Focused());
    }
};

TEST_F(YaskulTest, BetAndLines) {
    struct Case {
        int32_t lines, bet;
        uint16_t key;
        int32_t want_lines, want_bet;
        const char* sound;
    } cases[] = {
        {15, 1, kLines, 1, 1, "Line1"}, {3, 1, kLines, 4, 1, "Line1"}, {1, 1, '2', 3, 1, "Line3"},
        {1, 1, '4', 10, 1, "Line10"},   {1, 1, '5', 15, 1, "Line15"},  {5, 1, kBet, 5, 2, "Bet"},
        {1, 10, kBet, 1, 15, "Bet"},
    };
    Insert(1000);
    for (const Case& c : cases) {
        G().FLines = c.lines;
        G().FBet = c.bet;
        DXApplication->FSounds->ClearEvents();
        Press(c.key);
        EXPECT_EQ(G().FLines, c.want_lines) << c.lines << " " << c.key;
        EXPECT_EQ(G().FBet, c.want_bet) << c.lines << " " << c.key;
        EXPECT_EQ(Plays(Sound(c.sound)).size(), 1u) << c.sound;
    }
    // Up has no use here.
    Press(kDouble);
    EXPECT_EQ(G().State(), gsIdle);
}

TEST_F(YaskulTest, FitBetShrinksTheLinesToTheCredit) {
    Insert(7);
    G().FLines = 15;
    G().FBet = 1;
    G().FitBet();
    EXPECT_EQ(G().FLines, 7);
    EXPECT_EQ(G().FBet, 1);
}

TEST_F(YaskulTest, PrizeLinesSoundTheirOwnNumberThirtyTicksApart) {
    Insert(1000);
    Result([](const TSpinResult& r) {
        return r.WinCount == 2 && r.WinLines[0] == 11 && r.WinLines[1] == 2 && !r.Bonus && !r.FeatureC;
    });
    DXApplication->FSounds->ClearEvents();
    G().ShowPrizeLines();
    ASSERT_TRUE(UntilState(gsTakeOrRisk, 200));
    const std::vector<uint64_t> twelve = Plays(Sound("Line12")), three = Plays(Sound("Line3"));
    ASSERT_EQ(twelve.size(), 1u);
    ASSERT_EQ(three.size(), 1u);
    EXPECT_EQ(three[0], twelve[0] + 30);
}

TEST_F(YaskulTest, RespinTurnsOneReelOnceBackToItsSymbols) {
    Insert(1000);
    // A win below the double limit, so that take or risk is offered.
    const int32_t limit = M().DoubleLimit();
    Result([limit](const TSpinResult& r) { return r.WinCount >= 1 && (limit < 0 || r.Win < limit) && !r.Bonus && !r.FeatureC; });
    const TScreen screen = M().Screen();
    const int32_t win = M().FWin;
    Settle();
    ASSERT_TRUE(UntilState(gsTakeOrRisk, 1000));
    std::array<std::array<uint8_t, TLine::strip_size>, 5> strips{};
    for (int j = 0; j < 5; ++j) strips[static_cast<size_t>(j)] = G().Reels().Reel(j).FStrip;
    DXApplication->FSounds->ClearEvents();
    Press('3');
    ASSERT_EQ(G().State(), gsRespin);
    EXPECT_EQ(Plays(Sound("Start1")).size(), 1u);
    // Reel 2 alone moves, and every step is drawn.
    std::vector<TGameState> states;
    for (int steps = 0; steps < 500 && G().State() == gsRespin; ++steps) {
        for (int j : {0, 1, 3, 4}) EXPECT_TRUE(G().Reels().Reel(j).AtRest());
        const uint64_t presented = headless->Screen().PresentCount();
        G().FDirty = false;
        app->RunTicks(1);
        EXPECT_TRUE(G().FDirty || headless->Screen().PresentCount() > presented) << "step " << steps;
        if (states.empty() || states.back() != G().State()) states.push_back(G().State());
    }
    EXPECT_EQ(G().Reels().Visible(), screen);
    for (int j : {0, 1, 3, 4}) EXPECT_EQ(G().Reels().Reel(j).FStrip, strips[static_cast<size_t>(j)]);
    EXPECT_EQ(Plays(Sound("Stop")).size(), 1u);
    // The result is shown again, and a second re-spin is refused.
    ASSERT_TRUE(UntilState(gsTakeOrRisk, 1000));
    EXPECT_NE(std::find(states.begin(), states.end(), gsPrizeLines), states.end());
    EXPECT_EQ(M().FWin, win);
    Press('3');
    Press('1');
    EXPECT_EQ(G().State(), gsTakeOrRisk);
}

// (symbol) -> the runs its idle animation makes (F forward, B backward) before it clears.
TEST_F(YaskulTest, IdleAnimationRuleBySymbol) {
    struct Case {
        int symbol;
        std::string runs;
        bool stays;  // the last frame stays on the reels
    } cases[] = {{0, "F", false},  {1, "F", false}, {2, "", false},   {3, "FB", false},
                 {4, "FF", false}, {5, "F", false}, {6, "FB", false}, {7, "FF", false},
                 {8, "F", false},  {9, "F", true},  {10, "F", false}, {11, "", false}};
    Insert(100);
    for (const Case& c : cases) {
        TScreen screen{};
        screen.fill(static_cast<uint8_t>(c.symbol));
        G().Reels().SetVisible(screen);
        std::string runs;
        TDXAnim& anim = *Y().FSymbolAnims[static_cast<size_t>(c.symbol)];
        auto ended = anim.OnEnd;
        anim.OnEnd = [&runs, ended](TDXAnim* a) {
            runs += a->FForward ? "F" : "B";
            ended(a);
        };
        DXApplication->FSounds->ClearEvents();
        // As when the idle timer fires: it has stopped itself.
        Y().FSymbolAnimTimer->SetEnabled(false);
        Y().StartSymbolAnim();
        if (!c.runs.empty()) {
            EXPECT_EQ(Y().FAnimSymbol, c.symbol);
        }
        Until([&] { return Y().FAnimSymbol < 0 || (c.stays && !anim.IsPlaying()); }, 2000);
        EXPECT_EQ(runs, c.runs) << c.symbol;
        EXPECT_EQ(Y().FAnimSymbol, c.stays ? c.symbol : -1) << c.symbol;
        EXPECT_EQ(Plays(Sound("MultOpen")).size(), c.stays ? 1u : 0u) << c.symbol;
        EXPECT_EQ(G().State(), gsIdle) << "an idle animation starts nothing";
        anim.OnEnd = ended;
        Y().ClearSymbolAnim();
    }
}

TEST_F(YaskulTest, ThreeScatteredWildsStartNothing) {
    Insert(100);
    Result([](const TSpinResult& r) { return r.FeatureB && r.WinCount == 0 && !r.Bonus && !r.FeatureC; });
    Settle();
    app->RunTicks(3);
    EXPECT_EQ(G().State(), gsIdle);
    EXPECT_TRUE(G().Focused());
}

// The pick comes first and changes no money; its end opens the bonus, whose end counts everything.
TEST_F(YaskulTest, PickThenBonusWithOneCountUp) {
    Insert(1000);
    Result([](const TSpinResult& r) { return r.Bonus && r.FeatureC; });
    const int32_t credit = M().FCredit, line_win = M().FWin;
    S().hidden_pick = 0;
    S().bonus_draws = {0};
    DXApplication->FSounds->ClearEvents();
    Settle();
    ASSERT_TRUE(Until([&] { return G().State() == gsMultiply; }, 30 * 25));
    EXPECT_EQ(Plays(Sound("MultBack")).size(), 1u);
    Press('2');
    EXPECT_EQ(G().State(), gsMultiplyPicked);
    EXPECT_EQ(M().FWin, line_win);
    ASSERT_TRUE(UntilState(gsBonusIntro, 400));
    EXPECT_EQ(Y().FAnimSymbol, 6) << "the intro is drawn";
    EXPECT_EQ(Count(TSoundEvent::Stop, Sound("MultBack")), 1);
    ASSERT_TRUE(Until([&] { return B().Focused(); }, 400));
    PlayBonus({'1'});
    EXPECT_EQ(G().State(), gsCountUp);
    EXPECT_EQ(G().CountRemaining(), line_win + 2 * M().TotalBet());
    EXPECT_EQ(M().FCredit, credit + line_win + 2 * M().TotalBet());
}

// (hidden pick, throws, sides) -> how the bonus ends and what it pays in total bets.
TEST_F(YaskulTest, BonusPaysOneGuessAndBothStagesEnd) {
    struct Case {
        const char* name;
        int32_t hidden;
        std::vector<int32_t> throws, sides;
        int32_t bets;
        bool second_stage;
    } cases[] = {
        {"hit", 1, {1}, {}, 5, false},
        {"off the hidden pick, then the hit", 3, {0, 2, 3}, {}, 15, false},
        {"a miss ends it", 3, {0, -1}, {}, 0, false},
        {"tambourine, a prize, then nothing", 3, {4}, {0, -1}, 50, true},
        {"tambourine, nothing", 3, {4}, {-1}, 0, true},
    };
    Insert(1000);
    G().SetLines(15);
    for (const Case& c : cases) {
        M().FPlayedLines = 15;
        M().FLineBet = 1;
        M().FWin = 0;
        const int32_t credit = M().FCredit, won = emulator->Meters(0)[3];
        S().hidden_pick = c.hidden;
        S().bonus_draws.assign(c.throws.begin(), c.throws.end());
        S().super_draws.assign(c.sides.begin(), c.sides.end());
        G().StartBonus();
        bool stage2 = false;
        std::vector<uint16_t> keys(c.throws.size(), '3');
        for (size_t i = 0; i < c.sides.size(); ++i) keys.push_back(i % 2 ? '5' : '1');
        size_t next = 0;
        for (int i = 0; i < 400 && B().Focused(); ++i) {
            const bool waiting = (B().FPhase == 0 && !B().FStage2) || (B().FPhase == 2 && B().FStage2);
            if (waiting && next < keys.size()) Press(keys[next++]);
            stage2 = stage2 || B().FStage2;
            app->RunTicks(10);
        }
        ASSERT_FALSE(B().Focused()) << c.name;
        EXPECT_EQ(next, keys.size()) << c.name << ": every scripted pick was made";
        EXPECT_TRUE(S().bonus_draws.empty() && S().super_draws.empty()) << c.name;
        EXPECT_EQ(stage2, c.second_stage) << c.name;
        const int32_t paid = c.bets * M().TotalBet();
        EXPECT_EQ(B().TotalPrize(), paid) << c.name;
        EXPECT_EQ(M().FCredit, credit + paid) << c.name << ": credited once";
        EXPECT_EQ(M().FWin, 0) << c.name;
        ASSERT_TRUE(Drain());
        EXPECT_EQ(emulator->Meters(0)[3], won + paid) << c.name;
        if (G().State() == gsCountUp) Press(kStart);
        ASSERT_EQ(G().State(), gsIdle) << c.name;
    }
}

// In demo every throw but the tambourine ends the bonus; the tambourine's second stage makes one
// automatic side pick and ends.
TEST_F(YaskulTest, DemoThrowsEndTheBonus) {
    for (int32_t index : {3, 4}) {
        M().FDemoMode = true;
        S().bonus_draws = {index};
        S().super_draws = {0};
        G().FBonus->Begin(true);
        bool stage2 = false;
        for (int i = 0; i < 300 && B().Focused(); ++i) {
            stage2 = stage2 || B().FStage2;
            app->RunTicks(10);
        }
        EXPECT_FALSE(B().Focused()) << index;
        EXPECT_EQ(stage2, index == 4) << index;
        EXPECT_TRUE(S().bonus_draws.empty()) << index;
        EXPECT_EQ(S().super_draws.empty(), index == 4) << index;
        M().FDemoMode = false;
        G().FinishCountUp();
    }
}

TEST_F(YaskulTest, DemoMakesItsOwnPick) {
    G().FDemo = true;
    Y().StartMultiply();
    ASSERT_EQ(G().State(), gsMultiply);
    app->RunTicks(Yaskul::TGameApplication::demo_pick_ticks);
    EXPECT_EQ(G().State(), gsMultiplyPicked);
    Y().StopTimers();
    G().FDemo = false;
}

// Looped sounds end with their screen when a lock takes the focus mid-feature.
TEST_F(YaskulTest, ALockStopsTheFeaturesLoops) {
    Insert(1000);
    G().SetLines(15);
    M().FPlayedLines = 15;
    M().FLineBet = 1;
    struct Case {
        const char* loop;
        std::function<void()> start;
    } cases[] = {
        {"MultBack", [&] { Y().StartMultiply(); }},
        {"Bonusfn", [&] { G().StartBonus(); }},
        {"Exbfn",
         [&] {
             S().bonus_draws = {4};
             G().StartBonus();
             Press('1');
             ASSERT_TRUE(Until([&] { return B().FStage2; }, 500));
         }},
        {"DblBack", [&] { G().FDouble->Begin(false); }},
    };
    for (const Case& c : cases) {
        c.start();
        DXApplication->FSounds->ClearEvents();
        M().FTotalIn = -1;
        app->RunTicks(Y().Config().timers.check + 1);
        ASSERT_EQ(G().State(), gsLocked) << c.loop;
        EXPECT_GE(Count(TSoundEvent::Stop, Sound(c.loop)), 1) << c.loop;
        M().FTotalIn = 0;
        M().FWin = 0;
        G().ToIdle();
        ASSERT_EQ(G().State(), gsIdle) << c.loop;
    }
}

TEST_F(YaskulTest, ReelPictureHoldsThreeCells) {
    SDL_Surface* reel = G().FReelPictures[0]->Graphic();
    ASSERT_NE(reel, nullptr);
    EXPECT_EQ(reel->w, 130);
    EXPECT_EQ(reel->h, 315);
}

// ---- The double-up ---------------------------------------------------------------------------

class YaskulDoubleTest : public YaskulTest {
  protected:
    void Risk(int32_t win) {
        Insert(1000);
        M().FRegulationOff = true;
        M().FWin = win;
        G().PresentWin();
        ASSERT_EQ(G().State(), gsTakeOrRisk);
        Press(kBet);
        ASSERT_TRUE(D().Focused());
        ASSERT_TRUE(Until([&] { return D().State() == Yaskul::dsPick; }, 100));
    }
    void Force(uint8_t outcome) {
        M().FDoubleOutcome = outcome;
        const int32_t dealer = M().FDealerCard;
        M().FPlayerCard = outcome == doTie ? dealer : outcome == doWin ? 15 : std::max(2, dealer - 1);
    }
};

TEST_F(YaskulDoubleTest, RedealOncePerDeal) {
    Risk(10);
    Press('J');
    EXPECT_EQ(D().State(), Yaskul::dsRedeal);
    app->RunTicks(10);
    ASSERT_TRUE(Until([&] { return D().State() == Yaskul::dsPick; }, 100));
    Press('J');
    EXPECT_EQ(D().State(), Yaskul::dsPick) << "a second redeal before the next pick";
    // A pick allows one more.
    Force(doTie);
    Press('2');
    ASSERT_TRUE(Until([&] { return D().State() == Yaskul::dsPick; }, 2000));
    Press('J');
    EXPECT_EQ(D().State(), Yaskul::dsRedeal);
}

TEST_F(YaskulDoubleTest, TieClosesRightToLeftAndDealsAgain) {
    Risk(10);
    Force(doTie);
    DXApplication->FSounds->ClearEvents();
    Press('3');
    std::vector<int> closed;
    for (int i = 0; i < 2000 && D().State() != Yaskul::dsDealing; ++i) {
        app->RunTicks(1);
        for (int c = 1; c < Yaskul::TCards::count; ++c) {
            const Yaskul::TCard& card = D().FCards->FCards[static_cast<size_t>(c)];
            if (D().State() == Yaskul::dsClosing && !card.FOpen &&
                std::find(closed.begin(), closed.end(), c) == closed.end())
                closed.push_back(c);
        }
    }
    EXPECT_EQ(closed, (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(Plays(Sound("DblWin")).size(), 1u);
    EXPECT_EQ(M().FWin, 10);
    EXPECT_TRUE(D().Focused());
}

TEST_F(YaskulDoubleTest, ALossShowsTheCardsFor180TicksThenEnds) {
    Risk(10);
    Force(doLose);
    Press('4');
    ASSERT_TRUE(Until([&] { return D().State() == Yaskul::dsOpenAll && !D().FCards->Turning(); }, 500));
    EXPECT_EQ(D().FStepTimer->FInterval, 180);
    const uint64_t open = app->TickCount();
    ASSERT_TRUE(Until([&] { return G().Focused(); }, 500));
    // (The timer started during the tick's walk counts that tick.)
    EXPECT_GE(app->TickCount() - open, 179u);
    EXPECT_EQ(D().FResultWin, 0);
    EXPECT_EQ(G().State(), gsIdle);
}

// The double-up shows the main panel's numbers; the win blinks while a card is to be picked.
TEST_F(YaskulDoubleTest, TheWinBlinksWhileACardIsToBePicked) {
    Risk(10);
    auto win_field = [&](bool phase) {
        D().FBlinkPhase = phase;
        D().Redraw(true);
        uint64_t sum = 0;
        for (int y = Yaskul::dbl_place::numbers_y; y < Yaskul::dbl_place::numbers_y + 20; ++y)
            for (int x = Yaskul::dbl_place::win_x; x < Yaskul::dbl_place::win_x + 30; ++x)
                sum += Pixel(x, y) & 0xFFFFFF;
        return sum;
    };
    EXPECT_NE(win_field(true), win_field(false));
    Force(doTie);
    Press('2');
    EXPECT_EQ(win_field(true), win_field(false)) << "steady once the card is picked";
}

TEST_F(YaskulDoubleTest, AWinIsCountedUpByTheGame) {
    Risk(10);
    const int32_t credit = M().FCredit;
    Force(doWin);
    Press('5');
    ASSERT_TRUE(Until([&] { return D().State() == Yaskul::dsOpenAll; }, 500));
    Press(kStart);
    EXPECT_EQ(G().State(), gsCountUp);
    EXPECT_EQ(G().CountRemaining(), 20);
    EXPECT_EQ(M().FCredit, credit + 20);
}

}  // namespace
