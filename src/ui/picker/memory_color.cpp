/*
 * Keeps a row of colour buttons in which the swatch itself stores the colour, so reading a memory
 * back means reading its gradation. Creating or tapping a button makes it current, and
 * DeleteButton looks for the current one first.
 */
#include "ui/picker/memory_color.h"

#include <algorithm>

#include "engine/widgets/button.h"

namespace coloring::Tintkit {
namespace {

// The top left corner, where CreateNewButton puts the colour unchanged; the top right would give
// an alpha of 0.25 for one of 0.5.
Color KeptColor(const GradationUI& memory) { return memory.colors[1]; }

}  // namespace

void MemoryColor::CreateNewButton(Color color) {
  if (_memories.size() >= _config.MaxMemory) return;
  Node& button = _config.buttonTemplate(GetNode());
  button.SetSiblingIndex(static_cast<int>(_memories.size()));
  GradationUI& memory = *button.GetInChildren<GradationUI>();
  // A translucent colour shows as fading towards the top right.
  memory.colors = {color.WithAlpha(1), color, color.WithAlpha(color.a * color.a), color};
  memory.UpdateColors();
  button.Get<Button>()->OnClick.Subscribe(this, [this, &memory] { ColorButton(memory); });
  _memories.push_back({button, memory});
  _currentMemory = memory;
}

void MemoryColor::ColorButton(GradationUI& memory) {
  _currentMemory = memory;
  colorPicker().SetColor(KeptColor(memory));
  colorPicker().UpdateUI();
}

void MemoryColor::DeleteButton() {
  if (_memories.empty()) return;
  auto doomed = std::ranges::find(_memories, _currentMemory, &Memory::swatch);
  if (doomed == _memories.end()) --doomed;
  doomed->button->Destroy();
  // When the last of the row is deleted, the old handle stays and matches nothing, so the next
  // call takes the new last. From A, B, C with B current, B goes first, then C, then A.
  if (const auto next = _memories.erase(doomed); next != _memories.end()) _currentMemory = next->swatch;
}

void MemoryColor::SetColors(std::span<const Color> colors) {
  for (const Color color : colors) CreateNewButton(color);
}

std::vector<Color> MemoryColor::GetColors() const {
  std::vector<Color> colors;
  colors.reserve(_memories.size());
  for (const Memory& memory : _memories) colors.push_back(KeptColor(*memory.swatch));
  return colors;
}

void MemoryColor::Clear() {
  while (!_memories.empty()) DeleteButton();
}

}  // namespace coloring::Tintkit
