/*
 * Places children one after another along an axis, each with its own length. Arrange collects a
 * Wish per child, fits the node or lets Share adjust the wishes to the room, and then walks a
 * cursor through the children. Share writes the final lengths into the preferred field, so it has
 * to run before the placing.
 */
#include "engine/widgets/linear_layout.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/text/label.h"

namespace coloring {
namespace {

// What a child asks for along one axis.
struct Wish {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
  bool isOwnBusiness = false;  // The child is a group that fits itself to its content.
};

Wish WishOf(const Node& child, Axis axis, bool mayFlex) {
  const int along = Along(axis);
  const float present = child.Size()[along];
  const auto* group = child.Get<LayoutGroup>();
  // Such a child sets its own length, so its present size is taken as fixed, neither shrinking nor
  // growing here.
  if (group && group->FittedAxis() == axis) return {present, present, 0, true};

  const auto* element = child.Get<LayoutElement>();
  const LayoutElement::Config asked = element ? element->GetConfig() : LayoutElement::Config{};
  const float min = asked.minSize[along], flexible = mayFlex ? asked.flexible : 0;
  std::optional<float> preferred = axis == Axis::Horizontal ? asked.preferredWidth : asked.preferredHeight;
  // The label is asked only if the element states no preference along this axis.
  if (const Label* label = preferred ? nullptr : child.Get<Label>()) {
    preferred = axis == Axis::Horizontal ? label->PreferredWidth() : label->PreferredHeight();
  }
  // The present size of a flexible child is the outcome of the last layout, so it says nothing of its wishes.
  if (preferred || flexible > 0) return {min, std::max(min, preferred.value_or(0)), flexible};
  // With the minimum equal to the preferred size, Share has nothing to take from this child when
  // room is short.
  return {std::max(min, present), std::max(min, present)};
}

float Sum(const std::vector<Wish>& wishes, float Wish::*field) {
  float sum = 0;
  for (const Wish& wish : wishes) sum += wish.*field;
  return sum;
}

// Grows the flexible wishes into the spare room, or shrinks all towards their minimum when it is negative.
// Returns the room that is still spare.
float Share(std::vector<Wish>& wishes, float spare) {
  const auto weight = [spare](const Wish& wish) { return spare > 0 ? wish.flexible : wish.preferred - wish.min; };
  float totalWeight = 0;
  for (const Wish& wish : wishes) totalWeight += weight(wish);
  // Nobody can grow or shrink, and the division below would be by zero.
  if (totalWeight <= 0) return spare;

  // Shrinking stops at the minimums. If two children can give 40 and 20, a spare of -30 takes 20
  // and 10 from them; a spare of -100 takes all 60 and returns -40.
  const float shared = std::max(spare, -totalWeight);
  for (Wish& wish : wishes) wish.preferred += shared * weight(wish) / totalWeight;
  return spare - shared;
}

float Thickness(const Node& child, const LinearLayout::Config& config, float room) {
  const Wish wish = WishOf(child, config.axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal, false);
  if (config.stretchAcross && !wish.isOwnBusiness) return room;
  // The clamp needs min to be no more than preferred, which each return of WishOf ensures.
  return std::clamp(room, wish.min, wish.preferred);
}

}  // namespace

void LinearLayout::SetConfig(const Config& config) {
  _config = config;
  GetNode().Invalidate();
}

std::optional<Axis> LinearLayout::FittedAxis() const {
  return _config.fitContent ? std::optional(_config.axis) : std::nullopt;
}

void LinearLayout::Arrange() {
  const int along = Along(_config.axis), across = Across(_config.axis);
  const std::vector<Node*> children = ArrangedChildren();
  const auto count = static_cast<float>(children.size());
  std::vector<Wish> wishes;
  wishes.reserve(children.size());
  for (const Node* child : children) wishes.push_back(WishOf(*child, _config.axis, true));

  const float length = Sum(wishes, &Wish::preferred) + _config.spacing * std::max(count - 1, 0.f);
  if (_config.fitContent) FitLength(_config.axis, length, _config.padding);
  if (children.empty()) return;

  const glm::vec2 room = InnerSize(_config.padding);
  const float spare = _config.fitContent ? 0 : Share(wishes, room[along] - length);
  // Each child gets half a spread on either side: a spare of 60 among 3 children starts the cursor
  // at 10 and adds 20 between neighbours. When the children overflow, the spread is 0 and the
  // alignment decides where they stick out: centred with a spare of -40, they start at -20.
  const float spread = _config.spreadEvenly ? std::max(spare, 0.f) / count : 0;
  float cursor = spread > 0 ? spread / 2 : AlignedOffset(glm::vec2(spare), _config.alignment)[along];
  for (std::size_t i = 0; i < children.size(); ++i) {
    glm::vec2 size;
    size[along] = wishes[i].preferred;
    size[across] = Thickness(*children[i], _config, room[across]);
    glm::vec2 offset = AlignedOffset(room - size, _config.alignment);
    offset[along] = cursor;
    Place(*children[i], offset, size, _config.padding);
    cursor += size[along] + _config.spacing + spread;
  }
}

}  // namespace coloring
