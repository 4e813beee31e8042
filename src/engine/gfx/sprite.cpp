/*
 * Loads PNG pictures from the resources as textures, shared for as long as someone holds them, and
 * wraps them as sprites.
 */
#include "engine/gfx/sprite.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/resources.h"
#include "engine/gfx/image_codec.h"

namespace coloring {
namespace {

constexpr std::string_view kExtension = ".png";

PerRun<std::map<std::string, std::weak_ptr<Texture>>> loaded;

}  // namespace

TexturePtr LoadTexture(std::string_view path) {
  // A failed load leaves this entry empty, so the next call tries again.
  std::weak_ptr<Texture>& cached = (*loaded)[std::string(path)];
  if (TexturePtr texture = cached.lock()) return texture;

  const std::optional<Bytes> file = Resources::Read(std::string(path).append(kExtension));
  std::optional<Bitmap> bitmap = file ? DecodeImage(*file) : std::nullopt;
  if (!bitmap) {
    Log::Warning("The picture '{}' is missing or damaged", path);
    return nullptr;
  }
  TexturePtr texture = Texture::Create(std::move(*bitmap), {.mipmaps = true});
  cached = texture;
  return texture;
}

Sprite LoadSprite(std::string_view path) {
  TexturePtr texture = LoadTexture(path);
  if (!texture) return {};
  // "animals/cat" gives "cat"; without a slash, npos + 1 wraps to 0 and the whole path is the
  // name.
  return Sprite::Of(std::move(texture), std::string(path.substr(path.rfind('/') + 1)));
}

}  // namespace coloring
