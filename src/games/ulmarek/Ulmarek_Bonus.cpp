/*
 * Runs a climbing bonus: the player picks a rope on each level, the math draws the outcome at the
 * pick, and the climber reaches the ledge or is knocked back down. TMan is a chain of animations
 * whose end events start the next one, while a step timer moves his height; OnLevelDone and
 * OnFlagDone hand control back to TBonus. TBonus moves the view up after each level won, and after
 * a fall or the super prize it counts the won prizes one by one. DrawStage rebuilds the whole
 * picture from that shared state.
 */
#include "games/ulmarek/Ulmarek_Bonus.h"

#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <string>

#include "games/slot/Animation.h"
#include "games/slot/Objects.h"
#include "games/slot/SlotGame.h"
#include "games/slot/SoundTable.h"
#include "math/BaseMath.h"
#include "math/Random.h"

namespace Ulmarek {

namespace {
using slot::DrawAt;
using slot::DrawFrame;
const std::string kBonus = "Ulmarek\\Graphics\\Bonus\\";

// Copies rows [top, top + h) of from (no colour key) into the top of into.
void CopyRows(const TDXBitmap& from, TDXBitmap& into, int32_t top, int32_t h) {
    SDL_Surface* src = from.Graphic();
    SDL_Surface* dst = into.Graphic();
    if (!src || !dst) return;
    SDL_Rect area{0, top, dst->w, h};
    SDL_Rect at{0, 0, dst->w, h};
    // The key must be off here: a keyed blit would skip key-coloured pixels and leave the work
    // picture's old content there. It stays off on the source, which is only copied from.
    SDL_SetColorKey(src, SDL_FALSE, 0);
    SDL_BlitSurface(src, &area, dst, &at);
}

// Blanks the top rows of a strip to the transparent key, so they draw as nothing. Zero or fewer
// rows leave it untouched, as for a rope at least as long as the strip.
void FillKey(TDXBitmap& strip, int32_t rows) {
    SDL_Surface* s = strip.Graphic();
    if (!s || rows <= 0) return;
    const auto key = SDL_MapRGB(s->format, clTransparentKey & 0xFF, (clTransparentKey >> 8) & 0xFF,
                                (clTransparentKey >> 16) & 0xFF);
    SDL_Rect area{0, 0, s->w, rows};
    SDL_FillRect(s, &area, key);
}
}  // namespace

// ---- The climber -----------------------------------------------------------------------------------

namespace climb {

TMan::TMan(TGameModule* module) {
    auto anim = [&](const char* name, int32_t frames, int32_t interval, bool transparent = true) {
        auto a = slot::NewAnim(module, kBonus + name, frames, interval, transparent);
        a->OnFrame = [this](TDXAnim*) { Redraw(); };
        return a;
    };
    FStand = anim("Stand.bmp", 1, 1);
    FClimRope = anim("ClimRope.bmp", 4, 4);
    FCrawl = anim("Crawl.bmp", 10, 4);
    FClimb = anim("Climb.bmp", 38, 4);
    FHand = anim("Hand.bmp", 34, 2, false);
    FBeat = anim("Beat.bmp", 10, 3);
    FFall = anim("Fall.bmp", 7, 8);
    // The fall lasts as long as the height needs, so it loops until FallFrame stops it at the
    // ground.
    FFall->FLooped = true;
    FInsert = anim("Insert.bmp", 9, 8);
    FPutFlag = anim("PutFlag.bmp", 52, 8);
    FPutFlag->X = 240;
    FPutFlag->Y = 16;
    FStepTimer = slot::NewTimer(module, 1, [this](TTimer*) { Step(); });
    FLandingTimer = slot::OneShot(module, 200, [this] {
        FAction = kLanded;
        Redraw();
        if (OnLevelDone) OnLevelDone();
    });

    FClimRope->OnEnd = [this](TDXAnim* a) {
        a->SetPlaying(false);
        slot::PlayFromStart(*FCrawl, true);
        slot::TSoundTable::Play(FClimbSound);
    };
    // Crawl restarts itself here rather than looping, which gives each pass its own climbing
    // sound.
    FCrawl->OnEnd = [this](TDXAnim* a) {
        slot::PlayFromStart(*a, true);
        slot::TSoundTable::Play(FClimbSound);
    };
    FCrawl->OnFrame = [this](TDXAnim*) {
        CrawlFrame();
        Redraw();
    };
    // Pulling up onto the ledge; the end event comes first and the height then starts afresh.
    FClimb->OnFrame = [this](TDXAnim*) {
        // Each frame lifts him 5 but not past the target: with a target of 600, 592 goes to 597
        // and then 600.
        if (FAction == kClimbing) FHeight = std::min(FHeight + 5, FTarget);
        Redraw();
    };
    FClimb->OnEnd = [this](TDXAnim*) {
        slot::TSoundTable::Play(FBonusWinSound);
        // Set before the callback, because on the last level LevelDone ends in PlantFlag, which
        // sets kPlanting. The height is cleared only afterwards, since LevelDone still takes it
        // off the scroll base.
        FAction = kStanding;
        if (OnLevelDone) OnLevelDone();
        FHeight = 0;
    };
    FHand->OnFrame = [this](TDXAnim* a) {
        // The hand sets off the blow at its strike frame; while Beat runs, it cannot be started
        // again.
        if (a->IsPlaying() && a->FFrame == hand_strike_frame && !FBeat->IsPlaying()) {
            slot::TSoundTable::Play(FBeatSound);
            slot::PlayFromStart(*FBeat, true);
        }
        Redraw();
    };
    FBeat->OnEnd = [this](TDXAnim*) {
        FHand->SetPlaying(false);
        FBeat->SetPlaying(false);
        FFalling = true;
        slot::PlayFromStart(*FFall, true);
        FStepTimer->SetEnabled(true);
    };
    FFall->OnFrame = [this](TDXAnim*) {
        FallFrame();
        Redraw();
    };
    FInsert->OnEnd = [this](TDXAnim*) { FLandingTimer->SetEnabled(true); };
    FPutFlag->OnEnd = [this](TDXAnim*) {
        if (OnFlagDone) OnFlagDone();
    };
}

void TMan::Redraw() {
    if (OnRedraw) OnRedraw();
}

// Starts one climb whose outcome is already decided. The target is the rope's length, the height
// he climbs towards; a negative outcome turns into the fall near the top. FFalling must be false
// before the first Step, or he would move down.
void TMan::StartClimb(int32_t column, int32_t level, int32_t outcome, int32_t target) {
    FCrawl->SetPlaying(false);
    FColumn = column;
    FLevel = level;
    FOutcome = outcome;
    FTarget = target;
    FAction = kClimbing;
    FHeight = 0;
    slot::PlayFromStart(*FClimRope, true);
    FStepTimer->SetEnabled(true);
    FFalling = false;
}

void TMan::Step() {
    if (FFalling) {
        // He falls back to the ground of the level and no further.
        FHeight = std::max(FHeight - fall_step, 0);
        if (FHeight == 0) FStepTimer->SetEnabled(false);
        Redraw();
        return;
    }
    // No rise while he is still getting onto the rope. Then the speed follows the picture: frames
    // 0 to 5 give 4 per tick, 6 to 9 only 1, so a pass at four ticks a frame gains about 6*4*4 +
    // 4*4*1 = 112.
    if (!FClimRope->IsPlaying()) FHeight += FCrawl->FFrame <= 5 ? 4 : 1;
    Redraw();
    // The height waits here until the next crawl frame, where CrawlFrame tests the same limit and
    // chooses the ending.
    if (FHeight >= FTarget - ledge_reach) FStepTimer->SetEnabled(false);
}

// At the rope's top he either pulls himself onto the ledge or meets the hand from the cave.
void TMan::CrawlFrame() {
    if (FAction != kClimbing || !FCrawl->IsPlaying() || FHeight < FTarget - ledge_reach) return;
    FCrawl->SetPlaying(false);
    // On a win FAction stays kClimbing, because FClimb's frame handler lifts him and Draw shows
    // FClimb only in that action.
    if (FOutcome >= 0) {
        slot::PlayFromStart(*FClimb, true);
    } else {
        FAction = kFalling;
        slot::PlayFromStart(*FHand, true);
    }
}

void TMan::FallFrame() {
    if (!FFalling || !FFall->IsPlaying() || FHeight > 0) return;
    slot::TSoundTable::Play(FSmplOpenSound);
    FHeight = 0;
    FFall->SetPlaying(false);
    slot::PlayFromStart(*FInsert, true);
}

// Stands him at the foot of the level in the column he last used. Running animations and timers go
// on; StopAll is for those.
void TMan::Reset() {
    FAction = kStanding;
    FHeight = 0;
    Redraw();
}

void TMan::PlantFlag() {
    slot::TSoundTable::Play(FExtraWinSound);
    FAction = kPlanting;
    slot::PlayFromStart(*FPutFlag, true);
}

void TMan::StopAll() {
    for (TDXAnim* a : {FStand.get(), FClimRope.get(), FCrawl.get(), FClimb.get(), FHand.get(), FBeat.get(),
                       FFall.get(), FInsert.get(), FPutFlag.get()})
        a->SetPlaying(false);
    FStepTimer->SetEnabled(false);
    // A landing pause left running would report a level after the bonus was left.
    FLandingTimer->SetEnabled(false);
}

void TMan::Place(TDXAnim& anim, int32_t dx, int32_t y) const {
    // Columns are 128 pixels apart: column 2 with dx 16 gives x 272.
    anim.X = 128 * FColumn + dx;
    anim.Y = y;
}

void TMan::Draw() {
    auto show = [this](TDXAnim& anim, int32_t dx, int32_t y) {
        Place(anim, dx, y);
        anim.Draw();
    };
    switch (FAction) {
        case kStanding:
            show(*FStand, 16, 285);
            break;
        case kClimbing:
            if (FCrawl->IsPlaying()) show(*FCrawl, 16, 285);
            if (FClimb->IsPlaying()) show(*FClimb, 0, 285);
            if (FClimRope->IsPlaying()) show(*FClimRope, 16, 285);
            break;
        case kFalling: {
            if (FHand->IsPlaying()) show(*FHand, 16, 245);
            // The pause after Insert counts as landing too; otherwise the held crawl picture would
            // come back for that time.
            const bool landing = FInsert->IsPlaying() || FLandingTimer->Enabled();
            // Until the blow starts he hangs still on crawl frame 4 while the hand comes out.
            if (!FBeat->IsPlaying() && !FFall->IsPlaying() && !landing) {
                Place(*FCrawl, 16, 285);
                DrawFrame(*FCrawl, 4);
            }
            if (FBeat->IsPlaying()) show(*FBeat, 0, 301);
            if (FFall->IsPlaying()) show(*FFall, 0, 301);
            if (landing) show(*FInsert, 0, 285);
            break;
        }
        case kPlanting:
            FPutFlag->Draw();
            break;
        default:
            show(*FInsert, 0, 285);
            break;
    }
}

}  // namespace climb

// ---- The bonus -------------------------------------------------------------------------------------

TBonus::TBonus(slot::TSlotGame& game)
    : TBonusBase(&game, &game.Math(), game.Config().prefix, kBonusConfig), game_(game) {
    TGameModule* m = &game;
    FRock = slot::NewPicture(m, kBonus + "Back.bmp", false);
    // Serves as the work surface for the visible part of the rock; DrawView overwrites it at each
    // paint.
    FWork = slot::NewPicture(m, "Ulmarek\\Graphics\\MainBack.bmp", false);
    const std::string first = kBonus + "Ropes\\First\\", second = kBonus + "Ropes\\Second\\",
                      last = kBonus + "Ropes\\Last\\";
    for (int32_t j = 0; j < columns; ++j) {
        const std::string n = std::to_string(j) + ".bmp";
        // Registered with the key colour: what lies round a rope stays the key when it is copied into the
        // work strip, so the rock shows through there.
        FFirstRopes[static_cast<size_t>(j)] = slot::NewPicture(m, first + n, true);
        FSecondRopes[static_cast<size_t>(j)] = slot::NewPicture(m, second + n, true);
        FLastRopes[static_cast<size_t>(j)] = slot::NewPicture(m, last + n, true);
    }
    FRopeMem = slot::NewPicture(m, kBonus + "RopeMem.bmp", true);
    for (size_t n = 0; n < FCaves.size(); ++n) {
        FCaves[n] = slot::NewPicture(m, kBonus + "Caves\\" + std::to_string(n) + ".bmp", false);
        FRCaves[n] = slot::NewPicture(m, kBonus + "RCaves\\" + std::to_string(n) + ".bmp", false);
    }
    FEyes = slot::NewAnim(m, kBonus + "Eyes.bmp", 5, 1, false);
    FEyesN = slot::NewAnim(m, kBonus + "EyesN.bmp", 5, 1, false);
    FArrow = slot::NewPicture(m, kBonus + "Arrow.bmp", true);
    FPanel = slot::NewPicture(m, kBonus + "Panel.bmp", false);
    FNull = slot::NewAnim(m, kBonus + "Null.bmp", 3, 1, false);
    FMarks = slot::NewPicture(m, kBonus + "Marks.bmp", false);
    FExtraC = slot::NewPicture(m, kBonus + "ExtraC.bmp", false);
    auto font = [m](const char* name) {
        auto f = std::make_unique<TDigitFont>(m);
        f->SetFileName(std::string("Ulmarek\\Fonts\\") + name);
        f->FAlignment = TDigitFont::faCentre;
        return f;
    };
    FPrizeFont = font("BnsPrize.bmp");
    FExtraFont = font("ExtraFnt.bmp");

    FClimber = std::make_unique<climb::TMan>(m);
    FClimber->OnRedraw = [this] { FDirty = true; };
    FClimber->OnLevelDone = [this] { LevelDone(); };
    FClimber->OnFlagDone = [this] { FlagDone(); };

    FCount = std::make_unique<slot::TCountUp>(m);
    FCount->OnStep = [this] { slot::TSoundTable::Play(game_.FMoneySound); };
    FCount->OnChange = [this] { FDirty = true; };
    FCount->OnDone = [this] { PrizeCounted(); };
    // Each column's eyes run through their own cycle. Only counters 0 to 4 change the picture;
    // above that DrawCaves holds frame 4, so no repaint is asked for.
    FEyesTimer = slot::NewTimer(m, 10, [this](TTimer*) {
        for (int32_t& e : FEyeCounters) {
            e = e + 1 >= eye_cycle ? 0 : e + 1;
            if (e <= 4 && FLevel < levels) FDirty = true;
        }
    });
    FArrowTimer = slot::NewTimer(m, 20, [this](TTimer*) {
        FArrowOn = !FArrowOn;
        FDirty = true;
    });
}

// Top of level k's ropes in the rows of the tall rock picture, level 0 lowest down. Subtracting
// the view's top row gives the screen position: 4496 with the view at 4200 is drawn at 296. k must
// be 0 to 4.
int32_t TBonus::RopeTop(int32_t k) {
    static constexpr std::array<int32_t, levels> tops = {4496, 3472, 2448, 1424, 448};
    return tops[static_cast<size_t>(k)];
}

void TBonus::SetPhase(uint8_t phase) {
    FStage = phase;
    FDirty = true;
}

void TBonus::Begin(bool demo) {
    const slot::TSoundTable& table = *game_.FSoundTable;
    FClimber->FClimbSound = table.Index("Climb");
    FClimber->FSmplOpenSound = table.Index("SmplOpen");
    FClimber->FBonusWinSound = table.Index("BonusWin");
    FClimber->FBeatSound = table.Index("Beat");
    FClimber->FExtraWinSound = table.Index("ExtraWin");

    Open(demo);
    FWin = FMath->FWin;
    for (int32_t& e : FEyeCounters) e = Random(eye_cycle);
    FEyesTimer->SetEnabled(true);
    FDemoColumn = 0;
    FWinnerCount = 0;
    FCountPos = 0;
    FCountPrize = 0;
    FLevel = 0;
    FScrollBase = start_scroll;
    for (int32_t k = 0; k < levels; ++k) {
        for (int32_t j = 0; j < columns; ++j) {
            const auto kk = static_cast<size_t>(k), jj = static_cast<size_t>(j);
            FRopeLength[kk][jj] = 480 + 16 * Random(17);
            FCellBlocked[kk][jj] = 0;
            // Only the look of a rope not yet picked: -1 draws it shortened, with a cave, and 0
            // draws it whole. ChooseColumn replaces it with the math's outcome.
            FCellOutcome[kk][jj] = Random(2) == 0 ? -1 : 0;
            FCavePicture[kk][jj] = Random(4);
        }
    }
    FCountState.fill(0);
    FColumnOutcome.fill(-1);
    FWinners.fill(0);
    FClimber->StopAll();
    FClimber->Reset();
    SetPhase(phBlank);
    ToBlank();
}

void TBonus::AwaitChoice() {
    SetPhase(phChoosing);
    FArrowTimer->SetEnabled(true);
    FClimber->Reset();
    StartDemoChoice();
}

void TBonus::DemoChoice() {
    // Takes the columns from left to right: after a win in column 0 the next level tries column 1,
    // which is still open.
    const int32_t c = FDemoColumn++;
    if (c < columns) ChooseColumn(c);
}

void TBonus::Choice(uint16_t key) {
    if (FStage != phChoosing) return;
    if (key >= slot::kHold1 && key < slot::kHold1 + columns) ChooseColumn(key - slot::kHold1);
}

bool TBonus::ColumnOpen(int32_t c) const {
    return FLevel < levels && FCellBlocked[static_cast<size_t>(FLevel)][static_cast<size_t>(c)] == 0;
}

void TBonus::ChooseColumn(int32_t c) {
    CheckIndex(c, columns, "bonus column");
    // A key pressed during the climb or for a closed column is ignored, so each level draws one
    // prize only.
    if (FStage != phChoosing || !ColumnOpen(c)) return;
    const auto l = static_cast<size_t>(FLevel), cc = static_cast<size_t>(c);
    slot::TSoundTable::Play(FClimber->FSmplOpenSound);
    FMath->DrawBonusPrize();
    const int32_t outcome = FMath->FPrizeIndex;
    FCellOutcome[l][cc] = outcome;
    // A winning rope gets its full length; a losing one keeps the random 480 to 736 from Begin,
    // which also places its cave.
    if (outcome >= 0) FRopeLength[l][cc] = FLevel == levels - 1 ? rope_h : full_rope;
    if (FLevel < levels - 1) {
        // A column that has won is closed on the next level. The one picked now is closed
        // separately, because its outcome reaches FColumnOutcome only in LevelDone.
        for (size_t j = 0; j < columns; ++j) FCellBlocked[l + 1][j] = FColumnOutcome[j] >= 0 ? -1 : 0;
        FCellBlocked[l + 1][cc] = -1;
    }
    FColumn = c;
    FClimber->StartClimb(c, FLevel, outcome, FRopeLength[l][cc]);
    FArrowTimer->SetEnabled(false);
    SetPhase(phClimbing);
}

// Called by the climber at the ledge or after the fall. A fall goes straight to counting the
// prizes won before it; a ledge opens the next level, and the last one leads to the super prize.
void TBonus::LevelDone() {
    FMath->TakeBonusPrize();
    const int32_t outcome = FClimber->FOutcome;
    FColumnOutcome[static_cast<size_t>(FColumn)] = outcome;
    if (outcome < 0) {
        FCountPos = 0;
        CountNextPrize();
        return;
    }
    FWinners[static_cast<size_t>(FWinnerCount++)] = FColumn;
    // Must come before AwaitChoice, whose Reset clears the height. After a climb of 600 the base
    // lies 600 rows higher, and he starts from 0 there.
    FScrollBase -= FClimber->FHeight;
    ++FLevel;
    if (FLevel < levels) {
        AwaitChoice();
        return;
    }
    FMath->DrawSuperPrize();
    // Index columns, one past the real ones, stands for the super prize. It is queued even when
    // nothing was won; PrizeOf then returns 0.
    FWinners[static_cast<size_t>(FWinnerCount++)] = columns;
    FColumnOutcome[columns] = FMath->FPrizeIndex;
    FDirty = true;
    FClimber->PlantFlag();
}

void TBonus::FlagDone() {
    FMath->TakeSuperPrize();
    FCountPos = 0;
    CountNextPrize();
}

// Table prizes are multiples of the total bet: 5 at a total bet of 20 pays 100.
int32_t TBonus::PrizeOf(int32_t winner) const {
    const int32_t index = FColumnOutcome[static_cast<size_t>(winner)];
    if (index < 0) return 0;
    const int32_t prize = winner == columns ? FMath->SuperPrize(index) : FMath->BonusPrize(index);
    return prize * FMath->TotalBet();
}

// Starts one count and returns; PrizeCounted calls it again until the list is used up. A
// demonstration skips the counting. State 1 marks the prize being counted, 2 a counted one.
void TBonus::CountNextPrize() {
    if (FDemo || FCountPos >= FWinnerCount) {
        Finish();
        return;
    }
    const int32_t w = FWinners[static_cast<size_t>(FCountPos)];
    FCountState[static_cast<size_t>(w)] = 1;
    FCountPrize = PrizeOf(w);
    FCount->Start(FCountPrize);
    SetPhase(phCounting);
}

// The prize, already times the total bet, joins the win once.
void TBonus::PrizeCounted() {
    const int32_t w = FWinners[static_cast<size_t>(FCountPos)];
    FWin += FCountPrize;
    // Cleared along with the addition, since DrawStage adds FCountPrize to FWin while counting.
    FCountPrize = 0;
    FCountState[static_cast<size_t>(w)] = 2;
    ++FCountPos;
    CountNextPrize();
}

void TBonus::Finish() {
    FArrowTimer->SetEnabled(false);
    EndStage();
}

// Also stops the demo, ending and blank timers, so none of them carries the bonus on after
// OnFinish.
void TBonus::DemoExit() {
    FClimber->StopAll();
    for (TTimer* t : {FEyesTimer.get(), FArrowTimer.get(), FCount->FTimer.get(), FDemoTimer.get(),
                      FEndingTimer.get(), FBlankTimer.get()})
        t->SetEnabled(false);
    FFinished = true;
    if (OnFinish) OnFinish();
}

void TBonus::Deactivated() {
    TBonusBase::Deactivated();
    FClimber->StopAll();
    for (TTimer* t : {FEyesTimer.get(), FArrowTimer.get(), FCount->FTimer.get()}) t->SetEnabled(false);
}

// ---- Drawing ---------------------------------------------------------------------------------------

void TBonus::DrawView(int32_t s) {
    CopyRows(*FRock, *FWork, s, 480);
    DrawAt(*FWork, 0, 0);
}

void TBonus::DrawRopes(int32_t s) {
    for (int32_t k = 0; k < levels; ++k) {
        const int32_t y = RopeTop(k) - s;
        if (y >= 480 || y + rope_h <= 0) continue;
        for (int32_t j = 0; j < columns; ++j) {
            const auto kk = static_cast<size_t>(k), jj = static_cast<size_t>(j);
            if (FCellBlocked[kk][jj] == -1) continue;
            auto& ropes = k == 4 ? FLastRopes : (k % 2 == 0 ? FFirstRopes : FSecondRopes);
            // The copy overwrites only what the source picture covers, so without this fill parts
            // of the previous rope could remain.
            if (k == 4) FillKey(*FRopeMem, rope_h);
            CopyRows(*ropes[jj], *FRopeMem, 0, rope_h);
            // Cuts the rope from above: only its lowest FRopeLength rows stay visible.
            if (FCellOutcome[kk][jj] < 0) FillKey(*FRopeMem, rope_h - FRopeLength[kk][jj]);
            DrawAt(*FRopeMem, 128 * j + 32, y);
        }
    }
}

void TBonus::DrawCaves(int32_t s) {
    if (FLevel >= levels) return;
    const auto l = static_cast<size_t>(FLevel);
    for (size_t j = 0; j < columns; ++j) {
        if (FCellOutcome[l][j] != -1) continue;
        const bool closed = FCellBlocked[l][j] == -1;
        const auto x = static_cast<int32_t>(128 * j);
        const int32_t y = CaveTop(FLevel, FRopeLength[l][j]) - s;
        DrawAt(*(closed ? FRCaves : FCaves)[static_cast<size_t>(FCavePicture[l][j])], x, y);
        TDXAnim& eyes = closed ? *FEyesN : *FEyes;
        eyes.X = x + 16;
        eyes.Y = y + 16;
        DrawFrame(eyes, std::min(FEyeCounters[j], 4));
    }
}

// A column's prize on the panel: nothing left once counted or finished, what remains while counting.
int32_t TBonus::ShownPrize(int32_t winner) const {
    if (FStage == phFinished) return 0;
    const int32_t state = FCountState[static_cast<size_t>(winner)];
    if (FStage == phCounting && state == 1) return CountLeft();
    if (state == 2) return 0;
    return PrizeOf(winner);
}

void TBonus::DrawPanelPrizes() {
    for (int32_t j = 0; j < columns; ++j) {
        if (FColumnOutcome[static_cast<size_t>(j)] < 0) continue;
        FNull->X = 128 * j;
        FNull->Y = 32;
        DrawFrame(*FNull, j == 0 ? 0 : (j == columns - 1 ? 2 : 1));
        FPrizeFont->DrawNumber(128 * j + 48, 32, ShownPrize(j));
    }
    if (FLevel == levels && !FDemo && FColumnOutcome[columns] >= 0)
        FExtraFont->DrawNumber(528, 128, ShownPrize(columns));
}

// The order of painting matters: rock, ropes and caves first, the man over them, and the panel
// with its numbers last, so it covers whatever reaches the top of the screen.
void TBonus::DrawStage() {
    const int32_t s = ViewTop();
    DrawView(s);
    DrawRopes(s);
    DrawCaves(s);
    if (FLevel == levels) {
        DrawAt(*FMarks, 352, 192);
        if (!FDemo) DrawAt(*FExtraC, 416, 80);
    }
    if (FStage == phChoosing && !FDemo && FArrowOn) {
        for (int32_t j = 0; j < columns; ++j)
            if (ColumnOpen(j)) DrawAt(*FArrow, 128 * j + 60, 236);
    }
    FClimber->Draw();
    DrawAt(*FPanel, 0, 0);
    DrawPanelPrizes();
    int64_t win = FWin;
    if (FStage == phFinished) win = FMath->FWin;
    // Adds the part already counted: with 50 won before, a prize of 100 and 40 left, the panel
    // shows 110.
    if (FStage == phCounting) win = static_cast<int64_t>(FWin) + FCountPrize - CountLeft();
    DrawPanel(FMath->TotalBet(), win);
}

}  // namespace Ulmarek
