/*
 * Each logging call is turned into a JSON object with its time and kind, and appended to the
 * backend's log file at once. Only completions take the way through the main thread's queue, so
 * they never run inside the call that asked for them.
 */
#include "platform/desktop/file_analytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"

namespace coloring {
namespace {

using Json = nlohmann::ordered_json;

// Keeps the type of the value held, so a number is not written as text.
Json ToJson(const AnalyticsValue& value) {
  return std::visit([](const auto& content) { return Json(content); }, value);
}

void Record(const BoundedLogFile& file, std::string_view kind, const Json& fields = Json::object()) {
  // Microseconds become whole milliseconds: 5999 gives 5.
  Json record{{"unixMs", Clock::UnixMicroseconds() / 1000}, {"kind", kind}};
  record.update(fields);
  // Without indentation the dump has no line breaks, and those within a text are escaped, so a
  // record stays on one line. Invalid UTF-8 is replaced instead of throwing.
  file.Append(record.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace

void FileAppAnalytics::CheckDependencies(std::function<void(bool allAvailable)> completion) {
  _completions.Post([completion = std::move(completion)] { completion(true); });
}

void FileAppAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
  // A list of pairs keeps the order and any repeated name.
  Json pairs = Json::array();
  for (const AnalyticsParameter& parameter : parameters) {
    pairs.push_back(Json::array({parameter.name, ToJson(parameter.value)}));
  }
  Record(_file, "event", {{"name", name}, {"parameters", pairs}});
}

void FileAppAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  Record(_file, "userProperty", {{"name", name}, {"value", value}});
}

void FileAppAnalytics::SetCurrentScreen(std::string_view screen, std::string_view screenClass) {
  Record(_file, "screen", {{"name", screen}, {"class", screenClass}});
}

void FileSocialAnalytics::Initialize(std::function<void()> completion) {
  _completions.Post([this, completion = std::move(completion)] {
    // Set before the completion runs, which can thus already rely on it.
    _isInitialized = true;
    completion();
  });
}

void FileSocialAnalytics::ActivateApp() { Record(_file, "activate"); }

void FileSocialAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
  Json dictionary = Json::object();
  // A repeated name keeps its last value: "a" as 1 and then 2 is written as 2.
  for (const AnalyticsParameter& parameter : parameters) dictionary[parameter.name] = ToJson(parameter.value);
  Record(_file, "event", {{"name", name}, {"parameters", dictionary}});
}

}  // namespace coloring
