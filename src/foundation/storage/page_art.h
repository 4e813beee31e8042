// The line art of pages: built-in pages among the resources, created mandalas in the data folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/gfx/bitmap.h"

namespace coloring {

// The still encoded file, which any thread can decode. A page that is no longer offered is found too, for the sake of
// the drawings that were made of it.
std::optional<Bytes> ReadBuiltInArt(std::string_view pageName);

// By page name, or by path without extension. A built-in page is Alpha8; a damaged file of the user's is deleted.
std::optional<Bitmap> LoadPageArt(std::string_view nameOrPath);
std::optional<Bitmap> LoadArtFromDataFolder(std::string_view path, TextureFormat format);

}  // namespace coloring
