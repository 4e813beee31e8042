/*
 * Looks up primitive types and works out the byte size of arrays, with checks that let callers
 * pass in numbers straight from a stream.
 */
#include "foundation/io/nrbf/format.h"

#include <algorithm>

namespace coloring::nrbf {

const PrimitiveInfo& InfoOf(PrimitiveType type) {
  const auto* const info = std::ranges::find(kPrimitives, type, &PrimitiveInfo::type);
  if (info == kPrimitives.end()) throw CorruptData("Unknown primitive type");
  return *info;
}

std::size_t ArrayByteSize(std::span<const int> lengths, std::size_t elementSize, std::size_t limit) {
  if (std::ranges::any_of(lengths, [](int length) { return length < 0; })) throw CorruptData("Negative array length");
  // Comes after the negative check, so {0, -1} still throws, and before the division below, which
  // a zero length would break.
  if (std::ranges::count(lengths, 0) > 0) return 0;
  std::size_t size = elementSize;
  for (const int length : lengths) {
    // Dividing the limit avoids an overflow in the product. With elements of 4 bytes and a limit
    // of 10, a length of 2 passes (4 <= 5) and a length of 3 throws (4 > 3).
    if (size > limit / static_cast<std::size_t>(length)) throw CorruptData("An array is longer than its data");
    size *= static_cast<std::size_t>(length);
  }
  return size;
}

}  // namespace coloring::nrbf
