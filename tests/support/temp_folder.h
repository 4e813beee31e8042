// A fresh folder that is removed, with all that is in it, when its owner ends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace coloring {

// Dates a file, given by its full path.
void SetWriteTime(const std::string& path, std::int64_t unixMicroseconds);

// Paths are relative to the folder. A failure throws.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return _path; }
  std::string Path(std::string_view path) const { return _path + "/" + std::string(path); }

  bool Has(std::string_view path) const;
  std::string Read(std::string_view path) const;
  void Write(std::string_view path, std::string_view content) const;  // Makes the missing folders.

  // Every file in and below a folder, by its path from there, sorted.
  std::vector<std::string> Files(std::string_view folder = {}) const;

 private:
  std::string _path;
};

}  // namespace coloring
