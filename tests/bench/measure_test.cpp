#include "measure.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/bytes.h"
#include "support/temp_folder.h"

namespace coloring {
namespace {

// Below the size at which the C library maps a block of its own, so that every one comes from the heap.
constexpr std::size_t kBlockBytes = 64 << 10;
constexpr int kBlocksPerMegabyte = (1 << 20) / kBlockBytes;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kHasTheCLibrarysHeap = false;  // A sanitizer's allocator holds freed blocks back on purpose.
#else
constexpr bool kHasTheCLibrarysHeap = true;
#endif

TEST(HeldMemory, CountsWhatIsKeptAndNotWhatTheHeapKeepsForReuse) {
  if (!kHasTheCLibrarysHeap) GTEST_SKIP() << "Freed blocks are not given back under a sanitizer";
  constexpr int kMegabytes = 64;
  const double before = HeldMegabytes();
  std::vector<std::unique_ptr<Bytes>> blocks;
  for (int block = 0; block < 2 * kMegabytes * kBlocksPerMegabyte; ++block) {
    blocks.push_back(std::make_unique<Bytes>(kBlockBytes, std::uint8_t{1}));
  }
  // Every other one is freed. The heap cannot shrink past the ones kept, so it keeps the holes and their pages.
  for (std::size_t block = 0; block < blocks.size(); block += 2) blocks[block].reset();

  // Less the part page at each end of a hole, which stays; counted, the holes would double the figure.
  EXPECT_NEAR(HeldMegabytes() - before, kMegabytes, kMegabytes / 8);
}

// As the code of a library is, when it is first run.
TEST(HeldMemory, LeavesOutTheFilesReadIntoMemory) {
  constexpr std::size_t kFileBytes = 32 << 20;
  const TempFolder folder;
  folder.Write("file", std::string(kFileBytes, 'x'));
  const int file = open(folder.Path("file").c_str(), O_RDONLY);
  ASSERT_NE(file, -1);
  void* mapped = mmap(nullptr, kFileBytes, PROT_READ, MAP_PRIVATE, file, 0);
  close(file);
  ASSERT_NE(mapped, MAP_FAILED);

  const double before = HeldMegabytes();
  const double residentBefore = ResidentMegabytes();
  const auto* bytes = static_cast<const volatile char*>(mapped);
  int sum = 0;
  for (std::size_t at = 0; at < kFileBytes; at += 4096) sum += bytes[at];
  EXPECT_GT(sum, 0);

  EXPECT_GT(ResidentMegabytes() - residentBefore, 16);  // The file is in memory.
  EXPECT_LT(HeldMegabytes() - before, 2);
  munmap(mapped, kFileBytes);
}

}  // namespace
}  // namespace coloring
