// Saves one frame of a slot game in each state of its round, as a player would see it, from the
// build's archives on the headless backend with the controller emulator in the process:
//
//   kalvero-shots [--game NAME] DIR   (NAME: a slot game of the build, Kolvat by default)
//
// idle, spinning, prize lines, take or risk, count-up, the double-up's states, the bonus's stages,
// attendant, help, demo, locked; for Lurra also the multiplier pick and the extra game; game 7's
// own double-up, re-spin, pick and bonus (YaskulShots.h).
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Harness.h"
#include "YaskulShots.h"
#include "engine/DXCore.h"
#include "games/GameRegistry.h"
#include "games/fendor/Fendor_Bonus.h"
#include "games/fendor/Fendor_Bonus2.h"
#include "games/fendor/Fendor_BotMessage.h"
#include "games/fendor/Fendor_GameApp.h"
#include "games/kolvat/Kolvat_Bonus.h"
#include "games/slot/Bonus.h"
#include "games/lurra/Lurra_Bonus.h"
#include "games/lurra/Lurra_Extra.h"
#include "games/lurra/Lurra_GameApp.h"
#include "games/lurra/Lurra_Math.h"
#include "games/pomaro/Pomaro_Bonus.h"
#include "games/tabbun/Tabbun_Bonus.h"
#include "games/tabbun/Tabbun_DblGame.h"
#include "games/ulmarek/Ulmarek_Bonus.h"
#include "games/slot/DoubleUp.h"
#include "games/slot/SlotGame.h"
#include "platform/CommandLine.h"
#include "platform/headless/Headless.h"

namespace {

using namespace slot;

struct Shooter {
    harness::Terminal& t;
    TSlotGame& g;
    std::string dir;
    int saved = 0;
    bool intro_saved = false;  // the bonus intro is saved once, however many bonuses are played

    bool Until(const std::function<bool()>& done, int max_ticks) { return t.App().RunUntil(done, max_ticks); }
    void Press(uint16_t key) {
        t.Headless().InjectKey(key);
        t.App().ProcessMessages();
    }
    void Save(const std::string& name) {
        // The object that holds the focus draws the whole screen.
        t.App().RepaintAll();
        const std::string path = dir + "/" + std::to_string(++saved) + "-" + name + ".png";
        t.Headless().Screen().SaveFrame(path);
        std::printf("%s\n", path.c_str());
    }
    void Insert(int32_t amount) {
        const int32_t before = g.Math().FCredit;
        t.Controller().InsertCredit(0, amount);
        Until([&] { return g.Math().FCredit >= before + amount; }, 500);
    }
    // Spins until a round shows at least `wins` prize lines (bounded).
    bool SpinToWin(int wins) {
        for (int round = 0; round < 2000; ++round) {
            Until([&] { return g.State() == gsIdle; }, 5000);
            if (g.Math().FCredit < g.Math().TotalBet()) Insert(500);
            Press(kStart);
            Until([&] { return g.State() != gsStarting && g.State() != gsSpinning && g.State() != gsReelsStopped; },
                  2000);
            if (g.State() == gsPrizeLines && g.Math().FWinCount >= wins && !g.Math().HasFlag(rfBonus) &&
                !g.Math().HasFlag(rfFeatureC))
                return true;
            // Take whatever came and go on; a feature is played with Start and the number keys.
            static constexpr uint16_t keys[] = {kStart, '1', '2', '3', '4', '5', '6'};
            for (int i = 0; i < 20000 && !(g.Focused() && g.State() == gsIdle); ++i) {
                if (!g.Focused() || g.State() == gsMultiply) {
                    if (i % 25 == 0) Press(keys[i / 25 % 7]);
                } else if (g.State() == gsTakeOrRisk || g.State() == gsCountUp) {
                    Press(kStart);
                }
                t.App().RunTicks(1);
            }
        }
        return false;
    }
    // Spins until the reels bring the bonus and it holds the focus (bounded).
    bool SpinToBonus() {
        for (int round = 0; round < 3000; ++round) {
            Until([&] { return g.State() == gsIdle; }, 5000);
            if (g.Math().FCredit < g.Math().TotalBet()) Insert(500);
            Press(kStart);
            Until([&] {
                const bool settled = g.State() == gsIdle || g.State() == gsTakeOrRisk;
                return g.State() == gsBonusIntro || g.FBonus->Focused() || (g.Focused() && settled);
            }, 20000);
            if (g.State() == gsBonusIntro) {
                t.App().RunTicks(100);
                if (!intro_saved) Save("bonus-intro");
                intro_saved = true;
                Until([&] { return g.FBonus->Focused(); }, 5000);
            }
            if (g.FBonus->Focused()) return true;
            static constexpr uint16_t keys[] = {kStart, '1', '2', '3', '4', '5'};
            for (int i = 0; i < 20000 && !(g.Focused() && g.State() == gsIdle); ++i) {
                if (g.State() == gsTakeOrRisk || g.State() == gsCountUp) Press(kStart);
                if ((!g.Focused() || g.State() == gsMultiply) && i % 25 == 0) Press(keys[i / 25 % 6]);
                t.App().RunTicks(1);
            }
        }
        return false;
    }
    // Any game's bonus on the template's bonus base: Hold1..Hold5 in turn while it waits for a
    // choice, a frame saved a little into each stage it reaches (named by the stage's number).
    void ShootAnyBonus(bool plain_draws) {
        auto* bonus = dynamic_cast<TBonusBase*>(g.FBonus.get());
        if (!bonus) return;
        // Pure chance keeps every pick of some bonuses, which then reach their last stage.
        g.Math().FRegulationOff = plain_draws;
        int since = 0, key = 0;
        uint8_t stage = 0xFF;
        for (int i = 0; i < 30000 && bonus->Focused(); ++i) {
            since = bonus->Stage() == stage ? since + 1 : 0;
            stage = bonus->Stage();
            if (since == 20) Save("bonus-stage-" + std::to_string(stage));
            if (since == 30) Press(static_cast<uint16_t>('1' + key++ % 5));
            t.App().RunTicks(1);
        }
        g.Math().FRegulationOff = false;
        if (g.State() == gsCountUp) {
            t.App().RunTicks(40);
            Save("bonus-count-up");
            Press(kStart);
        }
    }
    // Watches a bonus that plays by itself (game 1's wheel): a frame every 170 ticks until it hands
    // back, then its count-up.
    void WatchBonus() {
        for (int shot = 1; shot <= 8 && g.FBonus->Focused(); ++shot) {
            t.App().RunTicks(shot == 1 ? 60 : 170);
            if (g.FBonus->Focused()) Save("bonus-" + std::to_string(shot));
        }
        Until([&] { return g.Focused(); }, 60000);
        ShootCountUp();
    }
    // Game 6's animal bonus: the running light, the stop on the target, a losing and a winning
    // opening (the target put under the second place opened), the prize sign.
    void ShootLurraBonus() {
        auto& bonus = static_cast<Lurra::TBonus&>(*g.FBonus);
        auto& math = static_cast<Lurra::TMath&>(g.Math());
        t.App().RunTicks(12);
        Save("bonus-running");
        Press(kStart);
        Until([&] { return bonus.FPhase == Lurra::TBonus::bpChoosing; }, 100);
        Save("bonus-choose");
        for (uint16_t key : {uint16_t('2'), uint16_t('5')}) {
            Press(key);
            if (key == '2') math.FHiddenPick = (math.FPrizeIndex + 1) % Lurra::TBonus::places;
            if (key == '5') math.FHiddenPick = math.FPrizeIndex;
            t.App().RunTicks(20);
            Save(key == '2' ? "bonus-rising" : "bonus-rising-2");
            Until([&] { return bonus.FResultTimer->FEnabled; }, 100);
            t.App().RunTicks(30);
            Save(key == '2' ? "bonus-lost" : "bonus-won");
            Until([&] { return bonus.FPhase == Lurra::TBonus::bpChoosing || !bonus.Focused(); }, 400);
        }
        Until([&] { return g.Focused(); }, 400);
        t.App().RunTicks(40);
        Save("bonus-count-up");
        if (g.State() == gsCountUp) Press(kStart);
    }
    // Game 6's multiplier pick on a screen that shows the symbol in four columns, then the extra
    // game with its reel spun once.
    void ShootLurraMultiply() {
        auto& lurra = static_cast<Lurra::TGameApplication&>(g);
        Until([&] { return g.State() == gsIdle; }, 5000);
        TScreen screen = g.Reels().Visible();
        for (int c : {0, 1, 3, 4})
            screen[math::Cell(c % 3, c)] = static_cast<uint8_t>(g.Math().FFeatureSymbolC);
        g.Math().Screen() = screen;
        g.Reels().SetVisible(screen);
        g.Math().FPlayedLines = g.FLines;
        g.Math().FLineBet = g.FBet;
        lurra.StartMultiply();
        t.App().RunTicks(12);
        Save("multiply");
        Press('1');
        t.App().RunTicks(12);
        Save("multiply-one-picked");
        Press('2');
        Press('4');
        t.App().RunTicks(12);
        Save("multiply-all-picked");
        lurra.FExtraPending = true;
        Until([&] { return lurra.FExtra->Focused(); }, 300);
        t.App().RunTicks(10);
        Save("extra");
        Press(kStart);
        t.App().RunTicks(20);
        Save("extra-spinning");
        Until([&] { return !lurra.FExtra->FSpinning; }, 1000);
        t.App().RunTicks(10);
        Save("extra-prize");
        Until([&] { return g.Focused(); }, 400);
        t.App().RunTicks(40);
        Save("multiply-count-up");
        if (g.State() == gsCountUp) Press(kStart);
    }
    // Plays the bonus through (the leftmost closed safe, then the left console), saving a frame a
    // little into each stage it reaches.
    void ShootBonus() {
        static const char* const names[] = {"blank",   "choose",    "ending", "picked",   "opening",
                                             "prize",   "dynamite",  "",       "blow-out", "explosion",
                                             "typing",  "reveal",    "extra-win", "extra-loss"};
        auto& bonus = static_cast<Kolvat::TBonus&>(*g.FBonus);
        int since = 0;
        uint8_t stage = 0xFF;
        for (int i = 0; i < 30000 && bonus.Focused(); ++i) {
            since = bonus.Stage() == stage ? since + 1 : 0;
            stage = bonus.Stage();
            if (since == 20 && stage < 14)
                Save(std::string("bonus-") + (bonus.FExtraStage ? "extra-" : "") + names[stage]);
            if (since == 20 && stage == Kolvat::bsChoose) {
                int32_t safe = 0;
                while (safe < Kolvat::TBonus::safe_count && bonus.FSafeStates[static_cast<size_t>(safe)] != 0)
                    ++safe;
                Press(bonus.FExtraStage ? '2' : static_cast<uint16_t>('2' + safe));
            }
            t.App().RunTicks(1);
        }
        ShootCountUp();
    }
    void ShootCountUp() {
        if (g.State() == gsCountUp) {
            t.App().RunTicks(40);
            Save("bonus-count-up");
            Press(kStart);
        }
    }
    // Game 4's climb: the leftmost open rope at every ledge, a frame at each new sight. Bonuses
    // follow one another (at most `bonuses`, on pure chance) until one has reached the summit and
    // one has met a cave's hand.
    void ShootClimbs(int bonuses) {
        using Ulmarek::TBonus;
        namespace climb = Ulmarek::climb;
        std::set<std::string> seen;
        for (int b = 0; b < bonuses && !(seen.contains("summit") && seen.contains("hand")); ++b) {
            if (b > 0 && !SpinToBonus()) return;
            g.Math().FRegulationOff = true;
            auto& bonus = static_cast<TBonus&>(*g.FBonus);
            const climb::TMan& man = *bonus.FClimber;
            std::string last;
            int since = 0;
            for (int i = 0; i < 60000 && bonus.Focused(); ++i) {
                std::string sight;
                switch (bonus.Stage()) {
                    case TBonus::phChoosing: sight = "arrows-" + std::to_string(bonus.FLevel); break;
                    case TBonus::phCounting: sight = "counting"; break;
                    case TBonus::phFinished: sight = "finished"; break;
                    case TBonus::phClimbing:
                        if (man.FAction == climb::TMan::kClimbing) sight = man.FClimb->IsPlaying() ? "ledge" : "climb";
                        if (man.FAction == climb::TMan::kFalling)
                            sight = man.FHand->IsPlaying() ? "hand" : (man.FFalling && man.FHeight > 0 ? "fall" : "landed");
                        if (man.FAction == climb::TMan::kPlanting) sight = "summit";
                        break;
                    default: break;
                }
                since = sight == last ? since + 1 : 0;
                last = sight;
                const int at = sight == "summit" ? 240 : 12;  // the flag stands after a while
                if (since == at && !sight.empty() && seen.insert(sight).second) Save("bonus-" + sight);
                if (since == 14 && bonus.Stage() == TBonus::phChoosing) {
                    for (int32_t c = 0; c < TBonus::columns; ++c) {
                        if (bonus.ColumnOpen(c)) {
                            Press(static_cast<uint16_t>(kHold1 + c));
                            break;
                        }
                    }
                }
                t.App().RunTicks(1);
            }
            g.Math().FRegulationOff = false;
            if (g.State() == gsCountUp) {
                t.App().RunTicks(40);
                if (seen.insert("count-up").second) Save("bonus-count-up");
                Press(kStart);
            }
        }
    }
    // A screen the math's reels can show (bounded search) whose result wanted accepts, applied to
    // the math and shown on the reels as a spin's result.
    bool ShowScreen(const std::function<bool(const TSpinResult&)>& wanted) {
        TBaseMath& m = g.Math();
        for (int i = 0; i < 200000; ++i) {
            m.DrawReels();
            TSpinResult r;
            m.Evaluate(m.Screen(), r);
            if (!wanted(r)) continue;
            m.ApplyResult(r);
            g.Reels().SetVisible(r.Screen);
            return true;
        }
        return false;
    }
    // Game 5: lands the reels on such a screen from idle, at the game's lines and bet, as a spin
    // would have.
    bool LandFendor(const std::function<bool(const TSpinResult&)>& wanted) {
        Until([&] { return g.State() == gsIdle; }, 5000);
        g.Math().FPlayedLines = g.FLines;
        g.Math().FLineBet = g.FBet;
        if (!ShowScreen(wanted)) return false;
        g.ReelsStopped();
        return true;
    }
    // Game 5's own sights: the super-key message, the feature-B intro and the boxes game with an
    // indicator paid, then locks games played directly until the doors have opened on a car.
    void ShootFendor() {
        auto& fendor = static_cast<Fendor::TGameApplication&>(g);
        TBaseMath& m = g.Math();
        // The locks game the reels brought: the left box at every row.
        auto& locks = static_cast<Fendor::TBonus&>(*g.FBonus);
        for (int i = 0; i < 20000 && locks.Focused(); ++i) {
            if (locks.FPhase == Fendor::TBonus::phChoose) Press('2');
            t.App().RunTicks(1);
        }
        ShootCountUp();
        m.FGameCounter = 5;
        if (LandFendor([](const TSpinResult& r) { return r.TwoBonus && !r.FeatureB && r.Win == 0; })) {
            Until([&] { return fendor.Message().Kind() == Fendor::bmSuperKey; }, 400);
            t.App().RunTicks(20);
            Save("super-key");
            Until([&] { return g.State() == gsIdle; }, 400);
        }
        for (int k = 0; k < 3; ++k) {
            m.SetGameByte(k, 4);
            m.SetGameValue(k, (4 - 2 + k) * 4 * m.TotalBet());
        }
        m.SetGameByte(0, 5);  // left full: paid after the first prize box
        if (LandFendor([](const TSpinResult& r) { return r.FeatureB && !r.Bonus && !r.TwoBonus && r.Win == 0; })) {
            t.App().RunTicks(100);
            Save("feature-b-intro");
            auto& boxes = *fendor.FBonus2;
            Until([&] { return boxes.Focused(); }, 400);
            std::set<std::string> seen;
            // Boxes games until an indicator has been paid (the next ones begun directly).
            for (int game = 0; game < 40 && !seen.contains("boxes-indicator-paid"); ++game) {
                if (game > 0) {
                    Until([&] { return g.State() == gsIdle; }, 5000);
                    m.SetGameByte(0, 5);
                    boxes.Begin(false);
                }
                for (int i = 0; i < 20000 && boxes.Focused(); ++i) {
                    std::string now;
                    if (boxes.FPhase == Fendor::TBonus2::phChoose) now = "boxes-choose-" + std::to_string(boxes.FPickCount);
                    if (boxes.FPhase == Fendor::TBonus2::phOpening) now = "boxes-opening-" + std::to_string(boxes.FPickCount);
                    if (boxes.FPhase == Fendor::TBonus2::phCounting)
                        now = boxes.FCountingBoxes ? "boxes-count" : "boxes-indicator-paid";
                    if (!now.empty() && seen.insert(now).second) {
                        t.App().RunTicks(now.starts_with("boxes-opening") ? 30 : 20);
                        Save(now);
                    }
                    if (boxes.FPhase == Fendor::TBonus2::phChoose) Press(static_cast<uint16_t>('1' + boxes.FPickCount));
                    t.App().RunTicks(1);
                }
                ShootCountUp();
            }
        }
        // The locks, directly, until the doors (the key used on the first row of each).
        std::set<std::string> seen;
        m.FRegulationOff = true;
        for (int game = 0; game < 80 && !seen.contains("locks-doors"); ++game) {
            Until([&] { return g.State() == gsIdle; }, 5000);
            m.FGameCounter = 9;
            m.FWin = 0;
            locks.Begin(false);
            for (int i = 0; i < 20000 && locks.Focused(); ++i) {
                std::string now;
                if (locks.FPhase == Fendor::TBonus::phChoose) now = "locks-choose";
                if (locks.FPhase == Fendor::TBonus::phOpening)
                    now = locks.FLockOpen->IsPlaying() ? (locks.FKeyUsed ? "locks-super-key" : "locks-lock-opening")
                                                       : "locks-box-opening";
                if (locks.FPhase == Fendor::TBonus::phCounting) now = locks.FCarStage ? "locks-car-count" : "locks-count";
                if (locks.FPhase == Fendor::TBonus::phDoors) now = "locks-doors";
                if (!now.empty() && seen.insert(now).second) {
                    t.App().RunTicks(now == "locks-doors" ? 40 : 12);
                    Save(now);
                }
                if (locks.FPhase == Fendor::TBonus::phChoose) {
                    if (locks.FRow == 0) {
                        Press('5');
                    } else {
                        Press(locks.FRow % 2 ? '4' : '2');
                    }
                }
                t.App().RunTicks(1);
            }
            if (g.State() == gsCountUp) Press(kStart);
        }
        m.FRegulationOff = false;
    }
    // Game 8: plays bonuses (places 1..5 in turn, the left ham) until the extra stage and a shark
    // have been seen, at most `bonuses` of them, saving each sight once: the man waiting, the
    // run-up, a dolphin, a shark, the count, the man carried away, the extra stage's wait, reveal,
    // prize and count.
    void ShootPomaroBonuses(int bonuses) {
        std::set<std::string> seen;
        auto once = [&](const std::string& name) {
            if (seen.insert(name).second) Save("bonus-" + name);
        };
        for (int b = 0; b < bonuses && !(seen.contains("extra-count") && seen.contains("shark")); ++b) {
            if (b > 0 && !SpinToBonus()) return;
            // Regulated draws until a shark came; then pure chance, whose draws in game 8 always
            // keep a prize, leads through five dolphins to the extra stage.
            g.Math().FRegulationOff = seen.contains("shark");
            auto& bonus = static_cast<Pomaro::TBonus&>(*g.FBonus);
            int since = 0, picks = 0;
            std::string sight;
            for (int i = 0; i < 60000 && bonus.Focused(); ++i) {
                const Pomaro::Bonus::TMan& man = *bonus.FMan;
                std::string now = "blank";
                if (bonus.Stage() == Pomaro::bsCounting) {
                    now = bonus.FExtraStage ? "extra-count" : "count";
                } else if (bonus.FExtraStage && bonus.Stage() != Pomaro::bsBlank) {
                    now = bonus.Stage() == Pomaro::bsChoose        ? "extra-wait"
                          : bonus.Stage() == Pomaro::bsExtraReveal ? "extra-reveal"
                          : bonus.Stage() == Pomaro::bsExtraPrize  ? "extra-prize"
                                                                   : "extra-ending";
                } else if (bonus.Stage() == Pomaro::bsChoose) {
                    using P = Pomaro::Bonus::TMan;
                    now = man.FPose == P::psWaiting ? "waiting"
                          : man.FPose == P::psRunUp ? "run-up"
                          : man.FPose == P::psDiving ? "diving"
                          : man.FPose == P::psAway   ? "carried-away"
                          : man.FPrize               ? "dolphin"
                                                     : "shark";
                } else if (bonus.Stage() == Pomaro::bsEnding) {
                    now = "ending";
                }
                since = now == sight ? since + 1 : 0;
                sight = now;
                if (since == 40 && now != "blank") once(now);
                if (since == 41 && now == "waiting") Press(static_cast<uint16_t>('1' + picks++ % 5));
                if (since == 41 && now == "extra-wait") Press('2');
                t.App().RunTicks(1);
            }
            if (g.State() == gsCountUp) {
                t.App().RunTicks(40);
                once("count-up");
                Press(kStart);
            }
        }
    }
    // Game 3: the double-up's three results with their phrases, then bonuses (ropes 1..5 in turn,
    // the boards 2 and 4 in turn) until a knock, a helmet's knock and both super results have been
    // seen, saving each sight once; last the idle screen without the helmet.
    void ShootTabbun(int bonuses) {
        const int32_t index = g.Math().FHighBetIndex;
        std::set<std::string> seen;
        auto once = [&](const std::string& name) {
            if (seen.insert(name).second) Save("bonus-" + name);
        };
        using Tabbun::TBonus;
        using TT = Tabbun::bonus::TTabbun;
        for (int b = 0; b < bonuses && !(seen.contains("super-win") && seen.contains("super-loss") &&
                                          seen.contains("knocked-stars") && seen.contains("helmet-bonk"));
             ++b) {
            // Alternately with and without the helmet; pure chance once knocks have been seen.
            g.Math().FHighBetIndex = b % 2 ? 20 : 1;
            if (b > 0 && !SpinToBonus()) break;
            g.Math().FRegulationOff = seen.contains("knocked-stars") && seen.contains("helmet-bonk");
            auto& bonus = static_cast<TBonus&>(*g.FBonus);
            int since = 0, picks = 0;
            std::string sight;
            for (int i = 0; i < 60000 && bonus.Focused(); ++i) {
                const TT& c = *bonus.FCharacter;
                std::string now = "blank";
                if (bonus.Phase() == TBonus::phCounting) {
                    now = "count";
                } else if (bonus.Phase() == TBonus::phChoice) {
                    now = bonus.FSuperGame ? "super-choose" : "choose";
                } else if (bonus.Phase() == TBonus::phSuper) {
                    now = c.FAction == TT::acSuperWon ? "super-win" : "super-loss";
                } else if (bonus.Phase() == TBonus::phRope) {
                    now = c.FAction == TT::acPulling   ? "pull"
                          : c.FAction == TT::acFalling ? (c.FOutcome >= 0 ? "banana-falls" : "knock-falls")
                          : c.FAction == TT::acEating  ? "eating"
                          : c.FAction == TT::acRising  ? "rising"
                          : c.FKillH->IsPlaying()      ? "helmet-bonk"
                          : c.FStars->IsPlaying()      ? "knocked-stars"
                                                       : "knocked";
                } else if (bonus.Phase() == TBonus::phEnding) {
                    now = "ending";
                }
                since = now == sight ? since + 1 : 0;
                sight = now;
                const int wait = now == "super-win" || now == "super-loss" ? 90 : now == "rising" ? 8 : now == "pull" ? 50 : 6;
                if (since == wait && now != "blank") once(now);
                if (since == 41 && now == "choose") Press(static_cast<uint16_t>('1' + picks++ % 5));
                if (since == 41 && now == "super-choose") Press(b % 2 ? '4' : '2');
                t.App().RunTicks(1);
            }
            if (g.State() == gsCountUp) Press(kStart);
        }
        g.Math().FRegulationOff = false;
        g.Math().FHighBetIndex = index;
        auto& dbl = static_cast<Tabbun::TDouble&>(*g.FDouble);
        g.Math().FRegulationOff = true;
        for (uint8_t outcome : {uint8_t(doWin), uint8_t(doTie), uint8_t(doLose)}) {
            Until([&] { return g.Focused() && g.State() == gsIdle; }, 5000);
            g.Math().FWin = 10;
            g.PresentWin();
            Press(kDouble);
            Until([&] { return dbl.State() == dsPick; }, 100);
            g.Math().FDoubleOutcome = outcome;
            g.Math().FPlayerCard = outcome == doTie ? g.Math().FDealerCard : outcome == doWin ? kJoker : 2;
            Press('3');
            Until([&] { return dbl.FCharacter->FShowPhrase && !dbl.FCharacter->FAnmFrase->IsPlaying(); }, 300);
            Save(outcome == doWin ? "double-won-phrase" : outcome == doTie ? "double-tie-phrase" : "double-lost-phrase");
            for (int i = 0; i < 2000 && !g.Focused(); ++i) {
                if (dbl.State() == dsPick) Press(kStart);
                t.App().RunTicks(1);
            }
            Until([&] { return g.State() == gsIdle; }, 2000);
        }
        Until([&] { return g.Focused() && g.State() == gsIdle; }, 5000);
        g.SetLines(1);
        g.SetBet(1);
        g.Math().FHighBetIndex = 2;
        Save("idle-without-helmet");
        g.Math().FHighBetIndex = index;
    }
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Saves a slot game's screen in each state of its round"};
    std::string dir, name = "Kolvat";
    cli.add_option("DIR", dir, "folder for the PNG files")->required();
    std::vector<std::string> slot_games;
    for (const games::TGameInfo& g : games::Games())
        if (g.CreateModule && g.Slot) slot_games.emplace_back(g.Name);
    cli.add_option("--game", name, "the slot game")->check(CLI::IsMember(slot_games));
    cmdline::AddVersion(cli, "kalvero-shots");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Error& e) {
        return cmdline::ParseFailure(cli, "kalvero-shots", e);
    }
    std::filesystem::create_directories(dir);

    const games::TGameInfo& info = *games::FindGame(name);
    harness::Terminal t(harness::Options{.games = {static_cast<uint8_t>(info.Id)}});
    t.App().ExitProcess = [&t](int) {
        std::fprintf(stderr, "kalvero-shots: %s\n",
                     t.Headless().MessageBoxes().empty() ? "critical error" : t.Headless().MessageBoxes().back().text.c_str());
        std::exit(cmdline::exit_failure);
    };
    UseArchive = true;
    std::unique_ptr<TGameModule> module = info.CreateModule(&t.IO());
    auto* game = static_cast<TSlotGame*>(module.get());
    game->FFileName = info.FileName;
    const bool lurra = name == "Lurra";
    game->DoStart();
    Shooter s{t, *game, dir};

    s.Insert(500);
    s.Press('5');
    s.Press(kBet);
    s.Save("idle");
    s.Press(kStart);
    s.Until([&] { return game->State() == gsSpinning; }, 10);
    t.App().RunTicks(30);
    s.Save("spinning");
    if (s.SpinToWin(2)) {
        // Into the second prize line.
        t.App().RunTicks(game->Config().timers.prize_line * 3 / 2);
        s.Save("prize-lines");
        s.Until([&] { return game->State() == gsTakeOrRisk; }, 5000);
        s.Save("take-or-risk");
        s.Press(kStart);
        t.App().RunTicks(40);
        s.Save("count-up");
        s.Press(kStart);
    }
    const bool own_double = dynamic_cast<TDoubleUp*>(game->FDouble.get()) == nullptr;
    if (name == "Yaskul") yaskul_shots::Shoot(s);
    // The double-up: one risk through its states, then a take of what is left.
    if (!own_double && s.SpinToWin(1)) {
        s.Until([&] { return game->State() == gsTakeOrRisk; }, 5000);
        s.Press(kDouble);
        auto& dbl = static_cast<TDoubleUp&>(*game->FDouble);
        t.App().RunTicks(4);
        s.Save("double-dealing");
        s.Until([&] { return dbl.State() == dsPick; }, 100);
        t.App().RunTicks(60);
        s.Save("double-pick");
        s.Press('4');
        t.App().RunTicks(20);
        s.Save("double-picked");
        s.Until([&] { return dbl.State() == dsResult; }, 100);
        t.App().RunTicks(70);  // game 8's man has opened his bubble by then
        s.Save("double-result");
        s.Until([&] { return dbl.State() == dsOpenAll; }, 200);
        t.App().RunTicks(4);
        s.Save("double-open-all");
        s.Until([&] { return dbl.State() == dsPick || dbl.State() == dsClosed; }, 200);
        if (dbl.State() == dsPick) {
            s.Press(kStart);
            t.App().RunTicks(60);
            s.Save("double-count-up");
            s.Press(kStart);
        }
        if (dbl.Config().close > 0) {
            t.App().RunTicks(4);
            s.Save("double-closed");
        }
        s.Until([&] { return game->Focused(); }, 100);
    }
    // The bonus, as the math's draws lead it.
    if (!own_double && s.SpinToBonus()) {
        if (dynamic_cast<Kolvat::TBonus*>(game->FBonus.get())) {
            s.ShootBonus();
        } else if (dynamic_cast<Ulmarek::TBonus*>(game->FBonus.get())) {
            // No credit limit, which the bonuses' wins would soon reach.
            const int32_t limit = game->Math().FCreditLimitIndex;
            game->Math().FCreditLimitIndex = 7;
            s.ShootClimbs(30);
            game->Math().FCreditLimitIndex = limit;
        } else if (lurra) {
            s.ShootLurraBonus();
        } else if (dynamic_cast<Pomaro::TBonus*>(game->FBonus.get())) {
            // No credit limit, which the bonuses' wins would soon reach.
            const int32_t limit = game->Math().FCreditLimitIndex;
            game->Math().FCreditLimitIndex = 7;
            s.ShootPomaroBonuses(40);
            game->Math().FRegulationOff = false;
            game->Math().FCreditLimitIndex = limit;
        } else if (dynamic_cast<Tabbun::TBonus*>(game->FBonus.get())) {
            const int32_t limit = game->Math().FCreditLimitIndex;
            game->Math().FCreditLimitIndex = 7;
            s.ShootTabbun(40);
            game->Math().FCreditLimitIndex = limit;
        } else if (dynamic_cast<Fendor::TBonus*>(game->FBonus.get())) {
            s.ShootFendor();
        } else if (dynamic_cast<TBonusBase*>(game->FBonus.get())) {
            s.ShootAnyBonus(name == "Drovan");
        } else {
            s.WatchBonus();
        }
    }
    if (lurra) s.ShootLurraMultiply();
    s.Press(kHelp);
    t.App().RunTicks(40);
    s.Save("help");
    s.Press(kStart);
    // The attendant is called when the credit reaches its limit; a cash-out (a hand pay) ends it.
    // (A big bonus may have brought the credit to the limit already.)
    if (game->Math().FCredit < game->Math().CreditLimit())
        s.Insert(game->Math().CreditLimit() - game->Math().FCredit);
    s.Save("attendant");
    // A character who speaks the call has finished by then.
    t.App().RunTicks(100);
    s.Save("attendant-later");
    t.Controller().CashOut(0);
    s.Until([&] { return game->Math().FCredit == 0; }, 500);
    s.Until([&] { return game->FDemo && game->State() == gsSpinning; }, 1000);
    t.App().RunTicks(20);
    s.Save("demo");
    game->Math().FTotalIn = -1;
    s.Until([&] { return game->State() == gsLocked; }, 200);
    game->Math().FCredit = TSlotGame::max_shown_credit + 1;
    game->FDirty = true;
    s.Save("locked");
    game->Math().FCredit = 0;
    game->Math().FTotalIn = 0;
    return 0;
}
