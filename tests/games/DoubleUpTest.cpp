// The template's double-up, run for every game built on it, on the headless backend with the manual
// clock and the controller emulator in the process: the reveal's timing by outcome, takes in every
// state that allows one, the demonstration's single risk and its Exit, the cards on the table over many
// deals, a lock during a risk, and the meters in the controller after many risks. Then game 0's own man
// beside the cards.
#include <SDL2/SDL_surface.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "GameFixture.h"
#include "engine/DXCore.h"
#include "games/kolvat/Kolvat_DblGame.h"
#include "games/kolvat/Kolvat_GameApp.h"
#include "math/BaseMath.h"
#include "math/Random.h"

namespace {

using slot::TDoubleState;

class DoubleFixture : public GameTest {
  protected:
    void StartDouble(const GameCase& c) {
        Start(c);
        dbl = dynamic_cast<slot::TDoubleUp*>(game->FDouble.get());
        // A card game of the game's own is tested with its game.
        if (!dbl) GTEST_SKIP() << c.name << "'s double-up is not the template's";
        // Pure chance: the risks' outcomes come from the draws alone.
        M().FRegulationOff = true;
    }
    const slot::DoubleConfig& C() const { return dbl->Config(); }

    void Key(uint16_t key) { Press(key); }
    bool UntilState(TDoubleState s, int max_ticks = 3000) {
        return Until([&] { return dbl->State() == s; }, max_ticks);
    }

    // A win waiting in take-or-risk, then Double: the double-up deals and shows the dealer's card.
    void Risk(int32_t win) {
        M().FWin = win;
        game->PresentWin();
        ASSERT_EQ(game->State(), slot::gsTakeOrRisk);
        Key(slot::kDouble);
        ASSERT_TRUE(dbl->Focused());
        ASSERT_TRUE(UntilState(slot::dsPick));
    }

    // Makes the math's next card the given outcome against the dealer's.
    void Force(uint8_t outcome) {
        M().FDoubleOutcome = outcome;
        const int32_t dealer = M().FDealerCard;
        M().FPlayerCard = outcome == doTie ? dealer : outcome == doWin ? kJoker : std::max(2, dealer - 1);
    }
    static constexpr int32_t kJoker = slot::kJoker;

    int MoneyPlays() const {
        const int money = game->FMoneySound;
        int n = 0;
        for (const TSoundEvent& e : app->FSounds->Events())
            n += e.kind == TSoundEvent::Play && e.index == money;
        return n;
    }

    // Whether the presented frame shows picture at (x, y), judged on a few of its inner pixels.
    bool Shows(TDXBitmap& picture, int x, int y) {
        SDL_Surface* p = picture.Graphic();
        if (!p) return false;
        for (int dy : {p->h / 4, p->h / 2, 3 * p->h / 4}) {
            for (int dx : {p->w / 4, p->w / 2, 3 * p->w / 4}) {
                const uint32_t want =
                    static_cast<const uint32_t*>(p->pixels)[dy * p->pitch / 4 + dx] & 0xFFFFFF;
                if ((Pixel(x + dx, y + dy) & 0xFFFFFF) != want) return false;
            }
        }
        return true;
    }

    slot::TDoubleUp* dbl = nullptr;
};

class DoubleUpTest : public DoubleFixture, public ::testing::WithParamInterface<GameCase> {
  protected:
    void SetUp() override {
        DoubleFixture::SetUp();
        StartDouble(GetParam());
    }
};

// (outcome) -> the win after it, the risk step of the next deal, and whether a new deal follows
// the reveal (in game 0 40 + 120 + 40 ticks after the pick) or the double-up closes.
TEST_P(DoubleUpTest, RevealByOutcome) {
    struct Case {
        uint8_t outcome;
        int32_t win_after;
        bool deals_again;
    };
    const uint64_t result_at = static_cast<uint64_t>(C().picked), open_at = result_at + C().result,
                   after = open_at + C().open_all;
    for (const Case& c : {Case{doWin, 20, true}, Case{doTie, 10, true}, Case{doLose, 0, false}}) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        Risk(10);
        const int32_t credit = M().FCredit;
        EXPECT_EQ(dbl->FRiskStep, 1);
        Force(c.outcome);
        Key('3');
        const uint64_t picked_at = app->TickCount();
        EXPECT_EQ(dbl->State(), slot::dsPicked);
        EXPECT_EQ(dbl->FPicked, 1);
        EXPECT_EQ(dbl->FCurrentWin, 10);  // the panel shows the result only once it is revealed

        ASSERT_TRUE(UntilState(slot::dsResult));
        EXPECT_EQ(app->TickCount() - picked_at, result_at);
        EXPECT_EQ(dbl->FCurrentWin, c.win_after);
        ASSERT_TRUE(UntilState(slot::dsOpenAll));
        EXPECT_EQ(app->TickCount() - picked_at, open_at);
        for (int i = 0; i < slot::TCards::count; ++i) EXPECT_TRUE(dbl->Cards().Card(i).FOpen);

        if (c.deals_again) {
            ASSERT_TRUE(UntilState(slot::dsDealing));
            EXPECT_EQ(app->TickCount() - picked_at, after);
            EXPECT_EQ(dbl->FRiskStep, c.outcome == doWin ? 2 : 1);
            EXPECT_EQ(M().FWin, c.win_after);
            EXPECT_FALSE(dbl->Cards().Card(0).FOpen);
            ASSERT_TRUE(UntilState(slot::dsPick));
            Key(slot::kStart);
            ASSERT_TRUE(Until([&] { return game->Focused(); }));
            EXPECT_EQ(M().FCredit, credit + c.win_after);
        } else {
            ASSERT_TRUE(UntilState(slot::dsClosed));
            EXPECT_EQ(app->TickCount() - picked_at, after);
            // Then the black screen; a timer started by another one during a tick counts that tick.
            ASSERT_TRUE(Until([&] { return game->Focused(); }));
            EXPECT_NEAR(static_cast<double>(app->TickCount() - picked_at),
                        static_cast<double>(after + C().close), 1);
            EXPECT_EQ(M().FCredit, credit);
        }
        EXPECT_EQ(game->State(), slot::gsIdle);
        EXPECT_EQ(M().FWin, 0);
    }
}

// Start in the count-up ends it at once with the credit a full count gives; the credit grows only
// when the double-up closes, while the panel shows it arriving.
TEST_P(DoubleUpTest, TakeCountsUpAndCreditsOnClose) {
    for (bool early : {false, true}) {
        SCOPED_TRACE(early);
        Risk(1000);
        const int32_t credit = M().FCredit;
        app->FSounds->ClearEvents();
        Key(slot::kStart);
        EXPECT_EQ(dbl->State(), slot::dsCountUp);
        app->RunTicks(100);
        EXPECT_EQ(M().FCredit, credit);
        EXPECT_GT(dbl->FCount->FTotal - dbl->FCount->FRemaining, 0);
        const int plays_so_far = MoneyPlays();
        if (early) Key(slot::kStart);
        ASSERT_TRUE(UntilState(slot::dsClosed, 400));
        // Without a closing screen the double-up hands back as it closes.
        if (C().close > 0) {
            EXPECT_EQ(M().FCredit, credit);
        }
        ASSERT_TRUE(Until([&] { return game->Focused(); }, 40));
        EXPECT_EQ(M().FCredit, credit + 1000);
        EXPECT_EQ(M().FWin, 0);
        EXPECT_EQ(MoneyPlays(), early ? plays_so_far : 49);
    }
}

// Start takes in every state from the dealer's card shown to all cards open, counting what the math
// holds by then (a won risk is doubled from the pick on); while dealing it does nothing.
TEST_P(DoubleUpTest, StartTakesWhereverAllowed) {
    for (TDoubleState at : {slot::dsPick, slot::dsPicked, slot::dsResult, slot::dsOpenAll}) {
        SCOPED_TRACE(static_cast<int>(at));
        Risk(10);
        const int32_t credit = M().FCredit;
        if (at != slot::dsPick) {
            Force(doWin);
            Key('2');
            ASSERT_TRUE(UntilState(at));
        }
        Key(slot::kStart);
        EXPECT_EQ(dbl->State(), slot::dsCountUp);
        const int32_t taken = at == slot::dsPick ? 10 : 20;
        EXPECT_EQ(dbl->FCount->FTotal, taken);
        Key(slot::kStart);
        ASSERT_TRUE(Until([&] { return game->Focused(); }, 100));
        EXPECT_EQ(M().FCredit, credit + taken);
    }
}

// A take after a lost risk counts nothing and closes; Hold1 and the other buttons pick nothing.
TEST_P(DoubleUpTest, TakeAfterALossCountsNothing) {
    Risk(50);
    const int32_t credit = M().FCredit;
    for (uint16_t key : {uint16_t{'1'}, slot::kDouble, slot::kLines, slot::kBet, slot::kHelp, slot::kExit})
        Key(key);
    EXPECT_EQ(dbl->State(), slot::dsPick);
    Force(doLose);
    Key('5');
    EXPECT_EQ(dbl->FPicked, 3);
    app->FSounds->ClearEvents();
    Key(slot::kStart);
    EXPECT_EQ(dbl->State(), slot::dsCountUp);
    ASSERT_TRUE(Until([&] { return game->Focused(); }, 100));
    EXPECT_EQ(MoneyPlays(), 0);
    EXPECT_EQ(M().FCredit, credit);
    EXPECT_EQ(game->State(), slot::gsIdle);
}

// The demonstration risks once: the pick comes when the auto-pick timer fires, and even a won risk
// closes; the game then moves on to its bonus. Exit during the double-up closes it and is replayed
// to the game, which leaves to the selector.
TEST_P(DoubleUpTest, DemoRisksOnceAndHandsExitBack) {
    for (bool exit : {false, true}) {
        SCOPED_TRACE(exit);
        game->StartDemo();
        ASSERT_TRUE(game->FDemo);
        M().FWin = 10;
        game->PresentWin();
        ASSERT_TRUE(Until([&] { return dbl->Focused(); }, 600));
        const uint64_t started = app->TickCount();
        ASSERT_TRUE(dbl->FDemo);
        if (exit) {
            app->RunTicks(30);
            Key(slot::kExit);
            EXPECT_EQ(dbl->State(), slot::dsClosed);
            EXPECT_EQ(dbl->FRememberedKey, slot::kExit);
            ASSERT_TRUE(Until([&] { return !game->FActive; }, 40));
            break;
        }
        Key(slot::kStart);
        Key('2');  // the demonstration ignores the player
        ASSERT_TRUE(UntilState(slot::dsPicked, 200));
        EXPECT_NEAR(static_cast<double>(app->TickCount() - started), C().auto_pick, 1);
        M().FDoubleOutcome = doWin;
        ASSERT_TRUE(UntilState(slot::dsClosed, 400));
        ASSERT_TRUE(Until([&] { return !dbl->Focused(); }, 40));
        EXPECT_TRUE(game->FBonus->Focused() || game->FHelp->Focused());  // the bonus follows
        game->EndDemo();
    }
}

// Over many deals through the screen: card values and suits in range, no two equal cards on the
// table, at most one joker, the dealer's suit never that of the deal before; the picked place shows
// the math's card.
TEST_P(DoubleUpTest, CardsOnTheTable) {
    RandSeed = 12345;
    int deals = 0, previous_suit = -1;
    while (deals < 150) {
        Risk(2);
        while (dbl->State() == slot::dsPick && deals < 150) {
            ++deals;
            slot::TCards& cards = dbl->Cards();
            EXPECT_TRUE(cards.Card(0).FOpen);
            EXPECT_NE(cards.Card(0).FSuit, previous_suit);
            previous_suit = cards.Card(0).FSuit;
            const int k = Random(4);
            Key(static_cast<uint16_t>('2' + k));
            ASSERT_EQ(dbl->State(), slot::dsPicked);
            EXPECT_EQ(cards.Card(k + 1).FValue, M().FPlayerCard);
            ASSERT_TRUE(UntilState(slot::dsOpenAll));
            std::set<std::pair<int, int>> seen;
            int jokers = 0;
            for (int i = 0; i < slot::TCards::count; ++i) {
                const slot::TCard& c = cards.Card(i);
                EXPECT_GE(c.FValue, 2);
                EXPECT_LE(c.FValue, i == 0 ? 14 : 15);
                jokers += c.FValue == kJoker;
                EXPECT_TRUE(seen.insert({c.FValue, c.FValue == kJoker ? 0 : c.FSuit}).second) << "card " << i;
            }
            EXPECT_LE(jokers, 1);
            const uint8_t outcome = M().FDoubleOutcome;
            const int32_t player = M().FPlayerCard, dealer = cards.Card(0).FValue;
            EXPECT_EQ(outcome, player > dealer ? doWin : player < dealer ? doLose : doTie);
            ASSERT_TRUE(Until([&] { return dbl->State() == slot::dsPick || game->Focused(); }));
            if (dbl->State() == slot::dsPick && M().FWin > 1000) Key(slot::kStart);
        }
        // The 150th deal may leave a won risk waiting for a pick: take it.
        if (dbl->State() == slot::dsPick) Key(slot::kStart);
        ASSERT_TRUE(Until([&] { return game->Focused(); }));
    }
}

// The screen in its states: open cards show their faces at their places, the pick marker stands
// under the picked card, and the closing screen is black.
TEST_P(DoubleUpTest, ScreenShowsCardsAndMarker) {
    Risk(10);
    slot::TCards& cards = dbl->Cards();
    // A game that draws its cards its own way (its tests check its pictures) is checked here by
    // which cards are open.
    const bool faces = C().card_faces;
    auto face = [&](int i) -> TDXBitmap& { return cards.Face(cards.Card(i).FValue, cards.Card(i).FSuit); };
    auto shown = [&](int i, int x, int y) { return faces ? Shows(face(i), x, y) : cards.Card(i).FOpen; };
    const int x3 = C().card_x0 + 2 * C().card_dx;
    dbl->Redraw(true);
    EXPECT_EQ(cards.Card(0).X, C().dealer.x);
    EXPECT_EQ(cards.Card(3).X, x3);
    EXPECT_TRUE(shown(0, C().dealer.x, C().dealer.y));
    EXPECT_FALSE(shown(1, C().card_x0, C().card_y));  // cards 1..4 are face down
    Force(doWin);
    Key('4');
    ASSERT_TRUE(UntilState(slot::dsOpenAll));
    dbl->Redraw(true);
    for (int i = 0; i < slot::TCards::count; ++i)
        EXPECT_TRUE(shown(i, cards.Card(i).X, cards.Card(i).Y)) << "card " << i;
    if (C().pick_marker) {
        EXPECT_TRUE(Shows(*dbl->FPickMarker, C().pick.x + 2 * C().card_dx, C().pick.y));
        EXPECT_FALSE(Shows(*dbl->FPickMarker, C().pick.x, C().pick.y));
    }
    ASSERT_TRUE(UntilState(slot::dsDealing));
    Key(slot::kStart);  // nothing while dealing
    ASSERT_TRUE(UntilState(slot::dsPick));
    Key(slot::kStart);
    if (C().close == 0) return;
    ASSERT_TRUE(UntilState(slot::dsClosed, 400));
    dbl->Redraw(true);
    for (int x : {10, 320, 630})
        for (int y : {10, 240, 470}) EXPECT_EQ(Pixel(x, y) & 0xFFFFFF, 0u);
}

// The game's playability check stops a double-up whose win grew past what the math accepts: the
// game locks, and the double-up neither hands back nor credits the win later.
TEST_P(DoubleUpTest, LockDuringARiskStopsIt) {
    M().FDoubleLimitIndex = 7;  // no double-up limit
    Risk(200000);
    const int32_t credit = M().FCredit;
    Force(doWin);
    Key('2');
    if (game->Config().timers.check == 0) {
        // A game without the periodic check lets the risk run on: the won amount reaches the credit
        // when the double-up hands back, and the game, past its credit limit, calls the attendant
        // (or locks when it can no longer be played) instead of going on.
        ASSERT_TRUE(UntilState(slot::dsPick));
        Key(slot::kStart);
        ASSERT_TRUE(Until([&] { return game->Focused(); }));
        EXPECT_TRUE(game->State() == slot::gsAttendant || game->State() == slot::gsLocked)
            << static_cast<int>(game->State());
        EXPECT_EQ(M().FCredit, credit + 400000);
        return;
    }
    ASSERT_TRUE(Until([&] { return game->State() == slot::gsLocked; }, C().picked + 200));
    EXPECT_TRUE(game->Focused());
    EXPECT_FALSE(dbl->Focused());
    app->RunTicks(1000);
    EXPECT_EQ(game->State(), slot::gsLocked);
    EXPECT_TRUE(game->Focused());
    EXPECT_EQ(M().FWin, 400000);
    EXPECT_EQ(M().FCredit, credit);
}

// Many rounds with pure-chance draws, every win risked until lost or taken at a random moment: the
// controller's meters keep credit = in - out + won - bet, and agree with the math.
TEST_P(DoubleUpTest, MetersAfterManyRisks) {
    // Credit enough for the risks whatever a game's own draws (its character's idle choices) do
    // to the sequence of chance.
    emulator->InsertCredit(0, 1000);
    ASSERT_TRUE(Until([&] { return M().FCredit == 1000; }, 500));
    RandSeed = 777;
    // No credit limit: a bonus of pure chance may pay past any, and the attendant's call would
    // stop the play.
    M().FCreditLimitIndex = 7;
    Key('5');  // nine lines: more rounds end in a win to risk
    int risks = 0, rounds = 0;
    for (; rounds < 300 && risks < 40 && M().FCredit > 0; ++rounds) {
        ASSERT_EQ(game->State(), slot::gsIdle);
        Key(slot::kStart);
        auto settled = [&] {
            return game->Focused() && (game->State() == slot::gsIdle || game->State() == slot::gsTakeOrRisk);
        };
        ASSERT_TRUE(Until(
            [&] {
                PlayOwnFeatures();
                return settled() || game->FBonus->Focused();
            },
            3000));
        // A bonus waits for the player: Hold2..Hold5 in turn until it hands back; its count is taken.
        for (int k = 0; k < 400 && game->FBonus->Focused(); ++k) {
            Key(static_cast<uint16_t>('2' + k % 4));
            app->RunTicks(25);
        }
        if (game->State() == slot::gsCountUp) Key(slot::kStart);
        ASSERT_TRUE(Until(
            [&] {
                PlayOwnFeatures();
                return settled();
            },
            3000))
            << "stuck in state " << static_cast<int>(game->State());
        if (game->State() != slot::gsTakeOrRisk) continue;
        Key(slot::kDouble);
        while (!game->Focused()) {
            ASSERT_TRUE(Until([&] {
                const TDoubleState s = dbl->State();
                return game->Focused() || s == slot::dsPick || s == slot::dsResult;
            }));
            if (game->Focused()) break;
            if (Random(5) == 0) {
                Key(slot::kStart);
                ASSERT_TRUE(Until([&] { return game->Focused(); }));
            } else if (dbl->State() == slot::dsPick) {
                ++risks;
                Key(static_cast<uint16_t>('2' + Random(4)));
            } else {
                ASSERT_TRUE(Until([&] { return dbl->State() != slot::dsResult; }));
            }
        }
        if (game->State() == slot::gsCountUp) Key(slot::kStart);
    }
    EXPECT_GE(risks, 40) << rounds << " rounds";
    ASSERT_TRUE(Drain());
    const std::vector<int32_t> cells = emulator->Meters(0);
    const int32_t in = cells[0], out = cells[1], credit = cells[2], won = cells[3], bet = cells[4];
    EXPECT_EQ(credit, in - out + won - bet);
    EXPECT_EQ(credit, M().FCredit);
    EXPECT_EQ(in, 1000);
    EXPECT_GT(won, 0);
}

INSTANTIATE_TEST_SUITE_P(Games, DoubleUpTest, ::testing::ValuesIn(SlotGames()),
                         [](const ::testing::TestParamInfo<GameCase>& info) {
                             return std::string(info.param.name);
                         });

// A card outside the deck is a fault.
TEST(DoubleUpCards, ValuesOutsideTheDeckAreRefused) {
    slot::TCard card;
    for (auto [value, suit] : {std::pair{1, 0}, {16, 0}, {2, -1}, {14, 4}})
        EXPECT_THROW(card.Set(value, suit), ERangeError) << value << " " << suit;
    card.Set(15, 3);
    EXPECT_EQ(card.FValue, 15);
    card.Set(2, 0);
    EXPECT_EQ(card.FSuit, 0);
}

// ---- Game 0's man beside the cards ----------------------------------------------------------

class KolvatDoubleTest : public DoubleFixture {
  protected:
    void SetUp() override {
        DoubleFixture::SetUp();
        StartDouble(SlotGames()[0]);
        man = dynamic_cast<Kolvat::TDouble&>(*dbl).FMan.get();
    }
    // What the man is doing: the playing idle animation and its direction, or the rest.
    std::string IdleStep() const {
        if (man->FSelect->IsPlaying()) return man->FSelect->FForward ? "select>" : "select<";
        if (man->FScratch->IsPlaying()) return man->FScratch->FForward ? "scratch>" : "scratch<";
        if (man->FScratchBack->IsPlaying()) return "back>";
        return "rest";
    }
    Kolvat::TDoubleKolvat* man = nullptr;
};

// Idle while the dealer's card shows, choosing from the pick, then the outcome's pose; a win and a
// loss play once and stay on their last frame, a tie plays the change forward, backward, forward,
// backward and then stays still.
TEST_F(KolvatDoubleTest, ManReactsToTheOutcome) {
    using Man = Kolvat::TDoubleKolvat;
    for (uint8_t outcome : {doWin, doLose, doTie}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        Risk(10);
        EXPECT_EQ(man->FPose, Man::kIdle);
        Force(outcome);
        Key('2');
        EXPECT_EQ(man->FPose, Man::kChoosing);
        ASSERT_TRUE(UntilState(slot::dsResult));
        TDXAnim& anim = outcome == doWin ? *man->FWin : outcome == doLose ? *man->FLoss : *man->FChange;
        EXPECT_EQ(man->FPose, outcome == doWin ? Man::kWin : outcome == doLose ? Man::kLoss : Man::kTie);
        std::string runs;
        bool was_playing = false, forward = true;
        ASSERT_TRUE(Until([&] {
            if (anim.IsPlaying() && (!was_playing || anim.FForward != forward))
                runs += anim.FForward ? '>' : '<';
            was_playing = anim.IsPlaying();
            forward = anim.FForward;
            // A tie's four runs take 128 ticks; the next deal comes after 160.
            return dbl->State() == (outcome == doTie ? slot::dsDealing : slot::dsOpenAll);
        }));
        EXPECT_EQ(runs, outcome == doTie ? "><><" : ">");
        EXPECT_FALSE(anim.IsPlaying());
        if (outcome == doTie) {
            EXPECT_EQ(man->FChangePass, 4);
        } else {
            EXPECT_EQ(anim.FFrame, anim.FFrameCount - 1);
        }
        ASSERT_TRUE(Until([&] { return dbl->State() == slot::dsPick || game->Focused(); }));
        if (!game->Focused()) Key(slot::kStart);
        ASSERT_TRUE(Until([&] { return game->Focused(); }));
    }
}

// The idle cycle: two or three leans to select and back (the last lean only in), five scratch runs
// (0..4, 4..1, 1..4, 4..1, 1..4), the scratch-back once, a rest of 500 ticks, then it starts over.
TEST_F(KolvatDoubleTest, IdleCycle) {
    Risk(10);
    const int repeat = man->FRepeat;
    ASSERT_GE(repeat, 2);
    ASSERT_LE(repeat, 3);
    std::vector<std::string> expected;
    for (int i = 1; i < repeat; ++i) expected.insert(expected.end(), {"select>", "select<"});
    expected.insert(expected.end(), {"select>", "scratch>", "scratch<", "scratch>", "scratch<", "scratch>",
                                     "back>", "rest", "select>"});
    std::vector<std::string> steps = {IdleStep()};
    int rest_ticks = 0;
    ASSERT_TRUE(Until(
        [&] {
            const std::string step = IdleStep();
            if (step == "rest") ++rest_ticks;
            if (step != steps.back()) steps.push_back(step);
            return steps.size() >= expected.size();
        },
        2000));
    EXPECT_EQ(steps, expected);
    EXPECT_NEAR(rest_ticks, Kolvat::TDoubleKolvat::rest_ticks, 1);
    EXPECT_EQ(man->FScratch->FFrame, 4);
}

}  // namespace
