/*
 * Carries out file operations with POSIX calls and std::filesystem, and returns failures as error
 * codes; only the constructor throws. To replace a file without a moment in which it is
 * incomplete, the calls go in order: Write under another name, Rename over the old one, then
 * SyncFolder to make the new name durable.
 */
#include "platform/desktop/posix_file_system.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/desktop/file_descriptor.h"
#include "platform/desktop/host_error.h"

namespace coloring {
namespace {

namespace fs = std::filesystem;

void MakeWritableFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  // create_directories also succeeds on a folder that exists but is closed to this user, so the
  // permissions are tested separately.
  if (!error && access(path.c_str(), R_OK | W_OK | X_OK) != 0) error = LastSystemError();
  if (error) throw HostError(fmt::format("cannot write to the data folder {}: {}", path, error.message()));
}

}  // namespace

PosixFileSystem::PosixFileSystem(const std::string& dataFolder) {
  MakeWritableFolder(dataFolder);
  // canonical needs an existing folder, so it follows the creation. The absolute result stays
  // valid if the working directory changes, and InternalFolder() below builds on it.
  _dataFolder = fs::canonical(dataFolder);
  MakeWritableFolder(PosixFileSystem::InternalFolder());
}

FileResult<FileStatus> PosixFileSystem::Status(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    // A missing path is no error, nor is one that leads through a plain file: the status then
    // keeps its default value.
    return {.error = errno == ENOENT || errno == ENOTDIR ? std::error_code() : LastSystemError()};
  }
  // The time is in microseconds: 1 s and 500'000'000 ns give 1'500'000.
  return {{.kind = S_ISDIR(status.st_mode) ? FileKind::Folder : FileKind::File,
           .lastWriteTime = status.st_mtim.tv_sec * std::int64_t{1'000'000} + status.st_mtim.tv_nsec / 1000}};
}

FileResult<Bytes> PosixFileSystem::Read(const std::string& path) {
  FileResult<Bytes> result;
  const FileDescriptor file(path, O_RDONLY);
  result.error = file ? file.ReadAll(result.value) : LastSystemError();
  return result;
}

std::error_code PosixFileSystem::Write(const std::string& path, ByteView bytes) {
  // Opening already empties an existing file, so a failure after this leaves it empty or partly
  // written.
  const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file) return LastSystemError();
  const std::error_code error = file.WriteAll(bytes);
  return error ? error : file.Sync();
}

std::error_code PosixFileSystem::Rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : LastSystemError();
}

std::error_code PosixFileSystem::SyncFolder(const std::string& path) {
  const FileDescriptor folder(path, O_RDONLY | O_DIRECTORY);
  return folder ? folder.Sync() : LastSystemError();
}

std::error_code PosixFileSystem::Remove(const std::string& path) {
  return unlink(path.c_str()) == 0 || errno == ENOENT ? std::error_code() : LastSystemError();
}

FileResult<std::vector<FolderEntry>> PosixFileSystem::List(const std::string& path) {
  FileResult<std::vector<FolderEntry>> result;
  // An error ends the loop and is returned along with the entries found so far.
  for (fs::directory_iterator entry(path, result.error); !result.error && entry != fs::directory_iterator();
       entry.increment(result.error)) {
    // An entry that cannot be examined, such as a link to nowhere, is listed as a file and does
    // not stop the listing.
    std::error_code ignored;
    result.value.push_back(
        {entry->path().filename(), entry->is_directory(ignored) ? FileKind::Folder : FileKind::File});
  }
  std::ranges::sort(result.value, {}, &FolderEntry::name);
  return result;
}

std::error_code PosixFileSystem::MakeFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  return error;
}

}  // namespace coloring
