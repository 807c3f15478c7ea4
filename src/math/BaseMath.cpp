/*
 * Holds the money, settings, tables and side games of a reel game: credits and limits, pay and
 * prize tables, the double-up and the bonus. ApplyConfig fills the tables through setters that
 * check their input, and those that affect line wins drop the cached evaluation, which the win
 * list readers rebuild on demand. Draw methods leave their result in FPrizeIndex, where -1 means
 * no prize, and the matching Take method turns it into FWin or a lost life. Much of the round code
 * tests FDemoMode before saving and PlainDraws before choosing how to draw. A bonus runs from a
 * Begin method through pairs of draw and take to EndBonus, which collects FWin.
 */
#include "math/BaseMath.h"

#include <algorithm>

#include "engine/Errors.h"
#include "math/Evaluation.h"
#include "math/Random.h"

using math::cell_count;
using math::reel_count;
using math::strip_length;

namespace {

constexpr std::array<int32_t, 5> bank_percents{75, 80, 85, 90, 95};
// Shared by the credit and double-up limits. CreditLimit and DoubleLimit test their index against
// a literal 7, so a change in the number of entries must be made there too.
constexpr std::array<int32_t, 7> money_limits{10000, 20000, 30000, 40000, 50000, 100000, 200000};
// A pending win above this found at start-up is dropped, not credited.
constexpr int32_t max_recovered_win = 100000;
// Inclusive: a win of exactly 325000 still leaves IsPlayable true, 325001 does not.
constexpr int32_t max_playable_win = 325000;

}  // namespace

TBaseMath::TBaseMath(TGameModule* owner, TIOManager* io) : FOwner(owner), FIO(io) {
    Randomize();
    ConnectIO();
}

// Each count is set before its entries, and entries of an earlier, longer table stay stored behind
// the new count. PayLookup and PrizeTable stop at the count, so they do not see them.
void TBaseMath::ApplyConfig(const math::TMathConfig& config) {
    FSymbolCount = config.SymbolCount;
    FWild = config.Wild;
    // SetWildFor changes one symbol at a time, so without this reset the substitutions of the
    // previous configuration would remain beside the new ones.
    FWildFor.reset();
    for (const uint8_t s : config.WildFor) SetWildFor(s, true);
    FBonusSymbol = config.BonusSymbol;
    FFeatureSymbolB = config.FeatureSymbolB;
    FFeatureSymbolC = config.FeatureSymbolC;
    SetLineCount(static_cast<int32_t>(config.Lines.size()));
    for (size_t i = 0; i < config.Lines.size(); ++i) SetLineShape(static_cast<int>(i), config.Lines[i]);
    SetPayCount(static_cast<int32_t>(config.PayTable.size()));
    for (size_t i = 0; i < config.PayTable.size(); ++i) SetPayEntry(static_cast<int>(i), config.PayTable[i]);
    SetSuperCount(static_cast<int32_t>(config.SuperPrizes.size()));
    for (size_t i = 0; i < config.SuperPrizes.size(); ++i)
        SetSuperPrize(static_cast<int>(i), config.SuperPrizes[i]);
    SetExtraCount(static_cast<int32_t>(config.ExtraPrizes.size()));
    for (size_t i = 0; i < config.ExtraPrizes.size(); ++i)
        SetExtraPrize(static_cast<int>(i), config.ExtraPrizes[i]);
    SetBonusCount(static_cast<int32_t>(config.BonusPrizes.size()));
    for (size_t i = 0; i < config.BonusPrizes.size(); ++i)
        SetBonusPrize(static_cast<int>(i), config.BonusPrizes[i]);
    // Strips are optional: a null pointer keeps the strips already loaded.
    if (config.Strips != nullptr) {
        for (int reel = 0; reel < reel_count; ++reel) {
            for (int pos = 0; pos < strip_length; ++pos) {
                SetStripSymbol(reel, pos,
                               (*config.Strips)[static_cast<size_t>(reel)][static_cast<size_t>(pos)]);
            }
        }
    }
    InvalidateEval();
}

// Credits nothing itself: the amount goes to the handler, and with no handler set it has no effect
// here.
void TBaseMath::CreditIn(int32_t amount) {
    if (OnCreditIn) OnCreditIn(amount);
}

void TBaseMath::CashOutRequest(int32_t index) {
    if (OnCashOutRequest) OnCashOutRequest(index);
}

// Maps a cell number to its field by reference, so a caller can read or write the field through
// it. Cells 13 to 15 are the three game values, and any higher index that passes the check is the
// packed FGameBytes.
int32_t& TBaseMath::MeterCell(int i) {
    CheckIndex(i, meter_cell_count, "meter cell");
    switch (i) {
        case 0:
            return FTotalIn;
        case 1:
            return FTotalOut;
        case 2:
            return FCredit;
        case 3:
            return FTotalWon;
        case 4:
            return FTotalBet;
        case 5:
            return FPendingWin;
        case 6:
            return FCountedIn;
        case 7:
            return FCountedOut;
        case 8:
            return FCreditLimitIndex;
        case 9:
            return FDoubleLimitIndex;
        case 10:
            return FPercentIndex;
        case 11:
            return FHighBetIndex;
        case 12:
            return FGameCounter;
        case 13:
        case 14:
        case 15:
            return FGameValues[static_cast<size_t>(i - 13)];
        default:
            return FGameBytes;
    }
}

// ---- Money ----

void TBaseMath::AddCredit(int32_t count) {
    // Count is in credit-in units. With a multiplier of 10, a count of 5 adds 50 to the credit and
    // to both incoming meters, which must move by the same amount before the save.
    const int32_t n = count * DenomMultiplier();
    FCredit += n;
    math::MeterAdd(FTotalIn, n);
    math::MeterAdd(FCountedIn, n);
    Save();
}

void TBaseMath::SaveRound() {
    if (!FDemoMode) Save();
}

// Changes memory only: FPendingWin is left alone and nothing is saved, so the caller decides when
// the cleared state is stored.
void TBaseMath::ClearWin() {
    FFlags = 0;
    FWin = 0;
}

void TBaseMath::RecoverPendingWin() {
    // Damaged settings or meters stop the recovery before anything is changed, so the pending win
    // stays in place.
    if (!IsPlayable()) return;
    // A pending win out of range (above the recovery limit, or negative from a damaged memory)
    // is dropped rather than credited or debited.
    FWin = FPendingWin > max_recovered_win || FPendingWin < 0 ? 0 : FPendingWin;
    // CollectWin works on FWin, so the pending amount has to be moved there first. Both fields are
    // then cleared before the save, otherwise the next recovery would credit the same win again.
    CollectWin();
    FWin = 0;
    FPendingWin = 0;
    Save();
}

// ---- Checks and settings ----

int32_t TBaseMath::CreditLimit() const {
    // An index outside 0..6 gives -1, which CreditLimitReached reads as no limit. Index 2 gives
    // 30000, and a credit of exactly 30000 already counts as reached.
    return FCreditLimitIndex >= 0 && FCreditLimitIndex < 7
               ? money_limits[static_cast<size_t>(FCreditLimitIndex)]
               : -1;
}

int32_t TBaseMath::DoubleLimit() const {
    return FDoubleLimitIndex >= 0 && FDoubleLimitIndex < 7
               ? money_limits[static_cast<size_t>(FDoubleLimitIndex)]
               : -1;
}

bool TBaseMath::CreditLimitReached() const { return CreditLimit() >= 0 && FCredit >= CreditLimit(); }

// Compares the win on the table, not the credit, and likewise treats -1 as no limit.
bool TBaseMath::DoubleLimitReached() const { return DoubleLimit() >= 0 && FWin >= DoubleLimit(); }

int32_t TBaseMath::HighBetThreshold() const {
    // Steps of 5: index 4 gives 20, so IsHighBet is true from a total bet of 20 upwards. Index 0
    // or an index out of range gives 0, which every bet of 0 or more meets.
    return FHighBetIndex >= 0 && FHighBetIndex <= 20 ? FHighBetIndex * 5 : 0;
}

bool TBaseMath::IsHighBet() const { return TotalBet() >= HighBetThreshold(); }

// Index 0 to 48 stands for a bet of 1 to 49, and anything else falls back to 1. MaxBet is offset
// by one more, so equal indexes still leave the maximum above the minimum.
int32_t TBaseMath::MinBet() const { return FMinBetIndex >= 0 && FMinBetIndex <= 48 ? FMinBetIndex + 1 : 1; }

int32_t TBaseMath::MaxBet() const { return FMaxBetIndex >= 0 && FMaxBetIndex <= 48 ? FMaxBetIndex + 2 : 2; }

int32_t TBaseMath::BankPercent() const {
    return math::regulation::EntryOrFirst(bank_percents, FPercentIndex);
}

// Apart from FDenomIndex, each index range admits one value past the last regular setting: 7 for
// the two limits means no limit, 21 for the high bet gives threshold 0, and 49 for the bets gives
// their fallback. Narrowing a range would make terminals with that setting unplayable.
bool TBaseMath::IsPlayable() const {
    const auto in = [](int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; };
    // A negative credit is a damaged memory like any other negative meter: played on, it would
    // swallow the next credit-in. A demonstration's win is no money and never saved, so however
    // large it grows it cannot lock the terminal.
    return FBank >= 0 && FTotalIn >= 0 && FTotalOut >= 0 && FPayback >= 0 && FTotalWon >= 0 &&
           FTotalBet >= 0 && FCredit >= 0 && (FDemoMode || FWin <= max_playable_win) &&
           in(FCreditLimitIndex, 0, 7) &&
           in(FDoubleLimitIndex, 0, 7) && in(FPercentIndex, 0, 5) && in(FHighBetIndex, 0, 21) &&
           in(FDenomIndex, 0, 1) && in(FMinBetIndex, 0, 49) && in(FMaxBetIndex, 0, 49);
}

// ---- Tables ----

int32_t TBaseMath::WinLine(int i) const {
    CheckIndex(i, table_capacity, "win line");
    // The win list is built on demand, so it must be brought up to date before the array is read.
    // The index is checked against the capacity, not against the number of wins.
    MakeWinList();
    return FWinLines[static_cast<size_t>(i)];
}

int32_t TBaseMath::WinEntry(int i) const {
    CheckIndex(i, table_capacity, "win entry");
    MakeWinList();
    return FWinEntries[static_cast<size_t>(i)];
}

math::TPayEntry TBaseMath::PayEntry(int i) const {
    CheckIndex(i, table_capacity, "pay entry");
    return FPayTable[static_cast<size_t>(i)];
}

// Scans in table order, so the first of two entries with the same symbol and count decides. -1
// means no entry, which keeps it distinct from an entry whose multiplier is 0.
int32_t TBaseMath::PayLookup(int32_t symbol, int32_t count) const {
    for (int32_t i = 0; i < FPayCount; ++i) {
        const auto& e = FPayTable[static_cast<size_t>(i)];
        if (e.Symbol == symbol && e.Count == count) return e.Multiplier;
    }
    return -1;
}

math::TLineShape TBaseMath::LineShape(int i) const {
    CheckIndex(i, table_capacity, "line");
    return FLineShapes[static_cast<size_t>(i)];
}

void TBaseMath::SetLineShape(int i, const math::TLineShape& shape) {
    CheckIndex(i, table_capacity, "line");
    // All rows are checked before the shape is stored, so a shape with one bad row does not
    // replace the old one.
    for (const uint8_t row : shape) CheckIndex(row, math::row_count, "screen row");
    FLineShapes[static_cast<size_t>(i)] = shape;
    InvalidateEval();
}

void TBaseMath::SetPayEntry(int i, const math::TPayEntry& entry) {
    CheckIndex(i, table_capacity, "pay entry");
    FPayTable[static_cast<size_t>(i)] = entry;
    InvalidateEval();
}

int32_t TBaseMath::SuperPrize(int i) const {
    CheckIndex(i, table_capacity, "super prize");
    return FSuperPrizes[static_cast<size_t>(i)];
}

// Unlike SetPayEntry, the prize setters leave the cached line evaluation in place.
void TBaseMath::SetSuperPrize(int i, int32_t v) {
    CheckIndex(i, table_capacity, "super prize");
    FSuperPrizes[static_cast<size_t>(i)] = v;
}

int32_t TBaseMath::BonusPrize(int i) const {
    CheckIndex(i, table_capacity, "bonus prize");
    return FBonusPrizes[static_cast<size_t>(i)];
}

void TBaseMath::SetBonusPrize(int i, int32_t v) {
    CheckIndex(i, table_capacity, "bonus prize");
    FBonusPrizes[static_cast<size_t>(i)] = v;
}

int32_t TBaseMath::ExtraPrize(int i) const {
    CheckIndex(i, table_capacity, "extra prize");
    return FExtraPrizes[static_cast<size_t>(i)];
}

void TBaseMath::SetExtraPrize(int i, int32_t v) {
    CheckIndex(i, table_capacity, "extra prize");
    FExtraPrizes[static_cast<size_t>(i)] = v;
}

int32_t TBaseMath::StripSymbol(int reel, int position) const {
    CheckIndex(reel, reel_count, "reel");
    CheckIndex(position, strip_length, "strip position");
    return FStrips[static_cast<size_t>(reel)][static_cast<size_t>(position)];
}

void TBaseMath::SetStripSymbol(int reel, int position, int32_t symbol) {
    CheckIndex(reel, reel_count, "reel");
    CheckIndex(position, strip_length, "strip position");
    // Symbols are stored in one byte, so the limit of 256 keeps the cast below from wrapping a
    // larger number onto another symbol.
    CheckIndex(symbol, 256, "symbol");
    FStrips[static_cast<size_t>(reel)][static_cast<size_t>(position)] = static_cast<uint8_t>(symbol);
    InvalidateEval();
}

void TBaseMath::SetLineCount(int32_t count) {
    // The bound is one above the capacity because a count, unlike an index, may equal it: 0 to
    // table_capacity are valid.
    CheckIndex(count, table_capacity + 1, "line count");
    FLineCount = count;
    InvalidateEval();
}

void TBaseMath::SetPayCount(int32_t count) {
    CheckIndex(count, table_capacity + 1, "pay count");
    FPayCount = count;
    InvalidateEval();
}

void TBaseMath::SetSuperCount(int32_t count) {
    CheckIndex(count, table_capacity + 1, "super count");
    FSuperCount = count;
}

void TBaseMath::SetExtraCount(int32_t count) {
    CheckIndex(count, table_capacity + 1, "extra count");
    FExtraCount = count;
}

void TBaseMath::SetBonusCount(int32_t count) {
    CheckIndex(count, table_capacity + 1, "bonus count");
    FBonusCount = count;
}

void TBaseMath::SetWildFor(int32_t symbol, bool on) {
    CheckIndex(symbol, 256, "symbol");
    FWildFor.set(static_cast<size_t>(symbol), on);
    InvalidateEval();
}

int32_t TBaseMath::ScreenSymbol(int row, int reel) const {
    CheckIndex(row, math::row_count, "screen row");
    CheckIndex(reel, reel_count, "reel");
    return Screen()[math::Cell(row, reel)];
}

int32_t TBaseMath::GameValue(int k) const {
    CheckIndex(k, 3, "game value");
    return FGameValues[static_cast<size_t>(k)];
}

void TBaseMath::SetGameValue(int k, int32_t v) {
    CheckIndex(k, 3, "game value");
    FGameValues[static_cast<size_t>(k)] = v;
}

int32_t TBaseMath::GameByte(int k) const {
    CheckIndex(k, 3, "game byte");
    // Three bytes share one 32-bit field, byte k starting at bit 8 * k. With FGameBytes
    // 0x00030405, byte 0 is 5, byte 1 is 4 and byte 2 is 3.
    return static_cast<int32_t>((static_cast<uint32_t>(FGameBytes) >> (8 * k)) & 0xFFu);
}

void TBaseMath::SetGameByte(int k, int32_t v) {
    CheckIndex(k, 3, "game byte");
    const uint32_t shift = 8u * static_cast<uint32_t>(k);
    // Clears the target byte and then inserts the new one, leaving the others as they were:
    // setting byte 1 of 0x00030405 to 0x12 gives 0x00031205. Only the low 8 bits of v are kept.
    uint32_t bytes = static_cast<uint32_t>(FGameBytes) & ~(0xFFu << shift);
    bytes |= (static_cast<uint32_t>(v) & 0xFFu) << shift;
    FGameBytes = static_cast<int32_t>(bytes);
}

// ---- Double-up ----

void TBaseMath::DealDouble() {
    if (PlainDraws()) {
        FDealerCard = Random(13) + 2;
        FPlayerCard = Random(14) + 2;
    } else {
        const bool win = DecideDouble();
        int32_t d = Random(13) + 2;
        if (win) {
            // A high dealer card leaves few ranks above it, so it is sometimes replaced by one
            // from 2 to 10. The chance grows with the rank: 24 in 256 for 11, 96 in 256 for 14.
            if (d > 10 && Random(256) < (d - 10) * 24) d = Random(9) + 2;
            // Gives the dealer's own rank and the joker one chance each and every rank between
            // them two. For d = 10, s is 10: r = 0 gives 10, a tie, 1 and 2 give 11, 7 and 8 give
            // 14, and 9 gives the joker.
            const int32_t s = (15 - d) * 2;
            const int32_t r = Random(s);
            FPlayerCard = r == s - 1 ? joker : (r + 1) / 2 + d;
        } else {
            // The mirror case: a low dealer card is replaced by one from 6 to 14, with a chance of
            // 192 in 256 for 2 and 48 in 256 for 5.
            if (d < 6 && Random(256) < (6 - d) * 48) d = Random(9) + 6;
            // Every rank below the dealer's has two chances and the dealer's own has one. For d =
            // 6 the draw is 0 to 8, so the player gets 2 to 5 twice as often as 6, which ties.
            FPlayerCard = Random(2 * d - 3) / 2 + 2;
        }
        FDealerCard = d;
    }
    // The outcome is read from the cards rather than from DecideDouble, because either direction
    // can still end in a tie.
    FDoubleOutcome = FPlayerCard > FDealerCard ? doWin : FPlayerCard < FDealerCard ? doLose : doTie;

    // Suits are redrawn until the dealer's differs from that of the previous deal and two cards of
    // equal rank do not share a suit, which would put the same card on the table twice.
    do {
        FDealerSuit = Random(4);
        FPlayerSuit = Random(4);
    } while ((FPlayerCard == FDealerCard && FPlayerSuit == FDealerSuit) || FDealerSuit == FLastDealerSuit);
    FLastDealerSuit = FDealerSuit;

    const bool joker_on_table = FPlayerCard == joker || FDealerCard == joker;
    for (;;) {
        // At most one joker may lie on the table: once the player or one of the four cards has it,
        // later draws use 13 ranks instead of 14.
        bool jokers_allowed = FPlayerCard != joker;
        for (size_t i = 0; i < 4; ++i) {
            FOtherCards[i] = jokers_allowed ? Random(14) + 2 : Random(13) + 2;
            if (FOtherCards[i] == joker) jokers_allowed = false;
            FOtherSuits[i] = Random(4);
        }
        bool ok = true;
        // Compares each card with the dealer's, the player's and the cards after it. One clash
        // rejects all four, and the outer loop draws a fresh set.
        for (size_t i = 0; i < 4 && ok; ++i) {
            const auto same = [&](int32_t value, int32_t suit) {
                return FOtherCards[i] == value && FOtherSuits[i] == suit;
            };
            if (same(FDealerCard, FDealerSuit) || same(FPlayerCard, FPlayerSuit)) ok = false;
            if (joker_on_table && FOtherCards[i] == joker) ok = false;
            for (size_t j = i + 1; j < 4 && ok; ++j) {
                if (same(FOtherCards[j], FOtherSuits[j])) ok = false;
            }
        }
        if (ok) break;
    }
}

int32_t TBaseMath::DoubleCardValue(int i) const {
    CheckIndex(i, 4, "double-up card");
    return FOtherCards[static_cast<size_t>(i)];
}

int32_t TBaseMath::DoubleCardSuit(int i) const {
    CheckIndex(i, 4, "double-up card");
    return FOtherSuits[static_cast<size_t>(i)];
}

void TBaseMath::ResolveDouble() {
    // Keeps the stake as it was before the result. A win of 400 becomes 800 or 0, and a tie leaves
    // both FWin and the step count unchanged.
    FPreviousWin = FWin;
    if (FDoubleOutcome == doWin) {
        ++FDoubleSteps;
        FWin *= 2;
    } else if (FDoubleOutcome == doLose) {
        FWin = 0;
    }
    if (!FDemoMode) Save();
}

// ---- Bonus ----

void TBaseMath::BeginBonus() {
    int32_t bonus_symbols = 0;
    for (const uint8_t s : Screen()) bonus_symbols += s == FBonusSymbol ? 1 : 0;
    // Three bonus symbols on the screen give 1 life and five give 3, while two or fewer give 0
    // rather than a negative number. A demonstration draws 1 to 3 without looking at the screen.
    BonusLives = std::max(0, FDemoMode ? Random(3) + 1 : bonus_symbols - 2);
    // EndBonus puts these positions back, so a bonus may move FReelPos freely in between.
    FSavedReelPos = FReelPos;
    PrepareBonusBudget();
    FBonusPicks = 0;
}

void TBaseMath::DrawBonusPrize() {
    if (PlainDraws()) {
        FPrizeIndex = Random(FBonusCount);
    } else {
        // Outside plain draws this version never awards a prize: -1 makes the following
        // TakeBonusPrize cost a life.
        FPrizeIndex = -1;
        Save();
    }
}

// Consumes the index left by the draw: a prize is added to FWin and keeps the lives, -1 costs one
// life, and at 0 lives nothing more is taken.
void TBaseMath::TakeBonusPrize() {
    if (FPrizeIndex >= 0) {
        AddPrize(BonusPrize(FPrizeIndex));
    } else if (BonusLives > 0) {
        --BonusLives;
    }
    if (!FDemoMode) Save();
}

void TBaseMath::TakeSuperPrize() {
    if (FPrizeIndex >= 0) {
        AddPrize(SuperPrize(FPrizeIndex));
    } else if (BonusLives > 0) {
        --BonusLives;
    }
    if (!FDemoMode) Save();
}

void TBaseMath::EndBonus() {
    if (!FDemoMode) {
        // The win must be collected before FWin is cleared below. In a demonstration it is
        // discarded without reaching the credit.
        CollectWin();
        BonusLives = 0;
    }
    FWin = 0;
    if (!FDemoMode) Save();
    // The main reels continue from where the bonus interrupted them.
    FReelPos = FSavedReelPos;
}

// Prizes are multiples of the total bet: a prize of 5 at a total bet of 20 adds 100.
void TBaseMath::AddPrize(int32_t value) { FWin += value * TotalBet(); }

void TBaseMath::BeginBonusWithLives(int32_t lives) {
    // The qualified call runs this class's version even where a derived class overrides
    // BeginBonus. The lives it computes are then replaced by the caller's number.
    TBaseMath::BeginBonus();
    BonusLives = lives;
    if (!FDemoMode) Save();
}

// Returns a view of the member array, not a copy, limited to the entries in use. Its length is
// fixed at the call, so a later change of the count needs a new view.
std::span<const int32_t> TBaseMath::PrizeTable(TPrizeTable table) const {
    switch (table) {
        case ptSuper:
            return {FSuperPrizes.data(), static_cast<size_t>(FSuperCount)};
        case ptExtra:
            return {FExtraPrizes.data(), static_cast<size_t>(FExtraCount)};
        default:
            return {FBonusPrizes.data(), static_cast<size_t>(FBonusCount)};
    }
}

void TBaseMath::DemoDraw(int32_t count, bool drop_one_in_three) {
    FPrizeIndex = Random(count);
    // A second draw turns one result in three into -1, a pick without a prize, whichever index
    // came first.
    if (drop_one_in_three && Random(3) == 0) FPrizeIndex = -1;
}

// The table's own count sets the range of a plain draw. keep_one_in and bounded matter only for
// TableDraw, and demo_drop_one_in_three only for DemoDraw.
void TBaseMath::RuleDraw(TPrizeTable table, int32_t keep_one_in, bool demo_drop_one_in_three, bool bounded) {
    const std::span<const int32_t> prizes = PrizeTable(table);
    if (PlainDraws()) {
        DemoDraw(static_cast<int32_t>(prizes.size()), demo_drop_one_in_three);
    } else {
        TableDraw(prizes, keep_one_in, bounded);
    }
}

void TBaseMath::GuessDraw(int32_t hidden_pick, bool demo_guesses) {
    if (PlainDraws() && !demo_guesses) {
        DemoDraw(FBonusCount, true);
        return;
    }
    if (!PlainDraws()) WalkTable(PrizeTable(ptBonus), BonusPrizeLimit());
    // A uniform pick is overridden by the hidden one in a third of the cases. With 4 prizes the
    // guess therefore matches in 1/3 + 2/3 * 1/4, or half, of the draws.
    FPrizeIndex = Random(FBonusCount);
    if (Random(3) == 0) FPrizeIndex = hidden_pick;
    if (!PlainDraws()) {
        if (FPrizeIndex >= 0) FBonusBudget -= BonusPrize(FPrizeIndex);
        Save();
    }
}

// Pays only when the drawn index equals the hidden one. A miss adds nothing and, unlike
// TakeBonusPrize, costs no life.
void TBaseMath::TakeGuessPrize(int32_t hidden_pick) {
    if (FPrizeIndex == hidden_pick && FPrizeIndex >= 0) AddPrize(BonusPrize(FPrizeIndex));
    if (!FDemoMode) Save();
}

void TBaseMath::BeginGuessBonus(int32_t& hidden_pick) {
    TBaseMath::BeginBonus();
    // A guessing bonus does not count lives, so those set by BeginBonus are dropped. The hidden
    // pick is written before the save, so a caller that passes a saved field has it stored with
    // the round.
    BonusLives = 0;
    hidden_pick = Random(FBonusCount);
    if (!FDemoMode) Save();
}
