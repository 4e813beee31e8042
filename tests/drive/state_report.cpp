#include <nlohmann/json.hpp>

#include "drive/reports.h"
#include "foundation/ports/navigator.h"
#include "foundation/ports/popup_layer.h"
#include "support/doubles/outbox.h"

namespace coloring {
namespace {

void AddScreen(Json& state) {
  const Navigator* navigator = Navigator::Find();
  const PopupLayer* popups = PopupLayer::Find();
  state["screen"] = navigator ? Json(NameOf(navigator->ActiveScreen())) : Json();
  state["screenName"] = navigator ? Json(NameOf(navigator->CurrentScreenName())) : Json();
  state["popup"] = NameOf(popups ? popups->CurrentlyOpenPopup() : PopupType::none);
}

Json ToJson(const Outbox& outbox) { return {{"links", outbox.links.opened}}; }

}  // namespace

Json StateReport(const Outbox& outbox) {
  Json state;
  AddScreen(state);
  state["outbox"] = ToJson(outbox);
  return state;
}

}  // namespace coloring
