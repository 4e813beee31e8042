/*
 * Each overridden operation first asks Fails(), which counts it and consults the current plan, and
 * then either gives an error or goes on to the real disk. The plan and its counts share one mutex,
 * since operations may come from other threads than the test's. The chosen error and write time
 * are atomics outside the plan, so they outlast a change of it.
 */
#include "support/doubles/faulty_file_system.h"

#include <limits>

#include "support/temp_folder.h"

namespace coloring {
namespace {

using enum FileOperation;

bool ChangesTheDisk(FileOperation operation) { return operation != Status && operation != Read && operation != List; }

}  // namespace

void FaultyFileSystem::FailChange(int number) { Follow({.firstFailingChange = number, .lastFailingChange = number}); }

void FaultyFileSystem::FailChangesFrom(int number) {
  Follow({.firstFailingChange = number, .lastFailingChange = std::numeric_limits<int>::max()});
}

void FaultyFileSystem::FailWhen(Rule rule) { Follow({.rule = std::move(rule)}); }

// The counts are part of the plan, so replacing it whole also sets them back to 0.
void FaultyFileSystem::Follow(Plan plan) {
  const std::lock_guard lock(_mutex);
  _plan = std::move(plan);
}

int FaultyFileSystem::ChangeCount() const {
  const std::lock_guard lock(_mutex);
  return _plan.changeCount;
}

int FaultyFileSystem::FailureCount() const {
  const std::lock_guard lock(_mutex);
  return _plan.failureCount;
}

bool FaultyFileSystem::Fails(FileOperation operation, const std::string& path) {
  std::unique_lock lock(_mutex);
  bool fails = false;
  if (ChangesTheDisk(operation)) {
    // Numbers start at 1, so a plan with the default range of 0 to 0 fails nothing. After
    // FailChange(2), a write, a rename and a removal get 1, 2 and 3, and just the rename fails.
    const int number = ++_plan.changeCount;
    fails = number >= _plan.firstFailingChange && number <= _plan.lastFailingChange;
  }
  // The rule is copied and runs unlocked, because it may block for long or call ChangeCount(),
  // which would deadlock on the held mutex. Its answer replaces that of the range.
  if (const Rule rule = _plan.rule) {
    lock.unlock();
    fails = rule(operation, path);
    lock.lock();
  }
  if (fails) ++_plan.failureCount;
  return fails;
}

std::error_code FaultyFileSystem::Failure(std::errc byDefault) const {
  const int error = _error;
  // An _error of 0 means that the test has chosen none.
  return error == 0 ? std::make_error_code(byDefault) : std::make_error_code(static_cast<std::errc>(error));
}

std::error_code FaultyFileSystem::IoError() const { return Failure(std::errc::io_error); }

FileResult<FileStatus> FaultyFileSystem::Status(const std::string& path) {
  if (Fails(FileOperation::Status, path)) return {.error = IoError()};
  return PosixFileSystem::Status(path);
}

FileResult<Bytes> FaultyFileSystem::Read(const std::string& path) {
  if (Fails(FileOperation::Read, path)) return {.error = IoError()};
  return PosixFileSystem::Read(path);
}

std::error_code FaultyFileSystem::Write(const std::string& path, ByteView bytes) {
  if (Fails(FileOperation::Write, path)) {
    // Of 7 bytes, 3 are written. The result is ignored, as the caller gets the planned error
    // either way.
    PosixFileSystem::Write(path, bytes.first(bytes.size() / 2));
    return Failure(std::errc::no_space_on_device);
  }
  const std::error_code error = PosixFileSystem::Write(path, bytes);
  // A _writeTime of 0 keeps the real time.
  if (!error && _writeTime != 0) SetWriteTime(path, _writeTime);
  return error;
}

std::error_code FaultyFileSystem::Rename(const std::string& from, const std::string& to) {
  return Fails(FileOperation::Rename, to) ? IoError() : PosixFileSystem::Rename(from, to);
}

std::error_code FaultyFileSystem::SyncFolder(const std::string& path) {
  return Fails(FileOperation::SyncFolder, path) ? IoError() : PosixFileSystem::SyncFolder(path);
}

std::error_code FaultyFileSystem::Remove(const std::string& path) {
  return Fails(FileOperation::Remove, path) ? IoError() : PosixFileSystem::Remove(path);
}

FileResult<std::vector<FolderEntry>> FaultyFileSystem::List(const std::string& path) {
  if (Fails(FileOperation::List, path)) return {.error = IoError()};
  return PosixFileSystem::List(path);
}

std::error_code FaultyFileSystem::MakeFolder(const std::string& path) {
  return Fails(FileOperation::MakeFolder, path) ? IoError() : PosixFileSystem::MakeFolder(path);
}

}  // namespace coloring
