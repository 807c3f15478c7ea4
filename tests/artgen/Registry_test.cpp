// The art generator lists the games as the registry does: each game's selector icons carry its
// name, and each game with a module has its archive written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "artgen/GameIcons.h"
#include "artgen/Modules.h"
#include "games/GameRegistry.h"

TEST(ArtgenRegistry, IconsAndModulesFollowTheRegistry) {
    ASSERT_EQ(artgen::kGameCount, games::game_count);
    std::vector<std::string> expected_modules{"Selector"};
    for (const games::TGameInfo& game : games::Games()) {
        SCOPED_TRACE(game.Name);
        const std::string folder = std::string(game.Name) + "\\Graphics\\";
        for (const artgen::Art& icon : artgen::GameIconArt(game.Id))
            EXPECT_TRUE(icon.path.starts_with(folder)) << icon.path;
        if (game.CreateModule) expected_modules.push_back(std::string(game.Name) + " " + game.FileName);
    }
    std::vector<std::string> modules;
    for (const artgen::ModuleArt& m : artgen::AllModules())
        modules.push_back(m.name == "Selector" ? m.name : m.name + " " + m.archive);
    EXPECT_EQ(modules, expected_modules);
}
