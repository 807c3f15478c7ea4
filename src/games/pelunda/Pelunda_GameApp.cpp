/*
 * Assembles the game from the slot template by handing it factories for the math, the double-up
 * and the bonus, then adds the character that the main screen and the double-up share. One
 * character object serves both screens, so its frame callback and mode must follow whichever is
 * showing; TakeCharacterBack sets them for the main screen. The remaining overrides fit the
 * template's moments to this game.
 */
#include "games/pelunda/Pelunda_GameApp.h"

#include "games/pelunda/Pelunda_Bonus.h"
#include "games/pelunda/Pelunda_DblGame.h"
#include "games/pelunda/Pelunda_Math.h"

namespace Pelunda {

using namespace slot;

TGameApplication::TGameApplication(TIOManager* io)
    : TSlotGame(io, kSlot,
                {.math = [](TGameModule* owner, TIOManager* manager) -> std::unique_ptr<TBaseMath> {
                     return std::make_unique<TMath>(owner, manager);
                 },
                 .double_up = [](TSlotGame& game) -> std::unique_ptr<TFeature> {
                     return std::make_unique<TDouble>(game);
                 },
                 .bonus = [](TSlotGame& game) -> std::unique_ptr<TFeature> {
                     // The cast holds because the math factory above builds a TMath.
                     return std::make_unique<TBonus>(game, static_cast<TMath&>(game.Math()));
                 }}) {
    FStrawBerry = std::make_unique<TStrawBerry>(this);
    // The double-up already exists here but the character has only just been made. TDouble uses
    // this pointer unchecked, so it must be set before a double begins.
    static_cast<TDouble&>(*FDouble).FStrawBerry = FStrawBerry.get();
    TakeCharacterBack();
    // The double-up borrows the character; it comes back before the game goes on.
    FDouble->OnFinish = [this] {
        TakeCharacterBack();
        DoubleEnded();
    };
    Finish();
}

void TGameApplication::TakeCharacterBack() {
    FStrawBerry->OnFrame = [this] { FDirty = true; };
    FStrawBerry->SetMode(TStrawBerry::mMain);
}

void TGameApplication::OnReelsStarted() { Redraw(true); }

bool TGameApplication::ShowsInfo(TInfoMoment moment, TGameState from) const {
    switch (moment) {
        case TInfoMoment::imStartAccepted:
            return true;
        case TInfoMoment::imReelsStopped:
            return false;
        // Idle keeps the message, except that a hand pay's "call attendant" and a double-up's
        // offer would otherwise stay on the idle screen.
        case TInfoMoment::imIdle:
            return from == gsAttendant || from == gsTakeOrRisk;
    }
    return false;
}

void TGameApplication::OnDemoEnded() {
    // Setting the main-screen callback and mode again does no harm if the character is already
    // home.
    if (FDemo) TakeCharacterBack();
}

void TGameApplication::OnPrizeLine(int) { FStrawBerry->ShowWin(); }

void TGameApplication::DrawScreen() {
    DrawBackground();
    FReels->Draw(FSymbols);
    DrawBonusSymbols();
    DrawNumbers();
    DrawLinePictures();
    DrawLineLamps();
    FBottomMessage->Draw();
    DrawCharacter();
}

void TGameApplication::DrawCharacter() { FStrawBerry->Draw(); }

}  // namespace Pelunda
