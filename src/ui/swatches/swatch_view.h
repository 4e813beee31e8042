// Keeps the row of swatches centred, and out of the way of the settings bar.
#pragma once

#include "engine/core/tween.h"
#include "engine/scene/component.h"

namespace coloring {

enum class extendBarCurrentStatus;

class SwatchView : public Component {
 public:
  static constexpr float DISTANCE_BETWEEN_BUTTONS = 45;
  static constexpr float TIME_USED_FOR_ADDING_COLOR = 0.5f;
  static constexpr float TIME_CONSTANT_FOR_SHOW_HIDE = 0.1f;

  explicit SwatchView(Handle<Node> swatchesContainer) : _swatchesContainer(std::move(swatchesContainer)) {}

  void HandleExtendBar(extendBarCurrentStatus mode);
  void MoveContainerToLeft();
  void ResetSwatchBar() { SetViewForNumberOfSwatches(0); }
  void SetViewForNumberOfSwatches(int number);

 private:
  void OnCreate() override;

  Handle<Node> _swatchesContainer;
  float _restingX = 0;
  Tween _move;
};

}  // namespace coloring
