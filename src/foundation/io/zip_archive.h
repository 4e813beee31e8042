// Reads a zip archive that nobody vouches for.
#pragma once

#include <string>
#include <vector>

#include "engine/core/bytes.h"
#include "foundation/io/compressor.h"

namespace coloring {

struct ZipEntry {
  std::string path;  // Relative, with "/" between its parts and at the end of a folder, and without "..".
  Bytes content;

  bool IsFolder() const { return path.ends_with('/'); }
};

// Throws CorruptData for an archive that is damaged, holds more than maxSize bytes, or has an entry that would land
// outside the folder it is extracted into.
std::vector<ZipEntry> ReadZipArchive(ByteView archive, std::size_t maxSize = kMaxDecompressedSize);

}  // namespace coloring
