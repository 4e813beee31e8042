// What the OK and home buttons do in the mandala creator: show the whole mandala, and ask what is to become of it.
#pragma once

#include "engine/scene/singleton.h"

namespace coloring {

class ColoringPageStore : public Singleton<ColoringPageStore> {
 public:
  void TryCreateColoringPageFromMandala();
  void TrySaveCreatedMandala();
};

}  // namespace coloring
