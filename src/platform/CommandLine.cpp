/*
 * Gives a program its `--version` text, turns CLI11's errors into an exit status, and builds the
 * validators for numeric options. A validator returns an empty string for a good value and a
 * message otherwise. CLI11 raises that message as an error, and the program passes the error to
 * `ParseFailure`, which prints it as one sentence. The validators and `Readable` depend on each
 * other's wording: the colon is dropped only before "must be".
 */
#include "platform/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <iostream>
#include <sstream>

#include "BuildInfo.h"

namespace cmdline {

namespace {

// CLI11 writes "<option>: <message>"; ours read as one sentence ("--every must be at least 1").
std::string Readable(std::string message) {
    for (const char* tail : {": must be "}) {
        const size_t at = message.find(tail);
        // Erases one character, the colon, and keeps the space: `--every: must be at least 1`
        // becomes `--every must be at least 1`.
        if (at != std::string::npos) message.erase(at, 1);
    }
    return message;
}

// Stream output drops trailing zeros, so 0.5 reads "0.5" where `std::to_string` would give
// "0.500000".
std::string Number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

std::string VersionText(const std::string& program) {
    return program + " " KALVERO_VERSION " (build " KALVERO_COMMIT ", " KALVERO_BUILD_TYPE ")";
}

void AddVersion(CLI::App& app, const std::string& program) {
    app.set_version_flag("--version", VersionText(program), "show the version and build, then end");
}

int ParseFailure(const CLI::App& app, const std::string& program, const CLI::Error& error) {
    if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
        // --help and --version: CLI11 prints them on standard output.
        return app.exit(error, std::cout, std::cerr);
    }
    std::cerr << program << ": " << Readable(error.what()) << "\n"
              << "Run " << program << " --help for the usage.\n";
    return exit_usage;
}

CLI::Validator AtLeast(int64_t min) {
    return CLI::Validator(
        [min](std::string& text) -> std::string {
            int64_t v = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            // `from_chars` stops at the first character it cannot use, so "5x" parses as 5 and
            // only the `end` test refuses it. Empty text and numbers too large for 64 bits are
            // refused through `ec`.
            if (ec != std::errc() || end != text.data() + text.size() || v < min)
                return "must be at least " + std::to_string(min) + ", not \"" + text + "\"";
            return {};
        },
        ">=" + std::to_string(min));
}

CLI::Validator Between(int64_t min, int64_t max) {
    return CLI::Validator(
        [min, max](std::string& text) -> std::string {
            int64_t v = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            if (ec != std::errc() || end != text.data() + text.size() || v < min || v > max)
                return "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                       ", not \"" + text + "\"";
            return {};
        },
        std::to_string(min) + ".." + std::to_string(max));
}

CLI::Validator Between(double min, double max) {
    return CLI::Validator(
        [min, max](std::string& text) -> std::string {
            double v = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            // The range test is written as a negation because `from_chars` accepts "nan": every
            // comparison with NaN is false, so `v < min || v > max` would let it through.
            if (ec != std::errc() || end != text.data() + text.size() || !(v >= min && v <= max))
                return "must be a number from " + Number(min) + " to " + Number(max) + ", not \"" + text +
                       "\"";
            return {};
        },
        Number(min) + ".." + Number(max));
}

}  // namespace cmdline
