// A fuzz target feeds one input to a reader. It may be refused as CorruptData; anything else that goes wrong is a find.
#pragma once

#include <cstdlib>

#include "engine/core/bytes.h"
#include "foundation/io/corrupt_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace coloring {

inline void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace coloring
