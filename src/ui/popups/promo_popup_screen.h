// A popup that the app may offer by itself, and that the user can ask never to see again.
#pragma once

#include "ui/popups/popup_screen.h"

namespace coloring {

class PromoPopupScreen : public PopupScreen {
 public:
  using PopupScreen::PopupScreen;

  // The second count of the last promotion of any kind.
  static int SecondsLastPromo() { return *secondsLastPromo; }
  static void SetSecondsLastPromo(int secondCount);

  bool DontAsk() const { return _dontAsk; }
  void SetDontAsk(bool dontAsk);
  void SetNoMore() { SetDontAsk(true); }
  void SetAgain() { SetDontAsk(false); }

  // Declines while DontAsk is set.
  void Show() override;
  void ForceShow();

 private:
  void OnCreate() override;

  static inline PerRun<int> secondsLastPromo;
  bool _dontAsk = false;
};

}  // namespace coloring
