// The text boxes of the open drawing: makes them, new or from their records, knows which one is selected, and gives
// that one the keyboard and its fonts.
#pragma once

#include <optional>

#include "tools/placed/object_manager.h"
#include "tools/text/text_entry.h"
#include "tools/text/text_fonts.h"
#include "tools/text/text_object.h"

namespace coloring {

class TextDrawer;

class TextManager : public ObjectManager<TextManager, TextObject, TextEditor> {
 public:
  struct Config {
    Template textTemplate;
    Handle<Node> textContainerParent;
    Handle<TextDrawer> textDrawer;
    TextFonts fonts;
  };

  static constexpr float MIN_TEXT_SIZE_SCREENWIDTH_PERCENTAGE = 0.2f;
  static constexpr float MAX_TEXT_SIZE_SCREENWIDTH_PERCENTAGE = 0.8f;

  static inline StaticEvent<> OnTextCreate;

  explicit TextManager(const Config& config);

  TextDrawer& Drawer() const { return *_textDrawer; }
  Node& TextContainerParent() const { return Container(); }

  // ---- Making text boxes

  // A selected one in the active font, at that place on the screen or, for the zero position, at the usual one.
  void InstantiateText(glm::vec2 position, Color color, Handle<Graphic> fontMotherBackground);
  void InstantiateText(const TextSaveObject& record) { AddObject().SetLoadedValues(record); }

  // ---- Selection

  TextObject* TextInEditMode() const { return Selected(); }
  bool IsTextInEditMode() const { return HasSelection(); }
  bool IsTextDragable() const { return IsDragable(); }
  void ActivateTextEditMode(TextObject& text);
  void DeactivateTextEditMode(bool tappedGreenButtonInToolset, bool animation);
  void DeactivateEditModeIfClickedOutsideTextInEditMode(glm::vec2 touchPosition);

  bool IsTextUnderRaycast();
  TextObject* TextUnderRaycast() const { return LastHit(); }

  // ---- The keyboard. It closes with the selection.

  void OpenKeyBoard();
  void OpenKeyBoardAfterInstantiated();

  // ---- Fonts

  const std::vector<TextFont>& LatinFonts() const { return _fonts.latinFonts; }
  const Font& NonLatinFont() const { return _fonts.nonLatinFont.font; }
  const Font& GetFont(std::string_view fontName, bool nonLatin) const { return _fonts.Find(fontName, nonLatin).font; }
  Label::Outline GetFontMaterial(const Font& fontAsset, FontMaterial material) const;

  // The font of the next new box.
  const Font& ActiveFont() const { return _activeFont; }
  void SetActiveFont(const Font& font) { _activeFont = font; }

  // A new box starts in the mode of the last one.
  FontSelectionMode LastTextFontMode() const { return _lastTextFontMode; }
  bool IsLastTextNonLatin() const { return _lastTextFontMode == FontSelectionMode::NonLatin; }
  void SetLastTextFontMode(FontSelectionMode mode);

  // These two concern the selected box.
  bool IsFontSelectionAllowed() const;
  void SetFont(std::string_view fontAssetName);

  // Toggles the style that the button is named after. For any other name it sets `prevFontStyle`, if there is one.
  void SetFontStyle(std::string_view buttonName, TextObject& text, std::optional<FontStyle> prevFontStyle);

  // ---- The bottom bar

  void SetFontPanelContents(Handle<Node> latin, Handle<Node> nonLatin);

  // Shows the fonts that the selected box can have, or else the next new one.
  void ToggleFontPanelContent();

  // The highlight of that font's button, or else of the first. Null before the panels are filled.
  Graphic* GetFontTemplateBackground(std::string_view fontName) const;

  static void ShowSelectBar(std::string_view bar);

  // ---- For the canvas

  void Deselect() override { DeactivateTextEditMode(false, true); }
  void DeselectWithoutAnimation() override { DeactivateTextEditMode(false, false); }
  void DeselectIfTouchedOutside(glm::vec2 position) override {
    DeactivateEditModeIfClickedOutsideTextInEditMode(position);
  }
  void SetPosition(glm::vec2 position) override;
  std::optional<TextSaveObject> RecordOf(const Node& child, int sortingOrder) const override;
  // Every record makes a box: an unknown font or style falls back to a known one.
  bool Replay(const TextSaveObject& record) override;

 private:
  void OnUpdate() override;
  void OnFocus(bool hasFocus) override;
  void CloseKeyboard();

  Handle<TextDrawer> _textDrawer;
  TextFonts _fonts;
  Font _activeFont;
  FontSelectionMode _lastTextFontMode = FontSelectionMode::Latin;
  Handle<Node> _fontPanelContentLatin, _fontPanelContentNonLatin;
  std::optional<TextEntry> _entry;
  bool _canOpenKeyboard = false;
};

}  // namespace coloring
