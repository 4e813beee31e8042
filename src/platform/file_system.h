// The primitive file operations under the app's file gateway. Each is one step that a test can make fail.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/service.h"

namespace coloring {

// A value that counts only when there is no error.
template <class T>
struct FileResult {
  T value{};
  std::error_code error;
};

enum class FileKind { Missing, File, Folder };

struct FileStatus {
  FileKind kind = FileKind::Missing;
  std::int64_t lastWriteTime = 0;  // Microseconds since 1970-01-01 00:00 UTC.
};

struct FolderEntry {
  std::string name;
  FileKind kind = FileKind::File;
};

// Paths are full paths. Every operation may be called from any thread, but Get() only from the main one: hand the
// reference to the worker. Errors compare equal to std::errc values.
class FileSystem : public Service<FileSystem> {
 public:
  // Where the user's files go. It exists, has no "/" at its end, and outlives the run.
  virtual std::string DataFolder() const = 0;

  // For the app's own files, which are no part of the user's data. It exists too.
  virtual std::string InternalFolder() const = 0;

  // That nothing is there is no error.
  virtual FileResult<FileStatus> Status(const std::string& path) = 0;

  virtual FileResult<Bytes> Read(const std::string& path) = 0;

  // Creates or empties the file, fills it and syncs it. A failure may leave a part of the bytes behind.
  virtual std::error_code Write(const std::string& path, ByteView bytes) = 0;

  // Replaces a file at `to` in one step.
  virtual std::error_code Rename(const std::string& from, const std::string& to) = 0;

  // Writes beside the file and renames that over it, so that it is never half written, then syncs the folder, so that
  // the new content survives a power cut. A failure leaves the old file, and nothing beside it. The change is made once
  // the rename is, so a failed sync is only logged. The one way of writing aside: everything else builds on it.
  std::error_code Replace(const std::string& path, ByteView bytes);

  // What lies beside a file while Replace writes it.
  static constexpr std::string_view kUnfinishedSuffix = "_tmp";

  // Makes the renames and removals in a folder survive a power cut.
  virtual std::error_code SyncFolder(const std::string& path) = 0;

  // Syncs the folder that holds the file, after a change that is made and cannot be taken back: so a failure is no
  // failure of the change, and is only logged.
  void SyncFolderOf(const std::string& path);

  // Removes a file. That it is missing is no error.
  virtual std::error_code Remove(const std::string& path) = 0;

  // What lies directly in a folder, sorted by name.
  virtual FileResult<std::vector<FolderEntry>> List(const std::string& path) = 0;

  // With its missing parents. That it exists is no error.
  virtual std::error_code MakeFolder(const std::string& path) = 0;

  // The same, and syncs the folder above each one that it makes, or a power cut could take the new folder with all that
  // is later put and synced in it. A failed sync is returned, though the folder is made.
  std::error_code MakeLastingFolder(const std::string& path);
};

}  // namespace coloring
