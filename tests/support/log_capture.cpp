/*
 * The sink adds lines under the mutex, and the queries return copies made under it, so a test can
 * look while other threads log.
 */
#include "support/log_capture.h"

namespace coloring {

LogCapture::LogCapture() {
  Log::SetSink([this](LogLevel level, std::string_view line) {
    const std::lock_guard lock(_mutex);
    _lines.emplace_back(level, line);
  });
  Log::SetEnabled(true);
}

LogCapture::~LogCapture() {
  // _wasEnabled was read by its member initialiser, before the constructor switched the log on.
  Log::SetEnabled(_wasEnabled);
  // The sink holds `this`, so it must go before the members do.
  Log::SetSink({});
}

std::vector<std::string> LogCapture::Lines() const {
  const std::lock_guard lock(_mutex);
  std::vector<std::string> lines;
  for (const auto& [level, line] : _lines) lines.push_back(line);
  return lines;
}

std::vector<std::string> LogCapture::LinesOf(LogLevel wanted) const {
  const std::lock_guard lock(_mutex);
  std::vector<std::string> lines;
  for (const auto& [level, line] : _lines) {
    if (level == wanted) lines.push_back(line);
  }
  return lines;
}

void LogCapture::Clear() {
  const std::lock_guard lock(_mutex);
  _lines.clear();
}

}  // namespace coloring
