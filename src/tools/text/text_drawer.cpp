/*
 * Passes the text tool's calls on to the text manager, which makes and clears the boxes. A new box
 * gets the current colour and the highlight of the font button, while a saved one is made from its
 * record alone.
 */
#include "tools/text/text_drawer.h"

#include "foundation/analytics/analytics_handler.h"
#include "tools/text/text_manager.h"

namespace coloring {

void TextDrawer::DrawBegin(glm::vec2 position, int /*sortingOrder*/) {
  TextManager::Instance()->InstantiateText(position, DrawerMain::Instance()->CurColor(), _fontBackground);
}

void TextDrawer::DrawFromObject(const TextSaveObject& record) { TextManager::Instance()->InstantiateText(record); }

void TextDrawer::ChangeColor() {
  const TextObject* text = TextManager::Instance()->TextInEditMode();
  // With no box selected, nothing is coloured or logged.
  if (!text) return;
  text->TextField().SetColor(DrawerMain::Instance()->CurColor());
  AnalyticsHandler::LogDefaultActivityEvent(LogType::TextAction, "Action", "ChangedColor");
}

void TextDrawer::ClearObjects() { TextManager::Instance()->ClearObjects(); }

}  // namespace coloring
