// One kept colour. A tap makes it the current colour; a long press overwrites it with that.
#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace coloring {

class Graphic;

class SwatchColorButtonView : public Component {
 public:
  static constexpr double TIME_LONG_PRESS = 0.5;

  struct Config {
    Handle<Graphic> colorCircle;
    Handle<Graphic> activeIndicator;
  };

  static inline StaticEvent<SwatchColorButtonView&> OnSwatchButtonActivated;

  explicit SwatchColorButtonView(Config config) : _config(std::move(config)) {}

  static SwatchColorButtonView* CurrentlyActiveSwatchButtonView() { return _currentlyActive->Get(); }

  Color32 ThisButtonColor() const { return _color; }
  void SetColorToColor(Color color);

  void OnPressButton();
  void OnReleaseButton();
  void MakeActive();
  void ShowInactive();
  void ShowPunch(float delay);
  void DestroyThisSwatchButton();

  // Where it is, or is on its way to.
  int Slot() const { return _slot; }
  void PlaceInSlot(int slot);

 private:
  void OnCreate() override;
  void MoveOneSlotToTheRight();

  static inline PerRun<Handle<SwatchColorButtonView>> _currentlyActive;

  Config _config;
  Color32 _color;
  int _slot = 0;
  double _timeButtonPressed = 0;
};

}  // namespace coloring
