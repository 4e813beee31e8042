/*
 * Finds and reads files below a root folder that is set once per run before use. Read and List
 * both go through Locate, so they share its path check and its tolerance for case.
 */
#include "engine/core/resources.h"

#include <strings.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/per_run.h"

namespace coloring {
namespace {

namespace fs = std::filesystem;

PerRun<fs::path> root;

// An absolute path would replace the root when joined to it, and a ".." could climb out of it.
bool StaysInside(const fs::path& path) { return path.is_relative() && std::ranges::count(path, "..") == 0; }

}  // namespace

void Resources::SetRoot(std::string folder) { *root = std::move(folder); }

std::optional<std::string> Resources::Locate(std::string_view path) {
  if (!StaysInside(path)) return std::nullopt;
  const fs::path wanted = *root / path;
  std::error_code error;
  if (fs::exists(wanted, error)) return wanted;
  // Only the last part of the path is matched without case; its folder must be spelled exactly. If
  // the folder can't be opened, the loop has no entries.
  for (const fs::directory_entry& entry : fs::directory_iterator(wanted.parent_path(), error)) {
    if (strcasecmp(entry.path().filename().c_str(), wanted.filename().c_str()) == 0) return entry.path();
  }
  return std::nullopt;
}

std::optional<Bytes> Resources::Read(std::string_view path) {
  const std::optional<std::string> located = Locate(path);
  if (!located) return std::nullopt;
  std::error_code error;
  const std::uintmax_t size = fs::file_size(*located, error);
  if (error) return std::nullopt;
  Bytes bytes(size);
  std::ifstream file(*located, std::ios::binary);
  // A file that yields fewer bytes than its size counts as a failure, not as a partial result.
  if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

std::vector<std::string> Resources::List(std::string_view folder) {
  std::vector<std::string> paths;
  const std::optional<std::string> located = Locate(folder);
  if (!located) return paths;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(*located, error)) {
    if (entry.is_regular_file(error)) paths.push_back(entry.path().lexically_relative(*root));
  }
  // Directory iteration has no specified order.
  std::ranges::sort(paths);
  return paths;
}

}  // namespace coloring
