#include "foundation/io/raw_texture.h"
#include "fuzz.h"

using namespace coloring;

// Whatever is accepted is a valid bitmap, and survives being written again.
int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RawTexture texture;
  try {
    texture = RawTexture::FromFile({data, size});
  } catch (const CorruptData&) {
    return 0;
  }
  Require(texture.ToBitmap().IsValid());
  Require(RawTexture::FromFile(texture.ToFile(1)) == texture);
  return 0;
}
