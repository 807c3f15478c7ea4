/*
 * Runs the bonus as a chain of stages held in FStage, where the end of one animation or timer
 * starts the next step. A picked safe goes from PickSafe through the beating, the hand and the
 * opening door to OpeningEnded, which branches to falling digits or burning dynamite.
 * NextAfterSafe then returns to choosing or enters the extra stage, where PickSide leads by way of
 * the typing man to a win or a loss. FCurrentSafe and FExtraChoice place the pictures along the
 * way, and the Draw methods read the stage and the running animations to decide what to paint.
 * Begin has to run first, as it resets this state.
 */
#include "games/kolvat/Kolvat_Bonus.h"

#include <cmath>
#include <string>
#include <utility>

#include "games/slot/Animation.h"
#include "games/slot/Objects.h"
#include "games/slot/SlotGame.h"
#include "math/BaseMath.h"
#include "math/Random.h"

namespace Kolvat {

using slot::NewAnim;
using slot::NewPicture;
using slot::NewTimer;
using slot::OneShot;

namespace {
const std::string kBonus = "Kolvat\\Graphics\\Bonus\\";
const std::string kExtra = "Kolvat\\Graphics\\Extra\\";

// The frame and position stay set on the animation object after the call, so a shared strip has to
// be given its frame again for each safe it is drawn for.
void DrawFrame(TDXAnim& anim, int32_t frame, int32_t x, int32_t y) {
    anim.FFrame = frame;
    anim.X = x;
    anim.Y = y;
    anim.Draw();
}
}  // namespace

// ---- TBonusKolvat ----------------------------------------------------------------------------------

TBonusKolvat::TBonusKolvat(TGameModule* module) : FIdle(module, kBonus + "Man\\", 0, 240) {
    FTyping = NewAnim(module, kExtra + "TypePswd.bmp", 11, 8, true);
    FLoss = NewAnim(module, kBonus + "Man\\Loss.bmp", 2, 16, true);
    FWin = NewAnim(module, kBonus + "Man\\Win.bmp", 5, 8, true);
    FFireBlowerMan = NewPicture(module, kBonus + "FrBlwrMn.bmp", true);
    FFireBlowerMan->X = 48;
    FFireBlowerMan->Y = 400;
    // OnFrame is looked up at each call and may still be empty, since the owner assigns it after
    // construction; calling an empty std::function would throw.
    FIdle.OnFrame = [this] {
        if (OnFrame) OnFrame();
    };
    for (TDXAnim* anim : {FTyping.get(), FLoss.get(), FWin.get()}) {
        anim->OnFrame = [this](TDXAnim*) {
            if (OnFrame) OnFrame();
        };
    }
    // The pose is checked so that an end reported while the man is in another pose does not reveal
    // the console.
    FTyping->OnEnd = [this](TDXAnim*) {
        if (FPose == psTyping && OnTyped) OnTyped();
    };
}

void TBonusKolvat::Idle() {
    for (TDXAnim* anim : {FTyping.get(), FLoss.get(), FWin.get()}) anim->SetPlaying(false);
    FPose = psIdle;
    FIdle.Start();
}

// Common to the three poses at a console. The idle cycle and every pose animation are stopped
// before the new one starts, so one at most is running. FSide is kept from the last Type call,
// which is why ShowLoss and ShowWin appear at the console the man typed at: x -16 for side 0, x
// 300 for side 1.
void TBonusKolvat::Pose(TPose pose, TDXAnim& anim) {
    FIdle.Stop();
    for (TDXAnim* other : {FTyping.get(), FLoss.get(), FWin.get()}) other->SetPlaying(false);
    FPose = pose;
    anim.X = FSide == 0 ? left_x : right_x;
    anim.Y = pose_y;
    slot::PlayFromStart(anim, true);
}

void TBonusKolvat::Type(int32_t side) {
    FSide = side;
    Pose(psTyping, *FTyping);
}

void TBonusKolvat::ShowLoss() { Pose(psLoss, *FLoss); }

void TBonusKolvat::ShowWin() { Pose(psWin, *FWin); }

// FPose is left alone, so Draw goes on showing the man in the pose he was stopped in.
void TBonusKolvat::StopAll() {
    FIdle.Stop();
    for (TDXAnim* anim : {FTyping.get(), FLoss.get(), FWin.get()}) anim->SetPlaying(false);
}

void TBonusKolvat::Draw() {
    switch (FPose) {
        case psIdle:
            FIdle.Draw();
            if (FFireBlower) FFireBlowerMan->Draw();
            break;
        case psTyping:
            FTyping->Draw();
            break;
        case psLoss:
            FLoss->Draw();
            break;
        case psWin:
            FWin->Draw();
            break;
    }
}

// ---- TBonus: construction --------------------------------------------------------------------------

TBonus::TBonus(slot::TSlotGame& game)
    : TBonusBase(&game, &game.Math(), game.Config().prefix, kBonusConfig), game_(game) {
    TGameModule* m = &game;
    auto dirty = [this](TDXAnim*) { FDirty = true; };
    FBackground = NewPicture(m, kBonus + "Back.bmp", false);
    FSafeFont = std::make_unique<TDigitFont>(m);
    FSafeFont->SetFileName("Kolvat\\Fonts\\SafeFnt.bmp");
    FSafeFont->FAlignment = TDigitFont::faLeft;
    FSafeFont->SetTransparentColor(clTransparentKey);
    FSafeFont->SetTransparent(true);
    FExtraBackground = NewPicture(m, kExtra + "Back.bmp", false);
    FSafeFlare = NewAnim(m, kBonus + "FlareSf.bmp", 5, 4, true);
    FConsoleFlare = NewAnim(m, kExtra + "FlareDr.bmp", 5, 4, false);
    FHintTimer = NewTimer(m, 240, [this](TTimer*) { Hint(); });
    FManBeat = NewAnim(m, kBonus + "ManBeat.bmp", 5, 3, true);
    FManBeat->OnEnd = [this](TDXAnim*) { BeatingEnded(); };
    FBeatTimer = NewTimer(m, 6, [this](TTimer*) { BeatTimer(); });
    // The strips made with safe_count frames hold one frame per safe, so the safe's index 0..3 is
    // used as the frame number when they are drawn.
    FSafeBend = NewAnim(m, kBonus + "SafeBend.bmp", safe_count, 3, false);
    FSafeHand = NewAnim(m, kBonus + "SafeHand.bmp", 8, 3, false);
    // The door starts to open when the hand's animation has ended; its position is taken from
    // FCurrentSafe at that moment, so the current safe must not change during the chain.
    FSafeHand->OnEnd = [this](TDXAnim*) {
        FSafeOpening->X = SafeX(FCurrentSafe);
        FSafeOpening->Y = 160;
        slot::PlayFromStart(*FSafeOpening, true);
    };
    FSafeOpening = NewAnim(m, kBonus + "OpeninSf.bmp", 4, 10, true);
    FSafeOpening->OnEnd = [this](TDXAnim*) { OpeningEnded(); };
    FOpenedSafes = NewAnim(m, kBonus + "OpenedSf.bmp", safe_count, 10, true);
    // A pause between the pick and the first blow. The stage stays bsPicked until it runs out,
    // with the man drawn standing on frame 0.
    FPickTimer = OneShot(m, 40, [this] {
        FManBeat->X = ManX(FCurrentSafe);
        FManBeat->Y = 64;
        slot::PlayFromStart(*FManBeat, true);
        FStage = bsOpening;
        FDirty = true;
    });
    FPrizes[0] = NewAnim(m, kBonus + "Prizes\\Book.bmp", 1, 8, false);
    FPrizes[1] = NewAnim(m, kBonus + "Prizes\\Gold.bmp", 3, 8, false, true);
    FPrizes[2] = NewAnim(m, kBonus + "Prizes\\Goblet.bmp", 7, 8, false, true);
    FFallTimer = NewTimer(m, 1, [this](TTimer*) { FallTick(); });
    FManSmile = NewAnim(m, kBonus + "ManSmile.bmp", 3, 10, false);
    FSmileTimer = OneShot(m, 90, [this] { SmileEnded(); });
    FExplosion = NewAnim(m, kBonus + "Explode.bmp", 10, 4, true);
    FExplosion->OnEnd = [this](TDXAnim*) { ExplosionEnded(); };
    FSmokeTimer = OneShot(m, 180, [this] { EndStage(); });
    FDynamite = NewAnim(m, kBonus + "Dinamite.bmp", 9, 8, false);
    FDynamite->OnEnd = [this](TDXAnim*) { DynamiteEnded(); };
    // FFoamTimer is created just below; the callback reaches it through this when it runs, so the
    // order of these two statements does not matter.
    FFoamAnim = NewAnim(m, kBonus + "FoamAnim.bmp", 3, 10, false);
    FFoamAnim->OnEnd = [this](TDXAnim*) { FFoamTimer->SetEnabled(true); };
    FFoamTimer = OneShot(m, 120, [this] { FoamDone(); });
    FFoam = NewPicture(m, kBonus + "Foam.bmp", false);
    // The foam starts to move when the man has finished blowing; until then its rewound picture is
    // drawn still.
    FManBlow = NewAnim(m, kBonus + "ManBlow.bmp", 9, 6, true);
    FManBlow->OnEnd = [this](TDXAnim*) {
        FFoamAnim->X = ContentX(FCurrentSafe);
        FFoamAnim->Y = 192;
        slot::PlayFromStart(*FFoamAnim, true);
    };
    FExplodedSafes = NewAnim(m, kBonus + "SafeExpl.bmp", safe_count, 8, false);
    FFireBlower = NewPicture(m, kBonus + "FireBlwr.bmp", true);
    FCharacter = std::make_unique<TBonusKolvat>(m);
    FCharacter->OnFrame = [this] { FDirty = true; };
    FCharacter->OnTyped = [this] { RevealExtra(); };
    FRadist = NewAnim(m, kExtra + "Radist.bmp", 8, 4, false);
    FRadist->OnEnd = [this](TDXAnim*) { RadistEnded(); };
    FConsoles = NewAnim(m, kExtra + "Pults.bmp", 2, 5, false);
    FLamps = NewAnim(m, kExtra + "Lamps.bmp", 2, 5, false);
    FBreathing = NewAnim(m, kExtra + "RdstBrth.bmp", 3, 6, false);
    FEyes = NewAnim(m, kExtra + "RdstEye.bmp", 3, 10, false);
    FHeart = NewAnim(m, kExtra + "Heart.bmp", 10, 7, true, true);
    FPrizePanel = NewPicture(m, kExtra + "Panel.bmp", false);
    FSuperFont = std::make_unique<TDigitFont>(m);
    FSuperFont->SetFileName("Kolvat\\Fonts\\ExtraFnt.bmp");
    FSuperFont->FAlignment = TDigitFont::faCentre;
    FGorvik = NewAnim(m, kExtra + "Gorvik.bmp", 7, 4, false);
    FGorvik->OnEnd = [this](TDXAnim*) { GorvikEnded(); };
    FGorvikPlay = NewAnim(m, kExtra + "GorvikPlay.bmp", 9, 10, true);
    FGorvikPlay->OnEnd = [this](TDXAnim*) { FResultTimer->SetEnabled(true); };
    FBackdrop = NewPicture(m, kExtra + "Fon.bmp", false);
    FResultTimer = OneShot(m, 400, [this] { EndStage(); });

    // Each new frame of a story animation marks the screen for redrawing; without this hook an
    // animation would advance unseen until something else set FDirty.
    for (TDXAnim* anim : StoryAnims()) anim->OnFrame = dirty;
    for (auto& prize : FPrizes) prize->OnFrame = dirty;
    // Has to come after the loop above, which also visits FDynamite and would replace this handler
    // with the plain redraw one, so the fuse would never be put out.
    FDynamite->OnFrame = [this](TDXAnim*) { DynamiteFrame(); };
}

// Serves both the redraw hook in the constructor and the freeze in StopStory, so a new story
// animation belongs in this list. The prizes are left out: they are hooked separately, keep moving
// after a demonstration's exit and are stopped in Deactivated.
std::vector<TDXAnim*> TBonus::StoryAnims() const {
    return {FSafeFlare.get(),   FConsoleFlare.get(), FManBeat.get(),       FSafeBend.get(),  FSafeHand.get(),
            FSafeOpening.get(), FOpenedSafes.get(),  FManSmile.get(),      FExplosion.get(), FDynamite.get(),
            FFoamAnim.get(),    FManBlow.get(),      FExplodedSafes.get(), FRadist.get(),    FConsoles.get(),
            FLamps.get(),       FBreathing.get(),    FEyes.get(),          FHeart.get(),     FGorvik.get(),
            FGorvikPlay.get()};
}

// A timer missing from this list would still fire after StopStory and push the halted story on.
std::vector<TTimer*> TBonus::StoryTimers() const {
    return {FHintTimer.get(),  FBeatTimer.get(),  FPickTimer.get(), FFallTimer.get(),
            FSmileTimer.get(), FSmokeTimer.get(), FFoamTimer.get(), FResultTimer.get()};
}

// Designated initialisers must follow the order in which the Sounds struct declares its members,
// so a new sound has to be inserted at the same place in both.
void TBonus::ResolveSounds() {
    const slot::TSoundTable& table = *game_.FSoundTable;
    sounds_ = {.extra_win = table.Index("ExtraWin"),
               .blow = table.Index("Blow"),
               .bonus_win = table.Index("BonusWin"),
               .boom = table.Index("Boom"),
               .safe_beat = table.Index("SafeBeat"),
               .type = table.Index("Type")};
}

void TBonus::PlaySound(int index) const { slot::TSoundTable::Play(index); }

// ---- The flow --------------------------------------------------------------------------------------

void TBonus::Begin(bool demo) {
    ResolveSounds();
    FDemoPicks = 0;
    slot::PlayFromStart(*FPrizes[1], true);
    slot::PlayFromStart(*FPrizes[2], true);
    FHintTimer->SetEnabled(true);
    FExtraStage = false;
    FExtraChoice = -1;
    FCurrentSafe = -1;
    FSuperIndex = -1;
    // Sets the pose without starting the idle cycle; ToChoose starts it through Idle once the
    // blank stage is over.
    FCharacter->FPose = TBonusKolvat::psIdle;
    Open(demo);

    FSafeStates.fill(ssClosed);
    FSafePrizes.fill(0);
    // Each of the three pictures appears at least once and one of them twice; the swaps below
    // spread them over the safes. They decide just the look of a safe, as the prize itself is
    // drawn in PickSafe.
    FSafeContents = {0, 1, 2, Random(3)};
    for (int i = 0; i < 101; ++i) {
        const int32_t a = Random(safe_count);
        const int32_t b = Random(safe_count);
        std::swap(FSafeContents[static_cast<size_t>(a)], FSafeContents[static_cast<size_t>(b)]);
    }
    ToBlank();
}

// Reached twice in a full bonus: before the main stage, where the total starts from the win the
// math already holds, and before the extra stage, where ToExtra has already set the total.
void TBonus::BlankEnded() {
    if (!FExtraStage) {
        FTotalPrize = FMath->FWin;
        FCurrentSafe = -1;
    }
    ToChoose();
}

// The stage is set before StartDemoChoice because DemoChoice does nothing outside bsChoose. The
// fire blower is shown in the main stage alone, and while the math still counts a life.
void TBonus::ToChoose() {
    FCharacter->FFireBlower = !FExtraStage && FMath->BonusLives > 0;
    FCharacter->Idle();
    FStage = bsChoose;
    FDirty = true;
    StartDemoChoice();
}

void TBonus::DemoChoice() {
    if (FStage != bsChoose) return;
    if (FExtraStage) {
        PickSide(Random(2));
    } else {
        // A demonstration opens the safes from left to right: the counter starts at 0 in Begin, so
        // the picks are 0, 1, 2, 3.
        PickSafe(FDemoPicks % safe_count);
        ++FDemoPicks;
    }
}

void TBonus::Choice(uint16_t key) {
    if (FStage != bsChoose) return;
    if (!FExtraStage) {
        // Keys '2' to '5' map to safes 0 to 3, so '4' gives safe 2; in the extra stage the same
        // '4' means the right console.
        if (key >= '2' && key <= '5') PickSafe(key - '2');
    } else if (key == '2') {
        PickSide(0);
    } else if (key == '4') {
        PickSide(1);
    }
}

// The story is stopped first so that a pending timer such as FSmokeTimer or FResultTimer cannot
// call EndStage a second time.
void TBonus::DemoExit() {
    StopStory();
    EndStage();
}

int32_t TBonus::ClosedCount() const {
    int32_t n = 0;
    for (int32_t state : FSafeStates) n += state == ssClosed ? 1 : 0;
    return n;
}

bool TBonus::AllOpened() const { return ClosedCount() == 0; }

// A flare runs over a closed safe, or over a console, and back; the next hint waits for its end.
void TBonus::Hint() {
    if (FStage != bsChoose) return;
    TDXAnim* flare = FConsoleFlare.get();
    if (FExtraStage) {
        flare->X = 112 + 320 * Random(2);
        flare->Y = 112;
    } else {
        const int32_t closed = ClosedCount();
        if (closed == 0) return;
        // Picks the k-th closed safe by counting down past the others. With safes 0 and 2 open
        // there are two closed; k = 1 passes safe 1, lowering k to 0, and stops at safe 3.
        int32_t k = Random(closed);
        int32_t safe = 0;
        for (; safe < safe_count; ++safe) {
            if (FSafeStates[static_cast<size_t>(safe)] != ssClosed) continue;
            if (k-- == 0) break;
        }
        flare = FSafeFlare.get();
        flare->X = SafeX(safe);
        flare->Y = 160;
    }
    slot::PlayPingPong(*flare, 2, [this] { FHintTimer->SetEnabled(true); });
}

// Does not look at the stage itself: Choice and DemoChoice call it in bsChoose. The safe's state
// stays ssClosed until the door is open, so the stage change to bsPicked is what keeps a second
// pick out meanwhile.
void TBonus::PickSafe(int32_t s) {
    if (s < 0 || s >= safe_count) return;
    if (FSafeStates[static_cast<size_t>(s)] == ssOpened) return;
    FMath->DrawBonusPrize();
    FCurrentSafe = s;
    // The index is copied because the next draw, for another safe or for the extra stage, is read
    // from the same FPrizeIndex. A value of -1 is dynamite.
    FSafePrizes[static_cast<size_t>(s)] = FMath->FPrizeIndex;
    FSafeFlare->SetPlaying(false);
    FPickTimer->SetEnabled(true);
    FStage = bsPicked;
    FDynamite->FForward = true;
    FDynamite->Rewind();
    // An earlier explosion leaves the animation cut down to its smoke frames at interval 10, so
    // the full range and the faster interval are restored here.
    FExplosion->FFirstFrame = 0;
    FExplosion->FLastFrame = -1;
    FExplosion->SetInterval(4);
    FExplosion->FForward = true;
    FExplosion->Rewind();
    FDirty = true;
}

void TBonus::BeatingEnded() {
    FManBeat->SetPlaying(false);
    PlaySound(sounds_.safe_beat);
    FSafeBend->X = SafeX(FCurrentSafe);
    FSafeBend->Y = 160;
    // Pass 0 is what makes DrawMainStage show the bent safe; the first tick of the timer raises
    // the count and the safe looks straight again.
    FBeatPass = 0;
    FBeatTimer->SetEnabled(true);
    FDirty = true;
}

// The safe bends under the first blow; at the second the hand reaches for the door.
void TBonus::BeatTimer() {
    if (FBeatPass++ == 0) {
        FBeatTimer->SetEnabled(true);
    } else {
        FBeatTimer->SetEnabled(false);
        FSafeHand->X = ContentX(FCurrentSafe);
        FSafeHand->Y = 208;
        slot::PlayFromStart(*FSafeHand, true);
    }
    FDirty = true;
}

void TBonus::OpeningEnded() {
    const auto s = static_cast<size_t>(FCurrentSafe);
    // From here on DrawMainStage paints the contents in its loop and AllOpened counts this safe,
    // which NextAfterSafe relies on.
    FSafeStates[s] = ssOpened;
    if (FSafePrizes[s] == spDynamite) {
        // The stage must be bsDynamite before the fuse starts, since both DynamiteFrame and
        // DynamiteEnded ignore calls in other stages.
        FStage = bsDynamite;
        FDynamite->X = ContentX(FCurrentSafe);
        FDynamite->Y = 192;
        slot::PlayFromStart(*FDynamite, true);
    } else {
        PrizeFall();
    }
    FDirty = true;
}

// Puts the digits above the floor with no speed and lets FallTick do the rest. Their x is the one
// DrawStage uses for a settled number, 364 for safe 2, so they do not jump sideways when the stage
// ends.
void TBonus::PrizeFall() {
    FPrizeValue = FMath->BonusPrize(FSafePrizes[static_cast<size_t>(FCurrentSafe)]);
    FDigitsX = 140 + 112 * FCurrentSafe;
    FDigitsY = 208;
    FBouncesLeft = 3;
    FPreviousY = -1;
    FVelocity = 0;
    FStage = bsPrize;
    FFallTimer->SetEnabled(true);
}

// The digits fall faster each tick and bounce on the floor, losing a third of their speed; the
// second bounce rings, the third ends the fall.
void TBonus::FallTick() {
    ++FVelocity;
    FPreviousY = FDigitsY;
    // The position is rounded to whole pixels each tick, so the first two steps of 0.2 and 0.4
    // leave it at 208. The digits first reach the floor at speed 32 and y 313, and turn back with
    // -(64 / 3) = -21. The third landing is again at 313, the height at which DrawStage prints
    // settled prizes.
    FDigitsY = static_cast<int32_t>(std::nearbyint(FDigitsY + FVelocity * 0.2));
    if (FDigitsY != FPreviousY) FDirty = true;
    // The speed test lets digits that are still at or below the floor rise after a bounce without
    // being counted as landing again.
    if (FDigitsY < floor_y || FVelocity < 0) return;
    if (FBouncesLeft == 2) PlaySound(sounds_.bonus_win);
    --FBouncesLeft;
    if (FBouncesLeft > 0) {
        FVelocity = -(2 * FVelocity / 3);
    } else {
        // Stopped before the prize is taken; another landing would find no bounces left and take
        // it again.
        FFallTimer->SetEnabled(false);
        PrizeTaken();
    }
}

// The math takes the prize when the digits come to rest, and the total is read back after that.
// The stage remains bsPrize while the man smiles, and FSmileTimer moves the story on.
void TBonus::PrizeTaken() {
    FMath->TakeBonusPrize();
    FTotalPrize = FMath->FWin;
    FSmileTimer->SetEnabled(true);
    FManSmile->X = ManX(FCurrentSafe) + 64;
    FManSmile->Y = 64 + 64;
    slot::PlayFromStart(*FManSmile, true);
    FDirty = true;
}

void TBonus::SmileEnded() { NextAfterSafe(); }

// Common end of a taken prize and a blown-out fuse. Clearing FCurrentSafe makes the finished safe
// an ordinary opened one, drawn with its open door by the loop in DrawMainStage.
void TBonus::NextAfterSafe() {
    if (AllOpened()) {
        ToExtra();
    } else {
        FCurrentSafe = -1;
        ToChoose();
    }
}

// With a fire blower in hand the man puts the fuse out once it has burnt halfway.
void TBonus::DynamiteFrame() {
    FDirty = true;
    if (FStage != bsDynamite || FMath->BonusLives <= 0 || FDynamite->FFrame < blow_out_frame) return;
    PlaySound(sounds_.blow);
    FDynamite->SetPlaying(false);
    FManBlow->X = 112 * FCurrentSafe;
    FManBlow->Y = 64;
    // DrawMainStage shows the foam before its animation is started, so it has to stand on its
    // first frame by then.
    FFoamAnim->FForward = true;
    FFoamAnim->Rewind();
    slot::PlayFromStart(*FManBlow, true);
    // Replacing the dynamite mark changes the later drawing: foam inside, an open door instead of
    // an exploded one, and no number below, as the value is negative.
    FSafePrizes[static_cast<size_t>(FCurrentSafe)] = spBlownOut;
    FStage = bsBlowOut;
}

void TBonus::DynamiteEnded() {
    if (FStage != bsDynamite) return;
    PlaySound(sounds_.boom);
    FDynamite->SetPlaying(false);
    FExplosion->X = ManX(FCurrentSafe);
    FExplosion->Y = 64;
    FExplosion->FFirstFrame = 0;
    FExplosion->FLastFrame = -1;
    FExplosion->SetInterval(4);
    FExplosionPass = 0;
    slot::PlayFromStart(*FExplosion, true);
    FStage = bsExplosion;
    FDirty = true;
}

// After the blast the smoke (its last three frames) hangs on; the first smoke run starts the wait.
void TBonus::ExplosionEnded() {
    // Pass 0 is the end of the blast, pass 1 the end of the first smoke run. Later passes just
    // replay frames 7 to 9 until FSmokeTimer ends the stage, and do not touch the timer.
    const int32_t pass = FExplosionPass++;
    FExplosion->SetInterval(10);
    FExplosion->FFirstFrame = 7;
    FExplosion->FLastFrame = -1;
    slot::PlayFromStart(*FExplosion, true);
    if (pass == 1) FSmokeTimer->SetEnabled(true);
}

void TBonus::FoamDone() {
    FMath->TakeBonusPrize();
    NextAfterSafe();
}

// FExtraStage must be set before the blank stage ends, because BlankEnded, ToChoose and the choice
// handlers all branch on it.
void TBonus::ToExtra() {
    FTotalPrize = FMath->FWin;
    FExtraStage = true;
    FExtraChoice = -1;
    ToBlank();
}

void TBonus::PickSide(int32_t side) {
    // FExtraChoice stays set after the first valid pick, so the super prize is drawn once per
    // bonus.
    if (FExtraChoice != -1 || (side != 0 && side != 1)) return;
    PlaySound(sounds_.type);
    FMath->DrawSuperPrize();
    FSuperIndex = FMath->FPrizeIndex;
    FExtraChoice = side;
    FConsoleFlare->SetPlaying(false);
    FCharacter->Type(side);
    FStage = bsTyping;
    FDirty = true;
}

void TBonus::RevealExtra() {
    const int32_t x = 144 + 320 * FExtraChoice;
    // A negative index means that nothing was won. The consoles stand 320 pixels apart, so either
    // figure appears at x 144 for the left one and 464 for the right one.
    TDXAnim& who = FSuperIndex >= 0 ? *FRadist : *FGorvik;
    if (FSuperIndex >= 0) PlaySound(sounds_.extra_win);
    who.X = x;
    who.Y = 144;
    slot::PlayFromStart(who, true);
    FStage = bsExtraReveal;
    FDirty = true;
}

void TBonus::RadistEnded() {
    PlaySound(sounds_.extra_win);
    FMath->TakeSuperPrize();
    FTotalPrize = FMath->FWin;
    FBreathing->X = 176 + 320 * FExtraChoice;
    FBreathing->Y = 208;
    slot::PlayPingPong(*FBreathing, 0);
    FEyes->X = 192 + 320 * FExtraChoice;
    FEyes->Y = 176;
    slot::PlayPingPong(*FEyes, 0);
    slot::PlayFromStart(*FHeart, true);
    FStage = bsExtraWin;
    FCharacter->ShowWin();
    // After a win the closing pause starts at once and runs alongside the animations; after a loss
    // it starts when FGorvikPlay has ended.
    FResultTimer->SetEnabled(true);
    FDirty = true;
}

void TBonus::GorvikEnded() {
    FGorvik->SetPlaying(false);
    FCharacter->ShowLoss();
    FStage = bsExtraLoss;
    FGorvikPlay->X = 144 + 320 * FExtraChoice;
    FGorvikPlay->Y = 144;
    slot::PlayFromStart(*FGorvikPlay, true);
    // The draw is handed back to the math after a loss too, but the total is not read again.
    FMath->TakeSuperPrize();
    FDirty = true;
}

// Exit in a demonstration freezes the story where it is and lets the ending pause run.
void TBonus::StopStory() {
    for (TTimer* timer : StoryTimers()) timer->SetEnabled(false);
    for (TDXAnim* anim : StoryAnims()) anim->SetPlaying(false);
    FCharacter->StopAll();
}

void TBonus::Deactivated() {
    TBonusBase::Deactivated();
    StopStory();
    for (auto& prize : FPrizes) prize->SetPlaying(false);
}

// ---- Drawing ---------------------------------------------------------------------------------------

int32_t TBonus::SafePrizeValue(int32_t s) const {
    return FMath->BonusPrize(FSafePrizes[static_cast<size_t>(s)]);
}

void TBonus::DrawStage() {
    // The extra stage ends on an empty screen, without background or panel, while the main stage
    // keeps its picture during the ending.
    if (FExtraStage && FStage == bsEnding) {
        ClearScreen();
        return;
    }
    slot::DrawAt(FExtraStage ? *FExtraBackground : *FBackground, 0, 0);
    DrawPanel(FMath->TotalBet(), PanelWin());
    if (FExtraStage) {
        DrawExtraStage();
        return;
    }
    for (int32_t i = 0; i < safe_count; ++i) {
        const auto k = static_cast<size_t>(i);
        if (FSafeStates[k] != ssOpened || FSafePrizes[k] < 0) continue;
        // The current safe's number is still falling and is painted by DrawMainStage, so it is
        // left out here to avoid showing it twice.
        if (i == FCurrentSafe && FStage == bsPrize) continue;
        FSafeFont->DrawNumber(140 + 112 * i, 313, SafePrizeValue(i));
    }
    DrawMainStage();
}

// What an opened safe shows inside: foam where a fuse was put out, else its book, gold or goblet.
void TBonus::DrawContent(int32_t s) {
    const auto k = static_cast<size_t>(s);
    if (FSafePrizes[k] == spBlownOut) {
        // There is one foam animation, and it belongs to the current safe; a safe finished earlier
        // gets the still picture.
        if (s == FCurrentSafe) {
            slot::DrawAt(*FFoamAnim, ContentX(s), 192);
        } else {
            slot::DrawAt(*FFoam, ContentX(s), 192);
        }
        return;
    }
    slot::DrawAt(*FPrizes[static_cast<size_t>(FSafeContents[k])], ContentX(s), 192);
}

// The man before the current safe: his beating animation, still on frame 3 between the blows,
// holding the fire blower while he has one.
void TBonus::DrawMan(int32_t frame_if_still) {
    if (!FManBeat->IsPlaying()) FManBeat->FFrame = frame_if_still;
    slot::DrawAt(*FManBeat, ManX(FCurrentSafe), 64);
    if (FMath->BonusLives > 0) slot::DrawAt(*FFireBlower, ManX(FCurrentSafe), 64 + 128);
}

void TBonus::DrawMainStage() {
    for (int32_t i = 0; i < safe_count; ++i) {
        const auto k = static_cast<size_t>(i);
        if (FSafeStates[k] != ssOpened) continue;
        DrawContent(i);
        // The current safe's door depends on the stage and is painted in the switch below, over
        // the contents drawn here.
        if (i == FCurrentSafe) continue;
        DrawFrame(FSafePrizes[k] == spDynamite ? *FExplodedSafes : *FOpenedSafes, i, SafeX(i), 160);
    }
    const int32_t s = FCurrentSafe;
    // FCurrentSafe is -1 between picks, which would index FSafePrizes out of range in the stages
    // below.
    const bool has_safe = s >= 0 && s < safe_count;
    switch (FStage) {
        case bsChoose:
            if (FSafeFlare->IsPlaying()) FSafeFlare->Draw();
            FCharacter->Draw();
            break;
        case bsPicked:
            if (!has_safe) break;
            FManBeat->FFrame = 0;
            slot::DrawAt(*FManBeat, ManX(s), 64);
            if (FMath->BonusLives > 0) slot::DrawAt(*FFireBlower, ManX(s), 64 + 128);
            break;
        case bsOpening:
            if (!has_safe) break;
            if (FBeatTimer->Enabled() && FBeatPass == 0) DrawFrame(*FSafeBend, s, SafeX(s), 160);
            if (FSafeHand->IsPlaying()) FSafeHand->Draw();
            if (FSafeOpening->IsPlaying() || FSafeHand->IsPlaying() || FManBeat->IsPlaying() ||
                FBeatTimer->Enabled())
                DrawMan(3);
            // The safe does not count as opened yet, so the loop above has skipped it; its
            // contents are painted here first and the moving door over them.
            if (FSafeOpening->IsPlaying()) {
                if (FSafePrizes[static_cast<size_t>(s)] == spDynamite) {
                    slot::DrawAt(*FDynamite, ContentX(s), 192);
                } else {
                    DrawContent(s);
                }
                FSafeOpening->Draw();
            }
            break;
        case bsPrize:
            if (!has_safe) break;
            FSafeOpening->Draw();
            DrawMan(3);
            FSafeFont->DrawNumber(FDigitsX, FDigitsY, FPrizeValue);
            if (FSmileTimer->Enabled()) slot::DrawAt(*FManSmile, ManX(s) + 64, 64 + 64);
            break;
        case bsDynamite:
            if (!has_safe) break;
            FSafeOpening->Draw();
            if (FDynamite->IsPlaying() || FManBlow->IsPlaying()) slot::DrawAt(*FDynamite, ContentX(s), 192);
            if (!FManBlow->IsPlaying()) DrawMan(3);
            break;
        case bsBlowOut:
            if (!has_safe) break;
            DrawFrame(*FOpenedSafes, s, SafeX(s), 160);
            // The dynamite stays visible through frame 3 of the blowing man, and from frame 4 on
            // the foam takes its place.
            if (FManBlow->IsPlaying() && FManBlow->FFrame <= 3) {
                slot::DrawAt(*FDynamite, ContentX(s), 192);
            } else {
                slot::DrawAt(*FFoamAnim, ContentX(s), 192);
            }
            FManBlow->Draw();
            break;
        case bsExplosion:
        case bsEnding:
            if (!has_safe) break;
            if (FStage == bsExplosion || FSafePrizes[static_cast<size_t>(s)] == spDynamite)
                DrawFrame(*FExplodedSafes, s, SafeX(s), 160);
            if (FExplosion->IsPlaying()) FExplosion->Draw();
            break;
        default:
            break;
    }
}

void TBonus::DrawExtraStage() {
    const int32_t side = FExtraChoice;
    // Side serves as the frame number as well as the offset, so this may be called just after a
    // console is chosen; in bsChoose it is still -1.
    auto consoles = [this, side] {
        DrawFrame(*FLamps, side, 176 + 320 * side, 48);
        DrawFrame(*FConsoles, side, 64 + 320 * side, 224);
    };
    switch (FStage) {
        case bsChoose:
            if (FConsoleFlare->IsPlaying()) FConsoleFlare->Draw();
            FCharacter->Draw();
            break;
        case bsTyping:
            FCharacter->Draw();
            break;
        case bsExtraReveal:
            consoles();
            if (FGorvik->IsPlaying()) FGorvik->Draw();
            if (FRadist->IsPlaying()) FRadist->Draw();
            FCharacter->Draw();
            break;
        case bsExtraWin:
        case bsExtraLoss:
            consoles();
            if (FStage == bsExtraWin) {
                FRadist->Draw();
                FBreathing->Draw();
                FEyes->Draw();
                // The heart climbs 3 pixels with each frame, from y 208 on frame 0 to y 181 on
                // frame 9.
                slot::DrawAt(*FHeart, 192 + 320 * side, 208 - 3 * FHeart->FFrame);
                const int32_t panel_x = 144 + 316 * side;
                slot::DrawAt(*FPrizePanel, panel_x, 112);
                if (FSuperIndex >= 0)
                    FSuperFont->DrawNumber(
                        panel_x + 56, 112,
                        static_cast<int64_t>(FMath->SuperPrize(FSuperIndex)) * FMath->TotalBet());
            } else {
                slot::DrawAt(*FBackdrop, 144 + 320 * side, 144);
                FGorvikPlay->Draw();
            }
            FCharacter->Draw();
            break;
        default:
            break;
    }
}

}  // namespace Kolvat
