/*
 * Finds game assets by path and returns their bytes, taking them from the resource directory of a
 * PE image or, when UseArchive is false, from plain files. Opening parses the headers and the
 * whole directory once and builds an index; data is read later, on request. OpenArchive must
 * succeed before ReadAsset can serve archive assets: the path becomes a resource name and type,
 * the index gives the file position, and TCryptResourceStream decodes what TResourceStream reads.
 * ArchiveHandle, the set of live archives and the last error text are global state without locks.
 */
#include "engine/Archive.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <set>
#include <unordered_set>

#include "platform/IniFile.h"

// Read by both OpenArchive and ReadAsset, so it has to be set before the archive is opened:
// turning it on afterwards leaves ArchiveHandle null and ReadAsset throws.
bool UseArchive = true;
// Owned by OpenArchive and CloseArchive. It is null before the first open, after a close, after a
// failed open and in plain-file mode.
TArchiveHandle ArchiveHandle = nullptr;

// ---------------------------------------------------------------------------------------------
// Transform.
namespace archive_transform {
namespace {
// kStep * q + kSub for q = 0..511 (modulo 256), so a block of up to 256 bytes starting at any
// position byte indexes one contiguous run and the loop below vectorises.
struct Offsets {
    // A run may start at 255 and span 256 bytes, so the highest index used is 255 + 255 = 510.
    // With 256 entries the loop would have to wrap inside a block.
    std::array<uint8_t, 512> v{};
    constexpr Offsets() {
        for (int i = 0; i < 512; ++i)
            v[static_cast<size_t>(i)] = static_cast<uint8_t>(kStep * (i & 255) + kSub);
    }
};
constexpr Offsets kOffsets;

// Applies op(byte, offset of its position) in blocks of up to 256 bytes, each indexing one
// contiguous run of the offset table.
template <class Op>
void Transform(uint8_t* data, size_t n, uint64_t position, Op op) {
    // The offset follows the byte's position in the resource, not in the buffer, so data handled
    // in pieces comes out as if handled at once. For position 300 and n = 600, q is 300 & 255 = 44
    // and the blocks are 256, 256 and 88 bytes; a full block leaves q unchanged.
    size_t done = 0;
    while (done < n) {
        const size_t q = static_cast<size_t>((position + done) & 255);
        const size_t block = std::min<size_t>(n - done, 256);
        const uint8_t* off = kOffsets.v.data() + q;
        uint8_t* p = data + done;
        for (size_t k = 0; k < block; ++k) p[k] = op(p[k], off[k]);
        done += block;
    }
}
}  // namespace

// Undoes EncodeBytes step by step in reverse order: complement, add kAdd, XOR, subtract the
// offset, all modulo 256. The position must be the one the bytes were encoded at, or the wrong
// offsets are subtracted.
void DecodeBytes(uint8_t* data, size_t n, uint64_t position) {
    Transform(data, n, position, [](uint8_t b, uint8_t off) {
        return static_cast<uint8_t>((static_cast<uint8_t>(~b + kAdd) ^ kXor) - off);
    });
}

// The exact inverse of DecodeBytes. A change to the order or constants of one has to be mirrored
// in the other, and existing archives would no longer decode.
void EncodeBytes(uint8_t* data, size_t n, uint64_t position) {
    Transform(data, n, position, [](uint8_t a, uint8_t off) {
        return static_cast<uint8_t>(~static_cast<uint8_t>((static_cast<uint8_t>(a + off) ^ kXor) - kAdd));
    });
}
}  // namespace archive_transform

// ---------------------------------------------------------------------------------------------
// Asset path mapping.
TResourceId AssetToResource(const std::string& path) {
    // "Lines\\Normal\\1.bmp" becomes name "Lines_Normal_1_bmp" with type "BMP". The extension
    // stays in the name as well, and a forward slash is not replaced. Letter case is kept here
    // because ResourceKey folds it at lookup.
    TResourceId id;
    id.ResName = path;
    for (char& c : id.ResName) {
        if (c == '.' || c == '\\') c = '_';
    }
    // A dot counts as the start of an extension only after the last separator: "v1.2\\logo" gets
    // an empty type, not "2\\LOGO".
    const size_t dot = path.find_last_of('.');
    const size_t sep = path.find_last_of("\\/");
    if (dot != std::string::npos && (sep == std::string::npos || dot > sep))
        id.ResType = UpperAscii(path.substr(dot + 1));
    return id;
}

// Empty parts are kept, so "a\\\\b" gives "a", "", "b" and an empty path gives one empty part.
// ResolveAssetFile skips them.
std::vector<std::string> SplitAssetPath(const std::string& path) {
    std::vector<std::string> parts;
    size_t begin = 0;
    while (true) {
        const size_t end = path.find_first_of("\\/", begin);
        parts.push_back(path.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos) return parts;
        begin = end + 1;
    }
}

// Changes only a to z, whatever the locale, and leaves other bytes alone, so UTF-8 names pass
// through intact.
std::string UpperAscii(std::string s) {
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return s;
}

// The zero byte keeps type and name apart: without it "AB" + "C" and "A" + "BC" would share a key.
// Parse and Find both build their keys here, which is what makes lookup case-insensitive.
std::string ResourceKey(const std::string& type, const std::string& name) {
    std::string key = UpperAscii(type);
    key.push_back('\0');
    key += UpperAscii(name);
    return key;
}

namespace {

std::string ErrnoText(int err) { return std::strerror(err); }
}  // namespace

// ---------------------------------------------------------------------------------------------
// Byte sources.
class TResourceArchive::Source {
  public:
    // Archives own their source through a pointer to this base, so the virtual destructor is what
    // lets FileSource close its descriptor.
    virtual ~Source() = default;
    virtual uint64_t Size() const = 0;
    // Reads up to n bytes at offset; returns the number read (short only at the end of the data).
    virtual size_t ReadAt(uint64_t offset, void* dst, size_t n) const = 0;
};

namespace {
// Takes over the descriptor and closes it on destruction. Reads use pread, which leaves the
// descriptor's file position alone, so streams on the same archive do not disturb each other. The
// size is the one found at opening.
class FileSource : public TResourceArchive::Source {
  public:
    FileSource(int fd, uint64_t size) : fd_(fd), size_(size) {}
    ~FileSource() override { ::close(fd_); }
    uint64_t Size() const override { return size_; }
    size_t ReadAt(uint64_t offset, void* dst, size_t n) const override {
        size_t done = 0;
        while (done < n) {
            const ssize_t got =
                ::pread(fd_, static_cast<uint8_t*>(dst) + done, n - done, static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR) continue;
            // End of file and a read error both end the loop with a short count; callers detect
            // the failure by comparing the count with what they asked for.
            if (got <= 0) break;
            done += static_cast<size_t>(got);
        }
        return done;
    }

  private:
    int fd_;
    uint64_t size_;
};

class MemorySource : public TResourceArchive::Source {
  public:
    explicit MemorySource(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    uint64_t Size() const override { return bytes_.size(); }
    size_t ReadAt(uint64_t offset, void* dst, size_t n) const override {
        // Must come before the subtraction below, which would wrap for an offset past the end.
        if (offset >= bytes_.size()) return 0;
        const size_t avail = static_cast<size_t>(std::min<uint64_t>(n, bytes_.size() - offset));
        if (avail != 0) std::memcpy(dst, bytes_.data() + offset, avail);
        return avail;
    }

  private:
    std::vector<uint8_t> bytes_;
};

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
// Both readers assemble little-endian values byte by byte, so neither alignment nor the host's
// byte order matters: 78 56 34 12 gives 0x12345678. Widening before the shift keeps a top byte of
// 0x80 or more from overflowing a signed int.
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Limits that keep a hostile file from costing more than a legitimate one ever needs.
constexpr size_t kMaxResources = 1u << 20;
// Checked against the running total in EntryName, which counts three bytes for each UTF-16 unit,
// so the limit is on an upper bound and not on the exact UTF-8 size.
constexpr uint64_t kMaxNameBytes = 64ull << 20;
// The most sections the system's own loader accepts in an image.
constexpr size_t kMaxSections = 96;
// Opening reads the directory and copies names into the resource list; a directory whose
// entries share one name or one sub-directory could make that cost many times the file. The
// bytes read and copied may be at most this multiple of the file's size (plus a small base).
constexpr uint64_t kWorkPerFileByte = 8;
// Lets small files open: a 1,000-byte file may cost 1,048,576 + 8,000 = 1,056,576 bytes of work.
constexpr uint64_t kWorkBase = 1u << 20;

// One section as Map needs it. Headers leaves out sections without file data, so length is never
// zero here.
struct Section {
    uint32_t va;
    uint32_t length;  // bytes backed by the file
    uint32_t raw;     // file offset of the data
};

// Appends the UTF-8 form of one UTF-16 code unit sequence.
std::string Utf16ToUtf8(const std::vector<uint16_t>& units) {
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        uint32_t cp = units[i];
        // A high surrogate followed by a low one forms a single code point, and the extra ++i
        // consumes the second unit. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600,
        // written as F0 9F 98 80.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp < 0xE000) {
            cp = 0xFFFD;  // a lone surrogate
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

// Walks the PE headers and the three-level resource directory (type, name, language), checking
// every offset against the file before it is used.
class Parser {
  public:
    // Keeps references to the source and the file name, so both must outlive the parser; Parse
    // uses it as a local while the archive holds them.
    Parser(const TResourceArchive::Source& src, const std::string& file_name)
        : src_(src), file_(file_name), budget_(kWorkBase + kWorkPerFileByte * src.Size()) {}

    // Counts bytes read or copied against the budget of the file's size.
    void Spend(uint64_t bytes) {
        // Tested before subtracting, since the unsigned budget would otherwise wrap to a huge
        // value.
        if (bytes > budget_) Fail("its resource directory costs more to read than the file's size allows");
        budget_ -= bytes;
    }

    [[noreturn]] void Fail(const std::string& what) const {
        throw EArchiveError("\"" + file_ + "\" is not a valid archive: " + what);
    }

    void Read(uint64_t offset, void* dst, size_t n, const char* what) const {
        // Written as a subtraction so that a large offset plus n cannot overflow. In a 100-byte
        // file, 10 bytes at offset 90 pass and 10 bytes at 91 fail.
        if (offset > src_.Size() || n > src_.Size() - offset) {
            Fail(std::string(what) + " at offset " + std::to_string(offset) + " lies outside the file (" +
                 std::to_string(src_.Size()) + " bytes)");
        }
        if (n != 0 && src_.ReadAt(offset, dst, n) != n) Fail(std::string("cannot read ") + what);
    }

    // Has to run before HasResources and Walk: it fills the resource directory's address and size
    // and the section list that Map translates with.
    void Headers() {
        uint8_t dos[64];
        if (src_.Size() < sizeof dos) Fail("file too short for a DOS header");
        Read(0, dos, sizeof dos, "DOS header");
        if (dos[0] != 'M' || dos[1] != 'Z') Fail("no MZ signature");
        const uint32_t pe = U32(dos + 0x3C);
        uint8_t coff[24];
        Read(pe, coff, sizeof coff, "PE header");
        if (std::memcmp(coff, "PE\0\0", 4) != 0) Fail("no PE signature");
        const uint16_t sections = U16(coff + 4 + 2);
        if (sections > kMaxSections) {
            Fail("section table of " + std::to_string(sections) + " sections (at most " +
                 std::to_string(kMaxSections) + ")");
        }
        const uint16_t opt_size = U16(coff + 4 + 16);
        const uint64_t opt_at = static_cast<uint64_t>(pe) + 24;
        std::vector<uint8_t> opt(opt_size);
        Read(opt_at, opt.data(), opt.size(), "optional header");
        if (opt_size < 2) Fail("optional header missing");
        const uint16_t magic = U16(opt.data());
        // The directory count sits at a different place in the 32-bit (0x10B) and 64-bit (0x20B)
        // optional header, because the latter has wider address fields. The data directories
        // follow directly after the four-byte count.
        size_t count_at = 0;
        if (magic == 0x10B) {
            count_at = 92;
        } else if (magic == 0x20B) {
            count_at = 108;
        } else {
            Fail("unknown optional header magic " + std::to_string(magic));
        }
        const size_t dirs_at = count_at + 4;
        if (opt_size < dirs_at) Fail("optional header too short");
        // The stated count is cut to what the header has room for: with opt_size 224 and dirs_at
        // 96 at most (224 - 96) / 8 = 16 entries are believed, which keeps the reads below inside
        // opt.
        const uint32_t dir_count = std::min<uint32_t>(U32(opt.data() + count_at), (opt_size - dirs_at) / 8);
        if (dir_count > 2) {
            constexpr size_t kResourceEntry = 16;  // data directory 2, 8 bytes each
            rsrc_rva_ = U32(opt.data() + dirs_at + kResourceEntry);
            rsrc_size_ = U32(opt.data() + dirs_at + kResourceEntry + 4);
        }
        std::vector<uint8_t> table(static_cast<size_t>(sections) * 40);
        // The section table starts where the optional header ends by its stated size, not by the
        // size its magic would suggest.
        Read(opt_at + opt_size, table.data(), table.size(), "section table");
        for (size_t i = 0; i < sections; ++i) {
            const uint8_t* s = table.data() + i * 40;
            const uint32_t vsize = U32(s + 8), va = U32(s + 12), raw_size = U32(s + 16), raw = U32(s + 20);
            // Only bytes that are both part of the section and stored in the file count. A virtual
            // size of 0x1234 with 0x1400 raw bytes gives 0x1234; 0x3000 with 0x1000 raw gives
            // 0x1000, as the rest exists only in memory. A zero virtual size falls back to the raw
            // size.
            const uint32_t length = vsize != 0 ? std::min(vsize, raw_size) : raw_size;
            if (length != 0) sections_.push_back({va, length, raw});
        }
    }

    // An image without a resource directory is not an error: it opens as an archive with no
    // resources, and each lookup then fails.
    bool HasResources() const { return rsrc_rva_ != 0 && rsrc_size_ != 0; }

    // File offset of the n bytes at rva; they must lie inside one section's file-backed data.
    uint64_t Map(uint64_t rva, uint64_t n, const char* what) const {
        for (const Section& s : sections_) {
            // The first section that holds the whole range wins; a range running across two
            // sections is refused. With va 0x2000, length 0x500 and raw 0x800, RVA 0x2100 maps to
            // 0x800 + 0x100 = 0x900.
            if (rva >= s.va && rva - s.va <= s.length && n <= s.length - (rva - s.va)) {
                const uint64_t at = static_cast<uint64_t>(s.raw) + (rva - s.va);
                // The section table can claim more data than the file has, so the mapped range is
                // checked against the real size too.
                if (at > src_.Size() || n > src_.Size() - at) {
                    Fail(std::string(what) + " at RVA " + std::to_string(rva) +
                         " lies beyond the end of the file");
                }
                return at;
            }
        }
        Fail(std::string(what) + " at RVA " + std::to_string(rva) + " (" + std::to_string(n) +
             " bytes) lies outside the file's sections");
    }

    // Reads n bytes at an offset relative to the resource directory's start.
    std::vector<uint8_t> ReadRsrc(uint64_t offset, size_t n, const char* what) {
        // Map and Spend come before the allocation, so a false length is refused before any memory
        // is taken for it. The sum is done in 64 bits and cannot wrap back into a valid address.
        const uint64_t at = Map(static_cast<uint64_t>(rsrc_rva_) + offset, n, what);
        Spend(n);
        std::vector<uint8_t> out(n);
        Read(at, out.data(), n, what);
        return out;
    }

    struct Entry {
        // With the top bit set, the other 31 bits are the offset of a name string; otherwise the
        // low 16 bits are a numeric id.
        uint32_t name;
        // With the top bit set, the other 31 bits are the offset of a further directory; otherwise
        // this is the offset of a data entry.
        uint32_t target;
    };

    std::vector<Entry> Directory(uint32_t offset, const char* what) {
        // The set covers the whole walk and not just the current branch, so a directory shared by
        // two parents is refused as well as a true loop.
        if (!visited_.insert(offset).second) {
            Fail(std::string(what) + " at offset " + std::to_string(offset) +
                 " is reached twice (a loop in the resource directory)");
        }
        const std::vector<uint8_t> head = ReadRsrc(offset, 16, what);
        // Named entries and id entries are counted separately but stored one after the other, so a
        // single read fetches both.
        const size_t n = static_cast<size_t>(U16(head.data() + 12)) + U16(head.data() + 14);
        const std::vector<uint8_t> raw = ReadRsrc(static_cast<uint64_t>(offset) + 16, n * 8, what);
        std::vector<Entry> entries(n);
        for (size_t i = 0; i < n; ++i) entries[i] = {U32(raw.data() + i * 8), U32(raw.data() + i * 8 + 4)};
        return entries;
    }

    std::string EntryName(uint32_t name) {
        // A numeric id becomes text, for example 10 becomes "#10", so ids and names share one
        // index. Callers looking up by id must use the same form.
        if ((name & 0x80000000u) == 0) return "#" + std::to_string(name & 0xFFFF);
        const uint32_t at = name & 0x7FFFFFFFu;
        const std::vector<uint8_t> len = ReadRsrc(at, 2, "resource name");
        const size_t units = U16(len.data());
        const std::vector<uint8_t> raw = ReadRsrc(static_cast<uint64_t>(at) + 2, units * 2, "resource name");
        std::vector<uint16_t> text(units);
        for (size_t i = 0; i < units; ++i) text[i] = U16(raw.data() + i * 2);
        // One unit needs at most three UTF-8 bytes, and a surrogate pair needs four for two units,
        // so this never undercounts. A string used by several entries is counted each time.
        name_bytes_ += units * 3;
        if (name_bytes_ > kMaxNameBytes) Fail("resource names too large");
        return Utf16ToUtf8(text);
    }

    uint32_t SubDirectory(const Entry& e, const char* what) const {
        if ((e.target & 0x80000000u) == 0) Fail(std::string(what) + " entry is not a directory");
        return e.target & 0x7FFFFFFFu;
    }

    // Each language version becomes its own Resource, in directory order; Parse relies on that
    // order when names repeat. Only the directory is read here, not the resource data.
    void Walk(std::vector<TResourceArchive::Resource>& out) {
        for (const Entry& t : Directory(0, "resource type directory")) {
            const std::string type = EntryName(t.name);
            for (const Entry& n : Directory(SubDirectory(t, "resource type"), "resource name directory")) {
                const std::string name = EntryName(n.name);
                for (const Entry& l :
                     Directory(SubDirectory(n, "resource name"), "resource language directory")) {
                    if (l.target & 0x80000000u) Fail("resource language entry is not a data entry");
                    const std::vector<uint8_t> data = ReadRsrc(l.target, 16, "resource data entry");
                    TResourceArchive::Resource r;
                    // Type and name are copied into every language entry, so the cost is charged
                    // before the copies are made.
                    Spend(sizeof r + type.size() + name.size());
                    r.type = type;
                    r.name = name;
                    r.language = static_cast<uint16_t>(l.name & 0xFFFF);
                    r.size = U32(data.data() + 4);
                    // Unlike the other offsets in the directory, the data address is an RVA of the
                    // image and goes straight to Map. An empty resource's address is not checked;
                    // ReadStored returns before using its offset.
                    r.file_offset = r.size == 0 ? 0 : Map(U32(data.data()), r.size, "resource data");
                    if (out.size() >= kMaxResources) Fail("too many resources");
                    out.push_back(std::move(r));
                }
            }
        }
    }

  private:
    const TResourceArchive::Source& src_;
    const std::string& file_;
    uint64_t budget_;
    uint32_t rsrc_rva_ = 0, rsrc_size_ = 0;
    std::vector<Section> sections_;
    std::unordered_set<uint32_t> visited_;
    uint64_t name_bytes_ = 0;
};

// Open archives; a handle not in this set is rejected instead of being followed.
std::set<const TResourceArchive*>& LiveArchives() {
    // Membership proves only that some archive lives at an address. A new archive may reuse a
    // freed one's address, which is why streams compare the serial number as well.
    static std::set<const TResourceArchive*> live;
    return live;
}

std::string& LastError() {
    // Holds the text of the latest failed LoadArchive. A later success does not clear it, so it
    // means something only right after a failure.
    static std::string text;
    return text;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TResourceArchive.
TResourceArchive::TResourceArchive(std::unique_ptr<Source> source, std::string file_name)
    : source_(std::move(source)), file_name_(std::move(file_name)) {
    // Serials start at 1 and are not reused while the program runs, so they tell apart two
    // archives that lived at the same address.
    static uint64_t opened = 0;
    serial_ = ++opened;
}

// Also runs when Parse throws; the archive is not in the set then and the erase does nothing.
TResourceArchive::~TResourceArchive() { LiveArchives().erase(this); }

std::unique_ptr<TResourceArchive> TResourceArchive::Open(const std::string& path) {
    // O_NONBLOCK so that a FIFO or device given as an archive cannot hang the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) throw EArchiveError("cannot open \"" + path + "\": " + ErrnoText(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw EArchiveError("\"" + path + "\" is not a regular file");
    }
    // From here the archive owns the descriptor, so an exception from Parse closes the file.
    std::unique_ptr<TResourceArchive> archive(
        new TResourceArchive(std::make_unique<FileSource>(fd, static_cast<uint64_t>(st.st_size)), path));
    archive->Parse();
    return archive;
}

std::unique_ptr<TResourceArchive> TResourceArchive::FromBytes(std::vector<uint8_t> image,
                                                              const std::string& label) {
    // The label stands in for a path in error messages. The image is moved in and kept as long as
    // the archive lives.
    std::unique_ptr<TResourceArchive> archive(
        new TResourceArchive(std::make_unique<MemorySource>(std::move(image)), label));
    archive->Parse();
    return archive;
}

void TResourceArchive::Parse() {
    Parser parser(*source_, file_name_);
    parser.Headers();
    if (parser.HasResources()) parser.Walk(resources_);
    for (size_t i = 0; i < resources_.size(); ++i) {
        // emplace keeps the first entry for a key, so among several languages, or names differing
        // only in case, the first in directory order is the one Find returns.
        index_.emplace(ResourceKey(resources_[i].type, resources_[i].name), i);
    }
    // Registered last, so a handle counts as open only after its whole directory has been
    // accepted.
    LiveArchives().insert(this);
}

const TResourceArchive::Resource* TResourceArchive::Find(const std::string& type,
                                                         const std::string& name) const {
    const auto it = index_.find(ResourceKey(type, name));
    // The pointer leads into the archive's own list and becomes invalid when the archive is freed.
    return it == index_.end() ? nullptr : &resources_[it->second];
}

size_t TResourceArchive::ReadStored(const Resource& res, uint64_t pos, void* dst, size_t n) const {
    // Keeps reads inside the resource, since other file data follows it: with size 100, pos 90 and
    // n = 50, only 10 bytes are read. The bytes come back still encoded.
    if (pos >= res.size) return 0;
    const size_t want = static_cast<size_t>(std::min<uint64_t>(n, res.size - pos));
    return source_->ReadAt(res.file_offset + pos, dst, want);
}

std::vector<uint8_t> TResourceArchive::ReadStoredAll(const Resource& res) const {
    std::vector<uint8_t> out(res.size);
    if (ReadStored(res, 0, out.data(), out.size()) != out.size()) {
        throw EArchiveError("\"" + file_name_ + "\": resource " + res.name + " is cut short");
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Handles and the current archive.
TArchiveHandle LoadArchive(const std::string& file_name) {
    std::vector<std::string> candidates;
    // A name containing a slash is taken as a path and tried as given, without searching the
    // folders.
    if (file_name.find('/') == std::string::npos) {
        // The program's folder first, then an installed program's shared files.
        for (const std::string& folder : {platform::ProgramFolder(), platform::DataFolder()}) {
            if (!folder.empty()) candidates.push_back(folder + "/" + file_name);
        }
    }
    candidates.push_back(file_name);
    for (size_t i = 0; i < candidates.size(); ++i) {
        // A missing file in the program's folder falls through to the working folder; a file
        // that is there but broken is reported as it stands.
        if (i + 1 < candidates.size() && !platform::FileExists(candidates[i])) continue;
        // The last candidate is tried even if it does not exist, so that Open supplies the error
        // text for a file found nowhere.
        try {
            return TResourceArchive::Open(candidates[i]).release();
        } catch (const std::exception& e) {
            // Whatever keeps a file from opening (a damaged directory, memory it would take) makes
            // it no archive; the program goes on without it.
            const std::string what = e.what();
            // An EArchiveError already names the file; other exceptions, such as a failed
            // allocation, get the name added here.
            LastError() = dynamic_cast<const EArchiveError*>(&e) != nullptr
                              ? what
                              : "\"" + candidates[i] + "\" is not a valid archive: " + what;
            return nullptr;
        }
    }
    return nullptr;
}

void FreeArchive(TArchiveHandle handle) {
    // A handle already freed is not in the live set and is ignored; the destructor takes a valid
    // one out of it.
    if (handle != nullptr && ArchiveOpen(handle)) delete handle;
}

bool ArchiveOpen(TArchiveHandle handle) { return handle != nullptr && LiveArchives().count(handle) != 0; }

std::string LastArchiveError() { return LastError(); }

bool OpenArchive(const std::string& file_name) {
    // The old archive is closed before the new one is tried, so a failed open leaves none open
    // instead of the previous one.
    CloseArchive();
    // Plain-file mode reads no archive, so there is nothing to fail on.
    if (!UseArchive) return true;
    ArchiveHandle = LoadArchive(file_name);
    return ArchiveHandle != nullptr;
}

void CloseArchive() {
    FreeArchive(ArchiveHandle);
    ArchiveHandle = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Streams.
int64_t TStream::Write(const void*, int64_t) { throw EStreamError("Stream write not supported"); }

int64_t TStream::Size() {
    // Measures by seeking to the end and back, so the caller's position is the same afterwards.
    const int64_t pos = Seek(0, soCurrent);
    const int64_t size = Seek(0, soEnd);
    Seek(pos, soBeginning);
    return size;
}

std::vector<uint8_t> TStream::ReadToEnd() {
    const int64_t pos = Position();
    const int64_t size = Size();
    // Covers the current position to the end: size 100 at position 40 gives 60 bytes. A position
    // past the end gives an empty result.
    std::vector<uint8_t> out(static_cast<size_t>(std::max<int64_t>(0, size - std::max<int64_t>(pos, 0))));
    size_t done = 0;
    while (done < out.size()) {
        const int64_t got = Read(out.data() + done, static_cast<int64_t>(out.size() - done));
        if (got <= 0) break;
        done += static_cast<size_t>(got);
    }
    out.resize(done);
    return out;
}

namespace {
const TResourceArchive::Resource& FindOrRaise(TArchiveHandle instance, const std::string& res_name,
                                              const std::string& res_type) {
    // Called from the stream's initialiser list, so a closed handle or an unknown name throws
    // before the constructor body asks the archive for its serial.
    if (!ArchiveOpen(instance)) throw EGameError("No archive is open to read resource " + res_name);
    const TResourceArchive::Resource* res = instance->Find(res_type, res_name);
    if (res == nullptr) throw EResNotFound("Resource " + res_name + " not found");
    return *res;
}

int64_t SeekTo(int64_t& position, int64_t size, int64_t offset, TSeekOrigin origin) {
    int64_t base = 0;
    if (origin == soCurrent) base = position;
    if (origin == soEnd) base = size;
    // Tested before adding, because signed overflow is undefined; on a throw the position is
    // unchanged. Positions before the start or past the end are accepted, and reading there
    // returns 0 bytes. With size 100, offset -10 from soEnd gives 90.
    if ((offset > 0 && base > std::numeric_limits<int64_t>::max() - offset) ||
        (offset < 0 && base < std::numeric_limits<int64_t>::min() - offset)) {
        throw EStreamError("Stream seek out of range");
    }
    position = base + offset;
    return position;
}
}  // namespace

TResourceStream::TResourceStream(TArchiveHandle instance, const std::string& res_name,
                                 const std::string& res_type)
    : instance_(instance), res_(FindOrRaise(instance, res_name, res_type)) {
    serial_ = instance->Serial();
}

int64_t TResourceStream::Read(void* buffer, int64_t count) {
    if (count <= 0 || position_ < 0) return 0;
    // Checked on every read because the archive may be closed while the stream exists. The live
    // check comes first, so Serial is not called on a freed archive.
    if (!ArchiveOpen(instance_) || instance_->Serial() != serial_)
        throw EGameError("Resource " + res_.name + " read after its archive was closed");
    const size_t got =
        instance_->ReadStored(res_, static_cast<uint64_t>(position_), buffer, static_cast<size_t>(count));
    position_ += static_cast<int64_t>(got);
    return static_cast<int64_t>(got);
}

int64_t TResourceStream::Seek(int64_t offset, TSeekOrigin origin) {
    return SeekTo(position_, res_.size, offset, origin);
}

TCryptResourceStream::TCryptResourceStream(TArchiveHandle instance, const std::string& res_name,
                                           const std::string& res_type)
    : FInstance(instance),
      FResName(res_name),
      FResType(res_type),
      FStream(std::make_unique<TResourceStream>(instance, res_name, res_type)) {}

int64_t TCryptResourceStream::Read(void* buffer, int64_t count) {
    // Taken before the read, which moves the position on. Two reads of 100 bytes decode at
    // positions 0 and 100; using the position after the read would apply the wrong offsets.
    const int64_t start = FStream->Position();
    const int64_t got = FStream->Read(buffer, count);
    if (got > 0)
        archive_transform::DecodeBytes(static_cast<uint8_t*>(buffer), static_cast<size_t>(got),
                                       static_cast<uint64_t>(start));
    return got;
}

int64_t TCryptResourceStream::Seek(int64_t offset, TSeekOrigin origin) {
    // No decoding state has to be reset, since each byte depends only on its own position.
    return FStream->Seek(offset, origin);
}

// ---------------------------------------------------------------------------------------------
// Loader contract.
namespace {
// Returns the file's bytes as they are, with no decoding, so plain assets must be stored
// unencoded. The asset path serves only the error message.
std::vector<uint8_t> ReadPlainFile(const std::string& path, const std::string& asset_path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0) ::close(fd);
        throw EGameError("Cannot open file \"" + asset_path + "\"");
    }
    std::vector<uint8_t> out(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (done < out.size()) {
        const ssize_t got = ::read(fd, out.data() + done, out.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<size_t>(got);
    }
    ::close(fd);
    // Drops the unread tail if the file ended early or a read failed; the caller gets the shorter
    // data without an error.
    out.resize(done);
    return out;
}
}  // namespace

std::string ResolveAssetFile(const std::string& asset_path, const std::string& folder) {
    std::string at = folder;
    // Resolves one part at a time without going back: once a folder is chosen, a later part
    // missing from it fails the lookup even if another folder differing in case has it.
    for (const std::string& part : SplitAssetPath(asset_path)) {
        if (part.empty()) continue;
        std::string exact = at;
        exact += '/';
        exact += part;
        struct stat st {};
        // An exact match wins and avoids listing the folder.
        if (::stat(exact.c_str(), &st) == 0) {
            at = exact;
            continue;
        }
        // Pick the first case-insensitive match in name order, so the choice does not depend on
        // the order the folder happens to list its entries in.
        DIR* dir = ::opendir(at.c_str());
        if (dir == nullptr) return {};
        const std::string wanted = UpperAscii(part);
        std::string best;
        while (const dirent* e = ::readdir(dir)) {
            const std::string name = e->d_name;
            // With both "Lines" and "LINES" present, a request for "lines" picks "LINES", which
            // sorts first in byte order. Only ASCII letters are folded.
            if (UpperAscii(name) == wanted && (best.empty() || name < best)) best = name;
        }
        ::closedir(dir);
        if (best.empty()) return {};
        at += "/" + best;
    }
    // A path of nothing but separators gives an empty result, not the folder itself, so ReadAsset
    // reports it as a file it cannot open.
    return at == folder ? std::string() : at;
}

std::vector<uint8_t> ReadAsset(const std::string& asset_path) {
    // The two modes do not fall back on each other: an asset missing from the archive throws even
    // if a plain file of that name exists.
    if (UseArchive) {
        const TResourceId id = AssetToResource(asset_path);
        if (!ArchiveOpen(ArchiveHandle))
            throw EGameError("No archive is open to read \"" + asset_path + "\"");
        TCryptResourceStream stream(ArchiveHandle, id.ResName, id.ResType);
        return stream.ReadToEnd();
    }
    const std::string file = ResolveAssetFile(asset_path);
    if (file.empty()) throw EGameError("Cannot open file \"" + asset_path + "\"");
    return ReadPlainFile(file, asset_path);
}
