#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "artgen/GameIcons.h"
#include "artgen/Headless.h"
#include "artgen/Image.h"
#include "artgen/Output.h"
#include "engine/DXCore.h"
#include "platform/headless/Headless.h"
#include "selector/Selector.h"

namespace {

// A game module that only has its two selector icons, in an archive of its own.
class IconGame : public TGameModule {
  public:
    IconGame(const std::string& name, const std::string& archive) {
        FFileName = archive;
        icon_ = std::make_unique<TDXBitmap>(this);
        icon_->SetFileName(name + "\\Graphics\\MultIcon.bmp");
        icon_->FPersistent = true;
        grey_ = std::make_unique<TDXBitmap>(this);
        grey_->SetFileName(name + "\\Graphics\\MultIconGrey.bmp");
        grey_->FPersistent = true;
    }
    std::unique_ptr<TDXBitmap> icon_, grey_;
};

}  // namespace

// The selector with three games, drawn by the engine from the generated archives: the bar, the
// selected game's coloured icon and the others' grey ones where the screen puts them, the credit
// in its panel. KALVERO_FRAME_DIR=DIR keeps the frame as DIR/selector-three-games.png.
TEST(ArtgenSelectorScreen, ThreeGamesDrawnFromTheArchives) {
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("kalvero-artgen-icons-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const char* names[] = {"Kolvat", "Pelunda", "Drovan"};
    std::vector<std::vector<artgen::GeneratedAsset>> icons;
    for (int id = 0; id < 3; ++id) {
        const std::string n = names[id];
        const artgen::ModuleArt m{.name = n,
                                  .archive = n + ".dat",
                                  .tables = {artgen::GameIconArt(id)},
                                  .previews = {},
                                  .registered = {}};
        icons.push_back(artgen::GenerateModule(
            m, {{.path = n + "\\Graphics\\MultIcon.bmp"}, {.path = n + "\\Graphics\\MultIconGrey.bmp"}}));
        artgen::WriteArchive((folder / m.archive).string(), icons.back());
    }
    artgen::HeadlessWorld world;
    std::vector<std::unique_ptr<IconGame>> games;
    for (int id = 0; id < 3; ++id)
        games.push_back(
            std::make_unique<IconGame>(names[id], (folder / (std::string(names[id]) + ".dat")).string()));
    TSelector selector(&world.IO());
    selector.FFileName = std::string(KALVERO_BIN_DIR) + "/Selector.dat";
    for (int i = 0; i < 3; ++i) {
        selector.SetIcon(i, games[static_cast<size_t>(i)]->icon_.get());
        selector.SetIconGrey(i, games[static_cast<size_t>(i)]->grey_.get());
    }
    selector.FCount = 3;
    selector.Activate();
    selector.OnCredit(1250);
    world.App().RunTicks(4);
    auto& screen = static_cast<platform::HeadlessPlatform&>(world.App().Platform()).Screen();
    ASSERT_EQ(screen.LastFrameWidth(), 640);
    ASSERT_EQ(screen.LastFrameHeight(), 480);
    if (const char* dir = std::getenv("KALVERO_FRAME_DIR"))
        screen.SaveFrame(std::string(dir) + "/selector-three-games.png");
    auto pixel = [&](int x, int y) { return screen.FramePixel(x, y) & 0xFFFFFF; };
    const artgen::Image coloured = artgen::DecodeBmp(icons[0][0].bytes);
    const artgen::Image grey1 = artgen::DecodeBmp(icons[1][1].bytes);
    const artgen::Image grey2 = artgen::DecodeBmp(icons[2][1].bytes);
    for (int y = 0; y < 125; y += 8)
        for (int x = 0; x < 125; x += 8) {
            ASSERT_EQ(pixel(256 + x, 345 + y), coloured.At(x, y)) << x << "," << y;
            ASSERT_EQ(pixel(395 + x, 345 + y), grey1.At(x, y)) << x << "," << y;
            if (534 + x < 640) {
                ASSERT_EQ(pixel(534 + x, 345 + y), grey2.At(x, y)) << x << "," << y;
            }
        }
    // The bar shows round the selected icon, not its key colour.
    for (int y = 338 + 20; y < 338 + 120; y += 10) {  // clear of the rounded corners
        EXPECT_NE(pixel(251, y), artgen::ToPixel(artgen::kKeyColour));
        EXPECT_NE(pixel(251, y), pixel(240, y));  // not the background either
    }
    // The credit 1250 is in its panel: the four digit cells are not all the panel's colour.
    int lit = 0;
    for (int x = 22; x < 110; ++x) lit += pixel(x, 42) != pixel(20, 42);
    EXPECT_GT(lit, 20);
    fs::remove_all(folder);
}
