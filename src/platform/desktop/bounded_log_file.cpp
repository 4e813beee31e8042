/*
 * Moves a full file away before writing, then appends, and cuts the file back to its earlier size
 * if the write fails part way.
 */
#include "platform/desktop/bounded_log_file.h"

#include <fcntl.h>

#include <filesystem>

#include "platform/desktop/file_descriptor.h"

namespace coloring {

void BoundedLogFile::Append(std::string line) const {
  line += '\n';
  if (line.size() > _maxBytes) return;

  std::error_code error;
  std::uintmax_t size = std::filesystem::file_size(_path, error);
  // A file that is not there yet counts as empty.
  if (error) size = 0;
  if (size + line.size() > _maxBytes) {
    std::filesystem::rename(_path, _path + ".old", error);
    if (error) return;
    size = 0;
  }
  const FileDescriptor file(_path, O_WRONLY | O_CREAT | O_APPEND);
  if (file && file.WriteAll(AsBytes(line))) std::filesystem::resize_file(_path, size, error);
}

}  // namespace coloring
