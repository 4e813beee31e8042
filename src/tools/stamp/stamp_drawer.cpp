/*
 * Passes the stamp tool's work on to StampManager, keeping only the button that was pressed last.
 */
#include "tools/stamp/stamp_drawer.h"

#include "tools/stamp/stamp_manager.h"
#include "tools/stamp/stamp_selection_button.h"

namespace coloring {

void StampDrawer::DrawBegin(glm::vec2 position, int /*sortingOrder*/) {
  // The button is taken out as it is used, so another DrawBegin without a new press places
  // nothing.
  if (const Handle<StampSelectionButton> button = std::exchange(_stampTemplate, nullptr)) {
    StampManager::Instance()->InstantiateStamp(button->Stamp().Load(), position);
  }
}

bool StampDrawer::DrawFromObject(const StampSaveObject& record) {
  return StampManager::Instance()->InstantiateStamp(record);
}

void StampDrawer::ClearObjects() { StampManager::Instance()->ClearObjects(); }

}  // namespace coloring
