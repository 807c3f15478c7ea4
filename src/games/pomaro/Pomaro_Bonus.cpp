/*
 * Runs the bonus round: a main stage where a man dives at one of five places, level by level, and
 * an extra stage where he tries one of two hams. TBonus holds the flow and the money; TMan and
 * TExtraMan play the pictures and report back through callbacks. A choice draws its prize from the
 * math first, then the animation shows it, and the reveal callback settles it. Main stage prizes
 * are counted together once the levels are over, extra prizes one at a time. Begin has to run
 * first, since it resets the state and looks up the sounds.
 */
#include "games/pomaro/Pomaro_Bonus.h"

#include <string>

#include "games/slot/Animation.h"
#include "games/slot/Objects.h"
#include "games/slot/SlotGame.h"
#include "math/BaseMath.h"
#include "math/Random.h"

namespace Pomaro {

using slot::DrawAt;
using slot::NewAnim;
using slot::NewPicture;
using slot::OneShot;

namespace {
const std::string kBonus = "Pomaro\\Graphics\\Bonus\\";
const std::string kExtra = "Pomaro\\Graphics\\Extra\\";

// Draws one chosen frame without disturbing the strip: the current frame is put back afterwards,
// so a running animation goes on where it was. This lets one strip follow another's frame or show
// a frame as a still.
void DrawFrame(TDXAnim& anim, int32_t frame, int32_t x, int32_t y) {
    const int32_t current = anim.FFrame;
    anim.FFrame = frame;
    DrawAt(anim, x, y);
    anim.FFrame = current;
}

// Plays anim once from its start, then calls done.
void PlayOnce(TDXAnim& anim, std::function<void()> done) { slot::PlayRepeated(anim, 1, std::move(done)); }
}  // namespace

namespace Bonus {

// ---- TMan --------------------------------------------------------------------------------------

TMan::TMan(TGameModule* module) {
    // The seat strips below get their position once, here, because Draw() shows them with their
    // own X and Y. Strips placed with DrawAt, such as fins and pointers, need none.
    const std::string man = kBonus + "Man\\";
    auto at_seat = [&](const char* file, int32_t frames, int32_t interval) {
        auto a = NewAnim(module, man + file, frames, interval, true);
        a->X = seat_x;
        a->Y = seat_y;
        return a;
    };
    FSitting = at_seat("Sitting.bmp", 12, 10);
    FMissL = at_seat("MissL.bmp", 10, 10);
    FWipe = at_seat("Wipe.bmp", 10, 10);
    FRound = at_seat("Round.bmp", 15, 10);
    FStart = at_seat("Start.bmp", 15, 8);
    FScull = at_seat("Scull.bmp", 6, 4);
    FSmile = at_seat("Smile.bmp", 4, 10);
    FScare = at_seat("Scare.bmp", 7, 10);
    FSource = NewPicture(module, man + "Source.bmp", true);
    FSourceH = NewPicture(module, man + "SourceH.bmp", true);
    // The file number is the step at which the picture is shown. FAwayStep runs from 0 to
    // away_steps inclusive, so the array needs away_steps + 1 pictures.
    for (size_t k = 0; k < FAway.size(); ++k)
        FAway[k] = NewPicture(module, man + "Away\\" + std::to_string(k) + ".bmp", true);
    FWaves = NewAnim(module, kBonus + "Waves.bmp", 3, 10, true, true);
    FWaves->X = 0;
    FWaves->Y = 256;
    FPointers = NewAnim(module, kBonus + "Pointers.bmp", 6, 10, true, true);
    // Each fin has a second strip for the part below it, drawn at the fin's own frame number. The
    // strips of a pair therefore need the same number of frames, 12 here.
    FFlipper = NewAnim(module, kBonus + "Flipper.bmp", 12, 6, true);
    FFlipperB = NewAnim(module, kBonus + "FlipperB.bmp", 12, 6, true);
    FFlipDown = NewAnim(module, kBonus + "FlipDown.bmp", 12, 6, true);
    FFlipDwnR = NewAnim(module, kBonus + "FlipDwnR.bmp", 12, 6, true);
    FShark = NewAnim(module, kBonus + "Shark.bmp", 13, 8, true);
    FSharkB = NewAnim(module, kBonus + "SharkB.bmp", 13, 8, true);
    FDolphin = NewAnim(module, kBonus + "Dolphin.bmp", 12, 5, true);
    FRing = NewPicture(module, kBonus + "Ring.bmp", true);
    // The handler reads OnFrame when a frame changes, not now, so the owner may bind it after
    // construction. It captures this, so the object must stay at its address.
    for (TDXAnim* a : Anims())
        a->OnFrame = [this](TDXAnim*) {
            if (OnFrame) OnFrame();
        };
    // The pose is tested again when the timer fires, so a wait that ends late cannot start a
    // pastime after a pick.
    FWaitTimer = OneShot(module, wait_ticks, [this] {
        if (FPose == psWaiting) NextIdle();
    });
    FHoldTimer = OneShot(module, hold_ticks, [this] {
        if (OnHeld) OnHeld();
    });
    // Keeps firing during the swim back; AwayStep switches it off after the last step.
    FAwayTimer = slot::NewTimer(module, away_ticks, [this](TTimer*) { AwayStep(); });
}

// The one list behind both the redraw binding and StopAll. A new animation left out of it would
// neither ask for a redraw nor stop with the others.
std::vector<TDXAnim*> TMan::Anims() const {
    return {FSitting.get(),  FMissL.get(),    FWipe.get(),  FRound.get(),    FStart.get(),   FScull.get(),
            FSmile.get(),    FScare.get(),    FWaves.get(), FPointers.get(), FFlipper.get(), FFlipperB.get(),
            FFlipDown.get(), FFlipDwnR.get(), FShark.get(), FSharkB.get(),   FDolphin.get()};
}

// Starts a level afresh: stopping everything first ends the last result's strips and timers, and
// place -1 takes the ring off the board.
void TMan::Wait() {
    StopAll();
    FPose = psWaiting;
    FPlace = -1;
    slot::PlayFromStart(*FWaves, true);
    slot::PlayFromStart(*FPointers, true);
    // The fins circle until a pick makes them dive.
    for (TDXAnim* fin : {FFlipper.get(), FFlipperB.get()}) {
        // Dive switched looping off, so it has to be restored for each new level.
        fin->FLooped = true;
        // Clears any end handler an earlier play left on the fin, so that circling cannot trigger
        // a reveal.
        fin->OnEnd = nullptr;
        slot::PlayFromStart(*fin, true);
    }
    NextIdle();
}

// The waiting man: a still wait, or one of his four pastimes (three of them forwards and back).
void TMan::NextIdle() {
    // Of the values 0 to 7, 0 to 2 give the still wait, 3 Sitting, 4 and 5 MissL, 6 Wipe and 7
    // Round, so the still wait comes up three times in eight.
    const int32_t r = Random(8);
    // With no pastime set, Draw() shows the still picture, which is what the plain wait needs.
    FIdle = nullptr;
    auto again = [this] {
        if (FPose == psWaiting) NextIdle();
    };
    if (r <= 2) {
        FWaitTimer->SetEnabled(true);
        return;
    }
    FIdle = r == 3 ? FSitting.get() : r <= 5 ? FMissL.get() : r == 6 ? FWipe.get() : FRound.get();
    if (FIdle == FWipe.get()) {
        PlayOnce(*FIdle, again);
    } else {
        // Two passes, one forward and one back, bring the strip to its first frame again before
        // the next choice.
        slot::PlayPingPong(*FIdle, 2, again);
    }
}

// Takes an outcome that is already decided and only plays it: run-up, dive, reveal, each started
// by the end of the one before. Prize and protection are kept as copies so that the picture does
// not depend on the math, which moves on at the reveal.
void TMan::Pick(int32_t place, bool prize, bool shielded) {
    CheckIndex(place, places, "bonus place");
    FWaitTimer->SetEnabled(false);
    // Only the pastimes stop; waves, pointers and fins keep moving during the run-up, which is why
    // StopAll is not used here.
    for (TDXAnim* a : {FSitting.get(), FMissL.get(), FWipe.get(), FRound.get()}) a->SetPlaying(false);
    FIdle = nullptr;
    FPose = psRunUp;
    FPlace = place;
    FPrize = prize;
    FShielded = shielded;
    PlayOnce(*FStart, [this] { Dive(); });
}

void TMan::Dive() {
    FPose = psDiving;
    PlayOnce(*FScull, {});
    if (PlaySound) PlaySound(TBonus::sdScull);
    // Without looping the fins play to their end and stop, which gives the dive an end to wait
    // for.
    FFlipper->FLooped = false;
    FFlipperB->FLooped = false;
    slot::PlayFromStart(*FFlipperB, true);
    // Two strips drive the five fins, but only this one carries the callback, so the reveal runs
    // once. Both have 12 frames at the same interval and start together.
    PlayOnce(*FFlipper, [this] { Revealed(); });
}

void TMan::Revealed() {
    FPose = psResult;
    // The owner settles the level before the reaction starts, so the board already shows the new
    // level on the first frame of the result.
    if (OnReveal) OnReveal();
    TDXAnim& reaction = Reaction();
    TDXAnim& face = FPrize ? *FSmile : *FScare;
    if (PlaySound) PlaySound(FPrize ? TBonus::sdSmplWin : TBonus::sdSmplLoss);
    // The face is drawn from the start of the result but plays only after the reaction, so it is
    // set to its first frame here; otherwise the last frame of an earlier level would show.
    face.FForward = true;
    face.Rewind();
    PlayOnce(reaction, [&face] { slot::PlayFromStart(face, true); });
    // The hold runs from the reveal, not from the end of the reaction, so hold_ticks has to cover
    // both the reaction and the face.
    FHoldTimer->SetEnabled(true);
}

// A dolphin for a prize; a shark for none, the beaten one while a protection saves the level.
TDXAnim& TMan::Reaction() const { return FPrize ? *FDolphin : FShielded ? *FSharkB : *FShark; }

// The swim back to the seat after the last level. The step is set to 0 before the timer starts, so
// Draw() begins at the picked place.
void TMan::Away() {
    StopAll();
    FPose = psAway;
    FAwayStep = 0;
    if (PlaySound) PlaySound(TBonus::sdAway);
    slot::PlayFromStart(*FWaves, true);
    FAwayTimer->SetEnabled(true);
}

void TMan::AwayStep() {
    ++FAwayStep;
    if (OnFrame) OnFrame();
    // With ten steps, calls one to nine only move him; the tenth stops the timer and then reports,
    // so OnAway runs once per swim.
    if (FAwayStep < away_steps) return;
    FAwayTimer->SetEnabled(false);
    if (OnAway) OnAway();
}

// Stops strips and timers but leaves pose, place and step alone, so Draw() still shows the last
// picture afterwards.
void TMan::StopAll() {
    for (TDXAnim* a : Anims()) a->SetPlaying(false);
    for (TTimer* t : {FWaitTimer.get(), FHoldTimer.get(), FAwayTimer.get()}) t->SetEnabled(false);
}

void TMan::Draw() {
    FWaves->Draw();
    for (int32_t p = 0; p < places; ++p) DrawAt(*FPointers, PointerX(p), pointer_y);
    if (FPlace >= 0 && FPose != psAway) DrawAt(*FRing, PointerX(FPlace), pointer_y);
    // Relies on the order of the poses: waiting, run-up and diving have to come before result and
    // away in the enum, or the fins would stay after the reveal.
    if (FPose <= psDiving) {
        for (int32_t p = 0; p < places; ++p) {
            const bool odd = p % 2 == 1;
            TDXAnim& fin = odd ? *FFlipperB : *FFlipper;
            // Places are 128 pixels apart: place 3 is odd, so it takes the B strip at x 384, with
            // FFlipDwnR under it at the same frame.
            DrawAt(fin, 128 * p, fin_y);
            DrawFrame(odd ? *FFlipDwnR : *FFlipDown, fin.FFrame, 128 * p, fin_down_y);
        }
    }
    switch (FPose) {
        case psWaiting:
            if (FIdle) {
                FIdle->Draw();
            } else {
                DrawAt(*FSource, seat_x, seat_y);
            }
            break;
        case psRunUp:
            FStart->Draw();
            break;
        case psDiving:
            FScull->Draw();
            break;
        case psResult: {
            TDXAnim& reaction = Reaction();
            TDXAnim& face = FPrize ? *FSmile : *FScare;
            DrawAt(reaction, PointerX(FPlace), reaction_y);
            face.Draw();
            break;
        }
        case psAway: {
            // Ten equal steps from the picked place up to his seat.
            const int32_t from_x = PointerX(FPlace < 0 ? 2 : FPlace), from_y = reaction_y;
            // Multiplying before dividing keeps the steps even: over a distance of -200, step 3 of
            // 10 gives -600 / 10 = -60, while dividing first would lose the remainder. The last
            // step lands exactly on the seat.
            const int32_t x = from_x + (seat_x - from_x) * FAwayStep / away_steps;
            const int32_t y = from_y + (seat_y - from_y) * FAwayStep / away_steps;
            DrawAt(*FAway[static_cast<size_t>(FAwayStep)], x, y);
            break;
        }
    }
}

// ---- TExtraMan ---------------------------------------------------------------------------------

TExtraMan::TExtraMan(TGameModule* module) {
    const std::string man = kExtra + "Man\\", shadows = kExtra + "Shadows\\";
    FCutting = NewAnim(module, kExtra + "Cutting.bmp", 8, 6, true);
    FFinger = NewAnim(module, man + "Finger.bmp", 6, 6, true);
    FPull = NewAnim(module, man + "Pull.bmp", 6, 6, true);
    FBlink = NewAnim(module, man + "Blink.bmp", 4, 6, true);
    FGammon = NewPicture(module, kExtra + "Gammon.bmp", true);
    FGammon1 = NewPicture(module, kExtra + "Gammon1.bmp", true);
    FGammonDn = NewPicture(module, kExtra + "GammonDn.bmp", true);
    FGammonWn = NewPicture(module, kExtra + "GammonWn.bmp", true);
    FCap = NewPicture(module, man + "Cap.bmp", true);
    FSource = NewPicture(module, man + "Source.bmp", true);
    FCapL = NewPicture(module, shadows + "CapL.bmp", true);
    FCapR = NewPicture(module, shadows + "CapR.bmp", true);
    FManC = NewPicture(module, shadows + "ManC.bmp", true);
    FManL = NewPicture(module, shadows + "ManL.bmp", true);
    FManR = NewPicture(module, shadows + "ManR.bmp", true);
    for (TDXAnim* a : {FCutting.get(), FFinger.get(), FPull.get(), FBlink.get()})
        a->OnFrame = [this](TDXAnim*) {
            if (OnFrame) OnFrame();
        };
    // Blinks now and then while no side is chosen; the test on FChoice keeps a blink from starting
    // during a reveal.
    FBlinkTimer = slot::NewTimer(module, 120, [this](TTimer*) {
        if (FChoice < 0) slot::PlayPingPong(*FBlink, 2);
    });
    FResultTimer = OneShot(module, result_ticks, [this] {
        if (OnRevealEnd) OnRevealEnd();
    });
}

void TExtraMan::Wait() {
    StopAll();
    FChoice = -1;
    FResult = -1;
    FBlinkTimer->SetEnabled(true);
}

// Chains finger, pull and cutting, then asks the owner for the result. The result stays -1 until
// ShowResult, so Draw() puts no outcome on the ham before the cut is over.
void TExtraMan::Reveal(int32_t choice) {
    CheckIndex(choice, 2, "extra side");
    StopAll();
    FChoice = choice;
    FResult = -1;
    // Draw() falls back to the cutting strip when neither of the others plays, so it must not
    // still stand at the end of an earlier reveal.
    FCutting->FForward = true;
    FCutting->Rewind();
    PlayOnce(*FFinger, [this] {
        if (PlaySound) PlaySound(TBonus::sdPull);
        PlayOnce(*FPull, [this] {
            PlayOnce(*FCutting, [this] {
                if (OnResult) OnResult();
            });
        });
    });
}

// Called by the owner from OnResult, once the math has settled the prize. It starts the timer
// whose end lets the flow go on.
void TExtraMan::ShowResult(bool won) {
    FResult = won ? 1 : 0;
    if (PlaySound) PlaySound(won ? TBonus::sdExtraWin : TBonus::sdExtrLoss);
    FResultTimer->SetEnabled(true);
    if (OnFrame) OnFrame();
}

void TExtraMan::StopAll() {
    for (TDXAnim* a : {FCutting.get(), FFinger.get(), FPull.get(), FBlink.get()}) a->SetPlaying(false);
    FBlinkTimer->SetEnabled(false);
    FResultTimer->SetEnabled(false);
}

void TExtraMan::Draw() {
    constexpr int32_t ham_dx = 96;
    if (FChoice < 0) {
        // Side 0 has the picture FGammon and side 1 FGammon1; the ham hangs ham_dx to the right of
        // the place where the man will stand.
        DrawAt(*FGammon, PlaceX(0) + ham_dx, figure_y);
        DrawAt(*FGammon1, PlaceX(1) + ham_dx, figure_y);
        DrawAt(*FManC, centre_x, shadow_y);
        DrawAt(*FSource, centre_x, figure_y);
        if (FBlink->IsPlaying()) DrawAt(*FBlink, centre_x, figure_y);
        // His cap sits on his head, which stands in the middle of his picture.
        DrawAt(*FCap, centre_x + 48, figure_y + 34);
        return;
    }
    // The other ham hangs on; the man works at the chosen one, with that side's shadows.
    const int32_t x = PlaceX(FChoice);
    // The ham left alone is the other side's: for choice 0 this is FGammon1 at place 1 - 0 = 1.
    DrawAt(FChoice == 0 ? *FGammon1 : *FGammon, PlaceX(1 - FChoice) + ham_dx, figure_y);
    DrawAt(FChoice == 0 ? *FManL : *FManR, x, shadow_y);
    DrawAt(FChoice == 0 ? *FCapL : *FCapR, x, shadow_y);
    // When the cut has ended, nothing plays and the cutting strip's last frame stays under the
    // result.
    TDXAnim& now = FFinger->IsPlaying() ? *FFinger : FPull->IsPlaying() ? *FPull : *FCutting;
    DrawAt(now, x, figure_y);
    if (FResult >= 0) DrawAt(FResult == 1 ? *FGammonWn : *FGammonDn, x + ham_dx, figure_y);
}

}  // namespace Bonus

// ---- TBonus: construction ----------------------------------------------------------------------

TBonus::TBonus(slot::TSlotGame& game)
    : TBonusBase(&game, &game.Math(), game.Config().prefix, kBonusConfig), game_(game) {
    TGameModule* m = &game;
    FBlankTimer->FInterval = 20;
    FBackground = NewPicture(m, kBonus + "Back.bmp", false);
    FExtraBackground = NewPicture(m, kExtra + "back.bmp", false);
    FProgress = NewAnim(m, kBonus + "Pomaro.bmp", 4, 10, true);
    FCheck = NewPicture(m, kBonus + "Check.bmp", true);
    FPaid = NewPicture(m, kBonus + "Paid.bmp", true);
    FPrizeFont = std::make_unique<TDigitFont>(m);
    FPrizeFont->SetFileName("Pomaro\\Fonts\\PrizFnt.bmp");
    // Right-aligned, so the prizes on the level board end at the same x however many digits they
    // have.
    FPrizeFont->FAlignment = TDigitFont::faRight;
    FExtraFont = std::make_unique<TDigitFont>(m);
    FExtraFont->SetFileName("Pomaro\\Fonts\\ExtraFnt.bmp");
    FExtraFont->FAlignment = TDigitFont::faCentre;
    FExtraFont->SetTransparentColor(clTransparentKey);
    FExtraFont->SetTransparent(true);
    FCount = std::make_unique<slot::TCountUp>(m);
    // The sound is read from the game at each step, not stored here, so a count uses whatever
    // FMoneySound holds at that moment.
    FCount->OnStep = [this] { slot::TSoundTable::Play(game_.FMoneySound); };
    FCount->OnChange = [this] { FDirty = true; };
    FCount->OnDone = [this] { CountEnded(); };

    auto play = [this](int role) { Play(role); };
    FMan = std::make_unique<Bonus::TMan>(m);
    FMan->OnFrame = [this] { FDirty = true; };
    FMan->PlaySound = play;
    FMan->OnReveal = [this] { Reveal(); };
    FMan->OnHeld = [this] { Continue(); };
    // The count starts only when he is back at his seat, from the first level won.
    FMan->OnAway = [this] {
        FCountPosition = 0;
        CountNext();
    };
    FExtraMan = std::make_unique<Bonus::TExtraMan>(m);
    FExtraMan->OnFrame = [this] { FDirty = true; };
    FExtraMan->PlaySound = play;
    FExtraMan->OnResult = [this] { ExtraResult(); };
    FExtraMan->OnRevealEnd = [this] { ExtraRevealEnded(); };
}

void TBonus::Play(int role) const {
    // The range test makes an unknown role silent instead of reading outside sounds_.
    if (role >= 0 && role < sdCount) slot::TSoundTable::Play(sounds_[static_cast<size_t>(role)]);
}

// ---- The flow ----------------------------------------------------------------------------------

void TBonus::Begin(bool demo) {
    const slot::TSoundTable& table = *game_.FSoundTable;
    // The order has to be that of the sd roles, since Play() uses the role as the index. A role
    // added in the middle needs its name at the same position.
    sounds_ = {table.Index("SmplOpen"), table.Index("SmplWin"),  table.Index("SmplLoss"),
               table.Index("Scull"),    table.Index("Pull"),     table.Index("Away"),
               table.Index("JackPot"),  table.Index("ExtraWin"), table.Index("ExtrLoss")};
    FLevel = 0;
    FWonLevels.clear();
    FCountPosition = 0;
    FLost = FExtraDue = FExtraStage = FExtraOpened = false;
    FExtraChoice = -1;
    FCurrentPick = -1;
    FSuperIndex = -1;
    FCounted = 0;
    // A level's state goes from 0 (not counted) through 1 (being counted) to 2 (paid); a prize
    // index of -1 means nothing won there.
    FLevelStates.fill(0);
    FLevelPrizes.fill(-1);
    Open(demo);
    ToBlank();
}

// The blank opens both stages. On entering the extra stage the shown total is taken from the math,
// and the jackpot sound plays only the first time.
void TBonus::BlankEnded() {
    if (FExtraStage) {
        FTotalPrize = FMath->FWin;
        if (!FExtraOpened) Play(sdJackPot);
        FExtraOpened = true;
    } else {
        FCurrentPick = -1;
    }
    ToChoose();
}

void TBonus::ToChoose() {
    if (FExtraStage) {
        FExtraMan->Wait();
    } else {
        FMan->Wait();
    }
    FCurrentPick = -1;
    FExtraChoice = -1;
    FStage = bsChoose;
    FDirty = true;
    // Comes after the stage is set, because DemoChoice does nothing outside bsChoose.
    StartDemoChoice();
}

void TBonus::DemoChoice() {
    if (FStage != bsChoose) return;
    if (FExtraStage) {
        ChooseSide(Random(2));
    } else {
        PickPlace(Random(Bonus::TMan::places));
    }
}

void TBonus::Choice(uint16_t key) {
    if (FStage != bsChoose) return;
    if (!FExtraStage) {
        // Key '1' is place 0 and '5' is place 4. In the extra stage the two sides are on keys 2
        // and 4, and other keys are ignored.
        if (key >= '1' && key <= '5') PickPlace(key - '1');
    } else if (key == '2') {
        ChooseSide(0);
    } else if (key == '4') {
        ChooseSide(1);
    }
}

// Exit in a demonstration ends the bonus at once and is handed back to the game.
void TBonus::DemoExit() {
    StopStory();
    TBonusBase::Deactivated();
    FFinished = true;
    // The win is read before EndBonus closes the round in the math, and OnFinish comes last, when
    // the state is final.
    FTotalPrize = FMath->FWin;
    FMath->EndBonus();
    if (OnFinish) OnFinish();
}

void TBonus::PickPlace(int32_t p) {
    // FCurrentPick doubles as a lock: it is -1 only until the first pick of a level, so a second
    // key press during the animation cannot draw another prize.
    if (FStage != bsChoose || FExtraStage || FCurrentPick != -1 || FLevel >= levels) return;
    if (p < 0 || p >= Bonus::TMan::places) return;
    FDemoTimer->SetEnabled(false);
    Play(sdSmplOpen);
    FCurrentPick = p;
    // The outcome is fixed here, before he moves. Only levels with a prize go into FWonLevels,
    // which is the list CountNext works through.
    FMath->DrawBonusPrize();
    const int32_t index = FMath->FPrizeIndex;
    FLevelPrizes[static_cast<size_t>(FLevel)] = index;
    if (index >= 0) FWonLevels.push_back(FLevel);
    FMan->Pick(p, index >= 0, FMath->BonusLives > 0);
    FDirty = true;
}

// The fins have dived: a miss without protection loses the bonus, else the level is cleared.
void TBonus::Reveal() {
    // Tested before TakeBonusPrize, so the decision uses the same number of lives that was passed
    // to Pick. A miss with a life left still clears the level, with no prize.
    if (FMath->FPrizeIndex == -1 && FMath->BonusLives <= 0) {
        FLost = true;
    } else {
        ++FLevel;
    }
    FMath->TakeBonusPrize();
    FDirty = true;
}

void TBonus::Continue() {
    // Checked before FLost; the two cannot meet, since a lost level does not raise FLevel.
    if (FLevel >= levels) {
        FExtraDue = true;
        FMan->Away();
    } else if (FLost) {
        FCountPosition = 0;
        CountNext();
    } else {
        ToChoose();
    }
}

void TBonus::CountNext() {
    int32_t amount = 0;
    if (FExtraStage) {
        amount = FMath->SuperPrize(FSuperIndex) * FMath->TotalBet();
    } else {
        // Reached at once when no level was won: the stage then ends without a count.
        if (FCountPosition >= static_cast<int32_t>(FWonLevels.size())) {
            EndStage();
            return;
        }
        const auto level = static_cast<size_t>(FWonLevels[static_cast<size_t>(FCountPosition)]);
        FLevelStates[level] = 1;
        amount = FMath->BonusPrize(FLevelPrizes[level]) * FMath->TotalBet();
    }
    FCounted = amount;
    FCount->Start(amount);
    FStage = bsCounting;
    FDirty = true;
}

// A count is over: its amount joins the total shown, which then equals what the math has added.
void TBonus::CountEnded() {
    // With 40 shown and a count of 25 the total becomes 65. FCounted is cleared so that the amount
    // cannot be added twice.
    FTotalPrize += FCounted;
    FCounted = 0;
    FDirty = true;
    if (FExtraStage) {
        if (FLost) {
            EndStage();
        } else {
            ToChoose();
        }
        return;
    }
    // Marks the level just counted as paid before moving on, so its full prize shows again with
    // the paid mark beside it.
    FLevelStates[static_cast<size_t>(FWonLevels[static_cast<size_t>(FCountPosition)])] = 2;
    ++FCountPosition;
    if (FCountPosition < static_cast<int32_t>(FWonLevels.size())) {
        CountNext();
    } else if (FExtraDue) {
        FExtraStage = true;
        ToBlank();
    } else {
        EndStage();
    }
}

void TBonus::ChooseSide(int32_t c) {
    if (FStage != bsChoose || !FExtraStage || FExtraChoice != -1 || (c != 0 && c != 1)) return;
    FDemoTimer->SetEnabled(false);
    FExtraChoice = c;
    FMath->DrawSuperPrize();
    // Kept here because the count and the drawing still need the index after the math has taken
    // the prize.
    FSuperIndex = FMath->FPrizeIndex;
    Play(sdSmplOpen);
    FExtraMan->Reveal(c);
    FStage = bsExtraReveal;
    FDirty = true;
}

void TBonus::ExtraResult() {
    // As in the main stage, the loss is decided before the math takes the prize. A win switches to
    // bsExtraPrize, which makes DrawExtraStage show the amount before its count begins.
    if (FSuperIndex == -1 && FMath->BonusLives <= 0) FLost = true;
    if (FSuperIndex != -1) FStage = bsExtraPrize;
    FMath->TakeSuperPrize();
    FExtraMan->ShowResult(FSuperIndex >= 0);
    FDirty = true;
}

// A demonstration ends after its one reveal; a prize is counted; nothing ends the bonus, unless a
// protection saved the choice.
void TBonus::ExtraRevealEnded() {
    if (FDemo || (FSuperIndex < 0 && FLost)) {
        EndStage();
    } else if (FSuperIndex >= 0) {
        CountNext();
    } else {
        ToChoose();
    }
}

void TBonus::StopStory() {
    // Stops the count's timer directly, so CountEnded does not follow and the flow stays where it
    // is.
    FCount->FTimer->SetEnabled(false);
    FMan->StopAll();
    FExtraMan->StopAll();
}

void TBonus::Deactivated() {
    TBonusBase::Deactivated();
    StopStory();
}

// ---- Drawing -----------------------------------------------------------------------------------

int64_t TBonus::ShownWin() const {
    // During a count the win climbs as the remainder falls: total 100 and a count of 50 with 20
    // left show 100 + 50 - 20 = 130. At the end this equals the total CountEnded sets.
    if (FStage == bsCounting) return FTotalPrize + static_cast<int64_t>(FCount->FTotal) - FCount->FRemaining;
    return PanelWin();
}

void TBonus::DrawStage() {
    DrawAt(FExtraStage ? *FExtraBackground : *FBackground, 0, 0);
    if (!FExtraStage && FLevel >= 1) DrawFrame(*FProgress, ProgressFrame(FLevel), 192, 64);
    const slot::BonusConfig& c = config_;
    // In a demonstration bet and win stay blank, while the credit is drawn in either case.
    if (!FDemo) {
        if (FExtraStage) FPanelFont->DrawNumber(c.total_bet.x, c.total_bet.y, FMath->TotalBet());
        FPanelFont->DrawNumber(c.win.x, c.win.y, std::max<int64_t>(ShownWin(), 0));
    }
    FPanelFont->DrawNumber(c.credit.x, c.credit.y, std::max<int64_t>(FMath->FCredit, 0));
    if (FExtraStage) {
        DrawExtraStage();
    } else {
        DrawMainStage();
    }
}

void TBonus::DrawMainStage() {
    const int64_t bet = FMath->TotalBet();
    for (int32_t i = 0; i < FLevel && i < levels; ++i) {
        const auto k = static_cast<size_t>(i);
        // The board grows upwards in rows of 32 pixels: level 0 at y 128, level 2 at y 64, level 4
        // at y 0.
        const int32_t y = 128 - 32 * i;
        DrawAt(*FCheck, 0, y);
        if (FLevelStates[k] == 2) DrawAt(*FPaid, 48, y);
        const int64_t prize = FLevelPrizes[k] >= 0 ? FMath->BonusPrize(FLevelPrizes[k]) * bet : 0;
        // The level being counted shows what is left and so runs down to zero while the win goes
        // up; a cleared level without a prize shows 0.
        FPrizeFont->DrawNumber(128, y, FLevelStates[k] == 1 ? FCount->FRemaining : prize);
    }
    FMan->Draw();
}

void TBonus::DrawExtraStage() {
    FExtraMan->Draw();
    if ((FStage != bsCounting && FStage != bsExtraPrize) || FExtraChoice < 0 || FSuperIndex < 0) return;
    const int64_t amount = FStage == bsCounting
                               ? FCount->FRemaining
                               : static_cast<int64_t>(FMath->SuperPrize(FSuperIndex)) * FMath->TotalBet();
    // The centre of the number is x 192 for side 0 and 448 for side 1, matching the font's centred
    // alignment.
    FExtraFont->DrawNumber(192 + 256 * FExtraChoice, 128, amount);
}

}  // namespace Pomaro
