// The slot game application every game is built on: one module owning the main screen of a
// five-reel video slot. It turns the panel's buttons into calls on the game's math, drives each
// play from stake to payout through the round's states, and hands the focus to its double-up,
// bonus and help pages and takes it back. A game configures it with its SlotConfig and its math,
// gives it its double-up and bonus, and overrides the hooks where its play differs.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/DXCore.h"
#include "games/slot/BetLines.h"
#include "games/slot/BottomMessage.h"
#include "games/slot/CountUp.h"
#include "games/slot/Feature.h"
#include "games/slot/Help.h"
#include "games/slot/Reels.h"
#include "games/slot/SlotConfig.h"
#include "games/slot/SoundTable.h"
#include "math/BaseMath.h"

class TIOManager;

namespace slot {

// The round's states, with the reference game's numbers.
enum class TGameState : uint8_t {
    gsIdle = 0,
    gsStarting = 1,
    gsSpinning = 2,
    gsAttendant = 3,
    gsPrizeLines = 4,
    gsLocked = 5,
    gsBonusIntro = 6,
    gsTakeOrRisk = 7,
    gsCountUp = 8,
    gsReelsStopped = 9,
    gsMultiply = 14,         // a pick feature on the main screen (games that have one)
    gsRespin = 15,           // one reel spins again on the same symbols
    gsMultiplyPicked = 16,   // the pick is made and shown
    gsMultiplyClosing = 17,  // the pick closes again
};
using enum TGameState;

// The panel's buttons as keys.
inline constexpr uint16_t kStart = 40, kDouble = 38, kLines = 37, kBet = 39, kHelp = 'J', kExit = 'P';
inline constexpr uint16_t kHold1 = '1';

// A button's effect in one state; the game looks its key up in a table of these.
struct TButtonRule {
    uint16_t key = 0;
    TGameState state = gsIdle;
    std::function<void()> action;
};

class TSlotGame;

// The moments at which the round may put up the bmInfo bottom message.
enum class TInfoMoment : uint8_t {
    imIdle,           // entering idle
    imReelsStopped,   // the reels have settled
    imStartAccepted,  // Start was accepted (the state became gsStarting)
};

// Makes the game's mathematics object (owner, IO manager); tests give their own to script the draws.
using TMathFactory = std::function<std::unique_ptr<TBaseMath>(TGameModule*, TIOManager*)>;

// What a game builds into the template at the places its objects take in the construction order.
struct TSlotParts {
    // The game's mathematics object.
    TMathFactory math = {};
    // The double-up and the bonus; empty: the stand-ins of Placeholders.h.
    std::function<std::unique_ptr<TFeature>(TSlotGame&)> double_up = {};
    std::function<std::unique_ptr<TFeature>(TSlotGame&)> bonus = {};
    // The help pages; empty: the template's THelp on the game's help configuration.
    std::function<std::unique_ptr<THelp>(TSlotGame&)> help = {};
    // The bottom message bar; empty: the template's TBottomMessage on the game's layout.
    std::function<std::unique_ptr<TBottomMessage>(TSlotGame&)> bottom_message = {};
};

class TSlotGame : public TGameModule {
  public:
    // The most a win may be and still be shown; above it (and at negative meters) the game locks.
    static constexpr int32_t max_shown_credit = 325000;

    // Builds the screen's objects in the order the engine walks them, registers the game's sounds
    // and binds the math. The game finishes its construction with Finish() once its own objects
    // (its character) exist.
    TSlotGame(TIOManager* io, const SlotConfig& config, const TSlotParts& parts);
    ~TSlotGame() override;

    // ---- Module hooks ----
    void StartGame();
    void ActivateGame();
    void ExitToSelector();
    void StoreVariables();
    void LoadVariables();

    // ---- Game object slots ----
    void KeyDown(uint16_t key) override;
    void Redraw(bool full) override;

    // ---- Bet and lines ----
    void SetLines(int32_t n);
    void SetBet(int32_t n);
    void NextLines();
    void NextBet();
    void FitBet();
    void ClampBetToMin();

    // ---- Money ----
    void OnCredit(int32_t count);
    void OnCashOut();

    // ---- The round ----
    void ToIdle();
    void CallAttendant();
    void Lock();
    // Stops the round's timers (not the demo timer); games add their own.
    virtual void StopTimers();
    void StartPressed();
    void StartSpin();
    virtual void ReelsStopped();
    void ShowPrizeLines();
    void ShowPrizeLine();
    void PresentWin();
    void TakeWin();
    void CountUp(int32_t amount);
    void FinishCountUp();
    void StartDouble();
    virtual void DoubleEnded();
    void BonusIntro();
    void StartBonus();
    virtual void BonusEnded();
    void ShowHelp();
    void HelpEnded();
    void StartDemo();
    void EndDemo();

    // The line win of the i-th win: its pay entry's multiplier times the bet per line.
    int32_t LineWin(int i) const;
    TGameState State() const { return FState; }
    const SlotConfig& Config() const { return config_; }
    TBaseMath& Math() { return *FMath; }
    TReelSet& Reels() { return *FReels; }
    int32_t CountRemaining() const { return FCount->FRemaining; }

    // ---- Fields ----
    std::unique_ptr<TTimer> FDemoTimer;
    std::unique_ptr<TTimer> FLinesTimer;
    std::unique_ptr<TTimer> FSpinTimer;
    std::unique_ptr<TTimer> FResultTimer;
    std::unique_ptr<TTimer> FPrizeLineTimer;
    std::unique_ptr<TCountUp> FCount;  // its timer is FCountUpTimer
    std::unique_ptr<TTimer> FBlinkTimer;
    std::unique_ptr<TDXAnim> FLineLamps;
    std::unique_ptr<TDXAnim> FBonusAnim;
    std::unique_ptr<TTimer> FAutoDoubleTimer;
    std::unique_ptr<TTimer> FCheckTimer;
    TGameState FState = gsIdle;
    std::unique_ptr<TDXBitmap> FBackground;
    bool FDirty = false;
    int32_t FSymbolHeight = 0, FSymbolWidth = 0;
    std::vector<std::unique_ptr<TDXBitmap>> FSymbols;
    std::array<std::unique_ptr<TDXBitmap>, math::reel_count> FReelPictures;
    std::unique_ptr<TReelSet> FReels;
    std::vector<std::unique_ptr<TDXBitmap>> FWinLinePictures;
    std::vector<std::unique_ptr<TDXBitmap>> FSelectionLinePictures;
    std::unique_ptr<TBaseMath> FMath;
    bool FDemo = false;
    int32_t FLines = 1;
    int32_t FBet = 1;
    bool FShowLines = false;
    std::unique_ptr<TDigitFont> FBetFont;
    std::unique_ptr<TDigitFont> FPanelFont;
    int32_t FSpinSpeed = 0;
    int32_t FPrizeIndex = 0;
    TIOManager* FIOManager = nullptr;
    bool FBlinkPhase = false;
    std::unique_ptr<TFeature> FDouble;
    std::unique_ptr<TFeature> FBonus;
    std::unique_ptr<TBottomMessage> FBottomMessage;
    std::unique_ptr<TDXBitmap> FWinCaption;
    std::unique_ptr<THelp> FHelp;
    std::unique_ptr<TDXBitmap> FLockPicture;
    std::unique_ptr<TDXBitmap> FCreditPicture;
    int32_t FSavedBet = 0, FSavedLines = 0;
    TScreen FSavedScreen{};
    std::unique_ptr<TTimer> FStartTimer;
    std::unique_ptr<TDXBitmap> FHighBet;
    std::vector<std::unique_ptr<TDXBitmap>> FOverlays;
    std::unique_ptr<TDXBitmap> FIconPicture, FIconGreyPicture;
    std::unique_ptr<TSoundTable> FSoundTable;
    std::vector<TButtonRule> FButtons;

    // Sound bank indices the round plays.
    int FToneSound = -1;  // Tone1; Tone1 + k is the k-th line's tone
    int FHoldSound = -1;  // Hold1; Hold1 + k is Hold(k+1)
    int FCreditSound = -1, FBetSound = -1, FRotateSound = -1, FStopSound = -1, FMoneySound = -1;
    int FIntroSound = -1;
    int32_t FIntroRuns = 0;
    bool FDemoTurn = false;  // alternating demonstrations: the next one shows the help pages

  protected:
    // Ends construction: sets bet and lines, fills the reels with a screen without a win and enters
    // idle. The derived game calls it last in its constructor.
    void Finish();

    // ---- Hooks: where games differ ----
    // After an accepted Start, just before the stake (the main-screen character's reset).
    virtual void OnSpinStarted() {}
    // At the end of StartSpin: the reels are loaded and running.
    virtual void OnReelsStarted() {}
    // Whether bmInfo is shown at this moment; from: the state the round was in when it came
    // (for imIdle, the state before idle). The reference shows it entering idle and when the
    // reels stop.
    virtual bool ShowsInfo(TInfoMoment moment, TGameState /*from*/) const {
        return moment != TInfoMoment::imStartAccepted;
    }
    // EndDemo ran outside or at the end of a demonstration (the game takes its character back).
    virtual void OnDemoEnded() {}
    // The attendant's message has just been put up.
    virtual void OnAttendant() {}
    // StopTimers has stopped the round's timers.
    virtual void OnTimersStopped() {}
    // First thing when the double-up or the bonus hands back, before the game takes the focus.
    virtual void OnFeatureEnded() {}
    // The result is known and shown: prize lines, features or idle.
    virtual void DispatchResult();
    // After the result (and its prize lines): starts what the spin's flags call for and says
    // whether anything started; the reference game's only feature is the bonus intro.
    virtual bool StartFeatures();
    // A Hold button's sound (k = 0..4; the Lines button plays k = 0 when the game says so).
    virtual void PlayHold(int k);
    // What a demonstration does once it has started: a demo spin (games may alternate).
    virtual void PlayDemo();
    // Shows the played lines' pictures (the lines timer restarted as the game's rule says).
    void ShowPlayedLines();
    // Shows a message on the bottom bar, when the game has one.
    void SetMessage(uint8_t kind);
    // Before each prize line is shown (index of the win) and after the last one.
    virtual void OnPrizeLine(int /*index*/) {}
    virtual void OnPrizeLinesEnd() {}
    // The bonus intro is about to start (first thing), and has played all its runs (just before the
    // bonus begins).
    virtual void OnBonusIntro() {}
    virtual void OnBonusIntroEnded() {}
    // Idle entered (after the bottom message and state are set).
    virtual void OnIdle() {}
    // The whole main screen, in order; games reorder or extend the pieces.
    virtual void DrawScreen();
    virtual void DrawCharacter() {}
    virtual void DrawLinePictures();
    virtual void DrawLineLamps();
    void DrawBackground();
    // The bonus intro's strip over every bonus symbol (only during the intro).
    void DrawBonusSymbols();
    // anim drawn over every cell of the screen that shows symbol.
    void DrawOverSymbols(TDXAnim& anim, int32_t symbol);
    // The win-line pictures of the first count wins.
    void DrawWinLines(int count);
    void DrawOverlays();
    void DrawNumbers();
    void DrawHighBet();
    void DrawLockScreen();
    // A demonstration replays the key its feature remembered (the player's press that ended it),
    // or goes on with otherwise when there is none.
    void ReplayOr(uint16_t key, const std::function<void()>& otherwise);
    // Every change of the round's state goes through here; OnStateSet follows it.
    void SetState(TGameState state);
    virtual void OnStateSet(TGameState /*state*/) {}
    // Whether the math can be played; locks the game when not.
    bool CheckPlayable();

  private:
    TBetLimits Limits() const;
    TBetLines Current() const { return {FLines, FBet}; }
    void Apply(const TBetLines& v);
    void BuildButtons();
    void SpinTick();
    void ResultTimer(TTimer* sender);
    void PrizeLineTimer(TTimer* sender);
    void BlinkTimer(TTimer* sender);
    void AutoDoubleTimer(TTimer* sender);
    void DemoTimer(TTimer* sender);
    void CheckTimer();
    void StartTimer(TTimer* sender);
    void IntroEnded();
    void DrawPicture(TDXBitmap& picture, Point at);

    const SlotConfig& config_;
};

// The parts of a game whose mathematics, double-up and bonus are classes of its own: the
// mathematics from `math` when one is given, else a new Math.
template <class Math, class Double, class Bonus>
TSlotParts PartsOf(const TMathFactory& math = {}) {
    return {
        .math = math ? math : [](TGameModule* owner, TIOManager* io) -> std::unique_ptr<TBaseMath> {
            return std::make_unique<Math>(owner, io);
        },
        .double_up = [](TSlotGame& game) -> std::unique_ptr<TFeature> {
            return std::make_unique<Double>(game);
        },
        .bonus = [](TSlotGame& game) -> std::unique_ptr<TFeature> { return std::make_unique<Bonus>(game); },
    };
}

}  // namespace slot
