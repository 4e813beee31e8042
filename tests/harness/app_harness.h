// The real app on the desktop's services, without a display and on a simulated clock. Only what would leave the app is
// replaced, by the outbox. The journeys, the scripted player and the benchmarks all stand on this.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "support/doubles/fake_device.h"
#include "support/doubles/faulty_file_system.h"
#include "support/doubles/outbox.h"
#include "support/simulated_run.h"

namespace coloring {

class DesktopServices;
class MainThreadQueue;
class Node;

// Set it up, then Start(). See SimulatedRun for time, gestures and keys.
class AppHarness : public SimulatedRun {
 public:
  explicit AppHarness(const std::string& dataFolder);
  ~AppHarness() override;

  FakeDevice device;
  FaultyFileSystem files;
  Outbox outbox;

  // A URL or a file; the shipped file if empty. It counts from the next start.
  std::string remoteConfigSource;

  // Off, the screen is drawn only when its pixels are asked for, which is far quicker.
  bool drawsEveryFrame = false;

  // On, a frame first waits for the fetches and file writes under way, so that every run goes the same way.
  bool waitsForBackgroundWork = true;

  // With the density that the real host reports for it. It counts from the next start.
  void SetScreen(glm::ivec2 size);

  using SimulatedRun::Tap;

  // Scrolls the shown node of that name into view and taps its centre. Throws unless the tap is the node's: if there
  // is none, if no frame runs, if another node or none at all would take the touch, or if the node has left the finger
  // by the time it is lifted, so that the tap was no click.
  void Tap(std::string_view name);

  // As Tap(name), but it only returns the point: for other gestures on a node.
  glm::vec2 Reach(std::string_view name);

  // Throws while no frame runs, for then the app would not see a touch or a key until it is back.
  void RequireFrames() const;

  // As a quit signal, or the end of the scripted player's input: a pause, then a quit that waits for pending writes.
  void Quit() override;

  // As closing the window: the app may ask first, and then goes on running in front, so that the question is seen.
  void Close();

  // What the last run lost as it ended, named as the app reported it.
  const std::vector<std::string>& LostWork() const { return _lostWork; }

  // No frame runs while the app is paused or has asked to quit; only time passes. After a quit signal, a frame throws.
  bool HasAskedToQuit() const;

  Color32 ScreenPixel(glm::vec2 point) const;
  void Shot(const std::string& pngPath) const;

  // The real milliseconds that each frame took since this was last called, its drawing included if it was drawn.
  std::vector<double> TakeFrameTimes() { return std::exchange(_frameTimes, {}); }

 protected:
  // The last chance to connect another service before the app is built.
  virtual void OnConnected(MainThreadQueue& /*completions*/) {}

 private:
  struct Reached {
    glm::vec2 point;
    Handle<Node> taker;  // What the press goes to: the node or one within it.
  };
  Reached ReachNode(std::string_view name);

  void OnStarted() override;
  void RunFrame(double seconds) override;

  std::unique_ptr<DesktopServices> _services;
  std::vector<double> _frameTimes;
  std::vector<std::string> _lostWork;
};

}  // namespace coloring
