/*
 * Holds the state of one text box and turns it into a saved record or an undo step and back.
 * Fonts, materials and styles come from the TextManager, looked up under the box's own font mode,
 * so wherever both change the mode is set before the font. Selecting a box swaps its font material
 * and lights its button in the font panel. Changes to the text or font end in CheckSizeBoundaries,
 * which keeps the box within its limits.
 */
#include "tools/text/text_object.h"

#include "engine/core/application.h"
#include "foundation/model/text_save_object.h"
#include "foundation/scene_layers.h"
#include "tools/placed/saved_placement.h"
#include "tools/text/text_manager.h"

namespace coloring {
namespace {

constexpr glm::vec2 kShareOfScreenWidth{0.6f, 0.35f};  // The room in which the placeholder is first set.
// Narrower than this, a box shows no letter and cannot be found by a finger. Older versions shrank some boxes so far
// over re-saves; the smallest box an older file holds in its own right is many times wider.
constexpr float kNarrowestVisibleShareOfPage = 0.01f;

TextManager& Manager() { return *TextManager::Instance(); }

}  // namespace

// The size limits come in as fractions and become pixels once, here: a minimum width of 0.1 on a
// 1080 pixel wide screen is 108. They do not follow a later change of the screen.
TextObject::TextObject(const Config& config)
    : PlacedObject({.tool = DrawingModes::text,
                    .otherTool = DrawingModes::stamp,
                    .otherLayer = object_layer::kStamp,
                    .shareOfPageWidth = {TextManager::MIN_TEXT_SIZE_SCREENWIDTH_PERCENTAGE,
                                         TextManager::MAX_TEXT_SIZE_SCREENWIDTH_PERCENTAGE},
                    .toolsetSize = 1.2f,
                    .removal = UndoAction::RemoveText,
                    .actionLog = LogType::TextAction},
                   config.parts),
      _raycastCatcher(config.raycastCatcher),
      _buttonBar(config.buttonBar),
      _minSize(config.minSize * glm::vec2(Screen::Size())),
      _maxSize(config.maxSize * glm::vec2(Screen::Size())) {}

void TextObject::OnDestroy() {
  // The highlight belongs to a button in the panel, which would stay lit after the box is gone. A
  // box that is not being edited leaves it alone, as the selected box may be using the same one.
  if (IsInEditMode()) ToggleFontButtonBackground(false);
}

// ---- Making and saving

void TextObject::SetDefaultValues(glm::vec2 position, Color color, std::string_view fontName,
                                  Handle<Graphic> fontMotherBackground) {
  MoveWithinPage(position);
  SetFontMode(!Manager().IsLastTextNonLatin());
  SetFont(fontName);
  _fontMotherBackgroundImage = std::move(fontMotherBackground);
  TextField().SetColor(color);
  SetText(PlaceholderText());
  // The placeholder is first laid out in a roomy box, then the box shrinks to what was rendered.
  // At a screen width of 1000 and a zoom of 2 the room is 300 by 175, unless the minimum size is
  // larger.
  SetSize(glm::max(kShareOfScreenWidth * static_cast<float>(Screen::Width()) / zoomScale(), _minSize));
  SetSize(RenderedValues());
  CheckSizeBoundaries();
}

void TextObject::SetLoadedValues(const TextSaveObject& record) {
  // Set directly and not through SetFontMode, so that loading a drawing does not change the mode
  // for the next new box or switch the font panel.
  _fontMode = record.isNonLatin ? FontSelectionMode::NonLatin : FontSelectionMode::Latin;
  SetFont(record.font);
  _fontMotherBackgroundImage = Manager().GetFontTemplateBackground(FontAsset().name);
  TextField().SetColor(ColorFromText(record.color));
  // "None" is no style button, so the saved style is applied as it is.
  Manager().SetFontStyle("None", *this, static_cast<FontStyle>(FontStyleFromName(record.fontStyle)));
  SetText(record.text);
  SetSize(RestorePlacement(GetNode(), PlacementIn(record)));
  // It keeps its size, unless it is as wide as the page, which saved so would read back as pixels, or too narrow to be
  // seen again.
  const RelativePlacement placed = SavedPlacementOf(GetNode());
  if (IsOlderForm(placed) || placed.size.x < kNarrowestVisibleShareOfPage) CheckSizeBoundaries();
}

TextSaveObject TextObject::ToRecord(int sortingOrder) const {
  return {SavedPlacementOf(GetNode()),
          {.color = TextColor(),
           .font = FontAsset().name,
           .fontStyle = std::string(FontStyleName(static_cast<int>(TextField().Style()))),
           .text = ParsedText(),
           .isNonLatin = IsNonLatin()},
          sortingOrder};
}

// ---- The text and its look

Label& TextObject::TextField() const { return *Artwork().Get<Label>(); }

// The outline depends on whether the box is being edited. BeginEditing and EndEditing therefore
// set the same font again just to change the material.
void TextObject::SetFont(std::string_view name) {
  const Font& font = Manager().GetFont(name, IsNonLatin());
  TextField().SetFont(font);
  TextField().SetOutline(
      Manager().GetFontMaterial(font, IsInEditMode() ? FontMaterial::Outline : FontMaterial::Normal));
}

void TextObject::ShowStyle(FontStyle style) {
  TextField().SetStyle(style);
  OnStyleShown.Raise(style);
}

void TextObject::SetFontOutlineWidth(float width) { TextField().SetOutline({width, TextField().GetOutline().color}); }

// Also makes this the mode in which the next new box starts.
void TextObject::SetFontMode(bool latin) {
  _fontMode = latin ? FontSelectionMode::Latin : FontSelectionMode::NonLatin;
  Manager().SetLastTextFontMode(_fontMode);
}

void TextObject::OnTypeText() {
  // True when the mode no longer suits the text. A Latin box whose text the Latin fonts cannot
  // show has false == false and turns non-Latin; a non-Latin box whose text they can show has true
  // == true and turns back. Empty text keeps its mode.
  if (!Text().empty() && Manager().IsFontSelectionAllowed() == IsNonLatin()) {
    // Remembered on the way out of Latin, so that the way back restores the user's font. A box
    // that was loaded as non-Latin has no such name and gets the default.
    if (!IsNonLatin()) _previousLatinFontName = FontAsset().name;
    SetFontMode(IsNonLatin());
    OnFontChangeTextAdjustment(_previousLatinFontName);
    SetNewFontButtonBackground(Manager().GetFontTemplateBackground(FontAsset().name));
  }
  CheckSizeBoundaries();
}

void TextObject::OnFontChangeTextAdjustment(std::string_view fontAssetName) {
  Log::Info("Text change OnFontChangeTextAdjustment");
  SetFont(fontAssetName);
  CheckSizeBoundaries();
}

void TextObject::SetFontStyleFromButton(std::string_view buttonName) {
  Manager().SetFontStyle(buttonName, *this, std::nullopt);
  // Measured after the style has changed, since bold or italic letters can take up another width.
  const glm::vec2 text = RenderedValues();
  if (text.x < _minSize.x) {
    // Two steps, because the height is only known once the text has been laid out at the new
    // width. With a minimum of 100, a text 80 wide gets a box 100 wide and then the height it
    // needs there.
    SetSize({_minSize.x, GetNode().Size().y});
    SetSize({_minSize.x, RenderedValues().y});
  } else if (text.x < _maxSize.x) {
    SetSize({text.x, GetNode().Size().y});
  }
  CheckSizeBoundaries();
}

void TextObject::FitTouchArea() { _raycastCatcher->SetSize(RenderedValues()); }

// ---- The highlight of its font

void TextObject::ToggleFontButtonBackground(bool show) {
  if (_fontMotherBackgroundImage) _fontMotherBackgroundImage->SetEnabled(show);
}

void TextObject::SetNewFontButtonBackground(Handle<Graphic> background) {
  // The old highlight goes out before its handle is replaced; afterwards nothing here could reach
  // it.
  UndoFontMotherBackground(std::move(background));
  ToggleFontButtonBackground(true);
}

void TextObject::UndoFontMotherBackground(Handle<Graphic> background) {
  ToggleFontButtonBackground(false);
  _fontMotherBackgroundImage = std::move(background);
}

// ---- Selection and undo

void TextObject::BeginEditing() {
  // The base class goes first, since SetFont asks IsInEditMode which material to take.
  PlacedObject::BeginEditing();
  SetFont(FontAsset().name);
  ToggleFontButtonBackground(true);
}

void TextObject::EndEditing(bool animate) {
  PlacedObject::EndEditing(animate);
  SetFont(FontAsset().name);
  ToggleFontButtonBackground(false);
}

TextUndoStackObject TextObject::Snapshot() const {
  return {Pose(), TextColor(), FontAsset().name, TextField().Style(), ParsedText(), IsNonLatin()};
}

void TextObject::KeepUndoStackObject() {
  // Compares the whole snapshot with the one from CreateUndoStackObject, so a selection that
  // changed nothing leaves no undo step.
  if (!HasChanged()) return;
  DrawerMain::Instance()->addToUndoStack({GetNode(), UndoAction::ChangeText, _temporaryUndoStackObject}, true);
}

void TextObject::Undo(const UndoStackObject& record) {
  const auto& previous = record.Previous<TextUndoStackObject>();
  // The mode comes before the font, which is looked up under it. "Previous" is no style button, so
  // the recorded style is applied instead of toggled.
  SetFontMode(!previous.isNonLatin);
  SetFont(previous.font);
  UndoFontMotherBackground(Manager().GetFontTemplateBackground(previous.font));
  TextField().SetColor(previous.prevColor);
  Manager().SetFontStyle("Previous", *this, previous.fontStyle);
  SetText(previous.text);
  SetPose(previous.pose);
}

}  // namespace coloring
