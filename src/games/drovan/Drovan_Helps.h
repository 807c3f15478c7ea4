// Game 2's help pages: the template's five pages with the game's gramophone playing over each page
// shown (not over the blank screen).
#pragma once

#include <memory>

#include "games/slot/Help.h"

namespace Drovan {

class THelp final : public slot::THelp {
  public:
    // Registers Drovan\Graphics\Help\gramphn.bmp besides the pages.
    THelp(TGameModule* module, const slot::HelpConfig& config);

    // The pages from the blank screen, the gramophone rewound and playing.
    void Begin(bool demo) override;
    // The pages' timers and the gramophone stop.
    void Deactivated() override;

    std::unique_ptr<TDXAnim> FGramophone;

  protected:
    void DrawOverPage() override { FGramophone->Draw(); }
};

}  // namespace Drovan
