// A control that reports taps.
#pragma once

#include "engine/widgets/control.h"

namespace coloring {

class Button : public Control {
 public:
  Event<> OnClick;

 private:
  void OnTapped() override { OnClick.Raise(); }
};

}  // namespace coloring
