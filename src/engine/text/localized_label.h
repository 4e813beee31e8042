// Keeps a label showing a term in the current language. An unknown term is shown as it is.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace coloring {

class Label;

class LocalizedLabel : public Component {
 public:
  struct Config {
    Handle<Label> label;
    std::string term;
  };

  explicit LocalizedLabel(Config config);

  void SetTerm(std::string term);

 private:
  void Show();

  Config _config;
};

}  // namespace coloring
