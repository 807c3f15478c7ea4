// The nine games' tables as loaded and their bonus rules.
#include <gtest/gtest.h>

#include "MathFixtures.h"
#include "games/fendor/Fendor_Math.h"
#include "games/lurra/Lurra_Math.h"
#include "games/pelunda/Pelunda_Math.h"
#include "games/pomaro/Pomaro_Math.h"
#include "games/yaskul/Yaskul_Math.h"

using mathtest::Game;

namespace {

// Folds one reel's symbols into a 32-bit FNV-1a hash in position order, a whole symbol per step
// rather than byte by byte. The expected hashes in the strip test hold only for this order and
// step. The product relies on unsigned arithmetic wrapping at 32 bits.
uint32_t StripHash(const TBaseMath& m, int reel) {
    uint32_t h = 2166136261u;
    for (int pos = 0; pos < math::strip_length; ++pos)
        h = (h ^ static_cast<uint32_t>(m.StripSymbol(reel, pos))) * 16777619u;
    return h;
}

}  // namespace

TEST(GameTables, RolesAndTableSizes) {
    // One row of expected figures per game; the row's place in the array is the game id. A feature
    // symbol of -1 means the game has that feature switched off. The wild_for text holds one
    // character per symbol the wild stands in for, with A for 10, B for 11 and so on.
    struct Roles {
        int symbols, wild, bonus, feature_b, feature_c, lines, pays, supers, extras, bonuses;
        const char* wild_for;
    };
    const Roles expected[games::game_count] = {
        {9, 2, 0, 0, 0, 9, 24, 9, 0, 50, "345678"},         {9, 2, 0, 0, 0, 9, 24, 0, 0, 9, "345678"},
        {9, 2, 0, 0, 0, 9, 24, 9, 0, 50, "345678"},         {9, 2, 0, 0, 0, 9, 24, 9, 0, 50, "345678"},
        {9, 2, 0, 0, 0, 9, 24, 9, 0, 50, "345678"},         {9, 3, 0, 1, 0, 9, 21, 9, 0, 50, "45678"},
        {14, 0, 1, -1, 2, 20, 47, 9, 11, 6, "3456789ABCD"}, {12, 0, 6, 0, 9, 15, 27, 1, 5, 5, "2457A8"},
        {9, 2, 0, -1, -1, 9, 24, 9, 0, 50, "345678"},
    };
    for (int id = 0; id < games::game_count; ++id) {
        auto m = Game(id);
        const Roles& e = expected[id];
        SCOPED_TRACE(games::Games()[static_cast<size_t>(id)].Name);
        EXPECT_EQ(m->FSymbolCount, e.symbols);
        EXPECT_EQ(m->FWild, e.wild);
        EXPECT_EQ(m->FBonusSymbol, e.bonus);
        EXPECT_EQ(m->FFeatureSymbolB, e.feature_b);
        EXPECT_EQ(m->FFeatureSymbolC, e.feature_c);
        EXPECT_EQ(m->FLineCount, e.lines);
        EXPECT_EQ(m->FPayCount, e.pays);
        EXPECT_EQ(m->FSuperCount, e.supers);
        EXPECT_EQ(m->FExtraCount, e.extras);
        EXPECT_EQ(m->FBonusCount, e.bonuses);
        std::string wild_for;
        // Runs to 14, the largest symbol count in the table, for the smaller games too. A flag set
        // beyond a nine-symbol game's own range would add a letter and fail the comparison.
        for (int s = 0; s < 14; ++s) {
            if (m->FWildFor[static_cast<size_t>(s)])
                wild_for += static_cast<char>(s < 10 ? '0' + s : 'A' + s - 10);
        }
        // The loop above yields symbols in rising order, and digits sort before capital letters,
        // so sorting lets the table list them in another order: game 7's "2457A8" becomes
        // "24578A".
        std::string sorted = e.wild_for;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(wild_for, sorted);
    }
}

TEST(GameTables, StripsAreTheFourStripSets) {
    // FNV-1a over each reel's 225 symbols, taken from the strip sets as written.
    const uint32_t set_a[5] = {0x69d27ebb, 0x1e3cbcc2, 0x1d044571, 0xb2da36b8, 0x53e671cc};
    const uint32_t set_5[5] = {0xb8268d48, 0x957d7b25, 0x28651726, 0x40829efe, 0xdf62899c};
    const uint32_t set_6[5] = {0xdf1cdac3, 0xe5c56ed5, 0x27576c17, 0x15c6717b, 0x4e1a7d4d};
    const uint32_t set_7[5] = {0xb9b8ffb6, 0x9b47f782, 0xbfd64372, 0x9de237a2, 0x163864dc};
    // Indexed by game id: games 0 to 4 and game 8 share one set, while games 5, 6 and 7 have their
    // own. A change to the shared strips therefore shows up in six games at once.
    const uint32_t* sets[games::game_count] = {set_a, set_a, set_a, set_a, set_a, set_5, set_6, set_7, set_a};
    for (int id = 0; id < games::game_count; ++id) {
        auto m = Game(id);
        for (int reel = 0; reel < 5; ++reel) {
            EXPECT_EQ(StripHash(*m, reel), sets[id][reel]) << "game " << id << " reel " << reel + 1;
        }
    }
}

TEST(GameTables, SpotChecksOfLinesAndPays) {
    auto lurra = Game(6);
    EXPECT_EQ(lurra->LineShape(19), (math::TLineShape{2, 0, 2, 0, 2}));
    EXPECT_EQ(lurra->PayEntry(46), (math::TPayEntry{13, 3, 5}));
    EXPECT_EQ(lurra->ExtraPrize(10), 0);
    auto yaskul = Game(7);
    EXPECT_EQ(yaskul->LineShape(14), (math::TLineShape{1, 1, 2, 1, 0}));
    EXPECT_EQ(yaskul->PayEntry(6), (math::TPayEntry{1, 5, 10000}));
    auto fendor = Game(5);
    EXPECT_EQ(fendor->PayEntry(3), (math::TPayEntry{3, 5, 1000}));
    auto pelunda = Game(1);
    EXPECT_EQ(pelunda->BonusPrize(3), 70);
}

// The total bet here is 9 lines x 1 = 9, so it counts as high against a threshold of 0 but not
// against 100. The same four bonus symbols give these games one life or none, while the base class
// gives two.
TEST(StandardBonus, LivesFollowTheHighBetAndTheReelsComeBack) {
    for (const int id : {0, 3}) {
        auto m = Game(id, 9, 1);
        m->Screen() = mathtest::Screen("00034 56780 34567");
        m->FHighBetIndex = 0;  // threshold 0: every bet is high
        m->BeginBonus();
        EXPECT_EQ(m->BonusLives, 1);
        m->FHighBetIndex = 20;  // threshold 100
        m->BeginBonus();
        EXPECT_EQ(m->BonusLives, 0);
    }
    // The base class is built directly, without a game class over it, so its own rule for lives is
    // what gets tested. It has no tables until ApplyConfig, and the bet and lines must be set by
    // hand.
    auto base = std::make_unique<TBaseMath>(nullptr, nullptr);
    base->ApplyConfig(*games::Games()[0].Math);
    base->FLineBet = 1;
    base->FPlayedLines = 9;
    base->Screen() = mathtest::Screen("00034 56780 34567");  // four bonus symbols: two lives
    // Five different positions, so that a reel restored from another reel's saved value would be
    // noticed. BeginBonus must come after this line, since the positions it finds are the ones
    // EndBonus brings back.
    base->FReelPos = {1, 2, 3, 4, 5};
    base->BeginBonus();
    EXPECT_EQ(base->BonusLives, 2);
    base->FReelPos = {9, 9, 9, 9, 9};
    base->FWin = 30;
    // Besides the reels, ending the bonus has to move the win of 30 to the credit and clear the
    // lives left over.
    base->EndBonus();
    EXPECT_EQ(base->FReelPos, (std::array<int32_t, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(base->FCredit, 30);
    EXPECT_EQ(base->BonusLives, 0);
}

TEST(StandardBonus, KeepChancesOfTheTableDraws) {
    // Game 0 keeps a bonus-table prize 1 in 2, or 1 in 3 at a high bet; game 4 keeps every super prize.
    struct Case {
        int game;
        int32_t high_bet_index;
        bool super;
        // Expected share of draws that leave a prize, before the prize limit takes its part.
        double kept;
    };
    // Index 20 puts the high-bet threshold at 100, above the total bet of 9; index 0 makes the
    // same bet high. Game 5 is expected to keep half its prizes even at a high bet.
    for (const Case c : {Case{0, 20, false, 0.5}, Case{0, 0, false, 1 / 3.0}, Case{0, 20, true, 1 / 3.0},
                         Case{4, 0, true, 1.0}, Case{5, 0, false, 0.5}}) {
        auto m = Game(c.game, 9, 1, 2024);
        m->FHighBetIndex = c.high_bet_index;
        int kept = 0;
        constexpr int draws = 6000;
        for (int i = 0; i < draws; ++i) {
            // Budget, pick count and slack are reset before the draw, so that earlier prizes
            // cannot change the chance being measured.
            m->FBonusBudget = 100000;
            m->FBonusPicks = 0;
            m->FSlack = 0;
            if (c.super) {
                m->DrawSuperPrize();
            } else {
                m->DrawBonusPrize();
            }
            kept += m->FPrizeIndex >= 0 ? 1 : 0;
        }
        // The prize limit itself empties some draws (at most about 15 in 256).
        const double share = static_cast<double>(kept) / draws;
        // With 6000 draws the sampling error at a share of 0.5 is about 0.0065, so a margin of
        // 0.03 is wide. The lower bound also allows 32 in 256 draws to be lost to the limit: for
        // 0.5 the accepted range is 0.4075 to 0.53.
        EXPECT_LE(share, c.kept + 0.03) << c.game << " " << c.high_bet_index << " " << c.super;
        EXPECT_GE(share, c.kept * (1 - 32.0 / 256) - 0.03)
            << c.game << " " << c.high_bet_index << " " << c.super;
    }
}

TEST(Pelunda, WheelEndAndTheThreeMatchCase) {
    auto m = std::make_unique<Pelunda::TMath>(nullptr, nullptr);
    m->FLineBet = 1;
    m->FPlayedLines = 9;
    m->Screen() = mathtest::Screen("45678 53335 67845");  // middle cells of reels 2..4 show 3
    m->FWheelPos = 0;  // the next turn (+1, +5) stops on position 6: symbol 3
    // The prize for symbol 3 is 70, and three matching middle cells make it 210. The result is in
    // units of the total bet; TakeBonusPrize does the multiplying, giving 70 x 9 x 3 = 1890
    // credits.
    EXPECT_EQ(m->WheelSpin(1000), 210);
    EXPECT_EQ(m->FPrizeIndex, 3);
    EXPECT_EQ(m->FWheelMatches, 3);
    m->FWheelEnd = false;
    m->TakeBonusPrize();
    EXPECT_EQ(m->FWin, 70 * 9 * 3);

    m->FWheelPos = 1;  // the next turn stops on position 7: the end symbol
    EXPECT_EQ(m->WheelSpin(1000), Pelunda::TMath::wheel_end);
    m->FWheelEnd = true;
    // Starts with one life so that its loss can be seen: the end symbol costs a life and leaves
    // the win untouched.
    m->BonusLives = 1;
    const int32_t win = m->FWin;
    m->TakeBonusPrize();
    EXPECT_EQ(m->BonusLives, 0);
    EXPECT_EQ(m->FWin, win);
}

TEST(Pelunda, AWheelTurnOverTheLimitLeavesNothingForTheNext) {
    auto m = std::make_unique<Pelunda::TMath>(nullptr, nullptr);
    m->FLineBet = 1;
    m->FPlayedLines = 9;
    // Middle cells of reels 2..4 show 3, 8, 8. From position 0 the wheel stops on 6 (symbol 3,
    // 70: over a limit of 69), then on 12 (symbol 8, two matches, 2 x 2 = 4).
    m->Screen() = mathtest::Screen("45678 53885 67845");
    m->FWheelPos = 0;
    // The rejected first turn had one match and the second has two. Had the first been carried
    // over, the match count would be 3 and the sum would include the 70, so the sum, the index and
    // the match count must all come from the last turn.
    EXPECT_EQ(m->WheelSpin(69), 4);
    EXPECT_EQ(m->FWheelPos, 12);
    EXPECT_EQ(m->FPrizeIndex, 8);
    EXPECT_EQ(m->FWheelMatches, 2);
    m->FWheelEnd = false;
    m->TakeBonusPrize();
    EXPECT_EQ(m->FWin, 4 * 9);  // the sum that was checked, times the total bet
}

TEST(Pelunda, DrawsRespinTheMiddleReelsOnly) {
    auto m = std::make_unique<Pelunda::TMath>(nullptr, nullptr);
    RandSeed = 5;
    m->FLineBet = 1;
    m->FPlayedLines = 9;
    m->DrawReels();
    m->BeginBonus();
    for (int i = 0; i < 300; ++i) {
        const auto before = m->FReelPos;
        // Copied by value, because Screen() gives access to the live screen, which the next draw
        // overwrites.
        const TScreen screen = m->Screen();
        m->DrawBonusPrize();
        EXPECT_EQ(m->FReelPos[0], before[0]);
        EXPECT_EQ(m->FReelPos[4], before[4]);
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(m->ScreenSymbol(row, 0), screen[static_cast<size_t>(row * 5)]);
            // The bottom row shows the reel position itself and the top row the one two further
            // on, wrapping at the strip's end. At position 224 the rows from top to bottom show 1,
            // 0 and 224.
            EXPECT_EQ(m->ScreenSymbol(row, 2), m->StripSymbol(2, (m->FReelPos[2] + 2 - row) % 225));
        }
        // Symbol 2 is this game's wild, which must not come out as a wheel prize.
        EXPECT_NE(m->FPrizeIndex, 2);
        if (m->FPrizeIndex == 0) {
            EXPECT_TRUE(m->FWheelEnd);
        }
        m->FBonusBudget = 1000;
    }
}

TEST(Fendor, NoMoreThanFourBoxPrizesInARow) {
    for (const bool demo : {false, true}) {
        auto m = std::make_unique<Fendor::TMath>(nullptr, nullptr);
        RandSeed = demo ? 3 : 4;
        m->FLineBet = 1;
        m->FPlayedLines = 9;
        m->FDemoMode = demo;
        m->BeginBoxBonus();
        int run = 0, longest = 0;
        bool saw_forced = false;
        for (int i = 0; i < 20000; ++i) {
            m->FBonusBudget = 100000;
            const int32_t streak = m->FBoxStreak;
            m->DrawBoxPrize();
            // The streak is read before the draw and again after it. When four prizes are already
            // behind it and the count still rises to 5, the draw must have come out empty.
            if (streak >= 4 && m->FBoxStreak >= 5) {
                EXPECT_EQ(m->FPrizeIndex, -1);
                saw_forced = true;
            }
            run = m->FPrizeIndex >= 0 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        // Exactly 4 proves two things: the cap held, and runs long enough to reach it did occur.
        // The run is counted from the prize index, independently of FBoxStreak.
        EXPECT_EQ(longest, 4);
        EXPECT_TRUE(saw_forced);
    }
}

TEST(Fendor, BoxesFillTheIndicatorsAndTheCounterCountsOutsideDemo) {
    auto m = std::make_unique<Fendor::TMath>(nullptr, nullptr);
    // Bet 2 on 5 lines makes a total bet of 10, the unit of the amounts below: the first box pays
    // 1 x 10, the third 3 x 10, and indicator 2 collects 4 x 10.
    m->FLineBet = 2;
    m->FPlayedLines = 5;
    m->FPrizeIndex = 0;  // box prize 1: indicator 2 gets one unit and 4 x 10 credits
    m->TakeBoxPrize();
    EXPECT_EQ(m->FWin, 10);
    EXPECT_EQ(m->GameByte(2), 1);
    EXPECT_EQ(m->GameValue(2), 40);
    m->FPrizeIndex = 2;  // box prize 3: indicator 0
    m->TakeBoxPrize();
    EXPECT_EQ(m->GameByte(0), 1);
    EXPECT_EQ(m->GameValue(0), 20);
    m->FPrizeIndex = 7;  // the indicator paid is the one named, whatever the last prize was
    m->CollectBox(2);
    EXPECT_EQ(m->FWin, 10 + 30 + 40);
    EXPECT_EQ(m->GameByte(2), 0);
    EXPECT_EQ(m->GameValue(2), 0);
    for (int i = 0; i < 9; ++i) m->CountGame();
    EXPECT_TRUE(m->GameCountHigh());
    m->FDemoMode = true;
    // In demo mode a reset leaves the counter at 9; only the second call, with demo off, brings it
    // to 0.
    m->ResetGameCount();
    EXPECT_EQ(m->FGameCounter, 9);
    m->FDemoMode = false;
    m->ResetGameCount();
    EXPECT_EQ(m->FGameCounter, 0);
}

TEST(GuessBonus, OnlyTheHiddenPickPays) {
    for (const int id : {6, 7}) {
        auto m = Game(id, 1, 3, 77);
        m->BeginBonus();
        EXPECT_EQ(m->BonusLives, 0);
        // The two classes declare the hidden pick separately, hence the casts. It is read once
        // after BeginBonus, and the guesses below rely on it staying the same throughout the
        // bonus.
        const int32_t hidden = id == 6 ? static_cast<Lurra::TMath&>(*m).FHiddenPick
                                       : static_cast<Yaskul::TMath&>(*m).FHiddenPick;
        int hits = 0;
        for (int i = 0; i < 300; ++i) {
            m->FBonusBudget = 1000;
            const int32_t win = m->FWin;
            m->DrawBonusPrize();
            EXPECT_GE(m->FPrizeIndex, 0);  // outside demo a guess is never empty
            m->TakeBonusPrize();
            if (m->FPrizeIndex == hidden) {
                ++hits;
                EXPECT_EQ(m->FWin, win + m->BonusPrize(hidden) * 3);
            } else {
                EXPECT_EQ(m->FWin, win);
            }
        }
        // An even choice among game 6's six prizes or game 7's five would hit about 50 or 60 times
        // in 300. Requiring more than 100 shows that the draw favours the hidden pick.
        EXPECT_GT(hits, 300 / 3);
    }
}

TEST(Lurra, ExtraAndSuperPrizesAddToTheWinAtOnce) {
    auto m = std::make_unique<Lurra::TMath>(nullptr, nullptr);
    RandSeed = 8;
    m->FLineBet = 1;
    m->FPlayedLines = 20;
    int empties = 0;
    for (int i = 0; i < 1000; ++i) {
        m->FBonusBudget = 1000;
        const int32_t win = m->FWin;
        m->DrawExtraPrize();
        // The draw itself adds the prize, with no separate call to take it. An empty draw has an
        // index of its own rather than -1, so the same lookup serves it too. The factor 20 is the
        // total bet.
        EXPECT_EQ(m->FWin, win + m->ExtraPrize(m->FPrizeIndex) * 20);
        empties += m->FPrizeIndex == Lurra::TMath::empty_extra_index ? 1 : 0;
        const int32_t before = m->FWin;
        m->DrawSuperPrizeNow();
        EXPECT_EQ(m->FWin, before + m->SuperPrize(m->FPrizeIndex) * 20);
    }
    EXPECT_GT(empties, 50);
    m->CollectBonusWin();
    EXPECT_EQ(m->FWin, 0);
    EXPECT_GT(m->FCredit, 0);
}

TEST(Yaskul, SecondStageDrawEndsTheBonus) {
    auto m = Game(7, 15, 1, 21);
    m->BeginBonus();
    int prizes = 0, misses = 0;
    for (int i = 0; i < 3000; ++i) {
        m->FBonusBudget = 1000;
        m->DrawSuperPrize();
        (m->FPrizeIndex < 0 ? misses : prizes) += 1;
    }
    // Game 7 has a single super prize, so a draw gives either that or -1. Misses must outnumber
    // prizes, yet prizes must still occur.
    EXPECT_GT(misses, prizes);
    EXPECT_GT(prizes, 0);
    m->FBonusBudget = 10;  // the single prize (50) exceeds any limit of this budget
    for (int i = 0; i < 100; ++i) {
        m->DrawSuperPrize();
        EXPECT_EQ(m->FPrizeIndex, -1);
    }
}

TEST(Pomaro, BudgetNeverBelowZero) {
    // Find a draw whose prize exceeds the budget: game 8 stops at 0, game 2 goes negative.
    bool seen = false;
    // Whether a prize exceeds the budget depends on the seed, so seeds are tried until game 8
    // shows such a draw. Game 8 comes first in the inner loop, and game 2 is still run on that
    // last seed before the search stops.
    for (uint32_t seed = 1; seed < 5000 && !seen; ++seed) {
        for (const int id : {8, 2}) {
            auto m = Game(id, 9, 1, seed);
            m->FBonusBudget = 27;
            m->FBonusPicks = 0;
            m->DrawBonusPrize();
            if (m->FPrizeIndex >= 0 && m->BonusPrize(m->FPrizeIndex) > 27) {
                if (id == 8) {
                    EXPECT_EQ(m->FBonusBudget, 0);
                    seen = true;
                } else {
                    EXPECT_LT(m->FBonusBudget, 0);
                }
            }
        }
    }
    // Without this the test would pass even if no seed had produced a prize above 27.
    EXPECT_TRUE(seen);
    // The first super prize (50) above the limit: no draw at all.
    auto m = Game(8, 9, 1, 3);
    for (int i = 0; i < 100; ++i) {
        // Set again before the draw, so that all 100 draws face a budget below the prize of 50.
        m->FBonusBudget = 20;
        m->DrawSuperPrize();
        EXPECT_EQ(m->FPrizeIndex, -1);
    }
}
