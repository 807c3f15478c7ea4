/*
 * Turns a module's list of registered assets into finished picture and sound bytes and writes them
 * to disk. Each registered path is matched without regard to case to an entry in the module's art
 * tables, checked against it, then painted or synthesised on several threads. Painting can come
 * back to the same lookup when one picture shows another. Problems are gathered over the whole
 * list and thrown as one message, so a caller gets either a complete set of assets or none.
 * Writing is a separate step that takes that set.
 */
#include "artgen/Generator.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <thread>

#include "artgen/Canvas.h"
#include "artgen/Paint.h"
#include "artgen/Synth.h"

namespace artgen {
namespace {

// The cast matters because char may be signed, and tolower is undefined for negative values other
// than EOF.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

bool EndsWithNoCase(std::string_view s, std::string_view suffix) {
    // The length test must come first: with a shorter s the subtraction would wrap round to a huge
    // offset.
    return s.size() >= suffix.size() && EqualNoCase(s.substr(s.size() - suffix.size()), suffix);
}

bool IsPattern(std::string_view path) { return path.find("{}") != std::string_view::npos; }

const char* TypeName(Registered::Type t) {
    switch (t) {
        case Registered::Type::Picture:
            return "picture";
        case Registered::Type::Anim:
            return "animation";
        case Registered::Type::Sound:
            return "sound";
    }
    return "asset";
}

}  // namespace

// Each {} takes a whole run of digits, and the rest must match up to case: "Card{}.bmp" against
// "card12.bmp" gives 12. The run is never shortened to help what follows, so "{}5" does not match
// "15".
bool MatchPath(std::string_view pattern, std::string_view path, std::vector<int>* numbers) {
    std::vector<int> found;
    size_t p = 0, s = 0;
    while (p < pattern.size()) {
        if (pattern.compare(p, 2, "{}") == 0) {
            size_t end = s;
            while (end < path.size() && std::isdigit(static_cast<unsigned char>(path[end]))) ++end;
            // At least one digit is required, and nine at most keeps the value (up to 999999999)
            // within a 32-bit int, so stoi cannot overflow.
            if (end == s || end - s > 9) return false;
            found.push_back(std::stoi(std::string(path.substr(s, end - s))));
            s = end;
            p += 2;
            continue;
        }
        if (s >= path.size() || Lower(pattern[p]) != Lower(path[s])) return false;
        ++p;
        ++s;
    }
    if (s != path.size()) return false;
    // Written only on a full match; a failed one leaves the caller's vector as it was.
    if (numbers) *numbers = std::move(found);
    return true;
}

// Exact paths are tried in all tables before any pattern, so a specific entry wins over a pattern
// wherever it stands; within each pass the first match wins. GenerateModule compares the returned
// pointers by address to tell which entries were used.
const Art* FindArt(const ModuleArt& module, std::string_view path, std::vector<int>* numbers) {
    for (const auto& table : module.tables)
        for (const Art& art : table)
            if (!IsPattern(art.path) && EqualNoCase(art.path, path)) {
                if (numbers) numbers->clear();
                return &art;
            }
    for (const auto& table : module.tables)
        for (const Art& art : table)
            if (IsPattern(art.path) && MatchPath(art.path, path, numbers)) return &art;
    return nullptr;
}

Image PaintAsset(const Art& art, const Registered& reg, std::span<const int> numbers,
                 const ModuleArt* module) {
    PaintRequest request;
    request.path = reg.path;
    request.frames = reg.type == Registered::Type::Anim ? std::max(reg.frames, 1) : 1;
    request.transparent = reg.transparent;
    request.key = FromBGR(reg.key);
    request.numbers = numbers;
    if (module) {
        request.picture = [module](const std::string& path, bool transparent) {
            // Pictures may show pictures that show pictures (a frame over a background with its
            // items); a table whose pictures show one another in a circle is an error, not a hang.
            thread_local int depth = 0;
            // The count is per thread, so workers do not disturb each other. The asset itself asks
            // at depth 0, so four pictures may nest below it and a fifth throws.
            if (depth >= 4) throw std::runtime_error("pictures show one another in a circle at " + path);
            std::vector<int> found;
            const Art* other = FindArt(*module, path, &found);
            if (!other || other->kind == Kind::Sound)
                throw std::runtime_error("shows " + path + ", which has no picture art");
            Registered plain;
            plain.path = path;
            plain.transparent = transparent;
            ++depth;
            try {
                Image image = PaintAsset(*other, plain, found, module);
                --depth;
                return image;
            } catch (...) {
                // A worker goes on to other assets after a failure, so a count left raised here
                // would make their nested pictures fail too.
                --depth;
                throw;
            }
        };
    }
    return PaintPicture(art, request);
}

std::vector<uint8_t> EncodeAsset(const Art& art, const Registered& reg, std::span<const int> numbers,
                                 const ModuleArt* module) {
    if (reg.type == Registered::Type::Sound) return EncodeWav(Synthesize(art.tone, HashText(reg.path)));
    return EncodeBmp(PaintAsset(art, reg, numbers, module), art.depth);
}

std::vector<GeneratedAsset> GenerateModule(const ModuleArt& module, const std::vector<Registered>& registered,
                                           std::vector<std::string>* notes) {
    std::vector<std::string> problems;
    std::vector<GeneratedAsset> out;
    std::map<std::string, size_t> seen;  // lower-case path -> index in out
    std::set<const Art*> used;
    for (const Registered& reg : registered) {
        std::string key(reg.path);
        std::transform(key.begin(), key.end(), key.begin(), Lower);
        // Only accepted assets are in seen. An identical repeat is dropped silently, and the key
        // colour counts only when the picture is transparent.
        if (auto it = seen.find(key); it != seen.end()) {
            const Registered& first = out[it->second].registered;
            if (first.type != reg.type || first.frames != reg.frames ||
                first.transparent != reg.transparent || (reg.transparent && first.key != reg.key))
                problems.push_back(reg.path + ": registered twice in different ways");
            continue;
        }
        GeneratedAsset asset;
        asset.registered = reg;
        asset.path = reg.path;
        asset.art = FindArt(module, reg.path, &asset.numbers);
        const bool sound = reg.type == Registered::Type::Sound;
        if (!asset.art) {
            problems.push_back(reg.path + ": registered as a " + TypeName(reg.type) +
                               " but has no art entry");
            continue;
        }
        if (sound != (asset.art->kind == Kind::Sound)) {
            problems.push_back(reg.path + ": registered as a " + TypeName(reg.type) +
                               " but its art entry is " + (sound ? "a picture" : "a sound"));
            continue;
        }
        if (!EndsWithNoCase(reg.path, sound ? ".wav" : ".bmp")) {
            problems.push_back(reg.path + ": a " + TypeName(reg.type) + " must be a " +
                               (sound ? ".wav" : ".bmp") + " file");
            continue;
        }
        if (asset.art->kind == Kind::Digits && (reg.type != Registered::Type::Anim || reg.frames != 10)) {
            problems.push_back(reg.path + ": a digit font must be a strip of 10 frames");
            continue;
        }
        // Checked here because PaintAsset would quietly raise a count of zero to one frame.
        if (reg.type == Registered::Type::Anim && reg.frames < 1) {
            problems.push_back(reg.path + ": an animation needs at least one frame");
            continue;
        }
        used.insert(asset.art);
        // out.size() is the index the asset is about to get, so this has to come before the
        // push_back.
        seen.emplace(key, out.size());
        out.push_back(std::move(asset));
    }
    // Assets are independent of each other (noise is seeded by the path), so they are painted on
    // every core at once; the output does not depend on which thread paints which.
    std::vector<std::string> failures(out.size());
    // Each index is handed out once, so a worker alone writes its slots in out and failures and no
    // lock is needed. Neither vector may change size while workers run.
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < out.size(); i = next++) {
            // An exception leaving a thread's function would end the program, so it is kept as
            // text for the report.
            try {
                out[i].bytes = EncodeAsset(*out[i].art, out[i].registered, out[i].numbers, &module);
            } catch (const std::exception& e) {
                failures[i] = out[i].path + ": " + e.what();
            }
        }
    };
    // hardware_concurrency may return 0, hence the lower bound of 1. With 16 cores and 3 assets
    // this gives 3: two pool threads plus the calling one.
    const size_t threads =
        std::min<size_t>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u), out.size());
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    // Joining comes before failures is read; reading it by index then keeps the report in
    // registration order.
    for (std::thread& t : pool) t.join();
    for (const std::string& f : failures)
        if (!f.empty()) problems.push_back(f);
    if (!problems.empty()) {
        std::string message = module.name + ": " + std::to_string(problems.size()) + " asset problem(s):";
        for (const std::string& p : problems) message += "\n  " + p;
        throw std::runtime_error(message);
    }
    // Reached only when nothing failed. Entries used solely inside other pictures are noted too,
    // since used holds just those matched by a registration.
    if (notes)
        for (const auto& table : module.tables)
            for (const Art& art : table)
                if (!used.count(&art))
                    notes->push_back(module.name +
                                     ": art entry not registered by the module: " + std::string(art.path));
    return out;
}

void WriteFiles(const std::string& folder, const std::vector<GeneratedAsset>& assets) {
    namespace fs = std::filesystem;
    for (const GeneratedAsset& asset : assets) {
        std::string relative = asset.path;
        // Backslash separates folders only on Windows; converting it lets the check below see each
        // part elsewhere too.
        std::replace(relative.begin(), relative.end(), '\\', '/');
        const fs::path rel(relative);
        bool inside = !rel.empty() && rel.is_relative();
        // Any ".." part is refused, even in a path such as "a/../b.bmp" that would end up inside.
        for (const auto& part : rel) inside = inside && part != "..";
        if (!inside) throw std::runtime_error("asset path " + asset.path + " would leave " + folder);
        const fs::path target = fs::path(folder) / rel;
        std::error_code ec;
        // The error code is not examined: if the folder is missing, the file fails to open and the
        // stream test below throws.
        fs::create_directories(target.parent_path(), ec);
        std::ofstream file(target, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(asset.bytes.data()),
                   static_cast<std::streamsize>(asset.bytes.size()));
        if (!file) throw std::runtime_error("cannot write " + target.string());
    }
}

}  // namespace artgen
