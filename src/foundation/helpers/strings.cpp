/*
 * Byte-wise text operations that take no notice of the locale, so bytes outside ASCII pass through
 * unchanged. Trim returns a view into its argument, which must outlive the result.
 */
#include "foundation/helpers/strings.h"

#include <algorithm>

namespace coloring {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return "";
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // The first field exists from the start, so an empty text gives one empty field rather than
  // none.
  std::vector<std::string> fields(1);
  for (const char c : text) {
    if (c == separator) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

std::string Join(std::span<const std::string> fields, std::string_view separator) {
  std::string text;
  for (const std::string& field : fields) {
    // Compares addresses, not contents, so a later field equal to the first still gets its
    // separator.
    if (&field != fields.data()) text += separator;
    text += field;
  }
  return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match forever, so it skips the loop and the text comes back unchanged.
  // Replaced text is not searched again: "aaa" with "aa" to "a" gives "aa".
  for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

bool IsDigits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace coloring
