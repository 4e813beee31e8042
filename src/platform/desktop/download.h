// Reads a small document from a web server or a file. It blocks, so it is for a background thread.
#pragma once

#include <chrono>
#include <cstddef>
#include <stop_token>
#include <string>

namespace coloring {

struct DownloadLimits {
  std::chrono::milliseconds timeout = std::chrono::seconds(20);
  std::size_t maxBytes = 1 << 20;
};

struct DownloadResult {
  std::string body;
  std::string error;  // Empty for a success.
  bool isThrottled = false;
  std::chrono::seconds retryAfter{};  // Zero if the server did not say.
};

// The source is an http, https or file URL, or the path of a file. A stop request ends the download at once.
DownloadResult Download(const std::string& source, DownloadLimits limits, const std::stop_token& stop);

}  // namespace coloring
