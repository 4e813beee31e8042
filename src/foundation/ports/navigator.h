// Which screen the user is on, and the ways to another.
#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace coloring {

// Which set of panels is shown.
enum class ScreenType { index, canvas, selectcoloringpage, selectsaveddrawingpage, MandalCreator };

// What the user is doing there.
enum class ScreenName {
  Index,
  Mystery,
  Gallery,
  MandalaCreator,
  ColoringSelector,
  EmptyColoringPage,
  NormalColoring,
  Unknown,
};

std::string_view NameOf(ScreenType screen);
std::string_view NameOf(ScreenName name);

class Navigator : public Service<Navigator> {
 public:
  // From, to. ActiveScreen is already the new one.
  static inline StaticEvent<ScreenType, ScreenType> OnBeforeScreenChange;
  static inline StaticEvent<ScreenType, ScreenType> OnAfterScreenChange;
  static inline StaticEvent<ScreenName, ScreenName> OnAfterScreenChangeAnimation;
  static inline StaticEvent<ScreenName> OnScreenNameChange;

  virtual ScreenType ActiveScreen() const = 0;
  virtual ScreenName CurrentScreenName() const = 0;
  virtual void SetCurrentScreenName(ScreenName name) = 0;
  virtual void SwitchToPage(ScreenType nextScreen) = 0;
  virtual void InvokeOnAfterScreenChangeAnimation(ScreenName toScreenName) = 0;

  virtual void BlockAllUserInput(bool block) = 0;

  // "Line", "Stamp", "Fill" or "Text".
  virtual void ActivateDrawingToolButton(std::string_view activeTool, bool boolShowExtendBar) = 0;

  // Both leave the app for the system's handler, and close the open popup.
  virtual void OpenUrl(std::string_view url) = 0;
  virtual void OpenAppStore(std::string_view packageName) = 0;
};

}  // namespace coloring
