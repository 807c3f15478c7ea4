/*
 * Draws the double-up game's cards as cans and ties its character and gramophone to the round.
 * TDouble hands a TCans to the base class, and DrawScreen has the cards drawn between the
 * background and the figures. Animation frames set FDirty to ask for a redraw.
 */
#include "games/drovan/Drovan_DblGame.h"

#include <string>

#include "games/slot/Objects.h"
#include "games/slot/SlotGame.h"
#include "math/BaseMath.h"

namespace Drovan {

namespace {
const std::string kFolder = "Drovan\\Graphics\\Double\\";
}

TCans::TCans(TGameModule* module) : slot::TCards(module, "Drovan", kDouble) {
    for (int s = 0; s < slot::kSuits; ++s) {
        const auto i = static_cast<size_t>(s);
        FCans[i] = slot::NewPicture(module, kFolder + "Cans\\" + std::to_string(s) + ".bmp", false);
        FDigits[i] = slot::NewAnim(module, kFolder + "Digits\\" + std::to_string(s) + ".bmp", 13, 1, false);
    }
    FCanJoker = slot::NewPicture(module, kFolder + "Cans\\Joker.bmp", false);
}

// A card that is not open draws nothing. The joker returns early, so its suit is never used as an
// index. Pictures are shared between cards and moved into place before each draw.
void TCans::DrawCard(slot::TCard& card) {
    if (!card.FOpen) return;
    if (card.FValue == slot::kJoker) {
        FCanJoker->X = card.X;
        FCanJoker->Y = card.Y;
        FCanJoker->Draw();
        return;
    }
    const auto suit = static_cast<size_t>(card.FSuit);
    FCans[suit]->X = card.X;
    FCans[suit]->Y = card.Y;
    FCans[suit]->Draw();
    TDXAnim& digits = *FDigits[suit];
    // Each digit strip has 13 frames, so values run from kFirstCardValue to kFirstCardValue + 12;
    // kFirstCardValue + 3 shows frame 3.
    digits.FFrame = card.FValue - slot::kFirstCardValue;
    digits.X = card.X;
    digits.Y = card.Y + digits_dy;
    digits.Draw();
}

TDouble::TDouble(slot::TSlotGame& game) : slot::TDoubleUp(game, kDouble, std::make_unique<TCans>(&game)) {
    FGramophone = slot::NewAnim(&game, kFolder + "gramphn.bmp", 30, 20, false, true);
    FGramophone->X = 319;
    FGramophone->Y = 384;
    FGramophone->OnFrame = [this](TDXAnim*) { FDirty = true; };
}

void TDouble::OnBegin() {
    FGramophone->SetPlaying(true);
    FCharacter->SetMode(1);
    FCharacter->OnFrame = [this] { FDirty = true; };
}

void TDouble::OnResult(uint8_t outcome) {
    switch (outcome) {
        case doWin:
            FCharacter->Talk(TDrovan::phrase_win);
            break;
        case doTie:
            FCharacter->Talk(TDrovan::phrase_tie);
            break;
        // Any outcome other than doWin or doTie is spoken as a loss.
        default:
            FCharacter->Talk(TDrovan::phrase_loss);
            break;
    }
}

void TDouble::DrawScreen() {
    DrawBackground();
    DrawNumbers();
    FCards->Draw();
    FGramophone->Draw();
    FCharacter->Draw();
    DrawBottomMessage();
}

}  // namespace Drovan
