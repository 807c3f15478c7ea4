#include "sim/BonusPlay.h"

#include <array>
#include <functional>
#include <typeinfo>

#include "games/GameRegistry.h"
#include "games/fendor/Fendor_Math.h"
#include "games/lurra/Lurra_Math.h"
#include "games/pelunda/Pelunda_Math.h"
#include "games/yaskul/Yaskul_Math.h"

namespace sim {

namespace {

// A bonus game never runs longer than this many picks (every game's own rules end it far earlier).
constexpr int max_picks = 10000;

// The pick games: `levels` main picks, each a prize or a loss that ends the bonus unless a
// protection absorbs it, then one super pick. A row for which row_opens_itself holds is passed
// without a draw.
void PlayLevels(TBaseMath& m, int levels, const std::function<bool(int)>& row_opens_itself = {}) {
    m.BeginBonus();
    for (int level = 0; level < levels; ++level) {
        if (row_opens_itself && row_opens_itself(level)) continue;
        m.DrawBonusPrize();
        const bool lost = m.FPrizeIndex < 0 && m.BonusLives <= 0;
        m.TakeBonusPrize();
        if (lost) {
            m.EndBonus();
            return;
        }
    }
    m.DrawSuperPrize();
    m.TakeSuperPrize();
    m.EndBonus();
}

// Game 5's locks: `rows` rows, then the doors; a full super key opens the first row without a draw.
void PlayLocks(Fendor::TMath& m, int rows) {
    PlayLevels(m, rows, [&m](int row) {
        if (row != 0 || !m.GameCountHigh()) return false;
        m.ResetGameCount();
        return true;
    });
}

// Game 5's boxes: open boxes until an empty one. Each prize is paid into the math's win once, when
// it is taken; the count-up over the opened boxes after the empty one only shows them again. An
// indicator holding more than 4 units is paid by CollectBox.
void PlayBoxes(Fendor::TMath& m) {
    m.BeginBoxBonus();
    constexpr int box_count = 5;
    for (int box = 0; box < box_count; ++box) {
        m.DrawBoxPrize();
        const int32_t index = m.FPrizeIndex;
        m.TakeBoxPrize();
        if (index < 0) break;
        for (int b = 0; b < 3; ++b) {
            if (m.GameByte(b) > 4) {
                m.CollectBox(b);
                break;
            }
        }
    }
    m.EndBoxBonus();
}

void PlayWheel(Pelunda::TMath& m) {
    m.BeginBonus();
    for (int pick = 0; pick < max_picks; ++pick) {
        m.DrawBonusPrize();
        m.TakeBonusPrize();
        if (m.FWheelEnd && m.BonusLives <= 0) break;
    }
    m.EndBonus();
}

// Game 6: up to `attempts` guesses at the hidden pick; a hit ends the bonus.
void PlayGuesses(Lurra::TMath& m, int attempts) {
    m.BeginBonus();
    for (int i = 0; i < attempts; ++i) {
        m.DrawBonusPrize();
        m.TakeBonusPrize();
        if (m.FPrizeIndex == m.FHiddenPick) break;
    }
    m.EndBonus();
}

// Game 7: throws until a miss, the hidden pick's catch or the tambourine (index 4), whose second
// stage repeats its super pick until that misses. A catch of the hidden pick other than the
// tambourine ends the bonus, so one guess pays.
void PlayFishing(Yaskul::TMath& m) {
    constexpr int32_t tambourine = 4;
    m.BeginBonus();
    bool second_stage = false;
    for (int pick = 0; pick < max_picks; ++pick) {
        m.DrawBonusPrize();
        const int32_t index = m.FPrizeIndex;
        m.TakeBonusPrize();
        if (index == tambourine) {
            second_stage = true;
            break;
        }
        if (index < 0 || index == m.FHiddenPick) break;
    }
    for (int pick = 0; second_stage && pick < max_picks; ++pick) {
        m.DrawSuperPrize();
        const int32_t index = m.FPrizeIndex;
        m.TakeSuperPrize();
        if (index < 0) break;
    }
    m.EndBonus();
}

// Game 6's multiplier pick: three columns showing the multiplier symbol, each an extra prize;
// the empty entry (index 10) adds the extra reel's super prize.
void PlayMultiplier(Lurra::TMath& m) {
    int columns = 0;
    for (int reel = 0; reel < math::reel_count; ++reel) {
        bool shows = false;
        for (int row = 0; row < math::row_count; ++row)
            shows = shows || m.ScreenSymbol(row, reel) == m.FFeatureSymbolC;
        columns += shows ? 1 : 0;
    }
    m.BeginBonus();
    bool extra = false;
    for (int pick = 0; pick < 3 && pick < columns; ++pick) {
        m.DrawExtraPrize();
        extra = extra || m.FPrizeIndex == Lurra::TMath::empty_extra_index;
    }
    if (extra) m.DrawSuperPrizeNow();
    m.CollectBonusWin();
}

// The games whose features play their own way, by the class of their mathematics.
enum class TFeatureKind : uint8_t { Pelunda, Fendor, Lurra, Yaskul, Standard };

// The kind of m's class. Telling the classes apart by casts costs more than the rest of most rounds,
// so each thread keeps the answer for the last class it met: one type_info object is one class.
TFeatureKind FeatureKind(TBaseMath& m) {
    thread_local const std::type_info* seen = nullptr;
    thread_local TFeatureKind kind = TFeatureKind::Standard;
    const std::type_info* type = &typeid(m);
    if (type != seen) {
        kind = dynamic_cast<Pelunda::TMath*>(&m) != nullptr  ? TFeatureKind::Pelunda
               : dynamic_cast<Fendor::TMath*>(&m) != nullptr ? TFeatureKind::Fendor
               : dynamic_cast<Lurra::TMath*>(&m) != nullptr  ? TFeatureKind::Lurra
               : dynamic_cast<Yaskul::TMath*>(&m) != nullptr ? TFeatureKind::Yaskul
                                                             : TFeatureKind::Standard;
        seen = type;
    }
    return kind;
}

}  // namespace

bool PlayStartedFeatures(TBaseMath& m, int game_id) {
    // Most spins start nothing: each kind of game plays only on its own flags, looked at before
    // anything else.
    constexpr uint8_t bonus_flag = 1u << rfBonus;
    constexpr std::array<uint8_t, 5> plays_on{
        bonus_flag, static_cast<uint8_t>(bonus_flag | 1u << rfFeatureB | 1u << rfTwoBonus),
        static_cast<uint8_t>(bonus_flag | 1u << rfFeatureC), bonus_flag, bonus_flag};
    const TFeatureKind kind = FeatureKind(m);
    if ((m.FFlags & plays_on[static_cast<size_t>(kind)]) == 0) return false;
    // The registry gives the game's numbers; the mathematics' own class tells its bonus games apart.
    const int picks = games::Games().at(static_cast<size_t>(game_id)).Config->BonusPicks;
    const bool bonus = m.HasFlag(rfBonus);
    switch (kind) {
        case TFeatureKind::Pelunda:
            if (bonus) PlayWheel(static_cast<Pelunda::TMath&>(m));
            return bonus;
        case TFeatureKind::Fendor: {
            auto& fendor = static_cast<Fendor::TMath&>(m);
            const bool boxes = m.HasFlag(rfFeatureB);
            const bool part = m.HasFlag(rfTwoBonus);
            if (part) fendor.CountGame();
            // Both bonus games of one spin are played, the locks first, as the terminal plays them.
            if (bonus) PlayLocks(fendor, picks);
            if (boxes) PlayBoxes(fendor);
            return boxes || bonus || part;
        }
        case TFeatureKind::Lurra: {
            auto& lurra = static_cast<Lurra::TMath&>(m);
            const bool multiplier = m.HasFlag(rfFeatureC);
            if (bonus) PlayGuesses(lurra, picks);
            if (multiplier) PlayMultiplier(lurra);
            return bonus || multiplier;
        }
        case TFeatureKind::Yaskul:
            if (bonus) PlayFishing(static_cast<Yaskul::TMath&>(m));
            return bonus;
        case TFeatureKind::Standard:
            break;
    }
    // Every other game plays the standard pick bonus, one level per pick.
    if (bonus) PlayLevels(m, picks);
    return bonus;
}

}  // namespace sim
