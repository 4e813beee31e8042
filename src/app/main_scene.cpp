#include "app/main_scene.h"

namespace coloring {

void StartApp() {}

}  // namespace coloring
