// The hub through which the palette's families and shades tell each other what was chosen.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "ui/palette/color_models.h"

namespace coloring {

class MainColorSelectorController : public Component {
 public:
  // With true, the grid goes to its default place; with false, to the shade that is the current colour.
  static inline StaticEvent<const PrimaryColorModel&, bool> OnChangePrimaryColor;
  static inline StaticEvent<const SpecificColorButtonModel&> OnChangeSpecificColor;

  static void PrimaryColorButtonClickHandler(const PrimaryColorModel& model, bool switchSpecificColorButtonToDefault);
  static void SpecificColorClickHandler(const SpecificColorButtonModel& specificButtonModel);

 private:
  void OnCreate() override;
};

}  // namespace coloring
