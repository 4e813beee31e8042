// Keeps the splash up until the remote settings have come, or have been waited for long enough, and the app runs at a
// frame rate that answers a touch. Then it raises OnSplashLoaderHide and destroys its node.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "foundation/ports/splash.h"

namespace coloring {

class Image;

class SplashLoader : public Component, public Splash {
 public:
  struct Config {
    Handle<Image> image;
    float SecondsWaitForSettingsOnFirstSession = 0;  // In every session, in fact.
  };

  explicit SplashLoader(Config config) : _config(std::move(config)) {}

  void handleRemoteSettingsRetrieved(bool cachedSettingsRetrieved);

 private:
  void OnCreate() override;
  void OnStart() override;

  Task WaitForSettings();
  Task SplashScreenHidingAfterAppIsBeingResponsive();
  void ReportFirstRetrieval() const;
  void Hide();
  double SecondsWaited() const;

  Config _config;
  // Seen on a first start, and reported as the splash hides.
  struct FirstRetrieval {
    int secondsNeeded = 0;
    bool splashNotHiddenYet = false;
  };

  bool _isSplashLoaderHidden = false;  // From the moment the hiding begins.
  std::optional<FirstRetrieval> _firstRetrieval;
  double _startTime = 0;
};

}  // namespace coloring
