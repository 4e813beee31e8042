// The coloring screen's own popup host: one panel at a time over a dimmed screen, and never beside a popup of the popup
// layer.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace coloring {

class PopupView : public Component {
 public:
  static constexpr float TIME_FOR_POPUP_ANIMATION = 0.3f;

  static inline StaticEvent<> OnOpenPopup;

  explicit PopupView(Handle<Node> PopupMainContainer) : _popupMainContainer(std::move(PopupMainContainer)) {}

  // A panel counts as shown until it has finished closing.
  bool IsPopupShown() const { return static_cast<bool>(_currentlyOpenPopup); }
  Node* currentlyOpenPopup() const { return _currentlyOpenPopup.Get(); }
  bool CanOpen() const;

  bool tryOpenPopup(Node& panel);
  void tryCloseCurrentlyOpenPopup();
  void tryCloseCurrentlyOpenPopupInstantly();

 private:
  void OnCreate() override;

  Handle<Node> _popupMainContainer;
  Handle<Node> _currentlyOpenPopup;
  bool _isClosing = false;
};

}  // namespace coloring
