// The key-value store for small state that outlives a run. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/service.h"

namespace coloring {

// A key holds one value of one type; asked for as another type, it reads as absent. A change is seen at once, and
// reaches the disk by itself a moment later.
class Preferences : public Service<Preferences> {
 public:
  using Value = std::variant<int, float, std::string>;

  bool HasKey(std::string_view key) const { return Read(key).has_value(); }
  int GetInt(std::string_view key, int whenAbsent = 0) const;
  float GetFloat(std::string_view key, float whenAbsent = 0) const;
  std::string GetString(std::string_view key, std::string_view whenAbsent = {}) const;

  void SetInt(std::string_view key, int value) { Write(key, value); }
  void SetFloat(std::string_view key, float value) { Write(key, value); }
  void SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  // Returns when every change is on the disk.
  virtual void Save() = 0;

 protected:
  virtual std::optional<Value> Read(std::string_view key) const = 0;
  virtual void Write(std::string_view key, Value value) = 0;
};

}  // namespace coloring
