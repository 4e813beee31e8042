// The gateway of earlier versions, of which only the reader of their raw-texture files is left. CorvellIO reads those
// files too.
#pragma once

#include "foundation/io/corvell_io.h"

namespace coloring::legacy {

class CorvellIO : private coloring::CorvellIO {
 public:
  using coloring::CorvellIO::AppRootDevicePath;
  using coloring::CorvellIO::Exists;
  using coloring::CorvellIO::GetCombinedPath;
  using coloring::CorvellIO::RawTexture;
  using coloring::CorvellIO::StripAndTrimDirectory;

  // Nothing, and no warning, for anything but a sound file of an earlier version.
  static std::optional<RawTexture> GetBinaryTexture(std::string_view path);
};

}  // namespace coloring::legacy
