// Game archives: resource-only libraries in the PE format whose resources carry the BMP and WAV
// assets, each stored byte transformed. This unit reads the container (our own reader: no system
// loader is involved and no code in the file is ever run), maps asset paths to resources, and
// offers the read-only stream through which every loader reads an asset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Errors.h"

// A file that is not a readable archive (bad magic, truncated, offsets outside the file, loops in
// the resource directory). The message names the file and what is wrong with it.
class EArchiveError : public EGameError {
  public:
    using EGameError::EGameError;
};

// An archive without the resource asked for: "Resource <name> not found".
class EResNotFound : public EGameError {
  public:
    using EGameError::EGameError;
};

// A stream used against its contract (writing to a read-only stream).
class EStreamError : public EGameError {
  public:
    using EGameError::EGameError;
};

// ---------------------------------------------------------------------------------------------
// The per-byte transform applied to every stored asset byte. It is part of the archive format:
// the archive tool applies EncodeByte when it stores an asset, every reader applies DecodeByte.
// q is the byte's absolute position in the resource, modulo 256.
namespace archive_transform {
// Decoding, in 8-bit arithmetic: complement, add kAdd, xor kXor, subtract kStep * q, subtract kSub.
inline constexpr uint8_t kAdd = 0x3D;
inline constexpr uint8_t kXor = 0xA7;
inline constexpr uint8_t kStep = 5;
inline constexpr uint8_t kSub = 0x6B;

constexpr uint8_t DecodeByte(uint8_t stored, uint8_t q) {
    uint8_t v = static_cast<uint8_t>(~stored);
    v = static_cast<uint8_t>(v + kAdd);
    v = static_cast<uint8_t>(v ^ kXor);
    v = static_cast<uint8_t>(v - static_cast<uint8_t>(kStep * q));
    return static_cast<uint8_t>(v - kSub);
}

constexpr uint8_t EncodeByte(uint8_t plain, uint8_t q) {
    uint8_t v = static_cast<uint8_t>(plain + kSub);
    v = static_cast<uint8_t>(v + static_cast<uint8_t>(kStep * q));
    v = static_cast<uint8_t>(v ^ kXor);
    v = static_cast<uint8_t>(v - kAdd);
    return static_cast<uint8_t>(~v);
}

// Decodes (or encodes) n bytes in place; position is the absolute position of data[0].
void DecodeBytes(uint8_t* data, size_t n, uint64_t position);
void EncodeBytes(uint8_t* data, size_t n, uint64_t position);
}  // namespace archive_transform

// ---------------------------------------------------------------------------------------------
// Asset path -> resource. ResType is the file name's extension (text after its last dot), upper
// case; ResName is the whole path with every "." and "\" replaced by "_".
// "Selector\Sounds\Bet.wav" -> name Selector_Sounds_Bet_wav, type WAV.
struct TResourceId {
    std::string ResName;
    std::string ResType;
};
TResourceId AssetToResource(const std::string& path);

// The components of an asset path, split at every "\" or "/" (empty components kept).
std::vector<std::string> SplitAssetPath(const std::string& path);
// ASCII letters upper-cased, everything else unchanged: how resource types and names compare.
std::string UpperAscii(std::string s);
// The key readers find a resource under: upper(type), a zero byte, upper(name).
std::string ResourceKey(const std::string& type, const std::string& name);

// ---------------------------------------------------------------------------------------------
// A resource-only library opened for reading. The whole resource directory is read and checked
// when the archive is opened; resource data is read from the file on demand.
class TResourceArchive {
  public:
    struct Resource {
        std::string type;  // string types as stored; numeric ones as "#<id>"
        std::string name;  // likewise
        uint16_t language = 0;
        uint64_t file_offset = 0;  // where the stored bytes begin in the file
        uint32_t size = 0;
    };

    // Opens and checks the library file. Raises EArchiveError naming the file and the fault.
    static std::unique_ptr<TResourceArchive> Open(const std::string& path);
    // Checks a library image held in memory (label names it in errors).
    static std::unique_ptr<TResourceArchive> FromBytes(std::vector<uint8_t> image, const std::string& label);

    ~TResourceArchive();
    TResourceArchive(const TResourceArchive&) = delete;
    TResourceArchive& operator=(const TResourceArchive&) = delete;

    // The first resource under type and name (letter case ignored), or nullptr.
    const Resource* Find(const std::string& type, const std::string& name) const;
    // Every resource, in directory order.
    const std::vector<Resource>& Resources() const { return resources_; }
    const std::string& FileName() const { return file_name_; }
    // Distinct for every archive opened in this process, so a handle kept past its archive's
    // close is never taken for a later archive that happens to get the same address.
    uint64_t Serial() const { return serial_; }

    // Reads up to n stored (untransformed) bytes of res from position pos of the resource.
    // Returns the number read: fewer at the end of the resource (or if the file shrank since it
    // was opened), 0 at or past the end.
    size_t ReadStored(const Resource& res, uint64_t pos, void* dst, size_t n) const;
    // The whole resource, stored bytes. Raises EArchiveError when the file no longer holds it.
    std::vector<uint8_t> ReadStoredAll(const Resource& res) const;

    class Source;  // where the bytes come from (a file or memory)

  private:
    TResourceArchive(std::unique_ptr<Source> source, std::string file_name);
    void Parse();

    std::unique_ptr<Source> source_;
    std::string file_name_;
    uint64_t serial_;
    std::vector<Resource> resources_;
    std::unordered_map<std::string, size_t> index_;  // upper(type) '\0' upper(name) -> first resource
};

// Handle of an open archive (as the platform's library handle was).
using TArchiveHandle = TResourceArchive*;

// Opens an archive file. A bare file name (no "/") is looked for in the program's own folder
// first, then, for an installed program, in its <prefix>/share/kalvero, then in the working
// folder; any other name is used as it stands. Returns nullptr when
// the file is missing or is not a readable archive; LastArchiveError() then says why.
TArchiveHandle LoadArchive(const std::string& file_name);
// Closes a handle from LoadArchive (nullptr is ignored).
void FreeArchive(TArchiveHandle handle);
// True while handle is open (a closed or never-opened handle is not).
bool ArchiveOpen(TArchiveHandle handle);
// Why the last LoadArchive returned nullptr.
std::string LastArchiveError();

// true: loaders read assets from the archive in ArchiveHandle; false: from plain files under the
// working folder. The start-up sets it to true.
extern bool UseArchive;
// The archive being loaded from, set by module activation; nullptr when none is open.
extern TArchiveHandle ArchiveHandle;

// Opens file_name into ArchiveHandle (closing any archive left there); false when it cannot be opened.
bool OpenArchive(const std::string& file_name);
// Closes the archive in ArchiveHandle and clears it.
void CloseArchive();

// ---------------------------------------------------------------------------------------------
// Streams.
enum TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream {
  public:
    virtual ~TStream() = default;
    // Reads up to count bytes; returns the number read (0 at the end).
    virtual int64_t Read(void* buffer, int64_t count) = 0;
    // Raises EStreamError unless the stream can be written.
    virtual int64_t Write(const void* buffer, int64_t count);
    // Moves the position; returns the new one. A position past the end reads nothing.
    virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;
    int64_t Position() { return Seek(0, soCurrent); }
    int64_t Size();
    // Reads everything from the current position to the end.
    std::vector<uint8_t> ReadToEnd();
};

// Read-only view of one resource's stored bytes.
class TResourceStream : public TStream {
  public:
    // Raises EResNotFound ("Resource <name> not found") when the archive has no such resource.
    TResourceStream(TArchiveHandle instance, const std::string& res_name, const std::string& res_type);
    int64_t Read(void* buffer, int64_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;

  private:
    TArchiveHandle instance_;
    uint64_t serial_;
    // A copy, so that the stream can still name and size its resource after the archive is closed.
    TResourceArchive::Resource res_;
    int64_t position_ = 0;
};

// Read-only stream over one resource that reverses the per-byte transform, so the bytes read are
// those of the asset file. Any chunk sizes and seeks give the same bytes.
class TCryptResourceStream : public TStream {
  public:
    // Raises EResNotFound ("Resource <name> not found") when instance has no such resource, and
    // EGameError when instance is not an open archive.
    TCryptResourceStream(TArchiveHandle instance, const std::string& res_name, const std::string& res_type);
    int64_t Read(void* buffer, int64_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;

    TArchiveHandle FInstance;
    std::string FResName;
    std::string FResType;
    std::unique_ptr<TResourceStream> FStream;
};

// ---------------------------------------------------------------------------------------------
// The loaders' way to an asset's bytes. With UseArchive set, the asset's resource in ArchiveHandle,
// transform reversed (EGameError when no archive is open, EResNotFound when it lacks the asset).
// Otherwise the plain file at the asset path under the working folder, untransformed.
std::vector<uint8_t> ReadAsset(const std::string& asset_path);

// The plain file of an asset path under folder: backslashes become folder separators and every
// component is matched without regard to letter case (exact spelling preferred). Returns the
// path found, or an empty string when there is none.
std::string ResolveAssetFile(const std::string& asset_path, const std::string& folder = ".");
