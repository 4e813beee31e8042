/*
 * Sets the drag threshold at start to 10 pixels per 160 of density, so 20 at density 320.
 */
#include "canvas/touch/set_drag_treshold.h"

#include "engine/widgets/pointer_system.h"
#include "platform/device.h"

namespace coloring {

void SetDragTreshold::OnStart() {
  constexpr float kPixels = 10, kAtDensity = 160;
  const float density = Device::Get().Density();
  if (density > 0) PointerSystem::SetDragThreshold(RoundToInt(density * kPixels / kAtDensity));
}

}  // namespace coloring
