// The settings bar, which slides up from behind the bottom bar with the gradients or the brush styles.
#pragma once

#include "engine/core/event.h"
#include "engine/core/tween.h"
#include "engine/scene/singleton.h"

namespace coloring {

class gradientSelectorView;

enum class extendBarCurrentStatus { Closed, GradientSelector, LinestyleSelector };

class ExtendBarView : public Singleton<ExtendBarView> {
 public:
  static constexpr glm::vec2 hiddenPosition{0, -250};

  struct Config {
    Handle<Node> gradientSelector;  // These two are in view at their parent's origin.
    Handle<Node> linestyleSelector;
    Handle<gradientSelectorView> gradientSelView;
  };

  // At once when a selector opens; `Closed` only when it has slid out of sight.
  static inline StaticEvent<extendBarCurrentStatus> OnExtendBarShow;

  explicit ExtendBarView(const Config& config);

  extendBarCurrentStatus CurrentStatus() const { return _currentStatus; }

  void ToggleGradientSelector();
  void ShowGradientSelector();
  void HideGradientSelector() { Hide(_gradients); }

  void ToggleLinestyleSelector();
  void ShowLineStyleSelector();
  void HideLineStyleSelector() { Hide(_lineStyles); }

  void HideAll();

 private:
  struct Selector {
    extendBarCurrentStatus status;
    Handle<Node> panel;
    Tween slide;

    // From `rest`, unless it is under way.
    Tween Slide(glm::vec2 rest, glm::vec2 to);
  };

  void OnCreate() override;
  void OnStart() override;

  void Show(Selector& selector);
  void Hide(Selector& selector);

  Selector _gradients;
  Selector _lineStyles;
  Handle<gradientSelectorView> _gradientSelView;
  extendBarCurrentStatus _currentStatus = extendBarCurrentStatus::Closed;
};

}  // namespace coloring
