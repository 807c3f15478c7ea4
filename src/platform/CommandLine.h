// The command-line conventions every Kalvero program keeps: --version, the exit statuses
// (0 success, 1 failure, 2 usage error), errors on standard error, and range checks whose
// messages a person can read.
#pragma once

#include <cstdint>
#include <string>

// Declared only: the programs that build a command line include CLI11 themselves, and the units that
// merely pass an App along do not pay for compiling the whole library.
namespace CLI {
class App;
class Error;
class Validator;
}  // namespace CLI

namespace cmdline {

constexpr int exit_success = 0;
constexpr int exit_failure = 1;
constexpr int exit_usage = 2;

// "<program> <version> (build <commit>, <build type>)"; the commit is the one the program was
// built from, with "-dirty" when the source had changes not committed.
std::string VersionText(const std::string& program);

// Adds --version, which prints VersionText(program) on standard output and ends with status 0.
void AddVersion(CLI::App& app, const std::string& program);

// What the program returns after CLI11 refused its command line (or after the program raised a
// CLI::Error of its own for an argument it checks itself): --help and --version print on standard
// output and give 0; every other error prints "<program>: <message>" and a pointer to --help on
// standard error and gives exit_usage.
int ParseFailure(const CLI::App& app, const std::string& program, const CLI::Error& error);

// Checks for whole and decimal numbers, saying "must be at least 1" or "must be from 0 to 20"
// instead of CLI11's default text with the type's full range.
CLI::Validator AtLeast(int64_t min);
CLI::Validator Between(int64_t min, int64_t max);
CLI::Validator Between(double min, double max);

}  // namespace cmdline
