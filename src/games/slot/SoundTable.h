// A game's sound bank: its sounds join the engine's bank in the game's own order, and the game
// finds each by name, so games whose orders differ share one set of rules.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

class TGameModule;

namespace slot {

class TSoundTable {
  public:
    // Adds prefix\Sounds\<name>.wav for every name, in order, to the engine's bank.
    TSoundTable(TGameModule* module, std::string_view prefix, std::span<const std::string_view> names);

    // The bank index of the named sound; raises EGameError when the game has no such sound.
    int Index(std::string_view name) const;
    // The index of <stem>1, checked to be followed directly by <stem>2 .. <stem><count>, so that
    // index + k plays the (k+1)-th of them; raises EGameError when the run is broken.
    int Run(std::string_view stem, int count) const;
    // Plays or stops the sound at a bank index.
    static void Play(int index);
    static void Stop(int index);

  private:
    std::vector<std::string> names_;
    int first_ = 0;
};

}  // namespace slot
