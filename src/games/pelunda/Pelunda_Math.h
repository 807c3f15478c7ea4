// Game 1, Pelunda: the mathematics object with the game's tables and its wheel bonus.
#pragma once

#include <cstdint>

#include "math/BaseMath.h"

namespace Pelunda {

// Bonus: each pick re-spins the three middle reels and turns the wheel; the wheel symbol pays its
// bonus-table prize once for every middle-row cell of reels 2 to 4 that shows it, and the end
// symbol (0) ends the bonus or costs a protection.
class TMath : public TBaseMath {
  public:
    // The wheel draw's value when the wheel stops on the end symbol.
    static constexpr int32_t wheel_end = 65535;

    // The base creation, then the game's symbol roles and tables.
    TMath(TGameModule* owner, TIOManager* io);

    void DrawBonusPrize() override;
    void TakeBonusPrize() override;

    // Advances reels 2, 3 and 4 by a random step each and refills their rows of FScreen; reels 1
    // and 5 and the evaluation are untouched.
    void SpinMiddleReels();
    // Turns the wheel until one turn gives a prize sum within limit, no prize, or the end symbol;
    // returns that turn's sum (FPrizeIndex the wheel symbol, FWheelMatches that turn's matching
    // cells) or wheel_end. A turn over the limit leaves nothing behind for the next.
    int32_t WheelSpin(int32_t limit);
    // The wheel symbol at position 0..25; raises ERangeError outside.
    int32_t WheelSymbol(int position) const;

    bool FWheelEnd = false;
    int32_t FWheelMatches = 0;
    int32_t FWheelPos = 0;
};

}  // namespace Pelunda
