/*
 * Adds a gramophone animation to the slot template's help pages: it starts with the pages, stops
 * with them and marks the screen dirty on each of its frames.
 */
#include "games/drovan/Drovan_Helps.h"

#include "games/slot/Animation.h"
#include "games/slot/Objects.h"

namespace Drovan {

THelp::THelp(TGameModule* module, const slot::HelpConfig& config) : slot::THelp(module, "Drovan", config) {
    FGramophone = slot::NewAnim(module, "Drovan\\Graphics\\Help\\gramphn.bmp", 30, 20, true, true);
    FGramophone->X = 319;
    FGramophone->Y = 384;
    FGramophone->OnFrame = [this](TDXAnim*) { FDirty = true; };
}

void THelp::Begin(bool demo) {
    slot::THelp::Begin(demo);
    slot::PlayFromStart(*FGramophone);
}

void THelp::Deactivated() {
    slot::THelp::Deactivated();
    FGramophone->SetPlaying(false);
}

}  // namespace Drovan
