/*
 * Feeds the configured numbers of the standard pick bonus into the base mathematics: the
 * protections at its start and the rule of each prize draw.
 */
#include "math/StandardMath.h"

namespace math {

TStandardMath::TStandardMath(TGameModule* owner, TIOManager* io, const TMathConfig& config,
                             const TStandardBonus& bonus)
    : TBaseMath(owner, io), bonus_(bonus) {
    ApplyConfig(config);
}

void TStandardMath::BeginBonus() { BeginBonusWithLives(IsHighBet() ? bonus_.LivesAtHighBet : 0); }

void TStandardMath::DrawBonusPrize() { Draw(ptBonus, bonus_.BonusDraw); }

void TStandardMath::DrawSuperPrize() { Draw(ptSuper, bonus_.SuperDraw); }

void TStandardMath::Draw(TPrizeTable table, const TPrizeDrawRule& rule) {
    // With KeepOneIn 4 and KeepOneInHighBet 2, a high bet passes 2.
    RuleDraw(table, IsHighBet() ? rule.KeepOneInHighBet : rule.KeepOneIn, rule.DemoDropOneInThree,
             rule.Bounded);
}

}  // namespace math
