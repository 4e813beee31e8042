/*
 * Each builder adds a named child, gives it what it needs to draw, and returns the node or the
 * component so that the caller can build on it. The larger shapes are made from the smaller ones:
 * a badge is a disc with an icon, and an icon is a picture under another name. Only the wait dots
 * move, through a component that lifts the children of its node in every frame.
 */
#include "app/kit/shapes.h"

#include <array>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/widgets/touch_area.h"

namespace coloring::kit {
namespace {

class HoppingChildren : public Component {
  void OnUpdate() override {
    // One hop cycle takes about 0.9 seconds, and each dot trails the one before it by about 0.11.
    constexpr double kRadiansPerSecond = 7, kLag = 0.8;
    for (int i = 0; i < GetNode().ChildCount(); ++i) {
      // The negative half of the sine is cut off, so a dot rests on the ground for half of each
      // cycle.
      const auto lift = static_cast<float>(std::max(0.0, std::sin(Clock::Time() * kRadiansPerSecond - i * kLag)));
      // Overwrites the offset of every child, so children must be placed by their anchors alone.
      // In a node 16 high the top of a hop is 9.6.
      GetNode().Child(i).SetAnchoredPosition({0, lift * GetNode().Size().y * 0.6f});
    }
  }
};

}  // namespace

Node& AddBackdrop(Node& parent, std::string name, Color color) {
  Node& backdrop = parent.AddChild(std::move(name), Placement::Fill());
  backdrop.Add<Image>(Image::Config{.color = color});
  backdrop.Add<TouchArea>();
  return backdrop;
}

Node& AddCard(Node& parent, std::string name, const Placement& placement, float radius) {
  Node& card = parent.AddChild(std::move(name), placement);
  card.Add<RoundedRect>(RoundedRect::Config{.color = theme::kCard, .radius = radius, .shadow = kSoftShadow});
  return card;
}

RoundedRect& AddDisc(Node& parent, std::string name, const Placement& placement, Color color, Shadow shadow) {
  return parent.AddChild(std::move(name), placement)
      .Add<RoundedRect>(RoundedRect::Config{.color = color, .radius = RoundedRect::kRound, .shadow = shadow});
}

Image& AddPicture(Node& parent, std::string_view path, const Placement& placement) {
  return parent.AddChild("Picture", placement)
      .Add<Image>(Image::Config{.sprite = LoadSprite(path), .preserveAspect = true});
}

Image& AddIcon(Node& parent, std::string_view icon, Color color, float share) {
  // A share of 0.48 gives anchors from 0.26 to 0.74, so the icon grows and shrinks with its
  // parent.
  const Placement placement = Placement::Between(anchor::kCenter - share / 2, anchor::kCenter + share / 2);
  Image& image = AddPicture(parent, "Icons/" + std::string(icon), placement);
  image.GetNode().SetName("Icon");
  image.SetColor(color);
  return image;
}

Node& AddBadge(Node& parent, std::string_view icon, Color color, const Placement& placement) {
  Node& badge = AddDisc(parent, "Badge", placement, color).GetNode();
  AddIcon(badge, icon, kWhite, 0.52f);
  return badge;
}

Node& AddChosenRing(Node& face) {
  Node& ring = face.AddInactiveChild("Chosen", Placement::Fill());
  ring.Add<RoundedRect>(
      RoundedRect::Config{.color = kTransparent, .radius = RoundedRect::kRound, .border = {2.5f, theme::kInk}});
  return ring;
}

Node& AddWaitDots(Node& parent, const Placement& placement) {
  Node& dots = parent.AddChild("WaitDots", placement);
  constexpr std::array kColors{theme::kAccent, theme::kSun, theme::kTeal};
  for (int i = 0; i < 3; ++i) {
    const glm::vec2 point{(static_cast<float>(i) + 0.5f) / 3, 0.5f};
    // The dots stand at 1/6, 1/2 and 5/6 of the width. Their diameter is the height of the node at
    // this moment and does not follow a later resize.
    AddDisc(dots, "Dot", Placement::At(point, {}, glm::vec2(dots.Size().y)), kColors[i]);
  }
  dots.Add<HoppingChildren>();
  return dots;
}

}  // namespace coloring::kit
