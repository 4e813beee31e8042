/*
 * A document passes through three stages: fetched, active and kept. A worker thread only downloads
 * and posts the result; the state changes when the queue delivers it. Activation is a separate
 * step, so values do not change under the app when a download ends.
 */
#include "platform/desktop/desktop_remote_config.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace coloring {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::seconds kDefaultThrottle = 1min;
constexpr std::chrono::seconds kLongestThrottle = 24h;

}  // namespace

DesktopRemoteConfig::DesktopRemoteConfig(Config config, FileSystem& files, MainThreadQueue& completions)
    : _config(std::move(config)), _files(files), _completions(completions) {
  _keptJson = AsText(files.Read(KeptPath()).value);
  // The values activated last are there before any fetch; a kept text that does not parse gives an
  // empty set.
  SetActiveValues(ParseRemoteValues(_keptJson).value_or(RemoteValues()));
}

void DesktopRemoteConfig::Fetch(double cacheAgeSeconds) {
  if (_lastFetch && _lastFetch->status == FetchStatus::Pending) return;
  _lastFetch = FetchInfo{};

  const std::int64_t now = Clock::UnixMicroseconds();
  // An age of -1 stands for nothing fetched in this run. A document fetched 10 s ago satisfies a
  // cache age of 60 but not one of 5; if the clock was set back, the age is negative and the
  // document counts as stale.
  const double age = _fetched ? static_cast<double>(now - _fetched->fetchedAt) / 1e6 : -1;
  if (age >= 0 && age < cacheAgeSeconds) return EndSoon(FetchStatus::Success);
  if (now < _throttledUntil) return EndSoon(FetchStatus::Throttled);

  // Assigning a jthread stops and joins the one before it. The download runs here on the worker,
  // while the capture is being built; only the call to TakeOver waits for the queue.
  _worker = std::jthread([this](const std::stop_token& stop) {
    _completions.Post([this, download = Download(_config.source, _config.limits, stop)] { TakeOver(download); });
  });
}

void DesktopRemoteConfig::EndSoon(FetchStatus status) {
  _completions.Post([this, status] { _lastFetch = FetchInfo{.status = status, .throttledUntil = _throttledUntil}; });
}

void DesktopRemoteConfig::TakeOver(const DownloadResult& download) {
  const std::int64_t now = Clock::UnixMicroseconds();
  // Tested before the error, since a throttled download carries an error text as well.
  if (download.isThrottled) {
    // A requested 120 s is kept, 48 h is cut to 24 h, and no request gives one minute.
    const auto wait = download.retryAfter > 0s ? std::min(download.retryAfter, kLongestThrottle) : kDefaultThrottle;
    _throttledUntil = now + std::chrono::microseconds(wait).count();
    _lastFetch = FetchInfo{.status = FetchStatus::Throttled, .throttledUntil = _throttledUntil};
  } else if (!download.error.empty()) {
    // A document fetched earlier stays available after a failure.
    _lastFetch = FetchInfo{.status = FetchStatus::Failed, .error = download.error};
  } else if (std::optional<RemoteValues> values = ParseRemoteValues(download.body)) {
    _fetched = Document{download.body, std::move(*values), now};
    _lastFetch = FetchInfo{.status = FetchStatus::Success};
  } else {
    _lastFetch = FetchInfo{.status = FetchStatus::Failed, .error = "the answer is not a JSON object"};
  }
}

void DesktopRemoteConfig::ActivateFetched() {
  if (!_fetched) return;
  SetActiveValues(_fetched->values);
  if (_fetched->json == _keptJson) return;

  const std::error_code error = _files.Replace(KeptPath(), AsBytes(_fetched->json));
  // The kept text stays as it was, so the next activation tries the write again.
  if (error) return Log::Warning("The remote configuration could not be kept: {}", error.message());
  _keptJson = _fetched->json;
}

void DesktopRemoteConfig::WaitForFetch() {
  if (_worker.joinable()) _worker.join();
}

}  // namespace coloring
