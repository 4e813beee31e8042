/*
 * Hands the chosen material, size and thickness straight to LineDrawer and WindowManager, and
 * keeps the example images in step with the brush. No choice is stored here: both components hold
 * image handles alone, and read the colour afresh from DrawerMain whenever it changes.
 */
#include "ui/style_bar/line_style_selector.h"

#include "canvas/drawer_main.h"
#include "engine/gfx/image.h"
#include "tools/brush/line_drawer.h"
#include "tools/brush/set_example_line_texture.h"
#include "ui/navigation/window_manager.h"

namespace coloring {
namespace {

void ShowStyle(const Image& preview, const Node& styleExample) {
  preview.GetNode().Get<SetExampleLineTexture>()->setTexture(styleExample);
}

}  // namespace

void LineStyleSelectorView::OnStart() {
  // The event tells of later changes only, so the colour already in use is painted by hand first.
  setColorsOfExampleImages();
  DrawerMain::OnColorChange.Subscribe(this, &LineStyleSelectorView::setColorsOfExampleImages);
}

void LineStyleSelectorView::HandleClickSetLineMaterial(std::string_view material) {
  LineDrawer::Instance()->SetMaterial(material);
}

void LineStyleSelectorView::HandleClickSetLineSizePercentage(int percentage) {
  WindowManager::instance()->SetLineSizePercentage(percentage);
}

void LineStyleSelectorView::HandleClickSetLineThickness(int thickness) {
  LineDrawer::Instance()->SetLineThicknessPromilOffScreenHeight(thickness);
}

void LineStyleSelectorView::SetStyleOfSizeButtons(const Node& styleExample) {
  for (const Handle<Image>& image : _config.sizeButtons) {
    // An empty handle in the list is passed over.
    if (image) ShowStyle(*image, styleExample);
  }
}

void LineStyleSelectorView::setColorsOfExampleImages() {
  for (const auto* images : {&_config.styleButtons, &_config.sizeButtons}) {
    for (const Handle<Image>& image : *images) {
      if (image) image->SetColor(DrawerMain::Instance()->CurColor());
    }
  }
}

// No first painting is needed here, since OnEnable calls ChangeColor too.
void lineSettingsButton::OnCreate() { DrawerMain::OnColorChange.Subscribe(this, &lineSettingsButton::ChangeColor); }

void lineSettingsButton::ChangeColor() { _exampleImage->SetColor(DrawerMain::Instance()->CurColor()); }

void lineSettingsButton::setImage(const Node& styleExample) { ShowStyle(*_exampleImage, styleExample); }

}  // namespace coloring
