// Every program's command line as a user meets it: --version, usage errors with status 2 on
// standard error, failures with status 1, and scripts/run passing a failed terminal's status on.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out, err;
};

std::string Slurp(const fs::path& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A fresh folder for one test, removed at its end.
class Scratch {
  public:
    Scratch() {
        std::string pattern = ::testing::TempDir() + "kalvero-cli-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
        path_ = pattern;
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// Runs a shell command line with no input, bounded by timeout(1), keeping its two outputs apart.
Outcome RunCommand(const std::string& command, const fs::path& scratch) {
    const fs::path err = scratch / "stderr.txt";
    const std::string line = "timeout 60 " + command + " </dev/null 2>'" + err.string() + "'";
    Outcome o;
    FILE* pipe = popen(line.c_str(), "r");
    if (pipe == nullptr) return o;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) o.out.append(buffer, n);
    const int status = pclose(pipe);
    o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.err = Slurp(err);
    return o;
}

const std::string bin = KALVERO_BIN_DIR;

TEST(CommandLine, EveryProgramKeepsTheConventions) {
    Scratch scratch;
    const fs::path& s = scratch.path();
    std::ofstream(s / "broken.ini") << "[Link]\nthis is no setting\n";
    std::ofstream(s / "Terminal7.ini") << "[Link]\nScrambleA=300\n";
    // The controller's state goes to the scratch folder whatever the test's environment holds.
    const std::string controller = "env KALVERO_STATE='" + s.string() + "' " + bin +
                                   "/kalvero-controller --port 0 --raw off --exit-at-eof ";
    struct Case {
        std::string command;
        int status;
        std::string says;  // on standard output for status 0, on standard error otherwise
    };
    const Case cases[] = {
        {bin + "/kalvero --version", 0, "kalvero 2.0 (build "},
        {bin + "/kalvero --headles", 2, "The following argument was not expected: --headles"},
        {bin + "/kalvero --headless stray", 2, "not expected: stray"},
        {bin + "/kalvero --headless --every 0", 2, "kalvero: --every must be at least 1"},
        {bin + "/kalvero --headless --keep -1", 2, "--keep must be at least 0"},
        {bin + "/kalvero --frames " + s.string(), 2, "--frames needs --headless"},
        // "version" first is no stray argument: the program starts (and here finds no game).
        {"env KALVERO_HOME='" + s.string() + "' " + bin + "/kalvero version --headless", 1, "No game is installed"},
        {bin + "/kalvero-controller --version", 0, "kalvero-controller 2.0 (build "},
        {controller + "--info-bytes a,b", 2, "--info-bytes: takes bytes 0..255 (decimal or 0x hexadecimal)"},
        {controller + "--info-bytes 1,256", 2, "\"256\" is none"},
        {controller + "--port 70000", 2, "--port must be a whole number from 0 to 65535"},
        {controller + "--ini " + (s / "missing.ini").string(), 1,
         "--ini: cannot read " + (s / "missing.ini").string()},
        {controller + "--ini " + (s / "broken.ini").string(), 1, "broken.ini line 2 is not INI syntax"},
        {controller + "--ini " + (s / "Terminal7.ini").string(), 1,
         "Terminal7.ini, section Link: ScrambleA = \"300\" is not valid (a number from 0 to 255)"},
        {bin + "/kalvero-pack --version", 0, "kalvero-pack 2.0 (build "},
        {bin + "/kalvero-pack", 2, "kalvero-pack: A subcommand is required"},
        {bin + "/kalvero-pack verify " + (s / "none.dat").string(), 1, "kalvero-pack: "},
        {bin + "/kalvero-sim --version", 0, "kalvero-sim 2.0 (build "},
        {bin + "/kalvero-sim run -n 0", 2, "kalvero-sim: --rounds must be a whole number from 1 to 10000000000"},
        {bin + "/kalvero-sim run -g nowhere", 2, "no game 'nowhere'"},
        {bin + "/kalvero-sim run -n 10 --svg " + (s / "no/such/folder/chart.svg").string(), 2,
         "--svg: cannot write"},
        {bin + "/kalvero-sim run -n 10 --csv " + s.string(), 2, "is a folder, not a file"},
        {bin + "/kalvero-sim --help", 0, "Usage:"},
        {bin + "/artgen --version", 0, "artgen 2.0 (build "},
        {bin + "/artgen", 2, "artgen: nothing to do"},
        {bin + "/artgen --module Nowhere --list", 2, "no module named Nowhere"},
    };
    for (const Case& c : cases) {
        const Outcome o = RunCommand(c.command, s);
        EXPECT_EQ(o.status, c.status) << c.command << "\nstdout: " << o.out << "\nstderr: " << o.err;
        if (c.status == 0) {
            EXPECT_NE(o.out.find(c.says), std::string::npos) << c.command << ": " << o.out;
            EXPECT_EQ(o.err, "") << c.command;
        } else {
            EXPECT_NE(o.err.find(c.says), std::string::npos) << c.command << ": " << o.err;
            EXPECT_EQ(o.out, "") << c.command;
        }
    }
    // Nothing ran far enough to leave a file behind (the SVG check came before the run).
    EXPECT_FALSE(fs::exists(s / "no"));
    EXPECT_FALSE(fs::exists(s / "controller.db"));
}

TEST(CommandLine, ControllerKeepsItsDatabaseInTheStateFolder) {
    Scratch scratch;
    const fs::path& s = scratch.path();
    const Outcome o = RunCommand("env -u KALVERO_STATE XDG_STATE_HOME='" + s.string() + "' " + bin +
                                     "/kalvero-controller --port 0 --raw off --exit-at-eof",
                                 s);
    EXPECT_EQ(o.status, 0) << o.err;
    const fs::path db = s / "kalvero" / "controller.db";
    EXPECT_NE(o.out.find("memory and journal in " + db.string()), std::string::npos) << o.out;
    EXPECT_TRUE(fs::exists(db));
}

// A UDP (or TCP) port on loopback that nothing holds now.
uint16_t FreePort(int type = SOCK_DGRAM) {
    const int fd = socket(AF_INET, type, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof a;
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
    close(fd);
    return ntohs(a.sin_port);
}

// scripts/run with the programs already built and no game archive: the terminal fails at its start,
// and run ends with its status instead of 0 and never told the user how to play. Without a display
// it names the two web pages.
TEST(CommandLine, RunPassesTheTerminalsFailureOn) {
    Scratch scratch;
    const fs::path& s = scratch.path();
    fs::create_directories(s / "home");
    // tests/data need not exist: the source folder is found from its name alone.
    const std::string script =
        (fs::path(KALVERO_TEST_DATA).parent_path().parent_path() / "scripts" / "run").string();
    const Outcome o =
        RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY KALVERO_RUN_PREBUILT='" + bin + "' KALVERO_HOME='" +
                       (s / "home").string() + "' KALVERO_STATE='" + (s / "state").string() +
                       "' KALVERO_CONTROLLER_PORT=" + std::to_string(FreePort()) +
                       " KALVERO_PANEL_PORT=" + std::to_string(FreePort(SOCK_STREAM)) +
                       " KALVERO_DESK_PORT=" + std::to_string(FreePort(SOCK_STREAM)) + " bash " + script,
                   s);
    EXPECT_EQ(o.status, 1) << o.out << o.err;
    EXPECT_NE(o.err.find("No game is installed"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("run: the terminal failed (status 1)"), std::string::npos) << o.err;
    EXPECT_EQ(o.out.find("insert 100"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("open the player's panel to play:"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("open the attendant's desk to put money in:"), std::string::npos) << o.out;
}

}  // namespace
