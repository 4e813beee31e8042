// A line of text that a tap opens in the keyboard.
#pragma once

#include <memory>
#include <string>

#include "engine/widgets/control.h"

namespace coloring {

class Keyboard;
class Label;

class TextField : public Control {
 public:
  struct Config {
    Handle<Label> label;  // Shows the text, and a caret while it is edited.
    std::string text;
  };

  // The keyboard is done, a finger has landed elsewhere, or the field is hidden.
  Event<const std::string&> OnEndEdit;

  explicit TextField(Config config);

  const std::string& Text() const { return _config.text; }
  void SetText(std::string text);

  bool IsEditing() const { return _keyboard != nullptr; }

 private:
  void OnTapped() override;
  void OnUpdate() override;
  void OnDisable() override;

  bool IsTouchedElsewhere() const;
  void EndEdit();
  void Show();

  Config _config;
  std::shared_ptr<Keyboard> _keyboard;
};

}  // namespace coloring
