// kalvero-pack on folders of real BMP and WAV files: build, list, extract and verify.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "Fixtures.h"
#include "engine/Archive.h"
#include "pack/Pack.h"

namespace {

namespace fs = std::filesystem;
using fixtures::Quote;
using fixtures::Shell;

// KALVERO_BIN_DIR must be defined by the build as a string.
const std::string kTool = std::string(KALVERO_BIN_DIR) + "/kalvero-pack";

// Every regular file below root, by relative path, with its bytes.
std::map<std::string, std::vector<uint8_t>> Tree(const fs::path& root) {
    // Keys are relative to root and kept sorted, so trees under different roots compare equal
    // whatever order the file system lists them in. Empty folders leave no trace in the map.
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (e.is_regular_file())
            files[e.path().lexically_relative(root).string()] = fixtures::ReadFile(e.path());
    }
    return files;
}

// Gives each test its own temporary folder with four good assets under src, and leaves the rest of
// the folder free for archives and output.
class PackTool : public ::testing::Test {
  protected:
    void SetUp() override {
        fixtures::WriteFile(src / "Kolvat/Graphics/MainBack.bmp", fixtures::PatternBmp(64, 48, 1));
        fixtures::WriteFile(src / "Kolvat/Graphics/Reels.bmp", fixtures::PatternBmp(30, 100, 2));
        fixtures::WriteFile(src / "Kolvat/Sounds/Bet.wav", fixtures::Wav(2205));
        // The dot in the folder name and the upper-case extension test the name mapping: the type
        // is still WAV, and the name becomes Kol_vat_Sounds_Win_WAV, from which the path could not
        // be told without the index.
        fixtures::WriteFile(src / "Kol.vat/Sounds/Win.WAV", fixtures::Wav(100, 11025));
    }
    fixtures::TempDir dir;
    // Must stay below dir, since members are initialised in order of declaration and this one uses
    // it.
    fs::path src = dir / "src";
};

TEST_F(PackTool, BuildListExtractVerifyRoundTripByteForByte) {
    // A file that is neither picture nor sound is reported and left out, but the build still
    // succeeds.
    fixtures::WriteFile(src / "notes.txt", {'x'});
    auto r = Shell(kTool + " build " + Quote(src) + " " + Quote(dir / "Kolvat.dat"));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("skipped notes.txt"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("4 assets"), std::string::npos) << r.output;

    // Only standard output is captured, because the listing is compared in full and a message on
    // standard error must not mix into it.
    r = Shell(kTool + " list " + Quote(dir / "Kolvat.dat"), false);
    ASSERT_EQ(r.status, 0) << r.output;
    // The third column is the asset's size: for Reels a row of 90 bytes is padded to 92, giving 54
    // + 100 * 92 = 9254, and for Bet 44 + 2205 * 2 = 4454. Names are ordered as if upper-case: V
    // sorts before the underscore, so Kolvat_ comes before Kol_vat, which a plain byte comparison
    // of the mixed-case names would reverse.
    EXPECT_EQ(r.output,
              "BMP\tKolvat_Graphics_MainBack_bmp\t9270\tKolvat\\Graphics\\MainBack.bmp\n"
              "BMP\tKolvat_Graphics_Reels_bmp\t9254\tKolvat\\Graphics\\Reels.bmp\n"
              "WAV\tKolvat_Sounds_Bet_wav\t4454\tKolvat\\Sounds\\Bet.wav\n"
              "WAV\tKol_vat_Sounds_Win_WAV\t244\tKol.vat\\Sounds\\Win.WAV\n");

    r = Shell(kTool + " verify " + Quote(dir / "Kolvat.dat"));
    ASSERT_EQ(r.status, 0) << r.output;

    r = Shell(kTool + " extract " + Quote(dir / "Kolvat.dat") + " " + Quote(dir / "out"));
    ASSERT_EQ(r.status, 0) << r.output;
    auto expected = Tree(src);
    // The skipped file is in the source folder but not in the archive, so it is taken out before
    // comparing.
    expected.erase("notes.txt");
    EXPECT_EQ(Tree(dir / "out"), expected);

    // Building the extracted folder again gives the identical archive.
    r = Shell(kTool + " build " + Quote(dir / "out") + " " + Quote(dir / "Again.dat"));
    ASSERT_EQ(r.status, 0) << r.output;
    // This holds only while the archive depends on the assets and their relative paths, not on
    // where the input folder lies.
    EXPECT_EQ(fixtures::ReadFile(dir / "Again.dat"), fixtures::ReadFile(dir / "Kolvat.dat"));
}

TEST_F(PackTool, BuildRefusesAssetsThatDoNotDecodeOrClash) {
    fixtures::WriteFile(src / "Kolvat/Graphics/Bad.bmp", {'B', 'M', 1, 2, 3});
    auto r = Shell(kTool + " build " + Quote(src) + " " + Quote(dir / "Kolvat.dat"));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("Bad.bmp\" does not decode"), std::string::npos) << r.output;
    // A refused build must leave no archive behind.
    EXPECT_FALSE(fs::exists(dir / "Kolvat.dat"));

    // The undecodable file has to go first, or the next build could fail because of it and not
    // because of the clash.
    fs::remove(src / "Kolvat/Graphics/Bad.bmp");
    // Separators and underscores both end up as underscores, so Kolvat_Graphics/MainBack.bmp and
    // Kolvat/Graphics/MainBack.bmp get the same resource name.
    fixtures::WriteFile(src / "Kolvat_Graphics/MainBack.bmp", fixtures::PatternBmp(2, 2));
    r = Shell(kTool + " build " + Quote(src) + " " + Quote(dir / "Kolvat.dat"));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("both map to resource BMP/Kolvat_Graphics_MainBack_bmp"), std::string::npos)
        << r.output;

    r = Shell(kTool + " build " + Quote(dir / "nothing") + " " + Quote(dir / "Kolvat.dat"));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("is not a folder"), std::string::npos) << r.output;
}

TEST_F(PackTool, BuildDoesNotFollowLinksOutOfTheInputFolder) {
    fixtures::WriteFile(dir / "outside.bmp", fixtures::PatternBmp(2, 2));
    fs::create_symlink(src / "Kolvat/Graphics/Reels.bmp", src / "Kolvat/Graphics/Same.bmp");  // inside: fine
    auto r = Shell(kTool + " build " + Quote(src) + " " + Quote(dir / "Kolvat.dat"));
    ASSERT_EQ(r.status, 0) << r.output;
    fs::create_symlink(dir / "outside.bmp", src / "Kolvat/Graphics/Secret.bmp");
    // Written under another name because Kolvat.dat already exists from the build that succeeded;
    // the check that no file appears would mean nothing with the old name.
    r = Shell(kTool + " build " + Quote(src) + " " + Quote(dir / "Other.dat"));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("Secret.bmp\" is a symbolic link that leads out of the input folder"),
              std::string::npos)
        << r.output;
    EXPECT_FALSE(fs::exists(dir / "Other.dat"));
}

TEST_F(PackTool, ExtractNeverWritesThroughALink) {
    auto r = Shell(kTool + " build " + Quote(src) + " " + Quote(dir / "Kolvat.dat"));
    ASSERT_EQ(r.status, 0) << r.output;
    const std::vector<uint8_t> precious = {'k', 'e', 'e', 'p'};
    fixtures::WriteFile(dir / "precious", precious);
    fs::create_directories(dir / "victim");
    struct Case {
        const char* link;  // below the target folder
        fs::path to;       // what it points at
    };
    const Case cases[] = {
        {"Kolvat/Sounds/Bet.wav", dir / "precious"},  // the file itself
        {"Kolvat", dir / "victim"},                   // a folder on the way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        const fs::path out = dir / "out";
        // Removes the previous case's link but not what it points at, so precious and victim are
        // still there to be checked each time round.
        fs::remove_all(out);
        fs::create_directories((out / c.link).parent_path());
        fs::create_symlink(c.to, out / c.link);
        r = Shell(kTool + " extract " + Quote(dir / "Kolvat.dat") + " " + Quote(out));
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.output.find("is a symbolic link: not written through"), std::string::npos) << r.output;
        EXPECT_EQ(fixtures::ReadFile(dir / "precious"), precious);
        EXPECT_TRUE(fs::is_empty(dir / "victim"));
    }
}

TEST(PackWriter, RefusesWhatTheFormatCannotCount) {
    // Directory counts are 16-bit: 65,536 resources of one type cannot be listed.
    fixtures::TempDir dir;
    pack::ArchiveWriter w;
    // The names differ and the entries are empty, so the count alone, 0x10000 = 65536, is what
    // goes over the limit.
    for (int i = 0; i < 0x10000; ++i) w.AddRaw("BMP", "P" + std::to_string(i), {});
    try {
        w.Write((dir / "Big.dat").string());
        ADD_FAILURE() << "written";
    } catch (const pack::PackError& e) {
        EXPECT_NE(std::string(e.what()).find("65536 resources of type BMP; an archive holds at most 65535"),
                  std::string::npos)
            << e.what();
    }
    // Joining an empty name gives the temporary folder itself: the failed write may not leave even
    // a partial file.
    EXPECT_TRUE(fs::is_empty(dir / ""));
}

TEST_F(PackTool, VerifyNamesEveryEntryThatDoesNotDecode) {
    // The writer is used directly because the tool's build refuses assets that do not decode,
    // while Add accepts them.
    pack::ArchiveWriter w;
    w.Add("Kolvat\\Graphics\\MainBack.bmp", fixtures::PatternBmp(4, 4));
    w.Add("Kolvat\\Graphics\\Broken.bmp", {'B', 'M', 0, 0});
    w.Add("Kolvat\\Sounds\\Broken.wav", {'R', 'I', 'F', 'F'});
    w.AddRaw("TXT", "Readme", {'h', 'i'});
    w.Write((dir / "Kolvat.dat").string());
    auto r = Shell(kTool + " verify " + Quote(dir / "Kolvat.dat"), false);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("BMP/Kolvat_Graphics_Broken_bmp: "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("WAV/Kolvat_Sounds_Broken_wav: "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("TXT/Readme: not a picture or sound resource"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("MainBack"), std::string::npos) << r.output;
    // Two broken assets and the TXT entry make three; the intact MainBack must not be mentioned.
    EXPECT_NE(r.output.find("3 problem(s)"), std::string::npos) << r.output;

    // A broken container is reported, not crashed on.
    fixtures::WriteFile(dir / "Cut.dat", {'M', 'Z'});
    for (const char* cmd : {" verify ", " list "}) {
        r = Shell(kTool + cmd + Quote(dir / "Cut.dat"));
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.output.find("is not a valid archive"), std::string::npos) << r.output;
    }
}

// Four flipped bytes inside a picture's pixels still decode, but the file's checksum gives them away;
// the engine's reader still opens the file as before.
TEST_F(PackTool, VerifyRefusesADamagedArchive) {
    auto r = Shell(kTool + " build " + Quote(src) + " " + Quote(dir / "Kolvat.dat"));
    ASSERT_EQ(r.status, 0) << r.output;
    auto file = fixtures::ReadFile(dir / "Kolvat.dat");
    EXPECT_EQ(pack::CheckFileChecksum(file), "");
    const auto archive = pack::OpenForTool((dir / "Kolvat.dat").string());
    const auto* back = archive->Find("BMP", "Kolvat_Graphics_MainBack_bmp");
    ASSERT_NE(back, nullptr);
    // The bytes changed lie 1000, 1007, 1014 and 1021 into a 9270-byte picture, well past its
    // 54-byte header, so its sizes and format stay intact.
    const size_t pixels = static_cast<size_t>(back->file_offset) + 1000;
    for (size_t i = 0; i < 4; ++i) file[pixels + 7 * i] ^= 0x5A;
    fixtures::WriteFile(dir / "Damaged.dat", file);

    r = Shell(kTool + " verify " + Quote(dir / "Damaged.dat"), false);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("computed: the file changed after it was written"), std::string::npos)
        << r.output;
    // The checksum is the single complaint, which shows that the damaged picture itself still
    // decodes.
    EXPECT_NE(r.output.find("1 problem(s)"), std::string::npos) << r.output;
    EXPECT_NO_THROW(TResourceArchive::Open((dir / "Damaged.dat").string()));

    // A file that records no checksum (0) is not held against it.
    const size_t at = pack::PeChecksumOffset(file);
    ASSERT_NE(at, 0u);
    // The picture is still damaged here; clearing the field only takes away the value to compare
    // with.
    std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(at), 4, 0);
    EXPECT_EQ(pack::CheckFileChecksum(file), "");
}

// An archive whose index would write outside the target folder: such lines are ignored (and
// reported by verify) and their assets land under flat names made from their resource names.
TEST(PackExtract, IndexPathsThatLeaveTheFolderAreRefused) {
    fixtures::TempDir dir;
    std::vector<uint8_t> stored = fixtures::Wav(10);
    // AddRaw stores bytes as given, so the encoding that readers undo has to be applied by hand.
    archive_transform::EncodeBytes(stored.data(), stored.size(), 0);
    pack::ArchiveWriter w;
    w.AddRaw("WAV", AssetToResource("..\\..\\evil.wav").ResName, stored);
    w.AddRaw("WAV", "Kolvat_Sounds_Ok_wav", stored);
    const std::string forged = "..\\..\\evil.wav\nKolvat\\Sounds\\Ok.wav\n";
    // The writer keeps the index name for itself: write the forged one under a near name that
    // sorts first, then rename its type in the file ("KALVERN" -> "KALVERO", UTF-16), so it is
    // the index readers find.
    w.AddRaw("KALVERN", "ASSETS", std::vector<uint8_t>(forged.begin(), forged.end()));
    auto image = w.Image();
    const uint8_t near[] = {'K', 0, 'A', 0, 'L', 0, 'V', 0, 'E', 0, 'R', 0, 'N', 0};
    const auto at = std::search(image.begin(), image.end(), std::begin(near), std::end(near));
    ASSERT_NE(at, image.end());
    // Each UTF-16 letter takes two bytes, so the seventh letter, the N, starts at byte 12.
    at[12] = 'O';
    auto archive = TResourceArchive::FromBytes(image, "evil.dat");
    ASSERT_NE(archive->Find(pack::kIndexType, pack::kIndexName), nullptr);

    std::ostringstream log;
    // Followed literally, the forged path would lead from a/b/out up to a/evil.wav. The nested
    // folders keep even such an escape inside the temporary folder, where the checks below would
    // see it.
    EXPECT_EQ(pack::ExtractArchive(*archive, (dir / "a" / "b" / "out").string(), log), 2u);
    EXPECT_TRUE(fs::exists(dir / "a" / "b" / "out" / "Kolvat" / "Sounds" / "Ok.wav"));
    // The two pairs of dots and the two backslashes became six underscores in the resource name,
    // and its _wav ending turns back into an extension.
    EXPECT_TRUE(fs::exists(dir / "a" / "b" / "out" / "______evil.wav"));
    EXPECT_FALSE(fs::exists(dir / "evil.wav"));
    EXPECT_FALSE(fs::exists(dir / "a" / "evil.wav"));

    const auto problems = pack::VerifyArchive(*archive);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("index line \"..\\..\\evil.wav\""), std::string::npos) << problems[0];
}

}  // namespace
