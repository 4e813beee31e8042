// A button of the stamp palette or the font panel. It is tapped, or a new object is dragged out of it: the canvas makes
// that object once the finger is over the page.
#pragma once

#include <optional>

#include "engine/widgets/pointer_handlers.h"
#include "engine/widgets/touch_area.h"

namespace coloring {

class PlacedObject;
class ScrollView;

class PaletteButton : public TouchArea, public PressHandler {
 protected:
  void SetScrollView(Handle<ScrollView> scrollView) { _scrollView = std::move(scrollView); }

  // Tells the canvas that a drag may bring an object along.
  virtual void SetMotherTouched(bool touched) = 0;
  virtual PlacedObject* SelectedObject() const = 0;

  virtual void OnPressed() = 0;
  virtual void OnTapped() = 0;
  virtual void OnDraggedOut() = 0;

 private:
  struct Press {
    int finger = 0;
    Handle<PlacedObject> selectedBefore;
    bool mayBeTap = true;
  };

  void OnUpdate() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnClickCancelled(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  bool IsHeldBy(const PointerEvent& event) const { return _press && _press->finger == event.fingerId; }
  bool HasDraggedOut() const;

  Handle<ScrollView> _scrollView;  // May be empty.
  std::optional<Press> _press;
};

}  // namespace coloring
