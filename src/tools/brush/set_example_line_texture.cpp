/*
 * Sets the preview's height to the line width and swaps its sprite, with white standing in for the
 * tint under a rainbow.
 */
#include "tools/brush/set_example_line_texture.h"

#include "engine/gfx/image.h"
#include "engine/scene/node.h"

namespace coloring {

void SetExampleLineTexture::setLineWidth(float width) { GetNode().SetSize({GetNode().Size().x, width}); }

void SetExampleLineTexture::setTexture(const Node& srcObject) {
  Image& preview = *GetNode().Get<Image>();
  preview.SetSprite(srcObject.Get<Image>()->GetSprite());
  const bool isWhite = NearlyEqual(preview.GetColor(), kWhite);
  if (srcObject.Name() == "rainbow") {
    // A second rainbow in a row finds white and must not save it over the tint.
    if (!isWhite) _prevColor = preview.GetColor();
    preview.SetColor(kWhite);
  } else if (isWhite) {
    preview.SetColor(_prevColor);
  }
}

}  // namespace coloring
