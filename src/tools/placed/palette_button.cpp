#include "tools/placed/palette_button.h"

#include "canvas/drawer_main.h"
#include "engine/widgets/scroll_view.h"
#include "tools/placed/placed_object.h"

namespace coloring {
namespace {

constexpr float kLongestTap = 30;

}  // namespace

// Like a touch on the page, a button adds nothing while the drawing takes no edits.
void PaletteButton::OnPointerDown(const PointerEvent& event) {
  if (_press || !DrawerMain::Instance()->DrawingEnabled()) return;
  OnPressed();
  SetMotherTouched(true);
  _press = {.finger = event.fingerId, .selectedBefore = SelectedObject()};
}

void PaletteButton::OnUpdate() {
  if (_scrollView && HasDraggedOut()) _scrollView->SetEnabled(false);
}

// Cancelled before the finger has moved at all: it only stopped the scrolling list, or the app is being paused.
void PaletteButton::OnClickCancelled(const PointerEvent& event) {
  if (IsHeldBy(event) && event.position == event.pressPosition) _press->mayBeTap = false;
}

void PaletteButton::OnPointerUp(const PointerEvent& event) {
  if (!IsHeldBy(event)) return;
  if (HasDraggedOut()) {
    SelectedObject()->CreateUndoStackObject();  // Where it was dropped is where it was made.
    OnDraggedOut();
  } else if (_press->mayBeTap && glm::distance(event.position, event.pressPosition) <= kLongestTap) {
    OnTapped();
  }
  SetMotherTouched(false);
  if (_scrollView) _scrollView->SetEnabled(true);
  _press.reset();
}

bool PaletteButton::HasDraggedOut() const {
  return _press && SelectedObject() && SelectedObject() != _press->selectedBefore.Get();
}

}  // namespace coloring
