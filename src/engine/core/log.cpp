/*
 * Formats a line and hands it to the sink or standard error, with one mutex guarding both the sink
 * and the output.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace coloring {
namespace {

// Process-wide rather than per run, because background threads log too.
std::atomic<bool> logEnabled = false;
std::mutex sinkMutex;
Log::Sink currentSink;

}  // namespace

void Log::SetEnabled(bool enabled) { logEnabled = enabled; }

bool Log::IsEnabled() { return logEnabled; }

void Log::SetSink(Sink sink) {
  const std::lock_guard lock(sinkMutex);
  currentSink = std::move(sink);
}

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
  // Checked first, so a disabled log costs no formatting.
  if (!logEnabled) return;
  const std::string line = fmt::vformat(format, args);
  const std::lock_guard lock(sinkMutex);
  // The sink runs under the lock, so it must not log or call SetSink itself.
  if (currentSink) return currentSink(level, line);
  const char* prefix = level == LogLevel::Info ? "" : level == LogLevel::Warning ? "warning: " : "error: ";
  std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
}

}  // namespace coloring
