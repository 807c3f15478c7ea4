// Game 5, Fendor: the mathematics object with the game's tables, its locks bonus and its boxes
// bonus, and the game counter kept in meter cell 12.
#pragma once

#include <cstdint>

#include "math/StandardMath.h"

namespace Fendor {

// Locks bonus: the standard bonus with super prizes always kept, bonus-table prizes kept 1 in 4
// while the game counter is high, else 1 in 2. Boxes bonus: box prizes drawn from the box table, at most four
// in a row; the three smallest also fill the box of their own (byte and value cells 13 to 16).
class TMath : public math::TStandardMath {
  public:
    // Box prizes in a row after which every further box draw is empty.
    static constexpr int32_t max_box_streak = 5;

    // The base creation, then the game's symbol roles and tables.
    TMath(TGameModule* owner, TIOManager* io);

    void DrawBonusPrize() override;

    void BeginBoxBonus();
    virtual void DrawBoxPrize();
    void TakeBoxPrize();
    // Adds indicator k's value (0..2, the one the game found full) to the win and empties it;
    // saved; nothing in demo. ERangeError for another k.
    void CollectBox(int k);
    void EndBoxBonus();
    int32_t BoxPrize(int i) const;

    // Cell 12: count a game, reset the count (both outside demo, saved); high above 8.
    void CountGame();
    void ResetGameCount();
    bool GameCountHigh() const { return FGameCounter > 8; }

    int32_t FBoxStreak = 0;
};

}  // namespace Fendor
