/*
 * Plays the double-up, in which the player risks a win on one of the cards laid beside the
 * dealer's. FState carries the round: Deal waits for the dealer's card, DealerShown allows a
 * choice, Pick settles it in the math, and StepTimer reveals the result in timed steps. A win or
 * tie then deals again; a loss or a demonstration ends in Finish. Start leads there too, by way of
 * Take and the count-up. CloseTimer is the last step: it collects the win and hands control back
 * through OnFinish. The math decides cards and amounts, and the screen shows copies that may lag
 * behind it.
 */
#include "games/slot/DoubleUp.h"

#include <SDL2/SDL_surface.h>

#include <string>

#include "games/slot/BottomMessage.h"
#include "games/slot/Objects.h"
#include "games/slot/SlotGame.h"
#include "games/slot/SoundTable.h"
#include "math/BaseMath.h"
#include "math/Random.h"

namespace slot {

namespace {
std::unique_ptr<TTimer> NewTimer(TGameModule* module, int32_t interval, std::function<void()> fire) {
    auto timer = std::make_unique<TTimer>(module);
    timer->FInterval = interval;
    timer->OnTimer = [fire = std::move(fire)](TTimer*) { fire(); };
    return timer;
}

void Place(TDXBitmap& picture, Point at) { DrawAt(picture, at.x, at.y); }
}  // namespace

// ---- TCard -------------------------------------------------------------------------------------

void TCard::Set(int32_t value, int32_t suit) {
    // The joker is the highest value accepted, hence the + 1. Both checks come before the
    // assignments, so a refused call leaves the card unchanged.
    CheckIndex(value - kFirstCardValue, kJoker - kFirstCardValue + 1, "double-up card value");
    CheckIndex(suit, kSuits, "double-up card suit");
    FValue = value;
    FSuit = suit;
}

void TCard::Draw() {
    if (FOwner) FOwner->DrawCard(*this);
}

// ---- TCards ------------------------------------------------------------------------------------

TCards::TCards(TGameModule* module, std::string_view prefix, const DoubleConfig& config) : TDXObject(module) {
    const std::string folder = std::string(prefix) + "\\Graphics\\Double\\Cards\\";
    for (int suit = 0; suit < kSuits && config.card_faces; ++suit) {
        for (int value = kFirstCardValue; value < kJoker; ++value) {
            // Thirteen faces per suit lie in a row: suit 2 with a value two above the first goes
            // to slot 2 * 13 + 2 = 28, from file 2\2.bmp. Face must use the same formula.
            FFaces[static_cast<size_t>(suit * 13 + value - kFirstCardValue)] = NewPicture(
                module,
                folder + std::to_string(suit) + "\\" + std::to_string(value - kFirstCardValue) + ".bmp",
                config.cards_transparent);
        }
    }
    if (config.card_faces) FJoker = NewPicture(module, folder + "Joker.bmp", config.cards_transparent);
    for (int i = 0; i < count; ++i) {
        TCard& card = FCards[static_cast<size_t>(i)];
        card.FOwner = this;
        // Card 0 is the dealer's and has its own place; the others stand in a row. With card_x0
        // 100 and card_dx 120, card 3 is at 340.
        card.X = i == 0 ? config.dealer.x : config.card_x0 + config.card_dx * (i - 1);
        card.Y = i == 0 ? config.dealer.y : config.card_y;
    }
    // Runs once per deal: the timer stops itself first, and a cancelled deal opens nothing and
    // tells nobody. The card is open before OnDealt, so the listener finds it showing.
    FDealTimer = NewTimer(module, config.deal, [this] {
        FDealTimer->SetEnabled(false);
        if (FCancelled) return;
        FCards[0].FOpen = true;
        if (OnChange) OnChange();
        if (OnDealt) OnDealt();
    });
}

TCard& TCards::Card(int i) {
    CheckIndex(i, count, "double-up card");
    return FCards[static_cast<size_t>(i)];
}

TDXBitmap& TCards::Face(int32_t value, int32_t suit) {
    // The joker is loaded together with the other faces, so its absence means that none were
    // loaded.
    if (!FJoker) throw EGameError("double-up: this game draws no standard card faces");
    if (value == kJoker) return *FJoker;
    CheckIndex(value - kFirstCardValue, 13, "double-up card value");
    CheckIndex(suit, kSuits, "double-up card suit");
    return *FFaces[static_cast<size_t>(suit * 13 + value - kFirstCardValue)];
}

void TCards::StartDeal() {
    FCards[0].FOpen = false;
    FDealTimer->SetEnabled(true);
    // Cleared here, or an earlier CancelDeal would keep this deal from opening the dealer's card.
    FCancelled = false;
    if (OnChange) OnChange();
}

void TCards::CancelDeal() {
    FCancelled = true;
    FDealTimer->SetEnabled(false);
}

void TCards::OpenAll() {
    for (TCard& card : FCards) card.FOpen = true;
    if (OnChange) OnChange();
}

void TCards::Draw() {
    for (TCard& card : FCards) card.Draw();
}

void TCards::DrawCard(TCard& card) {
    // A closed card draws nothing, which leaves the background visible in its place.
    if (!card.FOpen) return;
    Place(Face(card.FValue, card.FSuit), {card.X, card.Y});
}

// ---- TDoubleUp ---------------------------------------------------------------------------------

TDoubleUp::TDoubleUp(TSlotGame& game, const DoubleConfig& config, std::unique_ptr<TCards> cards)
    : TFeature(&game), FMath(&game.Math()), game_(game), config_(config) {
    const std::string prefix(game.Config().prefix);
    const std::string folder = prefix + "\\Graphics\\Double\\";
    FAutoPickTimer = NewTimer(&game, config.auto_pick, [this] { AutoPickTimer(); });
    FStepTimer = NewTimer(&game, config.picked, [this] { StepTimer(); });
    FCount = std::make_unique<TCountUp>(&game);
    FCount->OnStep = [this] { PlaySound(config_.money_sound); };
    FCount->OnDone = [this] { Finish(); };
    FCount->OnChange = [this] { FDirty = true; };
    FCloseTimer = NewTimer(&game, config.close, [this] { CloseTimer(); });
    FBackground = NewPicture(&game, folder + "back.bmp", false);
    FPanelFont = std::make_unique<TDigitFont>(&game);
    FPanelFont->SetFileName(prefix + "\\Fonts\\DblFont.bmp");
    FPanelFont->FAlignment = TDigitFont::faRight;
    // Takes over the game's own card set if one is given, else builds the standard one. The two
    // events are set afterwards, replacing whatever handlers a given set had.
    FCards = cards ? std::move(cards) : std::make_unique<TCards>(&game, game.Config().prefix, config);
    FCards->OnChange = [this] { FDirty = true; };
    FCards->OnDealt = [this] { DealerShown(); };
    if (config.show_risk_step) {
        FRiskStepFont = std::make_unique<TDigitFont>(&game);
        FRiskStepFont->SetFileName(prefix + "\\Fonts\\RiskStep.bmp");
        FRiskStepFont->FAlignment = TDigitFont::faCentre;
    }
    if (config.pick_marker) FPickMarker = NewPicture(&game, folder + "Pick.bmp", false);
}

TDoubleUp::~TDoubleUp() = default;

void TDoubleUp::ShowMessage(uint8_t kind) {
    if (game_.FBottomMessage) game_.FBottomMessage->SetKind(kind);
}

void TDoubleUp::PlaySound(std::string_view name) {
    if (!name.empty()) TSoundTable::Play(game_.FSoundTable->Index(name));
}

void TDoubleUp::Begin(bool demo) {
    FDemo = demo;
    ShowMessage(bmTakeRisk);
    FRememberedKey = 0;
    TakeFocus();
    OnBegin();
    // Read after OnBegin, so a win changed by that hook is the one shown as brought in.
    FWinBroughtIn = FMath->FWin;
    FMath->ResetDoubleSteps();
    Deal();
    // This fires once and picks only in dsPick, so auto_pick has to last longer than the deal.
    if (FDemo) FAutoPickTimer->SetEnabled(true);
}

// Starts a round, the first or a further one. The math deals first, then its cards are copied to
// the screen, all closed; the math counts the player's cards from 0, the screen from 1. FRiskStep
// is the step now being played, so 0 steps done shows 1.
void TDoubleUp::Deal() {
    TBaseMath& m = *FMath;
    m.DealDouble();
    FRiskStep = m.FDoubleSteps + 1;
    FCards->Card(0).Set(m.FDealerCard, m.FDealerSuit);
    FCards->Card(0).FOpen = false;
    for (int i = 1; i < TCards::count; ++i) {
        FCards->Card(i).Set(m.DoubleCardValue(i - 1), m.DoubleCardSuit(i - 1));
        FCards->Card(i).FOpen = false;
    }
    FCurrentWin = m.FWin;
    FState = dsDealing;
    FCards->StartDeal();
    OnDeal();
    FDirty = true;
}

void TDoubleUp::DealerShown() {
    // A demonstration's Exit can close the screen while the deal timer still runs. The check keeps
    // such a late deal from reopening the choice.
    if (FState == dsDealing) {
        OnDealerShown();
        PlaySound(config_.open_card_sound);
        FState = dsPick;
        ShowMessage(bmDouble);
    }
    FDirty = true;
}

// Shows the card chosen and settles the round, where k counts from 0 without the dealer's card.
// OnPick runs before the math's player card is read. FCurrentWin is left alone here, so the panel
// keeps the old win until StepTimer shows the result.
void TDoubleUp::Pick(int k) {
    CheckIndex(k, TCards::count - 1, "double-up pick");
    OnPick(k);
    PlaySound(config_.open_card_sound);
    ShowMessage(bmTakeRisk);
    TCard& card = FCards->Card(k + 1);
    card.Set(FMath->FPlayerCard, FMath->FPlayerSuit);
    card.FOpen = true;
    FPicked = k;
    FDirty = true;
    FMath->ResolveDouble();
    FState = dsPicked;
    FStepTimer->FInterval = config_.picked;
    FStepTimer->SetEnabled(true);
}

// One timer serves three pauses in turn: picked, result and open_all. Each of the first two cases
// sets the length of the pause that follows it, then moves FState on.
void TDoubleUp::StepTimer() {
    switch (FState) {
        case dsPicked: {
            FCurrentWin = FMath->FWin;
            FStepTimer->FInterval = config_.result;
            FStepTimer->SetEnabled(true);
            FState = dsResult;
            const uint8_t outcome = FMath->FDoubleOutcome;
            // An outcome other than a win or a tie gets the loss sound.
            PlaySound(outcome == doWin   ? config_.win_sound
                      : outcome == doTie ? config_.tie_sound
                                         : config_.loss_sound);
            OnResult(outcome);
            break;
        }
        case dsResult:
            FCards->OpenAll();
            FStepTimer->FInterval = config_.open_all;
            FStepTimer->SetEnabled(true);
            PlaySound(config_.open_card_sound);
            FState = dsOpenAll;
            break;
        case dsOpenAll:
            // One firing here: what follows deals or closes.
            FStepTimer->SetEnabled(false);
            // A demonstration ends after one round whatever its outcome; a player goes on after a
            // win or a tie.
            if (FMath->FDoubleOutcome == doLose || FDemo) {
                Finish();
            } else {
                Deal();
            }
            break;
        default:
            break;
    }
    FDirty = true;
}

void TDoubleUp::AutoPickTimer() {
    FAutoPickTimer->SetEnabled(false);
    // Random(n) gives 0..n-1, which is just the range Pick accepts.
    if (FDemo && FState == dsPick) Pick(Random(TCards::count - 1));
}

void TDoubleUp::Take() {
    // The reveal in progress no longer matters: the count-up ends in Finish.
    FStepTimer->SetEnabled(false);
    // Pick has already settled the round, so Start during the reveal takes the decided win, even
    // if the panel still shows the old one.
    FCount->Start(FMath->FWin);
    FState = dsCountUp;
    FDirty = true;
}

// Common end of the count-up, a loss and a demonstration. From here Redraw paints black; with no
// close pause the closing follows at once.
void TDoubleUp::Finish() {
    FState = dsClosed;
    FDirty = true;
    if (config_.close > 0) {
        FCloseTimer->SetEnabled(true);
    } else {
        CloseTimer();
    }
}

// Closes the double-up. FWin is copied before CollectWin, so the figure kept does not depend on
// what that call leaves there. OnFinish comes last, when the timers are stopped and the win is
// collected.
void TDoubleUp::CloseTimer() {
    FCloseTimer->SetEnabled(false);
    OnClose();
    FCards->CancelDeal();
    // After a demonstration's Exit the reveal timer may still be running; StepTimer ignores
    // dsClosed until it is stopped here.
    FStepTimer->SetEnabled(false);
    FCurrentWin = FMath->FWin;
    FMath->CollectWin();
    if (OnFinish) OnFinish();
}

// Stops the deal and the other timers without going through Finish, so this path neither collects
// the win nor calls OnFinish.
void TDoubleUp::Deactivated() {
    FCards->CancelDeal();
    for (TTimer* timer : {FStepTimer.get(), FCount->FTimer.get(), FCloseTimer.get(), FAutoPickTimer.get()})
        timer->SetEnabled(false);
    OnDeactivated();
}

void TDoubleUp::KeyDown(uint16_t key) {
    if (!FFocused) return;
    // The hook sees the key before the state is looked at, in a demonstration too.
    OnKey(key);
    if (FDemo) {
        // A demonstration plays by itself; Exit ends it and is handed back to the game.
        if (key == kExit) {
            FRememberedKey = key;
            Finish();
        }
        return;
    }
    switch (FState) {
        case dsPick:
            if (key == kStart) {
                // kHold1 + 1 to kHold1 + 4 become picks 0..3: kHold1 + 3 is pick 2, which opens
                // card 3.
                Take();
            } else if (key >= kHold1 + 1 && key <= kHold1 + 4) {
                Pick(key - kHold1 - 1);
            }
            break;
        case dsPicked:
        case dsResult:
        case dsOpenAll:
            if (key == kStart) Take();
            break;
        case dsCountUp:
            // Ending the count raises its OnDone, which leads to Finish.
            if (key == kStart) FCount->Finish();
            break;
        default:
            break;
    }
}

// ---- Drawing -----------------------------------------------------------------------------------

void TDoubleUp::Redraw(bool full) {
    if (!full && !FDirty) return;
    // Cleared before drawing, so a redraw requested while drawing is kept for the next call.
    FDirty = false;
    if (FState == dsClosed) {
        if (SDL_Surface* screen = DXApplication->BackBuffer()) SDL_FillRect(screen, nullptr, 0);
    } else {
        DrawScreen();
    }
    DXApplication->Flip();
}

// Later parts paint over earlier ones: the background must come first, and the marker lies over
// the cards.
void TDoubleUp::DrawScreen() {
    DrawBackground();
    DrawNumbers();
    FCards->Draw();
    DrawPickMarker();
    DrawBottomMessage();
    DrawCharacter();
}

void TDoubleUp::DrawBackground() { Place(*FBackground, {0, 0}); }

void TDoubleUp::DrawNumbers() {
    const DoubleConfig& c = config_;
    const bool counting = FState == dsCountUp;
    if (!FDemo) {
        FPanelFont->DrawNumber(c.brought_in.x, c.brought_in.y, FWinBroughtIn);
        FPanelFont->DrawNumber(c.current.x, c.current.y, counting ? FCount->FRemaining : FCurrentWin);
        if (FRiskStepFont) FRiskStepFont->DrawNumber(c.risk_step.x, c.risk_step.y, FRiskStep);
    }
    // The win reaches the credit when the double-up closes; until then the panel shows it arriving.
    int64_t credit = FMath->FCredit;
    // With credit 1000, a total of 200 and 150 remaining, the panel shows win 150 and credit 1050.
    if (counting && !FDemo) credit += static_cast<int64_t>(FCount->FTotal) - FCount->FRemaining;
    FPanelFont->DrawNumber(c.credit.x, c.credit.y, credit < 0 ? 0 : credit);
}

void TDoubleUp::DrawPickMarker() {
    if (!FPickMarker) return;
    if (FState != dsPicked && FState != dsResult && FState != dsOpenAll) return;
    // The marker moves by the same card_dx as the cards, so it keeps its offset to the picked one.
    Place(*FPickMarker, {config_.pick.x + config_.card_dx * FPicked, config_.pick.y});
}

void TDoubleUp::DrawBottomMessage() {
    if (game_.FBottomMessage) game_.FBottomMessage->Draw();
}

}  // namespace slot
