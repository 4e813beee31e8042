#include <filesystem>

#include "foundation/io/zip_archive.h"
#include "fuzz.h"

using namespace coloring;

// No accepted entry leaves the folder, and together they keep to the limit.
int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kLimit = 1 << 20;
  try {
    std::size_t total = 0;
    for (const ZipEntry& entry : ReadZipArchive({data, size}, kLimit)) {
      Require((std::filesystem::path("/target") / entry.path).lexically_normal().native().starts_with("/target/"));
      total += entry.content.size();
    }
    Require(total <= kLimit);
  } catch (const CorruptData&) {
  }
  return 0;
}
