/*
 * Turns one line of attendant input into calls on the Emulator and a ConsoleResult for the caller
 * to print and act on. Execute splits the line into words, checks the arguments, finds the
 * terminal meant and then makes the call; the helpers report bad input by throwing, and Execute
 * turns that into error text. Terminals are numbered from 1 in everything typed or printed but
 * from 0 in the Emulator, so the conversion happens here. Commands to a terminal are only handed
 * over: the text returned says they were sent, and the terminal's answer is reported later by the
 * Emulator.
 */
#include "Console.h"

#include <charconv>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace controller {

namespace {

// Splits at white space, with no quoting or escapes. Runs of blanks count as one separator, so no
// word is empty, and a blank line gives an empty list.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Accepts text only if all of it is a decimal number in min..max. from_chars stops at the first
// character it cannot use, so "12x" leaves end short of the text's end and is refused; empty text,
// a leading plus sign and a value too large for 64 bits are refused as well.
int64_t Integer(const std::string& text, int64_t min, int64_t max, const std::string& what) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        throw std::invalid_argument(what + " must be a whole number from " + std::to_string(min) + " to " +
                                    std::to_string(max) + ", not \"" + text + "\"");
    }
    return value;
}

// The terminal a command means: the one given (1..25), else the only online one, else the only known.
int Target(const Emulator& e, const std::vector<std::string>& w, size_t at) {
    // The position at is where the terminal's number would stand, and it must be the last word.
    // For "insert 500 3" at is 2 and the size 3, which passes; a fourth word makes the size 4 and
    // is refused.
    if (w.size() > at + 1) throw std::invalid_argument("too many arguments (see help)");
    // The typed number counts from 1, the Emulator's index from 0: "3" becomes 2. Whether that
    // terminal is known or online is left to the call that uses the index.
    if (w.size() > at) return static_cast<int>(Integer(w[at], 1, max_terminals, "terminal")) - 1;
    std::vector<int> online, known;
    for (const TerminalInfo& t : e.Terminals()) {
        known.push_back(t.index);
        if (t.online) online.push_back(t.index);
    }
    if (online.size() == 1) return online[0];
    if (online.size() > 1)
        throw std::invalid_argument("several terminals are online: give the terminal (1..25)");
    // An offline terminal can still be the target, because meters and set work on the memory kept
    // for it. Commands that must reach the terminal are refused later by the Emulator.
    if (known.size() == 1) return known[0];
    throw std::invalid_argument(known.empty() ? "no terminal has registered yet"
                                              : "no terminal is online: give one");
}

// The count n includes the command word itself, so "insert <amount>" needs 2.
void Need(const std::vector<std::string>& w, size_t n, const char* usage) {
    if (w.size() < n) throw std::invalid_argument(std::string("usage: ") + usage);
}

// The text brings its own leading line break, so callers can append it unconditionally; with no
// such datagrams it adds nothing.
std::string Strangers(const Emulator& e) {
    if (e.stranger_datagrams == 0) return "";
    return "\n" + std::to_string(e.stranger_datagrams) + " datagram(s) from unregistered senders";
}

std::string Terminals(const Emulator& e) {
    const std::vector<TerminalInfo> list = e.Terminals();
    if (list.empty()) return "no terminal has registered yet" + Strangers(e);
    std::ostringstream out;
    out << std::left << std::setw(10) << "terminal" << std::setw(23) << "address" << std::setw(20) << "games"
        << "state";
    for (const TerminalInfo& t : list) {
        std::string games;
        for (uint8_t g : t.games) games += (games.empty() ? "" : ",") + std::to_string(g);
        // A setw holds for the next output only, so each column sets its own. Address and port are
        // joined into one string first, so that a single width covers both.
        out << "\n"
            << std::setw(10) << t.index + 1 << std::setw(23) << (t.address + ":" + std::to_string(t.port))
            << std::setw(20) << (games.empty() ? "-" : games) << (t.online ? "online" : "offline");
        if (t.pending_requests > 0) out << ", " << t.pending_requests << " request(s) pending";
    }
    return out.str() + Strangers(e);
}

std::string Meters(const Emulator& e, int index) {
    // This check has to come first: for an unknown index Emulator::Meters gives plain zeros and
    // Memory gives a null pointer, which the last line of the report dereferences.
    if (!e.Terminal(index))
        throw std::invalid_argument("terminal " + std::to_string(index + 1) + " is not known");
    const std::vector<int32_t> cells = e.Meters(index);
    std::ostringstream out;
    out << "terminal " << index + 1 << " meters:";
    for (int i = 0; i < meter_cells; ++i) {
        // Unlike setw, left and right stay in force until changed, so each row switches to right
        // for the number, left for the name and right again for the value.
        out << "\n  " << std::right << std::setw(2) << i << "  " << std::left << std::setw(14)
            << meter_names[i] << std::right << std::setw(12) << cells[static_cast<size_t>(i)];
    }
    // The result is 0 when the meters add up; otherwise it is the amount by which they disagree.
    out << "\n  in - out - bet + won - credit = " << AccountingDifference(*e.Memory(index));
    return out.str();
}

std::string Journal(Emulator& e, int n) {
    std::ostringstream out;
    bool first = true;
    for (const JournalEntry& j : e.Journal(n)) {
        if (!first) out << "\n";
        first = false;
        out << "#" << j.id << " " << j.time << " ";
        out << (j.terminal ? "terminal " + std::to_string(*j.terminal + 1) : std::string("controller")) << " "
            << j.event;
        if (j.amount) out << " " << *j.amount;
        if (!j.detail.empty()) out << " (" << j.detail << ")";
    }
    // The flag first is still true only if the loop had no entry, so it also tells an empty
    // journal from a printed one.
    return first ? "the journal is empty" : out.str();
}

}  // namespace

std::string Console::Help() {
    return "commands (a terminal is named by its number 1..25, LocalIndex in its Game.ini; left out,\n"
           "the command goes to the only terminal online):\n"
           "  terminals                    which terminals are known, where they are and whether online\n"
           "  insert <credits> [terminal]  put 1..1000000 credits on the terminal, as a bill acceptor would\n"
           "  cashout [terminal]           ask the terminal to pay its whole credit out\n"
           "  meters [terminal]            the terminal's meters (in, out, credit, bets, wins, ...) and\n"
           "                               whether they add up\n"
           "  set <setting> <index> [terminal]\n"
           "                               change a setting: credit-limit 0..7, double-limit 0..7,\n"
           "                               percent 0..4 (payout level), high-bet 0..20; the terminal\n"
           "                               takes it at its next start\n"
           "  ping [terminal]              check that the terminal answers; one that does not is\n"
           "                               reported as \"link lost\"\n"
           "  notice <0..255> [terminal]   send the terminal a notice code\n"
           "  minimise [terminal]          minimise the terminal's window\n"
           "  stop [terminal]              end the terminal program\n"
           "  journal [n]                  the last n entries (20) of the journal: registrations,\n"
           "                               credits, payouts, link losses, accounting faults\n"
           "  wait <seconds>               keep serving before the next command (for scripts)\n"
           "  help                         this text\n"
           "  quit                         end the controller emulator\n"
           "Tab completes a command; Up and Down recall earlier ones.";
}

const std::vector<std::string>& Console::Commands() {
    static const std::vector<std::string> words = {"terminals", "insert", "cashout",  "meters", "set",
                                                   "ping",      "notice", "minimise", "stop",   "journal",
                                                   "wait",      "help",   "quit"};
    return words;
}

const std::vector<std::string>& Console::Settings() {
    static const std::vector<std::string> words = {"credit-limit", "double-limit", "percent", "high-bet"};
    return words;
}

// Arguments are parsed and the terminal resolved before the Emulator is called, so a mistake in
// any checked argument means nothing was sent. Standard exceptions do not leave this method; they
// become text with the error flag set. Quitting and waiting are only requested in the result and
// left to the caller.
ConsoleResult Console::Execute(const std::string& line) {
    const std::vector<std::string> w = Words(line);
    ConsoleResult r;
    // Blank lines and lines starting with # give an empty result, which lets scripts carry
    // comments. Looking at the first character is valid because Words returns no empty word.
    if (w.empty() || w[0][0] == '#') return r;
    const std::string& c = w[0];
    try {
        if (c == "help") {
            r.text = Help();
        } else if (c == "quit" || c == "exit") {
            r.quit = true;
        } else if (c == "terminals") {
            r.text = Terminals(emulator_);
        } else if (c == "insert") {
            Need(w, 2, "insert <amount> [terminal]");
            const int64_t amount = Integer(w[1], 1, 1000000, "amount");
            const int t = Target(emulator_, w, 2);
            emulator_.InsertCredit(t, amount);
            r.text = "credit-in of " + std::to_string(amount) + " sent to terminal " + std::to_string(t + 1);
        } else if (c == "cashout") {
            const int t = Target(emulator_, w, 1);
            emulator_.CashOut(t);
            r.text = "cash-out request sent to terminal " + std::to_string(t + 1);
        } else if (c == "minimise" || c == "minimize" || c == "stop") {
            const int t = Target(emulator_, w, 1);
            emulator_.SystemCommand(t, c == "stop" ? 1 : 0);
            r.text = (c == "stop" ? "stop" : "minimise") + std::string(" sent to terminal ") +
                     std::to_string(t + 1);
        } else if (c == "meters") {
            r.text = Meters(emulator_, Target(emulator_, w, 1));
        } else if (c == "set") {
            Need(w, 3, "set <credit-limit|double-limit|percent|high-bet> <index> [terminal]");
            // The numbers are the cells of the terminal's memory that SetSetting accepts, in the
            // same numbering as meter_names.
            static const std::pair<const char*, int> names[] = {
                {"credit-limit", 8}, {"double-limit", 9}, {"percent", 10}, {"high-bet", 11}};
            int cell = -1;
            for (const auto& [name, n] : names) {
                if (w[1] == name) cell = n;
            }
            if (cell < 0)
                throw std::invalid_argument(
                    "setting must be credit-limit, double-limit, percent or high-bet");
            // Only a rough bound; SetSetting applies the limit of the particular setting. "set
            // percent 5" passes here and is refused there, because percent ends at 4.
            const auto value = static_cast<int32_t>(Integer(w[2], 0, 1000, "index"));
            const int t = Target(emulator_, w, 3);
            emulator_.SetSetting(t, cell, value);
            r.text = w[1] + " of terminal " + std::to_string(t + 1) + " set to index " + w[2] +
                     "; the terminal reads it at its next start";
        } else if (c == "ping") {
            const int t = Target(emulator_, w, 1);
            emulator_.Ping(t);
            r.text = "ping sent to terminal " + std::to_string(t + 1);
        } else if (c == "notice") {
            Need(w, 2, "notice <0..255> [terminal]");
            const auto value = static_cast<uint8_t>(Integer(w[1], 0, 255, "notice"));
            const int t = Target(emulator_, w, 2);
            emulator_.Notice(t, value);
            r.text = "notice sent to terminal " + std::to_string(t + 1);
        } else if (c == "journal") {
            if (w.size() > 2) throw std::invalid_argument("usage: journal [n]");
            r.text = Journal(emulator_, w.size() == 2 ? static_cast<int>(Integer(w[1], 1, 100000, "n")) : 20);
        } else if (c == "wait") {
            Need(w, 2, "wait <seconds>");
            // The upper bound of 3600 seconds gives 3,600,000 ms, well within 32 bits.
            r.wait_ms = static_cast<uint32_t>(Integer(w[1], 0, 3600, "seconds") * 1000);
        } else {
            throw std::invalid_argument("unknown command \"" + c + "\" (help lists the commands)");
        }
    } catch (const std::exception& e) {
        // Refusals by the Emulator, such as a terminal that is not online, arrive here too and
        // read like argument errors.
        r.text = std::string("error: ") + e.what();
        r.error = true;
    }
    return r;
}

}  // namespace controller
