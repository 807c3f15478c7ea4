// Game 0's bonus on the headless game, with the math's draws scripted where a case needs a given
// safe or console content.
#include <array>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "KolvatFixture.h"
#include "games/kolvat/Kolvat_Bonus.h"
#include "games/kolvat/Kolvat_Math.h"

namespace kolvat_test {
namespace {

using Kolvat::TBonus;

// Game 0's math, except that the draws listed come out first and the fire blowers can be set.
class ScriptedMath : public Kolvat::TMath {
  public:
    using Kolvat::TMath::TMath;
    void BeginBonus() override {
        Kolvat::TMath::BeginBonus();
        if (lives >= 0) BonusLives = lives;
    }
    void DrawBonusPrize() override {
        Next(bonus_draws, [this] { Kolvat::TMath::DrawBonusPrize(); });
    }
    void DrawSuperPrize() override {
        Next(super_draws, [this] { Kolvat::TMath::DrawSuperPrize(); });
    }

    std::deque<int32_t> bonus_draws, super_draws;
    int32_t lives = -1;
    int draws = 0;

  private:
    void Next(std::deque<int32_t>& script, const std::function<void()>& otherwise) {
        ++draws;
        if (script.empty()) return otherwise();
        FPrizeIndex = script.front();
        script.pop_front();
    }
};

// Game 0's screen and bonus on the scripted math.
class ScriptedGame : public slot::TSlotGame {
  public:
    explicit ScriptedGame(TIOManager* io)
        : slot::TSlotGame(io, Kolvat::kSlot,
                          {.math = [](TGameModule* owner, TIOManager* manager) -> std::unique_ptr<TBaseMath> {
                               return std::make_unique<ScriptedMath>(owner, manager);
                           },
                           .bonus = [](slot::TSlotGame& g) -> std::unique_ptr<slot::TFeature> {
                               return std::make_unique<TBonus>(g);
                           }}) {
        Finish();
    }
};

class KolvatBonusTest : public KolvatTest {
  protected:
    static constexpr int32_t line_win = 50;
    virtual bool RealArt() const { return false; }

    void SetUp() override {
        KolvatTest::SetUp();
        Start([](TIOManager* manager) { return std::make_unique<ScriptedGame>(manager); }, RealArt());
        math().AddCredit(1000);
        game->SetLines(9);
        game->SetBet(2);
    }

    ScriptedMath& math() { return static_cast<ScriptedMath&>(game->Math()); }
    TBonus& bonus() { return static_cast<TBonus&>(*game->FBonus); }

    // The bonus as a spin with a line win of 50 brings it in, up to its first choice.
    void Enter(std::deque<int32_t> draws, int32_t lives = 0, std::deque<int32_t> super = {}) {
        math().bonus_draws = std::move(draws);
        math().super_draws = std::move(super);
        math().lives = lives;
        math().FPlayedLines = game->FLines;
        math().FLineBet = game->FBet;
        math().FWin = line_win;
        game->StartBonus();
        ASSERT_TRUE(bonus().Focused());
        AwaitChoice();
    }

    void AwaitChoice() {
        ASSERT_TRUE(Until([this] { return bonus().Stage() == Kolvat::bsChoose; }, 200));
    }

    // Opens safe s and waits until the bonus waits for a choice again or its main stage is over.
    void OpenSafe(int32_t s) {
        Press(static_cast<uint16_t>('2' + s));
        ASSERT_EQ(bonus().Stage(), Kolvat::bsPicked);
        ASSERT_TRUE(
            Until([this] { return bonus().Stage() == Kolvat::bsChoose || !bonus().Focused(); }, 3000));
    }

    // Runs the bonus out: the game has the focus back.
    void AwaitEnd() {
        ASSERT_TRUE(Until([this] { return game->Focused(); }, 3000));
    }

    int32_t Prize(int32_t index) { return math().BonusPrize(index) * math().TotalBet(); }
};

TEST_F(KolvatBonusTest, OpenedSafeIsIgnoredAndHintsFlareOnlyOverClosedOnes) {
    Enter({4, 7, 9});
    OpenSafe(0);
    OpenSafe(2);
    OpenSafe(3);
    ASSERT_EQ(math().draws, 3);

    // Hold2, Hold4 and Hold5 name opened safes: no draw, no pick.
    for (uint16_t key : {'2', '4', '5'}) {
        Press(key);
        EXPECT_EQ(bonus().Stage(), Kolvat::bsChoose) << char(key);
    }
    EXPECT_EQ(math().draws, 3);

    // Every hint from here on lights the one closed safe.
    int flares = 0;
    for (int tick = 0; tick < 10 * 240; ++tick) {
        const bool was = bonus().FSafeFlare->IsPlaying();
        app->RunTicks(1);
        if (!was && bonus().FSafeFlare->IsPlaying()) {
            ++flares;
            EXPECT_EQ(bonus().FSafeFlare->X, TBonus::SafeX(1));
        }
    }
    EXPECT_GE(flares, 8);
}

TEST_F(KolvatBonusTest, OneFireBlowerPutsOutOneDynamiteAndTheSecondExplodes) {
    Enter({TBonus::spDynamite, TBonus::spDynamite}, 1);
    EXPECT_TRUE(bonus().FCharacter->FFireBlower);
    OpenSafe(0);
    EXPECT_EQ(bonus().FSafePrizes[0], TBonus::spBlownOut);
    EXPECT_EQ(math().BonusLives, 0);
    EXPECT_FALSE(bonus().FCharacter->FFireBlower);
    EXPECT_EQ(Plays("Blow").size(), 1u);

    OpenSafe(1);
    EXPECT_EQ(bonus().FSafePrizes[1], TBonus::spDynamite);
    EXPECT_EQ(Plays("Blow").size(), 1u);
    EXPECT_EQ(Plays("Boom").size(), 1u);
    AwaitEnd();
    // Only the line win came out of it, and the game counts it up.
    EXPECT_EQ(game->State(), slot::gsCountUp);
    EXPECT_EQ(game->FCount->FTotal, line_win);
}

TEST_F(KolvatBonusTest, DynamiteOnTheFourthSafePutOutStillLeadsToTheExtraStage) {
    Enter({1, 2, 3, TBonus::spDynamite}, 1);
    for (int32_t s = 0; s < 4; ++s) OpenSafe(s);
    EXPECT_EQ(bonus().FSafePrizes[3], TBonus::spBlownOut);
    EXPECT_TRUE(bonus().FExtraStage);
    EXPECT_EQ(bonus().FTotalPrize, line_win + Prize(1) + Prize(2) + Prize(3));
}

TEST_F(KolvatBonusTest, PrizeDigitsBounceThreeTimesAndBonusWinRingsOnTheSecond) {
    Enter({5});
    Press('3');
    ASSERT_TRUE(Until([this] { return bonus().Stage() == Kolvat::bsPrize; }, 500));
    std::vector<uint64_t> bounces;  // ticks of the floor contacts
    int32_t velocity = bonus().FVelocity;
    while (bonus().FFallTimer->Enabled()) {
        app->RunTicks(1);
        const bool turned = velocity > 0 && bonus().FVelocity < 0;
        if (turned || !bonus().FFallTimer->Enabled()) bounces.push_back(app->TickCount());
        velocity = bonus().FVelocity;
        ASSERT_LT(bounces.size(), 4u);
    }
    ASSERT_EQ(bounces.size(), 3u);
    EXPECT_GE(bonus().FDigitsY, TBonus::floor_y);
    EXPECT_EQ(Plays("BonusWin"), std::vector<uint64_t>{bounces[1]});
    EXPECT_EQ(bonus().FTotalPrize, line_win + Prize(5));
}

TEST_F(KolvatBonusTest, TotalIncludesTheLineWinAndTheGameCountsItUpAfterTheBonus) {
    Enter({2, 6, 0, 8}, 0, {3});
    const int32_t credit = math().FCredit;
    EXPECT_EQ(bonus().FTotalPrize, line_win);
    for (int32_t s = 0; s < 4; ++s) OpenSafe(s);
    AwaitChoice();
    Press('4');
    EXPECT_EQ(bonus().Stage(), Kolvat::bsTyping);
    AwaitEnd();
    const int32_t total =
        line_win + Prize(2) + Prize(6) + Prize(0) + Prize(8) + math().SuperPrize(3) * math().TotalBet();
    EXPECT_EQ(bonus().TotalPrize(), total);
    EXPECT_EQ(game->State(), slot::gsCountUp);
    EXPECT_EQ(game->FCount->FTotal, total);
    EXPECT_EQ(math().FCredit, credit + total);
    EXPECT_EQ(math().FWin, 0);
}

TEST_F(KolvatBonusTest, OnlyHold2AndHold4ChooseAConsole) {
    struct Case {
        uint16_t key;
        int32_t side;  // -1: no choice
    };
    for (const Case& c : {Case{'1', -1}, Case{'3', -1}, Case{'5', -1}, Case{'2', 0}, Case{'4', 1}}) {
        Enter({0, 0, 0, 0}, 0, {TBonus::spDynamite});
        for (int32_t s = 0; s < 4; ++s) OpenSafe(s);
        AwaitChoice();
        ASSERT_TRUE(bonus().FExtraStage);
        Press(c.key);
        EXPECT_EQ(bonus().FExtraChoice, c.side) << char(c.key);
        if (c.side < 0) {
            EXPECT_EQ(bonus().Stage(), Kolvat::bsChoose);
            Press('2');
        }
        // A second console is not chosen.
        Press(c.side == 1 ? '2' : '4');
        EXPECT_EQ(bonus().FExtraChoice, c.side < 0 ? 0 : c.side);
        AwaitEnd();
        game->FinishCountUp();
    }
}

TEST_F(KolvatBonusTest, ADemonstrationPicksTheSafesInTurnAndExitIsHandedBackToTheGame) {
    game->StartDemo();
    game->StopTimers();
    math().FDemoMode = true;
    math().bonus_draws = {0, 1, TBonus::spDynamite};
    math().lives = 0;
    game->StartBonus();
    ASSERT_TRUE(Until([this] { return !bonus().Focused(); }, 5000));
    EXPECT_EQ(bonus().FSafeStates, (std::array<int32_t, 4>{TBonus::ssOpened, TBonus::ssOpened,
                                                           TBonus::ssOpened, TBonus::ssClosed}));
    EXPECT_TRUE(game->FHelp->Focused());

    // Exit while the demonstration waits for a choice: the stage ends and the game leaves.
    game->FHelp->KeyDown('P');
    ASSERT_TRUE(Until([this] { return !game->FActive; }, 10)) << "the help's Exit";
    game->Activate();
    game->StartDemo();
    game->StopTimers();
    game->StartBonus();
    AwaitChoice();
    Press('P');
    EXPECT_EQ(bonus().FRememberedKey, 'P');
    EXPECT_EQ(bonus().Stage(), Kolvat::bsEnding);
    ASSERT_TRUE(Until([this] { return !game->FActive; }, 200));
    EXPECT_EQ(math().draws, 3);
}

// The bonus on the game's own pictures, every stage drawn: no picture is missing or out of range.
// With KALVERO_BONUS_FRAMES set to a folder, a frame of every stage is saved there (as PNG) to be
// looked at.
class KolvatBonusFrames : public KolvatBonusTest {
  protected:
    bool RealArt() const override { return true; }

    // Runs until done, saving a frame when the stage changes and every 12 ticks of its first 72.
    void Record(const std::string& tag, const std::function<bool()>& done, int max_ticks) {
        const char* folder = std::getenv("KALVERO_BONUS_FRAMES");
        int since = 0;
        uint8_t stage = bonus().Stage();
        for (int tick = 0; tick < max_ticks && !done(); ++tick) {
            app->RunTicks(1);
            since = bonus().Stage() == stage ? since + 1 : 0;
            stage = bonus().Stage();
            if (!bonus().Focused() || since % 12 != 0 || since > 72) continue;
            bonus().Redraw(true);
            if (folder)
                headless->Screen().SaveFrame(std::string(folder) + "/" + tag + "-" + std::to_string(++saved) +
                                             "-stage" + std::to_string(stage) + ".png");
        }
        ASSERT_TRUE(done()) << tag;
    }
    // Opens the four safes, then picks a console (Hold2 or Hold4) and plays the bonus out.
    void PlayThrough(const std::string& tag, uint16_t console) {
        for (int32_t s = 0; s < 4; ++s) {
            Press(static_cast<uint16_t>('2' + s));
            Record(
                tag, [this] { return bonus().Stage() == Kolvat::bsChoose; }, 3000);
        }
        Press(console);
        Record(
            tag, [this] { return game->Focused(); }, 3000);
        game->FinishCountUp();
    }
    int saved = 0;
};

TEST_F(KolvatBonusFrames, EveryStageDraws) {
    // A prize, dynamite put out, two more prizes, then the radio operator's super prize.
    Enter({3, TBonus::spDynamite, 7, 9}, 1, {2});
    PlayThrough("win", '4');
    // Dynamite without a fire blower.
    Enter({TBonus::spDynamite});
    Press('3');
    Record(
        "boom", [this] { return game->Focused(); }, 3000);
    game->FinishCountUp();
    // Four prizes and the adversary.
    Enter({1, 2, 3, 4}, 0, {TBonus::spDynamite});
    PlayThrough("loss", '2');
}

}  // namespace
}  // namespace kolvat_test
