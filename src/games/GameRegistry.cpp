/*
 * Builds the table of the nine games while compiling and answers lookups in it at run time.
 * FromConfigs first completes each entry from its game's configuration; CheckRegistry then walks
 * the finished table inside a static_assert, so an entry that breaks a rule stops the build
 * instead of a running program. Games hands out that one constant table, and FindGame searches it
 * by id or name. The two factory templates turn each game's classes into plain function pointers,
 * so callers can create its mathematics or module without naming its types.
 */
#include "games/GameRegistry.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

#include "games/drovan/Drovan_Art.h"
#include "games/drovan/Drovan_GameApp.h"
#include "games/drovan/Drovan_Math.h"
#include "games/fendor/Fendor_Art.h"
#include "games/fendor/Fendor_GameApp.h"
#include "games/fendor/Fendor_GameConfig.h"
#include "games/fendor/Fendor_Math.h"
#include "games/kolvat/Kolvat_Art.h"
#include "games/kolvat/Kolvat_BonusArt.h"
#include "games/kolvat/Kolvat_DblArt.h"
#include "games/kolvat/Kolvat_GameApp.h"
#include "games/kolvat/Kolvat_Math.h"
#include "games/lurra/Lurra_Art.h"
#include "games/lurra/Lurra_GameApp.h"
#include "games/lurra/Lurra_GameConfig.h"
#include "games/lurra/Lurra_Math.h"
#include "games/pelunda/Pelunda_Art.h"
#include "games/pelunda/Pelunda_GameApp.h"
#include "games/pelunda/Pelunda_GameConfig.h"
#include "games/pelunda/Pelunda_Math.h"
#include "games/pomaro/Pomaro_Art.h"
#include "games/pomaro/Pomaro_BonusArt.h"
#include "games/pomaro/Pomaro_GameApp.h"
#include "games/pomaro/Pomaro_Math.h"
#include "games/tabbun/Tabbun_Art.h"
#include "games/tabbun/Tabbun_GameApp.h"
#include "games/tabbun/Tabbun_Math.h"
#include "games/ulmarek/Ulmarek_Art.h"
#include "games/ulmarek/Ulmarek_GameApp.h"
#include "games/ulmarek/Ulmarek_Math.h"
#include "games/yaskul/Yaskul_Art.h"
#include "games/yaskul/Yaskul_GameApp.h"
#include "games/yaskul/Yaskul_GameConfig.h"
#include "games/yaskul/Yaskul_Math.h"

namespace games {

namespace {

// Each instantiation is an ordinary function whose address fits TMathFactory. The returned pointer
// converts to one of the base class, and the caller becomes the sole owner of the object.
template <class TGameMath>
std::unique_ptr<TBaseMath> MathOf(TGameModule* owner, TIOManager* io) {
    return std::make_unique<TGameMath>(owner, io);
}

// The module factory of a game's module class, for its entry's CreateModule.
template <class TModule>
std::unique_ptr<TGameModule> ModuleOf(TIOManager* io) {
    return std::make_unique<TModule>(io);
}

// Copies each entry's identity, screen and mathematics from its configuration.
constexpr std::array<TGameInfo, game_count> FromConfigs(std::array<TGameInfo, game_count> games) {
    for (TGameInfo& game : games) {
        // A null Config cannot be dereferenced in a constant expression, so an entry that leaves
        // it out fails to compile here.
        const TGameConfig& config = *game.Config;
        game.Id = config.Id;
        game.Name = config.Name;
        game.FileName = config.FileName;
        game.Version = config.Version;
        game.Screen = config.Screen;
        // Stores an address, not a copy: the entry and the game's own code read the same
        // mathematics.
        game.Math = &config.Math;
    }
    return games;
}

// One entry per game, in id order.
constexpr std::array<TGameInfo, game_count> registry = FromConfigs({{
    {.Config = &Kolvat::GameConfig,
     .CreateMath = MathOf<Kolvat::TMath>,
     .CreateModule = ModuleOf<Kolvat::TGameApplication>,
     .Slot = Kolvat::kSlot,
     .Art = {Kolvat::art::kArt, Kolvat::art::kSymbols, Kolvat::art::kCharacterArt, Kolvat::art::kSoundArt,
             Kolvat::art::kDoubleArt, Kolvat::art::kBonusArt, Kolvat::art::kPartsArt},
     .Previews = Kolvat::art::kPreviews},
    {.Config = &Pelunda::GameConfig,
     .CreateMath = MathOf<Pelunda::TMath>,
     .CreateModule = ModuleOf<Pelunda::TGameApplication>,
     .Slot = Pelunda::kSlot,
     .Art = {Pelunda::art::kArt},
     .Previews = Pelunda::art::kPreviews},
    {.Config = &Drovan::GameConfig,
     .CreateMath = MathOf<Drovan::TMath>,
     .CreateModule = ModuleOf<Drovan::TGameApplication>,
     .Slot = Drovan::kSlot,
     .Art = {Drovan::art::kArt, Drovan::art::kCharacterArt, Drovan::art::kSoundArt, Drovan::art::kDoubleArt,
             Drovan::art::kBonusArt},
     .Previews = Drovan::art::kPreviews},
    {.Config = &Tabbun::GameConfig,
     .CreateMath = MathOf<Tabbun::TMath>,
     .CreateModule = ModuleOf<Tabbun::TGameApplication>,
     .Slot = Tabbun::kSlot,
     .Art = {Tabbun::art::kArt, Tabbun::art::kCharacterArt, Tabbun::art::kSoundArt, Tabbun::art::kDoubleArt,
             Tabbun::art::kBonusArt},
     .Previews = Tabbun::art::kPreviews},
    {.Config = &Ulmarek::GameConfig,
     .CreateMath = MathOf<Ulmarek::TMath>,
     .CreateModule = ModuleOf<Ulmarek::TGameApplication>,
     .Slot = Ulmarek::kSlot,
     .Art = {Ulmarek::art::kArt, Ulmarek::art::kDoubleArt, Ulmarek::art::kBonusArt, Ulmarek::art::kManArt},
     .Previews = Ulmarek::art::kPreviews},
    {.Config = &Fendor::GameConfig,
     .CreateMath = MathOf<Fendor::TMath>,
     .CreateModule = ModuleOf<Fendor::TGameApplication>,
     .Slot = Fendor::kSlot,
     .Art = {Fendor::art::kArt, Fendor::art::kSoundArt, Fendor::art::kManArt, Fendor::art::kDoubleArt,
             Fendor::art::kBonusArt, Fendor::art::kBoxesArt},
     .Previews = Fendor::art::kPreviews},
    {.Config = &Lurra::GameConfig,
     .CreateMath = MathOf<Lurra::TMath>,
     .CreateModule = ModuleOf<Lurra::TGameApplication>,
     .Slot = Lurra::kSlot,
     .Art = {Lurra::art::kArt},
     .Previews = Lurra::art::kPreviews},
    {.Config = &Yaskul::GameConfig,
     .CreateMath = MathOf<Yaskul::TMath>,
     .CreateModule = ModuleOf<Yaskul::TGameApplication>,
     .Slot = Yaskul::kSlot,
     .Art = {Yaskul::art::kArt, Yaskul::art::kCardArt},
     .Previews = Yaskul::art::kPreviews},
    {.Config = &Pomaro::GameConfig,
     .CreateMath = MathOf<Pomaro::TMath>,
     .CreateModule = ModuleOf<Pomaro::TGameApplication>,
     .Slot = Pomaro::kSlot,
     .Art = {Pomaro::art::kArt, Pomaro::art::kManArt, Pomaro::art::kDoubleArt, Pomaro::art::kBonusArt},
     .Previews = Pomaro::art::kPreviews},
}});

// ---- The checks every entry passes, made once here by the compiler ----

// A failed requirement stops the compilation at its call, which names what is wrong. (Pointers are
// not tested against null here: under the sanitizers the compiler does not take such a test as a
// constant; a game without strips or mathematics fails at its first creation.)
consteval void Require(bool holds, const char* what) {
    // Nothing is thrown at run time: reaching the throw during compile-time evaluation is itself
    // the error.
    if (!holds) throw std::logic_error(what);
}

consteval void CheckDraw(const math::TPrizeDrawRule& rule) {
    Require(rule.KeepOneIn >= 1 && rule.KeepOneInHighBet >= 1,
            "a bonus draw keeps its prize 1 in at least 1");
}

// Holds one game's numbers against the fixed limits of TBaseMath. The messages spell those limits
// out as text, so a changed max_wins or table_capacity needs its message changed too.
consteval void CheckConfig(const TGameConfig& config) {
    const math::TMathConfig& m = config.Math;
    // Cast to size_t so that the comparisons with size() below do not mix signed and unsigned
    // numbers.
    const auto capacity = static_cast<size_t>(TBaseMath::table_capacity);
    Require(!m.Lines.empty() && m.Lines.size() <= static_cast<size_t>(TBaseMath::max_wins),
            "a game plays 1 to 20 lines");
    Require(m.PayTable.size() <= capacity, "a pay table holds at most 100 entries");
    Require(m.SuperPrizes.size() <= capacity && m.ExtraPrizes.size() <= capacity &&
                m.BonusPrizes.size() <= capacity,
            "a prize table holds at most 100 entries");
    Require(m.SymbolCount > 0 && m.SymbolCount <= 16, "a game has 1 to 16 symbols");
    // Zero passes: BonusPicks is 0 in a game whose bonus is ended by the draws alone.
    Require(config.Bonus.LivesAtHighBet >= 0 && config.BonusPicks >= 0,
            "bonus lives and picks are not negative");
    // Runs for every game, also for one whose mathematics does not read Bonus, so the default
    // values must pass as well.
    CheckDraw(config.Bonus.BonusDraw);
    CheckDraw(config.Bonus.SuperDraw);
}

// Returns true or does not return at all; the result exists to give the static_assert a condition.
consteval bool CheckRegistry(const std::array<TGameInfo, game_count>& games) {
    for (size_t i = 0; i < games.size(); ++i) {
        const TGameInfo& game = games[i];
        // Ties the id to the position, which also rules out gaps and duplicate ids: the fourth
        // entry must have id 3.
        Require(game.Id == static_cast<int32_t>(i), "entries are in id order, from 0");
        const std::string_view name = game.Name, file = game.FileName;
        Require(!name.empty(), "a game has a name");
        // The length is needed beside the two text tests: "Kolvat1.dat" starts with "Kolvat" and
        // ends with ".dat", but has 11 characters where 6 + 4 = 10 are required.
        Require(file.size() == name.size() + 4 && file.starts_with(name) && file.ends_with(".dat"),
                "a game's archive is its name and \".dat\"");
        Require(!std::string_view(game.Version).empty(), "a game has a version text");
        Require(game.Screen == TScreenSize{} || game.Screen == large_screen,
                "a game plays at 640 x 480 or 800 x 600");
        // Slot is optional; an entry without one skips this comparison.
        if (game.Slot) {
            const slot::SlotConfig& slot = *game.Slot;
            Require(slot.id == game.Id && slot.prefix == name &&
                        slot.version == std::string_view(game.Version) && slot.width == game.Screen.Width &&
                        slot.height == game.Screen.Height,
                    "a game's slot configuration has the game's id, name, version and screen");
        }
        // Looks back at earlier entries only, so each pair of names is compared once.
        for (size_t j = 0; j < i; ++j)
            Require(std::string_view(games[j].Name) != name, "game names are distinct");
        CheckConfig(*game.Config);
    }
    return true;
}

static_assert(CheckRegistry(registry));

}  // namespace

// The table has static storage, so the reference and pointers to its entries stay valid for the
// whole run.
const std::array<TGameInfo, game_count>& Games() { return registry; }

// Text that is a number from its first to its last character is an id, anything else a name. "3"
// finds id 3 and "12" finds nothing, while "3x" is compared with the names. Empty text is no
// number and matches no name, since the checks above demand non-empty ones, so it gives nullptr.
const TGameInfo* FindGame(std::string_view id_or_name) {
    int id = -1;
    const auto [end, error] = std::from_chars(id_or_name.data(), id_or_name.data() + id_or_name.size(), id);
    // Both tests are needed: from_chars also succeeds on "3x", but then end points at the x. A
    // number too large for int sets error and is treated as a name.
    const bool numeric = error == std::errc() && end == id_or_name.data() + id_or_name.size();
    for (const TGameInfo& game : Games()) {
        if (numeric && game.Id == id) return &game;
        const std::string_view name = game.Name;
        // Equal lengths keep the index below inside both texts and stop a mere prefix from
        // matching.
        if (!numeric && name.size() == id_or_name.size()) {
            bool same = true;
            for (size_t i = 0; i < name.size() && same; ++i) {
                // The casts are required: tolower is undefined for a negative char value other
                // than EOF.
                same = std::tolower(static_cast<unsigned char>(name[i])) ==
                       std::tolower(static_cast<unsigned char>(id_or_name[i]));
            }
            if (same) return &game;
        }
    }
    return nullptr;
}

}  // namespace games
