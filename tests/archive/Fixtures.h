// Small fixtures for the archive, picture and sound tests: BMP and WAV files made in memory,
// temporary folders, and running the tools.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace fixtures {

inline void Put16(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}
inline void Put32(std::vector<uint8_t>& v, uint32_t x) {
    Put16(v, static_cast<uint16_t>(x));
    Put16(v, static_cast<uint16_t>(x >> 16));
}

// A 24-bit bottom-up BMP; colour(x, y) gives 0xBBGGRR.
inline std::vector<uint8_t> Bmp24(int w, int h, const std::function<uint32_t(int, int)>& colour) {
    const uint32_t row = static_cast<uint32_t>((w * 3 + 3) / 4 * 4);
    const uint32_t data = row * static_cast<uint32_t>(h);
    std::vector<uint8_t> v;
    v.push_back('B');
    v.push_back('M');
    Put32(v, 54 + data);
    Put32(v, 0);
    Put32(v, 54);
    Put32(v, 40);
    Put32(v, static_cast<uint32_t>(w));
    Put32(v, static_cast<uint32_t>(h));
    Put16(v, 1);
    Put16(v, 24);
    Put32(v, 0);
    Put32(v, data);
    Put32(v, 2835);
    Put32(v, 2835);
    Put32(v, 0);
    Put32(v, 0);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const uint32_t c = colour(x, y);
            v.push_back(static_cast<uint8_t>(c >> 16));  // blue
            v.push_back(static_cast<uint8_t>(c >> 8));   // green
            v.push_back(static_cast<uint8_t>(c));        // red
        }
        for (uint32_t pad = static_cast<uint32_t>(w) * 3; pad < row; ++pad) v.push_back(0);
    }
    return v;
}

// A picture whose pixels all differ, so any misplaced copy shows.
inline std::vector<uint8_t> PatternBmp(int w, int h, uint32_t seed = 0) {
    return Bmp24(w, h, [seed](int x, int y) {
        return static_cast<uint32_t>((x * 37 + y * 101 + seed * 7919) & 0xFFFFFF) | 0x010101;
    });
}

// A 16-bit mono PCM WAV of the given number of frames.
inline std::vector<uint8_t> Wav(uint32_t frames, uint32_t rate = 22050) {
    std::vector<uint8_t> v;
    const uint32_t data = frames * 2;
    v.insert(v.end(), {'R', 'I', 'F', 'F'});
    Put32(v, 36 + data);
    v.insert(v.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(v, 16);
    Put16(v, 1);
    Put16(v, 1);
    Put32(v, rate);
    Put32(v, rate * 2);
    Put16(v, 2);
    Put16(v, 16);
    v.insert(v.end(), {'d', 'a', 't', 'a'});
    Put32(v, data);
    for (uint32_t i = 0; i < frames; ++i) Put16(v, static_cast<uint16_t>((i * 97) & 0x3FFF));
    return v;
}

inline void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// The whole file in one read: a character at a time is slow in a sanitized build, and the archives
// and generated files are megabytes.
inline std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size < 0) throw std::runtime_error("cannot read " + path.string());
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

// A fresh folder, removed with everything in it at the end of the test.
class TempDir {
  public:
    TempDir() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/kalvero-archive-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& rel) const { return path_ / rel; }

  private:
    std::filesystem::path path_;
};

struct CommandResult {
    int status = -1;  // exit status, -1 when the command did not exit normally
    std::string output;
};

// Runs a shell command line, capturing its standard output (standard error is appended when
// with_stderr is set).
inline CommandResult Shell(const std::string& command, bool with_stderr = true) {
    CommandResult r;
    FILE* pipe = ::popen((command + (with_stderr ? " 2>&1" : "")).c_str(), "r");
    if (pipe == nullptr) return r;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) r.output.append(buf, n);
    const int status = ::pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// True when a program of that name is on the PATH.
inline bool HaveTool(const std::string& name) {
    return Shell("command -v " + name + " >/dev/null").status == 0;
}

// Quotes a path for the shell.
inline std::string Quote(const std::filesystem::path& p) {
    std::string out = "'";
    for (const char c : p.string()) {
        if (c == '\'') {
            out += "'\\''";
        } else {
            out.push_back(c);
        }
    }
    return out + "'";
}

}  // namespace fixtures
