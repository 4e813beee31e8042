// The log, for any thread. Lines go to standard error unless a sink takes them.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace coloring {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view line)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, format, fmt::make_format_args(args...));
  }

  // Every run starts with the log off.
  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  // An empty sink brings standard error back.
  static void SetSink(Sink sink);

 private:
  static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace coloring
