/*
 * Shows full-screen pictures one at a time, turned by keys or, in a demonstration, by a timer.
 * Begin takes the focus and sets up the blank phase; keys and timers then change FPage, FBlank and
 * FDirty, and Redraw turns that state into a picture. Close hands control back through OnFinish,
 * so FRememberedKey must be set before it.
 */
#include "games/slot/Help.h"

#include <SDL2/SDL_surface.h>

#include <string>

#include "platform/Platform.h"

namespace slot {

THelp::THelp(TGameModule* module, std::string_view prefix, const HelpConfig& config)
    : TFeature(module), config_(config) {
    for (int i = 1; i <= config.pages; ++i) {
        FPages.push_back(std::make_unique<TDXBitmap>(module));
        FPages.back()->SetFileName(std::string(prefix) + "\\Graphics\\Help\\" +
                                   std::string(config.page_name) + std::to_string(i) + ".bmp");
    }
    FAutoTimer = std::make_unique<TTimer>(module);
    FAutoTimer->FInterval = config.auto_ticks;
    // Wrapping to page 0 marks the end: with 3 pages the first two ticks show pages 1 and 2, and
    // the third closes the help.
    FAutoTimer->OnTimer = [this](TTimer*) {
        NextPage();
        if (FPage == 0) Close();
    };
    FBlankTimer = std::make_unique<TTimer>(module);
    // Ends the black phase and starts the refresh timer, which asks for one more redraw
    // refresh_ticks later.
    FBlankTimer->OnTimer = [this](TTimer* t) {
        t->SetEnabled(false);
        FRefreshTimer->SetEnabled(true);
        FBlank = false;
        FDirty = true;
    };
    FRefreshTimer = std::make_unique<TTimer>(module);
    FRefreshTimer->FInterval = config.refresh_ticks;
    FRefreshTimer->OnTimer = [this](TTimer* t) {
        t->SetEnabled(false);
        FDirty = true;
    };
}

void THelp::Begin(bool demo) {
    FDemo = demo;
    TakeFocus();
    // A game without a blank phase shows the first page at once.
    const int32_t blank = demo ? config_.blank_ticks_demo : config_.blank_ticks;
    FBlank = blank > 0;
    FBlankTimer->FInterval = blank;
    FBlankTimer->SetEnabled(FBlank);
    FRememberedKey = 0;
    FPage = 0;
    // Runs alongside the blank timer, so the black phase comes off the first page's time.
    if (demo) FAutoTimer->SetEnabled(true);
    FDirty = true;
}

void THelp::NextPage() {
    FPage = (FPage + 1) % config_.pages;
    FDirty = true;
}

void THelp::PreviousPage() {
    // Adding pages first keeps the remainder from going negative: from page 0 of 3, (0 + 3 - 1) %
    // 3 = 2.
    FPage = (FPage + config_.pages - 1) % config_.pages;
    FDirty = true;
}

void THelp::KeyDown(uint16_t key) {
    if (!FFocused) return;
    if (FDemo) {
        if (key == 'P') {
            FRememberedKey = key;
            Close();
        }
        return;
    }
    switch (key) {
        case platform::VK_DOWN: Close(); break;
        case '1': PreviousPage(); break;
        case '5': NextPage(); break;
        default: break;
    }
}

void THelp::Close() {
    FAutoTimer->SetEnabled(false);
    if (OnFinish) OnFinish();
}

void THelp::Deactivated() {
    FAutoTimer->SetEnabled(false);
    FBlankTimer->SetEnabled(false);
}

void THelp::Redraw(bool full) {
    if (!full && !FDirty) return;
    FDirty = false;
    if (FBlank) {
        if (SDL_Surface* screen = DXApplication->BackBuffer()) SDL_FillRect(screen, nullptr, 0);
    } else {
        TDXBitmap& page = *FPages[static_cast<size_t>(FPage)];
        page.X = 0;
        page.Y = 0;
        page.Draw();
        DrawOverPage();
    }
    DXApplication->Flip();
}

}  // namespace slot
