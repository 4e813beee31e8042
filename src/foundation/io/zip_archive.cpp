/*
 * Unpacks a whole zip archive from memory with libzip. Each entry has its name checked before its
 * content is read, and all entries draw on one size limit. The first problem throws, so a caller
 * gets every entry or none.
 */
#include "foundation/io/zip_archive.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/owned.h"
#include "foundation/helpers/strings.h"
#include "foundation/io/corrupt_data.h"

namespace coloring {
namespace {

using Archive = Owned<zip_t, zip_discard>;

constexpr const char* kDamaged = "The archive is damaged";

Archive Open(ByteView bytes) {
  // The 0 leaves the buffer with the caller: the bytes are not copied and must outlive the
  // archive.
  zip_source_t* const source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr);
  if (!archive) {
    zip_source_free(source);  // An open archive would have owned it.
    throw CorruptData(kDamaged);
  }
  return archive;
}

std::string SafePath(const char* name) {
  if (!name) throw CorruptData(kDamaged);
  // Backslashes are turned first, so that "a\..\b" is split like "a/../b" and refused. Only a
  // whole part counts: "a..b" passes.
  std::string path = ReplaceAll(name, "\\", "/");
  if (path.empty() || path.starts_with('/') || std::ranges::count(Split(path, '/'), "..") > 0) {
    throw CorruptData("The entry '" + path + "' would leave the target folder");
  }
  return path;
}

// Grows with what is really there, for the size that an entry declares may be a lie.
Bytes Extract(zip_t* archive, zip_uint64_t index, std::size_t maxSize) {
  const Owned<zip_file_t, zip_fclose> file(zip_fopen_index(archive, index, 0));
  if (!file) throw CorruptData(kDamaged);
  Bytes content;
  std::array<std::uint8_t, 16 << 10> chunk;
  // A count of 0 ends the entry; a negative one is a read error.
  while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
    if (count < 0) throw CorruptData(kDamaged);
    // The content never exceeds maxSize, so the subtraction cannot wrap. With a limit of 20000, a
    // first chunk of 16384 leaves 3616, and a second of 5000 throws.
    if (static_cast<std::size_t>(count) > maxSize - content.size()) throw CorruptData("The archive is too large");
    content.insert(content.end(), chunk.begin(), chunk.begin() + count);
  }
  return content;
}

}  // namespace

std::vector<ZipEntry> ReadZipArchive(ByteView archive, std::size_t maxSize) {
  const Archive zip = Open(archive);
  const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(zip.get(), 0));
  std::vector<ZipEntry> entries;
  for (zip_uint64_t index = 0; index < count; ++index) {
    ZipEntry entry{SafePath(zip_get_name(zip.get(), index, 0))};
    entry.content = Extract(zip.get(), index, maxSize);
    // What this entry used is gone for those that follow.
    maxSize -= entry.content.size();
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace coloring
