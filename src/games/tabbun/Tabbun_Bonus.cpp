/*
 * Plays a bonus round in which ropes are pulled one at a time for prizes, followed by a two-sided
 * super game if the ropes are cleared. TBonus owns the stage: it takes choices, has the shared
 * math draw an outcome, and counts prizes into the win. TTabbun acts out that outcome as a chain
 * of animations and timers, each one's end starting the next, and reports back through
 * OnRopeReached and OnRopeResolved. FStage decides when a choice is accepted, while FAction
 * decides what the character draws. Outcomes must be drawn before the character moves, because it
 * reads them from the math.
 */
#include "games/tabbun/Tabbun_Bonus.h"

#include <cmath>
#include <string>

#include "games/slot/Animation.h"
#include "games/slot/Objects.h"
#include "games/slot/SlotGame.h"
#include "games/slot/SoundTable.h"
#include "math/BaseMath.h"
#include "math/Random.h"

namespace Tabbun {

using slot::DrawAt;
using slot::DrawFrame;

namespace {
const std::string kBonus = "Tabbun\\Graphics\\Bonus\\";
const std::string kExtra = "Tabbun\\Graphics\\Extra\\";
}  // namespace

// ---- The character ---------------------------------------------------------------------------------

namespace bonus {

// Loads the strips and wires the end of each action to the next. A won rope runs pull, fall,
// eating, rising number, Resolved; a lost one runs pull, fall, knock, Resolved.
TTabbun::TTabbun(TGameModule* module) {
    auto anim = [&](const std::string& path, int32_t frames, int32_t interval, int32_t x, int32_t y) {
        auto a = slot::NewAnim(module, path, frames, interval, true);
        a->X = x;
        a->Y = y;
        a->OnFrame = [this](TDXAnim*) { Redraw(); };
        return a;
    };
    auto picture = [&](const std::string& path, int32_t x, int32_t y) {
        auto p = slot::NewPicture(module, path, true);
        p->X = x;
        p->Y = y;
        return p;
    };
    const std::string folder = kBonus + "Tabbun\\";
    for (int32_t p = 0; p < places; ++p) {
        const auto i = static_cast<size_t>(p);
        // Place 0 is the start and place r + 1 stands at rope r, so places must exceed ropes. The
        // strip for place 2 sits at x = 80 * 2 - 16 = 144 and its helmet overlay at 80 * 2 + 32 =
        // 192; place 0 would come out at -16 and is pinned to 0 instead.
        FIdles[i] = anim(folder + "Idle" + std::to_string(p) + ".bmp", 7, 14, p == 0 ? 0 : 80 * p - 16, 288);
        FIdlesH[i] = picture(folder + "Idle" + std::to_string(p) + "H.bmp", 80 * p + 32, 288);
    }
    FPull = anim(folder + "Pull.bmp", 11, 10, 0, 288);
    FPullH = anim(folder + "PullH.bmp", 11, 10, 0, 288);
    FPrizes = anim(kBonus + "Prizes.bmp", 4, 1, 0, 0);
    FBanan = anim(folder + "Banan.bmp", 17, 3, 0, 192);
    FBananH = anim(folder + "BananH.bmp", 17, 3, 0, 192);
    FKill = anim(folder + "Kill.bmp", 6, 10, 0, 192);
    FStars = anim(folder + "Stars.bmp", 5, 14, 0, 272);
    FKillH = anim(folder + "KillH.bmp", 2, 14, 0, 192);
    FSelect = anim(kExtra + "Select.bmp", 2, 100, 240, 288);
    FSelect->FLooped = true;
    FSelectH = anim(kExtra + "SelectH.bmp", 2, 1, 272, 288);
    FTabWin = anim(kExtra + "TabWin.bmp", 8, 10, 0, board_y);
    FTabLoss = anim(kExtra + "TabLoss.bmp", 8, 10, 0, board_y);
    FLossL = anim(kExtra + "LossL.bmp", 7, 16, 240, 288);
    FLossLH = anim(kExtra + "LossLH.bmp", 7, 1, 272, 288);
    FLossR = anim(kExtra + "LossR.bmp", 7, 16, 240, 288);
    FLossRH = anim(kExtra + "LossRH.bmp", 7, 1, 288, 288);
    FTablo = picture(kExtra + "Tablo.bmp", 0, board_y);
    FWinR = picture(kExtra + "WinR.bmp", 240, 288);
    FWinRH = picture(kExtra + "WinRH.bmp", 240, 288);
    FWinL = picture(kExtra + "WinL.bmp", 240, 288);
    FWinLH = picture(kExtra + "WinLH.bmp", 240, 288);
    FFallTimer = slot::NewTimer(module, 6, [this](TTimer*) { FallStep(); });
    FRiseTimer = slot::NewTimer(module, 1, [this](TTimer*) { RiseStep(); });
    FPrizeFont = std::make_unique<TDigitFont>(module);
    FPrizeFont->SetFileName("Tabbun\\Fonts\\PrizFnt.bmp");
    FPrizeFont->FAlignment = TDigitFont::faLeft;
    FExtraFont = std::make_unique<TDigitFont>(module);
    FExtraFont->SetFileName("Tabbun\\Fonts\\ExtraFnt.bmp");
    FExtraFont->FAlignment = TDigitFont::faCentre;

    FPull->OnEnd = [this](TDXAnim*) { PullEnded(); };
    FPullH->OnEnd = [this](TDXAnim*) { PullEnded(); };
    for (TDXAnim* a : {FBanan.get(), FBananH.get()}) {
        // This replaces the OnFrame set by the anim helper, so it has to call Redraw itself or the
        // eating would not repaint.
        a->OnFrame = [this](TDXAnim* eating) {
            if (eating->IsPlaying() && eating->FFrame == eat_sound_frame) slot::TSoundTable::Play(FEatSound);
            Redraw();
        };
        // Sets up the prize number before its timer starts: RiseStep relies on a zero velocity and
        // two bounces left. The -1 in FLastHeight stands for no height drawn yet.
        a->OnEnd = [this](TDXAnim*) {
            FPrizeValue = FMath->BonusPrize(FOutcome);
            FPrizeX = 80 * FPosition + 64;
            FHeight = rise_start;
            FBounces = 2;
            FLastHeight = -1;
            FVelocity = 0;
            FAction = acRising;
            FRiseTimer->SetEnabled(true);
        };
    }
    // Without a helmet the knock is followed by the stars, and only their end resolves the rope;
    // the helmet version resolves directly.
    FKill->OnEnd = [this](TDXAnim*) { slot::PlayFromStart(*FStars); };
    FStars->OnEnd = [this](TDXAnim*) { Resolved(); };
    FKillH->OnEnd = [this](TDXAnim*) { Resolved(); };
    FTabWin->OnEnd = [this](TDXAnim*) { slot::TSoundTable::Play(FExtraWinSound); };
    FTabLoss->OnEnd = [this](TDXAnim*) { slot::TSoundTable::Play(FExtraLossSound); };
    FLossL->OnEnd = [this](TDXAnim* a) { Sway(*a); };
    FLossR->OnEnd = [this](TDXAnim* a) { Sway(*a); };
}

void TTabbun::Redraw() {
    if (OnRedraw) OnRedraw();
}

// Tolerates a null FMath because TBonus hands it over only after the character has been
// constructed. The answer follows BonusLives live, so it can change as soon as the math takes a
// loss.
bool TTabbun::Helmet() const { return FMath && FMath->BonusLives > 0; }

// The helmet strips for selecting and losing, and FPrizes, are absent here because they are never
// played: Draw picks their frame directly.
void TTabbun::StopAll() {
    for (auto& a : FIdles) a->SetPlaying(false);
    for (TDXAnim* a :
         {FPull.get(), FPullH.get(), FBanan.get(), FBananH.get(), FKill.get(), FStars.get(), FKillH.get(),
          FSelect.get(), FTabWin.get(), FTabLoss.get(), FLossL.get(), FLossR.get()})
        a->SetPlaying(false);
    FFallTimer->SetEnabled(false);
    FRiseTimer->SetEnabled(false);
}

// Stops no timers and no action strips, only the idles through Idle, so StopAll has to come first,
// as TBonus::Begin arranges through StopEverything.
void TTabbun::Reset() {
    FPosition = 0;
    FOutcome = -1;
    FSide = 0;
    FPulling = FEating = nullptr;
    Idle();
}

// Sets FAction to acIdle, so a caller that wants another action must set it after this call, as
// PullEnded does.
void TTabbun::Idle() {
    for (auto& a : FIdles) {
        a->SetPlaying(false);
        a->FForward = true;
        a->Rewind();
    }
    slot::PlayPingPong(Idler(), 0);
    FAction = acIdle;
    Redraw();
}

// Expects the rope's prize to be drawn already, since PullEnded reads it from the math. The helmet
// is checked once here, so the same strip is drawn for the whole pull.
void TTabbun::Pull(int32_t r) {
    for (auto& a : FIdles) a->SetPlaying(false);
    FPosition = r + 1;
    FAction = acPulling;
    FPulling = Helmet() ? FPullH.get() : FPull.get();
    FPulling->X = 80 * r - 16;
    slot::PlayFromStart(*FPulling);
}

// At the rope: the bonus marks it pulled and what it held falls.
void TTabbun::PullEnded() {
    FOutcome = FMath->FPrizeIndex;
    Idle();
    if (OnRopeReached) OnRopeReached();
    // Has to follow Idle, which would otherwise leave acIdle in place and the falling object
    // undrawn.
    FAction = acFalling;
    FObjectY = fall_start;
    // Frame 0 is the prize; a loss shows one of the three other frames at random, which has no
    // effect on the result.
    FObjectFrame = FOutcome >= 0 ? 0 : 1 + Random(3);
    FPrizes->X = 80 * FPosition + 32;
    FFallTimer->SetEnabled(true);
}

void TTabbun::FallStep() {
    const bool prize = FOutcome >= 0;
    const int32_t floor = prize ? prize_floor : loss_floor;
    // A prize falls 12 pixels a step; a losing object speeds up to 18 once below y = 100, so from
    // 96 it goes to 108 and then 126. The last step may overshoot the floor, hence the less-than
    // tests rather than equality.
    if (FObjectY < floor) FObjectY += !prize && FObjectY > 100 ? 18 : 12;
    Redraw();
    if (FObjectY < floor) return;
    FFallTimer->SetEnabled(false);
    Landed();
}

void TTabbun::Landed() {
    // The idles stay stopped until Resolved calls Idle again, so the character stands still behind
    // the rising prize number.
    for (auto& a : FIdles) a->SetPlaying(false);
    if (FOutcome >= 0) {
        FEating = Helmet() ? FBananH.get() : FBanan.get();
        FEating->X = 80 * FPosition - 16;
        FAction = acEating;
        slot::PlayFromStart(*FEating);
        return;
    }
    slot::TSoundTable::Play(FLossSound);
    // The helmet is tested before the math takes it: KillH shows the very knock it absorbs.
    TDXAnim& knock = Helmet() ? *FKillH : *FKill;
    // The stars are placed together with both knocks because FKill's end starts them without
    // setting a position.
    for (TDXAnim* a : {FKill.get(), FKillH.get(), FStars.get()}) a->X = 80 * FPosition;
    FAction = acKnocked;
    slot::PlayFromStart(knock);
}

// Moves the prize number with constant acceleration. FHeight is subtracted from rise_base when
// drawn, so a growing height moves it up the screen; it hits rise_top, drops back once, and the
// second hit resolves the rope.
void TTabbun::RiseStep() {
    ++FVelocity;
    // Dividing by 5 gives a slow start: velocities 1 and 2 round to no movement, and 3 is the
    // first to move a pixel.
    FHeight += static_cast<int32_t>(std::nearbyint(FVelocity / 5.0));
    // The velocity test keeps a number that has just bounced, and may still be at or past the top,
    // from being counted as a second hit.
    if (FHeight >= rise_top && FVelocity >= 0) {
        if (FBounces == 2) slot::TSoundTable::Play(FBonusWinSound);
        if (--FBounces <= 0) {
            FRiseTimer->SetEnabled(false);
            Resolved();
            return;
        }
        // Sends the number back at two thirds of its speed in integer arithmetic: 20 becomes -13.
        FVelocity = -(2 * FVelocity / 3);
    }
    if (FHeight != FLastHeight) Redraw();
    FLastHeight = FHeight;
}

// Idle runs before the callback because TBonus may at once put the character into another action,
// which a later Idle would overwrite.
void TTabbun::Resolved() {
    Idle();
    if (OnRopeResolved) OnRopeResolved();
}

void TTabbun::Select() {
    for (auto& a : FIdles) a->SetPlaying(false);
    FAction = acSelecting;
    slot::PlayFromStart(*FSelect);
}

void TTabbun::ShowSuperWin(int32_t side) {
    FSelect->SetPlaying(false);
    FSide = side;
    FAction = acSuperWon;
    slot::PlayFromStart(*FTabWin);
}

void TTabbun::ShowSuperLoss(int32_t side) {
    FSelect->SetPlaying(false);
    FSide = side;
    FAction = acSuperLost;
    slot::PlayFromStart(*FTabLoss);
    TDXAnim& sway = side == 0 ? *FLossL : *FLossR;
    // Restores the full strip, since Sway leaves the range narrowed to 4 to 6 after an earlier
    // loss. Playing forward matters too, as the sway may have stopped while running backwards.
    sway.FFirstFrame = 0;
    sway.FLastFrame = 6;
    slot::PlayFromStart(sway, true);
}

// Once through, the loser keeps swaying between frames 4 and 6.
void TTabbun::Sway(TDXAnim& anim) {
    // Ends the swaying once the character has moved on to another action.
    if (FAction != acSuperLost) return;
    anim.SetPlaying(false);
    anim.FFirstFrame = 4;
    anim.FLastFrame = 6;
    // Reversing at each end gives 0 to 6 once, then 6 to 4, 4 to 6 and so on, for as long as the
    // loss is shown.
    slot::PlayFromStart(anim, !anim.FForward);
}

void TTabbun::DrawIdle() {
    Idler().Draw();
    if (Helmet()) FIdlesH[static_cast<size_t>(FPosition)]->Draw();
}

void TTabbun::Draw() {
    const bool helmet = Helmet();
    switch (FAction) {
        case acIdle:
            DrawIdle();
            break;
        case acPulling:
            if (FPulling) FPulling->Draw();
            break;
        case acFalling:
            DrawIdle();
            FPrizes->Y = FObjectY;
            DrawFrame(*FPrizes, FObjectFrame);
            break;
        case acEating:
            if (FEating) FEating->Draw();
            break;
        case acRising:
            DrawIdle();
            FPrizeFont->DrawNumber(FPrizeX, rise_base - FHeight, FPrizeValue);
            break;
        case acKnocked:
            // The knock and the stars share one action, so whichever is playing decides what
            // appears.
            for (TDXAnim* a : {FKill.get(), FKillH.get(), FStars.get()})
                if (a->IsPlaying()) a->Draw();
            break;
        case acSelecting:
            DrawAt(*FTablo, board_left, board_y);
            DrawAt(*FTablo, board_right, board_y);
            FSelect->Draw();
            if (helmet) {
                // The helmet follows the frame of the looping FSelect: x is 272 on frame 0 and 288
                // on frame 1.
                FSelectH->X = 272 + 16 * FSelect->FFrame;
                DrawFrame(*FSelectH, FSelect->FFrame);
            }
            break;
        case acSuperWon:
        case acSuperLost: {
            const int32_t picked = FSide == 0 ? board_left : board_right;
            const int32_t other = FSide == 0 ? board_right : board_left;
            if (FAction == acSuperWon) {
                TDXBitmap& pose = FSide == 0 ? (helmet ? *FWinRH : *FWinR) : (helmet ? *FWinLH : *FWinL);
                pose.Draw();
                DrawAt(*FTabWin, picked, board_y);
                // Frame 7 is the last of the strip's eight, so the amount appears only when the
                // board has finished its animation.
                if (FTabWin->FFrame == 7 && FMath->FPrizeIndex >= 0)
                    FExtraFont->DrawNumber(FSide == 0 ? 128 : 480, 320,
                                           FMath->SuperPrize(FMath->FPrizeIndex));
            } else {
                TDXAnim& pose = FSide == 0 ? *FLossL : *FLossR;
                pose.Draw();
                // The helmet takes its frame from the pose beneath it, which keeps the two in step
                // while swaying.
                if (helmet) DrawFrame(FSide == 0 ? *FLossLH : *FLossRH, pose.FFrame);
                DrawAt(*FTabLoss, picked, board_y);
            }
            DrawAt(*FTablo, other, board_y);
            break;
        }
        default:
            break;
    }
}

}  // namespace bonus

// ---- The bonus -------------------------------------------------------------------------------------

TBonus::TBonus(slot::TSlotGame& game)
    : TBonusBase(&game, &game.Math(), game.Config().prefix, kBonusConfig), game_(game) {
    TGameModule* m = &game;
    FBack = slot::NewPicture(m, kBonus + "Back.bmp", false);
    FSuperBack = slot::NewPicture(m, kExtra + "back.bmp", false);
    for (int32_t r = 0; r < ropes; ++r) {
        auto& rope = FRopes[static_cast<size_t>(r)];
        rope = slot::NewAnim(m, kBonus + "Ropes\\" + std::to_string(r) + ".bmp", rope_frames, rope_interval,
                             true);
        rope->X = 160 + 80 * r;
        rope->Y = 0;
        rope->OnFrame = [this](TDXAnim*) { FDirty = true; };
        // At either end the rope swings back over its whole strip.
        rope->OnEnd = [](TDXAnim* a) {
            a->FFirstFrame = -1;
            a->FLastFrame = -1;
            slot::PlayFromStart(*a, !a->FForward);
        };
    }
    FCharacter = std::make_unique<bonus::TTabbun>(m);
    FCharacter->OnRedraw = [this] { FDirty = true; };
    FCharacter->OnRopeReached = [this] { RopeReached(); };
    FCharacter->OnRopeResolved = [this] { RopeResolved(); };
    FCount = std::make_unique<slot::TCountUp>(m);
    FCount->OnStep = [this] { slot::TSoundTable::Play(FMoneySound); };
    FCount->OnChange = [this] { FDirty = true; };
    FCount->OnDone = [this] { PrizeCounted(); };
    FSuperWinTimer = slot::OneShot(m, super_win_hold, [this] { SuperHeld(); });
    FSuperLossTimer = slot::OneShot(m, super_loss_hold, [this] { SuperHeld(); });
    FCharacter->FMath = FMath;
}

void TBonus::SetPhase(uint8_t phase) {
    FStage = phase;
    FDirty = true;
}

// Covers the timers as well as the animations, so no pending callback can advance a stage that has
// been left or restarted.
void TBonus::StopEverything() {
    FCharacter->StopAll();
    for (auto& rope : FRopes) rope->SetPlaying(false);
    for (TTimer* t : {FCount->FTimer.get(), FSuperWinTimer.get(), FSuperLossTimer.get(), FDemoTimer.get(),
                      FEndingTimer.get(), FBlankTimer.get()})
        t->SetEnabled(false);
}

void TBonus::Begin(bool demo) {
    const slot::TSoundTable& table = *game_.FSoundTable;
    FCharacter->FEatSound = table.Index("EetBanan");
    FCharacter->FLossSound = table.Index("BnsLoss");
    FCharacter->FBonusWinSound = table.Index("BonusWin");
    FCharacter->FExtraWinSound = table.Index("ExtraWin");
    FCharacter->FExtraLossSound = table.Index("ExtrLoss");
    FMoneySound = table.Index("Money");
    FBnsBackSound = table.Index("BnsBack");
    FExtrOpenSound = table.Index("ExtrOpen");

    // Nothing is carried from one bonus to the next.
    StopEverything();
    FWinnerCount = 0;
    FCountPos = 0;
    FCountPrize = 0;
    FLost = false;
    FAllDone = false;
    FSuperGame = false;
    FSuperChoice = -1;
    FCurrentRope = -1;
    FWinners.fill(0);
    FRopeOutcome.fill(-1);
    FCharacter->Reset();
    Open(demo);
    FWin = FMath->FWin;
    for (auto& rope : FRopes) {
        // Forward, or a rope left swinging back would ignore its first frame.
        rope->FLastFrame = -1;
        // A random first frame puts the ropes out of step with each other. It applies to the first
        // swing only, as OnEnd then clears the range.
        rope->FFirstFrame = Random(rope_frames);
        slot::PlayFromStart(*rope, true);
    }
    FRopeState.fill(rsUntouched);
    ToBlank();
}

// Serves both entries into a choice: FSuperGame is false after Begin and already true when
// PrizeCounted blanks the screen for the super game.
void TBonus::BlankEnded() {
    FWin = FMath->FWin;
    if (FSuperGame) {
        slot::TSoundTable::Play(FBnsBackSound);
    } else {
        FCurrentRope = -1;
    }
    AwaitChoice();
}

void TBonus::AwaitChoice() {
    if (FSuperGame) {
        FCharacter->Select();
    } else {
        FCharacter->Idle();
    }
    FSuperChoice = -1;
    // The phase is set before the demo choice is started because DemoChoice does nothing outside
    // phChoice.
    SetPhase(phChoice);
    StartDemoChoice();
}

void TBonus::DemoChoice() {
    if (FStage != phChoice) return;
    if (FSuperGame) {
        ChooseSide(Random(2));
    } else {
        // No check for a used rope is needed: RopeResolved ends a demo's rope stage after a single
        // pull.
        ChooseRope(Random(ropes));
    }
}

void TBonus::Choice(uint16_t key) {
    if (FStage != phChoice) return;
    if (!FSuperGame) {
        // Hold keys map to ropes in order, the first key being rope 0. In the super game only the
        // second and fourth hold keys count, as sides 0 and 1.
        if (key >= slot::kHold1 && key < slot::kHold1 + ropes) ChooseRope(key - slot::kHold1);
    } else if (key == slot::kHold1 + 1) {
        ChooseSide(0);
    } else if (key == slot::kHold1 + 3) {
        ChooseSide(1);
    }
}

// Accepts a rope only while a choice is awaited and that rope is untouched. The prize is drawn
// before Pull, and winners are stored in the order pulled, which is the order they are counted in.
void TBonus::ChooseRope(int32_t r) {
    CheckIndex(r, ropes, "bonus rope");
    const auto i = static_cast<size_t>(r);
    if (FStage != phChoice || FSuperGame || FRopeState[i] != rsUntouched) return;
    FMath->DrawBonusPrize();
    FCurrentRope = r;
    FRopeOutcome[i] = FMath->FPrizeIndex;
    if (FRopeOutcome[i] >= 0) FWinners[static_cast<size_t>(FWinnerCount++)] = r;
    TDXAnim& rope = *FRopes[i];
    rope.SetPlaying(false);
    // The stopped rope holds this frame during the pull. It stays rsUntouched, and so is still
    // drawn, until RopeReached marks it pulled.
    rope.FFirstFrame = pulled_frame;
    rope.FForward = true;
    rope.Rewind();
    FCharacter->Pull(r);
    SetPhase(phRope);
}

void TBonus::RopeReached() {
    FRopeState[static_cast<size_t>(FCurrentRope)] = rsPulled;
    FDirty = true;
}

void TBonus::RopeResolved() {
    const auto i = static_cast<size_t>(FCurrentRope);
    // Must be tested before TakeBonusPrize, while BonusLives still tells whether a life was there
    // to absorb this loss.
    if (FMath->BonusLives <= 0 && FRopeOutcome[i] == -1) FLost = true;
    FMath->TakeBonusPrize();
    FRopeState[i] = rsResolved;
    FDirty = true;
    // In a demo this stays true, so one rope ends the stage: a winner is counted and leads to the
    // super game, a loser goes to EndStage. Otherwise every rope must be resolved with no fatal
    // loss.
    FAllDone = true;
    if (!FDemo) {
        for (int32_t state : FRopeState) FAllDone = FAllDone && state == rsResolved;
        FAllDone = FAllDone && !FLost;
    }
    if (FLost || FAllDone) {
        FCountPos = 0;
        CountNextPrize();
    } else {
        AwaitChoice();
    }
}

void TBonus::CountNextPrize() {
    // With no winners there is nothing to count and the stage ends, even if all ropes were
    // resolved; the super game is reached only through PrizeCounted.
    if (FWinnerCount == 0) {
        EndStage();
        return;
    }
    const int32_t w = FWinners[static_cast<size_t>(FCountPos)];
    FRopeState[static_cast<size_t>(w)] = rsCounting;
    FCountPrize = FMath->BonusPrize(FRopeOutcome[static_cast<size_t>(w)]);
    FCount->Start(FCountPrize);
    SetPhase(phCounting);
}

// The prize, in multiples of the total bet, joins the win once counted.
void TBonus::PrizeCounted() {
    const int32_t w = FWinners[static_cast<size_t>(FCountPos)];
    FWin += FCountPrize * FMath->TotalBet();
    FRopeState[static_cast<size_t>(w)] = rsCounted;
    ++FCountPos;
    FDirty = true;
    if (FCountPos < FWinnerCount) {
        // Once the last winner is counted, a cleared stage goes on to the super game, while a lost
        // one ends with the prizes it has.
        CountNextPrize();
    } else if (FAllDone) {
        // Set before ToBlank, since BlankEnded reads it to decide which choice to offer.
        FSuperGame = true;
        ToBlank();
    } else {
        EndStage();
    }
}

void TBonus::ChooseSide(int32_t s) {
    if (FStage != phChoice || !FSuperGame || FSuperChoice != -1) return;
    slot::TSoundTable::Stop(FBnsBackSound);
    FSuperChoice = s;
    FMath->DrawSuperPrize();
    slot::TSoundTable::Play(FExtrOpenSound);
    if (FMath->FPrizeIndex < 0) {
        FCharacter->ShowSuperLoss(s);
        FSuperLossTimer->SetEnabled(true);
    } else {
        FCharacter->ShowSuperWin(s);
        FSuperWinTimer->SetEnabled(true);
    }
    SetPhase(phSuper);
}

// Both hold timers end here, for a win or a loss. FWin is refreshed only now, so the panel keeps
// the old total while the board is being shown.
void TBonus::SuperHeld() {
    FMath->TakeSuperPrize();
    FWin = FMath->FWin;
    EndStage();
}

void TBonus::DemoExit() {
    StopEverything();
    FFinished = true;
    // Called last, so nothing of this object is touched after the owner has been told.
    if (OnFinish) OnFinish();
}

void TBonus::Deactivated() {
    TBonusBase::Deactivated();
    StopEverything();
}

// ---- Drawing ---------------------------------------------------------------------------------------

void TBonus::DrawStage() {
    if (FSuperGame) {
        DrawAt(*FSuperBack, 0, 0);
    } else {
        DrawAt(*FBack, 0, 0);
        for (size_t r = 0; r < FRopes.size(); ++r)
            if (FRopeState[r] == rsUntouched) FRopes[r]->Draw();
    }
    int64_t win = FWin;
    if (FStage == phEnding) win = FMath->FWin;
    if (FStage == phCounting)
        win = FWin + static_cast<int64_t>(FMath->TotalBet()) * (FCountPrize - CountLeft());
    DrawPanel(FMath->TotalBet(), win);
    if (!FSuperGame) {
        for (int32_t r = 0; r < ropes; ++r) {
            const auto i = static_cast<size_t>(r);
            const int32_t state = FRopeState[i];
            // Relies on the order of the state values: rsCounting and rsCounted must come after
            // rsResolved. A winning rope shows its full prize, then what is left to count, then 0;
            // a losing one shows no number.
            if (FRopeOutcome[i] < 0 || state < rsResolved) continue;
            const int32_t shown = state == rsResolved   ? FMath->BonusPrize(FRopeOutcome[i])
                                  : state == rsCounting ? CountLeft()
                                                        : 0;
            FCharacter->FPrizeFont->DrawNumber(80 * r + 144, 183, shown);
        }
    }
    FCharacter->Draw();
}

}  // namespace Tabbun
