/*
 * Links the text boxes of a drawing to the selection, the keyboard and the font panel. Text boxes
 * call back into it for fonts, styles and the remembered font mode, while the canvas reaches it
 * through the methods it overrides. An open keyboard lives in `_entry`, which the end of a
 * selection closes and the update of a frame can close too. While nothing is selected the last
 * font mode decides which font panel shows, so that mode is stored before a selection ends.
 */
#include "tools/text/text_manager.h"

#include "engine/core/application.h"
#include "foundation/analytics/analytics_handler.h"
#include "foundation/model/text_save_object.h"
#include "foundation/scene_layers.h"
#include "tools/ports/text_tool_bars.h"
#include "tools/text/text_drawer.h"
#include "tools/text/text_selection_button.h"

namespace coloring {

TextManager::TextManager(const Config& config)
    : ObjectManager(config.textContainerParent, config.textTemplate),
      _textDrawer(config.textDrawer),
      _fonts(config.fonts) {}

// ---- Making and saving

void TextManager::InstantiateText(glm::vec2 position, Color color, Handle<Graphic> fontMotherBackground) {
  OnTextCreate.Raise();
  // On a 1080 by 1920 screen the zero position becomes (540, 1280); a height of 1000 gives 666, as
  // fractions of a pixel are dropped.
  if (position == glm::vec2(0)) position = glm::ivec2(Screen::Width() / 2, 2 * (Screen::Height() / 3));
  TextObject& text = AddNewObject();
  text.SetDefaultValues(position, color, _activeFont.name, std::move(fontMotherBackground));
  AdoptNew(text, UndoAction::CreateText);
  // Allows one opening of the keyboard, which OpenKeyBoardAfterInstantiated uses up. Boxes made
  // from a record do not set it.
  _canOpenKeyboard = true;
}

// A child without a TextObject gives no record.
std::optional<TextSaveObject> TextManager::RecordOf(const Node& child, int sortingOrder) const {
  const TextObject* text = child.Get<TextObject>();
  return text ? std::optional(text->ToRecord(sortingOrder)) : std::nullopt;
}

bool TextManager::Replay(const TextSaveObject& record) {
  Drawer().DrawFromObject(record);
  return true;
}

// ---- Selection

void TextManager::ActivateTextEditMode(TextObject& text) {
  Select(text);
  ToggleFontPanelContent();
}

// The order matters. The keyboard needs the selected box to finish its text, and the font mode is
// read from that box before EndSelection lets go of it. `tappedGreenButtonInToolset` merely leaves
// out the log event.
void TextManager::DeactivateTextEditMode(bool tappedGreenButtonInToolset, bool animation) {
  CloseKeyboard();
  if (!Selected()) return;
  SetLastTextFontMode(Selected()->FontMode());
  EndSelection(animation);
  if (tappedGreenButtonInToolset) return;
  AnalyticsHandler::LogDefaultActivityEvent(LogType::TextAction, "Action", "DeactivatedEditMode");
}

void TextManager::DeactivateEditModeIfClickedOutsideTextInEditMode(glm::vec2 touchPosition) {
  if (!IsOutsideSelected(touchPosition)) return;
  Deselect();
  ShowSelectBar(TextToolBars::kFontBar);
}

bool TextManager::IsTextUnderRaycast() { return HitsObjectOn(object_layer::kTextArea); }

void TextManager::SetPosition(glm::vec2 position) {
  if (Selected()) Selected()->SetTextContainerPosition(position, true);
}

// The keyboard itself may have taken the focus.
void TextManager::OnFocus(bool hasFocus) {
  // With the keyboard open, losing the focus changes nothing. Otherwise the box ends its own edit
  // mode, which also brings back the font bar.
  if (!hasFocus && !_entry && Selected()) Selected()->DeactivateEditMode();
}

// ---- The keyboard

void TextManager::OpenKeyBoard() {
  // An entry that is still open is finished first, so its text is settled before the new entry
  // starts from the box.
  CloseKeyboard();
  if (Selected()) _entry.emplace(*Selected());
}

void TextManager::OpenKeyBoardAfterInstantiated() {
  if (std::exchange(_canOpenKeyboard, false)) OpenKeyBoard();
}

void TextManager::OnUpdate() {
  if (!_entry) return;
  // A lost selection ends the entry as well; CloseKeyboard then drops it without finishing, as
  // there is no box to finish it on.
  Selected() && !_entry->IsDone() ? _entry->Update(*Selected()) : CloseKeyboard();
}

void TextManager::CloseKeyboard() {
  if (_entry && Selected()) _entry->Finish(*Selected());
  _entry.reset();
}

// ---- Fonts

Label::Outline TextManager::GetFontMaterial(const Font& fontAsset, FontMaterial material) const {
  const TextFont& font = _fonts.Find(fontAsset.name, fontAsset == NonLatinFont());
  return material == FontMaterial::Outline ? font.outlineMaterial : font.defaultMaterial;
}

void TextManager::SetLastTextFontMode(FontSelectionMode mode) {
  _lastTextFontMode = mode;
  ToggleFontPanelContent();
}

// With nothing selected there is no text to rule the Latin fonts out, so the answer is true.
// OnTypeText relies on this, and so has to run on the selected box.
bool TextManager::IsFontSelectionAllowed() const {
  return !Selected() || _fonts.SuitsLatinFonts(Selected()->Text(), Selected()->FontAsset());
}

void TextManager::SetFont(std::string_view fontAssetName) {
  if (Selected()) Selected()->OnFontChangeTextAdjustment(fontAssetName);
}

void TextManager::SetFontStyle(std::string_view buttonName, TextObject& text, std::optional<FontStyle> prevFontStyle) {
  const FontStyle style = text.TextField().Style();
  // A button name wins, then `prevFontStyle`, then the style the box already has. "None" with a
  // saved bold style gives bold; "None" without one changes nothing.
  text.ShowStyle(ToggledStyle(style, buttonName).value_or(prevFontStyle.value_or(style)));
  AnalyticsHandler::LogDefaultActivityEvent(LogType::TextFont, "FontChanged", text.FontAsset().name);
}

// ---- The bottom bar

void TextManager::SetFontPanelContents(Handle<Node> latin, Handle<Node> nonLatin) {
  _fontPanelContentLatin = std::move(latin);
  _fontPanelContentNonLatin = std::move(nonLatin);
  ToggleFontPanelContent();
}

void TextManager::ToggleFontPanelContent() {
  // The Latin handle is tested for both panels, so they have to be set together.
  if (!_fontPanelContentLatin) return;
  const bool isNonLatin = Selected() ? Selected()->IsNonLatin() : IsLastTextNonLatin();
  _fontPanelContentLatin->SetActive(!isNonLatin);
  _fontPanelContentNonLatin->SetActive(isNonLatin);
}

Graphic* TextManager::GetFontTemplateBackground(std::string_view fontName) const {
  if (!_fontPanelContentLatin) return nullptr;
  const Node& panel = fontName == NonLatinFont().name ? *_fontPanelContentNonLatin : *_fontPanelContentLatin;
  const std::vector<TextSelectionButton*> buttons = panel.GetAllInChildren<TextSelectionButton>();
  for (const TextSelectionButton* button : buttons) {
    if (button->TextField().GetFont().name == fontName) return button->BackgroundImage();
  }
  // No button has this font, so the first one stands in; a panel without buttons gives null.
  return buttons.empty() ? nullptr : buttons.front()->BackgroundImage();
}

void TextManager::ShowSelectBar(std::string_view bar) {
  if (TextToolBars* bars = TextToolBars::Find()) bars->ShowBarForTextTool(bar);
}

}  // namespace coloring
