/*
 * Describes the app to the desktop host and runs it there; the arguments go along without the
 * program's name, and the host's result becomes the exit code.
 */
#include "app/main_scene.h"
#include "foundation/settings/build_settings.h"
#include "platform/desktop/desktop_host.h"

int main(int argc, char** argv) {
  using namespace coloring;
  const DesktopApp app{
      .name = "coloring-book",
      .title = "Coloring Book",
      .iconResource = "Pictures/app_icon.png",
      .requiredResources = {"ColoringPages", "Fonts", "Icons", "Pictures", "Stampsheet", "config", "shaders",
                            "translations"},
      .storeUrl = std::string(kBuildSettings.storeUrl),
      .start = StartApp,
  };
  return RunOnDesktop(app, {argv + 1, argv + argc});
}
