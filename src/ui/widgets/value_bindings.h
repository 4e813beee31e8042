// Small adapters between one control's event and another node.
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace coloring {

class Label;

// Tells a picker panel's animator whether the panel is shown.
class ShowColorPagePicker : public Component {
 public:
  explicit ShowColorPagePicker(Handle<Node> colorPagePicker) : _colorPagePicker(std::move(colorPagePicker)) {}

  void ShowPickerPage(bool shown);

 private:
  Handle<Node> _colorPagePicker;
};

// Writes a slider's value into a label.
class SliderToText : public Component {
 public:
  explicit SliderToText(Handle<Label> textComponent) : _textComponent(std::move(textComponent)) {}

  void SetText(float value);

 private:
  Handle<Label> _textComponent;
};

// Makes the slider on its node follow a scroll view.
class SetSliderFromScrollRect : public Component {
 public:
  void SetValue(glm::vec2 scrollPosition);
};

}  // namespace coloring
