/*
 * Looks for line art among the resources first and in the data folder second, and decodes what it
 * finds.
 */
#include "foundation/storage/page_art.h"

#include <fmt/core.h>

#include "engine/core/resources.h"
#include "engine/gfx/image_codec.h"
#include "foundation/io/corvell_io.h"

namespace coloring {

std::optional<Bytes> ReadBuiltInArt(std::string_view pageName) {
  // The current folder comes first and wins if both hold the name: "cat" is tried as
  // ColoringPages/1024/cat.png, then as DeprecatedColoringPages/1024/cat.png.
  for (const char* folder : {"ColoringPages", "DeprecatedColoringPages"}) {
    if (std::optional<Bytes> file = Resources::Read(fmt::format("{}/1024/{}.png", folder, pageName))) return file;
  }
  return std::nullopt;
}

std::optional<Bitmap> LoadPageArt(std::string_view nameOrPath) {
  if (const std::optional<Bytes> file = ReadBuiltInArt(nameOrPath)) return DecodeImage(*file, TextureFormat::Alpha8);
  return LoadArtFromDataFolder(nameOrPath, TextureFormat::RGBA32);
}

std::optional<Bitmap> LoadArtFromDataFolder(std::string_view path, TextureFormat format) {
  return CorvellIO::ImportImageToBitmap(path, {.textureFormat = format, .deleteCorrupted = true});
}

}  // namespace coloring
