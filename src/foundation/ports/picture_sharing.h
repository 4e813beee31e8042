// Hands a picture to another app.
#pragma once

#include <string_view>

#include "engine/core/service.h"

namespace coloring {

struct Bitmap;

enum class sharingMethods { Facebook, Whatsapp, Twitter, Email, Puzzle, General };

class PictureSharing : public Service<PictureSharing> {
 public:
  // Tells the user itself when it fails.
  virtual void ShareImageTextureOnAndroidWithMethod(std::string_view message, const Bitmap& image,
                                                    sharingMethods method) = 0;
};

}  // namespace coloring
