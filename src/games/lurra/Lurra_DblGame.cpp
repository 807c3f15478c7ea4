/*
 * Paints the double-up screen and loads the pictures it adds to the template's card game. The play
 * itself stays in the template; the drawing only reads its state, its count-up and the math's
 * outcome. A redraw starts from the background and ends with the cards, and in demo the credit is
 * the only number written.
 */
#include "games/lurra/Lurra_DblGame.h"

#include "games/slot/SlotGame.h"
#include "math/BaseMath.h"

namespace Lurra {

TCards::TCards(TGameModule* module, const slot::DoubleConfig& config)
    : slot::TCards(module, "Lurra", config) {
    FBack = std::make_unique<TDXBitmap>(module);
    FBack->SetFileName("Lurra\\Graphics\\Double\\Shirt.bmp");
}

void TCards::DrawCard(slot::TCard& card) {
    FBack->X = card.X;
    FBack->Y = card.Y;
    // The back goes down first, so whatever the template paints for this card lies on top of it.
    FBack->Draw();
    slot::TCards::DrawCard(card);
}

TDouble::TDouble(slot::TSlotGame& game)
    : slot::TDoubleUp(game, kDouble, std::make_unique<TCards>(&game, kDouble)) {
    FPanelFont->FAlignment = TDigitFont::faCentre;
    FPanelFont->SetTransparentColor(0xFF0000);
    FPanelFont->SetTransparent(true);
    FMessages = std::make_unique<TDXAnim>(&game);
    FMessages->SetFileName("Lurra\\Graphics\\Double\\Messages.bmp", 5);
    FMessages->FLooped = false;
}

void TDouble::DrawScreen() {
    using enum slot::TDoubleState;
    DrawBackground();
    const bool counting = FState == dsCountUp;
    if (!FDemo) {
        FPanelFont->FAlignment = TDigitFont::faCentre;
        FPanelFont->DrawNumber(697, 50, counting ? FCount->FRemaining : FCurrentWin);
        FPanelFont->DrawNumber(400, 50, FMath->TotalBet());
    }
    int64_t credit = FMath->FCredit;
    // The part already counted is added to the math's credit: credit 1000, total 500 and 200
    // remaining show 1300, while the win field shows 200.
    if (counting && !FDemo) credit += static_cast<int64_t>(FCount->FTotal) - FCount->FRemaining;
    FPanelFont->FAlignment = TDigitFont::faCentre;
    FPanelFont->DrawNumber(100, 50, credit < 0 ? 0 : credit);
    if (!FDemo) {
        FPanelFont->FAlignment = TDigitFont::faLeft;
        FPanelFont->DrawNumber(432, 493, FWinBroughtIn);
        FPanelFont->FAlignment = TDigitFont::faCentre;
    }
    if (FState == dsPicked || FState == dsResult || FState == dsOpenAll) {
        const uint8_t outcome = FMath->FDoubleOutcome;
        // Frame 2 serves every outcome other than a win or a loss.
        FMessages->FFrame = outcome == doWin ? 0 : outcome == doLose ? 1 : 2;
        FMessages->X = 348;
        FMessages->Y = 538;
        FMessages->Draw();
    }
    FCards->Draw();
}

}  // namespace Lurra
