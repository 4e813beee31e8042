/*
 * Builds the JSON answer to the "state" command from the running scene and the outbox. StateReport
 * first sets its fields to null, then lets three helpers fill in the screen, the tool and the
 * drawing, each leaving its fields alone when the object it needs is not there. Finally it adds
 * the outbox, which is reported even before the main scene has loaded.
 */
#include <nlohmann/json.hpp>

#include "canvas/canvas_background.h"
#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "drive/reports.h"
#include "engine/gfx/image.h"
#include "foundation/helpers/velkors_date_time.h"
#include "foundation/model/coloring_page_model.h"
#include "foundation/model/current_drawing_model.h"
#include "foundation/ports/navigator.h"
#include "foundation/ports/popup_layer.h"
#include "support/doubles/outbox.h"

namespace coloring {
namespace {

// Null until the main scene has loaded. Unlike Instance(), it never creates one.
template <class Manager>
const Manager* Existing() {
  return Scene::Root().GetInChildren<Manager>();
}

void AddScreen(Json& state) {
  if (const Navigator* navigator = Navigator::Find()) {
    state["screen"] = NameOf(navigator->ActiveScreen());
    state["screenName"] = NameOf(navigator->CurrentScreenName());
  }
  // Independent of the navigator: a popup is told of even if no navigator is found.
  if (const PopupLayer* popups = PopupLayer::Find()) state["popup"] = NameOf(popups->CurrentlyOpenPopup());
}

void AddTool(Json& state) {
  const auto* drawer = Existing<DrawerMain>();
  if (!drawer) return;
  const Color32 color = drawer->CurColor().ToBytes();
  state["tool"] = NameOf(drawer->ActiveDrawingMode());
  // Red, green and blue as bytes; alpha is left out.
  state["color"] = {color.r, color.g, color.b};
  state["undo"] = drawer->UndoStack().Count();
  state["saveNecessary"] = drawer->BoolSaveNecessary();
}

void AddDrawing(Json& state) {
  const auto* loader = Existing<Coloring>();
  // The loader can exist with no drawing open, and the fields then stay null.
  if (!loader || !loader->CurrentDrawing()) return;
  const CurrentDrawingModel& drawing = *loader->CurrentDrawing();
  // A drawing may have no page; its size and place are still reported.
  if (drawing.ColoringPage) state["page"] = drawing.ColoringPage->Name;
  state["drawingSize"] = {drawing.DrawingSizeInt.x, drawing.DrawingSizeInt.y};
  // The place of the drawing in the scene, unlike the size above, which is in the drawing's own
  // pixels. Instance() may create a background where none exists, and is reached here only with a
  // drawing open.
  state["drawingRect"] = ToJson(CanvasBackground::Instance()->BackgroundImage().GetNode().WorldBounds());
}

Json OutboxReport(const Outbox& outbox) {
  // Made arrays from the start, so that an empty outbox shows [] and not null.
  Json shares = Json::array(), notifications = Json::array();
  for (const ShareIntent& share : outbox.shares.sent) {
    shares.push_back({{"action", share.action},
                      {"type", share.type},
                      {"file", share.file},
                      {"text", share.text},
                      {"target", share.target}});
  }
  for (const auto& [id, planned] : outbox.notifications.planned) {
    notifications.push_back(
        {{"time", VelkorsDateTime::DateTimeToStringPrefs(DateTime::FromUnixMicroseconds(planned.fireTime))},
         {"title", planned.contentTitle},
         {"text", planned.alertBody},
         {"userInfo", planned.userInfo}});
  }
  return {{"links", outbox.links.opened}, {"shares", shares}, {"notifications", notifications}};
}

}  // namespace

Json StateReport(const Outbox& outbox) {
  Json state;
  // The JSON type keeps the order of insertion, so this list also fixes the order of the fields;
  // the helpers overwrite the values in place.
  for (const char* field : {"screen", "screenName", "popup", "tool", "color", "undo", "saveNecessary", "page",
                            "drawingSize", "drawingRect"}) {
    state[field] = nullptr;  // Until there is something to tell.
  }
  AddScreen(state);
  AddTool(state);
  AddDrawing(state);
  state["outbox"] = OutboxReport(outbox);
  return state;
}

}  // namespace coloring
