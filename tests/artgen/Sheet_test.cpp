#include <gtest/gtest.h>

#include <filesystem>

#include "FixtureArt.h"
#include "artgen/Sheet.h"

// Writes the fixture game's contact sheet next to the test build, for a reviewer to open.
TEST(ArtgenSheet, WritesTheFixtureSheet) {
    const artgen::ModuleArt module = fixture::Module();
    const auto assets = artgen::GenerateModule(module, module.registered());
    const std::string path = (std::filesystem::temp_directory_path() / "kalvero-artgen-fixture.png").string();
    artgen::WriteSheet(module, assets, {}, path);
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
}
