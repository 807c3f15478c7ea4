/*
 * Lets a round pass through double-up and bonus without a screen of their own. Begin takes the
 * focus and arms a one-tick timer, the timer runs Done or Play on the math, and OnFinish returns
 * control to the owner. Deactivated disarms the timer, so a tick still pending does not fire.
 */
#include "games/slot/Placeholders.h"

#include "math/BaseMath.h"

namespace slot {

namespace {
std::unique_ptr<TTimer> OneTick(TGameModule* module, std::function<void()> fire) {
    auto timer = std::make_unique<TTimer>(module);
    timer->FInterval = 1;
    timer->OnTimer = [fire = std::move(fire)](TTimer* t) {
        // Switched off before firing, which makes the timer single-shot and leaves fire free to
        // arm it again.
        t->SetEnabled(false);
        fire();
    };
    return timer;
}
}  // namespace

TInstantDouble::TInstantDouble(TGameModule* module, TBaseMath* math) : TFeature(module), math_(math) {
    timer_ = OneTick(module, [this] { Done(); });
}

void TInstantDouble::Begin(bool demo) {
    FDemo = demo;
    FRememberedKey = 0;
    TakeFocus();
    timer_->SetEnabled(true);
}

void TInstantDouble::KeyDown(uint16_t key) {
    if (FFocused && FDemo && key == 'P') FRememberedKey = key;
}

void TInstantDouble::Done() {
    math_->CollectWin();
    if (OnFinish) OnFinish();
}

void TInstantDouble::Deactivated() { timer_->SetEnabled(false); }

TInstantBonus::TInstantBonus(TGameModule* module, TBaseMath* math) : TFeature(module), math_(math) {
    timer_ = OneTick(module, [this] { Play(); });
}

void TInstantBonus::Begin(bool demo) {
    FDemo = demo;
    FRememberedKey = 0;
    total_ = 0;
    TakeFocus();
    timer_->SetEnabled(true);
}

void TInstantBonus::KeyDown(uint16_t key) {
    if (FFocused && FDemo && key == 'P') FRememberedKey = key;
}

void TInstantBonus::Play() {
    TBaseMath& m = *math_;
    m.BeginBonus();
    bool lost = false;
    for (int level = 0; level < levels && !lost; ++level) {
        m.DrawBonusPrize();
        // A pick loses when its index is negative and no lives are left; a loss also skips the
        // super prize.
        lost = m.FPrizeIndex < 0 && m.BonusLives <= 0;
        m.TakeBonusPrize();
    }
    if (!lost) {
        m.DrawSuperPrize();
        m.TakeSuperPrize();
    }
    // Read before EndBonus, so TotalPrize does not depend on what EndBonus does to FWin.
    total_ = m.FWin;
    m.EndBonus();
    if (OnFinish) OnFinish();
}

void TInstantBonus::Deactivated() { timer_->SetEnabled(false); }

}  // namespace slot
