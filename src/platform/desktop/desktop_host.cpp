/*
 * Turns a command line into one run of the app, and the way it ends into an exit status. The
 * settings are read first, and a mere question for help or the version ends there. A run then
 * checks the resources, builds services, window and engine in that order, starts the app and stays
 * in the frame loop until that returns. Whatever is thrown on the way as a std::exception is
 * reported in one place, at the outermost function.
 */
#include "platform/desktop/desktop_host.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>

#include "engine/core/application.h"
#include "engine/core/resources.h"
#include "engine/engine.h"
#include "engine/gfx/image_codec.h"
#include "platform/desktop/command_line.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/host_error.h"
#include "platform/desktop/quit_signals.h"
#include "platform/desktop/resource_folder.h"
#include "platform/desktop/window/frame_loop.h"
#include "platform/desktop/window/window.h"
#include "platform/desktop/xdg_folders.h"

namespace coloring {
namespace {

// A format string: the first pair of braces takes the program's name, the second the list of
// options. It is parsed at run time, so a literal brace added here must be doubled.
constexpr const char* kHelp = R"(Usage: {} [OPTIONS]

{}
The left mouse button is a finger. The wheel scrolls and zooms, the right button
moves the page, and Esc goes back.
)";

struct Settings {
  glm::ivec2 screenSize = Engine::Config().screenSize;
  DesktopServices::Config services;
};

// Nothing when the command line only asked a question.
std::optional<Settings> ReadCommandLine(const DesktopApp& app, std::span<const char* const> arguments) {
  Settings settings{.services = {.storeUrl = app.storeUrl}};
  bool wantsHelp = false, wantsVersion = false;
  // The actions write to the locals above by reference, so this list must not outlive the
  // function.
  const std::vector<Option> options{
      {"--size", "WIDTHxHEIGHT", "the app's screen in pixels (default: 1080x1920)",
       [&](const std::string& value) { settings.screenSize = ParseScreenSize(value); }},
      {"--data-dir", "FOLDER", "for drawings and settings (default: in ~/.local/share)",
       [&](const std::string& value) { settings.services.dataFolder = value; }},
      {"--remote-config", "URL|FILE", "a JSON object of remote settings (default: the shipped one)",
       [&](const std::string& value) { settings.services.remoteConfigSource = value; }},
      {"--help", "", "show this help", [&](const std::string&) { wantsHelp = true; }},
      {"--version", "", "show the version", [&](const std::string&) { wantsVersion = true; }},
  };
  ApplyOptions(arguments, options);

  // Both answers are printed if both were asked for, the version first.
  if (wantsVersion) fmt::print("{} {}\n", app.name, BuildVersion());
  if (wantsHelp) fmt::print(fmt::runtime(kHelp), app.name, DescribeOptions(options));
  if (wantsHelp || wantsVersion) return std::nullopt;

  // Worked out only after the questions are answered, so that --help works without a HOME. An
  // empty --data-dir counts as none.
  if (settings.services.dataFolder.empty()) {
    if (UserDataFolder().empty()) throw HostError("HOME is not set: name a data folder with --data-dir");
    settings.services.dataFolder = UserDataFolder() + "/" + app.name;
  }
  return settings;
}

// Throws at the first resource that cannot be read, before a service or a window exists.
void RequireResources(const DesktopApp& app) {
  for (const std::string& resource : app.requiredResources) {
    const std::string path = ResourceFolder() + "/" + resource;
    if (access(path.c_str(), R_OK) != 0) throw HostError(fmt::format("the app's resources are missing: no {}", path));
  }
}

// The exit status.
int Run(const DesktopApp& app, const Settings& settings) {
  RequireResources(app);
  CatchQuitSignals();
  // Locals end in reverse order, so the services outlive both the window and the engine.
  DesktopServices services(settings.services);
  Window window(app.title, settings.screenSize);

  // It ends first, and waits for its pending writes while the services and the context are still there.
  Engine engine(
      {.screenSize = settings.screenSize, .resourceFolder = ResourceFolder(), .seed = std::random_device()()});
  services.Connect();
  // An icon that cannot be read is decoded as empty data, and without a decoded picture the run
  // goes on with no icon set.
  if (const auto icon = DecodeImage(Resources::Read(app.iconResource).value_or(Bytes()))) window.SetIcon(*icon);
  app.start();
  FrameLoop(window, engine, services).Run();

  // The list of lost work is read only after this, so that what is lost while quitting counts too.
  engine.Quit();
  const std::vector<std::string>& lost = Application::LostWork();
  if (lost.empty()) return EXIT_SUCCESS;
  fmt::print(stderr, "{}: closed without what could not be written: {}\n", app.name, fmt::join(lost, ", "));
  return EXIT_FAILURE;
}

}  // namespace

int RunOnDesktop(const DesktopApp& app, std::span<const char* const> arguments) {
  // Declared outside the try block, because the handler tells by it whether the command line had
  // been read.
  std::optional<Settings> settings;
  try {
    settings = ReadCommandLine(app, arguments);
    if (!settings) return EXIT_SUCCESS;
    return Run(app, *settings);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", app.name, error.what());
    // A host error after the command line has been read keeps a run from starting that may have come from a menu.
    if (settings && dynamic_cast<const HostError*>(&error) && app.tellWhyItCannotStart) {
      // The stack is unwound by now, so the window and the engine of the failed run are gone when
      // this is called.
      app.tellWhyItCannotStart(app.title, fmt::format("{} cannot start: {}.", app.title, error.what()));
    }
    return EXIT_FAILURE;
  }
}

}  // namespace coloring
