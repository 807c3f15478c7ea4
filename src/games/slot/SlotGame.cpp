/*
 * Runs one slot game's main screen as a state machine over FState, moved on by keys, timers and
 * callbacks from its parts. A round goes from StartPressed through StartSpin and ReelsStopped to
 * DispatchResult, then by way of prize lines, bonus and double-up, where they apply, to the
 * count-up and ToIdle. FMath holds the credit, the win and the drawn screen; this class holds bet,
 * lines, state and the demonstration flag, and copies bet and lines to FMath before a spin.
 * Drawing works from the same state: handlers set FDirty, and Redraw paints the screen for the
 * current FState. Construction wires the parts together, and Finish then gives them their first
 * screen and enters idle.
 */
#include "games/slot/SlotGame.h"

#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <string>

#include "games/slot/Objects.h"
#include "games/slot/Placeholders.h"
#include "link/CommonVariables.h"
#include "math/Random.h"

namespace slot {

// Builds the parts and connects their callbacks. FMath must exist before the double-up, the bonus
// and the bottom message, because their default versions are handed its pointer. The callbacks
// capture this, so the object has to stay at one address.
TSlotGame::TSlotGame(TIOManager* io, const SlotConfig& config, const TSlotParts& parts)
    : FIOManager(io), config_(config) {
    const std::string prefix(config.prefix);
    const std::string graphics = prefix + "\\Graphics\\";
    const std::string fonts = prefix + "\\Fonts\\";
    const Timers& t = config.timers;
    const ScreenArt& art = config.art;
    FVersion = std::string(config.version);

    FDemoTimer = NewTimer(this, t.demo, [this](TTimer* s) { DemoTimer(s); });
    // One timer serves both styles: with timer_hides false its tick reveals the played lines after
    // the quiet spell, with timer_hides true it hides the lines a button has shown. It turns
    // itself off, so it acts once per start.
    FLinesTimer = NewTimer(this, t.lines, [this](TTimer* s) {
        s->SetEnabled(false);
        FShowLines = !config_.lines.timer_hides;
        FDirty = true;
    });
    FSpinTimer = NewTimer(this, t.spin, [this](TTimer*) { SpinTick(); });
    FResultTimer = NewTimer(this, t.result, [this](TTimer* s) { ResultTimer(s); });
    FPrizeLineTimer = NewTimer(this, t.prize_line, [this](TTimer* s) { PrizeLineTimer(s); });
    FCount = std::make_unique<TCountUp>(this);
    FCount->OnStep = [this] { TSoundTable::Play(FMoneySound); };
    FCount->OnDone = [this] { ToIdle(); };
    FCount->OnChange = [this] { FDirty = true; };
    FBlinkTimer = NewTimer(this, t.blink, [this](TTimer* s) { BlinkTimer(s); });

    FLineLamps = std::make_unique<TDXAnim>(this);
    // A pair of lamps needs two frames per line, left ones first and then right ones, so nine
    // lines take an 18-frame strip; single lamps need one frame per line.
    const int lamps_per_line = config.lines.lamp_x.empty() ? 2 : 1;
    if (!art.lamps.empty())
        FLineLamps->SetFileName(graphics + std::string(art.lamps), lamps_per_line * config.lines.count);
    FLineLamps->FLooped = false;
    FBonusAnim = std::make_unique<TDXAnim>(this);
    FBonusAnim->SetFileName(graphics + std::string(config.intro.file), config.intro.frames);
    FBonusAnim->SetInterval(config.intro.interval);
    FBonusAnim->FLooped = false;
    FBonusAnim->OnEnd = [this](TDXAnim*) { IntroEnded(); };
    FBonusAnim->OnFrame = [this](TDXAnim*) { FDirty = true; };

    FAutoDoubleTimer = NewTimer(this, t.auto_double, [this](TTimer* s) { AutoDoubleTimer(s); });
    FCheckTimer = NewTimer(this, t.check, [this](TTimer*) { CheckTimer(); });
    // An interval of 0 leaves the periodic check for a playable machine switched off.
    FCheckTimer->SetEnabled(t.check > 0);

    FBackground = NewPicture(this, graphics + std::string(config.background), false);
    FSymbolHeight = config.reels.cell_h;
    FSymbolWidth = config.reels.cell_w;
    for (int s = 0; s < config.reels.symbols; ++s)
        FSymbols.push_back(NewPicture(this, graphics + "Tile\\" + std::to_string(s) + ".bmp", false));
    // FReels works on plain pointers while FReelPictures keeps the ownership, so these pictures
    // must not be replaced while FReels uses them.
    std::array<TDXBitmap*, math::reel_count> reel_pictures{};
    for (int j = 0; j < math::reel_count; ++j) {
        FReelPictures[static_cast<size_t>(j)] = NewPicture(this, graphics + "Tile\\Null.bmp", false);
        reel_pictures[static_cast<size_t>(j)] = FReelPictures[static_cast<size_t>(j)].get();
    }
    FReels = std::make_unique<TReelSet>(config, reel_pictures);
    // The rotating sound runs until the last reel arrives, while the stop sound plays for each
    // arrival. The state test keeps an arrival outside a spin from stopping the rotation sound.
    FReels->OnArrived = [this](int reel) {
        if (FState == gsSpinning && reel == math::reel_count - 1) TSoundTable::Stop(FRotateSound);
        TSoundTable::Play(FStopSound);
    };
    FReels->OnAllSettled = [this] { ReelsStopped(); };
    for (int l = 1; l <= config.lines.count && !art.win_lines.empty(); ++l)
        FWinLinePictures.push_back(
            NewPicture(this, graphics + std::string(art.win_lines) + std::to_string(l) + ".bmp", true,
                       config.lines.picture_key));
    for (int l = 1; l <= config.lines.count && !art.selection_lines.empty(); ++l)
        FSelectionLinePictures.push_back(
            NewPicture(this, graphics + std::string(art.selection_lines) + std::to_string(l) + ".bmp", true,
                       config.lines.picture_key));

    // A game may supply its own mathematics through parts; otherwise TBaseMath is used. Credit and
    // cash-out requests come back through the two callbacks, so they can arrive in any game state
    // and the handlers must allow for that.
    FMath = parts.math ? parts.math(this, io) : std::make_unique<TBaseMath>(this, io);
    FMath->OnCreditIn = [this](int32_t count) { OnCredit(count); };
    FMath->OnCashOutRequest = [this](int32_t) { OnCashOut(); };

    if (!art.bet_font.empty()) {
        FBetFont = std::make_unique<TDigitFont>(this);
        FBetFont->SetFileName(fonts + std::string(art.bet_font) + ".bmp");
        FBetFont->FAlignment = TDigitFont::faCentre;
    }
    FPanelFont = std::make_unique<TDigitFont>(this);
    FPanelFont->SetFileName(fonts + "BackFont.bmp");
    FPanelFont->FAlignment = TDigitFont::faRight;
    FSpinSpeed = config.motion.speed;

    // The double-up and the bonus: the game's own, else stand-ins that hand back at once.
    FDouble = parts.double_up ? parts.double_up(*this) : std::make_unique<TInstantDouble>(this, FMath.get());
    FBonus = parts.bonus ? parts.bonus(*this) : std::make_unique<TInstantBonus>(this, FMath.get());
    FDouble->OnFinish = [this] { DoubleEnded(); };
    FBonus->OnFinish = [this] { BonusEnded(); };

    if (art.bottom_message)
        FBottomMessage = parts.bottom_message
                             ? parts.bottom_message(*this)
                             : std::make_unique<TBottomMessage>(this, FMath.get(), config.prefix, config.message);
    if (!art.win_caption.empty())
        FWinCaption = NewPicture(this, graphics + std::string(art.win_caption) + ".bmp", false);
    FHelp = parts.help ? parts.help(*this) : std::make_unique<THelp>(this, config.prefix, config.help);
    FHelp->OnFinish = [this] { HelpEnded(); };
    FLockPicture = NewPicture(this, graphics + "Init.bmp", false);
    FCreditPicture = NewPicture(this, graphics + "Credit.bmp", false);
    FStartTimer = NewTimer(this, t.start, [this](TTimer* s) { StartTimer(s); });
    if (config.high_bet_picture) FHighBet = NewPicture(this, graphics + "FireBlwr.bmp", true);
    for (int i = 0; i < config.overlay_count; ++i)
        FOverlays.push_back(NewPicture(this, graphics + "Butts\\" + std::to_string(i) + ".bmp", true));

    FIconPicture = NewPicture(this, graphics + "MultIcon.bmp", false);
    FIconPicture->FPersistent = true;
    FIconGreyPicture = NewPicture(this, graphics + "MultIconGrey.bmp", false);
    FIconGreyPicture->FPersistent = true;
    SetIcon(FIconPicture.get());
    SetIconGrey(FIconGreyPicture.get());

    // The table has to be built before the lookups by name below. Run yields the first index of a
    // numbered row of sounds, and PlayHold and ShowPrizeLine add their offset to it.
    FSoundTable = std::make_unique<TSoundTable>(this, config.prefix, config.sounds);
    const SoundRoles& roles = config.roles;
    FToneSound = FSoundTable->Run(roles.prize_line, roles.prize_lines);
    // Without a hold name FHoldSound keeps its initial value; PlayHold plays nothing when that
    // index is negative.
    if (!roles.hold.empty()) FHoldSound = FSoundTable->Run(roles.hold, 5);
    FCreditSound = FSoundTable->Index("Credit");
    FBetSound = FSoundTable->Index("Bet");
    FRotateSound = FSoundTable->Index(roles.rotate);
    DXApplication->FSounds->Item(FRotateSound).SetLooped(roles.rotate_looped);
    FStopSound = FSoundTable->Index("Stop");
    FMoneySound = FSoundTable->Index("Money");
    FIntroSound = FSoundTable->Index(roles.intro);

    OnStart = [this] { StartGame(); };
    OnActivate = [this] { ActivateGame(); };
    BuildButtons();
}

TSlotGame::~TSlotGame() = default;

// Second half of the setup, to be called once the constructor is done. The reels are given a
// screen from FMath before ToIdle, so the first idle picture has symbols to show.
void TSlotGame::Finish() {
    Randomize();
    TSpinResult initial;
    FMath->InitialScreen(initial);
    FReels->SetVisible(initial.Screen);
    SetBet(1);
    SetLines(1);
    ToIdle();
}

// ---- Module hooks --------------------------------------------------------------------------------

void TSlotGame::StartGame() {
    // A win left pending is recovered before the variables are stored, so the stored state already
    // includes the result of the recovery.
    FMath->RecoverPendingWin();
    StoreVariables();
    Activate();
    FDirty = true;
}

void TSlotGame::ActivateGame() {
    DXApplication->SetDisplayMode(config_.width, config_.height);
    // EndDemo comes before LoadVariables: it puts back the bet and lines saved at the start of a
    // demonstration, and in the other order those would overwrite the values just loaded.
    EndDemo();
    LoadVariables();
    ToIdle();
}

void TSlotGame::ExitToSelector() {
    // Stored while FDemo still has its value, because StoreVariables uses it to choose between the
    // current and the saved bet and lines.
    StoreVariables();
    Deactivate();
}

void TSlotGame::StoreVariables() {
    FMath->StoreVariables();
    if (TCommonVariables* v = FMath->SharedVariables()) {
        // A demonstration's maximum bet is not the player's: carry the lines and bet it saved.
        v->FLines = FDemo ? FSavedLines : FLines;
        v->FBet = FDemo ? FSavedBet : FBet;
    }
}

void TSlotGame::LoadVariables() {
    FMath->LoadVariables();
    if (TCommonVariables* v = FMath->SharedVariables()) {
        // Shared values may come from a game with other limits. With nine lines here, a stored 20
        // becomes 9 and a stored 0 becomes 1; FitBet then adjusts the pair to the credit, provided
        // the state is idle.
        FLines = std::clamp(v->FLines, 1, config_.lines.count);
        FBet = std::max(v->FBet, 1);
    }
    FitBet();
    FMath->AttachIO();
}

// ---- Keys ------------------------------------------------------------------------------------------

void TSlotGame::BuildButtons() {
    // Each rule ties a key to one state, which gives Start three meanings: spin in idle, take the
    // win in gsTakeOrRisk, and cut the counting short in gsCountUp.
    FButtons = {
        {kStart, gsIdle, [this] { StartPressed(); }},
        {kLines, gsIdle, [this] { NextLines(); }},
        {kBet, gsIdle, [this] { NextBet(); }},
        {kHelp, gsIdle, [this] { ShowHelp(); }},
        {kExit, gsIdle, [this] { ExitToSelector(); }},
        {kStart, gsTakeOrRisk, [this] { TakeWin(); }},
        {kDouble, gsTakeOrRisk, [this] { StartDouble(); }},
        {kStart, gsCountUp, [this] { FinishCountUp(); }},
    };
    for (int k = 0; k < 5; ++k) {
        // k is captured by value, since the action runs long after the loop has ended.
        FButtons.push_back({static_cast<uint16_t>(kHold1 + k), gsIdle, [this, k] {
                                SetLines(config_.lines.hold[static_cast<size_t>(k)]);
                                PlayHold(k);
                            }});
    }
}

void TSlotGame::KeyDown(uint16_t key) {
    if (!FFocused) return;
    if (FDemo) {
        // A demonstration ignores every key but Exit, which works in any state.
        if (key == kExit) ExitToSelector();
        return;
    }
    // The search must end with the first match, because an action can change FState. After TakeWin
    // the state is gsCountUp, and going on would let the same press of Start match the next rule
    // and finish the count at once.
    for (const TButtonRule& rule : FButtons) {
        if (rule.key == key && rule.state == FState) {
            rule.action();
            return;
        }
    }
}

// ---- Bet and lines ---------------------------------------------------------------------------------

TBetLimits TSlotGame::Limits() const { return {config_.lines.count, FMath->MinBet(), FMath->MaxBet()}; }

// Takes over a pair already worked out by the bet rules without checking it again; FitBet and
// ClampBetToMin end here.
void TSlotGame::Apply(const TBetLines& v) {
    FLines = v.lines;
    FBet = v.bet;
    FDirty = true;
}

void TSlotGame::PlayHold(int k) {
    if (FHoldSound >= 0) TSoundTable::Play(FHoldSound + k);
}

void TSlotGame::SetMessage(uint8_t kind) {
    if (FBottomMessage) FBottomMessage->SetKind(kind);
}

// Shows the lines at once. With timer_hides the timer is then started to take them away again;
// without it the timer stays off and the lines remain until StartSpin clears FShowLines.
void TSlotGame::ShowPlayedLines() {
    FShowLines = true;
    FLinesTimer->SetEnabled(false);
    if (config_.lines.timer_hides) FLinesTimer->SetEnabled(true);
}

void TSlotGame::SetLines(int32_t n) {
    FLines = n;
    // A demonstration plays with maximum bet and lines while the credit may be zero, so fitting
    // them to the credit is left out there, as in SetBet.
    if (!FDemo) FitBet();
    FDirty = true;
    ShowPlayedLines();
}

void TSlotGame::SetBet(int32_t n) {
    FBet = n;
    if (!FDemo) FitBet();
    FDirty = true;
}

void TSlotGame::NextLines() {
    FLines = slot::NextLines(Current(), FMath->FCredit, Limits());
    FitBet();
    if (config_.roles.lines_key) PlayHold(0);
    FDirty = true;
    ShowPlayedLines();
}

void TSlotGame::NextBet() {
    SetBet(slot::NextBet(Current(), FMath->FCredit, Limits()));
    FitBet();
    TSoundTable::Play(FBetSound);
    FDirty = true;
}

void TSlotGame::FitBet() {
    // Bet and lines change here in idle only, so a call made during a round cannot alter the stake
    // that LineWin and the panel still use.
    if (FState != gsIdle || FDemo) return;
    TBetLines v = Current();
    slot::FitBet(v, FMath->FCredit, Limits());
    Apply(v);
}

// Unlike FitBet this works in every state, so money that arrives outside idle also brings the bet
// up to the rules' minimum.
void TSlotGame::ClampBetToMin() {
    TBetLines v = Current();
    slot::ClampBetToMin(v, FMath->FCredit, Limits());
    Apply(v);
}

// ---- Money -----------------------------------------------------------------------------------------

void TSlotGame::OnCredit(int32_t count) {
    // The demonstration ends before the credit is added: that turns the sounds back on for the
    // credit sound and restores the player's bet before it is clamped. EndDemo's ToIdle may start
    // the demonstration timer while the credit is still zero; DemoTimer looks at the credit again
    // when it fires.
    if (FDemo) EndDemo();
    TSoundTable::Play(FCreditSound);
    FMath->AddCredit(count);
    ClampBetToMin();
    FDirty = true;
    // During a round the call waits: ToIdle tests the same limit once the round is over.
    if (FMath->CreditLimitReached() && FState == gsIdle) CallAttendant();
}

void TSlotGame::OnCashOut() {
    // Paying out is limited to idle and gsAttendant, so credit cannot leave in the middle of a
    // round. An empty credit is ignored.
    if (FState != gsIdle && FState != gsAttendant) return;
    if (FMath->FCredit <= 0) return;
    FMath->Payout();
    ToIdle();
}

// ---- The round -------------------------------------------------------------------------------------

void TSlotGame::SetState(TGameState state) {
    FState = state;
    OnStateSet(state);
}

// Returns false after locking the game, so callers must not set another state afterwards. Where it
// stands last in a method, a lock also stops the timers that method has just started.
bool TSlotGame::CheckPlayable() {
    if (FMath->IsPlayable()) return true;
    Lock();
    return false;
}

// The common way back to idle. The old state is kept first because ShowsInfo needs to know where
// the game came from, and SetState would overwrite it.
void TSlotGame::ToIdle() {
    const TGameState from = FState;
    TakeFocus();
    if (!CheckPlayable()) return;
    FLinesTimer->SetEnabled(true);
    if (ShowsInfo(TInfoMoment::imIdle, from)) SetMessage(bmInfo);
    FDemoTimer->SetEnabled(false);
    SetState(gsIdle);
    if (FMath->FCredit <= 0) {
        // With no credit the wait for a demonstration begins. Between two demonstrations FDemo is
        // still true and the shorter pause applies: 100 ticks against 500 with the default timers.
        FDemoTimer->FInterval = FDemo ? config_.timers.demo_in_demo : config_.timers.demo;
        FDemoTimer->SetEnabled(true);
    }
    OnIdle();
    FDirty = true;
    if (FMath->CreditLimitReached() && !FDemo) CallAttendant();
}

// The button table has no rule for gsAttendant, so its keys do nothing here. OnCashOut accepts the
// state and returns to idle, where ToIdle calls the attendant again if the limit is still reached.
void TSlotGame::CallAttendant() {
    SetMessage(bmCallAttendant);
    OnAttendant();
    SetState(gsAttendant);
    FDirty = true;
}

void TSlotGame::Lock() {
    StopTimers();
    SetState(gsLocked);
    FDirty = true;
}

// Stops the timers that drive a round. FDemoTimer and FCheckTimer are not in the list: the first
// tests its conditions when it fires, and the second goes on watching the machine.
void TSlotGame::StopTimers() {
    for (TTimer* timer : {FLinesTimer.get(), FSpinTimer.get(), FResultTimer.get(), FPrizeLineTimer.get(),
                          FCount->FTimer.get(), FBlinkTimer.get(), FAutoDoubleTimer.get(), FStartTimer.get()}) {
        timer->SetEnabled(false);
    }
    OnTimersStopped();
}

void TSlotGame::StartPressed() {
    if (!CheckPlayable()) return;
    // Lines and bet are settled before they are copied to FMath, because TotalBet is compared with
    // the credit right after. A player whose credit is below the total stays in idle; a
    // demonstration spins even with no credit.
    if (FDemo) {
        SetBet(FMath->MaxBet());
        SetLines(config_.lines.count);
    } else if (FMath->FCredit > 0) {
        FitBet();
    }
    FMath->FPlayedLines = FLines;
    FMath->FLineBet = FBet;
    if (FMath->FCredit >= FMath->TotalBet() || FDemo) {
        if (ShowsInfo(TInfoMoment::imStartAccepted, FState)) SetMessage(bmInfo);
        // A game without a start delay spins at once.
        if (config_.timers.start <= 0) {
            StartSpin();
            return;
        }
        SetState(gsStarting);
        FStartTimer->SetEnabled(true);
    }
}

void TSlotGame::StartTimer(TTimer* sender) {
    sender->SetEnabled(false);
    // The state is tested again since the game may have left gsStarting during the delay.
    if (FState == gsStarting) StartSpin();
}

void TSlotGame::StartSpin() {
    OnSpinStarted();
    TSoundTable::Play(FRotateSound);
    // The result is decided here, before a reel moves; the reels receive the finished screen and
    // their motion only leads up to it.
    FMath->Spin();
    FShowLines = false;
    FSpinSpeed = config_.motion.speed;
    FReels->LoadResult(FMath->Screen(), FSpinSpeed);
    SetState(gsSpinning);
    FSpinTimer->SetEnabled(true);
    OnReelsStarted();
}

void TSlotGame::SpinTick() {
    // The speed goes in and comes back because SpinStep may slow it down. If this step settles the
    // last reel, OnAllSettled has already led to ReelsStopped and another state, so the rest is
    // skipped.
    FSpinSpeed = FReels->SpinStep(FSpinSpeed);
    if (FState != gsSpinning) return;
    FDirty = true;
    if (config_.motion.draw_every_step) Redraw(false);
}

// The win of the i-th winning entry, not of line i: a multiplier of 20 at a bet of 5 on the line
// gives 100.
int32_t TSlotGame::LineWin(int i) const { return FMath->PayEntry(FMath->WinEntry(i)).Multiplier * FBet; }

void TSlotGame::ReelsStopped() {
    FSpinTimer->SetEnabled(false);
    if (ShowsInfo(TInfoMoment::imReelsStopped, FState)) SetMessage(bmInfo);
    SetState(gsReelsStopped);
    // The round is saved as soon as the reels stand, before any prize is shown or the result timer
    // started.
    FMath->SaveRound();
    FResultTimer->FInterval = config_.timers.result;
    if (FMath->HasFlag(rfLineWin) && FMath->FWinCount > 0) {
        if (FBottomMessage) {
            // The first prize line is announced during the pause already. WinLine counts from 0
            // and the message from 1, hence the + 1.
            FBottomMessage->FLineWin = LineWin(0);
            FBottomMessage->FLineNumber = FMath->WinLine(0) + 1;
        }
        SetMessage(bmPrizeLine);
        // A round with line wins gets the longer pause, by default 20 ticks instead of 4, before
        // DispatchResult goes on.
        FResultTimer->FInterval = config_.timers.result_with_lines;
    }
    FResultTimer->SetEnabled(true);
    FDirty = true;
    CheckPlayable();
}

void TSlotGame::ResultTimer(TTimer* sender) {
    sender->SetEnabled(false);
    DispatchResult();
}

// Line wins come first. If the round also has a bonus, it follows from PrizeLineTimer after the
// last prize line; a bonus alone starts here.
void TSlotGame::DispatchResult() {
    if (FMath->HasFlag(rfLineWin) && FMath->FWinCount > 0) {
        ShowPrizeLines();
    } else if (!StartFeatures()) {
        ToIdle();
    }
}

// Returns true when a feature has taken over the round, in which case the caller must not present
// the win or go to idle.
bool TSlotGame::StartFeatures() {
    if (!FMath->HasFlag(rfBonus)) return false;
    BonusIntro();
    return true;
}

void TSlotGame::ShowPrizeLines() {
    FPrizeIndex = 0;
    SetState(gsPrizeLines);
    ShowPrizeLine();
}

void TSlotGame::ShowPrizeLine() {
    OnPrizeLine(FPrizeIndex);
    if (config_.roles.prize_line_by_number) {
        TSoundTable::Play(FToneSound +
                          std::clamp(FMath->WinLine(FPrizeIndex), 0, config_.roles.prize_lines - 1));
    } else {
        TSoundTable::Play(FToneSound + std::min(FPrizeIndex, config_.roles.prize_lines - 1));
    }
    if (FBottomMessage) {
        FBottomMessage->FLineWin = LineWin(FPrizeIndex);
        FBottomMessage->FLineNumber = FMath->WinLine(FPrizeIndex) + 1;
    }
    SetMessage(bmPrizeLine);
    FDirty = true;
    FPrizeLineTimer->SetEnabled(true);
}

void TSlotGame::PrizeLineTimer(TTimer* sender) {
    sender->SetEnabled(false);
    ++FPrizeIndex;
    // The timer turned itself off above and ShowPrizeLine starts it for the next line. With two
    // wins the index goes 0, 1 and then 2, which ends the row.
    if (FPrizeIndex < FMath->FWinCount) {
        ShowPrizeLine();
        return;
    }
    OnPrizeLinesEnd();
    if (!StartFeatures()) PresentWin();
}

// Decides what happens to the win. Nothing won goes to idle, a demonstration heads for the
// double-up by itself, a win at the doubling limit is collected at once, and otherwise the player
// chooses.
void TSlotGame::PresentWin() {
    if (FMath->FWin <= 0) {
        ToIdle();
    } else if (FDemo && config_.timers.auto_double <= 0) {
        // No pause before a demonstration's double-up: it starts at once.
        StartDouble();
        return;
    } else if (FDemo) {
        FBlinkTimer->SetEnabled(true);
        FBlinkPhase = true;
        SetState(gsTakeOrRisk);
        FAutoDoubleTimer->SetEnabled(true);
    } else if (FMath->DoubleLimitReached()) {
        TakeWin();
    } else {
        FBlinkTimer->SetEnabled(true);
        FBlinkPhase = true;
        SetMessage(bmTakeRisk);
        SetState(gsTakeOrRisk);
    }
    FDirty = true;
}

void TSlotGame::BlinkTimer(TTimer* sender) {
    // The timer ends itself when it finds the state left, so the ways out of gsTakeOrRisk need not
    // stop it.
    if (FState != gsTakeOrRisk) {
        sender->SetEnabled(false);
        return;
    }
    FBlinkPhase = !FBlinkPhase;
    FDirty = true;
}

void TSlotGame::AutoDoubleTimer(TTimer* sender) {
    sender->SetEnabled(false);
    if (FDemo && FState == gsTakeOrRisk) StartDouble();
}

void TSlotGame::TakeWin() {
    // Read before CollectWin, so the count-up runs over the amount won whatever CollectWin leaves
    // in FWin.
    const int32_t win = FMath->FWin;
    FMath->CollectWin();
    CountUp(win);
}

void TSlotGame::CountUp(int32_t amount) {
    FCount->Start(amount);
    SetState(gsCountUp);
    FDirty = true;
    CheckPlayable();
}

void TSlotGame::FinishCountUp() { FCount->Finish(); }

void TSlotGame::StartDouble() {
    FDouble->Begin(FDemo);
}

// A key remembered by a part that ran during the demonstration takes the place of the next step.
// The callers take the focus first, because KeyDown drops keys without it.
void TSlotGame::ReplayOr(uint16_t key, const std::function<void()>& otherwise) {
    if (key != 0) {
        KeyDown(key);
    } else {
        otherwise();
    }
}

void TSlotGame::DoubleEnded() {
    OnFeatureEnded();
    TakeFocus();
    if (FDemo) {
        // In a demonstration the bonus follows the double-up directly, without the intro; for a
        // player the double-up ends the round.
        ReplayOr(FDouble->FRememberedKey, [this] { StartBonus(); });
    } else {
        ToIdle();
    }
    // A replayed Exit may have deactivated the game, so the check is made only while it is active
    // and not yet locked.
    if (FActive && FState != gsLocked) CheckPlayable();
}

void TSlotGame::BonusIntro() {
    OnBonusIntro();
    FBonusAnim->FFirstFrame = 0;
    FBonusAnim->FLastFrame = -1;
    // The direction is set anew because an alternating intro may have ended a round playing
    // backward.
    FBonusAnim->FForward = true;
    FIntroRuns = 0;
    FBonusAnim->Rewind();
    FBonusAnim->SetPlaying(true);
    TSoundTable::Play(FIntroSound);
    SetState(gsBonusIntro);
    FDirty = true;
}

void TSlotGame::IntroEnded() {
    if (FState != gsBonusIntro) return;
    ++FIntroRuns;
    // With two runs the first end counts to 1 and plays again, backward if alternate is set; the
    // second counts to 2 and starts the bonus.
    if (FIntroRuns < config_.intro.runs) {
        if (config_.intro.alternate) FBonusAnim->FForward = !FBonusAnim->FForward;
        FBonusAnim->Rewind();
        FBonusAnim->SetPlaying(true);
        return;
    }
    OnBonusIntroEnded();
    StartBonus();
}

void TSlotGame::StartBonus() { FBonus->Begin(FDemo); }

void TSlotGame::BonusEnded() {
    OnFeatureEnded();
    TakeFocus();
    if (FDemo) {
        ReplayOr(FBonus->FRememberedKey, [this] {
            // What a demonstration does next after the bonus: back to idle when it is meant for
            // doubling only, otherwise on to the help pages.
            if (config_.demo_double_only) {
                ToIdle();
            } else {
                ShowHelp();
            }
        });
    } else {
        CountUp(FBonus->TotalPrize());
    }
    if (FActive && FState != gsLocked) CheckPlayable();
}

void TSlotGame::ShowHelp() { FHelp->Begin(FDemo); }

void TSlotGame::HelpEnded() {
    TakeFocus();
    if (FDemo && FHelp->FRememberedKey != 0) {
        KeyDown(FHelp->FRememberedKey);
    } else {
        ToIdle();
    }
}

// ---- Demonstration ---------------------------------------------------------------------------------

void TSlotGame::DemoTimer(TTimer* sender) {
    sender->SetEnabled(false);
    // Time has passed since ToIdle started the timer, so credit, state and focus are tested again
    // before a demonstration begins.
    if (FMath->FCredit < 1 && FState == gsIdle && FFocused) StartDemo();
}

void TSlotGame::StartDemo() {
    StopTimers();
    // Saved on the first demonstration of a chain only. FDemo stays true through the idle pauses
    // in between, and saving again would replace the player's bet, lines and screen with those of
    // the demonstration.
    if (!FDemo) {
        FSavedScreen = FReels->Visible();
        FSavedBet = FBet;
        FSavedLines = FLines;
    }
    FDemo = true;
    DXApplication->FSounds->SetEnabled(false);
    PlayDemo();
}

void TSlotGame::PlayDemo() {
    // With demo_alternates a spin sets FDemoTurn, so the next call shows the help and clears it,
    // and the one after that spins again.
    if (config_.demo_alternates && FDemoTurn) {
        FDemoTurn = false;
        ShowHelp();
        return;
    }
    FDemoTurn = config_.demo_alternates;
    // Set before StartPressed, so FMath is already in demonstration mode when it checks and plays
    // the round.
    FMath->FDemoMode = true;
    StartPressed();
}

// Also used when no demonstration runs: then it stops the round's timers, turns the sounds on and
// calls the hook, but leaves bet, lines and state alone.
void TSlotGame::EndDemo() {
    StopTimers();
    DXApplication->FSounds->SetEnabled(true);
    OnDemoEnded();
    if (!FDemo) return;
    // FDemo is still true here, so the saved bet and lines return unchanged instead of being
    // fitted to the credit. It is cleared just before ToIdle, which thereby uses the normal
    // demonstration delay.
    SetBet(FSavedBet);
    SetLines(FSavedLines);
    FMath->ClearWin();
    FMath->FDemoMode = false;
    FReels->SetVisible(FSavedScreen);
    FReels->StopAll();
    FSpinSpeed = config_.motion.speed;
    FDemo = false;
    ToIdle();
}

void TSlotGame::CheckTimer() {
    if (FMath->IsPlayable()) return;
    // The double-up, bonus or help may hold the focus, so it is taken back before the lock.
    if (!FFocused) TakeFocus();
    Lock();
}

// ---- Drawing ---------------------------------------------------------------------------------------

void TSlotGame::Redraw(bool full) {
    if (!full && !FDirty) return;
    // Cleared before drawing, so a change reported while drawing leads to another frame.
    FDirty = false;
    if (FState == gsLocked) {
        DrawLockScreen();
    } else {
        DrawScreen();
    }
    DXApplication->Flip();
}

void TSlotGame::DrawPicture(TDXBitmap& picture, Point at) { DrawAt(picture, at.x, at.y); }

void TSlotGame::DrawLockScreen() {
    if (SDL_Surface* screen = DXApplication->BackBuffer()) SDL_FillRect(screen, nullptr, 0);
    DrawPicture(*FLockPicture, config_.panel.lock);
    if (FMath->FCredit > max_shown_credit) DrawPicture(*FCreditPicture, config_.panel.overflow);
}

void TSlotGame::DrawScreen() {
    DrawBackground();
    FReels->Draw(FSymbols);
    DrawBonusSymbols();
    DrawOverlays();
    DrawNumbers();
    DrawLinePictures();
    DrawLineLamps();
    DrawCharacter();
    if (FBottomMessage) FBottomMessage->Draw();
    DrawHighBet();
}

void TSlotGame::DrawBackground() { DrawPicture(*FBackground, {0, 0}); }

void TSlotGame::DrawBonusSymbols() {
    if (FState == gsBonusIntro) DrawOverSymbols(*FBonusAnim, FMath->FBonusSymbol);
}

void TSlotGame::DrawOverSymbols(TDXAnim& anim, int32_t symbol) {
    const ReelGeometry& g = config_.reels;
    for (int r = 0; r < math::row_count; ++r) {
        for (int j = 0; j < math::reel_count; ++j) {
            // The cells come from the drawn result in FMath, not from the reel pictures. With the
            // default geometry row 1 of reel 2 is drawn at x 48 + 112 * 2 = 272, y 64 + 112 = 176.
            if (FMath->Screen()[math::Cell(r, j)] == symbol) DrawAt(anim, g.x0 + g.dx * j, g.y + g.cell_h * r);
        }
    }
}

void TSlotGame::DrawOverlays() {
    for (size_t i = 0; i < FOverlays.size(); ++i) DrawPicture(*FOverlays[i], config_.panel.overlays[i]);
}

void TSlotGame::DrawNumbers() {
    const PanelLayout& p = config_.panel;
    // A demonstration shows neither bet, lines nor win, as those numbers are not the player's; the
    // credit below is drawn in both cases.
    if (!FDemo) {
        if (FBetFont) {
            FBetFont->DrawNumber(p.bet_left.x, p.bet_left.y, FBet);
            FBetFont->DrawNumber(p.bet_right.x, p.bet_right.y, FBet);
        }
        FPanelFont->DrawNumber(p.total.x, p.total.y, static_cast<int64_t>(FLines) * FBet);
        if (FState == gsIdle || FState == gsStarting || FState == gsSpinning || FState == gsReelsStopped)
            FPanelFont->DrawNumber(p.lines.x, p.lines.y, FLines);
        if (FState == gsPrizeLines) {
            // The win grows with the lines shown: wins of 20 and 50 read 20 first and then 70.
            int64_t sum = 0;
            for (int i = 0; i <= FPrizeIndex && i < FMath->FWinCount; ++i) sum += LineWin(i);
            FPanelFont->DrawNumber(p.win.x, p.win.y, sum);
        } else if (FState == gsBonusIntro || FState == gsTakeOrRisk) {
            FPanelFont->DrawNumber(p.win.x, p.win.y, FMath->FWin);
        } else if (FState == gsCountUp) {
            FPanelFont->DrawNumber(p.win.x, p.win.y, FCount->FRemaining);
        }
    }
    int64_t credit = FMath->FCredit;
    // The credit already contains the collected win, so the part not yet counted is taken off:
    // credit 150 with 20 remaining shows 130, and the two numbers move against each other until
    // the count ends.
    if (FState == gsCountUp && !FDemo) credit -= FCount->FRemaining;
    FPanelFont->DrawNumber(p.credit.x, p.credit.y, std::max<int64_t>(credit, 0));
    if (FWinCaption &&
        (FState == gsPrizeLines || FState == gsBonusIntro || FState == gsTakeOrRisk || FState == gsCountUp))
        DrawPicture(*FWinCaption, p.caption);
}

void TSlotGame::DrawWinLines(int count) {
    const LinesConfig& l = config_.lines;
    for (int i = 0; i < count && i < FMath->FWinCount; ++i) {
        const int line = FMath->WinLine(i);
        if (line < 0 || line >= l.count) continue;
        DrawPicture(*FWinLinePictures[static_cast<size_t>(line)], {l.picture_x, l.win_y[static_cast<size_t>(line)]});
    }
}

void TSlotGame::DrawLinePictures() {
    const LinesConfig& l = config_.lines;
    switch (FState) {
        case gsIdle:
            if (!FShowLines) break;
            for (int line = 0; line < FLines && line < l.count; ++line)
                DrawPicture(*FSelectionLinePictures[static_cast<size_t>(line)],
                            {l.picture_x, l.selection_y[static_cast<size_t>(line)]});
            break;
        case gsPrizeLines:
            // Lines already shown stay on screen while the next ones join them, so index 2 draws
            // three pictures.
            DrawWinLines(FPrizeIndex + 1);
            break;
        case gsBonusIntro:
        case gsTakeOrRisk:
            DrawWinLines(FMath->FWinCount);
            break;
        default: break;
    }
}

void TSlotGame::DrawLineLamps() {
    if (FState == gsAttendant || FState == gsLocked || FState == gsMultiply) return;
    // Without credit the lamps are off in idle.
    if (FState == gsIdle && FMath->FCredit <= 0) return;
    const LinesConfig& l = config_.lines;
    std::vector<bool> dark(static_cast<size_t>(l.count), false);
    // In one of the two blink phases the winning lines' lamps are left out, which makes them flash
    // while the player decides; a demonstration keeps them lit.
    if (FState == gsTakeOrRisk && FBlinkPhase && !FDemo) {
        for (int i = 0; i < FMath->FWinCount; ++i) {
            const int line = FMath->WinLine(i);
            if (line >= 0 && line < l.count) dark[static_cast<size_t>(line)] = true;
        }
    }
    // A single animation object draws the lamps in turn, so its frame range and place are set anew
    // before each one.
    auto lamp = [this](int frame, int x, int y) {
        FLineLamps->FFirstFrame = frame;
        FLineLamps->FLastFrame = -1;
        FLineLamps->FForward = true;
        FLineLamps->Rewind();
        FLineLamps->X = x;
        FLineLamps->Y = y;
        FLineLamps->Draw();
    };
    for (int line = 0; line < FLines && line < l.count; ++line) {
        if (dark[static_cast<size_t>(line)]) continue;
        const int y = l.lamp_y[static_cast<size_t>(line)];
        if (!l.lamp_x.empty()) {
            lamp(line, l.lamp_x[static_cast<size_t>(line)], y);
            continue;
        }
        // With nine lines, line index 0 uses frame 0 on the left and frame 9 on the right, and
        // index 8 uses frames 8 and 17.
        lamp(line, l.lamp_left_x, y);
        lamp(line + l.count, l.lamp_right_x, y);
    }
}

void TSlotGame::DrawHighBet() {
    if (!FHighBet) return;
    // The current lines and bet are copied to FMath first, so the indicator follows the choice on
    // the panel before Start is pressed. Drawing therefore writes to FMath here.
    FMath->FPlayedLines = FLines;
    FMath->FLineBet = FBet;
    if (FMath->IsHighBet()) DrawPicture(*FHighBet, config_.panel.high_bet);
}

}  // namespace slot
