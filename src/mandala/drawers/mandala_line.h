// One line of a mandala: its copies around the centre, which share their points and their mesh.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/handle.h"

namespace coloring {

class VectorLine;

class MandalaLine {
 public:
  // Blue and above the finished lines, until it is finished itself. Copy i is named `namePrefix` followed by i.
  MandalaLine(const std::string& namePrefix, int copies);

  // In rotation space.
  void Draw(std::span<const glm::vec2> points);

  // Makes it part of the picture that is saved.
  void Finish(Color color, int sortingOrder);

  void Destroy();

  std::span<const Handle<VectorLine>> Copies() const { return _copies; }

 private:
  std::vector<Handle<VectorLine>> _copies;
};

}  // namespace coloring
