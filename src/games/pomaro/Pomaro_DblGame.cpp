/*
 * Runs the double-up with the main game's man on loan. OnBegin swaps his redraw callback so that
 * his frames mark this screen dirty, the deal and result hooks set his pose, and GiveBack restores
 * the saved callback.
 */
#include "games/pomaro/Pomaro_DblGame.h"

#include "games/pomaro/Pomaro_GameApp.h"
#include "games/slot/Objects.h"
#include "math/BaseMath.h"

namespace Pomaro {

TDouble::TDouble(slot::TSlotGame& game) : slot::TDoubleUp(game, kDouble) {
    FDealer = slot::NewPicture(&game, "Pomaro\\Graphics\\Double\\Dealer.bmp", true);
    FDealer->X = dealer_caption_x;
    FDealer->Y = dealer_caption_y;
}

TMan& TDouble::Man() { return *static_cast<TGameApplication&>(Game()).FMan; }

void TDouble::OnBegin() {
    TMan& man = Man();
    // A second Begin before the hand-back must not save this class's own callback over the game's.
    if (!borrowed_) game_redraw_ = std::move(man.OnRedraw);
    borrowed_ = true;
    man.OnRedraw = [this] { FDirty = true; };
}

void TDouble::GiveBack() {
    // OnClose and OnDeactivated both come here; without this test the second call would leave the
    // man with an empty callback.
    if (!borrowed_) return;
    borrowed_ = false;
    Man().OnRedraw = std::move(game_redraw_);
    game_redraw_ = nullptr;
}

void TDouble::OnDeal() { Man().Idle(); }

void TDouble::OnResult(uint8_t outcome) {
    Man().Say(outcome == doWin ? bubble_win : outcome == doTie ? bubble_tie : bubble_loss);
}

void TDouble::DrawScreen() {
    TDoubleUp::DrawScreen();
    FDealer->Draw();
}

void TDouble::DrawCharacter() { Man().Draw(); }

}  // namespace Pomaro
