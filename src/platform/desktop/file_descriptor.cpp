/*
 * Moves whole buffers through one system descriptor, going on after partial transfers and retrying
 * calls that a signal interrupted. Failures come back as codes taken from errno, so a caller that
 * finds the object false must ask LastSystemError() before another system call overwrites it.
 */
#include "platform/desktop/file_descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace coloring {

std::error_code LastSystemError() { return {errno, std::generic_category()}; }

FileDescriptor::FileDescriptor(const std::string& path, int flags)
    : _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}

FileDescriptor::~FileDescriptor() {
  if (*this) close(_descriptor);
}

std::error_code FileDescriptor::ReadAll(Bytes& bytes) const {
  struct stat status {};
  if (fstat(_descriptor, &status) != 0) return LastSystemError();
  if (S_ISDIR(status.st_mode)) return std::make_error_code(std::errc::is_a_directory);

  // The size is an upper limit. If the file shrinks meanwhile, read returns 0 early and the buffer
  // is cut to what arrived; what is appended meanwhile is not read.
  bytes.resize(static_cast<std::size_t>(status.st_size));
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t count = read(_descriptor, bytes.data() + filled, bytes.size() - filled);
    if (count == 0) break;
    if (count > 0) {
      filled += static_cast<std::size_t>(count);
    } else if (errno != EINTR) {
      return LastSystemError();
    }
  }
  bytes.resize(filled);
  return {};
}

std::error_code FileDescriptor::WriteAll(ByteView bytes) const {
  while (!bytes.empty()) {
    const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
    if (count >= 0) {
      // A write may take only part: of 10 bytes with 4 taken, the next round offers the remaining
      // 6.
      bytes = bytes.subspan(static_cast<std::size_t>(count));
    } else if (errno != EINTR) {
      return LastSystemError();
    }
  }
  return {};
}

std::error_code FileDescriptor::Sync() const {
  // Some file systems cannot sync a folder, or anything: there is nothing more to be done on those.
  return fsync(_descriptor) == 0 || errno == EINVAL ? std::error_code() : LastSystemError();
}

}  // namespace coloring
