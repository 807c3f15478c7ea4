// Game 2's double-up: the template's game with cans for cards (a can per suit, its value painted on
// it from the suit's digit strip), a gramophone, and the game's talking head in its double-up mode
// in place of a pick marker: he talks at every result, phrase 1 for a win, 3 for a tie, 2 for a loss.
#pragma once

#include <array>
#include <memory>

#include "engine/DXCore.h"
#include "games/drovan/Drovan_Drovan.h"
#include "games/slot/DoubleUp.h"

namespace Drovan {

inline constexpr slot::DoubleConfig kDouble{
    .dealer = {43, 112},
    .card_x0 = 155,
    .card_dx = 112,
    .card_y = 112,
    .card_faces = false,
    .pick_marker = false,
    .credit = {592, 1},
    .risk_step = {368, 64},
    .auto_pick = 200,
    .result = 200,
    .win_sound = "OpenUser",
    .tie_sound = "Forward",
};

// The cans: Double\Cans\<suit>.bmp with Double\Digits\<suit>.bmp (13 frames, value - 2) 48 pixels
// below its top, and Double\Cans\Joker.bmp.
class TCans final : public slot::TCards {
  public:
    static constexpr int32_t digits_dy = 48;
    explicit TCans(TGameModule* module);
    void DrawCard(slot::TCard& card) override;

    std::array<std::unique_ptr<TDXBitmap>, slot::kSuits> FCans;
    std::array<std::unique_ptr<TDXAnim>, slot::kSuits> FDigits;
    std::unique_ptr<TDXBitmap> FCanJoker;
};

class TDouble final : public slot::TDoubleUp {
  public:
    explicit TDouble(slot::TSlotGame& game);

    // The game's character, lent while the double-up runs (set by the game).
    TDrovan* FCharacter = nullptr;
    std::unique_ptr<TDXAnim> FGramophone;

  protected:
    void OnBegin() override;
    void OnDeal() override { FCharacter->Reset(); }
    void OnResult(uint8_t outcome) override;
    void OnClose() override { FCharacter->Reset(); }
    void OnDeactivated() override { FGramophone->SetPlaying(false); }
    void DrawScreen() override;
};

}  // namespace Drovan
