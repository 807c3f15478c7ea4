/*
 * Plays a one-reel bonus round in which the prize is drawn before the reel moves and the motion
 * only reveals it. Begin arms the round, Start or the demo timer triggers Spin, and the step timer
 * drives the reel until it settles. The end timer then holds the result on screen before Finish
 * collects the win and calls OnFinish. The math object holds the win; this class keeps copies for
 * display.
 */
#include "games/lurra/Lurra_Extra.h"

#include <string>

#include "games/lurra/Lurra_Math.h"
#include "games/slot/SlotGame.h"
#include "math/Random.h"

namespace Lurra {

namespace {
using slot::TSoundTable;

std::unique_ptr<TDXBitmap> Picture(TGameModule* module, const std::string& path) {
    auto picture = std::make_unique<TDXBitmap>(module);
    picture->SetFileName(path);
    return picture;
}

// The timer keeps firing until disabled, so callbacks meant to run once switch it off first.
std::unique_ptr<TTimer> Timer(TGameModule* module, int32_t interval, std::function<void()> fire) {
    auto timer = std::make_unique<TTimer>(module);
    timer->FInterval = interval;
    timer->OnTimer = [fire = std::move(fire)](TTimer*) { fire(); };
    return timer;
}
}  // namespace

TExtra::TExtra(slot::TSlotGame& game)
    : slot::TFeature(&game), FReel(0, nullptr), math_(static_cast<TMath&>(game.Math())) {
    const std::string folder = "Lurra\\Graphics\\Extra\\";
    FStepTimer = Timer(&game, 1, [this] { Step(); });
    FEndTimer = Timer(&game, 300, [this] {
        FEndTimer->SetEnabled(false);
        Finish();
    });
    FDemoTimer = Timer(&game, 150, [this] {
        FDemoTimer->SetEnabled(false);
        Spin();
    });
    FBackground = Picture(&game, folder + "back.bmp");
    FFrame = Picture(&game, folder + "Ramka.bmp");
    FFrame->SetTransparentColor(0xFFFFFF);
    FFrame->SetTransparent(true);
    for (int s = 0; s < symbols; ++s)
        FSymbols.push_back(Picture(&game, folder + "Tile\\" + std::to_string(s) + ".bmp"));
    FWork = Picture(&game, folder + "Tile\\Null.bmp");
    // The reel only borrows this picture; FWork keeps ownership.
    FReel.FReelPicture = FWork.get();
    for (uint8_t& s : FReel.FStrip) s = static_cast<uint8_t>(Random(symbols));
    FDigits = std::make_unique<TDigitFont>(&game);
    FDigits->SetFileName("Lurra\\Fonts\\ExtraFnt.bmp");
    FDigits->SetTransparentColor(0xFF0000);
    FDigits->SetTransparent(true);
    const slot::TSoundTable& sounds = *game.FSoundTable;
    intro_sound_ = sounds.Index("ExtraIntro");
    rotate_sound_ = sounds.Index("ExtraRotate");
    stop_sound_ = sounds.Index("ExtraStop");
    zero_sound_ = sounds.Index("ZeroExBonus");
    win_sound_ = sounds.Index("WinExBonus");
}

void TExtra::Begin(bool demo) {
    FDemo = demo;
    FRememberedKey = 0;
    TakeFocus();
    FShownWin = math_.FWin;
    FPrize = 0;
    TSoundTable::Play(intro_sound_);
    FSpinning = false;
    FSpun = false;
    FDirty = true;
    if (FDemo) FDemoTimer->SetEnabled(true);
}

void TExtra::Spin() {
    // FSpun stays set after the reel settles and only Begin clears it, so a second Start cannot
    // draw another prize.
    if (FSpun) return;
    FSpun = true;
    FPrize = 0;
    math_.DrawSuperPrizeNow();
    FIndex = math_.FPrizeIndex;
    // Written before the motion starts, so the drawn symbol is the one the 42 shifts bring into
    // the frame.
    FReel.FStrip[drawn_entry] = static_cast<uint8_t>(FIndex);
    FReel.FShiftsLeft = shifts;
    FReel.FSpeed = speed;
    FReel.FPhase = 0;
    FReel.FAmplitude = 1.0;
    FReel.FPosition = 0;
    FSpinning = true;
    FStepTimer->SetEnabled(true);
    TSoundTable::Play(rotate_sound_);
    FDirty = true;
}

void TExtra::Step() {
    // The main reels' step for one reel: shifts at full speed, the last one slower, then the bounce.
    const slot::TReelStep step = slot::StepReel(FReel, speed, geometry.cell_h, last_speed, bounce_pixels);
    if (step.arrived) {
        TSoundTable::Stop(rotate_sound_);
        TSoundTable::Play(stop_sound_);
    }
    if (step.settled) {
        FReel.StopMotion();
        FStepTimer->SetEnabled(false);
        FSpinning = false;
        TSoundTable::Play(FIndex == 0 ? zero_sound_ : win_sound_);
        // Whatever the draw did to FWin stays off the screen until the reel has settled.
        FShownWin = math_.FWin;
        // With a table value of 5 and a total bet of 20, the panel shows 100.
        FPrize = math_.SuperPrize(FIndex) * math_.TotalBet();
        FEndTimer->SetEnabled(true);
    }
    FDirty = true;
    if (FSpinning) Redraw(false);
}

void TExtra::Finish() {
    FStepTimer->SetEnabled(false);
    FEndTimer->SetEnabled(false);
    // Leaving a demo early can come before its spin is due; a timer still armed would spin the
    // reel after the finish.
    FDemoTimer->SetEnabled(false);
    // Copied before collecting, so TotalPrize reports the win as it stood at that moment.
    FShownWin = math_.FWin;
    math_.CollectBonusWin();
    if (OnFinish) OnFinish();
}

void TExtra::Deactivated() {
    FStepTimer->SetEnabled(false);
    FEndTimer->SetEnabled(false);
}

void TExtra::KeyDown(uint16_t key) {
    if (!FFocused) return;
    // A demo takes only the exit key, kept in FRememberedKey; in normal play only Start acts.
    if (FDemo) {
        if (key == slot::kExit) {
            FRememberedKey = key;
            Finish();
        }
        return;
    }
    if (key == slot::kStart) Spin();
}

void TExtra::Redraw(bool full) {
    if (!full && !FDirty) return;
    FDirty = false;
    FBackground->X = 0;
    FBackground->Y = 0;
    FBackground->Draw();
    FReel.Draw(geometry, FSymbols);
    // Drawn over the reel; its white pixels are transparent and let the symbols show through.
    FFrame->X = 313;
    FFrame->Y = 176;
    FFrame->Draw();
    if (!FDemo) {
        FDigits->FAlignment = TDigitFont::faCentre;
        FDigits->DrawNumber(112, 60, math_.TotalBet());
        FDigits->DrawNumber(660, 60, FPrize);
        FDigits->FAlignment = TDigitFont::faLeft;
        FDigits->DrawNumber(520, 556, FShownWin);
    }
    DXApplication->Flip();
}

}  // namespace Lurra
