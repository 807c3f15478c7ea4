// The archive tool's operations on folders and archive files: build an archive from a folder of
// BMP and WAV files, list it, extract it back into a folder, and verify that every asset decodes.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/Archive.h"
#include "pack/ArchiveWriter.h"

namespace pack {

// What kind of asset a resource type holds.
enum class AssetKind { Picture, Sound, Other };
AssetKind KindOfType(const std::string& res_type);

// Empty when bytes decode as the kind's file format (a BMP picture the engine can load, a WAV
// sound); otherwise the decoder's message.
std::string CheckAsset(AssetKind kind, const std::vector<uint8_t>& bytes);

// One resource as listed.
struct ListedEntry {
    std::string type;
    std::string name;
    std::string asset_path;  // from the archive's index; empty when the archive has none for it
    uint16_t language = 0;
    uint32_t size = 0;
};

// Opens an archive file for the tool. Raises PackError with the reader's message.
std::unique_ptr<TResourceArchive> OpenForTool(const std::string& path);

// Every resource except the index, in directory order.
std::vector<ListedEntry> ListArchive(const TResourceArchive& archive);

// The asset bytes of a resource (transform reversed).
std::vector<uint8_t> ReadAssetBytes(const TResourceArchive& archive, const TResourceArchive::Resource& res);

// Adds every BMP and WAV file below folder; its path relative to folder becomes its asset path.
// Other files are left out and named on log. Raises PackError when a file cannot be read, does
// not decode, or clashes with another. Returns the number of assets added.
size_t AddFolder(ArchiveWriter& writer, const std::string& folder, std::ostream& log);

// Writes every picture and sound of the archive below folder, under its asset path from the index
// (or, for an archive without one, a flat file name made from the resource name). Index paths
// that would leave the folder are refused. Returns the number of files written.
size_t ExtractArchive(const TResourceArchive& archive, const std::string& folder, std::ostream& log);

// One line per problem: an entry that does not decode as its type says, an entry of another type,
// an index line without its resource. Empty when the archive is sound.
std::vector<std::string> VerifyArchive(const TResourceArchive& archive);

// Empty when the file's PE checksum matches its bytes, or when the file records none (0, as
// libraries written without one do); otherwise a line with the recorded and the computed value.
std::string CheckFileChecksum(const std::vector<uint8_t>& file);

// VerifyArchive on the archive file at path, with CheckFileChecksum first. Raises PackError when
// the file cannot be read or opened as an archive.
std::vector<std::string> VerifyArchiveFile(const std::string& path);

}  // namespace pack
