/*
 * Loads an INI file through a checked in-memory copy, and works out which folders hold a program's
 * data and configuration. The constructor opens, checks and reads the file, measures its lines and
 * only then hands the text to INIReader, which answers the lookups. The folder functions work on
 * path text, starting from the running program's path or KALVERO_HOME, and ask the file system
 * only whether the shared data folder exists.
 */
#include "platform/IniFile.h"

#include <INIReader.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace platform {

IniFile::IniFile(const std::string& path) {
    // The file is read here and checked before the library parses it: the library cuts every
    // line at a fixed length and reads the rest as a line of its own, so a long comment could
    // set a key, and a long value would silently end short.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A reader is created even here, because the lookups use reader_ without a null check.
        reader_ = std::make_unique<INIReader>(path);  // missing or unreadable: no values
        return;
    }
    struct stat st {};
    // O_NONBLOCK lets the open of a FIFO return without waiting for a writer, so that the FIFO
    // gets as far as this check and is refused.
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!regular || static_cast<uint64_t>(st.st_size) > max_bytes) {
        ::close(fd);
        throw IniError(
            "\"" + path + "\": " +
            (regular ? "larger than " + std::to_string(max_bytes) + " bytes" : "not a regular file"));
    }
    std::string text(static_cast<size_t>(st.st_size), '\0');
    size_t done = 0;
    // One read may return fewer bytes than asked, so reading goes on from done; an interrupted
    // read is repeated.
    while (done < text.size()) {
        const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    // Cuts off the zero bytes left over when the file gave less than its reported size.
    text.resize(done);
    size_t line = 1, start = 0;
    // For "a\n" the second round starts at 2, the size of the text, sees an empty last line and
    // moves start to 3, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        size_t length = end - start;
        // A carriage return is not counted, so 197 characters followed by CR LF still pass. The
        // length test keeps an empty line from looking at the character before it.
        if (length > 0 && text[end - 1] == '\r') --length;
        if (length > max_line) {
            throw IniError("\"" + path + "\" line " + std::to_string(line) + ": longer than " +
                           std::to_string(max_line) + " characters");
        }
        start = end + 1;
        ++line;
    }
    reader_ = std::make_unique<INIReader>(text.data(), text.size());
}
IniFile::~IniFile() = default;

// ParseError is also nonzero when a line could not be parsed, so false does not always mean a
// missing file.
bool IniFile::Loaded() const { return reader_->ParseError() == 0; }

std::string IniFile::GetString(const std::string& section, const std::string& key, const std::string& def) const {
    return reader_->Get(section, key, def);
}

long IniFile::GetInteger(const std::string& section, const std::string& key, long def) const {
    // A local receives the number because ParseWholeNumber can write to it even when it fails; def
    // stays untouched.
    long value = 0;
    return ParseWholeNumber(reader_->Get(section, key, ""), value) ? value : def;
}

bool ParseWholeNumber(const std::string& text, long& value) {
    if (text.empty()) return false;
    const size_t sign = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    // The base is chosen here because base 0 would make strtol read "010" as octal 8 instead of
    // 10. "-0x1F" has its sign skipped, is found to be hexadecimal and gives -31.
    const bool hex =
        text.size() > sign + 1 && text[sign] == '0' && (text[sign + 1] == 'x' || text[sign + 1] == 'X');
    // strtol sets errno on overflow but never clears it, so an older error would otherwise reject
    // a good number.
    errno = 0;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, hex ? 16 : 10);
    // Only a whole number counts: "12abc", "abc" or an overflow do not.
    return errno == 0 && end != text.c_str() && *end == '\0';
}

bool IniFile::Has(const std::string& section, const std::string& key) const {
    return reader_->HasValue(section, key);
}

std::string ProgramPath() {
    char path[PATH_MAX] = {0};
    // readlink adds no terminator, so the string is built from the returned length.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

namespace {

std::string WithoutTrailingSlashes(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

// The folder part of path: "." for a bare name, "/" for a file in the root.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool DirectoryExists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string HomeSetting() {
    const char* home = std::getenv("KALVERO_HOME");
    return home != nullptr ? std::string(home) : std::string();
}

}  // namespace

std::string ProgramFolder() {
    // Without a home setting or a readable program path, FolderOf yields ".", the current folder.
    if (const std::string home = HomeSetting(); !home.empty()) return WithoutTrailingSlashes(home);
    return FolderOf(ProgramPath());
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string InstalledDataFolder(const std::string& program_path) {
    const std::string bin = FolderOf(program_path);
    if (NameOf(bin) != "bin") return {};
    const std::string data = FolderOf(bin) + "/share/kalvero";
    return DirectoryExists(data) ? data : std::string();
}

std::string GameIniFolder(const std::string& program_path, const std::string& home) {
    if (!home.empty()) return WithoutTrailingSlashes(home);
    if (InstalledDataFolder(program_path).empty()) return FolderOf(program_path);
    const std::string prefix = FolderOf(FolderOf(program_path));
    // The configuration of a /usr installation lives in /etc, not in /usr/etc.
    if (NameOf(prefix) == "usr") {
        // /usr/bin/x gives root "/", emptied to avoid "//etc", hence /etc/kalvero; /pkg/usr/bin/x
        // gives /pkg/etc/kalvero.
        const std::string root = FolderOf(prefix);
        return (root == "/" ? std::string() : root) + "/etc/kalvero";
    }
    return prefix + "/etc/kalvero";
}

std::string DataFolder() { return InstalledDataFolder(ProgramPath()); }

std::string ConfigFolder() { return GameIniFolder(ProgramPath(), HomeSetting()); }

}  // namespace platform
