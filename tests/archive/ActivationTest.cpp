// Module activation on real archives: what is loaded, from which archive, and the errors.
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "Fixtures.h"
#include "pack/ArchiveWriter.h"

namespace {

using fixtures::PatternBmp;
using fixtures::Wav;

class ActivationTest : public AppTest {
  protected:
    // A module with two pictures, an animation and a sound in its own archive; its first picture
    // is persistent (an icon).
    struct Game {
        TTestModule* module;
        TDXBitmap* icon;
        TDXBitmap* back;
        TDXAnim* anim;
        int sound;
    };
    Game MakeGame(const std::string& name) {
        Game g{};
        g.module = Make<TTestModule>();
        pack::ArchiveWriter w;
        w.Add(name + "\\Graphics\\Icon.bmp", PatternBmp(6, 6));
        w.Add(name + "\\Graphics\\Back.bmp", PatternBmp(64, 48));
        w.Add(name + "\\Graphics\\Anim.bmp", PatternBmp(8, 32));
        w.Add(name + "\\Sounds\\Bet.wav", Wav(100));
        w.Add(name + "\\Data\\Extra.bmp", PatternBmp(2, 2));
        g.module->FFileName = (dir / (name + ".dat")).string();
        w.Write(g.module->FFileName);
        g.icon = Make<TDXBitmap>(g.module);
        g.icon->SetFileName(name + "\\Graphics\\Icon.bmp");
        g.icon->FPersistent = true;
        g.back = Make<TDXBitmap>(g.module);
        g.back->SetFileName(name + "\\Graphics\\Back.bmp");
        g.anim = Make<TDXAnim>(g.module);
        g.anim->SetFileName(name + "\\Graphics\\Anim.bmp", 4);
        g.sound = app->FSounds->Add(name + "\\Sounds\\Bet.wav", g.module);
        return g;
    }
    std::string Error(TGameModule* module) {
        try {
            module->Activate();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
    fixtures::TempDir dir;
};

TEST_F(ActivationTest, OnlyTheActiveModulesAssetsAndEveryIconStayLoaded) {
    Game a = MakeGame("Kolvat"), b = MakeGame("Pelunda");
    a.module->Activate();
    EXPECT_TRUE(a.back->Loaded() && a.anim->FramesLoaded() == 4 && app->FSounds->Item(a.sound).Loaded());
    EXPECT_TRUE(a.icon->Loaded() && b.icon->Loaded());  // the other game's icon, from its own archive
    EXPECT_FALSE(b.back->Loaded());
    a.module->Deactivate();
    b.module->Activate();
    EXPECT_FALSE(a.back->Loaded());
    EXPECT_EQ(a.anim->FramesLoaded(), 0);
    EXPECT_FALSE(app->FSounds->Item(a.sound).Loaded());
    EXPECT_TRUE(a.icon->Loaded());
    EXPECT_TRUE(b.back->Loaded() && app->FSounds->Item(b.sound).Loaded());
    EXPECT_EQ(headless->Sound().LoadedCount(), 1u);
    EXPECT_EQ(ArchiveHandle, nullptr);  // no archive stays open between activations
}

TEST_F(ActivationTest, OnLoadReadsFromTheStillOpenArchive) {
    Game a = MakeGame("Kolvat");
    std::vector<uint8_t> extra;
    a.module->OnLoad = [&] { extra = ReadAsset("Kolvat\\Data\\Extra.bmp"); };
    a.module->Activate();
    EXPECT_EQ(extra, PatternBmp(2, 2));
    EXPECT_THROW(ReadAsset("Kolvat\\Data\\Extra.bmp"), EGameError);  // closed again
}

TEST_F(ActivationTest, AnArchiveGoneOrBrokenSinceStartUpIsNotLoaded) {
    Game a = MakeGame("Kolvat"), b = MakeGame("Pelunda");
    const std::vector<uint8_t> good = fixtures::ReadFile(b.module->FFileName);
    std::filesystem::remove(b.module->FFileName);
    EXPECT_EQ(Error(b.module), "file \"" + b.module->FFileName + "\" not loaded");
    // The persistent icon of a module whose archive is gone stops any other module's activation,
    // naming that archive.
    EXPECT_EQ(Error(a.module), "file \"" + b.module->FFileName + "\" not loaded");
    EXPECT_FALSE(a.module->FActive);
    // Cut short anywhere up to the last resource's data (the zero padding after it is not needed).
    for (size_t cut : {size_t{0}, size_t{100}, good.size() / 2, good.size() - 600}) {
        fixtures::WriteFile(b.module->FFileName, std::vector<uint8_t>(good.begin(), good.begin() + cut));
        EXPECT_EQ(Error(b.module), "file \"" + b.module->FFileName + "\" not loaded") << cut;
    }
    fixtures::WriteFile(b.module->FFileName, good);
    EXPECT_EQ(Error(a.module), "");
    EXPECT_TRUE(a.module->FActive);
}

}  // namespace
