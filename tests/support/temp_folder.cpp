/*
 * Makes a uniquely named folder under the system's temporary one and does the file work in it. The
 * constructor fixes the root path, the other methods join their paths to it, and the destructor
 * deletes the tree. Dating a file stands apart and needs no folder object.
 */
#include "support/temp_folder.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace coloring {

namespace fs = std::filesystem;

void SetWriteTime(const std::string& path, std::int64_t unixMicroseconds) {
  const std::chrono::sys_time<std::chrono::microseconds> time{std::chrono::microseconds(unixMicroseconds)};
  // The file clock's epoch need not be 1970, so the time has to be converted rather than passed as
  // it is.
  std::filesystem::last_write_time(path, std::chrono::file_clock::from_sys(time));
}

TempFolder::TempFolder() : _path(fs::canonical(fs::temp_directory_path()) / "coloring-XXXXXX") {
  // mkdtemp replaces the six X's inside the string itself, so _path holds the real name from here
  // on.
  if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot make " + _path);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // With an error code a failed removal is dropped; an exception leaving a destructor would end
  // the program.
  fs::remove_all(_path, ignored);
}

bool TempFolder::Has(std::string_view path) const { return fs::exists(Path(path)); }

std::string TempFolder::Read(std::string_view path) const {
  // A missing file already throws here, from file_size.
  std::string content(fs::file_size(Path(path)), '\0');
  std::ifstream file(Path(path), std::ios::binary);
  if (!file.read(content.data(), std::ssize(content))) throw std::runtime_error("Cannot read " + Path(path));
  return content;
}

void TempFolder::Write(std::string_view path, std::string_view content) const {
  fs::create_directories(fs::path(Path(path)).parent_path());
  std::ofstream file(Path(path), std::ios::binary);
  // Flushing brings a failed write to light here; the stream's destructor would swallow it.
  if (!(file << content << std::flush)) throw std::runtime_error("Cannot write " + Path(path));
}

std::vector<std::string> TempFolder::Files(std::string_view folder) const {
  std::vector<std::string> files;
  // The iterator would throw for a missing folder, which counts as one without files.
  if (!Has(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Path(folder))) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(Path(folder)));
  }
  std::ranges::sort(files);
  return files;
}

}  // namespace coloring
