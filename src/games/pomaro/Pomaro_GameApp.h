// Game 8, Pomaro: nine lines on the 640 x 480 screen, the template taken almost as it stands with
// other numbers. A man swims in the water below the reels with his gull beside him; he strikes a
// pose while the reels spin and comments on the double-up. The bonus is a five-level pick at sea.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "games/pomaro/Pomaro_GameConfig.h"
#include "games/pomaro/Pomaro_Man.h"
#include "games/slot/SlotGame.h"

namespace Pomaro {

// The game's sounds, in the order they join the bank (Tone1..Tone4 consecutive).
inline constexpr std::string_view kSounds[] = {
    "Tone1",    "Tone2",    "Tone3",    "Tone4",    "Hold1",    "Hold2",  "Hold3", "Hold4", "Hold5",
    "Credit",   "Forward",  "OpenCard", "OpenUser", "Bet",      "Rotate", "Stop",  "Money", "BnsIntro",
    "ExtraWin", "ExtrLoss", "SmplOpen", "SmplWin",  "SmplLoss", "Scull",  "Pull",  "Away",  "JackPot",
};

// The main screen: the reference layout with the game's timers, message places, help delays and
// intro; identity and screen come from the game's configuration.
inline constexpr slot::SlotConfig kSlot{
    .prefix = GameConfig.Name,
    .id = GameConfig.Id,
    .version = GameConfig.Version,
    .width = GameConfig.Screen.Width,
    .height = GameConfig.Screen.Height,
    .timers = {.lines = 120, .prize_line = 60, .blink = 30, .auto_double = 300, .check = 60},
    .lines = slot::kNineLines,
    .message = {.line_win = {549, 404}, .line_number = {549, 425}, .doubled = {529, 422}, .quote_y = 418},
    .help = {.blank_ticks = 30, .refresh_ticks = 10},
    .intro = {.frames = 8, .interval = 12},
    .overlay_count = 0,
    .background = "Back.bmp",
    .high_bet_picture = false,
    .sounds = kSounds,
};
static_assert(slot::Valid(kSlot));

class TGameApplication final : public slot::TSlotGame {
  public:
    using TMathFactory = slot::TMathFactory;

    // math: the game's mathematics object; empty: Pomaro::TMath (tests give one that scripts draws).
    explicit TGameApplication(TIOManager* io, const TMathFactory& math = {});
    ~TGameApplication() override;

    // The man and his gull; the double-up borrows him.
    std::unique_ptr<TMan> FMan;

  protected:
    // The man strikes his spin pose while the reels turn, and swims again at every idle entry.
    void OnSpinStarted() override { FMan->Spin(); }
    void OnIdle() override { FMan->Idle(); }
    void DrawCharacter() override { FMan->Draw(); }
};

}  // namespace Pomaro
