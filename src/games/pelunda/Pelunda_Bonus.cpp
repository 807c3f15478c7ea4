/*
 * Runs each bonus spin as a chain of timers, with the result fixed before anything moves.
 * StartBonusSpin has the math draw, writes the outcome into the reel strips and works out the
 * light's step count. ReelStep and LightStep then play that outcome on separate timers, and the
 * light's last step books it in the math. From there HighlightNext, NextSpin, CountNext and
 * CountDone hand control on until a new spin starts or EndStage is called, sharing the result
 * through FTargetSymbol, FExit and FReelPrize.
 */
#include "games/pelunda/Pelunda_Bonus.h"

#include <SDL2/SDL_surface.h>

#include <string>

#include "games/pelunda/Pelunda_Math.h"
#include "games/slot/Objects.h"
#include "games/slot/SlotGame.h"
#include "games/slot/SoundTable.h"
#include "math/Random.h"

namespace Pelunda {

namespace {
constexpr int ring_size = static_cast<int>(kRing.size());
constexpr const char* folder = "Pelunda\\Graphics\\Bonus\\";
using slot::NewPicture;

// A timer that keeps running until its owner stops it.
std::unique_ptr<TTimer> Repeating(TGameModule* module, int32_t interval, std::function<void()> fire) {
    return slot::NewTimer(module, interval, [fire = std::move(fire)](TTimer*) { fire(); });
}

std::unique_ptr<TDigitFont> NewFont(TGameModule* module, const char* file, uint8_t alignment,
                                    bool transparent) {
    auto font = std::make_unique<TDigitFont>(module);
    font->SetFileName(std::string("Pelunda\\Fonts\\") + file);
    font->FAlignment = alignment;
    if (transparent) {
        font->SetTransparentColor(clTransparentKey);
        font->SetTransparent(true);
    }
    return font;
}

// A random bonus symbol whose ring frame is not `frame` (symbols without a ring frame always qualify).
int32_t SymbolNotOn(int32_t frame) {
    // Ends because the entries of kRingFrame all differ, so a frame rules out at most one symbol.
    for (;;) {
        const int32_t s = Random(static_cast<int32_t>(kRingFrame.size()));
        if (kRingFrame[static_cast<size_t>(s)] != frame) return s;
    }
}
}  // namespace

TBonus::TBonus(slot::TSlotGame& game, TMath& math)
    : slot::TBonusBase(&game, &math, "Pelunda", kBonus), game_(game), math_(math) {
    FBackground = NewPicture(&game, std::string(folder) + "Back.bmp", false);
    FPrizeFrame = NewPicture(&game, std::string(folder) + "Ramka.bmp", true);
    for (int i = 0; i < reels; ++i) {
        FWorkPictures[static_cast<size_t>(i)] =
            NewPicture(&game, std::string(folder) + "Tile\\Null.bmp", false);
        FReels.emplace_back(i, FWorkPictures[static_cast<size_t>(i)].get());
        for (uint8_t& s : FReels.back().FStrip)
            s = static_cast<uint8_t>(Random(static_cast<int32_t>(kRingFrame.size())));
    }
    for (size_t s = 0; s < kRingFrame.size(); ++s)
        FSymbols.push_back(
            NewPicture(&game, std::string(folder) + "Tile\\" + std::to_string(s) + ".bmp", false));
    FReelTimer = Repeating(&game, 1, [this] { ReelStep(); });
    FRingLight = std::make_unique<TDXAnim>(&game);
    FRingLight->SetFileName(std::string(folder) + "Symbols.bmp", 8);
    FRingLight->FLooped = false;
    FNextSpinTimer = slot::OneShot(&game, next_spin_ticks, [this] { NextSpin(); });
    FBlinkTimer = Repeating(&game, blink_ticks, [this] {
        FBlinkPhase = !FBlinkPhase;
        FDirty = true;
    });
    FLivesDigits = NewFont(&game, "ExitFont.bmp", TDigitFont::faCentre, false);
    FPrizeDigits = NewFont(&game, "PrizFnt.bmp", TDigitFont::faRight, true);
    FHighlightTimer = Repeating(&game, highlight_ticks, [this] { HighlightNext(); });
    FCount = std::make_unique<slot::TCountUp>(&game);
    FCount->OnStep = [this] { slot::TSoundTable::Play(Sound("Money")); };
    FCount->OnDone = [this] { CountDone(); };
    FCount->OnChange = [this] { FDirty = true; };
    // The light's timer comes last in the engine's walk, so the pauses it starts at the light's
    // stop (highlight, blink, next spin) run their whole length before they first fire.
    FLightTimer = Repeating(&game, 2, [this] { LightStep(); });
}

int TBonus::Sound(const char* name) const { return game_.FSoundTable->Index(name); }

// The light is put at the corner once per bonus; later spins go on from where it last stopped.
void TBonus::Begin(bool demo) {
    Open(demo);
    FLightPosition = 0;
    ToBlank();
}

int32_t TBonus::LightTarget(bool exit, int32_t prize, int32_t from) const {
    auto frame_after = [from](int32_t b) { return RingFrame((b + from) % ring_size); };
    if (exit) {
        // From position 0 with Random giving 0, the search starts at 60, which is position 8 (60 -
        // 52), and runs on to the exit at position 13, so it returns 65.
        for (int32_t b = min_light_steps + Random(15);; ++b)
            if (frame_after(b) == 0) return b;
    }
    if (prize < 0) {
        for (int32_t b = min_light_steps + Random(10);; ++b)
            if (frame_after(b) != 0) return b;
    }
    const int32_t frame = kRingFrame[static_cast<size_t>(prize)];
    // One lap passes each position once, so a symbol on the ring is found. Prize 3 stands only at
    // position 6: from position 0 the answer is 84 (84 - 78 = 6), as 58 is below the minimum.
    for (int32_t b = min_light_steps; b < min_light_steps + ring_size; ++b)
        if (frame_after(b) == frame) return b;
    return min_light_steps;  // a prize without a ring symbol: the math never draws one
}

void TBonus::StartBonusSpin() {
    // Taken before the light stops, when TakeBonusPrize raises FWin in one go; FTotalPrize then
    // catches up reel by reel in CountDone.
    FTotalPrize = math_.FWin;
    FReelTimer->SetEnabled(true);
    FTargetSymbol = -1;
    FReelsMoving = true;
    FStepSoundOn = false;
    FBlinkTimer->SetEnabled(false);
    FBlinkPhase = false;
    for (slot::TLine& reel : FReels) {
        reel.FShiftsLeft = 10 + 10 * reel.FIndex;
        reel.FSpeed = spin_speed;
        reel.FPhase = 0;
        reel.FAmplitude = 1.0;
        reel.FPosition = 0;
    }
    FLightSteps = 0;

    math_.DrawBonusPrize();
    FReelPrize.fill(rpNone);
    FExit = math_.FWheelEnd;
    const int32_t prize = FExit ? -1 : math_.FPrizeIndex;
    std::array<int32_t, reels> shown{};
    FLightTarget = LightTarget(FExit, prize, FLightPosition);
    if (FExit) {
        for (int32_t& s : shown) s = Random(static_cast<int32_t>(kRingFrame.size()));
    } else if (prize < 0) {
        // A miss must not look like a win, so the reels avoid the symbol the light will stop on. A
        // target of 60 from position 0 ends at position 8, symbol 8, and no reel gets symbol 8.
        const int32_t stop = RingFrame((FLightTarget + FLightPosition) % ring_size);
        for (int32_t& s : shown) s = SymbolNotOn(stop);
    } else {
        for (int32_t& s : shown) s = SymbolNotOn(kRingFrame[static_cast<size_t>(prize)]);
        // The loop below redraws until it hits a reel without the prize, so more matches than
        // reels would never end. SymbolNotOn has kept the prize off all the reels up to here.
        const int32_t matches = std::min(math_.FWheelMatches, reels);
        for (int m = 0; m < matches; ++m) {
            int i = 0;
            do i = Random(reels);
            while (shown[static_cast<size_t>(i)] == prize);
            shown[static_cast<size_t>(i)] = prize;
        }
        FTargetSymbol = prize;
    }
    // Index and shifts add up to 102 for each reel (92 + 10, 82 + 20, 72 + 30), which is meant to
    // bring the symbol to FStrip[2], where HighlightNext looks for it. Change this together with
    // FShiftsLeft.
    for (int i = 0; i < reels; ++i)
        FReels[static_cast<size_t>(i)].FStrip[static_cast<size_t>(92 - 10 * i)] =
            static_cast<uint8_t>(shown[static_cast<size_t>(i)]);

    slot::TSoundTable::Play(Sound("Rotate"));
    FStage = bsRunning;
    // The previous spin's slow-down left the interval at 27.
    FLightTimer->FInterval = 2;
    FLightTimer->SetEnabled(true);
}

void TBonus::ReelStep() {
    bool all = true;
    for (slot::TLine& reel : FReels) {
        const slot::TReelStep step = slot::StepReel(reel, spin_speed, symbol_h, last_speed, 10);
        if (step.arrived) {
            slot::TSoundTable::Play(Sound("Stop"));
            if (reel.FIndex == reels - 1 && FStage == bsRunning) slot::TSoundTable::Stop(Sound("Rotate"));
        }
        all = all && reel.AtRest();
    }
    if (all) FReelsMoving = false;
    FDirty = true;
}

void TBonus::LightStep() {
    FLightTimer->SetEnabled(false);
    if (FStepSoundOn) slot::TSoundTable::Play(Sound("B_step"));
    // Set after the sound line, so the first step with the reels at rest is still silent and the
    // step sound starts one step later.
    if (!FReelsMoving) FStepSoundOn = true;
    FLightPosition = (FLightPosition + 1) % ring_size;
    ++FLightSteps;
    if (FLightSteps < FLightTarget) {
        const int32_t remaining = FLightTarget - FLightSteps;
        // The last nine steps slow down evenly: with 9 left the interval is 3, with 1 left it is
        // 27.
        FLightTimer->FInterval = remaining > 9 ? 2 : (10 - remaining) * 3;
        FLightTimer->SetEnabled(true);
        FDirty = true;
        return;
    }
    // The result is booked before the timers below start, because NextSpin relies on an exit
    // having already taken its life.
    math_.TakeBonusPrize();
    FStage = bsResult;
    FDirty = true;
    if (FExit) {
        FNextSpinTimer->SetEnabled(true);
        FBlinkTimer->SetEnabled(true);
    } else if (FTargetSymbol < 0) {
        FNextSpinTimer->SetEnabled(true);
    } else {
        HighlightNext();
    }
}

// Marks one reel per call: LightStep makes the first call, the highlight timer the others. When no
// unmarked match is left, the repeating timer must be switched off here, or it would keep
// restarting the pause before NextSpin.
void TBonus::HighlightNext() {
    for (int i = 0; i < reels; ++i) {
        if (FReelPrize[static_cast<size_t>(i)] == rpNone &&
            FReels[static_cast<size_t>(i)].FStrip[2] == FTargetSymbol) {
            FReelPrize[static_cast<size_t>(i)] = rpWon;
            FHighlightTimer->SetEnabled(true);
            slot::TSoundTable::Play(Sound("B_show"));
            FDirty = true;
            return;
        }
    }
    FHighlightTimer->SetEnabled(false);
    FNextSpinTimer->SetEnabled(true);
}

// Runs when the pause after a result is over. A fruit is counted first and CountNext then chooses
// the way on; a miss or an exit is decided here, where a demonstration ends after its single spin.
void TBonus::NextSpin() {
    if (FTargetSymbol >= 0 && !FExit) {
        CountNext();
    } else if (FDemo || (FExit && math_.BonusLives <= 0)) {
        EndStage();
    } else {
        StartBonusSpin();
    }
}

int32_t TBonus::ReelPrize() const { return math_.BonusPrize(FTargetSymbol) * math_.TotalBet(); }

// Starts the count for one reel and returns; CountDone calls it again until no rpWon is left. With
// a table prize of 70 and a total bet of 9, two matching reels count 630 each, the 1260 that
// TakeBonusPrize added in one sum.
void TBonus::CountNext() {
    for (int32_t& state : FReelPrize) {
        if (state != rpWon) continue;
        state = rpCounting;
        FCount->Start(ReelPrize());
        FStage = bsCounting;
        FDirty = true;
        return;
    }
    if (FDemo) {
        EndStage();
    } else {
        StartBonusSpin();
    }
}

void TBonus::CountDone() {
    FTotalPrize += FCount->FTotal;
    for (int32_t& state : FReelPrize)
        if (state == rpCounting) state = rpCounted;
    CountNext();
}

void TBonus::DemoExit() {
    // The demonstration's Exit leaves at once; the game replays it.
    Deactivated();
    if (OnFinish) OnFinish();
}

void TBonus::Deactivated() {
    TBonusBase::Deactivated();
    for (TTimer* t : {FReelTimer.get(), FLightTimer.get(), FNextSpinTimer.get(), FBlinkTimer.get(),
                      FHighlightTimer.get(), FCount->FTimer.get()})
        t->SetEnabled(false);
    // With the reel timer off, no reel can arrive to end this sound.
    slot::TSoundTable::Stop(Sound("Rotate"));
}

void TBonus::DrawReel(int i) {
    const slot::TLine& reel = FReels[static_cast<size_t>(i)];
    TDXBitmap& work = *FWorkPictures[static_cast<size_t>(i)];
    if (SDL_Surface* surface = work.Graphic()) {
        SDL_Rect all{0, 0, symbol_w, work_h};
        SDL_FillRect(surface, &all, SDL_MapRGB(surface->format, 128, 128, 128));
        // With FPosition 0, FStrip[1] starts at -96 and shows its lowest 16 rows, FStrip[2] fills
        // rows 16 to 127, and FStrip[3] at 128 lies just below the picture.
        const int32_t y[] = {reel.FPosition + 16 - symbol_h, reel.FPosition + 16, reel.FPosition + 128};
        for (size_t k = 0; k < 3; ++k) {
            const int symbol = reel.FStrip[k + 1];
            CheckIndex(symbol, static_cast<long long>(FSymbols.size()), "bonus reel symbol");
            FSymbols[static_cast<size_t>(symbol)]->FImages.Draw(surface, 0, y[k]);
        }
        work.Restore();
    }
    work.X = reel_x0 + reel_dx * i;
    work.Y = reel_y;
    work.Draw();
}

void TBonus::DrawStage() {
    FBackground->X = 0;
    FBackground->Y = 0;
    FBackground->Draw();
    const RingPlace& at = kRing[static_cast<size_t>(FLightPosition)];
    FRingLight->FFrame = RingFrame(FLightPosition);
    FRingLight->X = at.x;
    FRingLight->Y = at.y;
    FRingLight->Draw();
    for (int i = 0; i < reels; ++i) DrawReel(i);

    int64_t prize = PanelWin();
    // Adds the part of the current reel already counted: 630 with 200 remaining gives 430.
    // CountDone puts the full amount into FTotalPrize afterwards.
    if (FStage == bsCounting) prize += FCount->FTotal - FCount->FRemaining;
    DrawPanel(math_.TotalBet(), prize);
    if (!(FBlinkPhase && FExit && FStage == bsResult)) {
        FLivesDigits->DrawNumber(105, 120, math_.BonusLives);
        FLivesDigits->DrawNumber(521, 120, math_.BonusLives);
    }
    if ((FStage == bsResult || FStage == bsCounting) && FTargetSymbol >= 0) {
        for (int i = 0; i < reels; ++i) {
            const int32_t state = FReelPrize[static_cast<size_t>(i)];
            if (state == rpNone) continue;
            FPrizeFrame->X = reel_x0 + reel_dx * i;
            FPrizeFrame->Y = 176;
            FPrizeFrame->Draw();
            // A won reel shows its full prize, a counting one what remains, and a counted one
            // keeps the frame without a number.
            if (state == rpWon) FPrizeDigits->DrawNumber(235 + reel_dx * i, 170, ReelPrize());
            if (state == rpCounting) FPrizeDigits->DrawNumber(235 + reel_dx * i, 170, FCount->FRemaining);
        }
    }
}

}  // namespace Pelunda
