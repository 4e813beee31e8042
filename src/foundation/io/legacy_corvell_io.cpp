/*
 * Reads and decodes a whole file, and turns a std::runtime_error into an empty result. A
 * std::system_error from the disk is one too, so a missing file also gives nothing.
 */
#include "foundation/io/legacy_corvell_io.h"

#include "foundation/io/disk.h"

namespace coloring::legacy {

std::optional<RawTexture> CorvellIO::GetBinaryTexture(std::string_view path) {
  try {
    return RawTexture::FromMembers(nrbf::Read(disk::Read(FullPath(path))).AsRecord(RawTexture::kLegacyClassName));
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

}  // namespace coloring::legacy
