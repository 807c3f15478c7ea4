/*
 * Builds a small game module in a headless world, gathers what it registers and compares that with
 * a hand-written table. The module registers everything in its constructor, so the callback only
 * has to create it and return it. The gathered list then goes to the art generator with the
 * fixture's tables, checking that the two fit together.
 */
#include <gtest/gtest.h>

#include "FixtureArt.h"
#include "artgen/Headless.h"
#include "engine/DXCore.h"

namespace {

// A small module that registers some of the fixture game's assets the way a game does.
class TFixtureModule : public TGameModule {
  public:
    TFixtureModule() {
        back_ = std::make_unique<TDXBitmap>(this);
        back_->SetFileName("Demo\\Graphics\\MainBack.bmp");
        shirt_ = std::make_unique<TDXBitmap>(this);
        shirt_->SetFileName("Demo\\Graphics\\Double\\Shirt.bmp");
        // Must stay equal to clTransparentKey, which the test compares the reported key with.
        shirt_->SetTransparentColor(0x500048);
        shirt_->SetTransparent(true);
        scratch_ = std::make_unique<TDXBitmap>(this);  // built in memory: no asset
        scratch_->CreateBlank(8, 8);
        steam_ = std::make_unique<TDXAnim>(this);
        steam_->SetFileName("Demo\\Graphics\\Steam.bmp", 6);
        steam_->SetTransparentColor(0x500048);
        steam_->SetTransparent(true);
        font_ = std::make_unique<TDigitFont>(this);
        // No frame count is passed here, yet the font is expected back as an animation of 10
        // frames.
        font_->SetFileName("Demo\\Fonts\\BackFont.bmp");
        for (const char* s : {"Chime", "Rotate", "Credit"})
            DXApplication->FSounds->Add(std::string("Demo\\Sounds\\") + s + ".wav", this);
    }

  private:
    // Held as members because locals would be destroyed before the callback returned the module.
    std::unique_ptr<TDXBitmap> back_, shirt_, scratch_;
    std::unique_ptr<TDXAnim> steam_;
    std::unique_ptr<TDigitFont> font_;
};

}  // namespace

// The walk reports what the module registered, in order, and nothing of other modules.
TEST(ArtgenWalk, ReportsWhatTheModuleRegistered) {
    const std::vector<artgen::Registered> found = artgen::RegisteredBy([](artgen::HeadlessWorld&) {
        TGameModule other;  // registrations of another module are not reported
        DXApplication->FSounds->Add("Other\\Sounds\\Bet.wav", &other);
        return std::make_unique<TFixtureModule>();
    });
    using T = artgen::Registered::Type;
    // Rows follow the constructor's order, without scratch_ and the other module's sound; pictures
    // and sounds count as one frame.
    struct Expected {
        T type;
        const char* path;
        int frames;
        bool transparent;
    } expected[] = {
        {T::Picture, "Demo\\Graphics\\MainBack.bmp", 1, false},
        {T::Picture, "Demo\\Graphics\\Double\\Shirt.bmp", 1, true},
        {T::Anim, "Demo\\Graphics\\Steam.bmp", 6, true},
        {T::Anim, "Demo\\Fonts\\BackFont.bmp", 10, false},
        {T::Sound, "Demo\\Sounds\\Chime.wav", 1, false},
        {T::Sound, "Demo\\Sounds\\Rotate.wav", 1, false},
        {T::Sound, "Demo\\Sounds\\Credit.wav", 1, false},
    };
    // Stops the test on a mismatch, since the loop indexes expected by found's size and could run
    // past its end.
    ASSERT_EQ(found.size(), std::size(expected));
    for (size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(expected[i].path);
        EXPECT_EQ(found[i].type, expected[i].type);
        EXPECT_EQ(found[i].path, expected[i].path);
        EXPECT_EQ(found[i].frames, expected[i].frames);
        EXPECT_EQ(found[i].transparent, expected[i].transparent);
        if (expected[i].transparent) {
            EXPECT_EQ(found[i].key, clTransparentKey);
        }
    }
    EXPECT_EQ(DXApplication, nullptr);  // the world is gone again
    const artgen::ModuleArt m = fixture::Module();
    // Seven registrations must give seven assets.
    EXPECT_EQ(artgen::GenerateModule(m, found).size(), found.size());
}
