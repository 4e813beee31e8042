// One text box on the page. The text fills the box at the largest size that fits, so typing and a change of font leave
// the box as it is.
#pragma once

#include <optional>
#include <string>

#include "tools/placed/placed_object.h"
#include "tools/text/text_fonts.h"

namespace coloring {

class ButtonBar;
struct TextSaveObject;

struct TextUndoStackObject {
  ObjectPose pose;
  Color prevColor;
  std::string font;
  FontStyle fontStyle = FontStyle::Normal;
  std::string text;  // Without tags.
  bool isNonLatin = false;

  bool operator==(const TextUndoStackObject&) const = default;
};

class TextObject : public PlacedObject {
 public:
  struct Config {
    Parts parts;                  // The artwork has a Label that fills the box, wraps and sizes itself.
    Handle<Node> raycastCatcher;  // Takes the touches, and is kept as large as the text.
    Handle<ButtonBar> buttonBar;
    glm::vec2 minSize{};  // Of the text, as fractions of the screen.
    glm::vec2 maxSize{1, 1};
  };

  // For the looks of the style buttons.
  Event<FontStyle> OnStyleShown;

  explicit TextObject(const Config& config);

  // Either makes it complete at once: a new box with the placeholder at a place on the screen, or a saved one.
  void SetDefaultValues(glm::vec2 position, Color color, std::string_view fontName,
                        Handle<Graphic> fontMotherBackground);
  void SetLoadedValues(const TextSaveObject& record);
  TextSaveObject ToRecord(int sortingOrder) const;

  // ---- The text and its look

  Label& TextField() const;
  const std::string& Text() const { return TextField().Text(); }
  const std::string& ParsedText() const { return TextField().ParsedText(); }
  void SetText(std::string text) { TextField().SetText(std::move(text)); }
  const Font& FontAsset() const { return TextField().GetFont(); }
  Color TextColor() const { return TextField().GetColor(); }
  glm::vec2 RenderedValues() const { return TextField().RenderedSize(); }
  void ShowStyle(FontStyle style);
  void SetFontOutlineWidth(float width);

  FontSelectionMode FontMode() const { return _fontMode; }
  bool IsNonLatin() const { return _fontMode == FontSelectionMode::NonLatin; }
  void SetFontMode(bool latin);

  // After the selected box's text has changed: takes the non-Latin font if it has to, and its own back when it can.
  void OnTypeText();
  void OnFontChangeTextAdjustment(std::string_view fontAssetName);

  // ---- The highlight of its font in the font panel

  void ToggleFontButtonBackground(bool show);
  void SetNewFontButtonBackground(Handle<Graphic> background);
  void UndoFontMotherBackground(Handle<Graphic> background);

  // ---- Touches

  void OnTouchObject() override;
  void OnPointerUp() override;
  void SetTextContainerPosition(glm::vec2 position, bool usingFinger);

  // ---- The button bar

  void SetFontStyleFromButton(std::string_view buttonName);
  void OnClickColorButtonInButtonsBar();
  void OnClickFontButtonInButtonsBar();
  void OpenKeyboard();
  void DeleteActiveText();
  void DeactivateEditMode();

  void BeginEditing() override;
  void EndEditing(bool animate) override;
  void CreateUndoStackObject() override { _temporaryUndoStackObject = Snapshot(); }
  void Undo(const UndoStackObject& record) override;

 private:
  void OnUpdate() override;
  void OnDestroy() override;
  void OnTouchHoldStampToSelect() override;
  void SwitchToOwnTool() override;
  void Select() override;
  bool HasChanged() const override { return Snapshot() != _temporaryUndoStackObject; }
  void KeepUndoStackObject() override;
  void OnResized() override { FitTouchArea(); }

  void SetFont(std::string_view name);
  void FitTouchArea();
  void SetTouchOffsetFromText();
  void OnDoubleClickHandleKeyboard();
  TextUndoStackObject Snapshot() const;

  Handle<Node> _raycastCatcher;
  Handle<ButtonBar> _buttonBar;
  glm::vec2 _minSize, _maxSize;  // In pixels.

  FontSelectionMode _fontMode = FontSelectionMode::Latin;
  std::string _previousLatinFontName;  // Empty stands for the default font.
  Handle<Graphic> _fontMotherBackgroundImage;
  std::optional<glm::vec2> _fingerAndTextContainerDifference;
  std::optional<double> _firstClickTimeToOpenKeyboard;
  TextUndoStackObject _temporaryUndoStackObject;
};

}  // namespace coloring
