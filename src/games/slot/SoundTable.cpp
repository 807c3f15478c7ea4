/*
 * Registers a game's sounds in the engine's bank and finds them again by name. Only the first bank
 * index is kept, so a sound's index is that first one plus its name's position, which holds only
 * while the bank numbers successive additions consecutively.
 */
#include "games/slot/SoundTable.h"

#include "engine/DXCore.h"

namespace slot {

TSoundTable::TSoundTable(TGameModule* module, std::string_view prefix, std::span<const std::string_view> names) {
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string path = std::string(prefix) + "\\Sounds\\" + std::string(names[i]) + ".wav";
        const int index = DXApplication->FSounds->Add(path, module);
        if (i == 0) first_ = index;
        names_.emplace_back(names[i]);
    }
}

int TSoundTable::Index(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) return first_ + static_cast<int>(i);
    }
    throw EGameError("the game has no sound \"" + std::string(name) + "\"");
}

// Run("Hold", 5) finds Hold1 and then requires Hold2 to Hold5 at first + 1 to first + 4; a count
// of 1 checks only Hold1.
int TSoundTable::Run(std::string_view stem, int count) const {
    const int first = Index(std::string(stem) + "1");
    for (int k = 1; k < count; ++k) {
        const std::string name = std::string(stem) + std::to_string(k + 1);
        if (Index(name) != first + k) throw EGameError("sound \"" + name + "\" does not follow its run");
    }
    return first;
}

void TSoundTable::Play(int index) { DXApplication->FSounds->Item(index).Play(); }
void TSoundTable::Stop(int index) { DXApplication->FSounds->Item(index).Stop(); }

}  // namespace slot
