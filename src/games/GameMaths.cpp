#include "games/GameMaths.h"

#include <cctype>
#include <charconv>

#include "engine/Errors.h"
#include "games/drovan/Drovan_GameConfig.h"
#include "games/drovan/Drovan_Math.h"
#include "games/fendor/Fendor_GameConfig.h"
#include "games/fendor/Fendor_Math.h"
#include "games/kolvat/Kolvat_GameConfig.h"
#include "games/kolvat/Kolvat_Math.h"
#include "games/lurra/Lurra_GameConfig.h"
#include "games/lurra/Lurra_Math.h"
#include "games/pelunda/Pelunda_GameConfig.h"
#include "games/pelunda/Pelunda_Math.h"
#include "games/pomaro/Pomaro_GameConfig.h"
#include "games/pomaro/Pomaro_Math.h"
#include "games/tabbun/Tabbun_GameConfig.h"
#include "games/tabbun/Tabbun_Math.h"
#include "games/ulmarek/Ulmarek_GameConfig.h"
#include "games/ulmarek/Ulmarek_Math.h"
#include "games/yaskul/Yaskul_GameConfig.h"
#include "games/yaskul/Yaskul_Math.h"

namespace games {

const std::array<TGameInfo, game_count>& Games() {
    static const std::array<TGameInfo, game_count> games{{
        {0, "Kolvat", &Kolvat::GameConfig.Math},
        {1, "Pelunda", &Pelunda::GameConfig.Math},
        {2, "Drovan", &Drovan::GameConfig.Math},
        {3, "Tabbun", &Tabbun::GameConfig.Math},
        {4, "Ulmarek", &Ulmarek::GameConfig.Math},
        {5, "Fendor", &Fendor::GameConfig.Math},
        {6, "Lurra", &Lurra::GameConfig.Math},
        {7, "Yaskul", &Yaskul::GameConfig.Math},
        {8, "Pomaro", &Pomaro::GameConfig.Math},
    }};
    return games;
}

const TGameInfo* FindGame(std::string_view id_or_name) {
    int id = -1;
    const auto [end, error] = std::from_chars(id_or_name.data(), id_or_name.data() + id_or_name.size(), id);
    const bool numeric = error == std::errc() && end == id_or_name.data() + id_or_name.size();
    for (const TGameInfo& game : Games()) {
        if (numeric && game.Id == id) return &game;
        const std::string_view name = game.Name;
        if (!numeric && name.size() == id_or_name.size()) {
            bool same = true;
            for (size_t i = 0; i < name.size() && same; ++i) {
                same = std::tolower(static_cast<unsigned char>(name[i])) ==
                       std::tolower(static_cast<unsigned char>(id_or_name[i]));
            }
            if (same) return &game;
        }
    }
    return nullptr;
}

std::unique_ptr<TBaseMath> CreateMath(int id, TGameModule* owner, TIOManager* io) {
    CheckIndex(id, game_count, "game");
    switch (id) {
        case 0:
            return std::make_unique<Kolvat::TMath>(owner, io);
        case 1:
            return std::make_unique<Pelunda::TMath>(owner, io);
        case 2:
            return std::make_unique<Drovan::TMath>(owner, io);
        case 3:
            return std::make_unique<Tabbun::TMath>(owner, io);
        case 4:
            return std::make_unique<Ulmarek::TMath>(owner, io);
        case 5:
            return std::make_unique<Fendor::TMath>(owner, io);
        case 6:
            return std::make_unique<Lurra::TMath>(owner, io);
        case 7:
            return std::make_unique<Yaskul::TMath>(owner, io);
        default:
            return std::make_unique<Pomaro::TMath>(owner, io);
    }
}

}  // namespace games
