/*
 * Each method takes an event's value and hands it to an animator, a label or a slider.
 */
#include "ui/widgets/value_bindings.h"

#include <fmt/core.h>

#include "engine/scene/animator.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/slider.h"

namespace coloring {

void ShowColorPagePicker::ShowPickerPage(bool shown) { _colorPagePicker->Get<Animator>()->SetBool("shown", shown); }

// At most seven significant digits: 0.5 stays "0.5", while 12345678 becomes "1.234568E+07".
void SliderToText::SetText(float value) { _textComponent->SetText(fmt::format("{:.7G}", value)); }

void SetSliderFromScrollRect::SetValue(glm::vec2 scrollPosition) {
  // At zero or below, the slider keeps its last value.
  if (scrollPosition.y > 0) GetNode().Get<Slider>()->SetValue(scrollPosition.y);
}

}  // namespace coloring
