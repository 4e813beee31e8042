/*
 * Builds the Latin font buttons from the manager's fonts, each showing its own font, and then
 * hands both panels to the manager. The manager must exist before the first call.
 */
#include "tools/text/text_controller.h"

#include "engine/widgets/grid_layout.h"
#include "foundation/settings/settings_theme.h"
#include "tools/text/text_manager.h"
#include "tools/text/text_selection_button.h"

namespace coloring {

void TextController::loadTextTemplates() {
  constexpr float kColumns = 4, kRowHeight = 60;
  // Sets the flag and tests its old value in one step, so a later call adds no second set of
  // buttons.
  if (std::exchange(_areTextsLoaded, true)) return;
  TextManager& texts = *TextManager::Instance();

  GridLayout::Config grid = _config.gridLayout->GetConfig();
  // Four columns share the panel's width: 800 gives cells 200 wide.
  grid.cellSize = {_config.fontPanelContentLatin->Size().x / kColumns, kRowHeight};
  _config.gridLayout->SetConfig(grid);

  for (const TextFont& font : texts.LatinFonts()) {
    TextSelectionButton& button = _config.fontMotherTemplate(*_config.fontPanelContentLatin);
    button.GetNode().SetName(font.font.name);
    button.TextField().SetFont(font.font);
    if (!SettingsTheme::IsSimpleTheme()) button.TextField().SetOutline(font.outlineMaterial);
  }
  texts.SetFontPanelContents(_config.fontPanelContentLatin, _config.fontPanelContentNonLatin);
}

}  // namespace coloring
