// Colours that the user keeps at hand, as a row of buttons under this node.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "ui/picker/color_picker.h"
#include "ui/picker/gradation.h"

namespace coloring::Tintkit {

class MemoryColor : public PickerWidget<> {
 public:
  struct Config {
    std::function<Node&(Node& parent)> buttonTemplate;  // Has a Button, and a GradationUI on it or below.
    std::size_t MaxMemory = 18;
  };

  explicit MemoryColor(Config config) : _config(std::move(config)) {}

  void ColorButton(GradationUI& memory);
  void AddButton() { CreateNewButton(colorPicker().GetColor()); }

  // The one last made or used, or else the last of the row.
  void DeleteButton();

  // Nothing happens once the row is full.
  void CreateNewButton(Color color);

  void SetColors(std::span<const Color> colors);
  std::vector<Color> GetColors() const;
  void Clear();

 private:
  struct Memory {
    Handle<Node> button;
    Handle<GradationUI> swatch;
  };

  Config _config;
  std::vector<Memory> _memories;
  Handle<GradationUI> _currentMemory;
};

}  // namespace coloring::Tintkit
