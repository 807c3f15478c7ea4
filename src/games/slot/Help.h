// The help pages: full-screen pictures the player turns with Hold1 and Hold5 and leaves with Start.
// The screen is held black for a moment first; in a demonstration the pages turn by themselves and
// the help closes after the last one.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "games/slot/Feature.h"
#include "games/slot/SlotConfig.h"

namespace slot {

class THelp : public TFeature {
  public:
    // Registers prefix\Graphics\Help\Page1..N.bmp.
    THelp(TGameModule* module, std::string_view prefix, const HelpConfig& config);

    void Begin(bool demo) override;
    void KeyDown(uint16_t key) override;
    void Redraw(bool full) override;
    void Deactivated() override;
    // Drawn over every page shown (not over the blank screen); a game's own help adds its pieces.
    virtual void DrawOverPage() {}

    // Turns to the next / previous page, wrapping around.
    void NextPage();
    void PreviousPage();

    std::vector<std::unique_ptr<TDXBitmap>> FPages;
    std::unique_ptr<TTimer> FAutoTimer;
    std::unique_ptr<TTimer> FBlankTimer;
    std::unique_ptr<TTimer> FRefreshTimer;
    int32_t FPage = 0;
    bool FBlank = false;
    bool FDirty = false;

  private:
    void Close();
    const HelpConfig& config_;
};

}  // namespace slot
