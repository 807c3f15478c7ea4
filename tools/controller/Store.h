// The controller emulator's persistent state in SQLite: every terminal's memory and registration,
// and the journal. Every change is committed (WAL, synchronous FULL) before the emulator answers
// the datagram that caused it, so nothing it acknowledged is lost when it restarts.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace controller {

class StoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct StoredTerminal {
    int index = 0;  // wire index 0..24
    std::string address;
    int port = 0;
    std::vector<uint8_t> games;
    std::vector<uint8_t> memory;
};

struct JournalEntry {
    int64_t id = 0;
    std::string time;             // UTC, ISO 8601
    std::optional<int> terminal;  // wire index
    std::string event;
    std::optional<int64_t> amount;
    std::string detail;
};

// One journal entry to be written (in the same transaction as the change it explains).
struct JournalNote {
    std::optional<int> terminal;
    std::string event;
    std::optional<int64_t> amount;
    std::string detail;
};

class Store {
  public:
    // Opens (creating when needed) the database at path. Raises StoreError.
    explicit Store(const std::string& path);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    std::vector<StoredTerminal> LoadTerminals();
    // Records a registration and journals it, in one transaction. A new terminal starts with
    // memory_size zero bytes; a known one keeps its memory.
    void SaveRegistration(int index, const std::string& address, int port, const std::vector<uint8_t>& games,
                          size_t memory_size, const JournalNote& note);
    // Stores a terminal's whole memory with any journal notes, in one transaction.
    void SaveMemory(int index, const std::vector<uint8_t>& memory, const std::vector<JournalNote>& notes);
    void Journal(const JournalNote& note);
    // The last n entries, oldest first; with a terminal (wire index), only that terminal's entries.
    std::vector<JournalEntry> LastJournal(int n, std::optional<int> terminal = std::nullopt);

  private:
    void Exec(const char* sql);
    void Insert(const JournalNote& note);
    sqlite3_stmt* Prepare(const char* sql);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_journal_ = nullptr;
    sqlite3_stmt* upsert_terminal_ = nullptr;
    sqlite3_stmt* update_memory_ = nullptr;
};

}  // namespace controller
