// Game 1, Pelunda: nine lines on the reference screen with fruit symbols, a glass with a strawberry
// beside the reels, and a wheel bonus. It is the template with its own layout and sounds; the bottom
// message is put up when a start is accepted rather than on entering idle, the screen is drawn at
// once when the reels start, and the character reacts to every winning line.
#pragma once

#include <memory>
#include <string_view>

#include "games/pelunda/Pelunda_GameConfig.h"
#include "games/pelunda/Pelunda_StrawBerry.h"
#include "games/slot/SlotGame.h"

namespace Pelunda {

// The game's sounds, in the order they join the bank (B_show and B_step are the bonus's).
inline constexpr std::string_view kSounds[] = {
    "Tone1",   "Tone2",    "Tone3",    "Tone4", "Hold1",  "Hold2", "Hold3", "Hold4",    "Hold5",  "Credit",
    "Forward", "OpenCard", "OpenUser", "Bet",   "Rotate", "Stop",  "Money", "BnsIntro", "B_show", "B_step",
};

inline constexpr slot::SlotConfig kSlot{
    .prefix = GameConfig.Name,
    .id = GameConfig.Id,
    .version = GameConfig.Version,
    .width = GameConfig.Screen.Width,
    .height = GameConfig.Screen.Height,
    .lines = slot::kNineLines,
    .panel = {.total = {158, 7}, .lines = {352, 7}, .win = {384, 7}, .credit = {592, 7}, .caption = {240, 0}},
    .message = {.picture = {432, 407},
                .line_win = {517, 414},
                .line_number = {517, 435},
                .doubled = {497, 435},
                .quote_y = 433},
    .help = {.refresh_ticks = 10},
    .intro = {.frames = 3, .interval = 12, .runs = 22, .alternate = true},
    .overlay_count = 0,
    .background = "Back.bmp",
    .high_bet_picture = false,
    .sounds = kSounds,
};
static_assert(slot::Valid(kSlot));

class TGameApplication final : public slot::TSlotGame {
  public:
    explicit TGameApplication(TIOManager* io);

    TStrawBerry& StrawBerry() { return *FStrawBerry; }

    std::unique_ptr<TStrawBerry> FStrawBerry;

  protected:
    void OnReelsStarted() override;
    bool ShowsInfo(slot::TInfoMoment moment, slot::TGameState from) const override;
    void OnDemoEnded() override;
    void OnPrizeLine(int index) override;
    void DrawScreen() override;
    void DrawCharacter() override;

  private:
    // The character comes home from the double-up: main-screen mode, redrawing the game.
    void TakeCharacterBack();
};

}  // namespace Pelunda
