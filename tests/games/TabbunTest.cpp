// Game 3 on the headless game with the build's Tabbun.dat: its own paint with the helmeted monkey
// and the framed message, the monkey's calls from the round, the double-up's own monkey, and the
// rope bonus with its super game on scripted draws where a case needs them.
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "TabbunScripted.h"
#include "games/slot/DoubleUp.h"
#include "games/tabbun/Tabbun_Bonus.h"
#include "games/tabbun/Tabbun_DblGame.h"
#include "games/tabbun/Tabbun_GameApp.h"
#include "math/StandardMath.h"

namespace {

using Tabbun::TBonus;
using Tabbun::TTabbun;
using tabbun_test::ScriptedMath;

// The helmet's yellow, against the monkey's fur and face.
bool Gold(uint32_t pixel) {
    const uint32_t r = pixel >> 16 & 0xFF, g = pixel >> 8 & 0xFF, b = pixel & 0xFF;
    return r > 160 && g > 120 && b < 70;
}

class TabbunTest : public GameTest {
  protected:
    // Total bets from 10 up earn the helmet.
    static constexpr int32_t high_bet_index = 2;

    void SetUp() override {
        GameTest::SetUp();
        Start({"Tabbun", [](TIOManager* io) {
                   return std::make_unique<Tabbun::TGameApplication>(
                       io, [](TGameModule* owner, TIOManager* m) {
                           return std::make_unique<ScriptedMath>(owner, m);
                       });
               }});
    }
    void TearDown() override {
        // A fault in a tick or a paint ends the program through the critical-error box.
        EXPECT_EQ(LastMessageBox(), "");
        GameTest::TearDown();
    }
    Tabbun::TGameApplication& App() { return static_cast<Tabbun::TGameApplication&>(*game); }
    TTabbun& Monkey() { return *App().FCharacter; }
    ScriptedMath& Math() { return static_cast<ScriptedMath&>(M()); }
    TBonus& Bonus() { return static_cast<TBonus&>(*game->FBonus); }
    Tabbun::TDouble& Double() { return static_cast<Tabbun::TDouble&>(*game->FDouble); }
};

// Lines and bet changed on the screen put the helmet on or take it off at the next paint, whatever
// the monkey is doing: the game writes them into the math before it paints him.
TEST_F(TabbunTest, HelmetFollowsTheBetAtTheNextPaintInEveryMode) {
    Insert(1000);
    M().FHighBetIndex = high_bet_index;
    struct Mode {
        const char* name;
        std::function<void(TTabbun&)> enter;
    };
    const Mode modes[] = {
        {"idle", [](TTabbun& t) { t.Idle(); }},
        {"play", [](TTabbun& t) { t.Play(); }},
        {"win", [](TTabbun& t) { t.ShowWin(); }},
        {"still play",
         [](TTabbun& t) {
             t.Play();
             t.FreezePlay();
         }},
        {"bonus", [](TTabbun& t) { t.ShowBonus(); }},
    };
    struct Bet {
        int32_t lines, bet;
        bool helmet;
    };
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.name);
        mode.enter(Monkey());
        for (const Bet& b : {Bet{9, 1, false}, Bet{9, 2, true}, Bet{3, 3, false}, Bet{5, 2, true}}) {
            SCOPED_TRACE(b.lines * b.bet);
            G().SetLines(b.lines);
            G().SetBet(b.bet);
            ASSERT_EQ(G().FLines * G().FBet, b.lines * b.bet);
            Frame();
            EXPECT_EQ(M().IsHighBet(), b.helmet);
            EXPECT_EQ(Gold(Pixel(262, 408)), b.helmet);
        }
    }
}

// A spin: Start accepted shows bmInfo and the monkey plays; without a win he goes straight back to
// idle. With prize lines every line restarts his Win, and after the last one Play stands still.
TEST_F(TabbunTest, SpinPlaysPrizeLinesCheerAndPlayStandsStillAfterTheLast) {
    Insert(1000);
    G().SetLines(9);
    std::set<uint8_t> modes;
    bool lost_spin = false;
    for (int spins = 0; spins < 50 && !lost_spin; ++spins) {
        G().FBottomMessage->SetKind(slot::bmCallAttendant);
        Press(slot::kStart);
        ASSERT_EQ(G().State(), slot::gsStarting);
        EXPECT_EQ(G().FBottomMessage->Kind(), slot::bmInfo);
        ASSERT_TRUE(UntilState(slot::gsSpinning, 10));
        EXPECT_EQ(Monkey().FMode, TTabbun::mdPlaying);
        modes.clear();
        ASSERT_TRUE(Until([&] {
            modes.insert(Monkey().FMode);
            return G().State() == slot::gsIdle || G().State() == slot::gsTakeOrRisk || !G().Focused();
        }));
        lost_spin = G().Focused() && G().State() == slot::gsIdle;
        if (lost_spin) {
            EXPECT_EQ(modes, (std::set<uint8_t>{TTabbun::mdPlaying, TTabbun::mdIdle}));
        }
        // Anything won is taken (a bonus played through) before the next spin.
        for (int k = 0; k < 400 && !(G().Focused() && G().State() == slot::gsIdle); ++k) {
            if (!G().Focused()) {
                PlayOwnFeatures();
            } else if (G().State() == slot::gsTakeOrRisk || G().State() == slot::gsCountUp) {
                Press(slot::kStart);
            }
            app->RunTicks(25);
        }
        ASSERT_TRUE(G().Focused() && G().State() == slot::gsIdle);
    }
    EXPECT_TRUE(lost_spin);

    M().FPlayedLines = G().FLines;
    M().FLineBet = G().FBet;
    TSpinResult r;
    ASSERT_TRUE(FindScreen(
        M(), [](const TSpinResult& x) { return x.WinCount >= 3 && !x.Bonus; }, r));
    M().ApplyResult(r);
    Monkey().Play();
    G().ShowPrizeLines();
    int restarts = 0, line = -1;
    ASSERT_TRUE(Until([&] {
        if (G().State() == slot::gsPrizeLines && G().FPrizeIndex != line) {
            line = G().FPrizeIndex;
            restarts += Monkey().FMode == TTabbun::mdWinning && Monkey().FWin->FFrame == 0 &&
                        Monkey().FWin->IsPlaying();
        }
        return G().State() != slot::gsPrizeLines;
    }));
    EXPECT_EQ(restarts, r.WinCount);
    ASSERT_EQ(G().State(), slot::gsTakeOrRisk);
    EXPECT_EQ(Monkey().FMode, TTabbun::mdPlaying);
    const int32_t still = Monkey().FPlay->FFrame;
    app->RunTicks(200);
    EXPECT_FALSE(Monkey().FPlay->IsPlaying());
    EXPECT_EQ(Monkey().FPlay->FFrame, still);
    EXPECT_EQ(Monkey().FMode, TTabbun::mdPlaying);
}

// Each idle action ends as its playback says, and then a new one is drawn.
TEST_F(TabbunTest, IdleActionsEndAsTheirPlaybackSays) {
    Insert(100);
    struct Case {
        int32_t action;
        uint64_t ticks;
    } cases[] = {{0, 200}, {1, 200}, {2, 200}, {3, 5 * 14}, {4, 2 * 8 * 14}, {5, 5 * 14}, {6, 2 * 7 * 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Started afresh outside a tick, until the action wanted is drawn.
        Monkey().Idle();
        for (int tries = 0; tries < 1000 && Monkey().FIdleAction != c.action; ++tries) Monkey().Idle();
        ASSERT_EQ(Monkey().FIdleAction, c.action);
        const int32_t drawn = Monkey().FActionsDrawn;
        const uint64_t start = app->TickCount();
        // (Zanoy's two runs show in its ticks: the next draw may start it again at once.)
        bool backward = false;
        ASSERT_TRUE(Until(
            [&] {
                backward = backward || !Monkey().FRound->FForward;
                return Monkey().FActionsDrawn != drawn;
            },
            500));
        EXPECT_EQ(app->TickCount() - start, c.ticks);
        EXPECT_TRUE(Monkey().FBreathe->IsPlaying());
        if (c.action == 6) {
            EXPECT_TRUE(backward);
        }
    }
}

// The bonus intro: the monkey waves the bananas in, 14 runs of the 3-frame animation, then he is
// idle and the message says bmInfo as the bonus begins.
TEST_F(TabbunTest, BonusIntroRunsFourteenTimesThenTheMonkeyIdles) {
    Insert(1000);
    G().SetLines(9);
    M().FPlayedLines = G().FLines;
    M().FLineBet = G().FBet;
    TSpinResult r;
    ASSERT_TRUE(FindScreen(
        M(), [](const TSpinResult& x) { return x.Bonus && x.WinCount == 0; }, r));
    M().ApplyResult(r);
    G().FBottomMessage->SetKind(slot::bmPrizeLine);
    const uint64_t start = app->TickCount();
    G().BonusIntro();
    EXPECT_EQ(Monkey().FMode, TTabbun::mdBonus);
    ASSERT_TRUE(Until([&] { return Bonus().Focused(); }, 1000));
    EXPECT_EQ(app->TickCount() - start, 14u * 3 * 16);
    EXPECT_EQ(Monkey().FMode, TTabbun::mdIdle);
    EXPECT_EQ(G().FBottomMessage->Kind(), slot::bmInfo);
}

// The main screen is the game's own: no button overlays or high-bet picture (nor any picture of the
// reference screen's bottom), the message over its frame, and the win caption in the win states.
TEST_F(TabbunTest, OwnPaintFramesTheMessageAndShowsTheWinCaption) {
    Insert(1000);
    EXPECT_TRUE(G().FOverlays.empty());
    EXPECT_EQ(G().FHighBet, nullptr);
    ASSERT_NE(G().FBottomMessage->FFrame, nullptr);
    // The frame's left bar is the same under every message.
    std::set<uint32_t> frame_pixels;
    for (uint8_t kind :
         {slot::bmInfo, slot::bmTakeRisk, slot::bmCallAttendant, slot::bmPrizeLine, slot::bmDouble}) {
        G().FBottomMessage->SetKind(kind);
        Frame();
        frame_pixels.insert(Pixel(419, 440));
    }
    EXPECT_EQ(frame_pixels.size(), 1u);
    G().FBottomMessage->SetKind(slot::bmInfo);
    Frame();
    const uint32_t idle = Pixel(266, 8);
    M().FWin = 20;
    G().PresentWin();
    ASSERT_EQ(G().State(), slot::gsTakeOrRisk);
    Frame();
    EXPECT_NE(Pixel(266, 8), idle);
}

// ---- The double-up -------------------------------------------------------------------------------

// (outcome) -> the monkey's pose, its sound and phrase; a tie shrugs three times before the bubble.
// Cards stand 112 apart from x = 48, the dealer's included; no helmet while the math holds none.
TEST_F(TabbunTest, DoubleUpMonkeyReactsToEachResult) {
    M().FRegulationOff = true;
    Tabbun::TDouble& dbl = Double();
    Tabbun::dbl::TTabbun& monkey = *dbl.FCharacter;
    struct Case {
        uint8_t outcome;
        const char* sound;
        int32_t phrase;
        uint8_t action;
    };
    for (const Case& c :
         {Case{doWin, "OpenUser", 0, 2}, Case{doTie, "Forward", 2, 4}, Case{doLose, nullptr, 1, 3}}) {
        SCOPED_TRACE(c.phrase);
        M().BonusLives = 0;
        M().FWin = 10;
        G().PresentWin();
        ASSERT_EQ(G().State(), slot::gsTakeOrRisk);
        Press(slot::kDouble);
        ASSERT_TRUE(Until([&] { return dbl.State() == slot::dsPick; }, 100));
        EXPECT_EQ(monkey.FAction, 0);
        for (int i = 0; i < Tabbun::TCards::count; ++i) EXPECT_EQ(dbl.Cards().Card(i).X, 48 + 112 * i);
        M().FDoubleOutcome = c.outcome;
        M().FPlayerCard = c.outcome == doTie   ? M().FDealerCard
                          : c.outcome == doWin ? slot::kJoker
                                               : std::max(2, M().FDealerCard - 1);
        DXApplication->FSounds->ClearEvents();
        Press('3');
        EXPECT_EQ(monkey.FAction, 1);
        const uint64_t picked = app->TickCount();
        ASSERT_TRUE(Until([&] { return dbl.State() == slot::dsResult; }, 100));
        EXPECT_EQ(app->TickCount() - picked, static_cast<uint64_t>(Tabbun::kDouble.picked));
        EXPECT_EQ(monkey.FAction, c.action);
        if (c.outcome == doWin) {
            EXPECT_EQ(monkey.FWin->FFrame, 1);
        }
        for (const char* name : {"Forward", "OpenUser"}) {
            const bool expected = c.sound && std::string(c.sound) == name;
            EXPECT_EQ(Plays(name).size(), expected ? 1u : 0u) << name;
        }
        // The result shows 90 ticks before all cards open.
        uint64_t open_all = 0;
        ASSERT_TRUE(Until(
            [&] {
                if (open_all == 0 && dbl.State() == slot::dsOpenAll) open_all = app->TickCount();
                return monkey.FShowPhrase && !monkey.FAnmFrase->IsPlaying() && open_all != 0;
            },
            300));
        EXPECT_EQ(open_all - picked, static_cast<uint64_t>(Tabbun::kDouble.picked + 90));
        EXPECT_EQ(monkey.FPhrase, c.phrase);
        if (c.outcome == doTie) {
            EXPECT_EQ(monkey.FChangeRuns, 3);
        }
        dbl.Redraw(true);
        EXPECT_FALSE(Gold(Pixel(70, 328)));
        M().BonusLives = 1;
        dbl.Redraw(true);
        EXPECT_TRUE(Gold(Pixel(70, 328)));
        M().BonusLives = 0;
        if (c.outcome != doLose) {
            ASSERT_TRUE(Until([&] { return dbl.State() == slot::dsPick; }, 300));
            EXPECT_FALSE(monkey.FShowPhrase);
            Press(slot::kStart);
        }
        ASSERT_TRUE(Until([&] { return G().Focused() && G().State() == slot::gsIdle; }, 1000));
    }
    // A second Idle while he looks about (a deal and the dealer's card in quick succession) leaves one
    // idle action pending, not two.
    for (int tries = 0; tries < 1000 && monkey.FIdleAction != 3; ++tries) monkey.Idle();
    ASSERT_EQ(monkey.FIdleAction, 3);
    monkey.Idle();
    EXPECT_EQ(int(monkey.FEye->IsPlaying()) + int(monkey.FIdleTimer->Enabled()), 1);
    // Losing the focus stops the double-up's timers but leaves its monkey breathing.
    monkey.Idle();
    dbl.Deactivated();
    EXPECT_TRUE(monkey.FBreathe->IsPlaying());
}

// ---- The rope bonus -------------------------------------------------------------------------------

class TabbunBonusTest : public TabbunTest {
  protected:
    static constexpr int32_t line_win = 50;

    void SetUp() override {
        TabbunTest::SetUp();
        M().AddCredit(1000);
        G().SetLines(9);
        G().SetBet(2);
        auto finish = Bonus().OnFinish;
        Bonus().OnFinish = [this, finish] {
            ++finishes;
            finished_with_both = Bonus().FSuperGame && Bonus().Ending();
            finish();
        };
    }
    int32_t Prize(int32_t index) { return M().BonusPrize(index) * M().TotalBet(); }

    // A bonus brought in by a line win of 50, up to its first choice; high: with the helmet.
    void Enter(std::deque<int32_t> draws, std::deque<int32_t> super = {}, bool high = false,
               bool demo = false) {
        Math().bonus_draws = std::move(draws);
        Math().super_draws = std::move(super);
        M().FHighBetIndex = high ? high_bet_index : 20;
        M().FPlayedLines = G().FLines;
        M().FLineBet = G().FBet;
        M().FWin = line_win;
        M().FDemoMode = demo;
        finishes = 0;
        seen.clear();
        Bonus().Begin(demo);
        ASSERT_TRUE(Bonus().Focused());
        ASSERT_EQ(M().BonusLives, high ? 1 : 0);
        ASSERT_TRUE(Until([&] { return Bonus().Phase() == TBonus::phChoice; }, 100));
    }
    // Pulls rope r and runs until the rope's story is over; actions seen on the way are kept.
    void Pull(int32_t r) {
        Press(static_cast<uint16_t>('1' + r));
        ASSERT_EQ(Bonus().Phase(), TBonus::phRope);
        ASSERT_EQ(Bonus().FCurrentRope, r);
        seen.clear();
        ASSERT_TRUE(Until(
            [&] {
                Watch();
                return Bonus().Phase() != TBonus::phRope;
            },
            2000));
    }
    void Watch() {
        auto& c = *Bonus().FCharacter;
        if (c.FKill->IsPlaying()) seen.insert("Kill");
        if (c.FKillH->IsPlaying()) seen.insert("KillH");
        if (c.FStars->IsPlaying()) seen.insert("Stars");
        if (c.FBanan->IsPlaying()) seen.insert("Banan");
        if (c.FBananH->IsPlaying()) seen.insert("BananH");
        if (c.FPullH->IsPlaying()) seen.insert("PullH");
        if (Bonus().Phase() == TBonus::phCounting) seen.insert("counting");
    }
    bool AwaitEnd() {
        return Until(
            [&] {
                Watch();
                return !Bonus().Focused();
            },
            20000);
    }

    std::set<std::string> seen;
    int finishes = 0;
    bool finished_with_both = false;
};

// The helmet takes the first knock (KillH) and is gone from every later picture; the second knock
// shows Kill and Stars and ends the ropes; the banana between is counted.
TEST_F(TabbunBonusTest, HelmetTakesTheFirstKnockTheSecondEndsTheRopes) {
    Enter({-1, 0, -1}, {}, true);
    Pull(0);
    EXPECT_TRUE(seen.count("PullH"));
    EXPECT_TRUE(seen.count("KillH"));
    EXPECT_FALSE(seen.count("Kill") || seen.count("Stars"));
    EXPECT_EQ(M().BonusLives, 0);
    EXPECT_FALSE(Bonus().FLost);
    EXPECT_EQ(Bonus().Phase(), TBonus::phChoice);
    Pull(1);
    EXPECT_TRUE(seen.count("Banan"));
    EXPECT_FALSE(seen.count("BananH") || seen.count("PullH"));
    Pull(2);
    EXPECT_TRUE(seen.count("Kill") && seen.count("Stars"));
    EXPECT_TRUE(Bonus().FLost);
    const int32_t credit = M().FCredit;
    ASSERT_TRUE(AwaitEnd());
    EXPECT_TRUE(seen.count("counting"));
    EXPECT_FALSE(Bonus().FSuperGame);
    EXPECT_EQ(Bonus().TotalPrize(), line_win + Prize(0));
    EXPECT_EQ(M().FCredit, credit + line_win + Prize(0));
    EXPECT_EQ(finishes, 1);
}

// A knock without a helmet before any banana: nothing counted, straight to the pause, and the bonus
// hands back the win it came in with.
TEST_F(TabbunBonusTest, KnockBeforeAnyBananaEndsWithTheEntryWin) {
    Enter({-1});
    Pull(3);
    EXPECT_EQ(Bonus().Phase(), TBonus::phEnding);
    EXPECT_TRUE(Bonus().FLost);
    ASSERT_TRUE(AwaitEnd());
    EXPECT_FALSE(seen.count("counting"));
    EXPECT_EQ(Bonus().TotalPrize(), line_win);
    EXPECT_EQ(G().State(), slot::gsCountUp);
    EXPECT_EQ(G().CountRemaining(), line_win);
}

// Five bananas pulled out of order are counted in the order pulled, then the boards follow (the
// final black screen comes before the super game's, so the end is reached once). A super loss
// leaves the win as it was; a super prize adds its multiple of the total bet. A second bonus starts
// afresh.
TEST_F(TabbunBonusTest, FiveRopesCountedInPulledOrderThenTheBoards) {
    struct Case {
        int32_t super;
        int32_t side_key;
    };
    for (const Case& c : {Case{-1, '4'}, Case{3, '2'}}) {
        SCOPED_TRACE(c.super);
        Enter({0, 1, 2, 3, 4}, {c.super});
        EXPECT_EQ(Bonus().FWinnerCount, 0);
        EXPECT_FALSE(Bonus().FSuperGame || Bonus().FAllDone || Bonus().FLost || Bonus().Ending());
        EXPECT_EQ(Bonus().FSuperChoice, -1);
        EXPECT_EQ(Bonus().FCharacter->FPosition, 0);
        EXPECT_EQ(Bonus().FCharacter->FAction, 0);
        for (int32_t state : Bonus().FRopeState) EXPECT_EQ(state, 0);
        const int32_t order[] = {2, 0, 4, 1, 3};
        int32_t prizes = 0;
        for (int k = 0; k < 4; ++k) {
            Pull(order[k]);
            EXPECT_EQ(Bonus().Phase(), TBonus::phChoice);
            prizes += Prize(k);
        }
        Press('1' + 2);  // pulled already: ignored
        EXPECT_EQ(Bonus().Phase(), TBonus::phChoice);
        std::vector<int32_t> counted;
        Press('1' + order[4]);
        prizes += Prize(4);
        DXApplication->FSounds->ClearEvents();
        ASSERT_TRUE(Until(
            [&] {
                for (int32_t r = 0; r < TBonus::ropes; ++r)
                    if (Bonus().FRopeState[static_cast<size_t>(r)] == TBonus::rsCounting &&
                        (counted.empty() || counted.back() != r))
                        counted.push_back(r);
                return Bonus().FSuperGame && Bonus().Phase() == TBonus::phChoice;
            },
            20000));
        EXPECT_EQ(counted, (std::vector<int32_t>(std::begin(order), std::end(order))));
        EXPECT_EQ(Bonus().FWin, line_win + prizes);
        EXPECT_EQ(Bonus().FCharacter->FAction, Tabbun::bonus::TTabbun::acSelecting);
        EXPECT_EQ(Plays("BnsBack").size(), 1u);
        Press(static_cast<uint16_t>(c.side_key));
        EXPECT_EQ(Bonus().Phase(), TBonus::phSuper);
        const int32_t side = c.side_key == '2' ? 0 : 1;
        EXPECT_EQ(Bonus().FSuperChoice, side);
        Press(static_cast<uint16_t>(c.side_key == '2' ? '4' : '2'));  // a second choice: ignored
        EXPECT_EQ(Bonus().FSuperChoice, side);
        EXPECT_EQ(Bonus().FCharacter->FAction, c.super < 0 ? 8 : 7);
        const int32_t extra = c.super < 0 ? 0 : M().SuperPrize(c.super) * M().TotalBet();
        const int32_t credit = M().FCredit;
        ASSERT_TRUE(AwaitEnd());
        EXPECT_EQ(finishes, 1);
        EXPECT_TRUE(finished_with_both);
        EXPECT_EQ(Bonus().TotalPrize(), line_win + prizes + extra);
        EXPECT_EQ(M().FCredit, credit + line_win + prizes + extra);
        G().FinishCountUp();
    }
}

// A demonstration chooses after 100 ticks and ends after one rope: a banana is counted and the
// super game follows; a knock ends it with nothing counted and no boards, helmet or not (no
// winner, so no super game although it is due).
TEST_F(TabbunBonusTest, DemoEndsAfterOneRope) {
    struct Case {
        int32_t draw;
        bool high, super;
    };
    for (const Case& c : {Case{0, false, true}, Case{-1, false, false}, Case{-1, true, false}}) {
        SCOPED_TRACE(c.draw * 10 + c.high);
        Enter({c.draw}, {-1}, c.high, true);
        const uint64_t start = app->TickCount();
        ASSERT_TRUE(Until([&] { return Bonus().Phase() == TBonus::phRope; }, 200));
        EXPECT_EQ(app->TickCount() - start, 100u);
        bool boards = false;
        ASSERT_TRUE(Until(
            [&] {
                Watch();
                boards = boards || Bonus().FSuperGame;
                return !Bonus().Focused();
            },
            20000));
        int pulled = 0;
        for (int32_t state : Bonus().FRopeState) pulled += state != 0;
        EXPECT_EQ(pulled, 1);
        EXPECT_EQ(boards, c.super);
        EXPECT_EQ(seen.count("counting") == 1, c.draw >= 0);
        EXPECT_EQ(finishes, 1);
        G().FinishCountUp();
    }
    // Exit leaves at once and is handed to the game.
    Enter({0}, {}, false, true);
    Press(slot::kExit);
    EXPECT_FALSE(Bonus().Focused());
    EXPECT_EQ(Bonus().FRememberedKey, slot::kExit);
    EXPECT_EQ(finishes, 1);
}

// The banana's number flies up, plays BonusWin once at the prize row, bounces once and stops at its
// second contact; eating plays EetBanan once.
TEST_F(TabbunBonusTest, RisingNumberBouncesOnceAndStopsAtTheSecondContact) {
    Enter({5});
    DXApplication->FSounds->ClearEvents();
    auto& c = *Bonus().FCharacter;
    Press('2');
    int contacts = 0;
    int32_t top = 0, last_bounces = 2;
    ASSERT_TRUE(Until(
        [&] {
            if (c.FAction == Tabbun::bonus::TTabbun::acRising) {
                top = std::max(top, c.FHeight);
                if (c.FBounces < last_bounces) ++contacts;
                last_bounces = c.FBounces;
            }
            return Bonus().Phase() != TBonus::phRope;
        },
        2000));
    EXPECT_EQ(Plays("EetBanan").size(), 1u);
    EXPECT_EQ(Plays("BonusWin").size(), 1u);
    EXPECT_EQ(contacts, 1);  // the second contact ends the rise in the same step
    EXPECT_GE(c.FHeight, Tabbun::bonus::TTabbun::rise_top);
    EXPECT_EQ(c.FBounces, 0);
    EXPECT_LT(top, Tabbun::bonus::TTabbun::rise_top + 20);
}

// Begin sets every rope forward before its random first frame; then each swings over its whole
// strip, 8 to 0 and back, each end frame held two intervals.
TEST_F(TabbunBonusTest, RopesStartForwardAndSwingEndToEnd) {
    for (auto& rope : Bonus().FRopes) {
        rope->FForward = false;
        rope->FLastFrame = 2;
    }
    Bonus().Begin(false);
    for (auto& rope : Bonus().FRopes) {
        EXPECT_TRUE(rope->FForward);
        EXPECT_EQ(rope->FLastFrame, -1);
        EXPECT_EQ(rope->FFrame, rope->FFirstFrame);
        EXPECT_TRUE(rope->IsPlaying());
    }
    TDXAnim& rope = *Bonus().FRopes[0];
    ASSERT_TRUE(Until([&] { return rope.FFrame == 8 && !rope.FForward; }, 200));
    std::vector<std::pair<int32_t, int>> runs;
    for (int t = 0; t < 400; ++t) {
        if (runs.empty() || runs.back().first != rope.FFrame) {
            runs.push_back({rope.FFrame, 0});
        }
        ++runs.back().second;
        app->RunTicks(1);
    }
    // Drop the partial first and last runs; then frames step by one, the ends held 20 ticks.
    ASSERT_GT(runs.size(), 20u);
    for (size_t i = 1; i + 1 < runs.size(); ++i) {
        const auto [frame, ticks] = runs[i];
        EXPECT_EQ(ticks, frame == 0 || frame == 8 ? 20 : 10) << "frame " << frame;
        EXPECT_EQ(std::abs(frame - runs[i - 1].first), 1);
    }
}

// Every phase change, every animation frame (ropes included) and every fall step asks for a redraw.
TEST_F(TabbunBonusTest, EveryChangeRequestsARedraw) {
    Enter({0, -1, 1});
    auto& c = *Bonus().FCharacter;
    auto snapshot = [&] {
        std::vector<int32_t> s = {Bonus().Phase(), c.FAction, c.FObjectY, c.FHeight};
        for (auto& rope : Bonus().FRopes) s.push_back(rope->FFrame);
        for (TDXAnim* a : {c.FPull.get(), c.FBanan.get(), c.FKill.get(), c.FStars.get(), c.FSelect.get()})
            s.push_back(a->FFrame);
        for (auto& idle : c.FIdles) s.push_back(idle->FFrame);
        return s;
    };
    int changes = 0;
    auto run = [&](int ticks) {
        for (int t = 0; t < ticks && Bonus().Focused(); ++t) {
            const auto before = snapshot();
            Bonus().FDirty = false;
            app->RunTicks(1);
            if (snapshot() != before) {
                ++changes;
                EXPECT_TRUE(Bonus().FDirty) << "tick " << app->TickCount();
            }
        }
    };
    Press('1');
    run(600);
    Press('2');
    run(3000);
    EXPECT_GT(changes, 50);
}

}  // namespace
