// Takes the log's lines, from any thread, for as long as it exists.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace coloring {

// It switches the log on; the start of a run switches it off again, as does the start of a release build.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  std::vector<std::string> Lines() const;
  std::vector<std::string> Warnings() const { return LinesOf(LogLevel::Warning); }
  std::vector<std::string> Errors() const { return LinesOf(LogLevel::Error); }
  void Clear();

 private:
  std::vector<std::string> LinesOf(LogLevel level) const;

  bool _wasEnabled = Log::IsEnabled();
  mutable std::mutex _mutex;
  std::vector<std::pair<LogLevel, std::string>> _lines;
};

}  // namespace coloring
