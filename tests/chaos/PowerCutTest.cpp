// Power cuts: a terminal process playing game 0 is killed (SIGKILL) at a moment of its round
// (spinning, prize lines, take or risk, double-up, bonus, count-up) and started again, over and
// over, against one controller that outlives them all. Every image the controller stored balances,
// every credit-in is counted once, and the win a cut left pending is credited once at the restart.
//
// Each terminal is a child process forked from the test, running the shell's own pieces on the
// headless backend with its manual clock (so a round costs milliseconds); the controller emulator
// runs in the test process, on the real clock, on 127.0.0.1.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <random>

#include "ChaosFixture.h"
#include "Emulator.h"
#include "engine/DXCore.h"
#include "games/GameRegistry.h"
#include "games/slot/SlotGame.h"
#include "link/IOManage.h"
#include "math/Random.h"
#include "platform/headless/Headless.h"

namespace {

using namespace slot;

// The moments of a round a cut falls into.
enum Moment { mSpinning, mPrizeLines, mTakeOrRisk, mDoubleUp, mBonus, mCountUp, mOther, moment_count };
constexpr const char* moment_names[moment_count] = {"spinning", "prize-lines", "take-or-risk", "double-up",
                                                    "bonus",    "count-up",    "other"};
// The most ticks a cut waits inside its moment, per moment.
constexpr int moment_spread[moment_count] = {120, 80, 15, 150, 500, 50, 1};

void Say(int fd, const std::string& line) {
    const std::string text = line + "\n";
    [[maybe_unused]] const ssize_t n = ::write(fd, text.data(), text.size());
}

uint64_t SteadyUs() {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
}

// One terminal's life in the child process: start as after power-up, tell the parent, then play
// until the cut. Never returns.
[[noreturn]] void TerminalLife(int out, int in, uint16_t controller_port, uint64_t seed) {
    try {
        auto owned = platform::CreateHeadlessPlatform(true);
        platform::HeadlessPlatform* headless = owned.get();
        TDXApplication app(std::move(owned), "/opt/kalvero/kalvero");
        app.ExitProcess = [&](int code) {
            Say(out, "E " + (headless->MessageBoxes().empty() ? "" : headless->MessageBoxes().back().text));
            _exit(10 + code);
        };
        UseArchive = true;
        udplink::TLinkSettings s;
        s.controller_address = "127.0.0.1";
        s.controller_port = controller_port;
        s.destination_port = udplink::TDestinationPort::Header;
        TIOManager io(nullptr, true, s);
        io.Register(1, {0});
        std::unique_ptr<TGameModule> module = games::FindGame("Kolvat")->CreateModule(&io);
        auto& game = dynamic_cast<TSlotGame&>(*module);
        game.FFileName = "Kolvat.dat";
        game.DoStart();
        TBaseMath& m = game.Math();

        // Ticks keep pace with the controller: while a request is outstanding, the reply gets real
        // time to arrive before the manual clock moves on.
        auto step = [&] {
            if (io.Packet().FLinkState == psWaiting) {
                pollfd p{io.Packet().Fd(), POLLIN, 0};
                ::poll(&p, 1, 100);
            }
            app.RunTicks(1);
        };
        auto press = [&](uint16_t key) {
            headless->InjectKey(key);
            app.ProcessMessages();
        };
        for (int i = 0; i < 3000 && !(io.QueueCount() == 0 && io.Packet().FLinkState == psIdle); ++i) step();
        Say(out, "U " + std::to_string(m.FCredit));
        // Play starts when the parent has looked at the controller's memory.
        char go = 0;
        if (::read(in, &go, 1) != 1) _exit(6);

        std::mt19937_64 rng(seed);
        RandSeed = static_cast<uint32_t>(rng());
        const auto target = static_cast<Moment>(rng() % mOther);
        const int offset = static_cast<int>(rng() % moment_spread[target]);
        int inside = 0;
        bool asked = false;
        auto moment = [&]() -> Moment {
            switch (game.State()) {
                case gsSpinning: return mSpinning;
                case gsPrizeLines: return mPrizeLines;
                case gsTakeOrRisk: return game.Focused() ? mTakeOrRisk : mDoubleUp;
                case gsBonusIntro: return mBonus;
                case gsCountUp: return mCountUp;
                default: return mOther;
            }
        };
        for (int t = 0; t < 8000; ++t) {
            if (moment() == target && inside++ >= offset) break;
            const TGameState state = game.State();
            if (state == gsIdle && game.Focused()) {
                if (m.FCredit < m.TotalBet() || m.FCredit < 100) {
                    if (!asked) Say(out, "L");
                    asked = true;
                    pollfd p{io.Packet().Fd(), POLLIN, 0};
                    ::poll(&p, 1, 20);
                } else {
                    asked = false;
                    if (target == mBonus) {
                        // A round that brings the bonus in: the draw searched from the generator's
                        // seeds with the regulation off, the reels as they stand.
                        m.FRegulationOff = true;
                        const auto reels = m.FReelPos;
                        uint32_t found = RandSeed;
                        for (uint32_t c = 1; c < 100000; ++c) {
                            RandSeed = c;
                            m.FReelPos = reels;
                            m.DrawResult();
                            if (m.HasFlag(rfBonus)) {
                                found = c;
                                break;
                            }
                        }
                        m.FReelPos = reels;
                        m.ClearWin();
                        press(kStart);
                        step();
                        RandSeed = found;
                    } else {
                        press(kStart);
                    }
                }
            } else if (state == gsTakeOrRisk && game.Focused()) {
                press(target == mDoubleUp && rng() % 4 != 0 ? kDouble : kStart);
            } else if (!game.Focused() && t % 15 == 0) {
                // The double-up or the bonus waits for the player.
                static constexpr uint16_t keys[] = {kStart, '1', '2', '3', '4', '5', '6', kDouble};
                press(keys[rng() % std::size(keys)]);
            } else if (state == gsCountUp && target != mCountUp && rng() % 8 == 0) {
                press(kStart);
            }
            step();
        }
        Say(out, std::string("K ") + moment_names[moment()]);
    } catch (const std::exception& e) {
        Say(out, std::string("E ") + e.what());
        _exit(4);
    }
    ::raise(SIGKILL);
    _exit(5);  // not reached
}

class PowerCutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("KALVERO_HOME", KALVERO_BIN_DIR, 1);
        controller::EmulatorOptions o;
        o.listen_address = "127.0.0.1";
        o.port = 0;
        o.database = ":memory:";
        o.raw = controller::RawMode::Off;
        o.now_us = [this] { return SteadyUs() + offset_us; };
        emulator = std::make_unique<controller::Emulator>(o);
    }
    void TearDown() override { unsetenv("KALVERO_HOME"); }

    // Services the controller for up to ms of real time, or until a line arrives on fd.
    void Serve(int fd, int ms, std::string& buffer, bool& closed) {
        std::vector<pollfd> fds;
        for (int f : emulator->Fds()) fds.push_back({f, POLLIN, 0});
        fds.push_back({fd, POLLIN, 0});
        ::poll(fds.data(), fds.size(), ms);
        emulator->Service();
        if (fds.back().revents & (POLLIN | POLLHUP)) {
            char chunk[256];
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n <= 0) closed = true;
            else buffer.append(chunk, static_cast<size_t>(n));
        }
    }

    // The controller gives the dead terminal up: its outstanding requests run out of time.
    void ForgetTerminal() {
        for (int i = 0; i < 4; ++i) emulator->Service();
        std::optional<controller::TerminalInfo> t = emulator->Terminal(0);
        if (t && t->online && t->pending_requests == 0) emulator->Ping(0);
        for (int i = 0; i < 8 && emulator->Terminal(0) && emulator->Terminal(0)->online; ++i) {
            offset_us += 1'100'000;
            emulator->Service();
        }
    }

    std::unique_ptr<controller::Emulator> emulator;
    uint64_t offset_us = 0;
};

TEST_F(PowerCutTest, EveryCutKeepsTheMoneyAndThePendingWinIsCreditedOnce) {
    const int64_t kills = chaos::RunCount("KALVERO_CHAOS_KILLS", 100, 20);
    const uint64_t seed = chaos::RunSeed(7001);
    std::array<int, moment_count> cuts{};
    int64_t inserted = 0, recovered_wins = 0, recovered_credit = 0;
    std::vector<int32_t> before = emulator->Meters(0);
    for (int64_t k = 0; k < kills; ++k) {
        int pipe_fds[2], go_fds[2];
        ASSERT_EQ(::pipe(pipe_fds), 0);
        ASSERT_EQ(::pipe(go_fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(pipe_fds[0]);
            ::close(go_fds[1]);
            TerminalLife(pipe_fds[1], go_fds[0], emulator->Port(), seed * 1000003u + static_cast<uint64_t>(k));
        }
        ::close(pipe_fds[1]);
        ::close(go_fds[0]);
        // A failing check leaves no terminal behind.
        struct Reaper {
            pid_t pid;
            int fds[2];
            ~Reaper() {
                if (pid > 0) {
                    ::kill(pid, SIGKILL);
                    ::waitpid(pid, nullptr, 0);
                }
                ::close(fds[0]);
                ::close(fds[1]);
            }
        } reaper{pid, {pipe_fds[0], go_fds[1]}};
        std::string buffer, error;
        bool closed = false, up = false;
        std::string cut = "";
        const uint64_t deadline = SteadyUs() + 60'000'000;
        while (!closed && SteadyUs() < deadline) {
            Serve(pipe_fds[0], 50, buffer, closed);
            for (size_t nl; (nl = buffer.find('\n')) != std::string::npos;) {
                const std::string line = buffer.substr(0, nl);
                buffer.erase(0, nl + 1);
                if (line[0] == 'E') error = line.substr(2);
                if (line[0] == 'K') cut = line.substr(2);
                if (line[0] == 'U') {
                    up = true;
                    // Started again: the win the cut left pending is in the credit, once.
                    const std::vector<int32_t> now = emulator->Meters(0);
                    const int32_t pending = before[5];
                    const int32_t recovered = pending >= 0 && pending <= 100000 ? pending : 0;
                    ASSERT_EQ(now[5], 0) << "life " << k;
                    ASSERT_EQ(now[2], before[2] + recovered) << "life " << k;
                    ASSERT_EQ(now[3], before[3] + recovered) << "life " << k;
                    ASSERT_EQ(std::stoi(line.substr(2)), now[2]) << "life " << k;
                    ASSERT_EQ(now[0], inserted) << "life " << k << ": a credit-in lost or counted twice";
                    recovered_wins += recovered > 0;
                    recovered_credit += recovered;
                }
                if (line[0] == 'L' || (line[0] == 'U' && emulator->Meters(0)[2] < 300)) {
                    emulator->InsertCredit(0, 2000);
                    inserted += 2000;
                }
                if (line[0] == 'U') {
                    ASSERT_EQ(::write(go_fds[1], "G", 1), 1);
                }
            }
        }
        int status = 0;
        if (!closed) ::kill(pid, SIGKILL);
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        reaper.pid = 0;  // reaped
        ASSERT_TRUE(error.empty()) << "life " << k << ": " << error;
        ASSERT_TRUE(up) << "life " << k << " did not start";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "life " << k << " status " << status;
        for (int i = 0; i < moment_count; ++i) cuts[static_cast<size_t>(i)] += cut == moment_names[i];
        ForgetTerminal();
        const std::vector<uint8_t>* image = emulator->Memory(0);
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(controller::AccountingDifference(*image), 0) << "after cut " << k << " (" << cut << ")";
        before = emulator->Meters(0);
    }
    EXPECT_EQ(chaos::Violations(*emulator), 0);
    std::string figures = std::to_string(kills) + " cuts, " + std::to_string(kills) + " restarts;";
    for (int i = 0; i < moment_count; ++i)
        figures += std::string(" ") + moment_names[i] + " " + std::to_string(cuts[static_cast<size_t>(i)]);
    chaos::Report(figures + "; pending wins recovered " + std::to_string(recovered_wins) + " (" +
                  std::to_string(recovered_credit) + " credits), inserted " + std::to_string(inserted) +
                  ", credit lost 0, seed " + std::to_string(seed));
    // The cuts fell into every moment of a round.
    for (int i = 0; i < mOther && kills >= 60; ++i) EXPECT_GT(cuts[static_cast<size_t>(i)], 0) << moment_names[i];
}

}  // namespace
