// Game 3, Tabbun: nine lines on the reference screen, painted in the template's order with no
// button overlays and no high-bet picture: one background, the reels, the digits and lines, then
// the character below the reels and the framed bottom message.
// The character (TTabbun) follows the round: he works a lever while the reels spin, cheers every
// prize line, stands still after the last one, waves the bonus in and goes idle again. His helmet
// shows whether the bet earns the rope bonus's helmet. The double-up and the rope bonus have
// characters of their own.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "games/slot/SlotGame.h"
#include "games/tabbun/Tabbun_GameConfig.h"
#include "games/tabbun/Tabbun_Tabbun.h"

namespace Tabbun {

// The game's sounds, in the order they join the bank (Tone1..Tone4 consecutive).
inline constexpr std::string_view kSounds[] = {
    "Tone1",    "Tone2",    "Tone3",    "Tone4",    "Hold1",    "Hold2",    "Hold3",   "Hold4", "Hold5",
    "Credit",   "Forward",  "OpenCard", "OpenUser", "Bet",      "Rotate",   "Stop",    "Money", "BnsIntro",
    "ExtraWin", "ExtrLoss", "BnsBack",  "ExtrOpen", "BonusWin", "EetBanan", "BnsLoss",
};

inline constexpr slot::SlotConfig kSlot{
    .prefix = GameConfig.Name,
    .id = GameConfig.Id,
    .version = GameConfig.Version,
    .width = GameConfig.Screen.Width,
    .height = GameConfig.Screen.Height,
    .timers = {.blink = 50},
    .lines = slot::kNineLines,
    .panel = {.bet_left = {22, 49},
              .bet_right = {604, 49},
              .total = {158, 17},
              .lines = {352, 17},
              .win = {384, 17},
              .credit = {592, 17},
              .caption = {240, 0}},
    .message = {.picture = {432, 416},
                .line_win = {517, 420},
                .line_number = {517, 441},
                .doubled = {497, 438},
                .quote_y = 434,
                .frame = "Ramka",
                .frame_at = {416, 400}},
    .help = {.refresh_ticks = 10},
    .intro = {.frames = 3, .interval = 16, .runs = 14},
    .overlay_count = 0,
    .background = "Back.bmp",
    .high_bet_picture = false,
    .sounds = kSounds,
};
static_assert(slot::Valid(kSlot));

class TGameApplication final : public slot::TSlotGame {
  public:
    using TMathFactory = slot::TMathFactory;
    // math: the game's mathematics object; empty: Tabbun::TMath (tests give a scripted one).
    explicit TGameApplication(TIOManager* io, const TMathFactory& math = {});
    ~TGameApplication() override;

    std::unique_ptr<TTabbun> FCharacter;

  protected:
    // bmInfo also when Start is accepted.
    bool ShowsInfo(slot::TInfoMoment, slot::TGameState) const override { return true; }
    void OnSpinStarted() override { FCharacter->Play(); }
    void OnReelsStarted() override { FDirty = true; }
    void OnIdle() override { FCharacter->Idle(); }
    // Win starts again for every line shown; after the last one Play stands still.
    void OnPrizeLine(int) override { FCharacter->ShowWin(); }
    void OnPrizeLinesEnd() override { FCharacter->FreezePlay(); }
    void OnBonusIntro() override { FCharacter->ShowBonus(); }
    void OnBonusIntroEnded() override;
    void DrawCharacter() override;
};

}  // namespace Tabbun
