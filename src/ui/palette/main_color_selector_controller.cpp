/*
 * Passes choices on between families, shades and the drawer: a family goes out only as an event,
 * whereas a shade also becomes the drawing colour.
 */
#include "ui/palette/main_color_selector_controller.h"

#include "canvas/drawer_main.h"
#include "ui/palette/shade_button.h"

namespace coloring {

void MainColorSelectorController::OnCreate() {
  // Activating the last shade again sends its colour to the drawer once more; after a free pick no
  // shade is held and nothing happens.
  DrawerMain::OnClearColoringPage.Subscribe(this, [] {
    if (auto* shade = SpecificColorButtonController::CurrentlyActiveButton()) shade->ThisSpecificColorButtonActivated();
  });
}

void MainColorSelectorController::PrimaryColorButtonClickHandler(const PrimaryColorModel& model,
                                                                 bool switchSpecificColorButtonToDefault) {
  OnChangePrimaryColor.Raise(model, switchSpecificColorButtonToDefault);
}

void MainColorSelectorController::SpecificColorClickHandler(const SpecificColorButtonModel& specificButtonModel) {
  // Subscribers are told before the drawer gets the new colour.
  OnChangeSpecificColor.Raise(specificButtonModel);
  DrawerMain::Instance()->ChangeCurColor(specificButtonModel.MainColor);
}

}  // namespace coloring
