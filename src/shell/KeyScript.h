// Scripted key presses for unattended runs: a text file of "<tick> <key>" lines, played at those ticks.
//
//   # comments and blank lines are ignored
//   100 Down          panel keys by name: Enter Escape Left Up Right Down Space, A..Z, 0..9, F1..F12
//   250 Alt+Enter     modifiers: Alt+, Ctrl+, Shift+ (any order)
//   300 65            or a virtual-key code in decimal
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TTimer;

namespace shell {

struct ScriptedKey {
    uint64_t tick = 0;
    uint16_t key = 0;
    uint16_t shift = 0;
};

constexpr size_t max_key_script_bytes = 1 << 20;
constexpr size_t max_key_script_line = 256;

// Parses a script; raises EGameError naming the line of the first fault (an unknown or out of
// range key or tick, a line longer than max_key_script_line). Entries come out sorted by tick.
std::vector<ScriptedKey> ParseKeyScript(const std::string& text);
// Reads and parses the script at path: a regular file of at most max_key_script_bytes (a FIFO or
// device is refused without waiting). Raises EGameError.
std::vector<ScriptedKey> LoadKeyScript(const std::string& path);

// Injects each scripted key into the platform once the application's tick count reaches its tick.
class KeyScriptPlayer {
public:
    explicit KeyScriptPlayer(std::vector<ScriptedKey> keys);
    ~KeyScriptPlayer();
    bool Finished() const { return next_ >= keys_.size(); }

private:
    std::vector<ScriptedKey> keys_;
    size_t next_ = 0;
    std::unique_ptr<TTimer> timer_;
};

}  // namespace shell
