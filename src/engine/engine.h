// One run of an app: the state that ends with it, and the order of a frame. A host makes one, feeds it input and time,
// and shows what it draws. To draw, an OpenGL ES 3 context must be current for as long as the engine exists.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/geometry.h"
#include "engine/core/per_run.h"

namespace coloring {

class Engine {
 public:
  struct Config {
    glm::ivec2 screenSize{1080, 1920};
    std::string resourceFolder;
    std::uint64_t seed = 0;
    Clock::WallClock wallClock;  // The system's, if empty.
  };

  explicit Engine(Config config);
  ~Engine();

  // Everything of a frame but the drawing, in order: input, first frames, pointer events, updates, tasks, tweens, late
  // updates, layout, and the freeing of what was destroyed.
  void Step(double secondsSinceLastFrame);

  // Between frames. Each does nothing if the value stays the same.
  void SetFocus(bool hasFocus);
  void SetPaused(bool isPaused);

  // Tells the components that the run ends, and destroys the scene. The destructor does it if nobody has.
  void Quit();

 private:
  RunStorage _storage;
};

}  // namespace coloring
