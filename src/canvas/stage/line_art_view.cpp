/*
 * Puts a page's line art on an Image, either through the live material, whose threshold follows
 * the zoom, or as a baked copy with another material. Show has to come before Bake, which works on
 * whatever texture the Image holds and then swaps both texture and material. Going back to live
 * therefore takes both Show and UseLiveMaterial.
 */
#include "canvas/stage/line_art_view.h"

#include <algorithm>

#include "engine/gfx/image.h"
#include "engine/scene/node.h"
#include "foundation/helpers/velkor_tools_general.h"

namespace coloring {

// Grows with the zoom up to a ceiling: 0.305 at 1, 0.68 at 4, and 0.76 from 4.64 on.
float EdgeThreshold(float relativeZoom) { return std::min(0.18f + 0.125f * relativeZoom, 0.76f); }

LineArtView::LineArtView(Handle<Image> renderer, Materials materials)
    : _renderer(std::move(renderer)), _materials(std::move(materials)) {
  Show(nullptr, {});
  UseLiveMaterial();
}

void LineArtView::Show(TexturePtr lineArt, glm::ivec2 offset) {
  _renderer->SetEnabled(lineArt != nullptr);
  _renderer->SetTexture(lineArt);
  if (!lineArt) return;
  Node& node = _renderer->GetNode();
  node.SetPlacement({anchor::kBottomLeft, anchor::kBottomLeft, anchor::kBottomLeft, offset, lineArt->Size()});
  // A negative offset lets the art stick out past the parent's bottom left corner, so the overhang
  // is cut off.
  node.Parent()->SetClipsChildren(offset.x < 0 || offset.y < 0);
}

void LineArtView::SetRelativeZoom(float relativeZoom) {
  _materials.ColoringPageMainMaterial->Set("_Treshold", EdgeThreshold(relativeZoom));
}

void LineArtView::UseLiveMaterial() { _renderer->SetMaterial(_materials.ColoringPageMainMaterial); }

void LineArtView::Bake() {
  const TexturePtr lineArt = _renderer->GetTexture();
  if (!lineArt) return;
  if (!_bakedColoringPageTexture || _bakedColoringPageTexture->Size() != lineArt->Size()) {
    _bakedColoringPageTexture = Texture::CreateTarget(lineArt->Size());
  }
  VelkorToolsGeneral::ApplyMaterialToTexture(lineArt, *_bakedColoringPageTexture, _materials.ColoringPageBakeMaterial);
  _renderer->SetTexture(_bakedColoringPageTexture);
  _renderer->SetMaterial(_materials.ColoringPageFastMaterialAfterBake);
}

}  // namespace coloring
