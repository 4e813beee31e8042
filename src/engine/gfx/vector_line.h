// A continuous line through a list of points in the node's own space.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/graphic.h"
#include "engine/gfx/stroke.h"

namespace coloring {

// Lines may share one list; whoever holds it may change it.
using PointList = std::shared_ptr<std::vector<glm::vec2>>;

// That many points, all at the origin.
inline PointList MakePointList(std::size_t count) { return std::make_shared<std::vector<glm::vec2>>(count); }

// Shows nothing until Draw is called, and from then on the points and settings as they were at the last Draw. Only the
// colour, and what the node decides, take effect at once.
class VectorLine : public Graphic {
 public:
  struct Config {
    PointList points;
    float width = 1;
    Joins joins = Joins::Fill;
  };

  explicit VectorLine(Config config);

  // Names an end cap for the rest of the run. See StrokeStyle for the textures; either may be null.
  static void RegisterEndCap(std::string name, TexturePtr lineTexture, TexturePtr capTexture);

  const PointList& Points() const { return _points; }

  float Width() const { return _style.width; }
  void SetWidth(float width) { _style.width = width; }
  void SetMaxWeldDistance(float distance) { _style.maxWeldDistance = distance; }
  const TexturePtr& GetTexture() const { return _style.texture; }
  void SetTexture(TexturePtr texture) { _style.texture = std::move(texture); }

  // Brings the cap's line texture with it. An empty or unknown name takes the caps off and leaves the texture.
  void SetEndCap(std::string_view name);

  // Makes two lines in the same space look like one: `next` starts where this one ends, heading in `direction`, and the
  // texture runs on. Both of these draw this line again.
  void ContinueIn(VectorLine& next, glm::vec2 direction);
  void Discontinue();

  // Lines that are drawn one after another with the same points and settings share one mesh.
  void Draw();

  const MeshPtr& GetMesh(float /*pixelsPerUnit*/) override { return _drawn; }
  Rect Extent() const override { return _drawn ? _drawn->bounds : Rect{}; }

 private:
  std::span<const glm::vec2> DrawnPoints() const;

  PointList _points;
  StrokeStyle _style;
  MeshPtr _drawn;
};

}  // namespace coloring
