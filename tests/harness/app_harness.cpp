#include "harness/app_harness.h"

#include <fmt/core.h>

#include <chrono>
#include <fstream>

#include "app/main_scene.h"
#include "engine/core/application.h"
#include "engine/gfx/image_codec.h"
#include "engine/gfx/renderer.h"
#include "engine/scene/node.h"
#include "engine/widgets/pointer_system.h"
#include "foundation/io/corvell_io.h"
#include "harness/shown_nodes.h"
#include "platform/desktop/desktop_services.h"

namespace coloring {

AppHarness::AppHarness(const std::string& dataFolder) : files(dataFolder) { device.appVersion = BuildVersion(); }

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
  files.DateWritesAt(Clock::UnixMicroseconds());
  outbox.Connect();
  OnConnected(_services->Completions());
  StartApp();
}

void AppHarness::Quit() {
  if (IsRunning()) {
    if (!HasAskedToQuit()) Pause();
    GetEngine().Quit();
    _lostWork = Application::LostWork();
  }
  SimulatedRun::Quit();
  _services.reset();
}

void AppHarness::Close() {
  if (Application::MayClose()) Quit();
}

bool AppHarness::HasAskedToQuit() const { return Application::WantsToQuit(); }

void AppHarness::RunFrame(double seconds) {
  if (waitsForBackgroundWork) {
    _services->WaitForBackgroundWork();
    CorvellIO::WaitForPendingWrites();
  }
  if (Application::IsPaused() || HasAskedToQuit()) return PassTime(seconds);

  files.DateWritesAt(Clock::UnixMicroseconds());
  const auto start = std::chrono::steady_clock::now();
  _services->DeliverCompletions();
  SimulatedRun::RunFrame(seconds);
  if (drawsEveryFrame) {
    Renderer::DrawFrame();
    Renderer::Finish();
  }
  _frameTimes.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void AppHarness::Tap(std::string_view name) { Tap(Reach(name)); }

glm::vec2 AppHarness::Reach(std::string_view name) {
  std::string obstacle;
  for (const Handle<Node>& node : ShownNodes(name)) {
    if (node && ScrollIntoView(*node)) RunFrames();
    if (!node) continue;
    const glm::vec2 center = node->WorldBounds().Center();
    const Node* hit = PointerSystem::Raycast(center);
    if (!Rect{{}, Screen::Size()}.Contains(center)) {
      obstacle = "its centre is off the screen";
    } else if (hit && !hit->IsWithin(*node)) {
      obstacle = fmt::format("'{}' would take the touch", hit->Name());
    } else {
      return center;
    }
  }
  if (obstacle.empty()) throw std::runtime_error(fmt::format("No node named '{}' is shown", name));
  throw std::runtime_error(fmt::format("'{}' cannot be touched: {}", name, obstacle));
}

Color32 AppHarness::ScreenPixel(glm::vec2 point) const { return Renderer::ReadPixel(glm::floor(point)); }

void AppHarness::Shot(const std::string& pngPath) const {
  const Bytes png = EncodePng(Renderer::ReadScreen());
  if (!(std::ofstream(pngPath, std::ios::binary) << AsText(png) << std::flush)) {
    throw std::runtime_error("Cannot write " + pngPath);
  }
}

}  // namespace coloring
