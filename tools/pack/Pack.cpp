/*
 * Builds archives from a folder of BMP and WAV files and lists, unpacks and checks existing ones.
 * When building, each file is read, checked by decoding, and handed to the ArchiveWriter under its
 * relative path. In the other direction the index resource is split into lines, the usable lines
 * are keyed by the resource they map to, and listing and extraction look up each resource's path
 * there. Bytes read from a resource must go through ReadAssetBytes before they are decoded or
 * written out. Failures are mostly raised as PackError, while the verifying functions collect
 * problems as lines of text and carry on.
 */
#include "pack/Pack.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <set>

#include "engine/Pictures.h"
#include "platform/sdl/SdlAudio.h"

namespace fs = std::filesystem;

namespace pack {
namespace {

// Both parts are compared in upper case, and every resource with this type and name counts as the
// index, so a second one is not reported as an asset either.
bool IsIndex(const TResourceArchive::Resource& r) {
    return UpperAscii(r.type) == kIndexType && UpperAscii(r.name) == kIndexName;
}

// The asset paths the archive's index lists, in its order (empty without an index).
std::vector<std::string> IndexLines(const TResourceArchive& archive) {
    std::vector<std::string> lines;
    const TResourceArchive::Resource* index = archive.Find(kIndexType, kIndexName);
    if (index == nullptr) return lines;
    // The index is read without DecodeBytes, unlike the assets: its text is stored as it stands.
    const std::vector<uint8_t> text = archive.ReadStoredAll(*index);
    std::string line;
    for (const uint8_t c : text) {
        if (c == '\n') {
            if (!line.empty()) lines.push_back(line);
            line.clear();
        } else {
            line.push_back(static_cast<char>(c));
        }
    }
    // The last line counts even without a closing newline. Blank lines are dropped, but a carriage
    // return stays in its line, where UnsafePathReason then refuses it as a control character.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Empty when an index path is safe to create below a folder: relative, no empty, "." or ".."
// component, no "/" inside a component, no control characters.
std::string UnsafePathReason(const std::string& path) {
    if (path.empty()) return "empty path";
    for (const char c : path) {
        // The cast matters where char is signed: bytes from 0x80 up would be negative and pass for
        // control characters. A "/" is refused because the file system would split the component
        // there, after the check below had seen it as one piece.
        if (static_cast<unsigned char>(c) < 0x20 || c == '/') return "forbidden character";
    }
    size_t begin = 0;
    while (true) {
        // Cuts the path at each backslash and tests every piece. "A\..\B.bmp" gives "A", then
        // "..", and is refused; a leading, trailing or doubled backslash gives an empty piece and
        // is refused too.
        const size_t end = path.find('\\', begin);
        const std::string part =
            path.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        if (part.empty() || part == "." || part == "..") return "empty, \".\" or \"..\" component";
        if (end == std::string::npos) return {};
        begin = end + 1;
    }
}

// Expects a path that UnsafePathReason has passed, as those from IndexedPaths have: appending an
// absolute part with /= would throw away everything before it.
fs::path ToFsPath(const std::string& asset_path) {
    fs::path p;
    for (const std::string& part : SplitAssetPath(asset_path)) p /= part;
    return p;
}

// A flat file name for a resource the index does not name: the name with its "_ext" ending
// turned back into ".ext", anything that could leave the folder replaced.
std::string FallbackFileName(const TResourceArchive::Resource& r) {
    std::string name = r.name;
    for (char& c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == '/' || c == '\\') c = '_';
    }
    const std::string suffix = "_" + UpperAscii(r.type);
    // With type "BMP", "MAINBACK_BMP" has 12 characters and the suffix 4, so the character at 8,
    // the underscore, becomes the dot: "MAINBACK.BMP". The name must be longer than the suffix, so
    // a bare "_BMP" keeps its name and becomes "_BMP.bmp".
    if (name.size() > suffix.size() && UpperAscii(name.substr(name.size() - suffix.size())) == suffix) {
        name[name.size() - suffix.size()] = '.';
    } else {
        std::string ext = r.type;
        for (char& c : ext) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (static_cast<unsigned char>(c) < 0x20 || c == '/' || c == '\\') c = '_';
        }
        name += "." + ext;
    }
    if (name == "." || name == "..") name = "_" + name;
    return name;
}

// Index paths by resource key, for the lines that are safe and whose resource exists.
std::map<std::string, std::string> IndexedPaths(const TResourceArchive& archive) {
    std::map<std::string, std::string> paths;
    for (const std::string& line : IndexLines(archive)) {
        // A refused line is passed over silently here, so its resource is treated as not indexed
        // and extracts under its fallback name. VerifyArchive is what reports such lines.
        if (!UnsafePathReason(line).empty()) continue;
        const TResourceId id = AssetToResource(line);
        if (archive.Find(id.ResType, id.ResName) == nullptr) continue;
        // emplace keeps the first entry, so when two lines map to the same resource the earlier
        // one gives the path.
        paths.emplace(ResourceKey(id.ResType, id.ResName), line);
    }
    return paths;
}

// True when path lies inside folder (both already canonical).
bool Inside(const fs::path& path, const fs::path& folder) {
    // Compares whole path components, not characters: "/a/bc" is not inside "/a/b". The folder
    // itself counts as inside.
    const auto [f, p] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return f == folder.end();
}

// Writes bytes to folder/rel, creating the folders between. Nothing is written through a
// symbolic link: neither a folder on the way nor the file itself may be one (a link already in
// the target folder could point anywhere).
void WriteBelow(const fs::path& folder, const fs::path& rel, const std::vector<uint8_t>& bytes) {
    fs::path at = folder;
    std::error_code ec;
    for (const fs::path& part : rel.parent_path()) {
        at /= part;
        // symlink_status looks at the entry itself rather than at what a link points to. The walk
        // is needed because O_NOFOLLOW below guards only the last component of the path.
        const fs::file_status st = fs::symlink_status(at, ec);
        if (fs::is_symlink(st))
            throw PackError("\"" + at.string() + "\" is a symbolic link: not written through");
        if (!fs::exists(st)) {
            fs::create_directory(at, ec);
            if (ec) throw PackError("cannot create \"" + at.string() + "\": " + ec.message());
        } else if (!fs::is_directory(st)) {
            throw PackError("\"" + at.string() + "\" is not a folder");
        }
    }
    const fs::path out = folder / rel;
    const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        // errno is copied at once, since building the message or closing the descriptor may change
        // it.
        const int err = errno;
        if (err == ELOOP) throw PackError("\"" + out.string() + "\" is a symbolic link: not written through");
        throw PackError("cannot write \"" + out.string() + "\": " + std::strerror(err));
    }
    size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than asked, so the loop goes on from what is done. An
        // interrupted call is repeated, and a result of 0 counts as a failure, which keeps the
        // loop from running forever.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int err = errno;
            ::close(fd);
            throw PackError("cannot write \"" + out.string() + "\": " + std::strerror(err));
        }
        done += static_cast<size_t>(n);
    }
    // Some file systems report a failed write only on close, so its result counts as well.
    if (::close(fd) != 0) throw PackError("cannot write \"" + out.string() + "\": " + std::strerror(errno));
}

std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw PackError("cannot read \"" + path.string() + "\"");
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw PackError("cannot read \"" + path.string() + "\"");
    return bytes;
}

}  // namespace

// Takes a resource type or, from AddFolder, a file extension without its dot; case does not
// matter.
AssetKind KindOfType(const std::string& res_type) {
    const std::string t = UpperAscii(res_type);
    if (t == "BMP") return AssetKind::Picture;
    if (t == "WAV") return AssetKind::Sound;
    return AssetKind::Other;
}

std::string CheckAsset(AssetKind kind, const std::vector<uint8_t>& bytes) {
    if (kind == AssetKind::Picture) {
        try {
            // The decoded picture is dropped; only whether decoding throws is of interest.
            DecodeBmp(bytes, "picture");
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    }
    if (kind == AssetKind::Sound) {
        const std::string problem = platform::WavProblem(bytes);
        return problem.empty() ? problem : "sound: " + problem;
    }
    return "not a picture or sound";
}

std::unique_ptr<TResourceArchive> OpenForTool(const std::string& path) {
    try {
        return TResourceArchive::Open(path);
    } catch (const EArchiveError& e) {
        // The reader's errors become PackError, so that callers have one type to catch.
        throw PackError(e.what());
    } catch (const std::bad_alloc&) {
        throw PackError("\"" + path + "\" is not a valid archive: it would not fit in memory");
    }
}

std::vector<ListedEntry> ListArchive(const TResourceArchive& archive) {
    const std::map<std::string, std::string> paths = IndexedPaths(archive);
    std::vector<ListedEntry> out;
    for (const TResourceArchive::Resource& r : archive.Resources()) {
        if (IsIndex(r)) continue;
        ListedEntry e{r.type, r.name, {}, r.language, r.size};
        const auto it = paths.find(ResourceKey(r.type, r.name));
        // Only the first resource under a type and name is the one readers find.
        if (it != paths.end() && archive.Find(r.type, r.name) == &r) e.asset_path = it->second;
        out.push_back(std::move(e));
    }
    return out;
}

// Reverses the transform in place over the whole resource. Turning reader errors into PackError
// matters to VerifyArchive, which catches only that type to note a damaged entry and go on.
std::vector<uint8_t> ReadAssetBytes(const TResourceArchive& archive, const TResourceArchive::Resource& res) {
    try {
        std::vector<uint8_t> bytes = archive.ReadStoredAll(res);
        archive_transform::DecodeBytes(bytes.data(), bytes.size(), 0);
        return bytes;
    } catch (const EArchiveError& e) {
        throw PackError(e.what());
    }
}

// Assets go into the writer one by one, so when this throws, those added before the bad file are
// still in it.
size_t AddFolder(ArchiveWriter& writer, const std::string& folder, std::ostream& log) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) throw PackError("\"" + folder + "\" is not a folder");
    std::vector<fs::path> files;
    // The canonical root serves only the link check, because Inside resolves nothing itself. The
    // walk uses folder as given, so that relative paths can be taken against the same spelling.
    const fs::path root = fs::canonical(folder, ec);
    if (ec) throw PackError("cannot read folder \"" + folder + "\": " + ec.message());
    fs::recursive_directory_iterator it(folder, ec), end;
    if (ec) throw PackError("cannot read folder \"" + folder + "\": " + ec.message());
    for (; it != end; it.increment(ec)) {
        if (ec) throw PackError("cannot read folder \"" + folder + "\": " + ec.message());
        if (it->is_symlink(ec)) {
            // A link may name a file of the input folder; one that leads out of it would pack
            // whatever it points at.
            const fs::path target = fs::canonical(it->path(), ec);
            // A dangling link fails in canonical and is refused as well. A link to a file within
            // the folder is accepted and packed under the link's own path.
            if (ec || !Inside(target, root)) {
                throw PackError("\"" + it->path().lexically_relative(folder).string() +
                                "\" is a symbolic link that leads out of the input folder");
            }
        }
        if (it->is_regular_file(ec)) files.push_back(it->path());
    }
    // A failing increment turns the iterator into the end iterator, which leaves the loop before
    // the check inside it can run. Without this test an unreadable subfolder would give a
    // shortened archive.
    if (ec) throw PackError("cannot read folder \"" + folder + "\": " + ec.message());
    // Directory order is arbitrary; sorting makes the log and the first error reported the same on
    // each run.
    std::sort(files.begin(), files.end());
    size_t added = 0;
    for (const fs::path& file : files) {
        const fs::path rel = file.lexically_relative(folder);
        // "MainBack.BMP" has the extension ".BMP", passed on as "BMP". A file without an extension
        // passes an empty string and is skipped; so is one named just ".bmp", which the library
        // regards as having none.
        const AssetKind kind = KindOfType(rel.extension().string().substr(rel.extension().empty() ? 0 : 1));
        if (kind == AssetKind::Other) {
            log << "skipped " << rel.string() << " (not a .bmp or .wav file)\n";
            continue;
        }
        std::string asset_path;
        for (const fs::path& part : rel) {
            const std::string s = part.string();
            // POSIX allows a backslash within a file name, but in an asset path it would be read
            // as a separator and name a different asset.
            if (s.find('\\') != std::string::npos) {
                throw PackError("\"" + rel.string() +
                                "\": a backslash in a file name cannot be an asset path");
            }
            if (!asset_path.empty()) asset_path += '\\';
            asset_path += s;
        }
        std::vector<uint8_t> bytes = ReadFile(file);
        const std::string problem = CheckAsset(kind, bytes);
        if (!problem.empty()) throw PackError("\"" + rel.string() + "\" does not decode: " + problem);
        writer.Add(asset_path, std::move(bytes));
        ++added;
    }
    return added;
}

size_t ExtractArchive(const TResourceArchive& archive, const std::string& folder, std::ostream& log) {
    const std::map<std::string, std::string> paths = IndexedPaths(archive);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw PackError("cannot create \"" + folder + "\": " + ec.message());
    std::set<std::string> written;
    size_t count = 0;
    for (const TResourceArchive::Resource& r : archive.Resources()) {
        if (IsIndex(r)) continue;
        if (KindOfType(r.type) == AssetKind::Other) {
            log << "skipped " << r.type << "/" << r.name << " (not a picture or sound)\n";
            continue;
        }
        // Readers find only the first resource of a type and name, so later ones are left out
        // rather than written over it.
        if (archive.Find(r.type, r.name) != &r) {
            log << "skipped " << r.type << "/" << r.name
                << " (shadowed by an earlier resource of that name)\n";
            continue;
        }
        const auto it = paths.find(ResourceKey(r.type, r.name));
        const fs::path rel = it != paths.end() ? ToFsPath(it->second) : fs::path(FallbackFileName(r));
        // Distinct resources can still meet in one file name: without an index, BMP resources
        // "A_BMP" and "A" become "A.BMP" and "A.bmp". Comparing in upper case catches this even
        // where the file system would keep both. Files written before the clash stay in the
        // folder.
        if (!written.insert(UpperAscii(rel.string())).second) {
            throw PackError("two resources extract to \"" + rel.string() + "\"");
        }
        WriteBelow(fs::path(folder), rel, ReadAssetBytes(archive, r));
        ++count;
    }
    return count;
}

// Checks the index against the resources first, then each resource's content. Shadowed resources
// are decoded too, and an asset missing from the index is not a problem.
std::vector<std::string> VerifyArchive(const TResourceArchive& archive) {
    std::vector<std::string> problems;
    for (const std::string& line : IndexLines(archive)) {
        const std::string unsafe = UnsafePathReason(line);
        if (!unsafe.empty()) {
            problems.push_back("index line \"" + line + "\": " + unsafe);
            continue;
        }
        const TResourceId id = AssetToResource(line);
        if (archive.Find(id.ResType, id.ResName) == nullptr) {
            problems.push_back("index names \"" + line + "\" but there is no resource " + id.ResType + "/" +
                               id.ResName);
        }
    }
    for (const TResourceArchive::Resource& r : archive.Resources()) {
        if (IsIndex(r)) continue;
        const AssetKind kind = KindOfType(r.type);
        if (kind == AssetKind::Other) {
            problems.push_back(r.type + "/" + r.name + ": not a picture or sound resource");
            continue;
        }
        try {
            const std::string problem = CheckAsset(kind, ReadAssetBytes(archive, r));
            if (!problem.empty()) problems.push_back(r.type + "/" + r.name + ": " + problem);
        } catch (const PackError& e) {
            problems.push_back(r.type + "/" + r.name + ": " + e.what());
        }
    }
    return problems;
}

std::string CheckFileChecksum(const std::vector<uint8_t>& file) {
    const size_t at = PeChecksumOffset(file);
    // An offset of 0 means the file is not a PE image, so there is nothing to compare; opening it
    // as an archive is a separate step.
    if (at == 0) return {};
    // The field is little-endian: bytes 78 56 34 12 give 0x12345678.
    const uint32_t stored = static_cast<uint32_t>(file[at]) | static_cast<uint32_t>(file[at + 1]) << 8 |
                            static_cast<uint32_t>(file[at + 2]) << 16 |
                            static_cast<uint32_t>(file[at + 3]) << 24;
    if (stored == 0) return {};
    const uint32_t computed = PeChecksum(file, at);
    if (stored == computed) return {};
    char text[128];
    // Each %08X gives exactly 8 digits for a 32-bit value, so the line has 93 characters and fits
    // the buffer.
    std::snprintf(text, sizeof text,
                  "file checksum 0x%08X recorded, 0x%08X computed: the file changed after it was written",
                  stored, computed);
    return text;
}

std::vector<std::string> VerifyArchiveFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw PackError("cannot read " + path);
    const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> problems;
    // A wrong checksum does not end the check; it becomes the first line, and the entries are
    // still examined to show which of them are damaged.
    if (std::string bad = CheckFileChecksum(file); !bad.empty()) problems.push_back(std::move(bad));
    // The opened archive lives until the end of this statement, which is long enough because the
    // result holds strings of its own.
    std::vector<std::string> more = VerifyArchive(*OpenForTool(path));
    problems.insert(problems.end(), more.begin(), more.end());
    return problems;
}

}  // namespace pack
