// Places a node's children in a row from left to right, or in a column from top to bottom.
#pragma once

#include "engine/widgets/layout.h"

namespace coloring {

class LinearLayout : public LayoutGroup {
 public:
  struct Config {
    Axis axis = Axis::Horizontal;
    Insets padding;
    float spacing = 0;
    glm::vec2 alignment = anchor::kCenter;  // Where the children sit when they leave room.
    bool stretchAcross = false;             // Children are as high as the row, or as wide as the column.
    bool spreadEvenly = false;              // Room that is left over goes around the children, equally.
    bool fitContent = false;                // The node is as long as its children need.
  };

  explicit LinearLayout(Config config) : _config(config) {}

  const Config& GetConfig() const { return _config; }
  void SetConfig(const Config& config);

  void Arrange() override;
  std::optional<Axis> FittedAxis() const override;

 private:
  Config _config;
};

}  // namespace coloring
