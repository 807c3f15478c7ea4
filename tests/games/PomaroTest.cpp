// Game 8 on the headless game with the build's Pomaro.dat: the gull beside the man, the double-up
// that borrows him, and the five-level bonus with the math's draws scripted where a case needs them.
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "GameFixture.h"
#include "PomaroScripted.h"
#include "games/pomaro/Pomaro_Bonus.h"
#include "games/pomaro/Pomaro_DblGame.h"
#include "games/pomaro/Pomaro_GameApp.h"
#include "math/StandardMath.h"

namespace {

using Pomaro::TBonus;
using Pomaro::TMan;

class PomaroTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Start({"Pomaro", [](TIOManager* io) { return std::make_unique<Pomaro::TGameApplication>(io); }});
    }
    void TearDown() override {
        // A fault in a tick or a paint ends the program through the critical-error box.
        EXPECT_EQ(LastMessageBox(), "");
        GameTest::TearDown();
    }
    TMan& Man() { return *static_cast<Pomaro::TGameApplication&>(*game).FMan; }
};

// The gull keeps flying while the man strikes his spin pose or speaks; only the man's own idle
// animations stop.
TEST_F(PomaroTest, GullMovesWhileTheManSpinsOrSpeaks) {
    Insert(100);  // no demonstration meanwhile
    TMan& man = Man();
    auto man_idle_playing = [&] {
        for (TDXAnim* a :
             {man.FSwim.get(), man.FBlink.get(), man.FBeat.get(), man.FFish.get(), man.FLeg.get()})
            if (a->IsPlaying()) return true;
        return false;
    };
    for (int pose = 0; pose < 2; ++pose) {
        SCOPED_TRACE(pose);
        if (pose == 0) {
            man.Spin();
            EXPECT_EQ(man.Pose(), TMan::kSpinning);
        } else {
            man.Say(3);
            EXPECT_EQ(man.Pose(), TMan::kOpening);
        }
        int gull_frames = 0;
        for (int t = 0; t < 400; ++t) {
            const bool playing = man.GullPlaying();
            app->RunTicks(1);
            EXPECT_TRUE(playing || man.GullPlaying());
            EXPECT_FALSE(man_idle_playing());
            gull_frames += playing ? 1 : 0;
        }
        EXPECT_EQ(gull_frames, 400);
        Frame();
    }
    // The bubble opened and stays with its text; the spin pose stopped on frame 4.
    EXPECT_EQ(man.Pose(), TMan::kBubble);
    EXPECT_EQ(man.FPhrase, 3);
    EXPECT_EQ(man.FWin->FFrame, 4);
    EXPECT_THROW(man.Say(9), ERangeError);
    // Back to idle: the man's cycle runs again.
    man.Idle();
    EXPECT_TRUE(man_idle_playing());
}

// A spin gives the man his spin pose; the idle state gives him his idle cycle back.
TEST_F(PomaroTest, SpinPoseThenIdleAgain) {
    Insert(100);
    Press(slot::kStart);
    ASSERT_TRUE(UntilState(slot::gsSpinning, 10));
    EXPECT_EQ(Man().Pose(), TMan::kSpinning);
    ASSERT_TRUE(Until([&] {
        return G().State() == slot::gsIdle || G().State() == slot::gsTakeOrRisk || G().FBonus->Focused();
    }));
    if (G().State() == slot::gsTakeOrRisk) {
        Press(slot::kStart);
        Press(slot::kStart);
    }
    if (G().State() == slot::gsIdle) {
        EXPECT_EQ(Man().Pose(), TMan::kIdle);
    }
}

// (outcome) -> the bubble, the sound, and a new deal 90 + 40 ticks after the result (170 after the
// pick), when the man swims again. His frames redraw the double-up while it has him, the game after.
TEST_F(PomaroTest, DoubleUpBorrowsTheMan) {
    M().FRegulationOff = true;
    auto& dbl = static_cast<Pomaro::TDouble&>(*G().FDouble);
    struct Case {
        uint8_t outcome;
        int32_t bubble;
        const char* sound;
    };
    for (const Case& c : {Case{doTie, 3, "Forward"}, Case{doWin, 1, "OpenUser"}, Case{doLose, 2, nullptr}}) {
        SCOPED_TRACE(c.bubble);
        M().FWin = 10;
        G().PresentWin();
        ASSERT_EQ(G().State(), slot::gsTakeOrRisk);
        Press(slot::kDouble);
        ASSERT_TRUE(Until([&] { return dbl.State() == slot::dsPick; }, 100));
        // Redrawn by his frames: the double-up's screen, not the game's.
        dbl.FDirty = false;
        G().FDirty = false;
        ASSERT_TRUE(Until([&] { return dbl.FDirty; }, 20));
        EXPECT_FALSE(G().FDirty);

        M().FDoubleOutcome = c.outcome;
        M().FPlayerCard = c.outcome == doTie   ? M().FDealerCard
                          : c.outcome == doWin ? slot::kJoker
                                               : std::max(2, M().FDealerCard - 1);
        DXApplication->FSounds->ClearEvents();
        Press('3');
        const uint64_t picked = app->TickCount();
        ASSERT_TRUE(Until([&] { return dbl.State() == slot::dsResult; }, 100));
        EXPECT_EQ(Man().Pose(), TMan::kOpening);
        EXPECT_EQ(Man().FPhrase, c.bubble);
        for (const char* name : {"Forward", "OpenUser"}) {
            const bool expected = c.sound && std::string(c.sound) == name;
            EXPECT_EQ(Plays(name).size(), expected ? 1u : 0u) << name;
        }
        ASSERT_TRUE(Until([&] { return Man().Pose() == TMan::kBubble; }, 100));
        if (c.outcome != doLose) {
            ASSERT_TRUE(Until([&] { return dbl.State() == slot::dsDealing; }, 300));
            EXPECT_EQ(app->TickCount() - picked, 170u);
            EXPECT_EQ(Man().Pose(), TMan::kIdle);
            ASSERT_TRUE(Until([&] { return dbl.State() == slot::dsPick; }, 100));
            Press(slot::kStart);
        }
        ASSERT_TRUE(Until([&] { return G().Focused() && G().State() == slot::gsIdle; }, 1000));
        // Handed back: his frames redraw the game again.
        dbl.FDirty = false;
        G().FDirty = false;
        ASSERT_TRUE(Until([&] { return G().FDirty; }, 20));
        EXPECT_FALSE(dbl.FDirty);
    }
}

// ---- The bonus, on game 8's math with scripted draws -------------------------------------------

using pomaro_test::ScriptedMath;

// Game 8's screen and bonus on the scripted math.
class ScriptedGame : public slot::TSlotGame {
  public:
    explicit ScriptedGame(TIOManager* io)
        : slot::TSlotGame(io, Pomaro::kSlot,
                          {.math = [](TGameModule* owner, TIOManager* manager) -> std::unique_ptr<TBaseMath> {
                               return std::make_unique<ScriptedMath>(owner, manager);
                           },
                           .bonus = [](slot::TSlotGame& g) -> std::unique_ptr<slot::TFeature> {
                               return std::make_unique<TBonus>(g);
                           }}) {
        Finish();
    }
};

class PomaroBonusTest : public GameTest {
  protected:
    static constexpr int32_t line_win = 50;

    void SetUp() override {
        GameTest::SetUp();
        Start({"Pomaro", [](TIOManager* io) { return std::make_unique<ScriptedGame>(io); }});
        math().AddCredit(1000);
        game->SetLines(9);
        game->SetBet(2);
    }
    void TearDown() override {
        EXPECT_EQ(LastMessageBox(), "");
        GameTest::TearDown();
    }

    ScriptedMath& math() { return static_cast<ScriptedMath&>(game->Math()); }
    TBonus& bonus() { return static_cast<TBonus&>(*game->FBonus); }
    int32_t Prize(int32_t index) { return math().BonusPrize(index) * math().TotalBet(); }
    int32_t Super(int32_t index) { return math().SuperPrize(index) * math().TotalBet(); }

    // The bonus as a spin with a line win of 50 brings it in, up to its first choice. Every tick
    // after that checks that the panel's win never falls.
    void Enter(std::deque<int32_t> draws, std::deque<int32_t> super = {}, bool demo = false) {
        math().bonus_draws = std::move(draws);
        math().super_draws = std::move(super);
        math().FPlayedLines = game->FLines;
        math().FLineBet = game->FBet;
        math().FWin = line_win;
        math().FDemoMode = demo;
        bonus().Begin(demo);
        ASSERT_TRUE(bonus().Focused());
        ASSERT_TRUE(Run([this] { return bonus().Stage() == Pomaro::bsChoose; }, 100));
    }
    // Runs ticks until done (bounded), watching the panel's win: it never falls, and once a stage's
    // counts are over (the last level's, each extra prize's) it equals what the math will pay.
    bool Run(const std::function<bool()>& done, int max_ticks = 5000) {
        if (!watching_) {
            watching_ = true;
            auto count_done = bonus().FCount->OnDone;
            bonus().FCount->OnDone = [this, count_done] {
                ++counts_seen_;
                count_done();
                const bool more = bonus().Stage() == Pomaro::bsCounting;
                if (!more) {
                    EXPECT_EQ(bonus().ShownWin(), math().FWin) << "after count " << counts_seen_;
                }
            };
        }
        for (int t = 0; t < max_ticks; ++t) {
            if (done()) return true;
            const int64_t before = bonus().ShownWin();
            app->RunTicks(1);
            if (bonus().Focused() && bonus().Stage() != Pomaro::bsBlank) {
                EXPECT_GE(bonus().ShownWin(), before) << "the panel's win fell";
            }
        }
        return done();
    }
    // Picks place p and waits for the next choice or the end of the main stage.
    void Pick(int32_t p) {
        const int32_t level = bonus().FLevel;
        Press(static_cast<uint16_t>('1' + p));
        ASSERT_EQ(bonus().FCurrentPick, p);
        ASSERT_TRUE(Run([&] { return bonus().FLevel != level || bonus().FLost; }, 1000));
        ASSERT_TRUE(
            Run([&] { return bonus().FCurrentPick == -1 || bonus().Stage() != Pomaro::bsChoose; }, 1000));
    }
    bool AwaitEnd() {
        return Run([this] { return game->Focused(); }, 10000);
    }

    int counts_seen_ = 0;
    bool watching_ = false;
};

// A shark at level 1: nothing counted, the ending pause and the black screen, then the math credits
// the line win that came in and the game counts it.
TEST_F(PomaroBonusTest, MissAtLevelOneCreditsTheEntryWin) {
    Enter({-1});
    const int32_t credit = math().FCredit;
    DXApplication->FSounds->ClearEvents();
    Pick(2);
    EXPECT_TRUE(bonus().FLost);
    EXPECT_EQ(bonus().FLevel, 0);
    EXPECT_TRUE(bonus().FMan->FPose == Pomaro::Bonus::TMan::psResult || bonus().Stage() == Pomaro::bsEnding);
    EXPECT_EQ(Plays("SmplLoss").size(), 1u);
    ASSERT_TRUE(AwaitEnd());
    EXPECT_EQ(counts_seen_, 0);
    EXPECT_EQ(bonus().TotalPrize(), line_win);
    EXPECT_EQ(math().FCredit, credit + line_win);
    EXPECT_EQ(G().State(), slot::gsCountUp);
    EXPECT_EQ(G().CountRemaining(), line_win);
}

// Five dolphins: the man is carried away, the five prizes are counted level by level in order, the
// progress shows frame 3, then the extra stage: a super prize is counted in credits into the total
// shown, the next choice is empty and ends the bonus; the whole win is credited.
TEST_F(PomaroBonusTest, FiveDolphinsThenTheExtraStage) {
    const std::deque<int32_t> draws = {0, 3, 1, 4, 2};
    Enter(draws, {5, -1});
    for (int32_t p = 0; p < 5; ++p) Pick(p);
    EXPECT_EQ(bonus().FLevel, 5);
    EXPECT_EQ(TBonus::ProgressFrame(bonus().FLevel), 3);
    EXPECT_EQ(TBonus::ProgressFrame(4), 3);
    EXPECT_EQ(TBonus::ProgressFrame(1), 0);
    EXPECT_TRUE(bonus().FExtraDue);
    EXPECT_EQ(bonus().FMan->FPose, Pomaro::Bonus::TMan::psAway);
    int32_t prizes = 0;
    for (int32_t d : draws) prizes += Prize(d);
    EXPECT_EQ(math().FWin, line_win + prizes);

    // The counts run level by level; each level is counting while the earlier ones are paid.
    std::vector<int32_t> order;
    ASSERT_TRUE(Run(
        [&] {
            for (int32_t l = 0; l < 5; ++l)
                if (bonus().FLevelStates[static_cast<size_t>(l)] == 1 && (order.empty() || order.back() != l))
                    order.push_back(l);
            return bonus().FExtraStage;
        },
        20000));
    EXPECT_EQ(order, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(counts_seen_, 5);
    EXPECT_EQ(bonus().TotalPrize(), line_win + prizes);
    Frame();

    // The extra stage: JackPot as it opens, a prize on the left ham, counted, then an empty one.
    DXApplication->FSounds->ClearEvents();
    ASSERT_TRUE(Run([&] { return bonus().Stage() == Pomaro::bsChoose; }, 100));
    EXPECT_EQ(Plays("JackPot").size(), 1u);
    Press('2');
    EXPECT_EQ(bonus().Stage(), Pomaro::bsExtraReveal);
    ASSERT_TRUE(Run([&] { return bonus().Stage() == Pomaro::bsExtraPrize; }, 1000));
    Frame();
    EXPECT_EQ(Plays("ExtraWin").size(), 1u);
    ASSERT_TRUE(Run([&] { return bonus().Stage() == Pomaro::bsCounting; }, 200));
    ASSERT_TRUE(Run([&] { return bonus().Stage() == Pomaro::bsChoose; }, 2000));
    EXPECT_EQ(counts_seen_, 6);
    EXPECT_EQ(bonus().ShownWin(), line_win + prizes + Super(5));
    Press('4');
    ASSERT_TRUE(Run([&] { return bonus().Stage() == Pomaro::bsEnding; }, 1000));
    EXPECT_EQ(Plays("ExtrLoss").size(), 1u);
    const int32_t credit = math().FCredit;
    ASSERT_TRUE(AwaitEnd());
    EXPECT_EQ(bonus().TotalPrize(), line_win + prizes + Super(5));
    EXPECT_EQ(math().FCredit, credit + line_win + prizes + Super(5));
}

// Demo: one pick per ToChoose, and only in stage 1; Exit ends the bonus at once and is handed back.
TEST_F(PomaroBonusTest, DemoPicksOncePerChoiceAndExitIsHandedBack) {
    Enter({0, 1, -1}, {}, true);
    std::vector<int32_t> pick_levels;
    ASSERT_TRUE(Run(
        [&] {
            if (bonus().FCurrentPick >= 0 && (pick_levels.empty() || pick_levels.back() != bonus().FLevel)) {
                pick_levels.push_back(bonus().FLevel);
            }
            return bonus().FLost;
        },
        5000));
    EXPECT_EQ(pick_levels, (std::vector<int32_t>{0, 1, 2}));
    // In demo keys are ignored but Exit, which ends the bonus at once.
    uint16_t handed = 0;
    G().FBonus->OnFinish = [&] { handed = bonus().FRememberedKey; };
    Press('1');
    EXPECT_TRUE(bonus().Focused());
    Press(slot::kExit);
    EXPECT_EQ(handed, slot::kExit);
    EXPECT_TRUE(bonus().Finished());
    for (TTimer* t : {bonus().FBlankTimer.get(), bonus().FEndingTimer.get(), bonus().FDemoTimer.get()})
        EXPECT_FALSE(t->Enabled());
    math().FDemoMode = false;
}

}  // namespace
