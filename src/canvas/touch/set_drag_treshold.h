// Makes the distance at which a press on a control becomes a drag the same on screens of any density.
#pragma once

#include "engine/scene/component.h"

namespace coloring {

class SetDragTreshold : public Component {
 private:
  void OnStart() override;
};

}  // namespace coloring
