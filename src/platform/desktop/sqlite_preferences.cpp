/*
 * Loads the whole table into a map, answers reads from there, and puts each change into both the
 * map and the database. If storing fails, the map still holds the truth, and a flag makes the next
 * Save, or else the destructor, rewrite the table from it. Save also folds the log into the file
 * and starts a new log.
 */
#include "platform/desktop/sqlite_preferences.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "platform/desktop/host_error.h"

namespace coloring {
namespace {

// Folding the log into the file takes a sync, so that is left to Save, and to many hours without one.
constexpr const char* kSetUp = R"(
  PRAGMA locking_mode = EXCLUSIVE;
  PRAGMA page_size = 1024;
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  PRAGMA wal_autocheckpoint = 16000;
  CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;
)";

// The first change of a new log syncs its header. This is such a change, made where no frame waits for it.
constexpr const char* kStartLog = "PRAGMA user_version = 1";

// If preparing fails, the handle stays null: binding has no effect, Step skips the call, and
// Result still gives the first error. So callers need to check only once, at the end.
class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : _result(sqlite3_prepare_v2(database, sql, -1, &_handle, nullptr)) {}
  ~Statement() { sqlite3_finalize(_handle); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Bind(int index, int value) { sqlite3_bind_int(_handle, index, value); }
  void Bind(int index, float value) { sqlite3_bind_double(_handle, index, value); }
  void Bind(int index, std::string_view text) {
    // A null pointer would store NULL, which Value reads back as NaN, so an empty view is bound as
    // an empty text. SQLITE_TRANSIENT makes SQLite copy the text, which may then go away before
    // Step.
    sqlite3_bind_text64(_handle, index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }

  // True while there is another row.
  bool Step() {
    if (_handle) _result = sqlite3_step(_handle);
    return _result == SQLITE_ROW;
  }
  int Result() const { return _result == SQLITE_ROW || _result == SQLITE_DONE ? SQLITE_OK : _result; }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_handle, column));
    // The length is asked for after the text, as SQLite advises, and keeps a text with zero bytes
    // whole.
    return text ? std::string(text, sqlite3_column_bytes(_handle, column)) : std::string();
  }

  Preferences::Value Value(int column) const {
    // The value column has no declared type, so SQLite keeps what was bound: the integer 1 and the
    // float 1.0 come back as different types.
    switch (sqlite3_column_type(_handle, column)) {
      case SQLITE_INTEGER:
        return sqlite3_column_int(_handle, column);
      case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(_handle, column));
      case SQLITE_NULL:  // How SQLite keeps a NaN.
        return NAN;
      default:
        return Text(column);
    }
  }

 private:
  sqlite3_stmt* _handle = nullptr;
  int _result;
};

// A plain error can only mean that the table is not ours.
bool MeansDamage(int result) { return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR; }

}  // namespace

SqlitePreferences::SqlitePreferences(const std::string& path) : _database(nullptr, sqlite3_close) {
  int result = Open(path);
  if (MeansDamage(result)) {
    _database.reset();
    // Open may have read some rows before it met the damage.
    _values.clear();
    // The log has to move along, or SQLite could apply it to the new file. The database was closed
    // above, before its files are renamed.
    for (const char* suffix : {"", "-wal"}) std::rename((path + suffix).c_str(), (path + ".damaged" + suffix).c_str());
    result = Open(path);
  }
  if (result != SQLITE_OK) throw HostError(fmt::format("cannot open {}: {}", path, sqlite3_errstr(result)));
  Check(Execute(kStartLog));
}

SqlitePreferences::~SqlitePreferences() {
  if (_isFileBehind) StoreAll();
}

int SqlitePreferences::Open(const std::string& path) {
  sqlite3* database = nullptr;
  const int opened = sqlite3_open(path.c_str(), &database);
  // SQLite usually hands out a connection even when opening fails, and that must be closed too, so
  // it is owned before the result is checked.
  _database.reset(database);
  if (opened != SQLITE_OK) return opened;
  // The order in the script matters: the page size cannot change once the file is in WAL mode, and
  // exclusive locking set before that spares the shared memory file.
  if (const int result = Execute(kSetUp); result != SQLITE_OK) return result;

  Statement check(database, "PRAGMA integrity_check(1)");
  if (!check.Step()) return check.Result();
  if (check.Text(0) != "ok") return SQLITE_CORRUPT;

  Statement rows(database, "SELECT key, value FROM preferences");
  while (rows.Step()) _values[rows.Text(0)] = rows.Value(1);
  return rows.Result();
}

std::optional<Preferences::Value> SqlitePreferences::Read(std::string_view key) const {
  const auto entry = _values.find(key);
  return entry == _values.end() ? std::nullopt : std::optional(entry->second);
}

void SqlitePreferences::Write(std::string_view key, Value value) {
  // An unchanged value costs no write. A NaN is unequal to itself, so it is stored each time.
  if (Read(key) == value) return;
  // A failure here does not keep the value out of the map, from which StoreAll can write it later.
  Check(Store(key, value));
  _values[std::string(key)] = std::move(value);
}

void SqlitePreferences::DeleteKey(std::string_view key) {
  if (_values.erase(std::string(key)) == 0) return;
  Statement statement(_database.get(), "DELETE FROM preferences WHERE key = ?");
  statement.Bind(1, key);
  statement.Step();
  Check(statement.Result());
}

void SqlitePreferences::DeleteAll() {
  _values.clear();
  Check(Execute("DELETE FROM preferences"));
}

void SqlitePreferences::Save() {
  // The flag is cleared before the attempt, so that Check can set it again if this fails too.
  if (std::exchange(_isFileBehind, false)) Check(StoreAll());
  Check(Execute("PRAGMA wal_checkpoint"));
  // The checkpoint lets the next change begin the log anew; doing that now spares a later Write
  // the sync.
  Check(Execute(kStartLog));
}

int SqlitePreferences::Execute(const char* sql) {
  return sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr);
}

int SqlitePreferences::Store(std::string_view key, const Value& value) {
  Statement statement(_database.get(), "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
  statement.Bind(1, key);
  std::visit([&](const auto& content) { statement.Bind(2, content); }, value);
  statement.Step();
  return statement.Result();
}

// One transaction, so the file has either all the current values or its former rows. Deleting
// first also drops keys whose own deletion had failed. After an error the remaining steps are
// skipped and the rollback restores the table.
int SqlitePreferences::StoreAll() {
  int result = Execute("BEGIN; DELETE FROM preferences");
  for (const auto& [key, value] : _values) {
    if (result == SQLITE_OK) result = Store(key, value);
  }
  if (result == SQLITE_OK) result = Execute("COMMIT");
  if (result != SQLITE_OK) Execute("ROLLBACK");
  return result;
}

// A failed change is logged and remembered rather than thrown, so the app runs on with the values
// in memory.
void SqlitePreferences::Check(int result) {
  if (result == SQLITE_OK) return;
  _isFileBehind = true;
  Log::Warning("Preferences could not be stored: {}", sqlite3_errstr(result));
}

}  // namespace coloring
