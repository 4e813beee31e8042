/*
 * Looks up each argument in a table of options and calls the match's apply at once, in the order
 * given. Bad input throws, and by then the options before it have already taken effect. The same
 * table supplies the descriptive lines.
 */
#include "platform/desktop/command_line.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "platform/desktop/host_error.h"

namespace coloring {
namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 4096;

// Zero if it is none.
int ParseSide(std::string_view text) {
  int side = 0;
  const char* end = std::from_chars(text.begin(), text.end(), side).ptr;
  // Text left after the digits, as in "1080px", gives zero. So does a number too large for an int,
  // because from_chars then leaves side as it was.
  return end == text.end() && side >= kSmallestSide && side <= kLargestSide ? side : 0;
}

}  // namespace

void ApplyOptions(std::span<const char* const> arguments, const std::vector<Option>& options) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // Without a '=' the name is the whole argument, which is how the comparison below tells the
    // two forms apart.
    const std::string_view name = argument.substr(0, argument.find('='));
    const auto option = std::ranges::find(options, name, &Option::name);
    if (option == options.end()) throw HostError(fmt::format("unknown option '{}' (see --help)", argument));

    const bool takesValue = !option->valueName.empty();
    std::string value;
    if (name != argument) {
      if (!takesValue) throw HostError(fmt::format("{} takes no value", name));
      value = argument.substr(name.size() + 1);
    } else if (takesValue && i + 1 < arguments.size()) {
      // Stepping i here keeps the loop from reading the value as an option of its own.
      value = arguments[++i];
    }
    if (takesValue && value.empty()) throw HostError(fmt::format("{} needs a value: {}", name, option->valueName));
    option->apply(value);
  }
}

std::string DescribeOptions(const std::vector<Option>& options) {
  std::string lines;
  for (const Option& option : options) {
    lines += fmt::format("  {:<27}{}\n", fmt::format("{} {}", option.name, option.valueName), option.description);
  }
  return lines;
}

glm::ivec2 ParseScreenSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  if (cross != std::string_view::npos) {
    const glm::ivec2 size{ParseSide(text.substr(0, cross)), ParseSide(text.substr(cross + 1))};
    // A square passes, while 1920x1080 is refused for being wider than high.
    if (size.x > 0 && size.y >= size.x) return size;
  }
  throw HostError(fmt::format("'{}' is not a portrait size like 1080x1920, with sides from {} to {}", text,
                              kSmallestSide, kLargestSide));
}

}  // namespace coloring
