// The splash that covers the app while it starts.
#pragma once

#include "engine/core/event.h"

namespace coloring {

class Splash {
 public:
  // Once per run, before the splash logs AppStart.
  static inline StaticEvent<> OnSplashLoaderHide;
};

}  // namespace coloring
