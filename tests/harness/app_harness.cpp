/*
 * Drives the app frame by frame and touches its nodes by name. Starting connects the services,
 * device, files and outbox before the app is built, and a running frame delivers finished
 * background work before the app updates. A tap by name goes through ReachNode(), which scrolls
 * the node into view and asks the pointer system what a press at its centre would reach. Quitting
 * notes the lost work before the services are freed.
 */
#include "harness/app_harness.h"

#include <fmt/core.h>

#include <chrono>
#include <fstream>

#include "app/main_scene.h"
#include "engine/core/application.h"
#include "engine/gfx/image_codec.h"
#include "engine/gfx/renderer.h"
#include "engine/scene/node.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/pointer_system.h"
#include "foundation/io/corvell_io.h"
#include "harness/shown_nodes.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/quit_signals.h"

namespace coloring {

AppHarness::AppHarness(const std::string& dataFolder) : files(dataFolder) { device.appVersion = BuildVersion(); }

// Quits while the device, files and outbox members still exist: the base class's destructor runs
// after they are destroyed.
AppHarness::~AppHarness() { AppHarness::Quit(); }

void AppHarness::SetScreen(glm::ivec2 size) {
  screenSize = size;
  device.density = DensityOfScreen(size);
}

void AppHarness::OnStarted() {
  _lostWork.clear();
  _services = std::make_unique<DesktopServices>(
      DesktopServices::Config{.dataFolder = files.DataFolder(), .remoteConfigSource = remoteConfigSource});
  _services->Connect();
  Device::Connect(device);
  FileSystem::Connect(files);
  // The app may write files while it starts, so the date is set before StartApp(); the frames that
  // run renew it.
  files.DateWritesAt(Clock::UnixMicroseconds());
  outbox.Connect();
  OnConnected(_services->Completions());
  StartApp();
}

void AppHarness::Quit() {
  if (IsRunning()) {
    // A quit that the app asked for itself goes on without a pause first.
    if (!HasAskedToQuit()) Pause();
    GetEngine().Quit();
    _lostWork = Application::LostWork();
  }
  SimulatedRun::Quit();
  _services.reset();
}

// The window host does the same: a close that the app refuses brings it to the front, where it asks.
void AppHarness::Close() {
  if (Application::MayClose()) return Quit();
  Resume();
}

bool AppHarness::HasAskedToQuit() const { return Application::WantsToQuit(); }

void AppHarness::RunFrame(double seconds) {
  // As in the window, no frame runs after a quit signal: what was under way stops short of its end.
  if (IsQuitSignalled()) throw std::runtime_error("A quit signal came");
  // This wait stands before the pause check, so work under way ends even while the app is paused.
  // Its completions are delivered by the next frame that runs.
  if (waitsForBackgroundWork) {
    _services->WaitForBackgroundWork();
    CorvellIO::WaitForPendingWrites();
  }
  if (Application::IsPaused() || HasAskedToQuit()) return PassTime(seconds);

  files.DateWritesAt(Clock::UnixMicroseconds());
  // The clock starts after the waits above, so a frame time holds the app's own work and not the
  // background's.
  const auto start = std::chrono::steady_clock::now();
  _services->DeliverCompletions();
  SimulatedRun::RunFrame(seconds);
  if (drawsEveryFrame) {
    Renderer::DrawFrame();
    Renderer::Finish();
  }
  _frameTimes.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void AppHarness::RequireFrames() const {
  if (!IsRunning()) throw std::runtime_error("The app is not running");
  if (Application::IsPaused()) throw std::runtime_error("The app is in the background: resume it first");
  if (HasAskedToQuit() || IsQuitSignalled()) throw std::runtime_error("The app is ending");
}

void AppHarness::Tap(std::string_view name) {
  const Reached reached = ReachNode(name);
  FingerDown(reached.point);
  RunFrames(kTouchFrames);
  // As the pointer system judges the release: a click only if the finger is still on what it pressed.
  const bool isStillOn = reached.taker && PointerSystem::PressTaker(reached.point) == reached.taker.Get();
  FingerUp();
  RunFrames(kTouchFrames);
  if (!isStillOn) throw std::runtime_error(fmt::format("'{}' moved away from the finger before it was lifted", name));
}

glm::vec2 AppHarness::Reach(std::string_view name) { return ReachNode(name).point; }

AppHarness::Reached AppHarness::ReachNode(std::string_view name) {
  RequireFrames();
  std::string obstacle;
  // Several nodes may share the name: the first that can be touched wins, and if none can, the
  // error tells the obstacle of the last one tried. The frames run after a scroll may destroy a
  // node, hence the second check of its handle.
  for (const Handle<Node>& node : ShownNodes(name)) {
    if (node && ScrollIntoView(*node)) RunFrames();
    if (!node) continue;
    const glm::vec2 center = node->WorldBounds().Center();
    const Node* hit = PointerSystem::Raycast(center);
    Node* taker = PointerSystem::PressTaker(center);
    if (!Rect{{}, Screen::Size()}.Contains(center)) {
      obstacle = "its centre is off the screen";
    } else if (hit && !hit->IsWithin(*node)) {
      obstacle = fmt::format("'{}' would take the touch", hit->Name());
    } else if (!taker || !taker->IsWithin(*node)) {
      obstacle = "it takes no touch now";
    } else {
      return {center, *taker};
    }
  }
  if (obstacle.empty()) throw std::runtime_error(fmt::format("No node named '{}' is shown", name));
  throw std::runtime_error(fmt::format("'{}' cannot be touched: {}", name, obstacle));
}

// Between frames, the screen is drawn as ShownNodes() sees it: laid out as the next frame will have it.
Color32 AppHarness::ScreenPixel(glm::vec2 point) const {
  Layout::Resolve();
  return Renderer::ReadPixel(glm::floor(point));
}

void AppHarness::Shot(const std::string& pngPath) const {
  Layout::Resolve();
  const Bytes png = EncodePng(Renderer::ReadScreen());
  // The flush belongs to the tested expression: without it, a write that fails while the buffer
  // empties would go unnoticed.
  if (!(std::ofstream(pngPath, std::ios::binary) << AsText(png) << std::flush)) {
    throw std::runtime_error("Cannot write " + pngPath);
  }
}

}  // namespace coloring
