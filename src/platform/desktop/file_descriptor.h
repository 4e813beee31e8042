// An open file of the operating system, closed with its owner.
#pragma once

#include <string>
#include <system_error>

#include "engine/core/bytes.h"

namespace coloring {

// What the last failed system call of this thread reported.
std::error_code LastSystemError();

class FileDescriptor {
 public:
  // With the flags of open(2). Programs that the app starts do not inherit it.
  FileDescriptor(const std::string& path, int flags);
  ~FileDescriptor();
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  explicit operator bool() const { return _descriptor >= 0; }
  int Get() const { return _descriptor; }

  std::error_code ReadAll(Bytes& bytes) const;
  std::error_code WriteAll(ByteView bytes) const;
  std::error_code Sync() const;

 private:
  int _descriptor;
};

}  // namespace coloring
