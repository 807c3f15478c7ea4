/*
 * Reads a key script, turns its lines into key presses sorted by tick, and plays them from a
 * timer. LoadKeyScript checks and reads the file and passes the text to ParseKeyScript;
 * KeyScriptPlayer takes the resulting list and walks it once with next_. The player relies on the
 * sorting, because it looks no further than the first key that is not yet due.
 */
#include "shell/KeyScript.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <sstream>

#include "engine/Application.h"
#include "engine/Errors.h"

namespace shell {
namespace {

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The order of the tests decides what a name means: "5" is the digit key, code 53, while "05" and
// "65" are taken as decimal codes 5 and 65. "F" alone is the letter, "F1" gives 112, and "F13"
// matches nothing. key is written only on success.
bool KeyFromName(const std::string& name, uint16_t& key) {
    const std::string n = Upper(name);
    static const struct {
        const char* name;
        uint16_t key;
    } named[] = {{"ENTER", 13}, {"RETURN", 13}, {"ESCAPE", 27}, {"ESC", 27},  {"SPACE", 32},
                 {"LEFT", 37},  {"UP", 38},     {"RIGHT", 39},  {"DOWN", 40}};
    for (const auto& k : named) {
        if (n == k.name) {
            key = k.key;
            return true;
        }
    }
    if (n.size() == 1 && (std::isupper(static_cast<unsigned char>(n[0])) ||
                          std::isdigit(static_cast<unsigned char>(n[0])))) {
        key = static_cast<unsigned char>(n[0]);
        return true;
    }
    // F1..F12: at most two digits, so the number is always in range.
    if (n.size() >= 2 && n.size() <= 3 && n[0] == 'F' && std::all_of(n.begin() + 1, n.end(), ::isdigit)) {
        const int f = std::stoi(n.substr(1));
        if (f >= 1 && f <= 12) {
            key = static_cast<uint16_t>(111 + f);
            return true;
        }
    }
    if (!n.empty() && n.size() <= 5 && std::all_of(n.begin(), n.end(), ::isdigit)) {
        // Five digits at most keep stoi in range; 0 and anything above 65535 are refused.
        const int code = std::stoi(n);
        if (code > 0 && code <= 0xFFFF) {
            key = static_cast<uint16_t>(code);
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<ScriptedKey> ParseKeyScript(const std::string& text) {
    std::vector<ScriptedKey> keys;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const auto fault = [&](const std::string& why) {
            return EGameError("key script line " + std::to_string(number) + ": " + why);
        };
        // Checked before the comment is cut off, so a long comment counts too.
        if (line.size() > max_key_script_line) {
            throw fault("longer than " + std::to_string(max_key_script_line) + " characters");
        }
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string tick_text, key_text, extra;
        if (!(words >> tick_text)) continue;
        if (!(words >> key_text)) throw fault("a tick needs a key");
        if (words >> extra) throw fault("unexpected \"" + extra + "\"");
        // Twelve digits always fit in 64 bits, so stoull cannot overflow. The test for digits also
        // refuses a sign.
        if (!std::all_of(tick_text.begin(), tick_text.end(), ::isdigit) || tick_text.size() > 12) {
            throw fault("\"" + tick_text + "\" is not a tick number");
        }
        ScriptedKey k;
        k.tick = std::stoull(tick_text);
        std::string rest = key_text;
        // Takes one modifier off the front per turn: "Ctrl+Alt+Enter" sets 4, then 2, giving shift
        // 6 with "Enter" left over. A plus at the very end stops the loop, so "Alt+" reaches
        // KeyFromName whole and is refused as an unknown key.
        for (;;) {
            const size_t plus = rest.find('+');
            if (plus == std::string::npos || plus + 1 == rest.size()) break;
            const std::string mod = Upper(rest.substr(0, plus));
            if (mod == "ALT") {
                k.shift |= 2;
            } else if (mod == "CTRL") {
                k.shift |= 4;
            } else if (mod == "SHIFT") {
                k.shift |= 1;
            } else {
                throw fault("unknown modifier \"" + rest.substr(0, plus) + "\"");
            }
            rest = rest.substr(plus + 1);
        }
        if (!KeyFromName(rest, k.key)) throw fault("unknown key \"" + rest + "\"");
        keys.push_back(k);
    }
    // Stable, so keys for the same tick are played in the order of their lines.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const ScriptedKey& a, const ScriptedKey& b) { return a.tick < b.tick; });
    return keys;
}

std::vector<ScriptedKey> LoadKeyScript(const std::string& path) {
    // Without blocking (a FIFO would wait for a writer for ever), and only a regular file of
    // bounded size (a device such as /dev/zero never ends).
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw EGameError("key script \"" + path + "\" not readable: " + std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw EGameError("key script \"" + path + "\" is not a regular file");
    }
    // Checked before the buffer is allocated, so the file's size cannot ask for more than the
    // limit.
    if (static_cast<uint64_t>(st.st_size) > max_key_script_bytes) {
        ::close(fd);
        throw EGameError("key script \"" + path + "\" is larger than " +
                         std::to_string(max_key_script_bytes) + " bytes");
    }
    std::string text(static_cast<size_t>(st.st_size), '\0');
    size_t done = 0;
    // One read may deliver less than asked for, and a signal may interrupt it, so the loop goes on
    // until the buffer is full or nothing more comes. The resize then cuts off the unfilled rest.
    while (done < text.size()) {
        const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    text.resize(done);
    return ParseKeyScript(text);
}

KeyScriptPlayer::KeyScriptPlayer(std::vector<ScriptedKey> keys) : keys_(std::move(keys)) {
    timer_ = std::make_unique<TTimer>(nullptr);
    timer_->FInterval = 0;
    timer_->OnTimer = [this](TTimer* self) {
        // Sends every key that is due, not just one: with ticks 100, 100 and 250, the first call
        // at tick 100 or later sends both early keys. Keys whose tick has already passed are sent
        // late rather than dropped.
        while (next_ < keys_.size() && keys_[next_].tick <= DXApplication->TickCount()) {
            DXApplication->Platform().InjectKey(keys_[next_].key, keys_[next_].shift);
            ++next_;
        }
        if (Finished()) self->SetEnabled(false);
    };
    timer_->SetEnabled(true);
}

// Defined here because the header only declares TTimer, and deleting the timer needs the full
// type.
KeyScriptPlayer::~KeyScriptPlayer() = default;

}  // namespace shell
