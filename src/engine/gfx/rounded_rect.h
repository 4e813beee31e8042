// The node's rectangle with round, smooth corners at any scale: cards, pills, circles and rings.
#pragma once

#include "engine/gfx/graphic.h"

namespace coloring {

// A radius is never more than half the shorter side.
struct CornerRadii {
  float bottomLeft = 0, topLeft = 0, topRight = 0, bottomRight = 0;

  constexpr CornerRadii() = default;
  constexpr CornerRadii(float all) : CornerRadii(all, all, all, all) {}
  constexpr CornerRadii(float bottomLeft, float topLeft, float topRight, float bottomRight)
      : bottomLeft(bottomLeft), topLeft(topLeft), topRight(topRight), bottomRight(bottomRight) {}
  static constexpr CornerRadii Top(float radius) { return {0, radius, radius, 0}; }
};

// Lies inside the rectangle.
struct Border {
  float width = 0;
  Color color = kBlack;

  bool operator==(const Border&) const = default;
};

struct Shadow {
  Color color = kTransparent;
  glm::vec2 offset{};
  float blur = 0;  // It fades from this far inside its outline to this far outside.

  bool operator==(const Shadow&) const = default;
};

// The graphic's colour is the fill's. The border has its own; the shadow has its own and fades with the fill.
class RoundedRect : public Graphic {
 public:
  // The radius of a circle or a pill.
  static constexpr float kRound = 1e6f;

  struct Config {
    Color color = kWhite;
    CornerRadii radius;
    Border border;
    Shadow shadow;
    bool raycastTarget = false;
  };

  RoundedRect() = default;
  explicit RoundedRect(const Config& config);

  void SetBorder(Border border);
  void SetShadow(Shadow shadow);

  // The colour is built into the mesh, because it is not meant for all of it.
  const MeshPtr& GetMesh(float pixelsPerUnit) override;
  Color Tint() const override { return kWhite; }
  Rect Extent() const override;

 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  CornerRadii _radius;
  Border _border;
  Shadow _shadow;
  Color _builtColor;
};

}  // namespace coloring
