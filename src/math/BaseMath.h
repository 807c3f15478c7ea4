// The mathematics every module shares: money and meters, one game's reel strips, lines and tables,
// the random spin and its evaluation, the double-up deal, the bonus draws and the payout regulation
// that steers the long-run payout towards the configured percentage.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "math/Evaluation.h"
#include "math/MathConfig.h"
#include "math/Rounding.h"

class TGameModule;
class TIOManager;
struct TCommonVariables;

namespace math {
// Adds n to a money meter as 32-bit arithmetic that rolls over at 2^32 (defined, never signed
// overflow): the controller checks the accounting identity modulo 2^32.
inline void MeterAdd(int32_t& meter, int32_t n) {
    meter = static_cast<int32_t>(static_cast<uint32_t>(meter) + static_cast<uint32_t>(n));
}
}  // namespace math

// Result flags (bit numbers of TBaseMath::FFlags).
enum TResultFlag : uint8_t {
    rfLineWin = 0,   // the win is above 0
    rfBonus = 1,     // 3 or more bonus symbols on the screen
    rfFeatureB = 2,  // 3 or more of feature symbol B
    rfTwoBonus = 3,  // exactly 2 bonus symbols
    rfFeatureC = 4,  // 3 or more of feature symbol C
};

using TScreen = std::array<uint8_t, math::cell_count>;

// An evaluated screen.
struct TSpinResult {
    TScreen Screen{};
    std::array<uint8_t, math::cell_count> WinCells{};
    uint8_t WinCount = 0;
    std::array<uint8_t, 20> WinLines{};
    std::array<uint8_t, 20> WinEntries{};
    int32_t Win = 0;
    bool Bonus = false;
    bool FeatureB = false;
    bool TwoBonus = false;
    bool FeatureC = false;
};

// Double-up outcomes (FDoubleOutcome).
enum TDoubleOutcome : uint8_t { doLose = 0, doWin = 1, doTie = 2 };

class TBaseMath {
  public:
    // Table capacity: lines, pay entries and prize entries.
    static constexpr int table_capacity = 100;
    // Meter cells mirrored to the controller's memory.
    static constexpr int meter_cell_count = 17;
    // Most wins one evaluation lists.
    static constexpr int max_wins = 20;
    // The card value of the joker in the double-up.
    static constexpr int32_t joker = 15;

    // Seeds the process-wide generator, declares the 17 meter cells with the IO manager, loads them
    // from the controller and takes the IO manager's credit-in and cash-out events. With no IO
    // manager (io == nullptr) the meters start at 0 and live in this object only.
    TBaseMath(TGameModule* owner, TIOManager* io);
    // The IO manager must outlive this object: when this object is the attached one, its cells
    // and events are taken back from the IO manager here.
    virtual ~TBaseMath();
    TBaseMath(const TBaseMath&) = delete;
    TBaseMath& operator=(const TBaseMath&) = delete;

    // Copies a game's tables into this object through the accessors, in the order symbol roles,
    // lines, pay table, prize tables, strips.
    void ApplyConfig(const math::TMathConfig& config);

    // ---- IO manager and the shared variables record ----
    // Call OnCreditIn / OnCashOutRequest when assigned.
    void CreditIn(int32_t amount);
    void CashOutRequest(int32_t index);
    // Copies the carried meter cells (all but cell 12) and FDenomIndex into the shared record, or
    // from it. Without an IO manager (and no record given with SetVariables) they do nothing.
    void StoreVariables();
    void LoadVariables();
    // Makes this object the one the IO manager mirrors and sends credit-in and cash-out to, then
    // saves. Cell 12 is taken over from the object attached before, so no object ever writes a
    // stale copy of it into the controller's memory.
    void AttachIO();
    // The shared record used by StoreVariables and LoadVariables when there is no IO manager.
    void SetVariables(TCommonVariables* variables) { FVariablesOverride = variables; }
    // The shared record StoreVariables and LoadVariables use (nullptr when there is none).
    TCommonVariables* SharedVariables() const { return Variables(); }
    // Meter cell i (0..16); raises ERangeError outside.
    int32_t& MeterCell(int i);

    // ---- Money ----
    void AddCredit(int32_t count);
    int32_t TotalBet() const { return FLineBet * FPlayedLines; }
    // Draws and evaluates a regulated result, then takes the stake (outside demo).
    void Spin();
    void SaveRound();
    // Inline, as every simulated round saves and collects: the pending win kept, and the
    // controller's memory written when there is an IO manager.
    void Save() {
        if (FDemoMode) return;
        FPendingWin = FWin;
        if (FIO != nullptr) SaveToController();
    }
    void CollectWin() {
        if (!FDemoMode) {
            math::MeterAdd(FTotalWon, FWin);
            FCredit += FWin;
        }
        FFlags = 0;
        FWin = 0;
        if (!FDemoMode) Save();
    }
    void ClearWin();
    void Payout();
    void RecoverPendingWin();

    // ---- Checks and settings ----
    bool CreditLimitReached() const;
    bool DoubleLimitReached() const;
    bool IsHighBet() const;
    int32_t MinBet() const;
    int32_t MaxBet() const;
    bool IsPlayable() const;
    int32_t DenomMultiplier() const { return 1; }
    int32_t BankPercent() const;
    int32_t TargetPercent() const;
    // The credit and double-up limits; -1 when the setting means no limit.
    int32_t CreditLimit() const;
    int32_t DoubleLimit() const;
    int32_t HighBetThreshold() const;

    // ---- Results and tables ----
    // Regulated spin result into FScreen and the result fields (no stake).
    void DrawResult();
    // Evaluates a screen with this object's lines, pay table, symbol roles and FPlayedLines and
    // FLineBet. Symbols outside 0..FSymbolCount - 1 are evaluated by the same rules.
    void Evaluate(const TScreen& screen, TSpinResult& result) const;
    // A random screen with no win, no flag and three different symbols on every reel.
    void InitialScreen(TSpinResult& result) const;
    // Advances the five reels by a random step each and evaluates the screen they show (Screen());
    // FCandidateWin is the draw's win. With FBatchDraws the draws come from a batch evaluated
    // ahead, with the same generator states, positions and results as one draw at a time.
    void DrawReels();
    // Copies an evaluation into FScreen, the flags and the win fields.
    void ApplyResult(const TSpinResult& result);

    // The i-th listed win's line and pay-table entry. After a spin the ordered list is made on the
    // first of these calls, so FWinLines and FWinEntries are read through them.
    int32_t WinLine(int i) const;
    int32_t WinEntry(int i) const;
    math::TPayEntry PayEntry(int i) const;
    int32_t PayLookup(int32_t symbol, int32_t count) const;
    math::TLineShape LineShape(int i) const;
    void SetLineShape(int i, const math::TLineShape& shape);
    void SetPayEntry(int i, const math::TPayEntry& entry);
    int32_t SuperPrize(int i) const;
    void SetSuperPrize(int i, int32_t v);
    int32_t BonusPrize(int i) const;
    void SetBonusPrize(int i, int32_t v);
    int32_t ExtraPrize(int i) const;
    void SetExtraPrize(int i, int32_t v);
    int32_t StripSymbol(int reel, int position) const;
    void SetStripSymbol(int reel, int position, int32_t symbol);
    void SetLineCount(int32_t count);
    void SetPayCount(int32_t count);
    void SetSuperCount(int32_t count);
    void SetExtraCount(int32_t count);
    void SetBonusCount(int32_t count);
    void SetWildFor(int32_t symbol, bool on);
    // The screen and win cells of the latest draw or applied result. After a reel draw they are
    // made from its positions and run codes on the first read, which a simulation never makes;
    // the mutable forms give them to be written as they stand.
    const TScreen& Screen() const;
    TScreen& Screen();
    const std::array<uint8_t, math::cell_count>& WinCells() const;
    std::array<uint8_t, math::cell_count>& WinCells();
    // Symbol at (row, reel) of FScreen; raises ERangeError outside 0..2 / 0..4.
    int32_t ScreenSymbol(int row, int reel) const;
    // The draws are plain random: in demo, or with the regulation switched off.
    bool PlainDraws() const { return FDemoMode || FRegulationOff; }
    bool HasFlag(TResultFlag flag) const { return (FFlags >> flag) & 1u; }

    int32_t GameValue(int k) const;
    void SetGameValue(int k, int32_t v);
    int32_t GameByte(int k) const;
    void SetGameByte(int k, int32_t v);

    // ---- Double-up ----
    void ResetDoubleSteps() { FDoubleSteps = 0; }
    void DealDouble();
    int32_t DoubleCardValue(int i) const;
    int32_t DoubleCardSuit(int i) const;
    void ResolveDouble();

    // ---- Bonus (slots 0..6 in slot order) ----
    virtual void Reserved() {}
    virtual void ModuleLoaded() {}
    virtual void BeginBonus();
    virtual void DrawBonusPrize();
    virtual void TakeBonusPrize();
    virtual void DrawSuperPrize() {}
    virtual void TakeSuperPrize();
    void EndBonus();

    // ---- Payout regulation ----
    int32_t PaybackPercent() const;
    int32_t MinimumBank() const;
    // The bank from the meters and the previous FBank.
    int32_t ComputeBank() const;
    void DecideSpin();
    void RegulateSpin();
    // True: the next double-up card must win.
    bool DecideDouble();
    void PrepareBonusBudget();
    int32_t BonusPrizeLimit();

    // Events of the owning game or selector.
    std::function<void(int32_t)> OnCreditIn;
    std::function<void(int32_t)> OnCashOutRequest;

    // ---- Fields ----
    TGameModule* FOwner = nullptr;
    TIOManager* FIO = nullptr;
    int32_t FLineBet = 0;
    int32_t FPlayedLines = 0;
    int32_t FWin = 0;
    uint8_t FFlags = 0;
    int32_t FWinCount = 0;
    // Filled when first read through WinLine or WinEntry after a spin.
    mutable std::array<uint8_t, table_capacity> FWinLines{};
    mutable std::array<uint8_t, table_capacity> FWinEntries{};
    int32_t FPlayerCard = 0;
    int32_t FPlayerSuit = 0;
    int32_t FDealerCard = 0;
    int32_t FDealerSuit = 0;
    uint8_t FDoubleOutcome = doLose;
    int32_t FLastDealerSuit = 0;
    std::array<int32_t, 4> FOtherCards{};
    std::array<int32_t, 4> FOtherSuits{};
    int32_t FPreviousWin = 0;
    int32_t FDoubleSteps = 0;
    int32_t FPrizeIndex = -1;
    bool FDemoMode = false;
    // Pure chance with the money counted (the simulator's regulation-off mode): the spin is not
    // regulated and the double-up and bonus draws are plain random, as in demo, while stakes, wins
    // and meters are kept as in play.
    bool FRegulationOff = false;
    // Reel draws are evaluated 16 at a time ahead of use (the simulator's mode). Outcomes are those
    // of single draws; draws made ahead are discarded at the first other use of the generator.
    bool FBatchDraws = false;
    int32_t FBonusSymbol = 0;
    int32_t FFeatureSymbolC = 0;
    int32_t FWild = 0;
    std::bitset<256> FWildFor;
    int32_t FSymbolCount = 0;
    int32_t FLineCount = 0;
    std::array<math::TLineShape, table_capacity> FLineShapes{};
    int32_t FPayCount = 0;
    std::array<math::TPayEntry, table_capacity> FPayTable{};
    int32_t FSuperCount = 0;
    std::array<int32_t, table_capacity> FSuperPrizes{};
    int32_t FExtraCount = 0;
    std::array<int32_t, table_capacity> FExtraPrizes{};
    int32_t FBonusCount = 0;
    std::array<int32_t, table_capacity> FBonusPrizes{};
    int32_t FFeatureSymbolB = 0;
    int32_t FDenomIndex = 0;
    int32_t FMinBetIndex = 0;
    int32_t FMaxBetIndex = 23;
    // The 17 meter cells, in cell order.
    int32_t FTotalIn = 0;
    int32_t FTotalOut = 0;
    int32_t FCredit = 0;
    int32_t FTotalWon = 0;
    int32_t FTotalBet = 0;
    int32_t FPendingWin = 0;
    int32_t FCountedIn = 0;
    int32_t FCountedOut = 0;
    int32_t FCreditLimitIndex = 0;
    int32_t FDoubleLimitIndex = 0;
    int32_t FPercentIndex = 0;
    int32_t FHighBetIndex = 0;
    int32_t FGameCounter = 0;
    std::array<int32_t, 3> FGameValues{};
    int32_t FGameBytes = 0;
    int32_t FBank = 0;
    int32_t FPayback = 0;
    std::array<int32_t, math::reel_count> FReelPos{};
    std::array<int32_t, math::reel_count> FSavedReelPos{};
    math::TStripSet FStrips{};
    // Regulation.
    int32_t FCandidateWin = 0;
    int32_t FForceWinCountA = 0;
    int32_t FForceWinCountB = 0;
    int32_t FTarget = 0;
    bool FRegulate = false;
    int32_t FForceLossCountA = 0;
    int32_t FForceLossCountB = 0;
    int32_t FSlack = 0;
    int32_t FDoubleStreak = 0;
    int32_t FDoubleMarker = 0;
    int32_t FBonusPicks = 0;
    int32_t FBonusBudget = 0;
    std::array<bool, 4> FFeatures{};
    int32_t BonusLives = 0;
    // Bonus symbols on the screen of the last applied result.
    int32_t FBonusSymbols = 0;

  protected:
    // Bonus-table helpers the games' overrides are built from.
    enum TPrizeTable { ptBonus, ptSuper, ptExtra };
    std::span<const int32_t> PrizeTable(TPrizeTable table) const;
    // Walks a table from entry 0 while entries are at most limit; the index of the last entry walked.
    static int32_t WalkTable(std::span<const int32_t> table, int32_t limit);
    // The regulated table draw: limit, walk, FPrizeIndex := Random(n), kept with a chance of 1 in
    // keep_one_in, budget or picks updated, saved. Bounded: no draw when the first entry exceeds
    // the limit, and the budget never goes below 0.
    void TableDraw(std::span<const int32_t> table, int32_t keep_one_in, bool bounded = false);
    // A demo draw: FPrizeIndex := Random(count), then -1 when drop_one_in_three and Random(3) is 0.
    void DemoDraw(int32_t count, bool drop_one_in_three);
    // A game's draw from one of its tables: in demo DemoDraw(count, demo_drop_one_in_three), else
    // TableDraw(table, keep_one_in, bounded).
    void RuleDraw(TPrizeTable table, int32_t keep_one_in, bool demo_drop_one_in_three, bool bounded = false);
    // The guessing bonus of games whose bonus pays only the hidden pick: outside demo the prize
    // limit is drawn and the table walked (unused), FPrizeIndex := Random(bonus count), replaced
    // by hidden_pick when Random(3) is 0, the budget falls by its value, saved. In demo the same
    // two draws when demo_guesses, else Random(bonus count) dropped 1 in 3.
    void GuessDraw(int32_t hidden_pick, bool demo_guesses);
    // Base BeginBonus, then BonusLives := 0 and hidden_pick := Random(bonus count); saved.
    void BeginGuessBonus(int32_t& hidden_pick);
    // Pays the bonus prize at FPrizeIndex when it equals hidden_pick; saved outside demo.
    void TakeGuessPrize(int32_t hidden_pick);
    // Base BeginBonus, then BonusLives := lives, saved outside demo.
    void BeginBonusWithLives(int32_t lives);
    // FWin grows by value x TotalBet.
    void AddPrize(int32_t value);

  private:
    // Read through Screen() and WinCells(), which make them when FLazy says they are pending.
    mutable TScreen FScreen{};
    mutable std::array<uint8_t, math::cell_count> FWinCells{};
    // lazy_codes: FWinListCodes are still to be read from the run-table keys at FCodeKeys (a
    // batched draw's), which they must be before the batch is filled again.
    static constexpr uint8_t lazy_screen = 1, lazy_cells = 2, lazy_codes = 4;
    mutable uint8_t FLazy = 0;
    const uint32_t* FCodeKeys = nullptr;
    // The reel positions the pending screen shows, and the lines of FWinListCodes its cells come from.
    std::array<int32_t, math::reel_count> FShownPos{};
    int32_t FCellLines = 0;
    void MakeScreen() const;
    void MakeCells() const;
    void MakeCodes() const;

    const math::TEvalTable& EvalTable() const { return FEvalTable ? *FEvalTable : BuildEvalTable(); }
    const math::TEvalTable& BuildEvalTable() const;
    // Drops the evaluation tables; what is still to be made of the standing result is made first,
    // from the tables it was drawn with.
    void InvalidateEval();
    void DeclareCells();
    void SaveToController();
    void ConnectIO();
    // This object's cells are the ones the IO manager mirrors.
    bool Attached() const;
    TCommonVariables* Variables() const;
    template <class TCopy>
    void ForEachCarried(TCommonVariables& variables, TCopy copy);
    // The complete evaluation, for screens with symbols outside the run table or above 20 wins.
    void EvaluateDirect(const TScreen& screen, TSpinResult& result) const;
    // The pending screen shows the reels where they are now.
    void ShowReels() {
        FShownPos = FReelPos;
        FLazy |= lazy_screen;
    }
    // One reel draw evaluated on its own (DrawReels without a batch).
    void DrawOne(const math::TEvalTable& t);
    void FillDrawBatch(const math::TEvalTable& t);
    // The next draw from the batch (refilled when it no longer follows on); false when the batch
    // cannot give it.
    bool TakeBatchedDraw(const math::TEvalTable& t);
    // Applies the latest reel draw as the spin's result.
    void ApplyDraw();
    // DrawResult, made within Spin as well.
    void RegulatedDraw();
    void MakeWinList() const;

    mutable std::shared_ptr<const math::TEvalTable> FEvalTable;
    // The payback's division, carried from spin to spin.
    mutable math::TRunningQuotient FPaybackQuotient;
    // What the regulation of a spin takes from meters and settings that seldom change, kept while
    // they stay as they were: the bank's aim (it moves only with money put in and the percent
    // setting) and minimum (only with the stake), the target percent and the win and loss
    // intervals (with the percent setting and the lines). ComputeBank makes them current.
    struct TSpinTerms {
        bool Known = false;
        int32_t TotalIn = 0;
        int32_t PercentIndex = 0;
        int32_t LineBet = 0;
        int32_t Lines = 0;
        int32_t Minimum = 0;
        int64_t Aim = 0;
        int32_t Target = 0;
        int32_t WinInterval = 0;
        int32_t LossInterval = 0;
    };
    mutable TSpinTerms FSpinTerms;
    // Makes the spin's terms again from what they follow, where that moved.
    void RefreshSpinTerms() const;
    // DecideSpin with the target percent and the win and loss intervals given.
    void DecideSpin(int32_t target, int32_t win_interval, int32_t loss_interval);
    // The latest reel draw: compact, with its run codes, or complete when Full.
    math::TCompactResult FDraw;
    std::array<uint8_t, table_capacity> FDrawCodes{};
    TSpinResult FFullDraw;
    std::unique_ptr<math::TDrawBatch> FBatch;
    // Run codes of the applied result's lines, read by its list of wins and its win cells.
    mutable std::array<uint8_t, table_capacity> FWinListCodes{};
    mutable int32_t FWinListLines = 0;
    TCommonVariables* FVariablesOverride = nullptr;
};

#include "math/Regulation.h"
