/*
 * Plays a pick bonus driven by timers and a phase. Begin sets a light running, a requested stop
 * takes effect at the hidden pick, and the player then opens places one at a time. Phases go from
 * bpRunning to bpChoosing and bpOpening, then back to bpChoosing or on to Finish, which calls
 * OnFinish. The hidden pick, the drawn prize and the win live in math_; FShownWin is a copy for
 * the panel. Steps that change the picture set FDirty, and Redraw repaints everything when it is
 * set or a full redraw is asked for.
 */
#include "games/lurra/Lurra_Bonus.h"

#include <string>

#include "games/lurra/Lurra_Math.h"
#include "games/slot/SlotGame.h"
#include "math/Random.h"

namespace Lurra {

namespace {
using slot::TSoundTable;

constexpr std::array<int32_t, TBonus::places> kPrizeX = {-35, 108, 240, 400, 550, 675};
// Differs from kPrizeX only at place 0, where the sign stands 30 further right and its number is
// centred at -5 + 60 = 55.
constexpr std::array<int32_t, TBonus::places> kSignX = {-5, 108, 240, 400, 550, 675};
constexpr std::array<slot::Point, TBonus::places> kCovers = {
    {{20, 420}, {154, 441}, {297, 448}, {467, 439}, {642, 452}, {757, 445}}};
// A prize starts at y 170 + 190 = 360 and climbs 4 a step; the 48th step would reach -2 and is
// clamped to 0, leaving it at 170.
constexpr int32_t kRiseFrom = 190, kRiseStep = 4, kPrizeY = 170;

std::unique_ptr<TDXBitmap> Picture(TGameModule* module, const std::string& name, bool transparent,
                                   uint32_t key = 0) {
    auto picture = std::make_unique<TDXBitmap>(module);
    picture->SetFileName("Lurra\\Graphics\\Bonus\\" + name + ".bmp");
    if (transparent) {
        picture->SetTransparentColor(key);
        picture->SetTransparent(true);
    }
    return picture;
}

std::unique_ptr<TTimer> Timer(TGameModule* module, int32_t interval, std::function<void()> fire) {
    auto timer = std::make_unique<TTimer>(module);
    timer->FInterval = interval;
    timer->OnTimer = [fire = std::move(fire)](TTimer*) { fire(); };
    return timer;
}

void Place(TDXBitmap& picture, int32_t x, int32_t y) {
    picture.X = x;
    picture.Y = y;
    picture.Draw();
}
}  // namespace

TBonus::TBonus(slot::TSlotGame& game)
    : slot::TFeature(&game), game_(game), math_(static_cast<TMath&>(game.Math())) {
    FStepTimer = Timer(&game, 5, [this] { HighlightStep(); });
    FRiseTimer = Timer(&game, 1, [this] { RiseStep(); });
    FBlinkTimer = Timer(&game, 10, [this] {
        FBlink = !FBlink;
        FDirty = true;
    });
    FResultTimer = Timer(&game, 200, [this] { ResultPause(); });
    // Open refuses a pick until the light has stopped, so the pick timer must outlast the last
    // lap: at most six steps of 5, or 30, against its 200.
    FDemoStopTimer = Timer(&game, 200, [this] {
        FDemoStopTimer->SetEnabled(false);
        RequestStop();
        FDemoPickTimer->SetEnabled(true);
    });
    FDemoPickTimer = Timer(&game, 200, [this] {
        FDemoPickTimer->SetEnabled(false);
        Open(Random(places));
    });
    FBackground = Picture(&game, "Back", false);
    FHighlight = Picture(&game, "Reel", true);
    FStartHint = Picture(&game, "Start", false);
    FForeground = Picture(&game, "Bottom", true);
    FSky = Picture(&game, "Sky", true, 0x122243);
    for (int i = 0; i < places; ++i) {
        FPrizes[static_cast<size_t>(i)] = Picture(&game, "B_" + std::to_string(i), true);
        FCovers[static_cast<size_t>(i)] = Picture(&game, "L" + std::to_string(i), false);
    }
    FPanelFont = std::make_unique<TDigitFont>(&game);
    FPanelFont->SetFileName("Lurra\\Fonts\\BnsFont.bmp");
    FPanelFont->FAlignment = TDigitFont::faCentre;
    FPanelFont->SetTransparentColor(0x21496B);
    FPanelFont->SetTransparent(true);
    FSkyFont = std::make_unique<TDigitFont>(&game);
    FSkyFont->SetFileName("Lurra\\Fonts\\SkyFont.bmp");
    FSkyFont->FAlignment = TDigitFont::faCentre;
    FOpened.fill(closed);
}

void TBonus::FindSounds() {
    // The game registers its sounds after its bonus exists: they are looked up on first use.
    if (move_sound_ >= 0) return;
    const slot::TSoundTable& sounds = *game_.FSoundTable;
    move_sound_ = sounds.Index("BonusMove");
    stop_sound_ = sounds.Index("ExtraStop");
    up_sound_ = sounds.Index("UpAnimal");
    yes_sound_ = sounds.Index("Yes");
    lose_sound_ = sounds.Index("LoseBonus");
    // Looped, so it sounds until HighlightStep or Finish stops it.
    DXApplication->FSounds->Item(move_sound_).SetLooped(true);
}

int32_t TBonus::Target() const { return math_.FHiddenPick; }

// Compares the latest drawn prize with the hidden pick, so it has meaning only after Open has
// drawn one.
bool TBonus::Won() const { return math_.FPrizeIndex == Target(); }

void TBonus::Begin(bool demo) {
    FindSounds();
    FDemo = demo;
    FRememberedKey = 0;
    TakeFocus();
    FShownWin = math_.FWin;
    math_.BeginBonus();
    FAttemptsLeft = attempts;
    FOpened.fill(closed);
    FBlink = false;
    if (FDemo) FDemoStopTimer->SetEnabled(true);
    TSoundTable::Play(move_sound_);
    FStopRequested = false;
    FPosition = 0;
    FStepTimer->SetEnabled(true);
    FPhase = bpRunning;
    FDirty = true;
}

void TBonus::RequestStop() {
    if (FPhase == bpRunning) FStopRequested = true;
}

void TBonus::HighlightStep() {
    // The light stops at the hidden pick, not where it was when the stop was asked for: with
    // target 4 and a request at 5 it still passes 0 to 3.
    if (FStopRequested && FPosition == Target()) {
        FStepTimer->SetEnabled(false);
        TSoundTable::Stop(move_sound_);
        TSoundTable::Play(stop_sound_);
        FPhase = bpChoosing;
    } else {
        FPosition = (FPosition + 1) % places;
    }
    FDirty = true;
}

void TBonus::Open(int k) {
    CheckIndex(k, places, "bonus place");
    if (FPhase != bpChoosing || FOpened[static_cast<size_t>(k)] != closed) return;
    TSoundTable::Play(up_sound_);
    FRise = kRiseFrom;
    FCurrent = k;
    // The prize is drawn now, but RiseStep takes it into the win only when the picture has
    // arrived, so the panel does not give it away.
    math_.DrawBonusPrize();
    FOpened[static_cast<size_t>(k)] = math_.FPrizeIndex;
    FPhase = bpOpening;
    FRiseTimer->SetEnabled(true);
    FBlinkTimer->SetEnabled(true);
    --FAttemptsLeft;
    FDirty = true;
}

void TBonus::RiseStep() {
    FRise -= kRiseStep;
    if (FRise <= 0) {
        FRise = 0;
        math_.TakeBonusPrize();
        FShownWin = math_.FWin;
        TSoundTable::Play(Won() ? yes_sound_ : lose_sound_);
        // Redraw also reads this timer's enabled state as the sign that the prize has arrived and
        // the win cloud may show.
        FResultTimer->SetEnabled(true);
        FRiseTimer->SetEnabled(false);
    }
    FDirty = true;
}

void TBonus::ResultPause() {
    FResultTimer->SetEnabled(false);
    FBlinkTimer->SetEnabled(false);
    FBlink = false;
    // A miss with attempts left returns to choosing; a win, the last attempt or a demo's single
    // pick ends the bonus.
    if (FAttemptsLeft > 0 && !Won() && !FDemo) {
        FPhase = bpChoosing;
        FDirty = true;
        return;
    }
    Finish();
}

void TBonus::Finish() {
    // A demo can be left in any phase, so every timer is stopped, whichever was running.
    for (TTimer* timer : {FStepTimer.get(), FRiseTimer.get(), FBlinkTimer.get(), FResultTimer.get(),
                          FDemoStopTimer.get(), FDemoPickTimer.get()})
        timer->SetEnabled(false);
    TSoundTable::Stop(move_sound_);
    FShownWin = math_.FWin;
    math_.EndBonus();
    FDirty = true;
    if (OnFinish) OnFinish();
}

void TBonus::Deactivated() {
    for (TTimer* timer : {FStepTimer.get(), FRiseTimer.get(), FBlinkTimer.get(), FResultTimer.get(),
                          FDemoStopTimer.get(), FDemoPickTimer.get()})
        timer->SetEnabled(false);
}

void TBonus::KeyDown(uint16_t key) {
    if (!FFocused) return;
    if (FDemo) {
        if (key == slot::kExit) {
            FRememberedKey = key;
            Finish();
        }
        return;
    }
    if (FPhase == bpRunning && key == slot::kStart) {
        // With six places the keys '1' to '6' pass, and '3' opens place 2.
        RequestStop();
    } else if (FPhase == bpChoosing && key >= '1' && key < '1' + places) {
        Open(key - '1');
    }
}

void TBonus::Redraw(bool full) {
    if (!full && !FDirty) return;
    FDirty = false;
    Place(*FBackground, 0, 0);
    Place(*FHighlight, 4 + 131 * FPosition, 3);
    // Shown for positions 0 to 2 only, so the hint blinks once per lap of the light.
    if (FPhase == bpRunning && FPosition < 3) Place(*FStartHint, 338, 90);
    for (int i = 0; i < places; ++i) {
        const int32_t prize = FOpened[static_cast<size_t>(i)];
        if (prize < 0) continue;
        const int32_t y = FPhase == bpOpening && i == FCurrent ? kPrizeY + FRise : kPrizeY;
        Place(*FPrizes[static_cast<size_t>(prize)], kPrizeX[static_cast<size_t>(i)], y);
    }
    // Drawn after the prizes, so a rising one comes up from behind it; the covers follow on top.
    Place(*FForeground, 0, 324);
    for (int i = 0; i < places; ++i) {
        const bool open = FOpened[static_cast<size_t>(i)] != closed;
        // The opened place's cover flickers until ResultPause ends the blinking.
        const bool blinking = FPhase == bpOpening && i == FCurrent && FBlink;
        const slot::Point at = kCovers[static_cast<size_t>(i)];
        if (!open || blinking) Place(*FCovers[static_cast<size_t>(i)], at.x, at.y);
    }
    if (FPhase == bpOpening && Won() && FResultTimer->FEnabled) {
        const int32_t x = kSignX[static_cast<size_t>(FCurrent)];
        Place(*FSky, x - 5, 80);
        // Widened before multiplying, so a large bet times the prize cannot overflow 32 bits.
        FSkyFont->DrawNumber(x + 60, 120,
                             static_cast<int64_t>(math_.BonusPrize(math_.FPrizeIndex)) * math_.TotalBet());
    }
    if (!FDemo) {
        FPanelFont->DrawNumber(400, 575, FAttemptsLeft);
        FPanelFont->DrawNumber(645, 575, FShownWin);
        FPanelFont->DrawNumber(160, 575, math_.TotalBet());
    }
    DXApplication->Flip();
}

}  // namespace Lurra
