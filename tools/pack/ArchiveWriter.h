// Writes game archives: resource-only PE libraries (32-bit, one ".rsrc" section) whose resources
// carry the assets, each byte transformed as the engine's readers expect. The output depends only
// on the set of assets added: the same assets give a byte-identical file, whatever the order of
// the Add calls (no time stamps, sorted directories).
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace pack {

// Bad input to the archive tool (a clash of names, an unreadable file, an asset that does not
// decode); the message says which file or asset.
class PackError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Type and name of the index resource: the asset paths of the archive, one a line, so that an
// archive can be extracted back into the folder tree it was built from. The engine never reads it.
inline constexpr const char* kIndexType = "KALVERO";
inline constexpr const char* kIndexName = "ASSETS";

// The standard PE image checksum (the one Windows tools write and check): the file summed as 16-bit
// little-endian words with the carries folded back, the 4-byte checksum field at checksum_at
// counted as zero, plus the file's length.
uint32_t PeChecksum(const std::vector<uint8_t>& image, size_t checksum_at);
// Where the checksum field of a PE image lies; 0 when image is not a PE image.
size_t PeChecksumOffset(const std::vector<uint8_t>& image);

// Turns "/" into "\" so that paths written the POSIX way name the same asset.
std::string NormaliseAssetPath(const std::string& path);

class ArchiveWriter {
  public:
    // Adds an asset under its asset path as the program names it ("Kolvat\Graphics\MainBack.bmp";
    // "/" is accepted for "\"). bytes: the asset file's content, stored transformed under the
    // resource AssetToResource gives. Raises PackError when the path is empty, has an empty
    // component or no extension, or maps to the same resource as an asset added before
    // (resource names are compared without regard to case, as readers look them up).
    void Add(const std::string& asset_path, std::vector<uint8_t> bytes);
    // Adds a resource whose bytes are stored as they stand (no transform, not in the index).
    void AddRaw(const std::string& type, const std::string& name, std::vector<uint8_t> bytes);

    size_t Count() const { return entries_.size(); }
    bool Contains(const std::string& asset_path) const;

    // The library file's bytes. Raises PackError when the archive would exceed the format's size.
    std::vector<uint8_t> Image() const;
    // Writes Image() to out_path through a temporary file in the same folder, renamed into place,
    // so a failed write never leaves a half-written archive. Raises PackError on failure.
    void Write(const std::string& out_path) const;

  private:
    struct Entry {
        std::string type, name;  // as written into the file
        std::string asset_path;  // empty for raw resources
        std::vector<uint8_t> stored;
    };
    void Insert(Entry entry);
    std::map<std::string, Entry> entries_;  // key: upper(type) '\0' upper(name)
};

}  // namespace pack
