#include "shell/KeyScript.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/Application.h"
#include "engine/Errors.h"

namespace shell {
namespace {

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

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
    if (n.size() >= 2 && n[0] == 'F' && std::all_of(n.begin() + 1, n.end(), ::isdigit)) {
        const int f = std::stoi(n.substr(1));
        if (f >= 1 && f <= 12) {
            key = static_cast<uint16_t>(111 + f);
            return true;
        }
    }
    if (!n.empty() && n.size() <= 5 && std::all_of(n.begin(), n.end(), ::isdigit)) {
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
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string tick_text, key_text, extra;
        if (!(words >> tick_text)) continue;
        const auto fault = [&](const std::string& why) {
            return EGameError("key script line " + std::to_string(number) + ": " + why);
        };
        if (!(words >> key_text)) throw fault("a tick needs a key");
        if (words >> extra) throw fault("unexpected \"" + extra + "\"");
        if (!std::all_of(tick_text.begin(), tick_text.end(), ::isdigit) || tick_text.size() > 12) {
            throw fault("\"" + tick_text + "\" is not a tick number");
        }
        ScriptedKey k;
        k.tick = std::stoull(tick_text);
        std::string rest = key_text;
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
    std::stable_sort(keys.begin(), keys.end(),
                     [](const ScriptedKey& a, const ScriptedKey& b) { return a.tick < b.tick; });
    return keys;
}

std::vector<ScriptedKey> LoadKeyScript(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw EGameError("key script \"" + path + "\" not readable");
    std::stringstream text;
    text << in.rdbuf();
    return ParseKeyScript(text.str());
}

KeyScriptPlayer::KeyScriptPlayer(std::vector<ScriptedKey> keys) : keys_(std::move(keys)) {
    timer_ = std::make_unique<TTimer>(nullptr);
    timer_->FInterval = 0;
    timer_->OnTimer = [this](TTimer* self) {
        while (next_ < keys_.size() && keys_[next_].tick <= DXApplication->TickCount()) {
            DXApplication->Platform().InjectKey(keys_[next_].key, keys_[next_].shift);
            ++next_;
        }
        if (Finished()) self->SetEnabled(false);
    };
    timer_->SetEnabled(true);
}

KeyScriptPlayer::~KeyScriptPlayer() = default;

}  // namespace shell
