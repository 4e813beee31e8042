// The bottom bar, as far as the text tool switches it.
#pragma once

#include <string_view>

#include "engine/core/service.h"

namespace coloring {

class TextToolBars : public Service<TextToolBars> {
 public:
  static constexpr std::string_view kFontBar = "fontbar";
  static constexpr std::string_view kColorBar = "colorbar";

  // Does nothing unless the text tool is the active one.
  virtual void ShowBarForTextTool(std::string_view bar) = 0;
};

}  // namespace coloring
