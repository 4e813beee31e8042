// Fills the font panel: a button for every Latin font.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace coloring {

class GridLayout;
class TextSelectionButton;

class TextController : public Component {
 public:
  struct Config {
    std::function<TextSelectionButton&(Node& parent)> fontMotherTemplate;
    Handle<Node> fontPanelContentLatin;
    Handle<Node> fontPanelContentNonLatin;  // Has its one button already.
    Handle<GridLayout> gridLayout;          // Of the Latin panel.
  };

  explicit TextController(Config config) : _config(std::move(config)) {}

  // Only the first call counts.
  void loadTextTemplates();

 private:
  Config _config;
  bool _areTextsLoaded = false;
};

}  // namespace coloring
