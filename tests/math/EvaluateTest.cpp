// Win evaluation: runs from both ends, the wild rules, which run stands, the order and number of
// the wins, the win cells and the screen-wide flags.
#include <gtest/gtest.h>

#include "MathFixtures.h"
#include "bench/ReferenceEval.h"
#include "engine/Errors.h"
#include "math/Random.h"

using mathtest::Game;
using mathtest::Screen;

namespace {

TSpinResult Eval(TBaseMath& m, const std::string& screen) {
    TSpinResult r;
    m.Evaluate(Screen(screen), r);
    return r;
}

std::string Cells(const TSpinResult& r) {
    std::string s;
    for (size_t i = 0; i < r.WinCells.size(); ++i)
        s += (i % 5 == 0 && i ? " " : "") + std::to_string(r.WinCells[i]);
    return s;
}

}  // namespace

TEST(Evaluate, LeadingWildsAgainstFiveOfTheSymbolTheyStandFor) {
    // Middle row: wild, wild, wild, 7, 7. Left: three wilds (100); right: five 7s (20).
    auto m = Game(0, 1);
    const auto r = Eval(*m, "34567 22277 45683");
    ASSERT_EQ(r.WinCount, 1);
    EXPECT_EQ(r.WinLines[0], 0);
    EXPECT_EQ(r.WinEntries[0], 5);  // symbol 2, count 3
    EXPECT_EQ(r.Win, 100);
    EXPECT_EQ(Cells(r), "00000 11100 00000");
}

TEST(Evaluate, RightRunStandsOnlyWhenItPaysMore) {
    struct Case {
        const char* middle;
        int32_t win;
        const char* cells;
    };
    const Case cases[] = {
        {"88838", 2, "11100"},    // left three 8s, right one 8
        {"83333", 100, "01111"},  // right four 3s beat one 8
        {"33833", 0, "00000"},    // two and two: nothing pays
        {"84448", 0, "00000"},    // three 4s in the middle are no run from either end
        {"22218", 100, "11100"},  // wilds followed by a symbol they do not stand for pay as wilds
        {"56222", 100, "00111"},  // trailing wilds: right run of three wilds beats one 5
        {"25552", 100, "11111"},  // a wild at each end: five 5s from either side, the left stands
    };
    for (const Case& c : cases) {
        auto m = Game(0, 1);
        const std::string screen = std::string("01010 ") + c.middle + " 10101";
        const auto r = Eval(*m, screen);
        SCOPED_TRACE(c.middle);
        EXPECT_EQ(r.Win, c.win);
        EXPECT_EQ(Cells(r).substr(6, 5), c.cells);
    }
}

TEST(Evaluate, WildTakesTheFirstRealSymbolOnlyWithinTheFirstThreeReels) {
    auto m = Game(0, 1);
    // Three wilds then a 3 on reel 4: the run is three wilds (100), not four 3s (100 as well but
    // entry 7); the wilds' own entry 5 is listed.
    auto r = Eval(*m, "01010 22234 10101");
    ASSERT_EQ(r.WinCount, 1);
    EXPECT_EQ(r.WinEntries[0], 5);
    // Two wilds then a 3: the run becomes 3s and continues over a further wild.
    r = Eval(*m, "01010 22323 10101");
    ASSERT_EQ(r.WinCount, 1);
    EXPECT_EQ(r.WinEntries[0], 6);  // five 3s
    EXPECT_EQ(r.Win, 500);
}

TEST(Evaluate, TwoOfAKindPaysOnlyWhereThePayTableHasIt) {
    struct Case {
        int game;
        const char* screen;
        int32_t win;
    };
    const Case cases[] = {
        {0, "34567 11345 45683", 0},   // game 0: no count-2 entries
        {6, "34567 00145 45683", 10},  // game 6: two wilds pay 10 (1 is no symbol they stand in for)
        {6, "34567 44356 45683", 2},  {6, "34567 55346 45683", 0},  // game 6 pays two only for 0..4
        {7, "34567 11345 45683", 10},                               // game 7: two 1s pay 10
        {7, "34567 88345 45683", 2},  {7, "34567 77345 45683", 0},
    };
    for (const Case& c : cases) {
        auto m = Game(c.game, 1);
        SCOPED_TRACE(std::to_string(c.game) + " " + c.screen);
        EXPECT_EQ(Eval(*m, c.screen).Win, c.win);
    }
}

TEST(Evaluate, PlayedLinesLimitWinsAndCells) {
    // Line 2 (top row) wins with five 8s; line 1 (middle) wins three 7s.
    auto m = Game(0, 1);
    auto r = Eval(*m, "88888 77734 34563");
    EXPECT_EQ(r.WinCount, 1);
    EXPECT_EQ(r.Win, 3);
    EXPECT_EQ(Cells(r), "00000 11100 00000");
    m->FPlayedLines = 2;
    m->FLineBet = 5;
    r = Eval(*m, "88888 77734 34563");
    ASSERT_EQ(r.WinCount, 2);
    // Listed in pay-table order: five 8s (entry 21) come after three 7s (entry 20).
    EXPECT_EQ(r.WinLines[0], 0);
    EXPECT_EQ(r.WinEntries[0], 20);
    EXPECT_EQ(r.WinLines[1], 1);
    EXPECT_EQ(r.WinEntries[1], 21);
    EXPECT_EQ(r.Win, (3 + 10) * 5);
    EXPECT_EQ(Cells(r), "11111 11100 00000");
}

TEST(Evaluate, WinsAreListedInPayTableOrderThenLineOrderAtMostTwenty) {
    // Every cell wild on game 6: all 20 lines pay five wilds.
    auto m = Game(6, 20);
    auto r = Eval(*m, "00000 00000 00000");
    ASSERT_EQ(r.WinCount, 20);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(r.WinLines[static_cast<size_t>(i)], i);
    EXPECT_EQ(r.Win, 20 * 10000);
    // Lines 1 and 2 pay five 3s (entry 12), line 3 five wilds (entry 0): entry order first.
    m->FPlayedLines = 3;
    r = Eval(*m, "33333 33333 00000");
    ASSERT_EQ(r.WinCount, 3);
    EXPECT_EQ(r.WinLines[0], 2);
    EXPECT_EQ(r.WinEntries[0], 0);
    EXPECT_EQ(r.WinLines[1], 0);
    EXPECT_EQ(r.WinLines[2], 1);
    EXPECT_EQ(r.WinEntries[2], 12);
}

TEST(Evaluate, FlagsCountTheWholeScreenRegardlessOfLines) {
    struct Case {
        int game;
        const char* screen;
        bool bonus, two_bonus, feature_b, feature_c;
    };
    const Case cases[] = {
        {0, "03456 78345 67034", false, true, false, false},  // two bonus symbols
        {0, "03456 78345 67030", true, false, true, true},    // three: B and C share symbol 0 in game 0
        {5, "01456 71345 67134", false, false, true, false},  // game 5: three of feature B (1)
        {6, "12345 67181 92A2B", true, false, false, true},   // game 6: bonus 1, feature C 2
        {8, "03456 78345 67030", true, false, false, false},  // game 8: B and C off
    };
    for (const Case& c : cases) {
        auto m = Game(c.game, 1);
        SCOPED_TRACE(std::to_string(c.game) + " " + c.screen);
        const auto r = Eval(*m, c.screen);
        EXPECT_EQ(r.Bonus, c.bonus);
        EXPECT_EQ(r.TwoBonus, c.two_bonus);
        EXPECT_EQ(r.FeatureB, c.feature_b);
        EXPECT_EQ(r.FeatureC, c.feature_c);
    }
}

TEST(Evaluate, SymbolsOutsideTheGamesRangeFollowTheSameRules) {
    // Symbol 12 on a nine-symbol game: no entry, and it breaks runs like any other symbol.
    auto m = Game(0, 1);
    EXPECT_EQ(Eval(*m, "34567 888C8 45683").Win, 2);
    EXPECT_EQ(Eval(*m, "34567 CCCCC 45683").Win, 0);
}

TEST(Evaluate, Game7PayEntriesForSymbol10NeverPayInASpin) {
    auto m = Game(7, 15);
    for (int reel = 0; reel < math::reel_count; ++reel) {
        for (int pos = 0; pos < math::strip_length; ++pos) EXPECT_NE(m->StripSymbol(reel, pos), 10);
    }
    EXPECT_EQ(m->PayLookup(10, 5), 200);
}

TEST(Evaluate, ApplyingAResultSetsTheFlagBits) {
    auto m = Game(0, 9);
    TSpinResult r;
    m->Evaluate(Screen("03456 22245 67030"), r);
    m->ApplyResult(r);
    EXPECT_TRUE(m->HasFlag(rfLineWin));
    EXPECT_TRUE(m->HasFlag(rfBonus));
    EXPECT_TRUE(m->HasFlag(rfFeatureB));
    EXPECT_FALSE(m->HasFlag(rfTwoBonus));
    EXPECT_TRUE(m->HasFlag(rfFeatureC));
    EXPECT_EQ(m->FWin, r.Win);
    EXPECT_EQ(m->WinLine(0), r.WinLines[0]);
    EXPECT_THROW(m->WinLine(100), ERangeError);
    EXPECT_THROW(m->ScreenSymbol(3, 0), ERangeError);
}

namespace {

bool SameResult(const TSpinResult& a, const TSpinResult& b) {
    return a.Screen == b.Screen && a.WinCells == b.WinCells && a.WinCount == b.WinCount &&
           a.WinLines == b.WinLines && a.WinEntries == b.WinEntries && a.Win == b.Win && a.Bonus == b.Bonus &&
           a.FeatureB == b.FeatureB && a.TwoBonus == b.TwoBonus && a.FeatureC == b.FeatureC;
}

}  // namespace

TEST(Evaluate, EqualsTheRuleByRuleReferenceOnRandomScreens) {
    // Screens of every game at several line counts: uniform over the game's symbols, crowded with
    // wilds and one symbol (many wins, more than 20 on 20 lines), and with symbols the game does
    // not have.
    for (const auto& game : games::Games()) {
        auto m = Game(game.Id, 1, 3, 777 + static_cast<uint32_t>(game.Id));
        const int32_t n = m->FSymbolCount;
        for (const int32_t lines : {1, 5, 9, m->FLineCount}) {
            m->FPlayedLines = std::min(lines, m->FLineCount);
            for (int k = 0; k < 3000; ++k) {
                TScreen screen{};
                const int kind = k % 3;
                const int32_t crowd = Random(n);
                for (auto& cell : screen) {
                    if (kind == 0) cell = static_cast<uint8_t>(Random(n));
                    if (kind == 1) {
                        const int32_t r = Random(10);
                        cell = static_cast<uint8_t>(r < 4 ? m->FWild : r < 8 ? crowd : Random(n));
                    }
                    if (kind == 2)
                        cell = static_cast<uint8_t>(Random(4) == 0 ? n + Random(256 - n) : Random(n));
                }
                TSpinResult fast, ref;
                m->Evaluate(screen, fast);
                reference::Evaluate(*m, screen, ref);
                ASSERT_TRUE(SameResult(fast, ref)) << game.Name << ", " << lines << " lines, screen " << k;
            }
        }
    }
}
