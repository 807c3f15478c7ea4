// kalvero-controller as a program: its console from a script, and a terminal's link talking to it
// on loopback while the attendant types.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "Store.h"
#include "engine/DXCore.h"
#include "link/IOManage.h"
#include "platform/headless/Headless.h"

namespace {

// Each test starts the controller binary as a Child, drives it with lines on its standard input
// and judges it by its printed text and exit code. The last test also runs a TIOManager in this
// process as terminal 5, on the port read from the program's banner, so credits and commands typed
// at the console travel over real sockets. Once the program has ended, that test opens the
// database itself to see what was stored.
const std::string program = std::string(KALVERO_BIN_DIR) + "/kalvero-controller";

// The process id keeps test runs side by side apart; within one process the same tag gives the
// same path again.
std::string TempPath(const std::string& tag) {
    return ::testing::TempDir() + "kalvero-program-" + tag + "-" + std::to_string(getpid());
}
// A missing file only makes std::remove return an error, which is ignored, so this works before a
// test as well as after it.
void RemoveDatabase(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm"}) std::remove((path + suffix).c_str());
}

// The program run as a child with pipes on its standard input and output.
class Child {
  public:
    explicit Child(const std::vector<std::string>& args) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            // Errors share the pipe with normal output, so ReadUntil finds both in one text.
            dup2(out[1], STDERR_FILENO);
            // If the child kept this write end of its own input, it would not see end of file
            // after CloseInput.
            close(in[1]);
            close(out[0]);
            std::vector<char*> argv;
            argv.push_back(const_cast<char*>(program.c_str()));
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            // Reached only when execv fails. _exit skips the exit handlers and stdio buffers
            // copied from the test process, and Wait then returns 127.
            _exit(127);
        }
        close(in[0]);
        // While the parent held this write end, read would not report end of file when the child
        // ends.
        close(out[1]);
        in_ = in[1];
        out_ = out[0];
    }
    // Also covers a test that an ASSERT left early: a child not yet waited for is terminated and
    // reaped here.
    ~Child() {
        if (in_ >= 0) close(in_);
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        close(out_);
    }
    void Type(const std::string& line) {
        const std::string text = line + "\n";
        ASSERT_EQ(write(in_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    void CloseInput() {
        close(in_);
        in_ = -1;
    }
    // Reads output until it contains text (at most 10 s); returns everything read so far.
    std::string ReadUntil(const std::string& text) {
        // output_ keeps what earlier calls read, so text that has already arrived matches at once
        // without reading.
        while (output_.find(text) == std::string::npos) {
            pollfd p{out_, POLLIN, 0};
            if (poll(&p, 1, 10000) != 1) break;
            char buffer[4096];
            const ssize_t n = read(out_, buffer, sizeof buffer);
            // 0 means the program closed its output; the caller gets what there is, and its own
            // expectation reports the missing text.
            if (n <= 0) break;
            output_.append(buffer, static_cast<size_t>(n));
        }
        return output_;
    }
    int Wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        // Keeps the destructor from signalling a process id that the system may have given to
        // another process.
        reaped_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    pid_t pid_ = -1;
    bool reaped_ = false;
    int in_ = -1, out_ = -1;
    std::string output_;
};

TEST(ControllerProgram, ConsoleFromAScript) {
    const std::string db = TempPath("script") + ".db";
    RemoveDatabase(db);
    Child child({"--port", "0", "--db", db, "--raw", "off", "--exit-at-eof"});
    child.Type("help");
    child.Type("terminals");
    child.Type("insert 5");
    child.Type("journal 1");
    child.CloseInput();
    const std::string out = child.ReadUntil("kalvero-controller ends");
    EXPECT_EQ(child.Wait(), 0);
    EXPECT_NE(out.find("kalvero-controller listening on 127.0.0.1:"), std::string::npos) << out;
    EXPECT_NE(out.find("receiving only datagrams sent to port"), std::string::npos) << out;
    EXPECT_NE(out.find("journal [n]"), std::string::npos) << out;
    EXPECT_NE(out.find("no terminal has registered yet"), std::string::npos) << out;
    EXPECT_NE(out.find("error: no terminal has registered yet"), std::string::npos) << out;
    EXPECT_NE(out.find("controller start"), std::string::npos) << out;
    RemoveDatabase(db);
}

TEST(ControllerProgram, BadOptionsAreRefused) {
    Child child({"--listen", "nowhere", "--port", "0", "--db", TempPath("bad") + ".db"});
    const std::string out = child.ReadUntil("\n");
    EXPECT_EQ(child.Wait(), 1);
    EXPECT_NE(out.find("not a dotted IPv4 address"), std::string::npos) << out;
    RemoveDatabase(TempPath("bad") + ".db");
}

TEST(ControllerProgram, TerminalAndAttendantAgreeOnTheWire) {
    const std::string db = TempPath("wire") + ".db";
    RemoveDatabase(db);
    Child child(
        {"--port", "0", "--db", db, "--raw", "off", "--ping-interval", "0", "--greeting", "play now"});
    const std::string banner = child.ReadUntil("type help");
    EXPECT_EQ(banner.find("play now"), std::string::npos) << "the greeting waits for a terminal";
    const size_t at = banner.find("127.0.0.1:");
    ASSERT_NE(at, std::string::npos) << banner;
    const auto port = static_cast<uint16_t>(std::stoi(banner.substr(at + 10)));

    // The terminal on a real clock: the controller is another process.
    auto platform = platform::CreateHeadlessPlatform(false);
    TDXApplication app(std::move(platform), "/opt/kalvero/kalvero");
    std::optional<int> exit_code;
    // Records the code instead of ending the test process; the test expects that it is never
    // called.
    app.ExitProcess = [&](int code) { exit_code = code; };
    udplink::TLinkSettings settings;
    settings.controller_address = "127.0.0.1";
    settings.controller_port = port;
    settings.destination_port = udplink::TDestinationPort::Header;
    {
        TIOManager io(nullptr, true, settings);
        io.Register(5, {0, 2});
        int32_t meters[17] = {};
        io.SetBlockCount(17);
        for (int i = 0; i < 17; ++i) io.SetBlock(i, &meters[i]);
        io.LoadMemory();
        EXPECT_EQ(io.FInfoText1, "Kalvero network controller emulator");
        // 25 is added to cell 0 (in) and cell 2 (credit), so in - out - bet + won - credit is 25 -
        // 0 - 0 + 0 - 25 = 0, the balance expected from the console below.
        io.OnCreditIn = [&](int32_t amount, const std::vector<uint8_t>&) {
            meters[0] += amount;
            meters[2] += amount;
            io.SaveMemory();
        };
        io.OnSystemCommand = [&](uint8_t command) {
            if (command == 1) app.EndLoop();
        };
        child.Type("insert 25");
        ASSERT_TRUE(app.RunUntil([&] { return meters[2] == 25; }, 500));
        // The write of the meters must be through before the console is asked for them, hence the
        // wait for an empty queue and an idle link.
        ASSERT_TRUE(
            app.RunUntil([&] { return io.QueueCount() == 0 && io.Packet().FLinkState == psIdle; }, 500));
        child.Type("meters 5");
        EXPECT_NE(child.ReadUntil("won - credit = ").find("won - credit = 0"), std::string::npos);
        child.Type("stop 5");
        // The condition is never true, so only the stop command's EndLoop can end the loop before
        // its limit; Terminated then tells which it was.
        app.RunUntil([] { return false; }, 500);
        EXPECT_TRUE(app.Terminated());
        EXPECT_FALSE(exit_code.has_value());
    }
    child.Type("quit");
    const std::string out = child.ReadUntil("kalvero-controller ends");
    EXPECT_EQ(child.Wait(), 0);
    EXPECT_NE(out.find("terminal 5 registered from 127.0.0.1:"), std::string::npos) << out;
    EXPECT_NE(out.find("play now"), std::string::npos) << out;
    // First and last occurrence coincide only if the text appears once.
    EXPECT_EQ(out.find("play now"), out.rfind("play now")) << "said once";
    EXPECT_NE(out.find("terminal 5: credit-in 25 acknowledged"), std::string::npos) << out;
    EXPECT_NE(out.find("terminal 5: stop acknowledged"), std::string::npos) << out;
    EXPECT_NE(out.find("   2  credit                  25"), std::string::npos) << out;

    controller::Store store(db);
    const auto terminals = store.LoadTerminals();
    ASSERT_EQ(terminals.size(), 1u);
    // The console counts terminals from 1, the store from 0: terminal 5 is index 4.
    EXPECT_EQ(terminals[0].index, 4);
    // Cells are four bytes, low byte first, so cell 2 starts at byte 8 and 25 fits in that byte.
    EXPECT_EQ(terminals[0].memory[8], 25);  // credit, cell 2
    RemoveDatabase(db);
}

}  // namespace
