// The mathematics of the games whose bonus is the standard pick game: they differ from one another
// only in their tables and in the numbers of their bonus draws, so one class serves them all,
// configured by data.
#pragma once

#include <cstdint>

#include "math/BaseMath.h"
#include "math/MathConfig.h"

namespace math {

// One table draw of the standard bonus. Outside demo the prize is kept with a chance of 1 in
// KeepOneIn, or 1 in KeepOneInHighBet at a high bet; a bounded draw draws nothing when the table's
// first entry exceeds the limit and never takes the budget below 0. In demo the draw is plain
// random, dropped 1 in 3 when DemoDropOneInThree.
struct TPrizeDrawRule {
    int32_t KeepOneIn = 1;
    int32_t KeepOneInHighBet = 1;
    bool DemoDropOneInThree = false;
    bool Bounded = false;
};

// The standard pick bonus: picks from the bonus table, each a prize or a loss that ends the bonus
// unless a protection absorbs it, then one pick from the super table. A high bet gives
// LivesAtHighBet protections, a lower bet none.
struct TStandardBonus {
    int32_t LivesAtHighBet = 0;
    TPrizeDrawRule BonusDraw;
    TPrizeDrawRule SuperDraw;
};

// The base mathematics with a game's tables and the standard bonus's draws. The high bet is
// decided at each call, from the bet played at that moment.
class TStandardMath : public TBaseMath {
  public:
    // The base creation, then the game's symbol roles and tables (ApplyConfig); keeps a copy of
    // bonus.
    TStandardMath(TGameModule* owner, TIOManager* io, const TMathConfig& config, const TStandardBonus& bonus);

    void BeginBonus() override;
    void DrawBonusPrize() override;
    void DrawSuperPrize() override;

    const TStandardBonus& Bonus() const { return bonus_; }

  private:
    void Draw(TPrizeTable table, const TPrizeDrawRule& rule);

    TStandardBonus bonus_;
};

}  // namespace math
