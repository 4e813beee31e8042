#include "foundation/io/compressor.h"
#include "fuzz.h"

using namespace coloring;

// Nothing unpacks to more than the limit, and any bytes survive being packed.
int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kLimit = 1 << 20;
  const Bytes input(data, data + size);
  Require(DecompressExactly(Compress(input, static_cast<int>(size % 11)), size) == input);
  try {
    Require(Decompress(input, kLimit).size() <= kLimit);
  } catch (const CorruptData&) {
  }
  return 0;
}
