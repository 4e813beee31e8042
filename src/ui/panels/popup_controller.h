// Fills and opens the coloring screen's panels: a yes/no question, the finish popup and the free colour picker.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/singleton.h"
#include "foundation/ports/popup_layer.h"

namespace coloring {

class ColorPickerView;
class LocalizedLabel;
class PopupView;

class PopupController : public Singleton<PopupController> {
 public:
  struct Config {
    Handle<PopupView> pUView;
    Handle<Node> YesNoPopupPanel;
    Handle<Node> ShareFinishPopupPanel;
    Handle<Node> ColorPickerPopupPanel;
    Handle<ColorPickerView> colorPickerView;
    Handle<LocalizedLabel> TitleLocalize;
    Handle<LocalizedLabel> DescriptionLocalize;
  };

  explicit PopupController(Config config) : _config(std::move(config)) {}

  PopupView& PUView() const { return *_config.pUView; }

  // YesNoQuestion, ShareFinish or ColorPicker while that panel is shown, closing included; else none.
  PopupType OpenPanel() const;

  // Dropped while any popup is shown. Each action may be empty.
  void ShowQuestionYesNo(std::string_view titleTerm, std::string_view descriptionTerm, Action onPressedYes,
                         Action onPressedNo, Action onPressedX);
  void HandlePressYes() { Answer(_answers.OnPressedYes); }
  void HandlePressNo() { Answer(_answers.OnPressedNo); }
  void HandlePressX() { Answer(_answers.OnPressedX); }

  void ShowShareFinishPopup();
  void ShowColorPickerPopup();
  void ShowColorPickerPopup(Color startColor, std::function<void(Color)> onPicked);

  // For the back key: does what the open panel's close button does. False if no panel is shown.
  bool DismissOpenPanel();

 private:
  struct Answers {
    Action OnPressedYes, OnPressedNo, OnPressedX;
  };

  void Answer(const Action& action);

  Config _config;
  Answers _answers;
};

}  // namespace coloring
