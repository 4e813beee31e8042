#include "engine/gfx/image_codec.h"
#include "fuzz.h"

using namespace coloring;

// Whatever is decoded is a valid bitmap of the size that the header gave.
int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const std::optional<Bitmap> bitmap = DecodeImage({data, size})) {
    Require(bitmap->IsValid());
    Require(ImageSize({data, size}) == bitmap->size);
  }
  return 0;
}
