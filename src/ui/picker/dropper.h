// Takes a colour from anywhere on the screen: a button that raises an overlay, and the overlay that waits for a tap.
#pragma once

#include <functional>

#include "engine/widgets/pointer_handlers.h"
#include "engine/widgets/raycaster.h"
#include "engine/widgets/touch_area.h"
#include "ui/picker/color_picker.h"

namespace coloring {
class Graphic;
}

namespace coloring::Tintkit {

// Reports the pixel that is tapped, and removes its node.
class DropperGetColor : public TouchArea, public PressHandler {
 public:
  Event<Color> OnGetColor;

  void OnPointerClick(const PointerEvent& event) override { _clickedPosition = event.position; }

 private:
  void OnLateUpdate() override;

  std::optional<glm::vec2> _clickedPosition;
};

// Lets the overlay have the touch, whatever is drawn over it.
class DropperGraphicRaycaster : public Raycaster {
 public:
  explicit DropperGraphicRaycaster(int priority = 1) : _priority(priority) {}

  int SortOrderPriority() const override { return _priority; }

 private:
  int _priority;
};

// On a node with a Button and, on it or below, a graphic.
class Dropper : public PickerWidget<> {
 public:
  struct Config {
    std::function<DropperGetColor&()> dropperCanvas;
    Color ActiveColor = Color::FromBytes({96, 96, 96});
  };

  explicit Dropper(Config config) : _config(std::move(config)) {}

  void OnDropperButton();
  void OnGetColorCallback(Color color);

 private:
  void OnCreate() override;
  void OnDisable() override;

  Config _config;
  Handle<Graphic> _graph;
  Color _normalColor;
  Handle<DropperGetColor> _overlay;
};

}  // namespace coloring::Tintkit
