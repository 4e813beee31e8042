// Preferences that last as long as the test.
#pragma once

#include <map>

#include "platform/preferences.h"

namespace coloring {

class MemoryPreferences : public Preferences {
 public:
  std::map<std::string, Value> values;
  int saveCount = 0;

  void DeleteKey(std::string_view key) override { values.erase(std::string(key)); }
  void DeleteAll() override { values.clear(); }
  // Written values can be read at once, so saving has nothing to do but be counted.
  void Save() override { ++saveCount; }

 protected:
  std::optional<Value> Read(std::string_view key) const override {
    // Uses find() because operator[] would add the missing key, and the map is const here. An
    // absent key gives nullopt, which differs from a stored empty value.
    const auto entry = values.find(std::string(key));
    return entry == values.end() ? std::nullopt : std::optional(entry->second);
  }
  void Write(std::string_view key, Value value) override { values[std::string(key)] = std::move(value); }
};

}  // namespace coloring
