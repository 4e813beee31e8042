// Lets a test build start with a prepared set of saved drawings: the zip archive in the resource "savedfiles".
#pragma once

#include "engine/scene/component.h"

namespace coloring {

class UnzipSavedFilesForTesting : public Component {
 public:
  // Does nothing in a build without that resource. Throws as CorvellIO::UnzipFile does.
  void UnzipSavedFiles() const;
};

}  // namespace coloring
