// The options of a program: "--name value", "--name=value", or just "--name".
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace coloring {

struct Option {
  std::string_view name;
  std::string_view valueName;  // Empty for an option without a value.
  std::string_view description;
  std::function<void(const std::string& value)> apply;
};

// The arguments are those after the program's name. Throws HostError.
void ApplyOptions(std::span<const char* const> arguments, const std::vector<Option>& options);

// One line for each.
std::string DescribeOptions(const std::vector<Option>& options);

// "1080x1920". Throws HostError for anything but a portrait screen of a size that the app can draw.
glm::ivec2 ParseScreenSize(std::string_view text);

}  // namespace coloring
