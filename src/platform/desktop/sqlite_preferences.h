// Preferences in an SQLite file. Reads come from memory. A change is appended to the write-ahead log at once, without a
// sync: it survives a kill of the process, and costs a frame only microseconds.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/preferences.h"

struct sqlite3;

namespace coloring {

class SqlitePreferences : public Preferences {
 public:
  // A damaged file is renamed to path + ".damaged". Throws HostError if the file cannot be used for another reason.
  explicit SqlitePreferences(const std::string& path);
  ~SqlitePreferences() override;

  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void Save() override;

 protected:
  std::optional<Value> Read(std::string_view key) const override;
  void Write(std::string_view key, Value value) override;

 private:
  // These give SQLite's result code.
  int Open(const std::string& path);
  int Execute(const char* sql);
  int Store(std::string_view key, const Value& value);
  int StoreAll();

  void Check(int result);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
  std::map<std::string, Value, std::less<>> _values;
  bool _isFileBehind = false;  // A change could not be stored, say on a full disk.
};

}  // namespace coloring
