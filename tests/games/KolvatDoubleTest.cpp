// Game 0's double-up on the headless backend with the manual clock and the controller emulator in
// the process: the reveal's timing by outcome, takes, the demonstration's single risk and its Exit,
// the cards on the table over many deals, and the meters in the controller after many risks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include <SDL2/SDL_surface.h>

#include "GameFixture.h"
#include "engine/DXCore.h"
#include "games/kolvat/Kolvat_DblGame.h"
#include "games/kolvat/Kolvat_GameApp.h"
#include "math/BaseMath.h"
#include "math/Random.h"

namespace {

using slot::TDoubleState;

class KolvatDoubleTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Start(SlotGames()[0]);
        dbl = dynamic_cast<Kolvat::TDouble*>(game->FDouble.get());
        ASSERT_NE(dbl, nullptr);
        // Pure chance: the risks' outcomes come from the draws alone.
        M().FRegulationOff = true;
    }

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
        for (const TSoundEvent& e : app->FSounds->Events()) n += e.kind == TSoundEvent::Play && e.index == money;
        return n;
    }

    // Whether the presented frame shows picture at (x, y), judged on a few of its inner pixels.
    bool Shows(TDXBitmap& picture, int x, int y) {
        SDL_Surface* p = picture.Graphic();
        if (!p) return false;
        for (int dy : {p->h / 4, p->h / 2, 3 * p->h / 4}) {
            for (int dx : {p->w / 4, p->w / 2, 3 * p->w / 4}) {
                const uint32_t want = static_cast<const uint32_t*>(p->pixels)[dy * p->pitch / 4 + dx] & 0xFFFFFF;
                if ((Pixel(x + dx, y + dy) & 0xFFFFFF) != want) return false;
            }
        }
        return true;
    }

    Kolvat::TDouble* dbl = nullptr;
};

// (outcome) -> the win after it, the risk step on the next deal, the man's pose, and whether a new
// deal follows 200 ticks after the pick (40 + 120 + 40) or the double-up closes.
TEST_F(KolvatDoubleTest, RevealByOutcome) {
    struct Case {
        uint8_t outcome;
        int32_t win_after;
        uint8_t pose;
        bool deals_again;
    };
    for (const Case& c : {Case{doWin, 20, Kolvat::TDoubleKolvat::kWin, true},
                          Case{doTie, 10, Kolvat::TDoubleKolvat::kTie, true},
                          Case{doLose, 0, Kolvat::TDoubleKolvat::kLoss, false}}) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        Risk(10);
        const int32_t credit = M().FCredit;
        EXPECT_EQ(dbl->FRiskStep, 1);
        Force(c.outcome);
        Key('3');
        const uint64_t picked_at = app->TickCount();
        EXPECT_EQ(dbl->State(), slot::dsPicked);
        EXPECT_EQ(dbl->FPicked, 1);
        EXPECT_EQ(dbl->FCurrentWin, 10);  // the panel shows the result only after 40 ticks

        ASSERT_TRUE(UntilState(slot::dsResult));
        EXPECT_EQ(app->TickCount() - picked_at, 40u);
        EXPECT_EQ(dbl->FCurrentWin, c.win_after);
        EXPECT_EQ(dbl->FMan->FPose, c.pose);
        ASSERT_TRUE(UntilState(slot::dsOpenAll));
        EXPECT_EQ(app->TickCount() - picked_at, 160u);
        for (int i = 0; i < slot::TCards::count; ++i) EXPECT_TRUE(dbl->Cards().Card(i).FOpen);

        if (c.deals_again) {
            ASSERT_TRUE(UntilState(slot::dsDealing));
            EXPECT_EQ(app->TickCount() - picked_at, 200u);
            EXPECT_EQ(dbl->FRiskStep, c.outcome == doWin ? 2 : 1);
            EXPECT_EQ(M().FWin, c.win_after);
            if (c.outcome == doTie) {
                // Forward, backward, forward, backward, then still.
                EXPECT_EQ(dbl->FMan->FChangePass, 4);
                EXPECT_FALSE(dbl->FMan->FChange->IsPlaying());
            }
            ASSERT_TRUE(UntilState(slot::dsPick));
            Key(slot::kStart);
            ASSERT_TRUE(Until([&] { return game->Focused(); }));
            EXPECT_EQ(M().FCredit, credit + c.win_after);
        } else {
            ASSERT_TRUE(UntilState(slot::dsClosed));
            EXPECT_EQ(app->TickCount() - picked_at, 200u);
            // 30 ticks of black; a timer started by another one during a tick counts that tick.
            ASSERT_TRUE(Until([&] { return game->Focused(); }));
            EXPECT_NEAR(static_cast<double>(app->TickCount() - picked_at), 230, 1);
            EXPECT_EQ(M().FCredit, credit);
        }
        EXPECT_EQ(game->State(), slot::gsIdle);
        EXPECT_EQ(M().FWin, 0);
    }
}

// Start in the count-up ends it at once with the credit a full count gives; the credit grows only
// when the double-up closes, while the panel shows it arriving.
TEST_F(KolvatDoubleTest, TakeCountsUpAndCreditsOnClose) {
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
        EXPECT_EQ(M().FCredit, credit);
        ASSERT_TRUE(Until([&] { return game->Focused(); }, 40));
        EXPECT_EQ(M().FCredit, credit + 1000);
        EXPECT_EQ(M().FWin, 0);
        EXPECT_EQ(MoneyPlays(), early ? plays_so_far : 49);
    }
}

// A take after a lost risk counts nothing and closes; Hold1 and the other buttons pick nothing.
TEST_F(KolvatDoubleTest, TakeAfterALossCountsNothing) {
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

// The demonstration risks once: the pick comes 120 ticks after the start, and even a won risk
// closes; the game then moves on to its bonus. Exit during the double-up closes it and is replayed
// to the game, which leaves to the selector.
TEST_F(KolvatDoubleTest, DemoRisksOnceAndHandsExitBack) {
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
        EXPECT_NEAR(static_cast<double>(app->TickCount() - started), 120, 1);
        M().FDoubleOutcome = doWin;
        ASSERT_TRUE(UntilState(slot::dsClosed, 400));
        // The bonus (its stand-in), then the help pages.
        ASSERT_TRUE(Until([&] { return game->FHelp->Focused(); }, 40));
        game->EndDemo();
    }
}

// Over many deals through the screen: card values and suits in range, no two equal cards on the
// table, at most one joker, the dealer's suit never that of the deal before; the picked place shows
// the math's card.
TEST_F(KolvatDoubleTest, CardsOnTheTable) {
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
        ASSERT_TRUE(Until([&] { return game->Focused(); }));
    }
}

// The screen in its states: open cards show their faces at their places, the pick marker stands
// under the picked card, and the closing screen is black.
TEST_F(KolvatDoubleTest, ScreenShowsCardsAndMarker) {
    Risk(10);
    slot::TCards& cards = dbl->Cards();
    auto face = [&](int i) -> TDXBitmap& { return cards.Face(cards.Card(i).FValue, cards.Card(i).FSuit); };
    dbl->Redraw(true);
    EXPECT_EQ(cards.Card(0).X, 34);
    EXPECT_TRUE(Shows(face(0), 34, 112));
    EXPECT_FALSE(Shows(face(1), 160, 112));  // cards 1..4 are face down
    Force(doWin);
    Key('4');
    ASSERT_TRUE(UntilState(slot::dsOpenAll));
    dbl->Redraw(true);
    for (int i = 0; i < slot::TCards::count; ++i)
        EXPECT_TRUE(Shows(face(i), cards.Card(i).X, cards.Card(i).Y)) << "card " << i;
    EXPECT_EQ(cards.Card(3).X, 160 + 112 * 2);
    EXPECT_TRUE(Shows(*dbl->FPickMarker, 160 + 112 * 2, 272));
    EXPECT_FALSE(Shows(*dbl->FPickMarker, 160, 272));
    ASSERT_TRUE(UntilState(slot::dsDealing));
    Key(slot::kStart);  // nothing while dealing
    ASSERT_TRUE(UntilState(slot::dsPick));
    Key(slot::kStart);
    ASSERT_TRUE(UntilState(slot::dsClosed, 400));
    dbl->Redraw(true);
    for (int x : {10, 320, 630})
        for (int y : {10, 240, 470}) EXPECT_EQ(Pixel(x, y) & 0xFFFFFF, 0u);
}

// Many rounds with pure-chance draws, every win risked until lost or taken at a random moment: the
// controller's meters keep credit = in - out + won - bet, and agree with the math.
TEST_F(KolvatDoubleTest, MetersAfterManyRisks) {
    emulator->InsertCredit(0, 300);
    ASSERT_TRUE(Until([&] { return M().FCredit == 300; }, 500));
    RandSeed = 777;
    int risks = 0;
    for (int round = 0; round < 400 && risks < 60 && M().FCredit > 0; ++round) {
        ASSERT_EQ(game->State(), slot::gsIdle);
        Key(slot::kStart);
        ASSERT_TRUE(Until([&] {
            return game->State() == slot::gsIdle || game->State() == slot::gsTakeOrRisk;
        }, 3000));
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
    EXPECT_GE(risks, 20);
    ASSERT_TRUE(Drain());
    const std::vector<int32_t> cells = emulator->Meters(0);
    const int32_t in = cells[0], out = cells[1], credit = cells[2], won = cells[3], bet = cells[4];
    EXPECT_EQ(credit, in - out + won - bet);
    EXPECT_EQ(credit, M().FCredit);
    EXPECT_EQ(in, 300);
    EXPECT_GT(won, 0);
}

}  // namespace
