// Makes the image on its node a preview of the brush's style and width.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace coloring {

class SetExampleLineTexture : public Component {
 public:
  void setLineWidth(float width);

  // Shows the sprite of that node's image. A rainbow has colours of its own, so the tint waits until the next style.
  void setTexture(const Node& srcObject);

 private:
  Color _prevColor = kWhite;
};

}  // namespace coloring
