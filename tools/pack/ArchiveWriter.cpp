/*
 * Builds a 32-bit PE library with a single resource section and writes it to disk. Assets and raw
 * resources go through Insert into the map entries_; Image turns that map, plus an index of asset
 * paths, into the bytes of the file, and Write saves them through a temporary file. Image first
 * computes the offsets and then fills a buffer of exactly that size, so both passes must walk
 * types and resources in the same order. Bad names, clashes, excess sizes and failed file calls
 * raise PackError.
 */
#include "pack/ArchiveWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/Archive.h"

namespace pack {
namespace {

// UTF-8 to UTF-16; raises PackError on malformed text (names in the file are UTF-16).
std::vector<uint16_t> Utf16(const std::string& s) {
    std::vector<uint16_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        uint32_t cp = 0;
        size_t len = 0;
        if (c < 0x80) {
            cp = c, len = 1;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F, len = 2;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F, len = 3;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07, len = 4;
        } else {
            // A continuation byte in first position, or a byte from 0xF8 up, starts no sequence.
            throw PackError("name \"" + s + "\" is not valid UTF-8");
        }
        // Checked before the continuation bytes are read, so a sequence cut off at the end of the
        // name is refused without reading past it.
        if (i + len > s.size()) throw PackError("name \"" + s + "\" is not valid UTF-8");
        for (size_t k = 1; k < len; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) throw PackError("name \"" + s + "\" is not valid UTF-8");
            // Each continuation byte adds six bits: for C3 A9 the value starts as 3 and becomes (3
            // << 6) | 0x29 = 0xE9.
            cp = (cp << 6) | (d & 0x3F);
        }
        // A character may be written only in its shortest form; C0 AF, for instance, would decode
        // to 0x2F, which fits in one byte.
        const bool overlong =
            (len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
        if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) {
            throw PackError("name \"" + s + "\" is not valid UTF-8");
        }
        if (cp >= 0x10000) {
            // Beyond 16 bits a character takes a surrogate pair: 0x1F600 less 0x10000 is 0xF600,
            // which gives 0xD83D and 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<uint16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<uint16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<uint16_t>(cp));
        }
        i += len;
    }
    return out;
}

void CheckName(const std::string& what, const std::string& s) {
    if (s.empty()) throw PackError(what + " is empty");
    if (s[0] == '#')
        throw PackError(what + " \"" + s + "\" begins with \"#\", which readers take for a number");
    // The conversion also validates the text. The limit is in UTF-16 units, because Image stores
    // the length of a string in a 16-bit count.
    if (Utf16(s).size() > 0xFFFF) throw PackError(what + " \"" + s.substr(0, 40) + "...\" is too long");
}

// A fixed-size image, zero at first, so Image need not write fields that stay zero. Numbers are
// stored low byte first whatever the host's order, and a write past the end throws instead of
// growing the buffer.
class Buffer {
  public:
    explicit Buffer(size_t size) : bytes_(size, 0) {}
    void U8(size_t at, uint8_t v) { bytes_.at(at) = v; }
    void U16(size_t at, uint16_t v) {
        U8(at, static_cast<uint8_t>(v));
        U8(at + 1, static_cast<uint8_t>(v >> 8));
    }
    void U32(size_t at, uint32_t v) {
        U16(at, static_cast<uint16_t>(v));
        U16(at + 2, static_cast<uint16_t>(v >> 16));
    }
    void Bytes(size_t at, const void* src, size_t n) {
        // An empty resource may have a null data pointer, which memcpy must not be given even for
        // zero bytes.
        if (n == 0) return;
        if (at + n > bytes_.size()) throw std::out_of_range("archive image");
        std::memcpy(bytes_.data() + at, src, n);
    }
    std::vector<uint8_t>& Data() { return bytes_; }

  private:
    std::vector<uint8_t> bytes_;
};

// Rounds up to a multiple of a: 0x201 to 0x200 gives 0x400, while 0x400 stays as it is.
constexpr uint64_t Align(uint64_t v, uint64_t a) { return (v + a - 1) / a * a; }

// Fixed layout of the headers.
constexpr uint32_t kPeOffset = 0x80;
constexpr uint32_t kOptOffset = kPeOffset + 4 + 20;
constexpr uint32_t kOptSize = 224;  // PE32 optional header with 16 data directories
constexpr uint32_t kSectionTable = kOptOffset + kOptSize;
constexpr uint32_t kFileAlign = 0x200;
constexpr uint32_t kSectionAlign = 0x1000;
// The section table starts at 0x178 and its one 40-byte entry ends at 0x1A0, so the headers fill
// 0x200 bytes. A second section would need another 40 here.
constexpr uint32_t kHeadersSize = static_cast<uint32_t>(Align(kSectionTable + 40, kFileAlign));
constexpr uint32_t kRsrcRva = kSectionAlign;
constexpr uint32_t kImageBase = 0x10000000;

}  // namespace

// Adds the image up as little-endian 16-bit words, folding carries back in, and then adds its
// length. The four bytes of the checksum field are skipped, so the result does not depend on what
// they hold. The offset must be even, since the loop visits even positions.
uint32_t PeChecksum(const std::vector<uint8_t>& image, size_t checksum_at) {
    uint64_t sum = 0;
    for (size_t i = 0; i < image.size(); i += 2) {
        if (i == checksum_at || i == checksum_at + 2) continue;
        uint32_t w = image[i];
        // An odd last byte counts as a word with a zero high byte.
        if (i + 1 < image.size()) w |= static_cast<uint32_t>(image[i + 1]) << 8;
        sum += w;
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    // The fold in the loop can itself leave a carry: 0x1FFFF becomes 0x10000, and this turns it
    // into 1.
    sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<uint32_t>(sum + image.size());
}

// Returns 0 when the bytes are not a PE image with room for the field. That cannot be mistaken for
// an offset, as a real one is at least 88.
size_t PeChecksumOffset(const std::vector<uint8_t>& image) {
    if (image.size() < 0x40 || image[0] != 'M' || image[1] != 'Z') return 0;
    // The top byte is widened before the shift, because from 0x80 up it would not fit in a 32-bit
    // int.
    const size_t pe =
        image[0x3C] | image[0x3D] << 8 | image[0x3E] << 16 | static_cast<size_t>(image[0x3F]) << 24;
    // Signature, file header (20 bytes), then the optional header whose field 64 is the checksum.
    if (pe > image.size() || image.size() - pe < 4 + 20 + 68) return 0;
    if (image[pe] != 'P' || image[pe + 1] != 'E' || image[pe + 2] != 0 || image[pe + 3] != 0) return 0;
    return pe + 4 + 20 + 64;
}

std::string NormaliseAssetPath(const std::string& path) {
    std::string out = path;
    for (char& c : out) {
        if (c == '/') c = '\\';
    }
    return out;
}

// Checks the path, derives the resource type and name from it and encodes the bytes before storing
// them. The path is kept with the entry for the index.
void ArchiveWriter::Add(const std::string& asset_path, std::vector<uint8_t> bytes) {
    const std::string path = NormaliseAssetPath(asset_path);
    if (path.empty()) throw PackError("asset path is empty");
    size_t begin = 0;
    while (true) {
        const size_t end = path.find('\\', begin);
        const std::string part =
            path.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        // An empty part comes from a leading, trailing or doubled separator, as in "a//b".
        if (part.empty() || part == "." || part == "..") {
            throw PackError("asset path \"" + path + "\" has an empty, \".\" or \"..\" component");
        }
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    const TResourceId id = AssetToResource(path);
    if (id.ResType.empty()) throw PackError("asset path \"" + path + "\" has no extension");
    archive_transform::EncodeBytes(bytes.data(), bytes.size(), 0);
    Insert({id.ResType, id.ResName, path, std::move(bytes)});
}

// Stores the bytes as given, without the encoding Add applies. The empty asset path keeps the
// entry out of the index.
void ArchiveWriter::AddRaw(const std::string& type, const std::string& name, std::vector<uint8_t> bytes) {
    Insert({type, name, std::string(), std::move(bytes)});
}

// The checks come before the map is touched, so a refused entry leaves the writer as it was.
void ArchiveWriter::Insert(Entry entry) {
    CheckName("resource type", entry.type);
    CheckName("resource name", entry.name);
    // Compared without regard to ASCII case, so another spelling cannot take the index's place
    // either.
    if (UpperAscii(entry.type) == kIndexType && UpperAscii(entry.name) == kIndexName) {
        throw PackError(std::string("resource ") + kIndexType + "/" + kIndexName +
                        " is reserved for the asset index");
    }
    if (entry.stored.size() > 0x7FFFFFFF) throw PackError("resource " + entry.name + " is too large");
    std::string key = ResourceKey(entry.type, entry.name);
    const auto it = entries_.find(key);
    // Different asset paths can lead to the same resource. That is refused, not overwritten, and
    // the message names both sides by path where they have one.
    if (it != entries_.end()) {
        const std::string& other = it->second.asset_path.empty() ? it->second.name : it->second.asset_path;
        const std::string& mine = entry.asset_path.empty() ? entry.name : entry.asset_path;
        throw PackError("\"" + mine + "\" and \"" + other + "\" both map to resource " + entry.type + "/" +
                        entry.name);
    }
    entries_.emplace(std::move(key), std::move(entry));
}

bool ArchiveWriter::Contains(const std::string& asset_path) const {
    const TResourceId id = AssetToResource(NormaliseAssetPath(asset_path));
    // Looks for the resource, not the path, so it is also true when a raw resource or another path
    // occupies the same key.
    return entries_.count(ResourceKey(id.ResType, id.ResName)) != 0;
}

std::vector<uint8_t> ArchiveWriter::Image() const {
    // Every resource in key order, the index among them: sorted names are what readers that
    // search the directory by bisection rely on.
    std::map<std::string, const Entry*> all;
    // Built afresh on each call: one asset path per line, itself stored unencoded. The map above
    // points to this local, so it must outlive the layout and the writing below.
    Entry index{kIndexType, kIndexName, std::string(), {}};
    for (const auto& [key, e] : entries_) {
        if (e.asset_path.empty()) continue;
        index.stored.insert(index.stored.end(), e.asset_path.begin(), e.asset_path.end());
        index.stored.push_back('\n');
    }
    for (const auto& [key, e] : entries_) all.emplace(key, &e);
    all.emplace(ResourceKey(kIndexType, kIndexName), &index);

    // Group by type, keeping the order.
    struct Type {
        std::string name;
        std::vector<const Entry*> entries;
    };
    std::vector<Type> types;
    for (const auto& [key, e] : all) {
        // Types that differ only in ASCII case share a group, under the spelling met first. This
        // relies on the key order keeping one type's resources together.
        if (types.empty() || UpperAscii(types.back().name) != UpperAscii(e->type))
            types.push_back({e->type, {}});
        types.back().entries.push_back(e);
    }

    // The format counts directory entries in 16 bits: refuse what it cannot hold rather than
    // write an archive that silently lacks assets.
    constexpr size_t max16 = 0xFFFF;
    if (types.size() > max16) {
        throw PackError(std::to_string(types.size()) + " resource types; an archive holds at most " +
                        std::to_string(max16));
    }
    for (const Type& t : types) {
        if (t.entries.size() > max16) {
            throw PackError(std::to_string(t.entries.size()) + " resources of type " + t.name +
                            "; an archive holds at most " + std::to_string(max16) + " of one type");
        }
    }

    // Layout inside the section: directories, then data entries, then strings, then the data.
    uint64_t at = 16 + 8 * types.size();
    // One name directory per type, and one language directory per resource in a flat list. With
    // one type and two resources the root takes 24 bytes, the name directory lies at 24, the
    // language directories at 56 and 80, and the data entries start at 104.
    std::vector<uint64_t> name_dirs, lang_dirs;
    for (const Type& t : types) {
        name_dirs.push_back(at);
        at += 16 + 8 * t.entries.size();
    }
    for (const Type& t : types) {
        for (size_t i = 0; i < t.entries.size(); ++i) {
            lang_dirs.push_back(at);
            at += 16 + 8;
        }
    }
    const uint64_t data_entries = at;
    at += 16 * lang_dirs.size();
    std::vector<uint64_t> type_strings, name_strings;
    for (const Type& t : types) {
        type_strings.push_back(at);
        // A 16-bit count and then the units, with no terminator.
        at += 2 + 2 * Utf16(t.name).size();
        for (const Entry* e : t.entries) {
            name_strings.push_back(at);
            at += 2 + 2 * Utf16(e->name).size();
        }
    }
    std::vector<uint64_t> data_at;
    for (const Type& t : types) {
        for (const Entry* e : t.entries) {
            // Resource data starts at multiples of 8, so 142 moves up to 144.
            at = Align(at, 8);
            data_at.push_back(at);
            at += e->stored.size();
        }
    }
    const uint64_t rsrc_size = at;
    // A section of 0x1234 bytes takes 0x1400 in the file, which becomes 0x1600 long, and 0x2000 in
    // memory, for an image size of 0x3000.
    const uint64_t raw_size = Align(rsrc_size, kFileAlign);
    const uint64_t file_size = kHeadersSize + raw_size;
    const uint64_t image_size = kRsrcRva + Align(rsrc_size, kSectionAlign);
    // Also keeps bit 31 of the offsets clear, which the directory entries below use as a flag.
    if (image_size > 0x7FFFFFFF) throw PackError("archive too large for the library format");

    Buffer b(static_cast<size_t>(file_size));
    // DOS header and a stub that only exits, so the file is a well-formed executable header.
    b.Bytes(0, "MZ", 2);
    b.U16(0x02, 0x90);  // bytes on the last page
    b.U16(0x04, 3);     // pages
    b.U16(0x08, 4);     // header paragraphs
    b.U16(0x0C, 0xFFFF);
    b.U16(0x10, 0xB8);  // initial SP
    b.U16(0x18, 0x40);  // relocation table offset: marks a new-style executable
    b.U32(0x3C, kPeOffset);
    const uint8_t stub[] = {0xB8, 0x01, 0x4C, 0xCD, 0x21};  // mov ax,4C01h; int 21h
    b.Bytes(0x40, stub, sizeof stub);

    b.Bytes(kPeOffset, "PE\0\0", 4);
    const size_t coff = kPeOffset + 4;
    b.U16(coff + 0, 0x014C);  // i386
    b.U16(coff + 2, 1);       // one section
    b.U32(coff + 4, 0);       // no time stamp: the output depends on the assets alone
    b.U16(coff + 16, kOptSize);
    b.U16(coff + 18, 0x210E);  // executable, no line numbers, no local symbols, 32-bit, DLL

    const size_t o = kOptOffset;
    b.U16(o + 0, 0x10B);
    b.U32(o + 8, static_cast<uint32_t>(raw_size));  // initialised data
    b.U32(o + 20, kRsrcRva);                        // base of code
    b.U32(o + 24, kRsrcRva);                        // base of data
    b.U32(o + 28, kImageBase);
    b.U32(o + 32, kSectionAlign);
    b.U32(o + 36, kFileAlign);
    b.U16(o + 40, 4);  // operating system version 4.0
    b.U16(o + 48, 4);  // subsystem version 4.0
    b.U32(o + 56, static_cast<uint32_t>(image_size));
    b.U32(o + 60, kHeadersSize);
    b.U16(o + 68, 2);  // GUI subsystem
    // Stack reserve and commit, followed by heap reserve and commit.
    b.U32(o + 72, 0x100000);
    b.U32(o + 76, 0x1000);
    b.U32(o + 80, 0x100000);
    b.U32(o + 84, 0x1000);
    b.U32(o + 92, 16);
    constexpr size_t kResourceEntry = 96 + 16;  // data directory 2
    b.U32(o + kResourceEntry, kRsrcRva);
    b.U32(o + kResourceEntry + 4, static_cast<uint32_t>(rsrc_size));

    const size_t s = kSectionTable;
    b.Bytes(s, ".rsrc", 5);
    b.U32(s + 8, static_cast<uint32_t>(rsrc_size));
    b.U32(s + 12, kRsrcRva);
    b.U32(s + 16, static_cast<uint32_t>(raw_size));
    b.U32(s + 20, kHeadersSize);
    b.U32(s + 36, 0x40000040);  // initialised data, readable

    // Turns offsets within the section into positions in the file.
    const size_t base = kHeadersSize;
    // Writes the two counts of a directory header, named entries and numbered ones. The root and
    // name directories have named entries alone.
    auto directory = [&](uint64_t off, size_t named) {
        b.U16(static_cast<size_t>(base + off + 12), static_cast<uint16_t>(named));
        b.U16(static_cast<size_t>(base + off + 14), 0);
    };
    auto string = [&](uint64_t off, const std::string& text) {
        const std::vector<uint16_t> units = Utf16(text);
        b.U16(static_cast<size_t>(base + off), static_cast<uint16_t>(units.size()));
        for (size_t i = 0; i < units.size(); ++i)
            b.U16(static_cast<size_t>(base + off + 2 + 2 * i), units[i]);
    };
    directory(0, types.size());
    // Runs on across the types, in step with the flat lists lang_dirs, name_strings and data_at.
    size_t n = 0;
    for (size_t ti = 0; ti < types.size(); ++ti) {
        const Type& t = types[ti];
        // The high bit marks the first field as the offset of a name string and the second as that
        // of a further directory.
        b.U32(static_cast<size_t>(base + 16 + 8 * ti), 0x80000000u | static_cast<uint32_t>(type_strings[ti]));
        b.U32(static_cast<size_t>(base + 16 + 8 * ti + 4),
              0x80000000u | static_cast<uint32_t>(name_dirs[ti]));
        string(type_strings[ti], t.name);
        directory(name_dirs[ti], t.entries.size());
        for (size_t ei = 0; ei < t.entries.size(); ++ei, ++n) {
            const Entry& e = *t.entries[ei];
            const uint64_t slot = name_dirs[ti] + 16 + 8 * ei;
            b.U32(static_cast<size_t>(base + slot), 0x80000000u | static_cast<uint32_t>(name_strings[n]));
            b.U32(static_cast<size_t>(base + slot + 4), 0x80000000u | static_cast<uint32_t>(lang_dirs[n]));
            string(name_strings[n], e.name);
            // One language: neutral.
            b.U16(static_cast<size_t>(base + lang_dirs[n] + 14), 1);
            const uint64_t entry = data_entries + 16 * n;
            b.U32(static_cast<size_t>(base + lang_dirs[n] + 16), 0);
            // Without the high bit the offset leads to a data entry, which ends the descent.
            b.U32(static_cast<size_t>(base + lang_dirs[n] + 20), static_cast<uint32_t>(entry));
            // Unlike the offsets above, this is an address in the loaded image: data at 0xA0 in
            // the section is recorded as 0x10A0, though it lies at 0x2A0 in the file.
            b.U32(static_cast<size_t>(base + entry), static_cast<uint32_t>(kRsrcRva + data_at[n]));
            b.U32(static_cast<size_t>(base + entry + 4), static_cast<uint32_t>(e.stored.size()));
            b.Bytes(static_cast<size_t>(base + data_at[n]), e.stored.data(), e.stored.size());
        }
    }
    // Comes last, because the checksum covers the bytes written above.
    b.U32(o + 64, PeChecksum(b.Data(), o + 64));
    return std::move(b.Data());
}

void ArchiveWriter::Write(const std::string& out_path) const {
    // Built before any file is created, so an archive that is refused leaves nothing on disk.
    const std::vector<uint8_t> image = Image();
    // A fresh file of a name nobody can have prepared (mkstemp creates it exclusively and never
    // through a link), renamed over the output once complete.
    std::string name = out_path + ".tmp.XXXXXX";
    // mkostemp replaces the X's in name itself. The file lies beside the output because rename
    // cannot cross file systems.
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) throw PackError("cannot create \"" + name + "\": " + std::strerror(errno));
    const std::string tmp = name;
    // mkostemp creates the file for its owner alone; this lets others read it.
    if (::fchmod(fd, 0644) != 0) {
        // Saved because close and unlink may change errno.
        const int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        throw PackError("cannot create \"" + tmp + "\": " + std::strerror(err));
    }
    size_t done = 0;
    while (done < image.size()) {
        const ssize_t n = ::write(fd, image.data() + done, image.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A result of zero counts as failure, since the loop would make no progress.
        if (n <= 0) {
            const int err = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            throw PackError("cannot write \"" + tmp + "\": " + std::strerror(err));
        }
        done += static_cast<size_t>(n);
    }
    // Flushed before the rename, so that the output name does not come to stand for data not yet
    // on disk. The file is closed even if this fails, hence the separate copy of errno.
    const bool synced = ::fsync(fd) == 0;
    const int sync_err = errno;
    const bool closed = ::close(fd) == 0;
    if (!synced || !closed) {
        const int err = synced ? errno : sync_err;
        ::unlink(tmp.c_str());
        throw PackError("cannot write \"" + tmp + "\": " + std::strerror(err));
    }
    // The rename replaces an existing output in one step: others see the old archive or the whole
    // new one.
    if (::rename(tmp.c_str(), out_path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        throw PackError("cannot rename \"" + tmp + "\" to \"" + out_path + "\": " + std::strerror(err));
    }
}

}  // namespace pack
