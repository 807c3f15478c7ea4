// Game 5, Fendor: nine lines on the 640 x 480 screen with three special results. Exactly two bonus
// symbols add a part to the super key the math keeps from spin to spin; three or more start the
// locks game, where a full key opens one lock without risk; three or more feature-B symbols start
// the boxes game. A man in a cap and his cat sit below the reels; the double-up and both bonus
// games borrow him.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "games/fendor/Fendor_FendorMan.h"
#include "games/fendor/Fendor_GameConfig.h"
#include "games/slot/SlotGame.h"

namespace Fendor {

class TMath;
class TBottomMessage;
class TBonus2;

// The game's sounds, in the order they join the bank.
inline constexpr std::string_view kSounds[] = {
    "Tone1",  "Tone2",    "Tone3",   "Tone4",    "Hold1",    "Hold2",    "Hold3",    "Hold4",
    "Hold5",  "Credit",   "Forward", "OpenCard", "OpenUser", "Bet",      "Money",    "Rotate",
    "Stop",   "AddPart",  "ApplySK", "Arrow1",   "Arrow2",   "BonusWin", "BoxIntro", "BoxOpen",
    "IndAdd", "LockOpen", "LockRnd", "MentBox",  "OpenBox2", "PrizeBx2", "SKFull",   "BnsIntro",
};

// The main screen: the reference layout with the game's blink, message places, six help pages and
// a bonus intro that runs once to the sound of the locks.
inline constexpr slot::SlotConfig kSlot{
    .prefix = GameConfig.Name,
    .id = GameConfig.Id,
    .version = GameConfig.Version,
    .width = GameConfig.Screen.Width,
    .height = GameConfig.Screen.Height,
    .timers = {.blink = 50},
    .lines = slot::kNineLines,
    .message = {.line_win = {533, 421}, .line_number = {533, 442}},
    .help = {.pages = 6, .refresh_ticks = 10},
    .intro = {.frames = 11, .interval = 16, .runs = 1},
    .roles = {.intro = "LockRnd"},
    .overlay_count = 0,
    .background = "Back.bmp",
    .high_bet_picture = false,
    .sounds = kSounds,
};
static_assert(slot::Valid(kSlot));

// The game's own states (their numbers are the game's alone).
inline constexpr slot::TGameState gsKeyPartIntro = static_cast<slot::TGameState>(10);
inline constexpr slot::TGameState gsBonus2Intro = static_cast<slot::TGameState>(11);

class TGameApplication final : public slot::TSlotGame {
  public:
    using TMathFactory = slot::TMathFactory;
    static constexpr int32_t key_show_ticks = 200, key_end_ticks = 30;
    static constexpr int32_t feature_frames = 14, feature_interval = 10;

    // math: the game's mathematics object (a Fendor::TMath); empty: Fendor::TMath.
    explicit TGameApplication(TIOManager* io, const TMathFactory& math = {});
    ~TGameApplication() override;

    void KeyDown(uint16_t key) override;
    void BonusEnded() override;

    // ---- The special results ----
    // Two bonus symbols: the intro, one more key part, then the key shown for 230 ticks.
    void KeyPartIntro();
    // After the key message: the boxes if they are due, else idle or take-or-risk.
    void KeyPartDone();
    // Feature-B symbols: their animation forward and back, then the boxes game.
    void Bonus2Intro();
    void StartBonus2();
    void Bonus2Ended();

    TMath& GameMath();
    TBottomMessage& Message();
    // Points the character's and the bottom message's redraw requests at the main screen.
    void TakeBackShared();

    std::unique_ptr<TFendorMan> FMan;
    std::unique_ptr<TDXAnim> FBonus2Anim;
    std::unique_ptr<TTimer> FKeyShowTimer, FKeyEndTimer;
    std::unique_ptr<TBonus2> FBonus2;
    // The boxes game is due after the feature now running (both came on one spin).
    bool FBoxesPending = false;
    int FKeyIntroSound = -1, FKeyFullSound = -1, FBoxIntroSound = -1;

  protected:
    void OnSpinStarted() override {
        FBoxesPending = false;
        FMan->Reset();
    }
    // A demonstration left during its locks game leaves no boxes behind for the player's round.
    void OnDemoEnded() override { FBoxesPending = false; }
    bool ShowsInfo(slot::TInfoMoment moment, slot::TGameState /*from*/) const override {
        return moment == slot::TInfoMoment::imIdle;
    }
    void OnPrizeLine(int index) override {
        if (index == 0) FMan->ShowWin();
    }
    void OnPrizeLinesEnd() override { FMan->EndWin(); }
    bool StartFeatures() override;
    void OnTimersStopped() override;
    void OnFeatureEnded() override { TakeBackShared(); }
    void DrawScreen() override;
    void DrawLinePictures() override;
    void DrawCharacter() override { FMan->Draw(); }

  private:
    void BonusAnimEnded();
    void FeatureAnimEnded();
    void KeyShown();
    void CountUpDone();
};

}  // namespace Fendor
