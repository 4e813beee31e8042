// The read-only files that come with the app, by their path below the resource folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bytes.h"

namespace coloring {

class Resources {
 public:
  static void SetRoot(std::string folder);

  // The full path of a file or folder. When no file name matches exactly, one that differs only in case does.
  // Nothing for a path that is missing or would leave the resource folder.
  static std::optional<std::string> Locate(std::string_view path);

  static std::optional<Bytes> Read(std::string_view path);

  // The resource paths of the files in and below a folder, sorted.
  static std::vector<std::string> List(std::string_view folder);
};

}  // namespace coloring
