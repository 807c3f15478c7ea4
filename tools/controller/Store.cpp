/*
 * Keeps terminals and the journal in one SQLite connection with three statements prepared once and
 * reused. The constructor opens the database, creates the tables and only then prepares, since
 * preparing looks the tables up. Writes bind values, step once, and have a Reset guard ready the
 * statement for its next use. SaveRegistration and SaveMemory wrap their change and its notes in
 * one transaction that either commits whole or rolls back, so neither may run inside the other.
 * Reads prepare a statement of their own and copy rows out. SQLite failures that are detected
 * surface as StoreError.
 */
#include "Store.h"

#include <sqlite3.h>

namespace controller {

namespace {

// Finalises a statement when it goes out of scope.
struct Statement {
    sqlite3_stmt* s = nullptr;
    // Finalising a null statement is a no-op, so an empty Statement is fine.
    ~Statement() { sqlite3_finalize(s); }
};

// Resets a reused statement when it goes out of scope, whatever happened.
struct Reset {
    sqlite3_stmt* s;
    ~Reset() {
        // A statement that has been stepped takes no new bindings until it is reset.
        sqlite3_reset(s);
        // Reset alone keeps the old bindings. Clearing them makes every parameter NULL again and
        // frees the copies SQLite took of the last text and blobs.
        sqlite3_clear_bindings(s);
    }
};

}  // namespace

Store::Store(const std::string& path) {
    // SQLite usually hands back a handle even when opening fails, and it must be closed. It is
    // null only when there was no memory for one.
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // The message belongs to the handle, so it is copied before the handle is closed.
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw StoreError("cannot open controller database " + path + ": " + message);
    }
    // Waits up to 2000 ms for another connection's lock before a call fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    // A constructor that throws never gets its destructor run, so the catch block below has to
    // release what was made so far.
    try {
        Exec("PRAGMA journal_mode=WAL");
        // With WAL, FULL syncs the log at each commit. NORMAL would let a power cut undo the
        // latest commits.
        Exec("PRAGMA synchronous=FULL");
        // An existing table is left as it is, so a column added here does not reach a database
        // created earlier.
        Exec(
            "CREATE TABLE IF NOT EXISTS terminals ("
            " idx INTEGER PRIMARY KEY,"
            " address TEXT NOT NULL,"
            " port INTEGER NOT NULL,"
            " games BLOB NOT NULL,"
            " memory BLOB NOT NULL)");
        // AUTOINCREMENT never reuses an id, so id order is the order of writing, which LastJournal
        // relies on. SQLite fills in id and time itself, and the insert below names neither.
        Exec(
            "CREATE TABLE IF NOT EXISTS journal ("
            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " time TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ','now')),"
            " terminal INTEGER,"
            " event TEXT NOT NULL,"
            " amount INTEGER,"
            " detail TEXT NOT NULL DEFAULT '')");
        insert_journal_ =
            Prepare("INSERT INTO journal(terminal, event, amount, detail) VALUES (?1, ?2, ?3, ?4)");
        // Memory is left out of the conflict branch on purpose. A first registration with
        // memory_size 64 stores 64 zero bytes; a second for the same idx replaces address, port
        // and games and ignores the size.
        upsert_terminal_ = Prepare(
            "INSERT INTO terminals(idx, address, port, games, memory) VALUES (?1, ?2, ?3, ?4, zeroblob(?5))"
            " ON CONFLICT(idx) DO UPDATE SET address = excluded.address, port = excluded.port,"
            " games = excluded.games");
        update_memory_ = Prepare("UPDATE terminals SET memory = ?2 WHERE idx = ?1");
    } catch (...) {
        // Statements not yet prepared are still null and finalise as no-ops. They go before the
        // close, because sqlite3_close refuses a connection that still has statements.
        sqlite3_finalize(insert_journal_);
        sqlite3_finalize(upsert_terminal_);
        sqlite3_finalize(update_memory_);
        sqlite3_close(db_);
        throw;
    }
}

Store::~Store() {
    sqlite3_finalize(insert_journal_);
    sqlite3_finalize(upsert_terminal_);
    sqlite3_finalize(update_memory_);
    sqlite3_close(db_);
}

void Store::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errmsg(db_);
        // SQLite allocated the text, so it is released with sqlite3_free, after the copy above.
        sqlite3_free(error);
        throw StoreError("controller database: " + message);
    }
}

// The caller owns the result and must finalise it.
sqlite3_stmt* Store::Prepare(const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK) {
        throw StoreError(std::string("controller database: ") + sqlite3_errmsg(db_));
    }
    return s;
}

namespace {

// For statements that return no rows: a row counts as failure too. The error text is read here,
// before the caller's Reset runs during unwinding.
void Step(sqlite3* db, sqlite3_stmt* s) {
    if (sqlite3_step(s) != SQLITE_DONE)
        throw StoreError(std::string("controller database: ") + sqlite3_errmsg(db));
}

void BindBlob(sqlite3_stmt* s, int i, const std::vector<uint8_t>& bytes) {
    // An empty blob must still be a blob, not NULL.
    static const uint8_t none = 0;
    // A null pointer would bind NULL, which the NOT NULL columns games and memory reject.
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the vector need not outlive the call.
    sqlite3_bind_blob(s, i, bytes.empty() ? &none : bytes.data(), static_cast<int>(bytes.size()),
                      SQLITE_TRANSIENT);
}

// Copies the column, since SQLite's pointer is good only until the next step. For a zero-length
// blob the pointer is null and n is 0, which gives an empty vector.
std::vector<uint8_t> ColumnBlob(sqlite3_stmt* s, int i) {
    const auto* p = static_cast<const uint8_t*>(sqlite3_column_blob(s, i));
    const int n = sqlite3_column_bytes(s, i);
    return p ? std::vector<uint8_t>(p, p + n) : std::vector<uint8_t>(static_cast<size_t>(n), 0);
}

}  // namespace

// Opens no transaction of its own: inside SaveRegistration or SaveMemory it joins theirs, and from
// Journal it commits by itself.
void Store::Insert(const JournalNote& note) {
    Reset reset{insert_journal_};
    // Tests presence, not value: wire index 0 is stored as 0, and only an absent terminal becomes
    // NULL. The amount below works the same way.
    if (note.terminal) {
        sqlite3_bind_int(insert_journal_, 1, *note.terminal);
    } else {
        sqlite3_bind_null(insert_journal_, 1);
    }
    sqlite3_bind_text(insert_journal_, 2, note.event.c_str(), -1, SQLITE_TRANSIENT);
    if (note.amount) {
        sqlite3_bind_int64(insert_journal_, 3, *note.amount);
    } else {
        sqlite3_bind_null(insert_journal_, 3);
    }
    sqlite3_bind_text(insert_journal_, 4, note.detail.c_str(), -1, SQLITE_TRANSIENT);
    Step(db_, insert_journal_);
}

void Store::Journal(const JournalNote& note) { Insert(note); }

void Store::SaveRegistration(int index, const std::string& address, int port,
                             const std::vector<uint8_t>& games, size_t memory_size, const JournalNote& note) {
    // IMMEDIATE takes the write lock now, so waiting for another writer happens before any change.
    // It stands outside the try because a failed BEGIN leaves nothing to roll back.
    Exec("BEGIN IMMEDIATE");
    try {
        {
            // The inner block ends this guard before COMMIT, so the statement is idle by then.
            Reset reset{upsert_terminal_};
            sqlite3_bind_int(upsert_terminal_, 1, index);
            sqlite3_bind_text(upsert_terminal_, 2, address.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(upsert_terminal_, 3, port);
            BindBlob(upsert_terminal_, 4, games);
            sqlite3_bind_int64(upsert_terminal_, 5, static_cast<sqlite3_int64>(memory_size));
            Step(db_, upsert_terminal_);
        }
        Insert(note);
        Exec("COMMIT");
    } catch (...) {
        // Calls SQLite directly and ignores the result. Some errors have already rolled the
        // transaction back, and a failing ROLLBACK must not replace the exception being rethrown.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Store::SaveMemory(int index, const std::vector<uint8_t>& memory, const std::vector<JournalNote>& notes) {
    Exec("BEGIN IMMEDIATE");
    try {
        {
            // An UPDATE adds no row, so the terminal must have been registered before its memory
            // can be stored.
            Reset reset{update_memory_};
            sqlite3_bind_int(update_memory_, 1, index);
            BindBlob(update_memory_, 2, memory);
            Step(db_, update_memory_);
        }
        // A failing note undoes the memory change as well. An empty list just stores the memory.
        for (const JournalNote& note : notes) Insert(note);
        Exec("COMMIT");
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::vector<StoredTerminal> Store::LoadTerminals() {
    Statement st{Prepare("SELECT idx, address, port, games, memory FROM terminals ORDER BY idx")};
    std::vector<StoredTerminal> out;
    int rc;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
        StoredTerminal t;
        t.index = sqlite3_column_int(st.s, 0);
        // The column is NOT NULL, so there is text to copy.
        t.address = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 1));
        t.port = sqlite3_column_int(st.s, 2);
        t.games = ColumnBlob(st.s, 3);
        t.memory = ColumnBlob(st.s, 4);
        out.push_back(std::move(t));
    }
    // The loop also ends on an error, and only SQLITE_DONE means that every row was read.
    if (rc != SQLITE_DONE) throw StoreError(std::string("controller database: ") + sqlite3_errmsg(db_));
    return out;
}

std::vector<JournalEntry> Store::LastJournal(int n, std::optional<int> terminal) {
    // The inner query takes the newest n and the outer one turns them back to oldest first. With
    // ids 1 to 10 and n = 3 it picks 10, 9, 8 and returns 8, 9, 10. A NULL ?2 makes the condition
    // true for every row.
    Statement st{
        Prepare("SELECT id, time, terminal, event, amount, detail FROM"
                " (SELECT * FROM journal WHERE ?2 IS NULL OR terminal = ?2 ORDER BY id DESC LIMIT ?1)"
                " ORDER BY id")};
    sqlite3_bind_int(st.s, 1, n);
    if (terminal) {
        sqlite3_bind_int(st.s, 2, *terminal);
    } else {
        sqlite3_bind_null(st.s, 2);
    }
    std::vector<JournalEntry> out;
    int rc;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
        JournalEntry e;
        e.id = sqlite3_column_int64(st.s, 0);
        e.time = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 1));
        // sqlite3_column_int reads NULL as 0, which is a real wire index, so the type is checked
        // first. The amount needs the same check.
        if (sqlite3_column_type(st.s, 2) != SQLITE_NULL) e.terminal = sqlite3_column_int(st.s, 2);
        e.event = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 3));
        if (sqlite3_column_type(st.s, 4) != SQLITE_NULL) e.amount = sqlite3_column_int64(st.s, 4);
        e.detail = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 5));
        out.push_back(std::move(e));
    }
    if (rc != SQLITE_DONE) throw StoreError(std::string("controller database: ") + sqlite3_errmsg(db_));
    return out;
}

}  // namespace controller
