// The file operations on the real disk.
#pragma once

#include "platform/file_system.h"

namespace coloring {

// Paths are passed to the system as given, without putting the data folder in front. Callers build
// them from DataFolder() or InternalFolder(); a relative path would start at the working
// directory.
class PosixFileSystem : public FileSystem {
 public:
  // Makes the folders if they are missing. Throws HostError.
  explicit PosixFileSystem(const std::string& dataFolder);

  std::string DataFolder() const override { return _dataFolder; }
  std::string InternalFolder() const override { return _dataFolder + "/internal"; }

  FileResult<FileStatus> Status(const std::string& path) override;
  FileResult<Bytes> Read(const std::string& path) override;
  // Success means that the content was also synced, where the file system can do that.
  std::error_code Write(const std::string& path, ByteView bytes) override;
  // Replaces an existing file at the target in one step.
  std::error_code Rename(const std::string& from, const std::string& to) override;
  std::error_code SyncFolder(const std::string& path) override;
  std::error_code Remove(const std::string& path) override;
  FileResult<std::vector<FolderEntry>> List(const std::string& path) override;
  std::error_code MakeFolder(const std::string& path) override;

 private:
  std::string _dataFolder;
};

}  // namespace coloring
