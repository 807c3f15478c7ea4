/*
 * Runs the main screen of a fifteen-line slot game by reacting to the base game's hooks and to its
 * own timers. FState decides what a button, a timer or the end of an animation may do, and the
 * feature rounds move on when an animation or a one-shot timer finishes. A spin may lead into the
 * pick, the pick into the bonus, and the result then goes to the count-up or back to idle. The
 * drawing code changes no game state: it reads FState, FMath and the current animation, and FDirty
 * asks for a repaint.
 */
#include "games/yaskul/Yaskul_GameApp.h"

#include <algorithm>
#include <string>

#include "games/slot/Animation.h"
#include "games/slot/Objects.h"
#include "games/yaskul/Yaskul_Bonus.h"
#include "games/yaskul/Yaskul_DblGame.h"
#include "games/yaskul/Yaskul_Math.h"
#include "math/Random.h"

namespace Yaskul {

namespace {
using slot::DrawFrame;
using slot::TSoundTable;
using enum slot::TGameState;

// Both numbers repeat values of the game's configuration, BonusSymbol 6 and FeatureSymbolC 9, and
// must change together with them.
constexpr int32_t kBonusSymbol = 6;
constexpr int32_t kPickSymbol = 9;

// Plays anim over frames first .. last - 1 (last -1: to the end) in the given direction.
void Run(TDXAnim& anim, int32_t first, int32_t last, bool forward, int32_t interval) {
    // The range stays on the animation after it ends. Symbol 9 is run over 0..2, 1..8 and the
    // whole strip in turn, so both ends are written at each start.
    anim.FFirstFrame = first;
    anim.FLastFrame = last;
    anim.SetInterval(interval);
    slot::PlayFromStart(anim, forward);
}
}  // namespace

// Builds the pictures, timers and button rules and wires their callbacks. The callbacks capture
// this, so the object must not move and the members they use must outlive the timers and
// animations.
TGameApplication::TGameApplication(TIOManager* io, const MathFactory& math)
    : slot::TSlotGame(io, kSlot, slot::PartsOf<TMath, TDouble, TBonus>(math)) {
    const std::string graphics = "Yaskul\\Graphics\\";
    const std::string fonts = "Yaskul\\Fonts\\";

    FPanelFont->FAlignment = TDigitFont::faCentre;
    FWinFont = std::make_unique<TDigitFont>(this);
    FWinFont->SetFileName(fonts + "WinFont.bmp");
    FWinFont->FAlignment = TDigitFont::faLeft;
    FLivesFont = std::make_unique<TDigitFont>(this);
    FLivesFont->SetFileName(fonts + "AddSFont.bmp");
    FLivesFont->FAlignment = TDigitFont::faLeft;

    // Symbols without an animation keep an animation object with no file.
    for (int s = 0; s < kSlot.reels.symbols; ++s) {
        auto anim = std::make_unique<TDXAnim>(this);
        // The table needs one entry for each symbol, 12 at present, because the index is not
        // checked here.
        const int32_t frames = kSymbolAnimFrames[static_cast<size_t>(s)];
        if (frames > 0) anim->SetFileName(graphics + "Tile\\Anim" + std::to_string(s) + ".bmp", frames);
        anim->SetInterval(s == kBonusSymbol ? 2 : 5);
        anim->FLooped = false;
        anim->OnFrame = [this](TDXAnim*) { FDirty = true; };
        // Symbol 9 serves both the idle animation and the pick. The state at the moment it ends
        // decides who handles it, since only the pick's handler moves the pick on.
        anim->OnEnd = [this, s](TDXAnim* a) {
            if (s == kPickSymbol &&
                (FState == gsMultiply || FState == gsMultiplyPicked || FState == gsMultiplyClosing)) {
                PickAnimEnded(a);
            } else {
                SymbolAnimEnded(a);
            }
        };
        // Added in symbol order, so the position in the vector is the symbol's number, which Anim
        // relies on.
        FSymbolAnims.push_back(std::move(anim));
    }
    // A shot that falls in any other state does nothing; ClearSymbolAnim arms the timer again at
    // the next state change.
    FSymbolAnimTimer = slot::OneShot(this, symbol_anim_ticks, [this] {
        if (FState == gsIdle || FState == gsTakeOrRisk) StartSymbolAnim();
    });
    // Turns the opened symbols back: frames 7 down to 1, with PickAnimEnded closing the pick when
    // they are through. The shot does not test the state, so whoever leaves the pick early must
    // switch this timer off.
    FMultiplyTimer = slot::OneShot(this, multiply_ticks, [this] {
        Run(Anim(kPickSymbol), 1, 8, false, 5);
        SetState(gsMultiplyClosing);
    });
    // A demonstration makes its pick by itself, at a random column.
    FAutoPickTimer = slot::OneShot(this, demo_pick_ticks, [this] {
        // The 5 has to match math::reel_count, which PickMultiply checks the column against.
        if (FDemo && FState == gsMultiply) PickMultiply(Random(5));
    });

    FLineNumbers = slot::NewAnim(this, graphics + "Digits\\Colored.bmp", 15, 1, false);
    FLineNumbersDark = slot::NewAnim(this, graphics + "Digits\\Black.bmp", 15, 1, false);
    FMessages = slot::NewAnim(this, graphics + "Messages\\Messages.bmp", 11, 1, false);
    FFlame = slot::NewAnim(this, graphics + "Anim\\Flame.bmp", 6, 10, false, true);
    FFlame->OnFrame = [this](TDXAnim*) { FDirty = true; };
    FFlame->SetPlaying(true);
    FSmoke = slot::NewAnim(this, graphics + "Anim\\Smoke.bmp", 10, 10, false);
    FSmoke->OnFrame = [this](TDXAnim*) { FDirty = true; };
    // Smoke and timer start each other: the timer plays one puff, the puff's end arms the timer,
    // and so a pause of smoke_ticks lies between puffs. The first puff waits for the timer too.
    FSmokeTimer = slot::OneShot(this, smoke_ticks, [this] { slot::PlayFromStart(*FSmoke); });
    FSmoke->OnEnd = [this](TDXAnim* a) {
        a->SetPlaying(false);
        FSmokeTimer->SetEnabled(true);
    };
    FSmokeTimer->SetEnabled(true);

    FStart1Sound = FSoundTable->Index("Start1");
    FMultBackSound = FSoundTable->Index("MultBack");
    // A looped sound runs until it is stopped, so each way out of the pick has to stop this one;
    // EndMultiply and StopTimers do.
    DXApplication->FSounds->Item(FMultBackSound).SetLooped(true);
    FMultBnsSound = FSoundTable->Index("MultBns");
    FMulKartaSound = FSoundTable->Index("MulKarta");
    FMultOpenSound = FSoundTable->Index("MultOpen");
    DXApplication->FSounds->Item(FSoundTable->Index("DblBack")).SetLooped(true);
    DXApplication->FSounds->Item(FSoundTable->Index("Bonusfn")).SetLooped(true);
    DXApplication->FSounds->Item(FSoundTable->Index("Exbfn")).SetLooped(true);

    // Every tick a reel step, and the blink phase all the time.
    FSpinTimer->OnTimer = [this](TTimer*) { SpinStep(); };
    FBlinkTimer->OnTimer = [this](TTimer*) { FBlinkPhase = !FBlinkPhase; };
    FBlinkTimer->SetEnabled(true);
    FReels->OnArrived = [this](int reel) {
        if (reel == math::reel_count - 1) {
            if (FState == gsSpinning) TSoundTable::Stop(FRotateSound);
            if (FState == gsRespin) TSoundTable::Stop(FStart1Sound);
        }
        TSoundTable::Play(FStopSound);
    };

    // The money events: a cash-out leaves the amount paid in the win field, a credit clears it.
    FMath->OnCreditIn = [this](int32_t count) {
        FShowPaidOut = false;
        OnCredit(count);
    };
    // The credit is copied before OnCashOut runs, while FCredit still holds the amount to be paid.
    // DrawPanel shows the copy in the idle state as long as FShowPaidOut is set.
    FMath->OnCashOutRequest = [this](int32_t) {
        if ((FState == gsIdle || FState == gsAttendant) && FMath->FCredit > 0) {
            FPanelWin = FMath->FCredit;
            FShowPaidOut = true;
        }
        OnCashOut();
    };

    // Bet risks the win; Up has no use; the Hold buttons spin a reel again or make the pick.
    std::erase_if(FButtons, [](const slot::TButtonRule& r) { return r.key == slot::kDouble; });
    FButtons.push_back({slot::kBet, gsTakeOrRisk, [this] { StartDouble(); }});
    for (int k = 0; k < math::reel_count; ++k) {
        const auto key = static_cast<uint16_t>(slot::kHold1 + k);
        // Each Hold key gets two rules that differ in their state, so one press either spins a
        // reel again or makes the pick. The counter k is captured by value, as the loop has ended
        // by the time a button is pressed.
        FButtons.push_back({key, gsTakeOrRisk, [this, k] { RespinReel(k); }});
        FButtons.push_back({key, gsMultiply, [this, k] { PickMultiply(k); }});
    }
    Finish();
}

TGameApplication::~TGameApplication() = default;

// Passing no_symbol here fails the index check, so callers test FAnimSymbol for a negative value
// first.
TDXAnim& TGameApplication::Anim(int symbol) {
    CheckIndex(symbol, static_cast<long long>(FSymbolAnims.size()), "symbol animation");
    return *FSymbolAnims[static_cast<size_t>(symbol)];
}

// ---- The round's hooks -------------------------------------------------------------------------

void TGameApplication::OnStateSet(slot::TGameState) { ClearSymbolAnim(); }

// A new spin gives back the one re-spin and forgets the reel that the last re-spin settled.
// RespinReel starts the spin timer itself and does not call this, otherwise the re-spin would be
// allowed again and again.
void TGameApplication::OnReelsStarted() {
    FRespinAllowed = true;
    FReels->FSettleReel = -1;
    FDirty = true;
}

// Keeps a copy of the win, because DrawPanel shows FPanelWin instead of FWin while the attendant
// is awaited.
void TGameApplication::OnAttendant() { FPanelWin = FMath->FWin; }

// Works because the line sounds lie one after another in the bank. For example, k = 3 sets 10
// lines and plays the sound at FToneSound + 9.
void TGameApplication::PlayHold(int k) {
    // A Hold button sounds the line tone of the number of lines it sets.
    TSoundTable::Play(FToneSound + Config().lines.hold[static_cast<size_t>(k)] - 1);
}

void TGameApplication::PlayDemo() {
    FShowPaidOut = false;
    slot::TSlotGame::PlayDemo();
}

// Stopping the animations matters as much as stopping the timers: the end of a pick or intro
// animation changes the state, and so does FMultiplyTimer when it fires.
void TGameApplication::StopTimers() {
    slot::TSlotGame::StopTimers();
    FMultiplyTimer->SetEnabled(false);
    FAutoPickTimer->SetEnabled(false);
    for (auto& anim : FSymbolAnims) anim->SetPlaying(false);
    // A lock in the pick leaves no loop behind.
    TSoundTable::Stop(FMultBackSound);
    // Comes after the base class's stop so that the blink phase keeps running whatever was
    // switched off there.
    FBlinkTimer->SetEnabled(true);
}

// Without focus the reels stand still and keep their speed. The speed returned by one step is the
// input of the next.
void TGameApplication::SpinStep() {
    if (!FFocused) return;
    FSpinSpeed = FReels->SpinStep(FSpinSpeed);
    if (FState == gsSpinning || FState == gsRespin) FDirty = true;
}

// The round is saved before the result timer starts, so it is stored before its result is shown.
void TGameApplication::ReelsStopped() {
    // The state stays as it is; the result follows on the next tick.
    FMath->SaveRound();
    FResultTimer->FInterval = Config().timers.result;
    FResultTimer->SetEnabled(true);
    FDirty = true;
}

// Returns false when the spin brought no feature, and true when a feature has taken over the
// state.
bool TGameApplication::StartFeatures() {
    const bool bonus = FMath->HasFlag(rfBonus), pick = FMath->HasFlag(rfFeatureC);
    if (!bonus && !pick) return false;
    FRespinAllowed = false;
    // The pick first: it changes no money, and the bonus's end counts the whole win up.
    if (pick) {
        // Assigned in both cases, not just set, so a value left from an earlier round cannot start
        // a bonus after this pick.
        FBonusPending = bonus;
        StartMultiply();
    } else {
        RunBonusIntro();
    }
    return true;
}

// A demonstration replays the key remembered by the double-up or goes idle. Otherwise a win is
// counted up and a loss goes straight to idle. CheckPlayable comes last, when the new state is
// set, and is left out if the game is inactive or locked.
void TGameApplication::DoubleEnded() {
    TakeFocus();
    if (FDemo) {
        ReplayOr(FDouble->FRememberedKey, [this] { ToIdle(); });
    } else if (FDouble->TotalPrize() > 0) {
        // The double-up has credited its result; the game counts it up.
        CountUp(FDouble->TotalPrize());
    } else {
        ToIdle();
    }
    if (FActive && FState != gsLocked) CheckPlayable();
}

// ---- Re-spin -----------------------------------------------------------------------------------

void TGameApplication::RespinReel(int j) {
    CheckIndex(j, math::reel_count, "re-spin reel");
    if (!FRespinAllowed || FState != gsTakeOrRisk) return;
    FRespinAllowed = false;
    const slot::ReelMotion& m = Config().motion;
    slot::TLine& reel = FReels->Reel(j);
    reel.FShiftsLeft = m.shift_base;
    reel.FSpeed = m.speed;
    reel.FPhase = 0;
    reel.FAmplitude = 1.0;
    // The symbols already shown are written to the strip's entry cells, rows 0 to 2 at entry_base
    // to entry_base + 2, so the reel comes to rest on the same picture and the win stays valid.
    for (int r = 0; r < math::row_count; ++r)
        reel.FStrip[static_cast<size_t>(m.entry_base + r)] = FMath->Screen()[math::Cell(r, j)];
    FSpinSpeed = m.speed;
    FReels->FSettleReel = j;
    SetState(gsRespin);
    TSoundTable::Play(FStart1Sound);
    FSpinTimer->SetEnabled(true);
    FDirty = true;
}

// ---- Symbol animations -------------------------------------------------------------------------

void TGameApplication::ClearSymbolAnim() {
    FAnimSymbol = no_symbol;
    FSymbolAnimTimer->SetEnabled(false);
    FSymbolAnimTimer->SetEnabled(true);
}

// Lists each animated symbol once, however many cells show it. With three 4s, one 7 and some 2s on
// the reels the list is 4 and 7, as symbol 2 has no file, and the draw is between those two.
void TGameApplication::StartSymbolAnim() {
    std::vector<int32_t> shown;
    const TScreen screen = FReels->Visible();
    for (uint8_t s : screen) {
        if (s < FSymbolAnims.size() && FSymbolAnims[s]->FHasFile &&
            std::find(shown.begin(), shown.end(), s) == shown.end())
            shown.push_back(s);
    }
    FDirty = true;
    if (shown.empty()) {
        FAnimSymbol = no_symbol;
        return;
    }
    FAnimSymbol = shown[static_cast<size_t>(Random(static_cast<int32_t>(shown.size())))];
    FAnimRuns = 0;
    TDXAnim& anim = Anim(FAnimSymbol);
    Run(anim, 0, -1, true, FAnimSymbol == kBonusSymbol ? 2 : 5);
}

// In the bonus intro this plays the way back and then starts the bonus. Otherwise it applies the
// idle rules: some symbols play forward and back, some twice forward, the rest once.
void TGameApplication::SymbolAnimEnded(TDXAnim* anim) {
    if (FState == gsBonusIntro && anim == &Anim(kBonusSymbol)) {
        if (anim->FForward) {
            Run(*anim, 0, -1, false, 2);
        } else {
            anim->SetPlaying(false);
            StartBonus();
        }
        return;
    }
    // The idle rule applies only to the animation it started.
    if (FAnimSymbol < 0 || anim != &Anim(FAnimSymbol)) return;
    switch (FAnimSymbol) {
        case 2:
        case 3:
        case kBonusSymbol:
            if (anim->FForward) {
                Run(*anim, 0, -1, false, anim->FTimer->FInterval);
                return;
            }
            break;
        case 4:
        case 7:
            // FAnimRuns is 0 after the first run, so the animation plays exactly twice.
            if (FAnimRuns == 0) {
                ++FAnimRuns;
                Run(*anim, 0, -1, true, 5);
                return;
            }
            break;
        case kPickSymbol:
            // Its last frame stays on the reels until the next change.
            TSoundTable::Play(FMultOpenSound);
            // Returning here skips ClearSymbolAnim, which would take the symbol off the screen and
            // arm the next animation.
            return;
        default:
            break;
    }
    ClearSymbolAnim();
    FDirty = true;
}

// ---- The pick ----------------------------------------------------------------------------------

void TGameApplication::StartMultiply() {
    // Frames 0 and 1 alternate until a column is chosen; PickAnimEnded restarts them, since the
    // animation itself does not loop.
    Run(Anim(kPickSymbol), 0, 2, true, 30);
    SetState(gsMultiply);
    TSoundTable::Play(FMultBackSound);
    TSoundTable::Play(FMultBnsSound);
    if (FDemo) FAutoPickTimer->SetEnabled(true);
    FDirty = true;
}

// The column is checked but has no effect on what follows. The state test lets just the first pick
// through, and the hold of multiply_ticks must last longer than the opening, 7 frames at 5 ticks
// or about 35 of 300.
void TGameApplication::PickMultiply(int column) {
    CheckIndex(column, math::reel_count, "pick column");
    if (FState != gsMultiply) return;
    TSoundTable::Play(FMulKartaSound);
    FAutoPickTimer->SetEnabled(false);
    Run(Anim(kPickSymbol), 1, 8, true, 5);
    FMultiplyTimer->SetEnabled(true);
    SetState(gsMultiplyPicked);
    FDirty = true;
}

void TGameApplication::PickAnimEnded(TDXAnim* anim) {
    switch (FState) {
        case gsMultiply:
            anim->FForward = true;
            anim->Rewind();
            anim->SetPlaying(true);
            break;
        case gsMultiplyPicked:
            anim->SetPlaying(false);
            TSoundTable::Play(FMultOpenSound);
            break;
        case gsMultiplyClosing:
            EndMultiply();
            break;
        default:
            break;
    }
}

// A waiting bonus goes first, and its flag is cleared before the intro so it runs once. With no
// bonus, a win of zero returns to idle and any other win is taken.
void TGameApplication::EndMultiply() {
    TSoundTable::Stop(FMultBackSound);
    if (FBonusPending) {
        FBonusPending = false;
        RunBonusIntro();
    } else if (FMath->FWin < 1) {
        ToIdle();
    } else {
        TakeWin();
    }
}

// Starts the forward half; SymbolAnimEnded does the rest. The 63 frames at 2 ticks take about 126
// ticks each way.
void TGameApplication::RunBonusIntro() {
    TDXAnim& anim = Anim(kBonusSymbol);
    Run(anim, 0, -1, true, 2);
    TSoundTable::Play(FIntroSound);
    SetState(gsBonusIntro);
    // Set after the state change cleared it, so the intro is drawn on the bonus symbols.
    FAnimSymbol = kBonusSymbol;
    FDirty = true;
}

// ---- Drawing -----------------------------------------------------------------------------------

void TGameApplication::DrawScreen() {
    // Painted from back to front: the animated symbol must come after the reels to cover the still
    // one, and the flame and smoke lie on top.
    DrawBackground();
    FReels->Draw(FSymbols);
    DrawSymbolAnim();
    DrawMarkers();
    DrawPanel();
    DrawMessage();
    slot::DrawAt(*FFlame, place::flame.x, place::flame.y);
    slot::DrawAt(*FSmoke, place::smoke.x, place::smoke.y);
}

void TGameApplication::DrawSymbolAnim() {
    if (FAnimSymbol < 0) return;
    TDXAnim& anim = Anim(FAnimSymbol);
    // Outside the loaded frames nothing is drawn and the reel's still symbol remains visible.
    if (anim.FFrame < 0 || anim.FFrame >= anim.FramesLoaded()) return;
    const slot::ReelGeometry& g = Config().reels;
    const TScreen screen = FReels->Visible();
    for (int r = 0; r < math::row_count; ++r) {
        for (int j = 0; j < math::reel_count; ++j) {
            if (screen[math::Cell(r, j)] != FAnimSymbol) continue;
            // Cells with the same symbol share one animation and so move in step. Row 2 on reel 3
            // lands at x = 35 + 150 * 3 = 485, y = 102 + 105 * 2 = 312.
            slot::DrawAt(anim, g.x0 + g.dx * j, g.y + g.cell_h * r);
        }
    }
}

void TGameApplication::DrawMarkers() {
    auto marker = [](TDXAnim& anim, int line) {
        // Lines count from 0 here, and the test keeps them inside the two marker tables.
        if (line < 0 || line >= kSlot.lines.count) return;
        DrawFrame(anim, line, {kMarkerX[static_cast<size_t>(line)], kMarkerY[static_cast<size_t>(line)]});
    };
    switch (FState) {
        case gsIdle:
            if (FMath->FCredit <= 0) break;
            for (int line = 0; line < FLines && line < kSlot.lines.count; ++line) marker(*FLineNumbers, line);
            break;
        case gsPrizeLines:
            for (int i = 0; i < FPrizeIndex && i < FMath->FWinCount; ++i)
                marker(*FLineNumbers, FMath->WinLine(i));
            // Lines already shown stay lit, while the current one blinks between the coloured and
            // the dark number.
            if (FPrizeIndex < FMath->FWinCount)
                marker(FBlinkPhase ? *FLineNumbers : *FLineNumbersDark, FMath->WinLine(FPrizeIndex));
            break;
        case gsTakeOrRisk:
            for (int i = 0; i < FMath->FWinCount; ++i) marker(*FLineNumbers, FMath->WinLine(i));
            break;
        default:
            break;
    }
}

void TGameApplication::DrawPanel() {
    int64_t win = FMath->FWin;
    switch (FState) {
        case gsIdle:
            win = FShowPaidOut ? FPanelWin : FMath->FWin;
            break;
        case gsSpinning:
        case gsRespin:
            win = 0;
            break;
        case gsPrizeLines:
            win = 0;
            // The win grows with the lines shown: for line wins of 20, 5 and 100, index 1 gives
            // 25.
            for (int i = 0; i <= FPrizeIndex && i < FMath->FWinCount; ++i) win += LineWin(i);
            break;
        case gsCountUp:
            win = CountRemaining();
            break;
        case gsAttendant:
            win = FPanelWin;
            break;
        default:
            break;
    }
    int64_t credit = FMath->FCredit;
    // The credit already holds the whole win, so the part still to be counted is taken off. With
    // credit 500, a win of 40 and 30 remaining, the panel shows win 30 and credit 470. A
    // demonstration shows just the part counted so far, here 10.
    if (FState == gsCountUp) credit = FDemo ? FCount->FTotal - CountRemaining() : credit - CountRemaining();
    FPanelFont->DrawNumber(place::win.x, place::win.y, std::max<int64_t>(win, 0));
    FPanelFont->DrawNumber(place::credit.x, place::credit.y, std::max<int64_t>(credit, 0));
    // Widened before multiplying, so the product is formed in 64 bits.
    FPanelFont->DrawNumber(place::total.x, place::total.y, static_cast<int64_t>(FLines) * FBet);
    FPanelFont->DrawNumber(place::lines.x, place::lines.y, FLines);
    if (FBetFont) FBetFont->DrawNumber(place::bet.x, place::bet.y, FBet);
    FLivesFont->DrawNumber(place::lives.x, place::lives.y, std::max(FMath->BonusLives, 0));
}

// States without a message leave frame at -1 and draw nothing.
void TGameApplication::DrawMessage() {
    int32_t frame = -1;
    switch (FState) {
        case gsIdle:
        case gsCountUp:
            frame = FMath->FCredit > 0 ? mfPlaceBet : mfNoCredit;
            break;
        case gsSpinning:
        case gsRespin:
            frame = mfGoodLuck;
            break;
        case gsPrizeLines:
            frame = mfPrizeLine;
            break;
        case gsTakeOrRisk:
            frame = mfTakeOrRisk;
            break;
        case gsMultiply:
        case gsMultiplyPicked:
            frame = mfPick;
            break;
        case gsBonusIntro:
            frame = mfBonus;
            break;
        case gsAttendant:
            frame = mfAttendant;
            break;
        default:
            break;
    }
    if (frame < 0) return;
    DrawFrame(*FMessages, frame, place::messages);
    if (FState == gsPrizeLines && FPrizeIndex < FMath->FWinCount) {
        FWinFont->DrawNumber(place::line_win.x, place::line_win.y, LineWin(FPrizeIndex));
        // Line numbers are stored from 0 and shown from 1.
        FWinFont->DrawNumber(place::line_number.x, place::line_number.y, FMath->WinLine(FPrizeIndex) + 1);
    }
}

}  // namespace Yaskul
