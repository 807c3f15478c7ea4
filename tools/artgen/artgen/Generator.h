// The generator: for one module, takes what the module registered (pictures, animation strips,
// digit fonts, sounds), finds each asset's entry in the module's art tables, paints or synthesizes
// it and hands back the encoded files. Anything registered without art, or art that contradicts
// the registration, is an error naming the asset.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "art/ArtTable.h"
#include "artgen/Image.h"

namespace artgen {

// One asset as its module registered it.
struct Registered {
    enum class Type { Picture, Anim, Sound };
    Type type = Type::Picture;
    std::string path;
    int frames = 1;                   // animations: the strip's frame count (10 for a digit font)
    bool transparent = false;         // drawn with a colour key
    uint32_t key = clTransparentKey;  // the colour key, 0xBBGGRR
};

// A module as the generator sees it.
struct ModuleArt {
    std::string name;     // "Selector"
    std::string archive;  // "Selector.dat"
    std::vector<std::span<const Art>> tables;
    std::span<const Preview> previews;
    // Builds the module headless and returns what it registered.
    std::function<std::vector<Registered>()> registered;
};

struct GeneratedAsset {
    std::string path;
    std::vector<uint8_t> bytes;
    Registered registered;
    const Art* art = nullptr;
    std::vector<int> numbers;  // what the path pattern matched
};

// Finds the entry for path: an exact path first, then the first pattern that matches. Paths are
// compared without regard to letter case, as archive lookups are. numbers receives what each "{}"
// matched. nullptr when nothing matches.
const Art* FindArt(const ModuleArt& module, std::string_view path, std::vector<int>* numbers = nullptr);

// Matches path against a pattern of the art tables ("{}" = one or more decimal digits).
bool MatchPath(std::string_view pattern, std::string_view path, std::vector<int>* numbers);

// Paints a picture or synthesizes a sound for one registered asset. Raises std::runtime_error.
// module (optional) lets a picture show other pictures of the module (help pages, their symbols).
Image PaintAsset(const Art& art, const Registered& reg, std::span<const int> numbers,
                 const ModuleArt* module = nullptr);
std::vector<uint8_t> EncodeAsset(const Art& art, const Registered& reg, std::span<const int> numbers,
                                 const ModuleArt* module = nullptr);

// Generates every registered asset of the module (each path once, in registration order).
// Raises std::runtime_error listing every problem: no art, a picture registered as a sound or the
// other way round, a digit font without ten frames, two registrations of a path that disagree.
// notes (optional) receives the table entries nothing registered.
std::vector<GeneratedAsset> GenerateModule(const ModuleArt& module, const std::vector<Registered>& registered,
                                           std::vector<std::string>* notes = nullptr);

// Writes the assets as plain files below folder (the asset path's "\" become "/"), the layout the
// engine reads when archives are switched off. Raises std::runtime_error on a write failure.
void WriteFiles(const std::string& folder, const std::vector<GeneratedAsset>& assets);

}  // namespace artgen
