// Game 2, Drovan: nine lines on the reference screen with a gramophone under the reels and a
// talking head beside it. The head (TDrovan) gestures at a series of winning lines and calls for
// the attendant; it is lent to the double-up (mode 1), where it comments on every result, and to
// the cork bonus (mode 2), and comes back to the main screen when they hand back.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "games/drovan/Drovan_Drovan.h"
#include "games/drovan/Drovan_GameConfig.h"
#include "games/slot/SlotGame.h"

namespace Drovan {

// The game's sounds, in the order they join the bank (Tone1..Tone4 consecutive).
inline constexpr std::string_view kSounds[] = {
    "Tone1", "Tone2",    "Tone3",    "Tone4",    "Hold1",    "Hold2",   "Hold3",    "Hold4",
    "Hold5", "Credit",   "Forward",  "OpenCard", "OpenUser", "Bet",     "Rotate",   "Stop",
    "Money", "BnsIntro", "CorcOpen", "ExtrOpen", "ExtraWin", "GoExtra", "WaitExtr",
};

inline constexpr slot::SlotConfig kSlot{
    .prefix = GameConfig.Name,
    .id = GameConfig.Id,
    .version = GameConfig.Version,
    .width = GameConfig.Screen.Width,
    .height = GameConfig.Screen.Height,
    .timers = {.blink = 50},
    .lines = slot::kNineLines,
    .panel = {.caption = {244, 7}},
    .message = {.picture = {446, 410},
                .line_win = {531, 420},
                .line_number = {531, 444},
                .doubled = {511, 432},
                .quote_y = 431},
    .help = {.refresh_ticks = 10},
    .intro = {.frames = 9, .interval = 12, .runs = 7},
    .overlay_count = 0,
    .sounds = kSounds,
};
static_assert(slot::Valid(kSlot));

// Places on the main screen.
inline constexpr slot::Point kGramophone = {319, 384}, kHair = {224, 368};
inline constexpr int32_t kGramophoneFrames = 30, kGramophoneInterval = 20;

class TGameApplication final : public slot::TSlotGame {
  public:
    using TMathFactory = slot::TMathFactory;
    // math: the game's mathematics object; empty: Drovan::TMath (tests give a scripted one).
    explicit TGameApplication(TIOManager* io, const TMathFactory& math = {});
    ~TGameApplication() override;

    // Binds the character's frame event and the bottom message's change event to the game's
    // dirty flag (construction, and whenever a double-up or bonus hands back).
    void TakeCharacter();

    std::unique_ptr<TDrovan> FCharacter;
    std::unique_ptr<TDXAnim> FGramophone;
    std::unique_ptr<TDXBitmap> FHair;

  protected:
    // bmInfo also when Start is accepted.
    bool ShowsInfo(slot::TInfoMoment, slot::TGameState) const override { return true; }
    void OnReelsStarted() override;
    void OnIdle() override { FCharacter->Reset(); }
    void OnAttendant() override { FCharacter->Talk(TDrovan::phrase_attendant); }
    void OnTimersStopped() override { FCharacter->Reset(); }
    void OnDemoEnded() override { TakeCharacter(); }
    void OnFeatureEnded() override { TakeCharacter(); }
    void OnPrizeLine(int index) override {
        if (index == 0) FCharacter->Gesture();
    }
    void OnPrizeLinesEnd() override { FCharacter->Reset(); }
    void DrawScreen() override;
    void DrawLineLamps() override;
};

}  // namespace Drovan
