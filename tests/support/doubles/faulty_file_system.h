// The real disk, on which a test can make operations fail. A failed write leaves half of its bytes behind.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <system_error>

#include "platform/desktop/posix_file_system.h"

namespace coloring {

enum class FileOperation { Status, Read, Write, Rename, SyncFolder, Remove, List, MakeFolder };

class FaultyFileSystem : public PosixFileSystem {
 public:
  // Called on the operation's thread, ahead of it, so it may also hold a background write up. A rename is known by the
  // path it renames to.
  using Rule = std::function<bool(FileOperation operation, const std::string& path)>;

  using PosixFileSystem::PosixFileSystem;

  // Each replaces the rule before it and starts the counts anew. The first operation from now is number 1, and only
  // those that change the disk are numbered.
  void FailChange(int number);
  void FailChangesFrom(int number);  // As when the power goes.
  void FailWhen(Rule rule);
  void StopFailing() { FailWhen({}); }

  // What a failed operation gives from now on: by default, a full disk for a write and an I/O error for the others.
  void FailWith(std::errc error) { _error = static_cast<int>(error); }

  // Files get this time instead of the real one, so that they compare with a simulated clock.
  void DateWritesAt(std::int64_t unixMicroseconds) { _writeTime = unixMicroseconds; }

  int ChangeCount() const;
  int FailureCount() const;

  FileResult<FileStatus> Status(const std::string& path) override;
  FileResult<Bytes> Read(const std::string& path) override;
  std::error_code Write(const std::string& path, ByteView bytes) override;
  std::error_code Rename(const std::string& from, const std::string& to) override;
  std::error_code SyncFolder(const std::string& path) override;
  std::error_code Remove(const std::string& path) override;
  FileResult<std::vector<FolderEntry>> List(const std::string& path) override;
  std::error_code MakeFolder(const std::string& path) override;

 private:
  struct Plan {
    Rule rule;
    int firstFailingChange = 0;
    int lastFailingChange = 0;
    int changeCount = 0;
    int failureCount = 0;
  };

  void Follow(Plan plan);
  bool Fails(FileOperation operation, const std::string& path);
  std::error_code Failure(std::errc byDefault) const;
  std::error_code IoError() const;

  mutable std::mutex _mutex;
  Plan _plan;
  std::atomic<std::int64_t> _writeTime = 0;
  std::atomic<int> _error = 0;
};

}  // namespace coloring
