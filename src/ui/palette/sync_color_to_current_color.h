// Keeps a graphic in the current colour.
#pragma once

#include "canvas/drawer_main.h"
#include "engine/gfx/graphic.h"

namespace coloring {

class SyncColorToCurrentColor : public Component {
 public:
  explicit SyncColorToCurrentColor(Graphic& targetImage) : _targetImage(targetImage) {}

 private:
  void OnCreate() override {
    // The event reports only later changes, so the first colour has to be fetched here; DrawerMain
    // must already exist.
    Sync();
    DrawerMain::OnColorChange.Subscribe(this, &SyncColorToCurrentColor::Sync);
  }
  // Asks the drawer for the colour, so it serves both the first call and the event.
  void Sync() { _targetImage->SetColor(DrawerMain::Instance()->CurColor()); }

  Handle<Graphic> _targetImage;
};

}  // namespace coloring
