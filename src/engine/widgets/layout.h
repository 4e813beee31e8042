// Automatic layout: groups that place their node's active children (linear_layout.h, grid_layout.h), and the wishes
// that a child can state. A group sets its children's anchors, position and size; pivot, scale and rotation stay
// theirs.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/placement.h"
#include "engine/widgets/axis.h"

namespace coloring {

class Layout {
 public:
  // Arranges every enabled group. The engine does so at the end of each frame; call it to read the outcome sooner.
  // Free while the scene has not changed.
  static void Resolve();
};

// Without one, a child asks for the size of its label's text or, if it has no label, keeps the size it has.
class LayoutElement final : public Component {
 public:
  struct Config {
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    glm::vec2 minSize{};  // How far it shrinks from its preferred size when room is short.
    float flexible = 0;   // Its share of the room that is left over in a row or column.
    bool ignoreLayout = false;
  };

  explicit LayoutElement(Config config) : _config(config) {}

  const Config& GetConfig() const { return _config; }

 private:
  Config _config;
};

class LayoutGroup : public Component {
 public:
  // Places the children now, even while the node is inactive.
  virtual void Arrange() = 0;

  // The axis along which the group sizes its own node to its content, if it does.
  virtual std::optional<Axis> FittedAxis() const = 0;

 protected:
  void OnCreate() override;

  std::vector<Node*> ArrangedChildren() const;
  glm::vec2 InnerSize(const Insets& padding) const;
  void FitLength(Axis axis, float contentLength, const Insets& padding);

  // Offsets run rightwards and downwards from the top left corner within the padding.
  static glm::vec2 AlignedOffset(glm::vec2 spareRoom, glm::vec2 alignment);
  static void Place(Node& child, glm::vec2 offset, glm::vec2 size, const Insets& padding);
};

}  // namespace coloring
