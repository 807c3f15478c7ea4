// Our archives are PE files that standard tools read, and our reader reads libraries that standard
// tools build. Skipped, with a message, where the tools are not installed.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "engine/Archive.h"
#include "pack/ArchiveWriter.h"

namespace {

using fixtures::Quote;
using fixtures::Shell;

// Goes from our writer to a foreign reader: ArchiveWriter builds the file, wrestool pulls each
// entry out by type and name, and the result must decode to the bytes that went in.
TEST(Interop, StandardResourceExtractorReadsOurEntriesByTypeAndName) {
    if (!fixtures::HaveTool("wrestool")) GTEST_SKIP() << "wrestool (icoutils) is not installed";
    fixtures::TempDir dir;
    // A 33-pixel row takes 99 bytes padded to 100, so this BMP is 54 + 21 * 100 = 2154 bytes, and
    // the WAV below is 44 + 999 * 2 = 2042. Neither is a multiple of four, so an entry size
    // rounded up for alignment would fail the size check.
    const auto back = fixtures::PatternBmp(33, 21);
    const auto bet = fixtures::Wav(999);
    pack::ArchiveWriter w;
    w.Add("Kolvat\\Graphics\\MainBack.bmp", back);
    w.Add("Kolvat\\Sounds\\Bet.wav", bet);
    w.Write((dir / "Kolvat.dat").string());

    struct Want {
        const char* type;
        const char* name;
        const std::vector<uint8_t>* asset;
    } wants[] = {{"BMP", "Kolvat_Graphics_MainBack_bmp", &back}, {"WAV", "Kolvat_Sounds_Bet_wav", &bet}};
    for (const Want& want : wants) {
        const auto out = dir / (std::string(want.name) + ".raw");
        const auto r = Shell("wrestool -x --raw -t " + std::string(want.type) + " -n " + want.name + " " +
                             Quote(dir / "Kolvat.dat") + " > " + Quote(out));
        ASSERT_EQ(r.status, 0) << r.output;
        std::vector<uint8_t> got = fixtures::ReadFile(out);
        ASSERT_EQ(got.size(), want.asset->size()) << want.name;
        // Entries are stored encoded, so the raw extract has to be decoded, in place, before it
        // can equal the asset.
        archive_transform::DecodeBytes(got.data(), got.size(), 0);
        EXPECT_EQ(got, *want.asset) << want.name;
    }
}

TEST(Interop, ReaderReadsALibraryBuiltByTheCrossToolchain) {
    const std::string windres = "x86_64-w64-mingw32-windres", ld = "x86_64-w64-mingw32-ld";
    if (!fixtures::HaveTool(windres) || !fixtures::HaveTool(ld) || !fixtures::HaveTool("cpp")) {
        GTEST_SKIP() << "mingw-w64 binutils (windres, ld) or cpp are not installed";
    }
    fixtures::TempDir dir;
    const auto back = fixtures::PatternBmp(17, 9);
    const auto bet = fixtures::Wav(321);
    // Takes its argument by value: the encoding works in place, and back and bet must keep their
    // plain bytes for the comparisons below.
    auto stored = [](std::vector<uint8_t> v) {
        archive_transform::EncodeBytes(v.data(), v.size(), 0);
        return v;
    };
    fixtures::WriteFile(dir / "back.bin", stored(back));
    fixtures::WriteFile(dir / "bet.bin", stored(bet));
    const std::string rc =
        "Kolvat_Graphics_MainBack_bmp BMP \"back.bin\"\n"
        "Kolvat_Sounds_Bet_wav WAV \"bet.bin\"\n";
    fixtures::WriteFile(dir / "Kolvat.rc", std::vector<uint8_t>(rc.begin(), rc.end()));
    // The cd lets the relative names in the script resolve, and && makes the status that of the
    // first step to fail. The library holds only resources and no code, hence -e 0 for the entry
    // point.
    auto r = Shell("cd " + Quote(dir.path()) + " && " + windres +
                   " --preprocessor=cpp -i Kolvat.rc -o Kolvat.o && " + ld +
                   " -shared -e 0 Kolvat.o -o Kolvat.dll");
    ASSERT_EQ(r.status, 0) << r.output;

    UseArchive = true;
    ASSERT_TRUE(OpenArchive((dir / "Kolvat.dll").string())) << LastArchiveError();
    // The resource compiler upper-cases names; lookups ignore case.
    const auto* res = ArchiveHandle->Find("BMP", "Kolvat_Graphics_MainBack_bmp");
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->name, "KOLVAT_GRAPHICS_MAINBACK_BMP");
    // The library has no index entry, so the asset path must be turned into the resource name to
    // find it. ReadAsset also undoes the encoding.
    EXPECT_EQ(ReadAsset("Kolvat\\Graphics\\MainBack.bmp"), back);
    EXPECT_EQ(ReadAsset("Kolvat\\Sounds\\Bet.wav"), bet);
    CloseArchive();

    // The linker records the standard image checksum; ours agrees with it.
    const auto file = fixtures::ReadFile(dir / "Kolvat.dll");
    const size_t at = pack::PeChecksumOffset(file);
    ASSERT_NE(at, 0u);
    // The field is little-endian. The top byte is widened before its shift because as a promoted
    // int a value of 0x80 or more would run into the sign bit.
    const uint32_t recorded =
        file[at] | file[at + 1] << 8 | file[at + 2] << 16 | static_cast<uint32_t>(file[at + 3]) << 24;
    ASSERT_NE(recorded, 0u) << "the linker wrote no checksum";
    EXPECT_EQ(pack::PeChecksum(file, at), recorded);
}

}  // namespace
