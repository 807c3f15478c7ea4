// Game 5: its three special results, the super key's message, the man and his cat, the double-up's
// phrases, the locks game, the boxes game, and two bonus games of one spin played one after the
// other. The shared flow is the template suite's; these tests cover what the game does its own way.
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "FendorScripted.h"
#include "GameFixture.h"
#include "games/fendor/Fendor_Bonus.h"
#include "games/fendor/Fendor_Bonus2.h"
#include "games/fendor/Fendor_BotMessage.h"
#include "games/fendor/Fendor_DblGame.h"
#include "games/fendor/Fendor_GameApp.h"
#include "games/slot/Animation.h"
#include "games/slot/DoubleUp.h"
#include "games/slot/SoundTable.h"

namespace {

using Fendor::TBonus;
using Fendor::TBonus2;
using Fendor::TFendorMan;
using Fendor::TGameApplication;
using fendor_test::ScriptedMath;
using namespace slot;

class FendorTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Start({"Fendor", [](TIOManager* io) -> std::unique_ptr<TSlotGame> {
                   return std::make_unique<TGameApplication>(io, [](TGameModule* owner, TIOManager* manager) {
                       return std::make_unique<ScriptedMath>(owner, manager);
                   });
               }});
        math().AddCredit(1000);
        game->SetLines(9);
        game->SetBet(1);
        math().FPlayedLines = 9;
        math().FLineBet = 1;
    }
    void TearDown() override {
        EXPECT_EQ(LastMessageBox(), "");
        GameTest::TearDown();
    }

    TGameApplication& fendor() { return static_cast<TGameApplication&>(*game); }
    ScriptedMath& math() { return static_cast<ScriptedMath&>(game->Math()); }
    Fendor::TBottomMessage& message() { return fendor().Message(); }
    TFendorMan& man() { return *fendor().FMan; }
    TBonus& locks() { return static_cast<TBonus&>(*game->FBonus); }
    TBonus2& boxes() { return *fendor().FBonus2; }
    int Played(const char* name) { return Count(TSoundEvent::Play, Sound(name)); }

    // A screen the reels can show whose evaluation wanted accepts.
    TSpinResult Find(const std::function<bool(const TSpinResult&)>& wanted) {
        TSpinResult r;
        EXPECT_TRUE(FindScreen(math(), wanted, r));
        return r;
    }
    // The result's flags as the math keeps them.
    static uint32_t Flags(const TSpinResult& r) {
        return (r.Win > 0 ? 1u << rfLineWin : 0u) | (r.Bonus ? 1u << rfBonus : 0u) |
               (r.FeatureB ? 1u << rfFeatureB : 0u) | (r.TwoBonus ? 1u << rfTwoBonus : 0u) |
               (r.FeatureC ? 1u << rfFeatureC : 0u);
    }
    static bool Has(const TSpinResult& r, int flag) { return (Flags(r) & (1u << flag)) != 0; }
    static bool Only(const TSpinResult& r, std::initializer_list<int> flags) {
        uint32_t want = 0;
        for (int f : flags) want |= 1u << f;
        return Flags(r) == want;
    }
    // The reels settle on r, as a spin's draw would have brought it.
    void Land(const TSpinResult& r) {
        math().ApplyResult(r);
        game->Reels().SetVisible(r.Screen);
        game->ReelsStopped();
    }
    void Land(std::initializer_list<int> flags) {
        Land(Find([&](const TSpinResult& r) { return Only(r, flags); }));
    }
    bool Ticks(int n, const std::function<bool()>& holds) {
        for (int i = 0; i < n; ++i) {
            if (!holds()) return false;
            app->RunTicks(1);
        }
        return true;
    }
    // The locks game opened as its intro would open it, up to its first choice.
    void EnterLocks(std::deque<int32_t> draws, std::deque<int32_t> super = {}, bool demo = false) {
        math().bonus_draws = std::move(draws);
        math().super_draws = std::move(super);
        math().FDemoMode = demo;
        locks().Begin(demo);
        ASSERT_TRUE(Until([&] { return locks().FPhase == TBonus::phChoose; }, 100));
    }
    struct Box {
        int x, y, w, h;
    };
    // How many pixels of the box differ between two frames of the screen.
    static int Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, Box box) {
        int n = 0;
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x)
                n += a.at(static_cast<size_t>(y * 640 + x)) != b.at(static_cast<size_t>(y * 640 + x));
        return n;
    }
    // The presented frame of a bonus screen after a forced redraw.
    std::vector<uint32_t> FrameOf(TGameObject& screen) {
        screen.Redraw(true);
        return headless->Screen().LastFrame();
    }
    void EnterBoxes(std::deque<int32_t> draws, bool demo = false) {
        math().box_draws = std::move(draws);
        math().FDemoMode = demo;
        boxes().Begin(demo);
        ASSERT_TRUE(Until([&] { return boxes().FPhase == TBonus2::phChoose; }, 100));
    }
};

// ---- The main game ---------------------------------------------------------------------------------

// Two bonus symbols alone: 4 ticks after the reels settle the symbols animate once (11 frames of 16
// ticks), one part is added, the key is shown for 230 ticks, and the game goes idle.
TEST_F(FendorTest, TwoBonusSymbolsAddAPartAndShowTheKey) {
    DXApplication->FSounds->ClearEvents();
    Land({rfTwoBonus});
    ASSERT_TRUE(UntilState(Fendor::gsKeyPartIntro, 10));
    EXPECT_EQ(math().FGameCounter, 1);
    EXPECT_EQ(Played("LockRnd"), 1);
    EXPECT_TRUE(Ticks(170, [&] {
        return game->State() == Fendor::gsKeyPartIntro && message().Kind() != Fendor::bmSuperKey;
    }));
    ASSERT_TRUE(Until([&] { return message().Kind() == Fendor::bmSuperKey; }, 10));
    EXPECT_TRUE(Ticks(228, [&] { return game->State() == Fendor::gsKeyPartIntro; }));
    ASSERT_TRUE(UntilState(gsIdle, 5));
    EXPECT_EQ(Played("SKFull"), 0);
    EXPECT_GT(Played("AddPart"), 0);
}

// With a line win the prize lines come first, then the key part, then take-or-risk.
TEST_F(FendorTest, TwoBonusSymbolsWithALineWinShowTheLinesFirst) {
    Land(Find([](const TSpinResult& r) { return Only(r, {rfLineWin, rfTwoBonus}) && r.WinCount == 1; }));
    ASSERT_TRUE(UntilState(gsPrizeLines, 30));
    EXPECT_EQ(man().FMode, TFendorMan::fmWinFirst);
    ASSERT_TRUE(UntilState(Fendor::gsKeyPartIntro, 200));
    EXPECT_EQ(man().FMode, TFendorMan::fmWinSecond);
    ASSERT_TRUE(UntilState(gsTakeOrRisk, 500));
    EXPECT_EQ(math().FGameCounter, 1);
}

// In a demonstration the part is not counted: the message shows the count the math keeps.
TEST_F(FendorTest, DemoShowsTheStoredCount) {
    math().FGameCounter = 4;
    math().FDemoMode = true;
    fendor().FDemo = true;
    Land({rfTwoBonus});
    ASSERT_TRUE(Until([&] { return message().Kind() == Fendor::bmSuperKey; }, 300));
    EXPECT_EQ(math().FGameCounter, 4);
}

// The key's frame with and without the blink, and the sounds of the message, by count of parts.
TEST_F(FendorTest, KeyFramesAndSoundsByParts) {
    struct Case {
        int32_t parts;
        int32_t shown, blinked;
        bool full_sound, part_sound;
    };
    const Case cases[] = {
        {0, 0, 0, false, true}, {8, 8, 7, false, true}, {9, 9, 8, true, false}, {10, 9, 9, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parts);
        EXPECT_EQ(Fendor::TBottomMessage::KeyFrame(c.parts, false), c.shown);
        EXPECT_EQ(Fendor::TBottomMessage::KeyFrame(c.parts, true), c.blinked);
        math().FGameCounter = c.parts - 1;  // the intro adds the last part
        DXApplication->FSounds->ClearEvents();
        fendor().KeyPartIntro();
        ASSERT_TRUE(UntilState(gsIdle, 500));
        EXPECT_EQ(Played("SKFull") > 0, c.full_sound);
        EXPECT_EQ(Played("AddPart") > 0, c.part_sound);
    }
}

// The first information message is Info2, then they alternate.
TEST_F(FendorTest, InformationMessagesAlternate) {
    Fendor::TBottomMessage fresh(game.get(), &math(), Fendor::kSlot.message);
    std::vector<int32_t> shown;
    for (int i = 0; i < 3; ++i) {
        fresh.SetKind(bmInfo);
        shown.push_back(fresh.FInfoIndex + 1);
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{2, 1, 2}));
    // Entering idle and the reels stopping: only idle turns it over.
    const int32_t before = message().FInfoIndex;
    Land(Find([](const TSpinResult& r) { return Flags(r) == 0; }));
    EXPECT_EQ(message().FInfoIndex, before);
    ASSERT_TRUE(UntilState(gsIdle, 20));
    EXPECT_NE(message().FInfoIndex, before);
}

// Feature-B symbols: the animation forward and back (280 ticks) with the win but no caption, then
// the boxes game.
TEST_F(FendorTest, FeatureBRunsForwardAndBackThenTheBoxes) {
    Land({rfFeatureB});
    ASSERT_TRUE(UntilState(Fendor::gsBonus2Intro, 10));
    const std::vector<uint32_t> intro = Frame();
    game->FState = gsTakeOrRisk;  // the same screen in a state with the caption
    const std::vector<uint32_t> with_caption = Frame();
    game->FState = Fendor::gsBonus2Intro;
    const PanelLayout& p = Fendor::kSlot.panel;
    EXPECT_GT(Differing(intro, with_caption, {p.caption.x, p.caption.y, 50, 20}), 100);
    EXPECT_TRUE(Ticks(260, [&] { return game->State() == Fendor::gsBonus2Intro; }));
    ASSERT_TRUE(Until([&] { return boxes().Focused(); }, 40));
}

// ---- The man and his cat ---------------------------------------------------------------------------

// He falls asleep only when a doze comes after 1800 ticks without a key; a key wakes him and the cat
// starts its run again.
TEST_F(FendorTest, SleepsOnlyAfterAQuietSpellAndAKeyWakesHim) {
    Press(kBet);  // a key: he is awake
    ASSERT_TRUE(man().FAwake);
    man().StopIdle();
    PlayFromStart(*man().FTrySleep, true);
    ASSERT_TRUE(Until([&] { return !man().FTrySleep->IsPlaying(); }, 300));
    EXPECT_FALSE(man().FSleep->IsPlaying());
    man().StopIdle();
    app->RunTicks(TFendorMan::awake_ticks);
    EXPECT_FALSE(man().FAwake);
    man().StopIdle();
    PlayFromStart(*man().FTrySleep, true);
    ASSERT_TRUE(Until([&] { return man().FSleep->IsPlaying(); }, 300));
    app->RunTicks(200);
    EXPECT_TRUE(man().FSleep->IsPlaying());  // he breathes on in his sleep
    Press(kBet);
    EXPECT_FALSE(man().FSleep->IsPlaying());
    EXPECT_TRUE(man().FAwake);
    EXPECT_TRUE(man().FCat->IsPlaying());
    EXPECT_EQ(man().FCat->FFrame, 0);
}

// A tie in the double-up: phrase 2 and Forward, and the phrase stays until the next deal.
TEST_F(FendorTest, DoubleUpTieKeepsItsPhraseUntilTheNextDeal) {
    Land(Find([](const TSpinResult& r) { return Only(r, {rfLineWin}) && r.WinCount == 1; }));
    ASSERT_TRUE(UntilState(gsTakeOrRisk, 500));
    Press(kDouble);
    auto& dbl = static_cast<TDoubleUp&>(*game->FDouble);
    ASSERT_TRUE(Until([&] { return dbl.State() == dsPick; }, 100));
    math().FDoubleOutcome = doTie;
    DXApplication->FSounds->ClearEvents();
    Press('3');
    ASSERT_TRUE(Until([&] { return dbl.State() == dsResult; }, 100));
    EXPECT_EQ(man().FPhrase, TFendorMan::phTie);
    EXPECT_EQ(Played("Forward"), 1);
    ASSERT_TRUE(Until([&] { return dbl.State() == dsDealing; }, 400));
    EXPECT_EQ(man().FMode, TFendorMan::fmIdle);
    app->RunTicks(2);
    ASSERT_TRUE(Until([&] { return dbl.State() == dsPick; }, 100));
    EXPECT_EQ(man().FMode, TFendorMan::fmIdle);
    // Taken: the man and the bar redraw the main screen again.
    Press(kStart);
    ASSERT_TRUE(Until([&] { return game->Focused(); }, 1000));
    game->FDirty = false;
    man().Reset();
    EXPECT_TRUE(game->FDirty);
    dbl.FDirty = false;
    game->FDirty = false;
    message().OnChange();
    EXPECT_TRUE(game->FDirty);
    EXPECT_FALSE(dbl.FDirty);
}

// ---- The locks game --------------------------------------------------------------------------------

// An empty box on row 0: nothing counted, the win it began with handed back.
TEST_F(FendorTest, LocksEmptyBoxOnRowZero) {
    math().FWin = 20;
    EnterLocks({-1});
    Press('2');
    ASSERT_TRUE(Until([&] { return game->Focused(); }, 1000));
    EXPECT_EQ(locks().FRowOutcome[0], -1);
    EXPECT_EQ(locks().TotalPrize(), 20);
    EXPECT_EQ(game->State(), gsCountUp);
}

// The key opens a row without a prize and is used up; Hold5 without a full key or on an opened row
// does nothing; the opened row is marked with the red key.
TEST_F(FendorTest, LocksSuperKeyOpensARowWithoutPrize) {
    math().FGameCounter = 9;
    EnterLocks({-1});
    ASSERT_TRUE(locks().FSuperKey->FVisible);
    DXApplication->FSounds->ClearEvents();
    Press('5');
    EXPECT_EQ(locks().FRowOutcome[0], TBonus::opened_with_key);
    EXPECT_EQ(math().FGameCounter, 0);
    EXPECT_FALSE(locks().FSuperKey->FVisible);
    EXPECT_EQ(Played("ApplySK"), 1);
    Press('5');  // not in a choice any more, and the key is gone
    ASSERT_TRUE(Until([&] { return locks().FPhase == TBonus::phChoose; }, 400));
    EXPECT_EQ(locks().FRow, 1);
    EXPECT_EQ(locks().FWin, 0);
    // The row is marked, not blank: the red key stands where its amount would.
    const std::vector<uint32_t> marked = FrameOf(locks());
    locks().FRowOutcome[0] = -1;
    const std::vector<uint32_t> blank = FrameOf(locks());
    locks().FRowOutcome[0] = TBonus::opened_with_key;
    EXPECT_GT(Differing(marked, blank, {304, 320, 64, 28}), 300);
    Press('5');  // no full key
    EXPECT_EQ(locks().FRowState[1], TBonus::rsUntouched);
    EXPECT_EQ(locks().FPhase, TBonus::phChoose);
}

// Five opened locks lead to the doors and a car prize; every row and the car are counted.
TEST_F(FendorTest, LocksFiveLocksToTheDoors) {
    EnterLocks({0, 1, 2, 3, 4}, {3});
    for (int r = 0; r < 5; ++r) {
        Press(r % 2 ? '4' : '2');
        ASSERT_TRUE(Until([&] { return locks().FRow == r + 1; }, 500)) << r;
        if (r == 0) {
            // An opened row shows its amount on the red bar.
            ASSERT_EQ(locks().FRowState[0], TBonus::rsOpened);
            const std::vector<uint32_t> opened = FrameOf(locks());
            locks().FRowState[0] = TBonus::rsUntouched;
            const std::vector<uint32_t> untouched = FrameOf(locks());
            locks().FRowState[0] = TBonus::rsOpened;
            EXPECT_GT(Differing(opened, untouched, {304, 320, 64, 28}), 300);
        }
        if (r < 4) {
            ASSERT_TRUE(Until([&] { return locks().FPhase == TBonus::phChoose; }, 10));
        }
    }
    ASSERT_TRUE(Until([&] { return locks().FPhase == TBonus::phDoors; }, 5000));
    EXPECT_TRUE(locks().FCarStage);
    ASSERT_TRUE(Until([&] { return game->Focused(); }, 5000));
    int32_t rows = 0;
    for (int i = 0; i < 5; ++i) rows += math().BonusPrize(i);
    EXPECT_EQ(locks().TotalPrize(), (rows + math().SuperPrize(3)) * 9);
}

// ---- The boxes game --------------------------------------------------------------------------------

TEST_F(FendorTest, BoxesFirstBoxEmpty) {
    math().FWin = 30;
    EnterBoxes({-1});
    Press('3');
    ASSERT_TRUE(Until([&] { return game->Focused(); }, 1000));
    EXPECT_EQ(boxes().TotalPrize(), 30);
}

// Prize, prize, empty: the two prize boxes are counted in the order they were opened.
TEST_F(FendorTest, BoxesPrizesCountedInOpeningOrder) {
    EnterBoxes({5, 3, -1});
    for (uint16_t key : {'4', '1', '2'}) {
        Press(key);
        ASSERT_TRUE(Until([&] { return boxes().FPhase != TBonus2::phOpening; }, 500));
    }
    std::vector<int32_t> counted;
    ASSERT_TRUE(Until(
        [&] {
            for (int b = 0; b < 5; ++b)
                if (boxes().FBoxState[static_cast<size_t>(b)] == TBonus2::bxCounting &&
                    (counted.empty() || counted.back() != b))
                    counted.push_back(b);
            return game->Focused();
        },
        3000));
    EXPECT_EQ(counted, (std::vector<int32_t>{3, 0}));
    EXPECT_EQ(boxes().TotalPrize(), (math().BoxPrize(5) + math().BoxPrize(3)) * 9);
}

// A fifth unit: 100 ticks after the prize its indicator is counted into the win and emptied, then
// the next choice. A full indicator left from an earlier game is paid after the next prize box.
TEST_F(FendorTest, BoxesFullIndicatorPaidThenTheNextChoice) {
    math().SetGameByte(2, 4);
    math().SetGameValue(2, 4 * 4 * 9);
    math().SetGameByte(0, 5);  // left full by an interrupted payment
    math().SetGameValue(0, 100);
    EnterBoxes({0, 6, -1});
    Press('1');
    ASSERT_TRUE(Until([&] { return boxes().FBoxState[0] == TBonus2::bxOpen; }, 500));
    EXPECT_EQ(boxes().FIndicator, 0);  // the first full one found
    EXPECT_TRUE(Ticks(99, [&] { return boxes().FPhase == TBonus2::phOpening; }));
    ASSERT_TRUE(Until([&] { return boxes().FPhase == TBonus2::phCounting; }, 3));
    ASSERT_TRUE(Until([&] { return boxes().FPhase == TBonus2::phChoose; }, 1000));
    EXPECT_EQ(math().GameByte(0), 0);
    EXPECT_EQ(boxes().FWin, 100);
    // One indicator per prize: the one just filled waits for the next prize box.
    EXPECT_EQ(math().GameByte(2), 5);
    Press('2');
    ASSERT_TRUE(Until([&] { return boxes().FPhase == TBonus2::phCounting; }, 500));
    EXPECT_EQ(boxes().FIndicator, 2);
    ASSERT_TRUE(Until([&] { return boxes().FPhase == TBonus2::phChoose; }, 1000));
    EXPECT_EQ(math().GameByte(2), 0);
    EXPECT_EQ(boxes().FWin, 100 + 4 * 4 * 9 + 4 * 9);
}

// Units stored in an earlier game are shown from the start; a count above five shows the full tube.
TEST_F(FendorTest, BoxesStoredUnitsShownFromTheStart) {
    EXPECT_EQ(TBonus2::FillingFrame(2), 1);
    EXPECT_EQ(TBonus2::FillingFrame(5), 4);
    EXPECT_EQ(TBonus2::FillingFrame(7), 4);
    EnterBoxes({});
    const std::vector<uint32_t> empty = FrameOf(boxes());
    math().SetGameByte(1, 3);
    const std::vector<uint32_t> stored = FrameOf(boxes());
    EXPECT_GT(Differing(empty, stored, {304, 128, 64, 144}), 200);
}

// A demonstration opens the boxes left to right and draws no totals.
TEST_F(FendorTest, BoxesDemoLeftToRightWithoutTotals) {
    EnterBoxes({2, 4, -1}, true);
    ASSERT_TRUE(Until([&] { return boxes().FPickCount == 3; }, 2000));
    EXPECT_EQ(boxes().FPickOrder[0], 0);
    EXPECT_EQ(boxes().FPickOrder[1], 1);
    EXPECT_EQ(boxes().FPickOrder[2], 2);
    const std::vector<uint32_t> demo = FrameOf(boxes());
    boxes().FDemo = false;
    const std::vector<uint32_t> played = FrameOf(boxes());
    boxes().FDemo = true;
    EXPECT_GT(Differing(demo, played, {100, 0, 300, 34}), 100);  // the total bet and the win
}

// ---- Two features of one spin, and the shared objects ------------------------------------------------

// Three bonus symbols and three feature-B symbols: the locks game with its count-up, then the boxes
// intro and game; the bottom message and the man redraw each screen in turn and come back.
TEST_F(FendorTest, LocksThenBoxesOnOneSpin) {
    math().bonus_draws = {0, -1};
    math().box_draws = {1, -1};
    Land(Find(
        [](const TSpinResult& r) { return Has(r, rfBonus) && Has(r, rfFeatureB) && !Has(r, rfLineWin); }));
    ASSERT_TRUE(Until([&] { return locks().FPhase == TBonus::phChoose; }, 300));
    // The bar's blink and the man's frames redraw the locks game now.
    locks().FDirty = false;
    message().OnChange();
    EXPECT_TRUE(locks().FDirty);
    Press('4');
    ASSERT_TRUE(Until([&] { return locks().FRow == 1 && locks().FPhase == TBonus::phChoose; }, 1000));
    Press('2');
    ASSERT_TRUE(UntilState(gsCountUp, 2000));
    EXPECT_EQ(game->CountRemaining(), math().BonusPrize(0) * 9);
    game->FDirty = false;
    message().OnChange();
    EXPECT_TRUE(game->FDirty);
    Press(kStart);
    ASSERT_TRUE(UntilState(Fendor::gsBonus2Intro, 10));
    ASSERT_TRUE(Until([&] { return boxes().Focused(); }, 400));
    boxes().FDirty = false;
    man().Reset();
    EXPECT_TRUE(boxes().FDirty);
    boxes().FDirty = false;
    message().OnChange();
    EXPECT_TRUE(boxes().FDirty);
    ASSERT_TRUE(Until([&] { return boxes().FPhase == TBonus2::phChoose; }, 100));
    Press('1');
    ASSERT_TRUE(Until([&] { return boxes().FPhase == TBonus2::phChoose; }, 500));
    Press('2');
    ASSERT_TRUE(UntilState(gsCountUp, 2000));
    EXPECT_EQ(game->CountRemaining(), math().BoxPrize(1) * 9);
    game->FDirty = false;
    man().Reset();
    EXPECT_TRUE(game->FDirty);
    game->FDirty = false;
    message().OnChange();
    EXPECT_TRUE(game->FDirty);
    Press(kStart);
    EXPECT_EQ(game->State(), gsIdle);
}

// Two bonus symbols and feature B: the key message with its pauses, then the boxes.
TEST_F(FendorTest, KeyPartThenBoxesOnOneSpin) {
    math().box_draws = {-1};
    Land(Find([](const TSpinResult& r) { return Only(r, {rfTwoBonus, rfFeatureB}); }));
    ASSERT_TRUE(Until([&] { return message().Kind() == Fendor::bmSuperKey; }, 300));
    EXPECT_EQ(game->State(), Fendor::gsKeyPartIntro);
    EXPECT_EQ(math().FGameCounter, 1);
    ASSERT_TRUE(UntilState(Fendor::gsBonus2Intro, 300));
    ASSERT_TRUE(Until([&] { return boxes().Focused(); }, 400));
}

}  // namespace
