// A navigator without screens: it only keeps the state and raises the events of a switch.
#pragma once

#include <utility>

#include "foundation/ports/navigator.h"

namespace coloring {

class FakeNavigator : public Navigator {
 public:
  ScreenType screen = ScreenType::index;
  ScreenName screenName = ScreenName::Index;
  bool blocksInput = false;

  ScreenType ActiveScreen() const override { return screen; }
  ScreenName CurrentScreenName() const override { return screenName; }
  void SetCurrentScreenName(ScreenName name) override { screenName = name; }
  // The new screen is in place before either event, so a listener of OnBeforeScreenChange already
  // gets nextScreen from ActiveScreen() and must take the old one from its argument. A switch to
  // the current screen raises both events too, with equal arguments. screenName stays as it was
  // until SetCurrentScreenName() or the test changes it.
  void SwitchToPage(ScreenType nextScreen) override {
    const ScreenType from = std::exchange(screen, nextScreen);
    OnBeforeScreenChange.Raise(from, nextScreen);
    OnAfterScreenChange.Raise(from, nextScreen);
  }
  void InvokeOnAfterScreenChangeAnimation(ScreenName) override {}
  void BlockAllUserInput(bool block) override { blocksInput = block; }
  void ActivateDrawingToolButton(std::string_view, bool) override {}
  void OpenUrl(std::string_view) override {}
  void OpenAppStore(std::string_view) override {}
};

}  // namespace coloring
