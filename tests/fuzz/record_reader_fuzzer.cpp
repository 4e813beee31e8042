#include "foundation/io/nrbf/stream.h"
#include "fuzz.h"

using namespace coloring;

// Reads a stream, and what it holds as the list that a record may expect.
int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const nrbf::Value root = nrbf::Read({data, size});
    for (const nrbf::Member& member : root.AsRecord().members) member.value.AsList();
  } catch (const CorruptData&) {
  }
  return 0;
}
