#include "ui/style_bar/line_style_selector.h"

#include "canvas/drawer_main.h"
#include "engine/gfx/image.h"
#include "tools/brush/line_drawer.h"
#include "ui/navigation/window_manager.h"

namespace coloring {

void LineStyleSelectorView::OnStart() {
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

void LineStyleSelectorView::SetStyleOfSizeButtons(const Sprite& sprite) {
  for (const Handle<Image>& image : _config.sizeButtons) {
    if (image) image->SetSprite(sprite);
  }
}

void LineStyleSelectorView::setColorsOfExampleImages() {
  for (const auto* images : {&_config.styleButtons, &_config.sizeButtons}) {
    for (const Handle<Image>& image : *images) {
      if (image) image->SetColor(DrawerMain::Instance()->CurColor());
    }
  }
}

void lineSettingsButton::OnCreate() { DrawerMain::OnColorChange.Subscribe(this, &lineSettingsButton::ChangeColor); }

void lineSettingsButton::ChangeColor() { _exampleImage->SetColor(DrawerMain::Instance()->CurColor()); }

void lineSettingsButton::setImage(const Sprite& sprite) { _exampleImage->SetSprite(sprite); }

}  // namespace coloring
