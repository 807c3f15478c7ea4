// The attendant console of the controller emulator: one command per line, from a terminal, a pipe
// or a script file. Terminals are named by their LocalIndex (1..25).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Emulator.h"

namespace controller {

struct ConsoleResult {
    std::string text;      // what to print (may be empty)
    bool quit = false;     // "quit": the program ends
    uint32_t wait_ms = 0;  // "wait": serve the link this long before the next command
    bool error = false;    // the command was not carried out
};

class Console {
  public:
    explicit Console(Emulator& emulator) : emulator_(emulator) {}
    ConsoleResult Execute(const std::string& line);
    static std::string Help();
    // The command words, and the setting names "set" takes (for completion).
    static const std::vector<std::string>& Commands();
    static const std::vector<std::string>& Settings();

  private:
    Emulator& emulator_;
};

}  // namespace controller
