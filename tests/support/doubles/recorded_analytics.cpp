/*
 * Both backends append events in the order of arrival, and the queries search that list anew each
 * time. Start-up goes through the completion queue instead of calling back at once, so callers
 * meet the same delay as with a real service.
 */
#include "support/doubles/recorded_analytics.h"

#include <algorithm>
#include <ostream>

namespace coloring {

std::optional<AnalyticsValue> RecordedEvent::Parameter(std::string_view parameterName) const {
  // Searches from the back, so with a=1 and then a=2 the result is 2.
  const auto last = std::ranges::find(parameters.rbegin(), parameters.rend(), parameterName, &AnalyticsParameter::name);
  return last == parameters.rend() ? std::nullopt : std::optional(last->value);
}

void PrintTo(const AnalyticsParameter& parameter, std::ostream* out) {
  // The quotes tell the text "5" from the number 5 in a failure message.
  const char* quote = std::holds_alternative<std::string>(parameter.value) ? "\"" : "";
  std::visit([&](const auto& value) { *out << parameter.name << "=" << quote << value << quote; }, parameter.value);
}

void PrintTo(const RecordedEvent& event, std::ostream* out) {
  *out << event.name;
  for (const AnalyticsParameter& parameter : event.parameters) PrintTo(parameter, &(*out << " "));
}

std::vector<std::string> RecordedBackend::Names() const {
  std::vector<std::string> names;
  for (const RecordedEvent& event : events) names.push_back(event.name);
  return names;
}

std::vector<RecordedEvent> RecordedBackend::Named(std::string_view name) const {
  std::vector<RecordedEvent> named = events;
  std::erase_if(named, [name](const RecordedEvent& event) { return event.name != name; });
  return named;
}

bool RecordedBackend::Has(std::string_view name, std::string_view parameter, const AnalyticsValue& value) const {
  // Compares the last value of the parameter in each event, so an earlier value that was
  // overridden does not match.
  return std::ranges::any_of(Named(name),
                             [&](const RecordedEvent& event) { return event.Parameter(parameter) == value; });
}

void RecordedBackend::AfterStartUp(std::function<void()> completion) {
  // While the start-up is held, the task posts itself again and looks at the flag anew at its next
  // delivery. Clearing the flag is therefore enough to let it end.
  _completions.Post([this, completion] { holdsStartUp ? AfterStartUp(completion) : completion(); });
}

void RecordedAppAnalytics::CheckDependencies(std::function<void(bool allAvailable)> completion) {
  // isAvailable is read on delivery, so a test can still change it after the call.
  AfterStartUp([this, completion] { completion(isAvailable); });
}

void RecordedAppAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
  events.push_back({std::string(name), parameters});
}

void RecordedAppAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  userProperties[std::string(name)] = value;
}

void RecordedAppAnalytics::SetCurrentScreen(std::string_view screen, std::string_view /*screenClass*/) {
  screens.emplace_back(screen);
}

void RecordedSocialAnalytics::Initialize(std::function<void()> completion) {
  AfterStartUp([this, completion] {
    // Set ahead of the completion, which may ask IsInitialized(). The completion runs even when
    // the service is unavailable.
    _isInitialized = isAvailable;
    completion();
  });
}

void RecordedSocialAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
  events.push_back({std::string(name), parameters});
}

}  // namespace coloring
