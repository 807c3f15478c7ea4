#include "artgen/Sheet.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "FixtureArt.h"

// Writes the fixture game's contact sheet into the build folder (artgen-fixture-sheet.png), for a
// reviewer to open.
TEST(ArtgenSheet, WritesTheFixtureSheet) {
    const artgen::ModuleArt module = fixture::Module();
    const auto assets = artgen::GenerateModule(module, module.registered());
    const std::string path =
        (std::filesystem::path(KALVERO_BIN_DIR).parent_path() / "artgen-fixture-sheet.png").string();
    artgen::WriteSheet(module, assets, {}, path);
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
}
