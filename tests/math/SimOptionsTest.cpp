// kalvero-sim refuses option values out of range before it computes anything.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

// Runs the simulator through the shell and returns its normal and error output as one string. The
// exit status is dropped, so callers judge by the text alone; if the pipe can't be opened the
// string is empty, which fails every expectation below.
std::string Sim(const std::string& args) {
    const std::string command = std::string(KALVERO_BIN_DIR) + "/kalvero-sim " + args + " 2>&1";
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (p == nullptr) return out;
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), p) != nullptr) out += buffer.data();
    pclose(p);
    return out;
}

TEST(SimOptions, ValuesOutOfRangeAreRefused) {
    // The leading space keeps the first zero from running into the option value before it.
    const std::string screen = " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
    struct Case {
        std::string args;
        const char* message;
    } cases[] = {
        {"eval -g 0 --bet 500000" + screen,
         "--bet must be a whole number from 1 to 50"},  // a product past 2^31
        {"eval -g 0 --bet -7" + screen, "--bet must be a whole number from 1 to 50"},
        {"eval -g 0 --lines 21" + screen, "--lines must be a whole number from 0 to 20"},
        {"run -g 0 -p 0 -n 99999999999999999999", "--rounds must be a whole number from 1 to 10000000000"},
    };
    for (const Case& c : cases) EXPECT_NE(Sim(c.args).find(c.message), std::string::npos) << c.args;
    // The upper bound itself is accepted: 50 must still produce a result.
    EXPECT_NE(Sim("eval -g 0 --bet 50" + screen).find("win"), std::string::npos);
}

}  // namespace
