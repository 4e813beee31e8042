/*
 * Flattens a JSON object into a map of texts and converts a text only when a getter asks for a
 * type. So 5 and "5" both read as the integer 5, and a missing key gives the same empty answer as
 * a text that does not fit.
 */
#include "platform/desktop/remote_values.h"

#include <nlohmann/json.hpp>
#include <strings.h>

#include <charconv>
#include <cmath>

namespace coloring {
namespace {

template <class Number>
std::optional<Number> ParseNumber(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  Number number{};
  const char* end = text->data() + text->size();
  const auto [stop, error] = std::from_chars(text->data(), end, number);
  // The whole text must be a number: "12" passes, "12px" does not, nor does "5.0" as an integer.
  // from_chars accepts "inf" and "nan" for a double, hence the check for finite values.
  return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

}  // namespace

std::optional<RemoteValues> ParseRemoteValues(std::string_view json) {
  const auto object = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  // Malformed JSON yields a discarded value, which is not an object either and so ends here.
  if (!object.is_object()) return std::nullopt;
  RemoteValues values;
  for (const auto& [key, value] : object.items()) {
    if (value.is_string()) values[key] = value.get<std::string>();
    if (value.is_number() || value.is_boolean()) values[key] = value.dump();
  }
  return values;
}

std::vector<std::string> RemoteValuesReader::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(_active.size());
  for (const auto& [key, value] : _active) keys.push_back(key);
  return keys;
}

std::optional<std::int64_t> RemoteValuesReader::GetInteger(std::string_view key) const {
  return ParseNumber<std::int64_t>(GetString(key));
}

std::optional<double> RemoteValuesReader::GetDouble(std::string_view key) const {
  return ParseNumber<double>(GetString(key));
}

std::optional<bool> RemoteValuesReader::GetBoolean(std::string_view key) const {
  // A missing key becomes an empty text, which matches neither list. "TRUE" and "1" are true,
  // "yes" is nothing.
  const std::string text = GetString(key).value_or("");
  if (strcasecmp(text.c_str(), "true") == 0 || text == "1") return true;
  if (strcasecmp(text.c_str(), "false") == 0 || text == "0") return false;
  return std::nullopt;
}

std::optional<std::string> RemoteValuesReader::GetString(std::string_view key) const {
  const auto value = _active.find(key);
  return value == _active.end() ? std::nullopt : std::optional(value->second);
}

}  // namespace coloring
