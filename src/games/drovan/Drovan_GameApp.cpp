#include "games/drovan/Drovan_GameApp.h"

#include "games/drovan/Drovan_Bonus.h"
#include "games/drovan/Drovan_DblGame.h"
#include "games/drovan/Drovan_Helps.h"
#include "games/drovan/Drovan_Math.h"
#include "games/slot/Objects.h"

namespace Drovan {

namespace {
slot::TSlotParts Parts(const slot::TMathFactory& math) {
    slot::TSlotParts parts = slot::PartsOf<TMath, TDouble, TBonus>(math);
    parts.help = [](slot::TSlotGame& game) -> std::unique_ptr<slot::THelp> {
        return std::make_unique<THelp>(&game, game.Config().help);
    };
    return parts;
}
}  // namespace

TGameApplication::TGameApplication(TIOManager* io, const TMathFactory& math)
    : slot::TSlotGame(io, kSlot, Parts(math)) {
    // The bonus symbol's own animation plays over the corks before the bonus.
    FBonusAnim->SetFileName("Drovan\\Graphics\\Tile\\Corc.bmp", kSlot.intro.frames);
    // A prize line's win and number stand in the help pages' small font.
    FBottomMessage->FSmallDigits->SetFileName("Drovan\\Fonts\\HlpFont.bmp");
    FGramophone = slot::NewAnim(this, "Drovan\\Graphics\\gramphn.bmp", kGramophoneFrames, kGramophoneInterval,
                                false, true);
    FGramophone->X = kGramophone.x;
    FGramophone->Y = kGramophone.y;
    FGramophone->OnFrame = [this](TDXAnim*) { FDirty = true; };
    FGramophone->SetPlaying(true);
    FHair = slot::NewPicture(this, "Drovan\\Graphics\\Drovan\\Hair.bmp", true);
    FHair->X = kHair.x;
    FHair->Y = kHair.y;
    FCharacter = std::make_unique<TDrovan>(this);
    FCharacter->SetMode(0);
    // The casts hold because Parts builds exactly these two types; both features get a plain
    // pointer, and FCharacter stays the owner.
    static_cast<TDouble&>(*FDouble).FCharacter = FCharacter.get();
    static_cast<TBonus&>(*FBonus).Attach(FCharacter.get(), FBottomMessage.get());
    TakeCharacter();
    Finish();
}

TGameApplication::~TGameApplication() = default;

void TGameApplication::TakeCharacter() {
    // A feature may have left another mode and another OnFrame behind, so both are set again.
    FCharacter->SetMode(0);
    FCharacter->OnFrame = [this] { FDirty = true; };
    FBottomMessage->OnChange = [this] { FDirty = true; };
}

// The screen is drawn at once, so the spin's first frame shows the reels starting.
void TGameApplication::OnReelsStarted() {
    // Cleared first, since this call draws the pending changes itself.
    FDirty = false;
    DrawScreen();
    DXApplication->Flip();
}

void TGameApplication::DrawScreen() {
    // Back to front: the character stands over the hair, and the numbers, lines and message come
    // after both.
    DrawBackground();
    FReels->Draw(FSymbols);
    FGramophone->Draw();
    DrawBonusSymbols();
    FHair->Draw();
    FCharacter->Draw();
    DrawNumbers();
    DrawLinePictures();
    DrawLineLamps();
    FBottomMessage->Draw();
}

// The lamps stay dark during the bonus intro too.
void TGameApplication::DrawLineLamps() {
    if (FState == slot::gsBonusIntro) return;
    slot::TSlotGame::DrawLineLamps();
}

}  // namespace Drovan
