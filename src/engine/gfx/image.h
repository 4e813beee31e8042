// A sprite stretched over the node's rectangle; without a sprite, a rectangle of plain colour.
#pragma once

#include "engine/gfx/graphic.h"
#include "engine/gfx/sprite.h"

namespace coloring {

class Image : public Graphic {
 public:
  struct Config {
    Sprite sprite;
    Color color = kWhite;
    bool preserveAspect = false;  // Fits the sprite in the rectangle, centred.
    bool raycastTarget = false;
  };

  Image() = default;
  explicit Image(Config config);

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite);

  // The sprite's texture; setting one shows all of it.
  const TexturePtr& GetTexture() const { return _sprite.texture; }
  void SetTexture(TexturePtr texture) { SetSprite(Sprite::Of(std::move(texture))); }

  // The part of the node's rectangle that is drawn.
  Rect DrawnRect() const;

  // Touches pass through where the sprite is more transparent than this.
  void SetLeastHitAlpha(float alpha) { _leastHitAlpha = alpha; }
  bool IsHitAt(glm::vec2 point) const override;

  const MeshPtr& GetMesh(float pixelsPerUnit) override;

 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  Sprite _sprite;
  bool _preserveAspect = false;
  float _leastHitAlpha = 0;
  glm::ivec2 _builtTextureSize{};
};

}  // namespace coloring
