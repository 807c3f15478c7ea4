// Game 4, Ulmarek: nine lines on the 640 x 480 screen, a man by his fire below the reels and a
// climbing bonus. It is the template's configuration with its own positions, sounds and intro; the
// man cheers once per series of prize lines, and he is lent to the double-up, where he speaks.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "games/slot/SlotGame.h"
#include "games/ulmarek/Ulmarek_GameConfig.h"
#include "games/ulmarek/Ulmarek_Man.h"

namespace Ulmarek {

// The game's sounds, in the order they join the bank; the last five are the bonus's.
inline constexpr std::string_view kSounds[] = {
    "Tone1", "Tone2",    "Tone3",    "Tone4",    "Hold1",    "Hold2",    "Hold3",  "Hold4",
    "Hold5", "Credit",   "Forward",  "OpenCard", "OpenUser", "Bet",      "Rotate", "Stop",
    "Money", "BnsIntro", "ExtraWin", "BonusWin", "Climb",    "SmplOpen", "Beat",
};

inline constexpr slot::SlotConfig kSlot{
    .prefix = GameConfig.Name,
    .id = GameConfig.Id,
    .version = GameConfig.Version,
    .width = GameConfig.Screen.Width,
    .height = GameConfig.Screen.Height,
    .lines = slot::kNineLines,
    .message = {.picture = {448, 400},
                .line_win = {533, 406},
                .line_number = {533, 424},
                .doubled = {513, 422},
                .quote_y = 421},
    .help = {.refresh_ticks = 10},
    .intro = {.frames = 10, .interval = 12, .runs = 4},
    .overlay_count = 0,
    .high_bet_picture = false,
    .sounds = kSounds,
};
static_assert(slot::Valid(kSlot));

class TGameApplication final : public slot::TSlotGame {
  public:
    using MathFactory = slot::TMathFactory;

    explicit TGameApplication(TIOManager* io);
    // The game on another math (tests script its draws); math must build a TMath or a derived one.
    TGameApplication(TIOManager* io, const MathFactory& math);
    ~TGameApplication() override;

    // The man by the fire; the double-up borrows him while it runs.
    std::unique_ptr<TMan> FCharacter;

    // The man's redraw request while the main screen shows him.
    void ShowsMan();

  protected:
    // Info as soon as Start is accepted, besides the template's moments.
    bool ShowsInfo(slot::TInfoMoment, slot::TGameState) const override { return true; }
    // The spin's first frame is drawn at once.
    void OnReelsStarted() override { FDirty = true; }
    // One cheer for the whole series of prize lines.
    void OnPrizeLine(int index) override;
    // No lamps while the bonus symbols play their intro.
    void DrawLineLamps() override;
    void DrawCharacter() override { FCharacter->Draw(); }
};

}  // namespace Ulmarek
