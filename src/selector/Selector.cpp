/*
 * Shows a row of game icons and lets the player pick one with the arrow keys. A move changes
 * FSelected and FScrollTarget at once, while the timer brings FScroll after them in small steps.
 * Whatever alters the picture sets FDirty, and Redraw paints and clears it. Credit and cash-out
 * requests come in through callbacks from FMath; the down key stores its variables and deactivates
 * the screen.
 */
#include "selector/Selector.h"

#include <cstdlib>

#include "link/IOManage.h"
#include "math/BaseMath.h"
#include "platform/Platform.h"

namespace {
constexpr int32_t bar_x = 249, bar_y = 338;
constexpr int32_t icon_x = 256, icon_y = 345;
constexpr int32_t credit_x = 55, credit_y = 26;
}  // namespace

TSelector::TSelector(TIOManager* io_manager) : FIOManager(io_manager) {
    FMath = std::make_unique<TBaseMath>(this, io_manager);
    FMath->OnCreditIn = [this](int32_t amount) { OnCredit(amount); };
    FMath->OnCashOutRequest = [this](int32_t) { OnCashOut(); };
    OnActivate = [this] { ActivateHandler(); };

    FBack = std::make_unique<TDXBitmap>(this);
    FBack->SetFileName("Selector\\Graphics\\Back.bmp");
    FBar = std::make_unique<TDXBitmap>(this);
    FBar->SetFileName("Selector\\Graphics\\Bar.bmp");
    FBar->SetTransparentColor(clTransparentKey);
    FBar->SetTransparent(true);

    FScrollTimer = std::make_unique<TTimer>(this);
    FScrollTimer->FInterval = 1;
    FScrollTimer->OnTimer = [this](TTimer* sender) { ScrollTick(sender); };

    FCreditFont = std::make_unique<TDigitFont>(this);
    FCreditFont->SetFileName("Selector\\Graphics\\CreditFnt.bmp");
    FCreditFont->FAlignment = 2;

    FBetSound = DXApplication->FSounds->Add("Selector\\Sounds\\Bet.wav", this);
    FCreditSound = DXApplication->FSounds->Add("Selector\\Sounds\\Credit.wav", this);
}

TSelector::~TSelector() = default;

void TSelector::SetIcon(int32_t index, TDXBitmap* bitmap) {
    CheckIndex(index, max_icons, "icon");
    // Only the pointer is kept, so the bitmap must stay alive as long as it can be drawn. A null
    // leaves a gap in the row.
    FIcons[static_cast<size_t>(index)] = bitmap;
}

void TSelector::SetIconGrey(int32_t index, TDXBitmap* bitmap) {
    CheckIndex(index, max_icons, "grey icon");
    FIconsGrey[static_cast<size_t>(index)] = bitmap;
}

TDXBitmap* TSelector::Icon(int32_t index) const {
    CheckIndex(index, max_icons, "icon");
    return FIcons[static_cast<size_t>(index)];
}

TDXBitmap* TSelector::IconGrey(int32_t index) const {
    CheckIndex(index, max_icons, "grey icon");
    return FIconsGrey[static_cast<size_t>(index)];
}

void TSelector::ActivateHandler() {
    DXApplication->SetDisplayMode(640, 480);
    // A game's demonstration may have left the sounds muted.
    DXApplication->FSounds->SetEnabled(true);
    // At rest the scroll is always minus the selection times the pitch. Setting both values shows
    // the row in place at once, without an animation.
    FScroll = FScrollTarget = -FSelected * icon_pitch;
    FScrollTimer->SetEnabled(false);
    TakeFocus();
    FDirty = true;
    FMath->LoadVariables();
    FMath->AttachIO();
}

void TSelector::KeyDown(uint16_t key) {
    if (!FFocused) return;
    switch (key) {
        case platform::VK_LEFT: MoveLeft(); break;
        case platform::VK_RIGHT: MoveRight(); break;
        case platform::VK_DOWN: EnterGame(); break;
        default: break;
    }
}

void TSelector::MoveRight() {
    // Also covers an empty row; at the end the key does nothing and makes no sound.
    if (FSelected + 1 >= FCount) return;
    DXApplication->FSounds->Item(FBetSound).Play();
    ++FSelected;
    // Only the target moves, so a second press during the scroll adds another pitch and the
    // running animation simply goes further.
    FScrollTarget -= icon_pitch;
    FScrollTimer->SetEnabled(true);
    FDirty = true;
}

void TSelector::MoveLeft() {
    if (FSelected <= 0) return;
    DXApplication->FSounds->Item(FBetSound).Play();
    --FSelected;
    FScrollTarget += icon_pitch;
    FScrollTimer->SetEnabled(true);
    FDirty = true;
}

void TSelector::ScrollTick(TTimer* sender) {
    const int32_t distance = FScrollTarget - FScroll;
    // The last 2 pixels are taken in one go and the timer stops. Since a step is at least 2, this
    // also keeps the scroll from swinging around its target.
    if (std::abs(distance) <= 2) {
        FScroll = FScrollTarget;
        sender->SetEnabled(false);
    } else {
        // A fifteenth of what remains, at least 2 pixels: fast at first, slowing down at the end.
        const int32_t step = std::max(std::abs(distance) / 15, 2);
        // With 150 pixels left the step is 10; from 44 down it is 2. At 3 pixels it moves 2, and
        // the next tick closes the last one.
        FScroll += distance > 0 ? step : -step;
    }
    FDirty = true;
}

void TSelector::EnterGame() {
    if (FCount <= 0) return;
    // Stored before the screen is given up.
    FMath->StoreVariables();
    Deactivate();
}

void TSelector::Redraw(bool full) {
    // A full redraw paints even when nothing has changed.
    if (!full && !FDirty) return;
    DrawScreen();
    DXApplication->Flip();
}

void TSelector::DrawScreen() {
    FBack->X = 0;
    FBack->Y = 0;
    FBack->Draw();
    DrawIcons();
    FCreditFont->DrawNumber(credit_x, credit_y, FMath->FCredit);
    FDirty = false;
}

void TSelector::DrawIcons() {
    // At rest FScroll cancels the selection's offset and the bar stands at 249. After a key press
    // it jumps one pitch along with the selection and glides back as the row scrolls.
    FBar->X = FScroll + bar_x + FSelected * icon_pitch;
    FBar->Y = bar_y;
    FBar->Draw();
    for (int32_t i = 0; i < FCount; ++i) {
        // The selected icon is drawn in colour, the others in grey. A missing one is skipped but
        // keeps its place, since positions depend on the index.
        TDXBitmap* icon = i == FSelected ? FIcons[static_cast<size_t>(i)] : FIconsGrey[static_cast<size_t>(i)];
        if (!icon) continue;
        icon->X = i * icon_pitch + icon_x + FScroll;
        icon->Y = icon_y;
        icon->Draw();
    }
}

void TSelector::OnCredit(int32_t amount) {
    DXApplication->FSounds->Item(FCreditSound).Play();
    FMath->AddCredit(amount);
    FDirty = true;
}

void TSelector::OnCashOut() {
    // Without credit there is nothing to pay out, so the request only causes a redraw.
    if (FMath->FCredit > 0) FMath->Payout();
    FDirty = true;
}
