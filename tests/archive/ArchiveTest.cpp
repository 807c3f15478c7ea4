// The archive container, the transform, asset-name mapping and the resource streams.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>

#include "Fixtures.h"
#include "engine/Archive.h"
#include "pack/ArchiveWriter.h"

namespace {

using fixtures::PatternBmp;
using fixtures::Wav;

// All 256 x 256 = 65536 pairs are tried, so the round trip is shown for the whole domain and not
// for a sample. The counters are int because a uint8_t could not reach 256 and the loops would not
// end.
TEST(Transform, DecodeReversesEncodeForEveryByteAndPosition) {
    for (int q = 0; q < 256; ++q) {
        for (int b = 0; b < 256; ++b) {
            const auto enc = archive_transform::EncodeByte(static_cast<uint8_t>(b), static_cast<uint8_t>(q));
            ASSERT_EQ(archive_transform::DecodeByte(enc, static_cast<uint8_t>(q)), b) << "q=" << q;
        }
    }
}

TEST(Transform, FollowsTheDefinedStepsInEightBitArithmetic) {
    // complement, add, xor, subtract a multiple of the position byte, subtract.
    for (int q : {0, 1, 77, 255}) {
        for (int b : {0, 0x5A, 0xFF}) {
            // C++ complements in int, where ~0x5A is -91; the cast brings it back to the eight-bit
            // 0xA5. The following steps are cast for the same reason.
            uint8_t v = static_cast<uint8_t>(~b);
            v = static_cast<uint8_t>(v + archive_transform::kAdd);
            v = static_cast<uint8_t>(v ^ archive_transform::kXor);
            // The product and the difference are formed in int and may leave the byte's range,
            // also below zero. The conversion reduces them modulo 256, which is the wrap the
            // transform is defined with.
            v = static_cast<uint8_t>(v - archive_transform::kStep * q);
            v = static_cast<uint8_t>(v - archive_transform::kSub);
            EXPECT_EQ(archive_transform::DecodeByte(static_cast<uint8_t>(b), static_cast<uint8_t>(q)), v);
        }
    }
}

TEST(Transform, BlockDecodingMatchesBytewiseAtAnyStartPosition) {
    std::vector<uint8_t> data(1000);
    // The factor 31 is odd, so each run of 256 bytes holds every byte value once. With 1000 bytes
    // the position byte wraps several times, even from start 0.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 31 + 7);
    // The starts lie around the wrap of the position byte: 255 gives 255 for the first byte and 0
    // for the second, 300 begins at 44, and 1 << 33, which does not fit in 32 bits, begins at 0.
    for (uint64_t start : {0ull, 1ull, 255ull, 256ull, 300ull, 1ull << 33}) {
        std::vector<uint8_t> block = data;
        archive_transform::DecodeBytes(block.data(), block.size(), start);
        for (size_t i = 0; i < data.size(); ++i) {
            ASSERT_EQ(block[i],
                      archive_transform::DecodeByte(data[i], static_cast<uint8_t>((start + i) & 255)));
        }
        // Encoding in place from the same start has to bring the input back; with a different
        // start the position bytes would not match those used for decoding.
        archive_transform::EncodeBytes(block.data(), block.size(), start);
        ASSERT_EQ(block, data);
    }
}

TEST(AssetToResource, MapsPathsToTypeAndName) {
    struct Case {
        const char* path;
        const char* name;
        const char* type;
    } cases[] = {
        {"Selector\\Sounds\\Bet.wav", "Selector_Sounds_Bet_wav", "WAV"},
        {"Kolvat\\Graphics\\MainBack.bmp", "Kolvat_Graphics_MainBack_bmp", "BMP"},
        // Every dot maps to "_"; the type comes from the text after the last one.
        {"Kol.vat\\Gra.phics\\Main.Back.Bmp", "Kol_vat_Gra_phics_Main_Back_Bmp", "BMP"},
        {"Lurra\\x.WaV", "Lurra_x_WaV", "WAV"},
        // A dot only in a folder name is no extension.
        {"Kol.vat\\Graphics\\MainBack", "Kol_vat_Graphics_MainBack", ""},
        {"Name-with space+(1).bmp", "Name-with space+(1)_bmp", "BMP"},
    };
    for (const Case& c : cases) {
        // The name keeps the path's case and the type is put in capitals, so ".WaV" gives a name
        // ending in "_WaV" and the type "WAV". Spaces, hyphens, plus signs and brackets pass
        // through unchanged.
        const TResourceId id = AssetToResource(c.path);
        EXPECT_EQ(id.ResName, c.name) << c.path;
        EXPECT_EQ(id.ResType, c.type) << c.path;
    }
}

// Two pictures and a sound, as the archive tool writes them.
struct SmallArchive {
    std::vector<uint8_t> back = PatternBmp(40, 30, 1);
    std::vector<uint8_t> icon = PatternBmp(7, 5, 2);
    std::vector<uint8_t> bet = Wav(700);
    // Builds the archive anew on each call and leaves the plain bytes in the fields, so that a
    // test can compare what it reads with them.
    std::vector<uint8_t> Image() const {
        pack::ArchiveWriter w;
        w.Add("Kolvat\\Graphics\\MainBack.bmp", back);
        w.Add("Kolvat/Graphics/Icon.bmp", icon);  // POSIX separators name the same asset
        w.Add("Kolvat\\Sounds\\Bet.wav", bet);
        return w.Image();
    }
};

TEST(ArchiveFile, WrittenAssetsAreFoundWithoutRegardToCaseAndReadBack) {
    SmallArchive a;
    auto archive = TResourceArchive::FromBytes(a.Image(), "Kolvat.dat");
    // Both the type and the name are asked for in another case than they were stored in, and the
    // result has to carry the stored spelling.
    const auto* res = archive->Find("bmp", "KOLVAT_graphics_mainback_BMP");
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->type, "BMP");
    EXPECT_EQ(res->name, "Kolvat_Graphics_MainBack_bmp");
    EXPECT_EQ(res->size, a.back.size());
    std::vector<uint8_t> stored = archive->ReadStoredAll(*res);
    EXPECT_NE(stored, a.back);  // stored transformed
    // The start is 0 because positions count from the beginning of the resource and not of the
    // archive file, wherever the resource happens to lie.
    archive_transform::DecodeBytes(stored.data(), stored.size(), 0);
    EXPECT_EQ(stored, a.back);
    EXPECT_NE(archive->Find("BMP", "Kolvat_Graphics_Icon_bmp"), nullptr);
    EXPECT_NE(archive->Find("WAV", "Kolvat_Sounds_Bet_wav"), nullptr);
    // A match needs the right type and the full name: a picture's name under the sound type finds
    // nothing, nor does a name without its "_bmp" ending.
    EXPECT_EQ(archive->Find("WAV", "Kolvat_Graphics_MainBack_bmp"), nullptr);
    EXPECT_EQ(archive->Find("BMP", "Kolvat_Graphics_MainBack"), nullptr);
    // The three assets and the index.
    EXPECT_EQ(archive->Resources().size(), 4u);
}

// The same assets are added here in the opposite order, and the icon's path with backslashes
// instead of slashes; the two images still have to agree byte for byte.
TEST(ArchiveFile, OutputDependsOnlyOnTheAssets) {
    SmallArchive a;
    pack::ArchiveWriter reversed;
    reversed.Add("Kolvat\\Sounds\\Bet.wav", a.bet);
    reversed.Add("Kolvat\\Graphics\\Icon.bmp", a.icon);
    reversed.Add("Kolvat\\Graphics\\MainBack.bmp", a.back);
    EXPECT_EQ(reversed.Image(), a.Image());
}

TEST(ArchiveFile, WriterRejectsClashesAndUnusablePaths) {
    pack::ArchiveWriter w;
    w.Add("A\\B.bmp", PatternBmp(2, 2));
    // "A\B.bmp" and "A_B.bmp" map to the same resource name; so do names differing in case.
    EXPECT_THROW(w.Add("A_B.bmp", PatternBmp(2, 2)), pack::PackError);
    EXPECT_THROW(w.Add("a\\b.BMP", PatternBmp(2, 2)), pack::PackError);
    // In turn: an empty path, one without an extension and so without a type, an empty folder
    // part, a parent folder, a current folder and a leading separator.
    for (const char* bad : {"", "NoExtension", "A\\\\B.bmp", "..\\x.bmp", "A\\.\\x.bmp", "\\x.bmp"}) {
        EXPECT_THROW(w.Add(bad, PatternBmp(2, 2)), pack::PackError) << bad;
    }
    // This pair is refused although no asset added here uses it, so it is not free for raw
    // entries.
    EXPECT_THROW(w.AddRaw("KALVERO", "assets", {}), pack::PackError);
    // The count is still that of the first Add, so a refused entry leaves nothing behind in the
    // writer.
    EXPECT_EQ(w.Count(), 1u);
}

TEST(ArchiveFile, WriteReplacesTheFileWhole) {
    fixtures::TempDir dir;
    SmallArchive a;
    // Three bytes already stand under the target's name, so Write has to replace a file and not
    // merely create one; bytes left over from it would show in the comparison.
    fixtures::WriteFile(dir / "Kolvat.dat", {1, 2, 3});
    pack::ArchiveWriter w;
    w.Add("Kolvat\\Sounds\\Bet.wav", a.bet);
    w.Write((dir / "Kolvat.dat").string());
    EXPECT_EQ(fixtures::ReadFile(dir / "Kolvat.dat"), w.Image());
    // The archive is the folder's only entry, so no temporary file may be left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    // A missing parent folder is an error; Write does not create it.
    EXPECT_THROW(w.Write((dir / "missing" / "Kolvat.dat").string()), pack::PackError);
}

class StreamTest : public ::testing::Test {
  protected:
    // The archive is built from memory, so these tests need no file. Each test gets its own, which
    // lets some of them destroy it halfway.
    void SetUp() override { archive = TResourceArchive::FromBytes(a.Image(), "Kolvat.dat"); }
    SmallArchive a;
    std::unique_ptr<TResourceArchive> archive;
};

TEST_F(StreamTest, ChunkedReadsGiveTheAssetBytes) {
    // The sizes cover single bytes, a size that does not divide 256, one that spans more than a
    // full turn of the position byte, and one larger than the asset, where the first read already
    // returns everything. The last read may be short, so n bytes are appended and not chunk.
    for (int chunk : {1, 7, 300, 1 << 20}) {
        TCryptResourceStream s(archive.get(), "Kolvat_Graphics_MainBack_bmp", "BMP");
        std::vector<uint8_t> got;
        std::vector<uint8_t> buf(static_cast<size_t>(chunk));
        int64_t n;
        while ((n = s.Read(buf.data(), chunk)) > 0) got.insert(got.end(), buf.begin(), buf.begin() + n);
        EXPECT_EQ(got, a.back) << "chunk " << chunk;
        // Reading on at the end gives 0 again and is no error, so a loop that stops at 0 may
        // safely ask once more.
        EXPECT_EQ(s.Read(buf.data(), chunk), 0);
    }
}

TEST_F(StreamTest, SeekIsForwardedAndThePositionByteIsAbsolute) {
    TCryptResourceStream s(archive.get(), "kolvat_graphics_mainback_bmp", "bmp");
    EXPECT_EQ(s.Size(), static_cast<int64_t>(a.back.size()));
    EXPECT_EQ(s.Seek(256, soBeginning), 256);
    uint8_t b = 0;
    ASSERT_EQ(s.Read(&b, 1), 1);
    EXPECT_EQ(b, a.back[256]);
    // Seek returned 256 and one byte was read, so decoding a byte moves the position exactly as a
    // plain read would.
    EXPECT_EQ(s.Position(), 257);
    EXPECT_EQ(s.Seek(-10, soEnd), static_cast<int64_t>(a.back.size()) - 10);
    uint8_t tail[20];
    // Only 10 bytes are left of the 20 asked for, so the read comes back short instead of failing.
    ASSERT_EQ(s.Read(tail, 20), 10);
    EXPECT_EQ(0, std::memcmp(tail, a.back.data() + a.back.size() - 10, 10));
    // The short read left the position at the end of the asset. A result of size - 20 therefore
    // shows that it advanced by the 10 bytes delivered and not by the 20 requested.
    EXPECT_EQ(s.Seek(-20, soCurrent), static_cast<int64_t>(a.back.size()) - 20);
    // Past the end and before the start read nothing.
    s.Seek(100000, soBeginning);
    EXPECT_EQ(s.Read(&b, 1), 0);
    s.Seek(-5, soBeginning);
    EXPECT_EQ(s.Read(&b, 1), 0);
    // The stream is for reading only, so a write raises instead of returning 0.
    EXPECT_THROW(s.Write(&b, 1), EStreamError);
    // The raw stream shows the stored bytes: position byte 0 at offset 256.
    s.Seek(256, soBeginning);
    uint8_t stored = 0;
    // Seeking in the outer stream moves the raw one beneath it, so this read starts at offset 256
    // and returns the byte before decoding.
    ASSERT_EQ(s.FStream->Read(&stored, 1), 1);
    EXPECT_EQ(archive_transform::DecodeByte(stored, 0), a.back[256]);
}

TEST_F(StreamTest, MissingResourceAndClosedArchiveRaise) {
    try {
        TCryptResourceStream s(archive.get(), "Kolvat_Graphics_Nothing_bmp", "BMP");
        FAIL() << "no error";
    } catch (const EResNotFound& e) {
        // The message repeats the name as it was asked for, without the type.
        EXPECT_STREQ(e.what(), "Resource Kolvat_Graphics_Nothing_bmp not found");
    }
    // Kept as a bare address of an archive that is then destroyed. From here on it may be compared
    // with the open archives but not followed, and both calls below have to manage with that.
    TResourceArchive* stale = archive.get();
    archive.reset();
    EXPECT_FALSE(ArchiveOpen(stale));
    EXPECT_THROW(TCryptResourceStream(stale, "Kolvat_Sounds_Bet_wav", "WAV"), EGameError);
}

TEST_F(StreamTest, AStreamOutlivingItsArchiveRaisesInsteadOfReading) {
    TCryptResourceStream s(archive.get(), "Kolvat_Graphics_MainBack_bmp", "BMP");
    uint8_t b = 0;
    // One successful read first, so that the later failure comes from closing the archive and not
    // from how the stream was opened.
    ASSERT_EQ(s.Read(&b, 1), 1);
    archive.reset();
    try {
        s.Read(&b, 1);
        FAIL() << "read from a closed archive";
    } catch (const EGameError& e) {
        EXPECT_NE(std::string(e.what()).find("Kolvat_Graphics_MainBack_bmp"), std::string::npos) << e.what();
    }
    // The size is still known without the archive: seeking from the end works, and only reading
    // raises.
    EXPECT_EQ(s.Seek(0, soEnd), static_cast<int64_t>(a.back.size()));
    // A new archive (the allocator may well put it where the old one was) is not the old one.
    archive = TResourceArchive::FromBytes(a.Image(), "Kolvat.dat");
    // The previous seek left the position at the end, where a read would simply give 0. Going back
    // to the start makes sure that there are bytes to ask for.
    s.Seek(0, soBeginning);
    EXPECT_THROW(s.Read(&b, 1), EGameError);
}

TEST(ArchiveHandles, OpenArchiveFindsFilesAndReportsWhyNot) {
    fixtures::TempDir dir;
    SmallArchive a;
    fixtures::WriteFile(dir / "Kolvat.dat", a.Image());
    // The signature is right but the file is only four bytes long, so the reason expected below is
    // the length.
    fixtures::WriteFile(dir / "Broken.dat", {'M', 'Z', 0, 0});
    UseArchive = true;
    // An ASSERT, because the reads that follow make no sense without an open archive.
    ASSERT_TRUE(OpenArchive((dir / "Kolvat.dat").string()));
    ASSERT_NE(ArchiveHandle, nullptr);
    EXPECT_EQ(ReadAsset("Kolvat\\Sounds\\Bet.wav"), a.bet);
    // With an archive open, an unknown asset is a missing resource; once it is closed, the same
    // kind of call below raises EGameError and does not fall back to plain files.
    EXPECT_THROW(ReadAsset("Kolvat\\Sounds\\Win.wav"), EResNotFound);
    CloseArchive();
    EXPECT_EQ(ArchiveHandle, nullptr);
    EXPECT_THROW(ReadAsset("Kolvat\\Sounds\\Bet.wav"), EGameError);

    // OpenArchive reports failure by returning false and leaves the reason in LastArchiveError,
    // unlike FromBytes, which raises.
    EXPECT_FALSE(OpenArchive((dir / "Missing.dat").string()));
    EXPECT_NE(LastArchiveError().find("Missing.dat"), std::string::npos);
    EXPECT_FALSE(OpenArchive((dir / "Broken.dat").string()));
    EXPECT_NE(LastArchiveError().find("too short"), std::string::npos) << LastArchiveError();
    EXPECT_FALSE(OpenArchive(dir.path().string()));  // a folder
    EXPECT_FALSE(OpenArchive("/dev/null"));
    // After a series of failed attempts the handle is still null, so no half-opened archive
    // remains current.
    EXPECT_EQ(ArchiveHandle, nullptr);
}

TEST(PlainFiles, AssetPathsResolveUnderTheWorkingFolderWithoutRegardToCase) {
    fixtures::TempDir dir;
    const auto back = PatternBmp(3, 3);
    // Every part of the path differs in case from the asset's name, folders included, so a match
    // on the file name alone would not be enough.
    fixtures::WriteFile(dir / "kolvat" / "GRAPHICS" / "mainback.BMP", back);
    EXPECT_EQ(ResolveAssetFile("Kolvat\\Graphics\\MainBack.bmp", dir.path().string()),
              (dir / "kolvat" / "GRAPHICS" / "mainback.BMP").string());
    // Not found is an empty string here and no exception; ReadAsset below turns the same situation
    // into an error.
    EXPECT_EQ(ResolveAssetFile("Kolvat\\Graphics\\Other.bmp", dir.path().string()), "");
    EXPECT_EQ(ResolveAssetFile("", dir.path().string()), "");

    const auto cwd = std::filesystem::current_path();
    // ReadAsset takes no folder and looks under the working folder, so the test has to move there.
    // The old folder is kept, because the temporary one goes away with dir.
    std::filesystem::current_path(dir.path());
    UseArchive = false;
    EXPECT_EQ(ReadAsset("Kolvat\\Graphics\\MainBack.bmp"), back);  // untransformed
    try {
        ReadAsset("Kolvat\\Graphics\\Other.bmp");
        ADD_FAILURE() << "no error";
    } catch (const EGameError& e) {
        // The message quotes the path as the caller wrote it, with backslashes, and not a path on
        // disk.
        EXPECT_STREQ(e.what(), "Cannot open file \"Kolvat\\Graphics\\Other.bmp\"");
    }
    // The flag and the working folder belong to the whole process, so both are put back for the
    // tests that run after this one.
    UseArchive = true;
    std::filesystem::current_path(cwd);
}

// ---- broken files ------------------------------------------------------------------------------

uint32_t Get32(const std::vector<uint8_t>& v, size_t at) {
    // Lowest byte first: 78 56 34 12 reads as 0x12345678. Each byte is widened to unsigned before
    // it is shifted, since a top byte of 0x80 or more would run into the sign bit of an int.
    return static_cast<uint32_t>(v[at]) | (static_cast<uint32_t>(v[at + 1]) << 8) |
           (static_cast<uint32_t>(v[at + 2]) << 16) | (static_cast<uint32_t>(v[at + 3]) << 24);
}
void Set32(std::vector<uint8_t>& v, size_t at, uint32_t x) {
    // Mirrors Get32, so 0x80000000 is stored as 00 00 00 80. The top bit of a word thus sits in
    // its fourth byte, which some of the cases below change directly.
    for (int i = 0; i < 4; ++i) v[at + static_cast<size_t>(i)] = static_cast<uint8_t>(x >> (8 * i));
}
void Set16(std::vector<uint8_t>& v, size_t at, uint16_t x) {
    v[at] = static_cast<uint8_t>(x);
    v[at + 1] = static_cast<uint8_t>(x >> 8);
}

// Offsets in a valid image, found by walking it the way a reader does.
struct Layout {
    // Nothing is checked on the way, so the image has to be intact; take the layout first and do
    // the damage afterwards.
    explicit Layout(const std::vector<uint8_t>& v) {
        pe = Get32(v, 0x3C);
        // The PE signature takes 4 bytes and the file header after it 20, which puts the optional
        // header 24 bytes on.
        opt = pe + 24;
        // In a 32-bit optional header the data directories begin at 96 with 8 bytes each, and the
        // resource directory is the third, hence 2 x 8 = 16 more.
        rsrc_dir = opt + 96 + 16;
        // The optional header's length is read from the file header, because the section table
        // starts right behind it.
        sections = opt + (v[pe + 20] | (v[pe + 21] << 8));
        // The first section is taken to be the one with the resources; its header holds the file
        // offset of its data at byte 20.
        rsrc = Get32(v, sections + 20);
        type0 = rsrc + 16;
        // Offsets inside the resource tree count from the start of the section. The top bit marks
        // a subdirectory and is not part of the offset, so it is masked off.
        names0 = rsrc + (Get32(v, type0 + 4) & 0x7FFFFFFF);
        name0 = names0 + 16;
        langs0 = rsrc + (Get32(v, name0 + 4) & 0x7FFFFFFF);
        lang0 = langs0 + 16;
        // A language entry leads to a data entry and not to a directory, so its top bit is clear
        // and needs no mask.
        data0 = rsrc + Get32(v, lang0 + 4);
        name0_string = rsrc + (Get32(v, name0) & 0x7FFFFFFF);
    }
    size_t pe, opt, rsrc_dir, sections, rsrc, type0, names0, name0, langs0, lang0, data0, name0_string;
};

TEST(BrokenArchives, EveryBrokenFileGivesAClearError) {
    const std::vector<uint8_t> good = SmallArchive().Image();
    const Layout L(good);
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> breakit;
        const char* message;
    };
    // Each case makes one change and gives a piece of the expected message, so a file refused for
    // some other reason still fails the test. Tree offsets count from the section's start:
    // 0x80000000 is a directory at offset 0, the root itself, and names0 - rsrc is the directory
    // holding the entry. Byte 7 of an entry carries the top bit of its second word, so clearing it
    // turns a directory into data and setting it does the reverse.
    const std::vector<Case> cases = {
        {"empty file", [](auto& v) { v.clear(); }, "too short"},
        {"cut inside the DOS header", [](auto& v) { v.resize(40); }, "too short"},
        {"cut before the PE header", [&](auto& v) { v.resize(L.pe + 10); }, "PE header"},
        {"cut in the section table", [&](auto& v) { v.resize(L.sections + 20); }, "section table"},
        {"cut in the resource directory", [&](auto& v) { v.resize(L.rsrc + 20); }, "lies beyond the end"},
        {"cut in the last resource's data", [](auto& v) { v.resize(v.size() - 700); }, "beyond the end"},
        {"no MZ signature", [](auto& v) { v[0] = 'X'; }, "no MZ"},
        {"PE header offset past the end", [](auto& v) { Set32(v, 0x3C, 0xFFFFFFF0u); }, "outside the file"},
        {"no PE signature", [&](auto& v) { v[L.pe + 1] = 'X'; }, "no PE signature"},
        {"unknown optional header", [&](auto& v) { Set16(v, L.opt, 0x999); }, "optional header magic"},
        {"optional header too short", [&](auto& v) { Set16(v, L.pe + 20, 10); }, "optional header too short"},
        {"65535 sections", [&](auto& v) { Set16(v, L.pe + 6, 0xFFFF); }, "section table"},
        {"97 sections", [&](auto& v) { Set16(v, L.pe + 6, 97); }, "97 sections (at most 96)"},
        {"resource directory outside every section", [&](auto& v) { Set32(v, L.rsrc_dir, 0x500000); },
         "outside the file's sections"},
        {"section data past the end of the file", [&](auto& v) { Set32(v, L.sections + 20, 0x7FFFFF00); },
         "beyond the end"},
        {"type entry loops back to the root", [&](auto& v) { Set32(v, L.type0 + 4, 0x80000000u); },
         "reached twice"},
        {"name entry loops to its own directory",
         [&](auto& v) { Set32(v, L.name0 + 4, 0x80000000u | static_cast<uint32_t>(L.names0 - L.rsrc)); },
         "reached twice"},
        {"type entry that is not a directory", [&](auto& v) { v[L.type0 + 7] &= 0x7F; }, "not a directory"},
        {"language entry that is a directory", [&](auto& v) { v[L.lang0 + 7] |= 0x80; }, "not a data entry"},
        {"65535 entries in the root", [&](auto& v) { Set16(v, L.rsrc + 12, 0xFFFF); },
         "resource type directory"},
        {"directory offset far outside", [&](auto& v) { Set32(v, L.type0 + 4, 0xFFFFFFF0u); }, "outside"},
        {"name string offset far outside", [&](auto& v) { Set32(v, L.name0, 0xFFFFFFF0u); }, "resource name"},
        {"name string longer than the section", [&](auto& v) { Set16(v, L.name0_string, 0xFFFF); },
         "resource name"},
        {"data RVA outside every section", [&](auto& v) { Set32(v, L.data0, 0xFFFFFFF0u); }, "resource data"},
        {"data size larger than the file", [&](auto& v) { Set32(v, L.data0 + 4, 0x7FFFFFFFu); },
         "resource data"},
        {"data range that wraps around", [&](auto& v) { Set32(v, L.data0 + 4, 0xFFFFFFFFu); },
         "resource data"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that damage does not add up and the offsets in L hold
        // every time.
        std::vector<uint8_t> v = good;
        c.breakit(v);
        try {
            TResourceArchive::FromBytes(v, "Kolvat.dat");
            // Records the failure and goes on; FAIL would return and leave the remaining cases
            // untried.
            ADD_FAILURE() << c.what << ": opened";
        } catch (const EArchiveError& e) {
            const std::string m = e.what();
            // Checked apart from the cause, so that every message names the file in the same form,
            // whichever check refused it.
            EXPECT_NE(m.find("\"Kolvat.dat\" is not a valid archive: "), std::string::npos)
                << c.what << ": " << m;
            EXPECT_NE(m.find(c.message), std::string::npos) << c.what << ": " << m;
        }
    }
}

TEST(BrokenArchives, ASmallFileCannotMakeOpeningCostGigabytes) {
    // 20,000 language entries share one name of 65,535 units: each would copy the name into its
    // resource (1.3 GB from a file of under 300 KB). Opening stops at a small multiple of the size.
    std::vector<uint8_t> v = SmallArchive().Image();
    const Layout L(v);
    // The new structures are appended behind the existing data. Their positions are kept relative
    // to the section, as the directory entries need them, and L.rsrc is added for access to the
    // vector.
    const auto section_end = static_cast<uint32_t>(v.size() - L.rsrc);
    // The name takes 2 bytes for its length and 2 x 65535 = 131070 for its text, so the language
    // directory begins 131072 bytes after it.
    const uint32_t name_at = section_end, langs_at = name_at + 2 + 2 * 0xFFFF;
    constexpr uint32_t entries = 20000;
    // The file grows by 131072 bytes of name, 16 of directory header and 8 x 20000 = 160000 of
    // entries, 291088 in all.
    v.resize(L.rsrc + langs_at + 16 + 8 * entries, 0);
    Set16(v, L.rsrc + name_at, 0xFFFF);
    for (uint32_t i = 0; i < 0xFFFF; ++i) Set16(v, L.rsrc + name_at + 2 + 2 * i, 'n');
    // A directory counts its numbered entries at byte 14 and its named ones at byte 12. 20000 fits
    // in 16 bits, so the first count is 20000 and the second 0.
    Set16(v, L.rsrc + langs_at + 14, static_cast<uint16_t>(entries & 0xFFFF));
    Set16(v, L.rsrc + langs_at + 12, static_cast<uint16_t>(entries >> 16));
    for (uint32_t i = 0; i < entries; ++i) {
        Set32(v, L.rsrc + langs_at + 16 + 8 * i, i);
        // All entries share one intact data entry. Its offset has the top bit clear, so nothing
        // here is a malformed link and only the number of entries is unusual.
        Set32(v, L.rsrc + langs_at + 20 + 8 * i, static_cast<uint32_t>(L.data0 - L.rsrc));
    }
    // The first name entry is turned to the long name and to the big directory; the top bit marks
    // the one as a string and the other as a subdirectory.
    Set32(v, L.name0, 0x80000000u | name_at);
    Set32(v, L.name0 + 4, 0x80000000u | langs_at);
    const auto length = static_cast<uint32_t>(v.size() - L.rsrc);
    // The section's size in memory and its size in the file are both raised to cover the appended
    // part. Otherwise the new structures would lie outside the section and opening could fail for
    // that reason instead of the cost.
    Set32(v, L.sections + 8, length);
    Set32(v, L.sections + 16, length);
    try {
        TResourceArchive::FromBytes(v, "Kolvat.dat");
        ADD_FAILURE() << "opened";
    } catch (const EArchiveError& e) {
        EXPECT_NE(std::string(e.what()).find("costs more to read than the file's size allows"),
                  std::string::npos)
            << e.what();
    }
}

TEST(BrokenArchives, ABrokenFileOnDiskDoesNotOpen) {
    fixtures::TempDir dir;
    std::vector<uint8_t> v = SmallArchive().Image();
    // Half of the image is gone, so the damage lies in the file itself and has to be noticed when
    // it is opened from disk.
    v.resize(v.size() / 2);
    fixtures::WriteFile(dir / "Kolvat.dat", v);
    UseArchive = true;
    EXPECT_FALSE(OpenArchive((dir / "Kolvat.dat").string()));
    EXPECT_NE(LastArchiveError().find("Kolvat.dat"), std::string::npos);
}

// Random damage to headers, directory and data: every file either opens and reads back within
// its bounds, or fails with the reader's error. Run under the sanitizers this catches any
// out-of-bounds read.
TEST(BrokenArchives, RandomDamageNeverEscapesTheReader) {
    const std::vector<uint8_t> good = SmallArchive().Image();
    const Layout L(good);
    // A fixed seed, and mt19937 yields the same sequence everywhere, so a round that fails can be
    // repeated.
    std::mt19937 rng(20261218);
    // Values at the edges of number ranges, where bounds checks and sums tend to go wrong;
    // 0x80000000 is also the bit that tells directories from data.
    const uint32_t interesting[] = {0,          1,           0x7F,        0x80, 0xFF,
                                    0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu, 0x10, 0x1000};
    int opened = 0, rejected = 0;
    // KALVERO_FUZZ_ROUNDS runs a longer campaign by hand; the suite keeps to a quick one.
    const char* rounds_env = std::getenv("KALVERO_FUZZ_ROUNDS");
    // atoi gives 0 for text that is not a number. No round is then run, and the two expectations
    // at the end fail instead of passing for nothing.
    const int rounds = rounds_env ? std::atoi(rounds_env) : 3000;
    for (int round = 0; round < rounds; ++round) {
        std::vector<uint8_t> v = good;
        const int edits = 1 + static_cast<int>(rng() % 6);
        // An earlier edit may have cut the file to nothing. Stopping then also keeps span above 0,
        // which the remainder below needs.
        for (int e = 0; e < edits && !v.empty(); ++e) {
            // Mostly the headers and the directory, where offsets live.
            const size_t span = (rng() % 4 == 0) ? v.size() : std::min(v.size(), L.data0 + 16 + 256);
            // The offset is always inside the current file, because span was limited to the size
            // that earlier cuts have left.
            const size_t at = rng() % span;
            switch (rng() % 4) {
                case 0:
                    v[at] = static_cast<uint8_t>(rng());
                    break;
                case 1:
                    // Words are written at multiples of four, so 13 becomes 12. Rounding only
                    // moves the offset down, so a word that fits at the unrounded one fits there
                    // as well.
                    if (at + 4 <= v.size())
                        Set32(v, at & ~size_t{3}, interesting[rng() % std::size(interesting)]);
                    break;
                case 2:
                    v[at] ^= static_cast<uint8_t>(1u << (rng() % 8));
                    break;
                default:
                    // Since at is below the size, this always shortens the file, down to empty
                    // when at is 0.
                    v.resize(at);
                    break;
            }
        }
        try {
            auto archive = TResourceArchive::FromBytes(v, "fuzz");
            ++opened;
            // Opening is only half of it: each resource is also read to its end, because a wrong
            // offset or size may show only when its data is fetched.
            for (const auto& r : archive->Resources()) {
                TCryptResourceStream s(archive.get(), r.name, r.type);
                const auto bytes = s.ReadToEnd();
                // Under a duplicated name the first resource is the one found.
                const auto* found = archive->Find(r.type, r.name);
                ASSERT_NE(found, nullptr);
                ASSERT_EQ(bytes.size(), found->size);
            }
        } catch (const EArchiveError&) {
            // Only the reader's own error counts as a refusal; an exception of another kind leaves
            // the loop and fails the test.
            ++rejected;
        }
    }
    // Both outcomes have to occur, or the damage was too heavy or too light to exercise one of the
    // two paths.
    EXPECT_GT(opened, 0);
    EXPECT_GT(rejected, 0);
}

}  // namespace
