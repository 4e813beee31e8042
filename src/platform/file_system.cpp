#include "platform/file_system.h"

#include "engine/core/log.h"

namespace coloring {

std::error_code FileSystem::Replace(const std::string& path, ByteView bytes) {
  const std::string unfinished = path + std::string(kUnfinishedSuffix);
  std::error_code error = Write(unfinished, bytes);
  if (!error) error = Rename(unfinished, path);
  if (error) {
    Remove(unfinished);
    return error;
  }
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  if (const std::error_code syncError = SyncFolder(folder)) {
    Log::Warning("Could not sync the folder of {}: {}", path, syncError.message());
  }
  return {};
}

}  // namespace coloring
