// Named values that are fetched from a server. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"

namespace coloring {

enum class FetchStatus { Pending, Success, Throttled, Failed };

struct FetchInfo {
  FetchStatus status = FetchStatus::Pending;
  std::int64_t throttledUntil = 0;  // Microseconds since 1970-01-01 00:00 UTC.
  std::string error;
};

class RemoteConfig : public Service<RemoteConfig> {
 public:
  // Starts a fetch, or joins the one under way. Values fetched less than the cache age ago count as a new success.
  virtual void Fetch(double cacheAgeSeconds) = 0;

  // Nothing before the first fetch. It is pending when Fetch returns, and ends between two frames.
  virtual std::optional<FetchInfo> LastFetch() const = 0;

  // Makes the values of the last successful fetch the active ones, for this run and the next.
  virtual void ActivateFetched() = 0;

  virtual std::vector<std::string> Keys() const = 0;

  // Of the active values. Nothing for a key that is absent or whose value does not read as that type.
  virtual std::optional<std::int64_t> GetInteger(std::string_view key) const = 0;
  virtual std::optional<double> GetDouble(std::string_view key) const = 0;
  virtual std::optional<bool> GetBoolean(std::string_view key) const = 0;
  virtual std::optional<std::string> GetString(std::string_view key) const = 0;
};

}  // namespace coloring
