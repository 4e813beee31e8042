// A file of lines that never grows past a limit: when it is full it becomes path + ".old", in place of the one before.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace coloring {

class BoundedLogFile {
 public:
  BoundedLogFile(std::string path, std::size_t maxBytes) : _path(std::move(path)), _maxBytes(maxBytes) {}

  // Without a sync, so it is quick. A line that cannot be written whole is dropped.
  void Append(std::string line) const;

 private:
  std::string _path;
  std::size_t _maxBytes;
};

}  // namespace coloring
