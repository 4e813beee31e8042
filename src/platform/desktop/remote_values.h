// One set of remote configuration values: a JSON object, read leniently because servers often send all values as text.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/remote_config.h"

namespace coloring {

// Each value as text: a string as it is, a number or a boolean as JSON writes it.
using RemoteValues = std::map<std::string, std::string, std::less<>>;

// Nothing unless the text is a JSON object. Members that are null, lists or objects are left out.
std::optional<RemoteValues> ParseRemoteValues(std::string_view json);

// The reading half of the service, for an implementation that has its active values at hand.
class RemoteValuesReader : public RemoteConfig {
 public:
  std::vector<std::string> Keys() const override;
  std::optional<std::int64_t> GetInteger(std::string_view key) const override;
  std::optional<double> GetDouble(std::string_view key) const override;
  std::optional<bool> GetBoolean(std::string_view key) const override;
  std::optional<std::string> GetString(std::string_view key) const override;

 protected:
  void SetActiveValues(RemoteValues values) { _active = std::move(values); }

 private:
  RemoteValues _active;
};

}  // namespace coloring
