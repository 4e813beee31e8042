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
  void SetPoints(PointList points) { _points = std::move(points); }

  // The index of the last point that is drawn; the list's last unless set.
  int DrawEnd() const;
  void SetDrawEnd(int index) { _drawEnd = index; }

  float Width() const { return _style.width; }
  void SetWidth(float width) { _style.width = width; }
  Joins GetJoins() const { return _style.joins; }
  void SetJoins(Joins joins) { _style.joins = joins; }
  void SetMaxWeldDistance(float distance) { _style.maxWeldDistance = distance; }
  const TexturePtr& GetTexture() const { return _style.texture; }
  void SetTexture(TexturePtr texture) { _style.texture = std::move(texture); }
  void SetTextureScale(float scale) { _style.textureScale = scale; }

  // Brings the cap's line texture with it. An empty or unknown name takes the caps off and leaves the texture.
  const std::string& EndCap() const { return _endCap; }
  void SetEndCap(std::string_view name);

  // Write `segments` + 1 points into the list from `index` on, as far as the list goes; see spline.h.
  void MakeSpline(std::span<const glm::vec2> through, int segments, int index = 0);

  // Fills the whole list.
  void MakeEllipse(glm::vec2 origin, glm::vec2 radii);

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
  std::optional<int> _drawEnd;
  StrokeStyle _style;
  std::string _endCap;
  MeshPtr _drawn;
};

}  // namespace coloring
