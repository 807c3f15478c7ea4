#include <gtest/gtest.h>

#include "FixtureArt.h"
#include "artgen/Headless.h"
#include "engine/DXCore.h"

namespace {

// A small module that registers some of the fixture game's assets the way a game does.
class TFixtureModule : public TGameModule {
public:
    TFixtureModule() {
        for (const char* s : {"Chime", "Rotate", "Credit"})
            DXApplication->FSounds->Add(std::string("Demo\\Sounds\\") + s + ".wav", this);
    }
};

}  // namespace

// The walk reports what the module registered, in order, and nothing of other modules.
TEST(ArtgenWalk, ReportsWhatTheModuleRegistered) {
    const std::vector<artgen::Registered> found = artgen::RegisteredBy([](artgen::HeadlessWorld&) {
        TGameModule other;  // registrations of another module are not reported
        DXApplication->FSounds->Add("Other\\Sounds\\Bet.wav", &other);
        return std::make_unique<TFixtureModule>();
    });
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].path, "Demo\\Sounds\\Chime.wav");
    EXPECT_EQ(found[1].path, "Demo\\Sounds\\Rotate.wav");
    EXPECT_EQ(found[2].path, "Demo\\Sounds\\Credit.wav");
    for (const auto& r : found) EXPECT_EQ(r.type, artgen::Registered::Type::Sound);
    EXPECT_EQ(DXApplication, nullptr);  // the world is gone again
    const artgen::ModuleArt m = fixture::Module();
    EXPECT_EQ(artgen::GenerateModule(m, found).size(), 3u);
}
