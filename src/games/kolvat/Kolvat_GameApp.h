// Game 0, Kolvat: the reference slot game, nine lines on the 640 x 480 screen, safes for its
// bonus. It is the template's configuration with the game's own sounds and math; its double-up,
// bonus and character plug into the template's places.
#pragma once

#include <memory>
#include <string_view>

#include "games/kolvat/Kolvat_GameConfig.h"
#include "games/kolvat/Kolvat_KolvatMan.h"
#include "games/slot/SlotGame.h"

namespace Kolvat {

// The game's sounds, in the order they join the bank (Tone1..Tone4 consecutive).
inline constexpr std::string_view kSounds[] = {
    "Tone1",    "Tone2",   "Tone3",    "Tone4",    "Hold1",    "Hold2",  "Hold3",    "Hold4",    "Hold5",
    "Credit",   "Forward", "OpenUser", "OpenCard", "Bet",      "Rotate", "Stop",     "Money",    "BnsIntro",
    "ExtraWin", "Blow",    "BonusWin", "Boom",     "SafeBeat", "Type",   "ExtrOpen", "OpenDoor",
};

// The main screen: the reference layout; identity and screen come from the game's configuration.
inline constexpr slot::SlotConfig kSlot{
    .prefix = GameConfig.Name,
    .id = GameConfig.Id,
    .version = GameConfig.Version,
    .width = GameConfig.Screen.Width,
    .height = GameConfig.Screen.Height,
    .lines = slot::kNineLines,
    .sounds = kSounds,
};
static_assert(slot::Valid(kSlot));

class TGameApplication final : public slot::TSlotGame {
  public:
    explicit TGameApplication(TIOManager* io);
    ~TGameApplication() override;

    // The main-screen character.
    std::unique_ptr<TKolvatMan> FCharacter;

  protected:
    // The character starts his papers afresh at every spin.
    void OnSpinStarted() override;
    void DrawCharacter() override;
};

}  // namespace Kolvat
