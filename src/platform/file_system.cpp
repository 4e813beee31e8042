/*
 * Builds lasting changes from the primitive operations, by syncing a folder after a change in it.
 */
#include "platform/file_system.h"

#include "engine/core/log.h"

namespace coloring {
namespace {

std::string ParentOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // "/a/b" gives "/a", "/a" gives "/", and "a" gives ".".
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::error_code FileSystem::Replace(const std::string& path, ByteView bytes) {
  const std::string unfinished = path + std::string(kUnfinishedSuffix);
  std::error_code error = Write(unfinished, bytes);
  if (!error) error = Rename(unfinished, path);
  if (error) {
    // The result of the removal is ignored, so that the caller gets the error that stopped the
    // replacement.
    Remove(unfinished);
    return error;
  }
  SyncFolderOf(path);
  return {};
}

void FileSystem::SyncFolderOf(const std::string& path) {
  if (const std::error_code error = SyncFolder(ParentOf(path))) {
    Log::Warning("Could not sync the folder of {}: {}", path, error.message());
  }
}

std::error_code FileSystem::MakeLastingFolder(const std::string& path) {
  // With its slash left on, "/a/b/" would have "/a/b" as its parent.
  std::string folder = path;
  while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
  const auto [status, error] = Status(folder);
  if (error || status.kind == FileKind::Folder) return error;

  const std::string parent = ParentOf(folder);
  // "/" and "." are their own parents, which ends the recursion.
  if (parent != folder) {
    if (const std::error_code parentError = MakeLastingFolder(parent)) return parentError;
  }
  if (const std::error_code makeError = MakeFolder(folder)) return makeError;
  return SyncFolder(parent);
}

}  // namespace coloring
