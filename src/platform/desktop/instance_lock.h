// Keeps a second instance of the app away from a data folder. The system lifts it however the process ends.
#pragma once

#include "platform/desktop/file_descriptor.h"
#include "platform/file_system.h"

namespace coloring {

class InstanceLock {
 public:
  // Throws HostError.
  explicit InstanceLock(const FileSystem& files);

 private:
  FileDescriptor _file;
};

}  // namespace coloring
