// Small operations on texts. Letter case and white space are those of ASCII.
#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace coloring {

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);

// Empty fields are kept, so there is always one more field than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> fields, std::string_view separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// One or more of 0 to 9, and nothing else.
bool IsDigits(std::string_view text);

// Nothing unless the whole text, but for white space around it, is a decimal number that fits.
template <class Number = int>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace coloring
