/*
 * Sets the slot template up as this game and lends the fireside man to the double-up; his single
 * redraw hook, OnRedraw, serves whichever screen shows him, and ShowsMan points it back at the
 * main one.
 */
#include "games/ulmarek/Ulmarek_GameApp.h"

#include "games/ulmarek/Ulmarek_Bonus.h"
#include "games/ulmarek/Ulmarek_DblGame.h"
#include "games/ulmarek/Ulmarek_Math.h"

namespace Ulmarek {

TGameApplication::TGameApplication(TIOManager* io) : TGameApplication(io, MathFactory{}) {}

TGameApplication::TGameApplication(TIOManager* io, const MathFactory& math)
    : slot::TSlotGame(io, kSlot, slot::PartsOf<TMath, TDouble, TBonus>(math)) {
    FCharacter = std::make_unique<TMan>(this);
    ShowsMan();
    auto& dbl = static_cast<TDouble&>(*FDouble);
    // A borrowed pointer: FCharacter stays the owner and has to be filled before this line.
    dbl.FMan = FCharacter.get();
    dbl.OnManReturned = [this] { ShowsMan(); };
    Finish();
}

TGameApplication::~TGameApplication() = default;

void TGameApplication::ShowsMan() {
    FCharacter->OnRedraw = [this] { FDirty = true; };
}

void TGameApplication::OnPrizeLine(int index) {
    if (index == 0) FCharacter->ShowWin();
}

void TGameApplication::DrawLineLamps() {
    if (State() != slot::gsBonusIntro) slot::TSlotGame::DrawLineLamps();
}

}  // namespace Ulmarek
