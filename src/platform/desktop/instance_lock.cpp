/*
 * Holds an exclusive flock on a file in the internal folder until the descriptor closes with this
 * object.
 */
#include "platform/desktop/instance_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include "platform/desktop/host_error.h"

namespace coloring {

InstanceLock::InstanceLock(const FileSystem& files) : _file(files.InternalFolder() + "/lock", O_RDWR | O_CREAT) {
  // LOCK_NB makes a lock held elsewhere fail at once instead of waiting. If opening failed, flock
  // is skipped and errno still tells why.
  if (_file && flock(_file.Get(), LOCK_EX | LOCK_NB) == 0) return;
  const std::error_code error = LastSystemError();
  if (error == std::errc::operation_would_block) {
    throw HostError(fmt::format("another instance is already running on the data folder {}", files.DataFolder()));
  }
  throw HostError(fmt::format("cannot write to the data folder {}: {}", files.DataFolder(), error.message()));
}

}  // namespace coloring
