// Game 2's own rules on the build's Drovan.dat: the talking head's timeline and its lending to the
// double-up and the bonus, the seven-run bonus intro, the double-up's reactions, and the cork bonus
// on scripted draws.
#include <deque>
#include <functional>

#include "DrovanScripted.h"
#include "GameFixture.h"
#include "games/drovan/Drovan_Bonus.h"
#include "games/drovan/Drovan_DblGame.h"
#include "games/drovan/Drovan_GameApp.h"

namespace {

using Drovan::TBonus;
using Drovan::TDrovan;
using namespace slot;
using drovan_test::ScriptedMath;

class DrovanTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Start({"Drovan", [](TIOManager* io) -> std::unique_ptr<TSlotGame> {
                   return std::make_unique<Drovan::TGameApplication>(
                       io, [](TGameModule* owner, TIOManager* manager) -> std::unique_ptr<TBaseMath> {
                           return std::make_unique<ScriptedMath>(owner, manager);
                       });
               }});
        M().AddCredit(1000);
        game->SetLines(9);
        game->SetBet(2);
    }
    Drovan::TGameApplication& D() { return static_cast<Drovan::TGameApplication&>(*game); }
    TDrovan& man() { return *D().FCharacter; }
    ScriptedMath& math() { return static_cast<ScriptedMath&>(M()); }
    TBonus& bonus() { return static_cast<TBonus&>(*game->FBonus); }
    Drovan::TDouble& dbl() { return static_cast<Drovan::TDouble&>(*game->FDouble); }
    bool EyesMove() {
        return man().FEyeRoll->IsPlaying() || man().FEyeBlink->IsPlaying() || man().FEyeRound->IsPlaying();
    }
    int Plays(std::string_view sound) const {
        const int index = game->FSoundTable->Index(sound);
        int n = 0;
        for (const TSoundEvent& e : app->FSounds->Events())
            n += e.kind == TSoundEvent::Play && e.index == index;
        return n;
    }
    // The math's win set, take-or-risk offered and the double-up opened on its first deal.
    void Risk(int32_t win) {
        M().FWin = win;
        game->PresentWin();
        ASSERT_EQ(game->State(), gsTakeOrRisk);
        Press(kDouble);
        ASSERT_TRUE(Until([&] { return dbl().State() == dsPick; }, 200));
    }
    void Force(uint8_t outcome) {
        M().FDoubleOutcome = outcome;
        const int32_t dealer = M().FDealerCard;
        M().FPlayerCard = outcome == doTie ? dealer : outcome == doWin ? kJoker : std::max(2, dealer - 1);
    }
    // The bonus begun as the game's intro ends, on its corks after the black screen.
    void OpenBonus(bool demo = false) {
        game->FDemo = demo;
        M().FDemoMode = demo;
        M().FWin = 40;
        M().FPlayedLines = 9;
        M().FLineBet = 2;
        game->StartBonus();
        ASSERT_TRUE(bonus().Focused());
        ASSERT_TRUE(Until([&] { return bonus().Stage() == Drovan::bsChoosing; }, 40));
    }
    // Opens cork i to the end of its opening.
    void Cork(int i) {
        Press(static_cast<uint16_t>('1' + i));
        ASSERT_EQ(bonus().Stage(), Drovan::bsOpening);
        ASSERT_TRUE(Until([&] { return bonus().Stage() != Drovan::bsOpening; }, 40));
    }
};

// A talk on the main screen, tick by tick from its start: the mouth runs four times (36 ticks) with
// the hand up, the finger shows from the hand's last frame until it starts down, then the hand goes
// down (18 ticks) while the bubble opens (33 ticks) on the phrase. Hand and bubble start in the tick
// the mouth ends and their timers come after the mouth's in the engine's walk, so that tick counts
// as their first: the hand is down at 53 and the phrase shows at 68.
TEST_F(DrovanTest, ATalksTimeline) {
    man().Talk(TDrovan::phrase_win);
    struct Row {
        int tick;
        bool mouth, finger, busy, phrase_on, phrase_shown;
    } rows[] = {
        {11, true, false, true, false, false},  {12, true, true, true, false, false},
        {35, true, true, true, false, false},   {36, false, false, true, true, false},
        {52, false, false, true, true, false},  {53, false, false, false, true, false},
        {67, false, false, false, true, false}, {68, false, false, false, true, true},
    };
    int now = 0;
    for (const Row& r : rows) {
        app->RunTicks(r.tick - now);
        now = r.tick;
        EXPECT_EQ(man().FMouth->IsPlaying(), r.mouth) << r.tick;
        EXPECT_EQ(man().FFingerShown, r.finger) << r.tick;
        EXPECT_EQ(man().FBusy, r.busy) << r.tick;
        EXPECT_EQ(man().FPhraseOn, r.phrase_on) << r.tick;
        EXPECT_EQ(man().FPhraseShown, r.phrase_shown) << r.tick;
    }
    EXPECT_EQ(man().FPhrases->FFrame, TDrovan::phrase_win - 1);
    EXPECT_EQ(man().FIdleChoice, 0);
    // The eyes wait a 220-tick period from the hand's fall (its tick the first, as above).
    app->RunTicks(53 + 218 - now);
    EXPECT_FALSE(EyesMove());
    app->RunTicks(1);
    EXPECT_TRUE(EyesMove());
}

// In the double-up the finger is never drawn: the hand there is the double-up's own.
TEST_F(DrovanTest, TheFingerIsDrawnOnTheMainScreenOnly) {
    for (int mode : {0, 1}) {
        man().SetMode(mode);
        man().Talk(TDrovan::phrase_tie);
        app->RunTicks(20);
        ASSERT_TRUE(man().FFingerShown);
        EXPECT_EQ(man().FCurrentHand, mode == 1 ? man().FDblHand.get() : man().FHand.get());
        game->Redraw(true);
        const std::vector<uint32_t> with = Frame();
        man().FFingerShown = false;
        game->Redraw(true);
        EXPECT_EQ(Frame() != with, mode == 0) << mode;
        man().Reset();
    }
}

// Each series of winning lines starts one gesture (no bubble), and the head rests after the last.
TEST_F(DrovanTest, OneGesturePerSeriesOfLines) {
    int talks = 0;
    bool bubble = false, was_talking = false;
    for (int round = 0; round < 400; ++round) {
        ASSERT_TRUE(Until([&] { return game->State() == gsIdle && game->Focused(); }, 20000));
        if (M().FCredit < 100) M().AddCredit(1000);
        Press(kStart);
        ASSERT_TRUE(Until(
            [&] {
                return game->State() != gsStarting && game->State() != gsSpinning &&
                       game->State() != gsReelsStopped;
            },
            2000));
        if (game->State() != gsPrizeLines || M().FWinCount < 2 || M().HasFlag(rfBonus)) {
            ASSERT_TRUE(Until(
                [&] {
                    if (game->State() == gsTakeOrRisk || game->State() == gsCountUp) Press(kStart);
                    // A bonus wants every cork (and a side on its extra stage), not cork 1 alone.
                    if (!game->Focused()) PlayOwnFeatures();
                    return game->State() == gsIdle && game->Focused();
                },
                20000))
                << "round " << round << " stuck in state " << static_cast<int>(game->State());
            continue;
        }
        ASSERT_TRUE(Until(
            [&] {
                const bool talking = man().FIdleChoice == TDrovan::talking;
                talks += talking && !was_talking;
                was_talking = talking;
                bubble = bubble || man().FPhraseOn;
                return game->State() != gsPrizeLines;
            },
            5000));
        break;
    }
    EXPECT_EQ(talks, 1);
    EXPECT_FALSE(bubble);
    EXPECT_TRUE(man().FGesture || !man().FBusy);
}

// The credit limit calls the attendant: phrase 6 stays up until the hand pay returns to idle.
TEST_F(DrovanTest, TheAttendantsPhraseStaysUntilTheHandPay) {
    Insert(M().CreditLimit() - M().FCredit);
    ASSERT_EQ(game->State(), gsAttendant);
    EXPECT_EQ(man().FPhrase, TDrovan::phrase_attendant);
    app->RunTicks(1000);
    EXPECT_TRUE(man().FPhraseOn && man().FPhraseShown);
    emulator->CashOut(0);
    ASSERT_TRUE(Until([&] { return M().FCredit == 0; }, 500));
    EXPECT_EQ(game->State(), gsIdle);
    EXPECT_FALSE(man().FPhraseOn);
}

// Seven runs of the nine-frame bonus animation (756 ticks) with the line lamps dark, then the bonus.
TEST_F(DrovanTest, TheBonusIntroRunsSevenTimesWithTheLampsDark) {
    game->Redraw(true);
    const std::vector<uint32_t> lit = Frame();
    game->FState = gsAttendant;  // a state whose lamps are dark in every game
    game->Redraw(true);
    const std::vector<uint32_t> dark = Frame();
    game->FState = gsIdle;
    const int lamp = (kNineLines.lamp_y[0] + 16) * 640 + 16;
    ASSERT_NE(lit[lamp], dark[lamp]);
    const uint64_t start = app->TickCount();
    game->BonusIntro();
    game->Redraw(true);
    EXPECT_EQ(Frame()[lamp], dark[lamp]);
    ASSERT_TRUE(Until([&] { return bonus().Focused(); }, 1000));
    EXPECT_EQ(app->TickCount() - start, 756u);
    EXPECT_EQ(man().FMode, 2);
}

// A double-up's result: sound and phrase by outcome, 200 ticks shown; a tie (or a win) deals again
// 280 ticks after the pick; the head comes back to the main screen when the double-up hands back.
TEST_F(DrovanTest, DoubleUpResultsSoundAndSpeak) {
    struct Case {
        uint8_t outcome;
        const char* sound;
        int32_t phrase;
    } cases[] = {{doLose, "", TDrovan::phrase_loss},
                 {doTie, "Forward", TDrovan::phrase_tie},
                 {doWin, "OpenUser", TDrovan::phrase_win}};
    for (const Case& c : cases) {
        Risk(10);
        EXPECT_EQ(man().FMode, 1);
        app->FSounds->ClearEvents();
        Force(c.outcome);
        const uint64_t picked = app->TickCount();
        Press('3');
        ASSERT_TRUE(Until([&] { return dbl().State() == dsResult; }, 100));
        EXPECT_EQ(man().FPhrase, c.phrase);
        if (*c.sound) {
            EXPECT_EQ(Plays(c.sound), 1) << c.sound;
        }
        EXPECT_EQ(Plays("Forward") + Plays("OpenUser"), *c.sound ? 1 : 0);
        const uint64_t result = app->TickCount();
        ASSERT_TRUE(Until([&] { return dbl().State() != dsResult; }, 300));
        EXPECT_EQ(app->TickCount() - result, 200u);
        if (c.outcome != doLose) {
            ASSERT_TRUE(Until([&] { return dbl().State() == dsDealing; }, 100));
            EXPECT_EQ(app->TickCount() - picked, 280u);
            ASSERT_TRUE(Until([&] { return dbl().State() == dsPick; }, 100));
            Press(kStart);
        }
        ASSERT_TRUE(Until([&] { return game->Focused(); }, 1000));
        EXPECT_EQ(man().FMode, 0);
        if (game->State() == gsCountUp) Press(kStart);
        ASSERT_EQ(game->State(), gsIdle);
    }
}

// Start at once on a lost double-up's result closes it 46 ticks into the 54-tick talk: the cut talk
// ends cleanly and the eyes move again after their quiet time.
TEST_F(DrovanTest, EyesMoveAfterALostDoubleUpTakenAtOnce) {
    Risk(10);
    Force(doLose);
    Press('2');
    ASSERT_TRUE(Until([&] { return dbl().State() == dsResult; }, 100));
    Press(kStart);
    ASSERT_TRUE(Until([&] { return game->Focused(); }, 100));
    EXPECT_EQ(man().FIdleChoice, 0);
    EXPECT_FALSE(man().FBusy);
    EXPECT_TRUE(Until([&] { return EyesMove(); }, 221));
}

// ---- The cork bonus ------------------------------------------------------------------------------

TEST_F(DrovanTest, TheExitEndsTheBonusOnAnyCork) {
    for (int exit_cork : {0, 4}) {
        OpenBonus();
        for (int i = 0; i < exit_cork; ++i) {
            math().bonus_draws.push_back(1);
            Cork(i);
            EXPECT_EQ(bonus().Stage(), Drovan::bsChoosing);
        }
        const int32_t won = M().FWin - bonus().TotalPrize();
        math().bonus_draws.push_back(-1);
        Cork(exit_cork);
        EXPECT_EQ(bonus().Stage(), Drovan::bsCountUp);
        ASSERT_TRUE(Until([&] { return bonus().Stage() == Drovan::bsEnding; }, 3000));
        ASSERT_TRUE(Until([&] { return game->Focused(); }, 200));
        EXPECT_EQ(game->State(), gsCountUp);
        EXPECT_EQ(game->FCount->FTotal, 40 + won);
        Press(kStart);
    }
}

TEST_F(DrovanTest, AnOpenedCorkOrAnyWhileOneOpensDoesNothing) {
    OpenBonus();
    app->FSounds->ClearEvents();
    Press('3');
    Press('3');
    Press('4');
    EXPECT_EQ(bonus().FCorkStates[3], TBonus::csClosed);
    EXPECT_EQ(Plays("CorcOpen"), 1);
    math().bonus_draws.push_back(2);
    ASSERT_TRUE(Until([&] { return bonus().Stage() == Drovan::bsChoosing; }, 40));
    const int32_t win = M().FWin;
    Press('3');
    EXPECT_EQ(bonus().Stage(), Drovan::bsChoosing);
    EXPECT_EQ(M().FWin, win);
    EXPECT_EQ(Plays("CorcOpen"), 1);
}

// Five prizes: GoExtra, 500 ticks, the count of the bonus win, 100 ticks, 30 black, the dishes;
// there only Hold2 and Hold4 choose, once; a chicken is shown 300 ticks and the game counts it.
TEST_F(DrovanTest, FivePrizesLeadToTheExtraStageAndItsSuperPrize) {
    OpenBonus();
    for (int i = 0; i < TBonus::corks; ++i) {
        math().bonus_draws.push_back(i);
        Cork(i);
    }
    EXPECT_EQ(bonus().Stage(), Drovan::bsAllOpened);
    EXPECT_EQ(Plays("GoExtra"), 1);
    const int32_t main_win = M().FWin - 40;
    EXPECT_GT(main_win, 0);
    uint64_t t = app->TickCount();
    ASSERT_TRUE(Until([&] { return bonus().Stage() == Drovan::bsCountUp; }, 600));
    EXPECT_EQ(app->TickCount() - t, 500u);
    EXPECT_EQ(bonus().FCount->FTotal, main_win);
    ASSERT_TRUE(Until([&] { return bonus().Stage() == Drovan::bsToExtra; }, 1000));
    t = app->TickCount();
    ASSERT_TRUE(Until([&] { return bonus().Stage() == Drovan::bsBlank; }, 200));
    EXPECT_EQ(app->TickCount() - t, 100u);
    t = app->TickCount();
    ASSERT_TRUE(Until([&] { return bonus().Stage() == Drovan::bsChoosing; }, 200));
    EXPECT_EQ(app->TickCount() - t, 30u);
    EXPECT_TRUE(bonus().FExtraStage);
    for (uint16_t key : {'1', '3', '5'}) Press(key);
    EXPECT_EQ(bonus().FExtraChoice, -1);
    math().super_draws.push_back(0);
    Press('4');
    EXPECT_EQ(bonus().FExtraChoice, 1);
    Press('2');
    EXPECT_EQ(bonus().FExtraChoice, 1);
    ASSERT_TRUE(Until([&] { return bonus().Stage() == Drovan::bsExtraWin; }, 100));
    EXPECT_EQ(bonus().FCoverY, -142);
    const int32_t total = M().FWin;
    EXPECT_GT(total, main_win + 40);
    // The extra-win timer starts in the cover's last tick and comes later in the walk: 300 ticks
    // counting that one.
    t = app->TickCount();
    ASSERT_TRUE(Until([&] { return bonus().Stage() == Drovan::bsEnding; }, 400));
    EXPECT_EQ(app->TickCount() - t, 299u);
    ASSERT_TRUE(Until([&] { return game->Focused(); }, 200));
    EXPECT_EQ(game->State(), gsCountUp);
    EXPECT_EQ(game->FCount->FTotal, total);
}

// No super prize: the empty dish 300 ticks, a count of nothing, the ending.
TEST_F(DrovanTest, NoSuperPrizeCountsNothing) {
    OpenBonus();
    for (int i = 0; i < TBonus::corks; ++i) {
        math().bonus_draws.push_back(0);
        Cork(i);
    }
    ASSERT_TRUE(Until([&] { return bonus().Stage() == Drovan::bsChoosing && bonus().FExtraStage; }, 3000));
    const int32_t win = M().FWin;
    math().super_draws.push_back(-1);
    Press('2');
    ASSERT_TRUE(Until([&] { return bonus().Stage() == Drovan::bsNoPrize; }, 100));
    const uint64_t t = app->TickCount();
    ASSERT_TRUE(Until([&] { return bonus().Stage() == Drovan::bsCountUp; }, 400));
    EXPECT_EQ(app->TickCount() - t, 299u);  // started in the cover's last tick, as the extra win
    EXPECT_EQ(bonus().FCount->FTotal, 0);
    ASSERT_TRUE(Until([&] { return bonus().Stage() == Drovan::bsEnding; }, 100));
    ASSERT_TRUE(Until([&] { return game->Focused(); }, 200));
    EXPECT_EQ(game->FCount->FTotal, win);
}

// A demonstration opens the corks left to right, never meets the exit, adds nothing and always
// reaches the extra stage; the head stands by in mode 2; Exit there hands back at once.
TEST_F(DrovanTest, ADemoBonusPlaysLeftToRight) {
    OpenBonus(true);
    EXPECT_EQ(man().FMode, 2);
    const int32_t win = M().FWin;
    for (int i = 0; i < TBonus::corks; ++i) {
        ASSERT_TRUE(
            Until([&] { return bonus().FCorkStates[static_cast<size_t>(i)] == TBonus::csOpened; }, 200))
            << i;
        for (int j = i + 1; j < TBonus::corks; ++j) EXPECT_EQ(bonus().FCorkStates[static_cast<size_t>(j)], 0);
        EXPECT_NE(bonus().FCorkPrizes[static_cast<size_t>(i)], -1);
    }
    EXPECT_EQ(M().FWin, win);
    ASSERT_TRUE(Until([&] { return bonus().FExtraStage && bonus().Stage() == Drovan::bsChoosing; }, 400));
    Press('P');
    EXPECT_TRUE(game->Focused());
}

// After a bonus the bar's changes mark the game's screen dirty again.
TEST_F(DrovanTest, TheBarMarksTheGameDirtyAfterABonus) {
    OpenBonus();
    math().bonus_draws.push_back(-1);
    Cork(0);
    ASSERT_TRUE(Until([&] { return game->Focused(); }, 3000));
    Press(kStart);
    game->FDirty = false;
    game->FBottomMessage->SetKind(bmInfo);
    EXPECT_TRUE(game->FDirty);
    bonus().FDirty = false;
    man().OnFrame();
    EXPECT_TRUE(game->FDirty);
    EXPECT_FALSE(bonus().FDirty);
}

// Panel and bonus-win digits by stage: the bonus win counts down in the count-up and reads 0 in
// the ending; the demo shows neither.
TEST_F(DrovanTest, PanelAndBonusWinByStage) {
    OpenBonus();
    math().bonus_draws.push_back(3);
    Cork(1);
    math().bonus_draws.push_back(-1);
    Cork(2);
    ASSERT_EQ(bonus().Stage(), Drovan::bsCountUp);
    app->RunTicks(100);
    game->FBonus->Redraw(true);
    const std::vector<uint32_t> counting = Frame();
    ASSERT_TRUE(Until([&] { return bonus().Stage() == Drovan::bsEnding; }, 3000));
    game->FBonus->Redraw(true);
    const std::vector<uint32_t> ending = Frame();
    EXPECT_NE(counting, ending);
}

}  // namespace
