// Game 7's own frames for kalvero-shots: an idle symbol animation, the re-spin, the card double-up
// with its turning cards, redeal and closing, the pick, the bonus intro, both bonus stages with
// each kind of catch and side. Outcomes are set on the screens' own objects, so every look shows.
#pragma once

#include <array>

#include "games/yaskul/Yaskul_Bonus.h"
#include "games/yaskul/Yaskul_DblGame.h"
#include "games/yaskul/Yaskul_GameApp.h"
#include "games/yaskul/Yaskul_Math.h"

namespace yaskul_shots {

template <class Shooter>
void Shoot(Shooter& s) {
    using namespace slot;
    auto& g = static_cast<Yaskul::TGameApplication&>(s.g);
    auto& dbl = static_cast<Yaskul::TDouble&>(*g.FDouble);
    auto& bonus = static_cast<Yaskul::TBonus&>(*g.FBonus);
    auto ticks = [&](int n) { s.t.App().RunTicks(n); };

    // An idle animation over the symbols it shows.
    s.Until([&] { return g.State() == gsIdle; }, 5000);
    g.FSymbolAnimTimer->SetEnabled(false);
    g.StartSymbolAnim();
    ticks(24);
    s.Save("idle-animation");

    // The re-spin of reel 2, then the double-up from take-or-risk.
    if (s.SpinToWin(1)) {
        s.Until([&] { return g.State() == gsTakeOrRisk; }, 5000);
        s.Save("take-or-risk-markers");
        s.Press('3');
        ticks(8);
        s.Save("respin");
        s.Until([&] { return g.State() == gsTakeOrRisk; }, 2000);
        s.Press(kBet);
        ticks(4);
        s.Save("double-dealing");
        s.Until([&] { return dbl.State() == Yaskul::dsPick; }, 200);
        ticks(12);
        s.Save("double-pick");
        s.Press('J');
        s.Until([&] { return dbl.State() == Yaskul::dsPick; }, 200);
        g.Math().FDoubleOutcome = doTie;
        g.Math().FPlayerCard = g.Math().FDealerCard;
        s.Press('3');
        ticks(9);
        s.Save("double-card-turning");
        s.Until([&] { return dbl.State() == Yaskul::dsOpenAll && !dbl.FCards->Turning(); }, 400);
        s.Save("double-open-all");
        s.Until([&] { return dbl.State() == Yaskul::dsClosing; }, 400);
        ticks(40);
        s.Save("double-closing");
        s.Until([&] { return dbl.State() == Yaskul::dsPick; }, 400);
        s.Press(kStart);
        s.Until([&] { return g.Focused(); }, 100);
        if (g.State() == gsCountUp) s.Press(kStart);
    }

    // The pick on the main screen.
    s.Until([&] { return g.State() == gsIdle; }, 5000);
    if (s.ShowScreen([](const TSpinResult& r) { return r.FeatureC && !r.Bonus && r.WinCount == 0; })) {
        g.StartMultiply();
        ticks(40);
        s.Save("pick");
        s.Press('2');
        ticks(30);
        s.Save("pick-picked");
        s.Until([&] { return g.State() == gsIdle; }, 1000);
    }

    // The bonus intro and both stages, each kind of catch and both sides' stories.
    if (!s.ShowScreen([](const TSpinResult& r) { return r.Bonus && !r.FeatureC; })) return;
    g.RunBonusIntro();
    ticks(50);
    s.Save("bonus-intro");
    s.Until([&] { return bonus.Focused(); }, 1000);
    ticks(20);
    s.Save("bonus-first-stage");
    // No catch is the hidden pick here, so every kind can be shown before the drum.
    static_cast<Yaskul::TMath&>(g.Math()).FHiddenPick = -5;
    const char* names[] = {"fish", "catfish", "squid", "mermaid", "drum"};
    auto throw_for = [&](int32_t prize, int32_t miss_kind, const std::string& name) {
        s.Until([&] { return bonus.FPhase == 0; }, 1000);
        // Each kind from another place: 0, 4, 1, 3 and the drum from the middle.
        bonus.Throw(prize < 0 ? 2 : std::array<int, 5>{0, 4, 1, 3, 2}[static_cast<size_t>(prize)]);
        bonus.FSimple->FPrize = prize;
        bonus.FSimple->FMissKind = miss_kind;
        ticks(30);
        if (prize == 2) s.Save("bonus-harpoon");
        s.Until([&] { return bonus.FSimple->FStep == Yaskul::TSimple::stCatch; }, 400);
        ticks(40);
        s.Save("bonus-catch-" + name);
        s.Until([&] { return bonus.FPhase != 1; }, 400);
    };
    for (int32_t prize : {2, 3, 0, 1, 4}) {
        throw_for(prize, 0, names[prize]);
        if (prize == 1) {
            s.Until([&] { return bonus.FPhase == 0; }, 1000);
            ticks(10);
            s.Save("bonus-fisher-moved");
        }
    }
    if (!bonus.Focused()) return;
    ticks(30);
    s.Save("bonus-second-stage");
    for (int32_t prize : {0, -1}) {
        s.Until([&] { return bonus.FPhase == 2; }, 2000);
        bonus.PickSide(prize == 0 ? 0 : 1);
        bonus.FExtra->FPrize = prize;
        ticks(60);
        s.Save(prize == 0 ? "extra-left-drum" : "extra-right-drum");
        s.Until([&] { return bonus.FExtra->FStep == Yaskul::TExtra::xsEyes; }, 600);
        ticks(20);
        s.Save(prize == 0 ? "extra-eyes" : "extra-eyes-right");
        s.Until([&] { return bonus.FExtra->FStep == Yaskul::TExtra::xsReveal; }, 600);
        ticks(40);
        s.Save(prize == 0 ? "extra-prize" : "extra-flash");
        s.Until([&] { return bonus.FExtra->FStep == Yaskul::TExtra::xsEnding; }, 600);
        ticks(40);
        s.Save(prize == 0 ? "extra-prize-end" : "extra-storm");
    }
    s.Until([&] { return g.Focused(); }, 3000);
    if (g.State() == gsCountUp) {
        ticks(30);
        s.Save("bonus-count-up");
        s.Press(kStart);
    }
    // The two misses, each ending a bonus of its own.
    for (int32_t kind : {0, 1}) {
        s.Until([&] { return g.State() == gsIdle; }, 3000);
        g.StartBonus();
        throw_for(-1, kind, kind == 0 ? "walrus" : "bear");
        s.Until([&] { return g.Focused(); }, 3000);
        if (g.State() == gsCountUp) s.Press(kStart);
    }
}

}  // namespace yaskul_shots
