// The colours that the user keeps for the drawing at hand. They are stored with it, and come back when it is reopened.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/model/page_types.h"

namespace coloring {

class SwatchColorButtonView;
class SwatchView;

class SwatchController : public Component {
 public:
  static constexpr int MAX_SWATCHES_ALLOWED = 8;

  struct Config {
    std::function<SwatchColorButtonView&(Node& parent)> swatchTemplate;
    Handle<Node> SwatchButtonContainer;
    Handle<Node> SwatchPlusButton;  // In slot 0, until the last swatch needs that.
    Handle<SwatchView> swatchView;
  };

  static inline StaticEvent<> OnAddSwatchButton;

  explicit SwatchController(Config config) : _config(std::move(config)) {}

  static bool IsPlusButtonVisible() { return *_isPlusButtonVisible; }

  // Selects the swatch of the current colour, if there is one.
  static bool ActivateColorIfAlreadyPresent();
  static void handleColorUpdatedOfButton(SwatchColorButtonView& button, Color oldColor, Color newColor);

  void HandlePlusButtonClick();
  void ClearSwatches();
  void AddSwatchColorsForSavedPage(const PagePtr& model);
  void SaveSwatchColors(const std::string& drawingPath) const;
  void SetVisibilityPlusButton(bool targetStatus, bool animateHide);

 private:
  static std::uint32_t KeyOf(Color color);
  static SwatchColorButtonView* Find(Color color);

  void OnCreate() override;
  SwatchColorButtonView& AdSwatchButtonInstantly(Color color, int index);

  // By their 8-bit colour.
  static inline PerRun<std::map<std::uint32_t, Handle<SwatchColorButtonView>>> allSwatchButtons;
  static inline PerRun<bool> _isPlusButtonVisible{true};

  Config _config;
  double _timeStampLastAdd = 0;
};

}  // namespace coloring
