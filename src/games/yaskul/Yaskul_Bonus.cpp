/*
 * Plays a two-stage bonus as chains of animations and one-shot timers, where the end of one link
 * starts the next. TBonus asks the math object for an outcome, hands its index to the current
 * stage, and the stage acts it out and calls pick_done. That leads back to ThrowDone or SideDone,
 * which settle the win and either wait for another pick or call Finish. The stages only report
 * visible changes, which set FDirty, and the next Redraw paints them. Begin has to run before any
 * key counts, because it resets phase and stage and looks up the loop sounds.
 */
#include "games/yaskul/Yaskul_Bonus.h"

#include <string>
#include <utility>

#include "games/slot/Animation.h"
#include "games/slot/Objects.h"
#include "games/slot/SlotGame.h"
#include "games/slot/SoundTable.h"
#include "games/yaskul/Yaskul_Math.h"
#include "math/BaseMath.h"
#include "math/Random.h"

namespace Yaskul {

namespace {
using slot::DrawAt;
using slot::TSoundTable;

const std::string kBonus = "Yaskul\\Graphics\\Bonus\\";
const std::string kExtra = "Yaskul\\Graphics\\Extra\\";

// The changed callback is copied into OnFrame, so every frame step marks the screen for repainting
// and the copy outlives the caller's argument. The colour key is set only for strips that must let
// the background through.
std::unique_ptr<TDXAnim> Strip(TGameModule* module, const std::string& path, int32_t frames, int32_t interval,
                               bool transparent, const std::function<void()>& changed, bool looped = false) {
    auto anim = slot::NewAnim(module, path, frames, interval, false, looped);
    if (transparent) {
        anim->SetTransparentColor(kBonusKey);
        anim->SetTransparent(true);
    }
    anim->OnFrame = [changed](TDXAnim*) { changed(); };
    return anim;
}

// Both range fields go back to -1 before each run, so no earlier frame bounds carry over. Passing
// forward as false is how TExtra runs the eyes and the backdrop back again.
void Start(TDXAnim& anim, bool forward = true) {
    anim.FFirstFrame = -1;
    anim.FLastFrame = -1;
    slot::PlayFromStart(anim, forward);
}

// Stops an animation from its end handler and runs what follows.
std::function<void(TDXAnim*)> Then(std::function<void()> next) {
    // Stopping comes before next, so a follow-up that restarts this same animation would not be
    // halted again straight afterwards.
    return [next = std::move(next)](TDXAnim* a) {
        a->SetPlaying(false);
        next();
    };
}
}  // namespace

// ---- First stage ---------------------------------------------------------------------------------

TSimple::TSimple(TGameModule* module, const slot::TSlotGame& game, TStageEvents events)
    : TDXObject(module), events_(std::move(events)), game_(game) {
    // The initialiser list has already moved events into events_, so the callback must be read
    // from the member; the parameter is a moved-from object by now.
    const auto changed = events_.changed;
    FBackAnim = Strip(module, kBonus + "Anim\\BackAnim.bmp", 34, 10, false, changed, true);
    // The fisher stands on the ice at five places, so his frames leave the ice to show through.
    FFisher = Strip(module, kBonus + "Yaskul\\Yaskul.bmp", 5, 1, true, changed);
    FHarpoon = Strip(module, kBonus + "Anim\\Garpun.bmp", 18, 4, true, changed);
    // The harpoon's end only arms a pause of 30 ticks; Catch then decides what is shown.
    FHarpoon->OnEnd = Then([this] {
        FCatchTimer->SetEnabled(true);
        events_.changed();
    });
    // The order is the prize index used everywhere else: it must match sounds in Catch, and
    // "Buben" has to stay at 4, the value of kTambourine.
    const char* prizes[] = {"Fish", "BigFish", "Kalmar", "Rusalka", "Buben"};
    const int32_t frames[] = {14, 11, 24, 29, 5}, intervals[] = {5, 8, 8, 5, 10};
    for (size_t i = 0; i < FPrizes.size(); ++i)
        FPrizes[i] =
            Strip(module, kBonus + "Anim\\" + prizes[i] + ".bmp", frames[i], intervals[i], true, changed);
    FMisses[0] = Strip(module, kBonus + "Anim\\Morg.bmp", 17, 5, true, changed);
    FMisses[1] = Strip(module, kBonus + "Anim\\Bear.bmp", 22, 5, true, changed);
    // Four pictures stand against five prizes, because the tambourine has no board of its own.
    // Code that goes from a prize index to a picture therefore has to check the size first.
    const char* pictures[] = {"FishPrz", "BFishPrz", "KlmrPrz", "RuslkPrz"};
    for (size_t i = 0; i < FPrizePictures.size(); ++i)
        FPrizePictures[i] = slot::NewPicture(module, kBonus + pictures[i] + ".bmp", false);
    FCatchTimer = slot::OneShot(module, 30, [this] { Catch(); });
    // The stage is put back to waiting before pick_done runs, since that call may open the second
    // stage or finish the bonus. Forcing FBlinkOn to true keeps the board picture from staying
    // hidden if the blink stopped in its off half.
    FShowTimer = slot::OneShot(module, 120, [this] {
        FBlinkTimer->SetEnabled(false);
        FBlinkOn = true;
        FStep = stWaiting;
        FCatch = nullptr;
        events_.changed();
        events_.pick_done();
    });
    FBlinkTimer = slot::NewTimer(module, 15, [this](TTimer*) {
        FBlinkOn = !FBlinkOn;
        events_.changed();
    });
    // Prizes and misses share this ending. The blink starts only for indexes 0 to 3; a miss (-1)
    // or the tambourine (4) just waits out the show timer.
    auto caught = Then([this] {
        FShowTimer->SetEnabled(true);
        if (FPrize >= 0 && FPrize < static_cast<int32_t>(FPrizePictures.size()))
            FBlinkTimer->SetEnabled(true);
        events_.changed();
    });
    for (auto& a : FPrizes) a->OnEnd = caught;
    for (auto& a : FMisses) a->OnEnd = caught;
}

// FPrize keeps its last value here, which does not show: Draw looks at it only while the blink is
// off or a catch is on screen.
void TSimple::Begin() {
    FFresh = true;
    FBackAnim->Rewind();
    FBackAnim->SetPlaying(true);
    FBlinkOn = true;
    FStep = stWaiting;
    FCatch = nullptr;
    events_.changed();
}

// Only records the pick. The throw itself starts at the next Draw, which finds stChosen. The kind
// of miss is drawn on every pick, but Catch uses it only when index is negative.
void TSimple::Pick(int p, int32_t index) {
    CheckIndex(p, static_cast<long long>(kHarpoonX.size()), "fishing place");
    FFresh = false;
    FColumn = p;
    FPrize = index;
    FStep = stChosen;
    FMissKind = Random(2);
    events_.changed();
}

// Called from Draw, so sound and movement begin with the first painted frame of the throw. Moving
// on to stHarpoon keeps later paints from starting it again.
void TSimple::StartThrow() {
    FStep = stHarpoon;
    Start(*FHarpoon);
    events_.play(game_.FSoundTable->Index("bkidaet"));
}

// Runs when FCatchTimer fires. A negative FPrize selects one of the two misses by FMissKind;
// otherwise the index picks both strip and sound, so 2 gives the "Kalmar" strip with "bkalmar".
// The upper bound of the index is checked here, not in Pick.
void TSimple::Catch() {
    const size_t kind = static_cast<size_t>(FMissKind);
    if (FPrize >= 0) {
        CheckIndex(FPrize, static_cast<long long>(FPrizes.size()), "fishing prize");
        FCatch = FPrizes[static_cast<size_t>(FPrize)].get();
        static constexpr std::string_view sounds[] = {"bryba", "bsom", "bkalmar", "bruslk", "bbuben"};
        events_.play(game_.FSoundTable->Index(sounds[static_cast<size_t>(FPrize)]));
    } else {
        FCatch = FMisses[kind].get();
        events_.play(game_.FSoundTable->Index(kind == 0 ? "bmorj" : "bmedved"));
    }
    Start(*FCatch);
    FStep = stCatch;
    events_.changed();
}

void TSimple::Draw() {
    DrawAt(*FBackAnim, 210, 192);
    const slot::Point places[] = {{0, 70}, {0, 15}, {650, 70}, {650, 180}};
    for (size_t i = 0; i < FPrizePictures.size(); ++i) {
        // The prize just caught blinks on its board.
        if (!FBlinkOn && FPrize == static_cast<int32_t>(i)) continue;
        DrawAt(*FPrizePictures[i], places[i].x, places[i].y);
    }
    const int32_t harpoon_x = kHarpoonX[static_cast<size_t>(FColumn)];
    switch (FStep) {
        case stWaiting:
            // The strip is used as a set of poses, one for each place: after a throw at place 3 it
            // shows frame 3 at x 419. Before the first throw the fisher stands at place 0,
            // whatever FColumn still holds.
            FFisher->FFrame = FFresh ? 0 : FColumn;
            DrawAt(*FFisher, FFresh ? kFisherX[0] : kFisherX[static_cast<size_t>(FColumn)], kStageY);
            break;
        // Painting has a side effect here: it starts the throw and changes FStep, so the next Draw
        // takes the stHarpoon branch.
        case stChosen:
            StartThrow();
            DrawAt(*FHarpoon, harpoon_x, kStageY);
            break;
        case stHarpoon:
            DrawAt(*FHarpoon, harpoon_x, kStageY);
            break;
        case stCatch:
            // The catch strips sit slightly to the right of the harpoon. At place 2, with the
            // harpoon at 274, a prize is drawn at 294 and a miss at 292.
            if (FCatch) DrawAt(*FCatch, harpoon_x + (FPrize >= 0 ? 20 : 18), kStageY);
            break;
        default:
            break;
    }
}

// Timers have to be stopped as well as animations, since a pending one-shot would otherwise start
// the next link of the chain after the stage has ended. FStep is left as it was.
void TSimple::StopAll() {
    for (TTimer* t : {FCatchTimer.get(), FShowTimer.get(), FBlinkTimer.get()}) t->SetEnabled(false);
    FBackAnim->SetPlaying(false);
    FHarpoon->SetPlaying(false);
    for (auto& a : FPrizes) a->SetPlaying(false);
    for (auto& a : FMisses) a->SetPlaying(false);
}

// ---- Second stage --------------------------------------------------------------------------------

TExtra::TExtra(TGameModule* module, const slot::TSlotGame& game, TStageEvents events,
               std::function<void()> take)
    : TDXObject(module), events_(std::move(events)), take_(std::move(take)), game_(game) {
    const auto changed = events_.changed;
    const std::string anims = kExtra + "Anim\\";
    const char* sides[] = {"L", "R"};
    for (size_t s = 0; s < FSides.size(); ++s) {
        // Both sides get the same handlers. These call Side() when they run instead of capturing
        // s, so they act on whichever side FSide names at that moment.
        TSide& side = FSides[s];
        const std::string x = sides[s];
        side.drum = Strip(module, anims + "Buben" + x + ".bmp", 31, 7, false, changed);
        side.backdrop = Strip(module, anims + "BackDk" + x + ".bmp", 7, 8, false, changed);
        side.eyes = Strip(module, anims + "Eye" + x + ".bmp", 8, 7, false, changed);
        side.prize = Strip(module, anims + "Prize" + x + ".bmp", 14, 8, false, changed);
        side.prize_end = Strip(module, anims + "PrzEnd" + x + ".bmp", 11, 5, false, changed);
        side.flash = Strip(module, anims + "Flash" + x + ".bmp", 10, 6, false, changed);
        side.storm = Strip(module, anims + "Tuph" + x + ".bmp", 26, 6, false, changed);

        side.drum->OnEnd = Then([this] { FDrumTimer->SetEnabled(true); });
        side.backdrop->OnEnd = Then([this] { FPeekTimer->SetEnabled(true); });
        // The eyes end twice in a winning story. The first time leads to the reveal; the second,
        // after they have run backwards, sends the backdrop backwards too.
        side.eyes->OnEnd = Then([this] {
            if (FFirstPass) {
                FRevealTimer->SetEnabled(true);
            } else {
                Start(*Side().backdrop, false);
                FStep = xsBackdrop;
            }
            events_.changed();
        });
        // A storm runs flash, FStormTimer, storm, FCloseTimer; a prize runs prize, FPrizeTimer,
        // prize_end, FCloseTimer. Both meet again at the close timer.
        side.flash->OnEnd = Then([this] { FStormTimer->SetEnabled(true); });
        side.storm->OnEnd = Then([this] { FCloseTimer->SetEnabled(true); });
        side.prize->OnEnd = Then([this] { FPrizeTimer->SetEnabled(true); });
        side.prize_end->OnEnd = Then([this] { FCloseTimer->SetEnabled(true); });
    }
    FSpirit = slot::NewPicture(module, kExtra + "Yaskul.bmp", false);
    FHelpAnim = Strip(module, anims + "HelpAnim.bmp", 3, 30, false, changed, true);

    FDrumTimer = slot::OneShot(module, 20, [this] {
        Start(*Side().backdrop);
        FStep = xsBackdrop;
        events_.changed();
    });
    // The backdrop also ends twice: on the first pass the eyes follow, on the way back the side's
    // story is over.
    FPeekTimer = slot::OneShot(module, 10, [this] {
        if (FFirstPass) {
            Start(*Side().eyes);
            FStep = xsEyes;
            events_.changed();
        } else {
            Done();
        }
    });
    FRevealTimer = slot::OneShot(module, 30, [this] {
        Start(FPrize < 0 ? *Side().flash : *Side().prize);
        FStep = xsReveal;
        events_.changed();
    });
    FStormTimer = slot::OneShot(module, 20, [this] {
        Start(*Side().storm);
        FStep = xsEnding;
        events_.changed();
    });
    // The win is taken as the closing strip starts, and changed follows it, so the next paint
    // shows the new amount together with the animation. A lost side does not come through here;
    // SideDone settles it.
    FPrizeTimer = slot::OneShot(module, 50, [this] {
        Start(*Side().prize_end);
        take_();
        FStep = xsEnding;
        events_.changed();
    });
    // A storm ends the story at once. After a prize, clearing FFirstPass makes the eyes and
    // backdrop handlers take their return branches, which finally reach Done.
    FCloseTimer = slot::OneShot(module, 120, [this] {
        if (FPrize < 0) {
            Done();
            return;
        }
        Start(*Side().eyes, false);
        FFirstPass = false;
        FStep = xsEyes;
        events_.changed();
    });
}

void TExtra::Begin() {
    FHelpAnim->Rewind();
    FHelpAnim->SetPlaying(true);
    FStep = xsWaiting;
    FFirstPass = true;
    events_.changed();
}

// Side 0 is left and 1 is right; a negative index means the storm. As in the first stage, the
// animation waits for the next Draw.
void TExtra::PickSide(int side, int32_t index) {
    CheckIndex(side, static_cast<long long>(FSides.size()), "side");
    FPrize = index;
    FSide = side;
    FStep = xsChosen;
    events_.changed();
}

void TExtra::StartSide() {
    events_.play(game_.FSoundTable->Index(FPrize < 0 ? "Exlose" : "Exwin"));
    Start(*Side().drum);
    FStep = xsDrum;
}

// State is reset before pick_done, because SideDone may call Finish, which paints the screen once
// more and should find the stage waiting.
void TExtra::Done() {
    FStep = xsWaiting;
    FFirstPass = true;
    events_.changed();
    events_.pick_done();
}

void TExtra::Draw() {
    // Each table is indexed by side, so the right drum lies at 417, 320. The two backdrops and
    // flashes need no table, as both sides draw them at 0, 70.
    static constexpr slot::Point drum[] = {{64, 320}, {417, 320}}, eyes[] = {{120, 202}, {473, 200}},
                                 prize[] = {{86, 70}, {466, 70}}, prize_end[] = {{90, 310}, {445, 310}},
                                 storm[] = {{90, 270}, {445, 270}};
    const size_t s = static_cast<size_t>(FSide);
    TSide& side = Side();
    auto backdrop = [&] { DrawAt(*side.backdrop, 0, 70); };
    switch (FStep) {
        case xsWaiting:
            DrawAt(*FSpirit, 280, 360);
            DrawAt(*FHelpAnim, 205, 540);
            break;
        // StartSide moves the step to xsDrum, so the drum is started by one paint only.
        case xsChosen:
            StartSide();
            DrawAt(*side.drum, drum[s].x, drum[s].y);
            break;
        case xsDrum:
            DrawAt(*side.drum, drum[s].x, drum[s].y);
            break;
        case xsBackdrop:
            backdrop();
            break;
        case xsEyes:
            backdrop();
            DrawAt(*side.eyes, eyes[s].x, eyes[s].y);
            break;
        case xsReveal:
            if (FPrize < 0) {
                DrawAt(*side.flash, 0, 70);
            } else {
                backdrop();
                DrawAt(*side.prize, prize[s].x, prize[s].y);
            }
            break;
        case xsEnding:
            // The flash has already stopped, but it is still drawn as the background that the
            // storm plays over.
            if (FPrize < 0) {
                DrawAt(*side.flash, 0, 70);
                DrawAt(*side.storm, storm[s].x, storm[s].y);
            } else {
                backdrop();
                DrawAt(*side.prize_end, prize_end[s].x, prize_end[s].y);
            }
            break;
        default:
            break;
    }
}

void TExtra::StopAll() {
    for (TTimer* t : {FDrumTimer.get(), FPeekTimer.get(), FRevealTimer.get(), FPrizeTimer.get(),
                      FStormTimer.get(), FCloseTimer.get()})
        t->SetEnabled(false);
    FHelpAnim->SetPlaying(false);
    for (TSide& side : FSides)
        for (TDXAnim* a : {side.drum.get(), side.backdrop.get(), side.eyes.get(), side.prize.get(),
                           side.prize_end.get(), side.flash.get(), side.storm.get()})
            a->SetPlaying(false);
}

// ---- The bonus -----------------------------------------------------------------------------------

TBonus::TBonus(slot::TSlotGame& game) : TFeature(&game), FMath(&game.Math()), game_(game) {
    FBack = slot::NewPicture(&game, kBonus + "back.bmp", false);
    FExtraBack = slot::NewPicture(&game, kExtra + "back.bmp", false);
    auto font = [&](const char* name, uint8_t alignment, bool transparent) {
        auto f = std::make_unique<TDigitFont>(&game);
        f->SetFileName(std::string("Yaskul\\Fonts\\") + name + ".bmp");
        f->FAlignment = alignment;
        if (transparent) {
            f->SetTransparentColor(0);
            f->SetTransparent(true);
        }
        return f;
    };
    FFont = font("BnsFont", TDigitFont::faCentre, false);
    FSmallFont = font("SmlFont", TDigitFont::faLeft, true);
    FVFont = font("VFont", TDigitFont::faLeft, true);
    FVExFont = font("VExFont", TDigitFont::faLeft, true);
    // The phase is checked again when the timer fires, so a late tick cannot throw while another
    // throw runs or after the second stage has opened.
    FAutoPickTimer = slot::OneShot(&game, auto_ticks, [this] {
        if (FPhase == 0 && !FStage2) Throw(Random(5));
    });
    FAutoSideTimer = slot::OneShot(&game, auto_ticks, [this] {
        if (FPhase == 2 && FStage2) PickSide(Random(2));
    });
    const auto changed = [this] { FDirty = true; };
    const auto play = [](int index) { TSoundTable::Play(index); };
    FSimple = std::make_unique<TSimple>(&game, game, TStageEvents{changed, [this] { ThrowDone(); }, play});
    // The extra callback lets the stage have its prize paid in mid-animation, before the pick is
    // reported as done.
    FExtra = std::make_unique<TExtra>(&game, game, TStageEvents{changed, [this] { SideDone(); }, play},
                                      [this] { FMath->TakeSuperPrize(); });
}

TBonus::~TBonus() = default;

// The fallback -2 differs from a miss (-1) and from the prize indexes 0 to 4, so without a TMath
// no catch is taken for the hidden pick.
int32_t TBonus::HiddenPick() const {
    const auto* math = dynamic_cast<const TMath*>(FMath);
    return math ? math->FHiddenPick : -2;
}

// BeginBonus comes before the first stage is shown, and FFinalWin is cleared so that TotalPrize
// returns 0 until Finish. A demo arms the automatic throw once: a tambourine leads on to one side,
// any other result ends it.
void TBonus::Begin(bool demo) {
    loop_sound_ = game_.FSoundTable->Index("Bonusfn");
    extra_loop_sound_ = game_.FSoundTable->Index("Exbfn");
    FDemo = demo;
    TakeFocus();
    FMath->BeginBonus();
    FRememberedKey = 0;
    TSoundTable::Play(loop_sound_);
    FDirty = true;
    FFinalWin = 0;
    FStage2 = false;
    FEndPending = false;
    FPhase = 0;
    FSimple->Begin();
    if (FDemo) FAutoPickTimer->SetEnabled(true);
}

// Keys '1' to '5' become places 0 to 4. In the second stage only '1' (left) and '5' (right) count.
// Phases 1 and 3 ignore them, so a running story cannot be picked over. A demo reacts to the exit
// key alone and keeps it in FRememberedKey.
void TBonus::KeyDown(uint16_t key) {
    if (!FFocused) return;
    if (FDemo) {
        if (key == slot::kExit) {
            FRememberedKey = key;
            Finish();
        }
        return;
    }
    if (!FStage2 && FPhase == 0 && key >= '1' && key <= '5') {
        Throw(key - '1');
    } else if (FStage2 && FPhase == 2 && (key == '1' || key == '5')) {
        PickSide(key == '1' ? 0 : 1);
    }
}

// The prize must be drawn before FPrizeIndex is read, or the stage would act out the previous
// result.
void TBonus::Throw(int p) {
    FPhase = 1;
    FMath->DrawBonusPrize();
    FSimple->Pick(p, FMath->FPrizeIndex);
}

void TBonus::ThrowDone() {
    const int32_t index = FSimple->FPrize;
    // One guess pays: a catch of the hidden pick ends the bonus, unless it is the tambourine.
    FEndPending = index < 0 || (FDemo && index != kTambourine) ||
                  (!FDemo && index == HiddenPick() && index != kTambourine);
    // Called for every outcome, a miss included, and before Finish, which copies FWin as the final
    // amount.
    FMath->TakeBonusPrize();
    FPhase = 0;
    // The two conditions exclude each other: with index 4 no part of FEndPending can be true.
    // StartStage2 then replaces the phase 0 set above with 2.
    if (index == kTambourine) StartStage2();
    if (FEndPending) Finish();
}

// A demo keeps the first loop playing and lets a timer choose the side; a real game switches to
// the second stage's loop.
void TBonus::StartStage2() {
    FStage2 = true;
    FDirty = true;
    if (FDemo) {
        FAutoSideTimer->SetEnabled(true);
    } else {
        TSoundTable::Stop(loop_sound_);
        TSoundTable::Play(extra_loop_sound_);
    }
    FExtra->Begin();
    FAutoPickTimer->SetEnabled(false);
    FPhase = 2;
}

void TBonus::PickSide(int s) {
    FPhase = 3;
    FMath->DrawSuperPrize();
    FExtra->PickSide(s, FMath->FPrizeIndex);
}

// TakeSuperPrize runs once for each side: here after a storm, through take_ after a prize. After a
// prize outside a demo, phase 2 lets the player choose a side again.
void TBonus::SideDone() {
    if (FExtra->FPrize < 0) {
        FEndPending = true;
        FMath->TakeSuperPrize();
    }
    if (FDemo) FEndPending = true;
    FPhase = 2;
    if (FEndPending) Finish();
}

// The last state is painted before everything stops. FWin is copied before EndBonus, so TotalPrize
// reports the amount as it stood then, and OnFinish comes last, when no timer of the bonus is
// still running.
void TBonus::Finish() {
    FDirty = false;
    DrawScreen();
    DXApplication->Flip();
    FSimple->StopAll();
    FExtra->StopAll();
    FAutoPickTimer->SetEnabled(false);
    FAutoSideTimer->SetEnabled(false);
    TSoundTable::Stop(loop_sound_);
    TSoundTable::Stop(extra_loop_sound_);
    FFinalWin = FMath->FWin;
    FMath->EndBonus();
    if (OnFinish) OnFinish();
}

void TBonus::DrawScreen() {
    if (FStage2) {
        DrawAt(*FExtraBack, 0, 0);
        FExtra->Draw();
    } else {
        DrawAt(*FBack, 0, 0);
        FSimple->Draw();
    }
    FFont->DrawNumber(295, 40, std::max(FMath->FWin, 0));
    FFont->DrawNumber(490, 40, std::max(FMath->TotalBet(), 0));
    FFont->DrawNumber(100, 40, std::max(FMath->FCredit, 0));
    FFont->DrawNumber(685, 40, std::max(FMath->FPlayedLines, 0));
}

// The flag is cleared before painting, so a change reported during DrawScreen stays marked for the
// next call.
void TBonus::Redraw(bool full) {
    if (!full && !FDirty) return;
    FDirty = false;
    DrawScreen();
    DXApplication->Flip();
}

void TBonus::Deactivated() {
    FSimple->StopAll();
    FExtra->StopAll();
    FAutoPickTimer->SetEnabled(false);
    FAutoSideTimer->SetEnabled(false);
    // The loops end with their screen.
    if (loop_sound_ >= 0) TSoundTable::Stop(loop_sound_);
    if (extra_loop_sound_ >= 0) TSoundTable::Stop(extra_loop_sound_);
}

}  // namespace Yaskul
