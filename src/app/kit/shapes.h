// The surfaces and pictures that screens are made of.
#pragma once

#include <string>
#include <string_view>

#include "app/theme.h"
#include "engine/gfx/image.h"
#include "engine/gfx/rounded_rect.h"
#include "engine/scene/node.h"

namespace coloring::kit {

inline constexpr Shadow kSoftShadow{.color = theme::kShadow, .offset = {0, -2.5f}, .blur = 5};

// Covers its parent with a colour, and keeps touches from what lies behind.
Node& AddBackdrop(Node& parent, std::string name, Color color = theme::kPaper);

// White and rounded, with a soft shadow.
Node& AddCard(Node& parent, std::string name, const Placement& placement, float radius = theme::kCardRadius);

// A circle, or a pill if the placement is oblong.
RoundedRect& AddDisc(Node& parent, std::string name, const Placement& placement, Color color, Shadow shadow = {});

// A picture of the resources, fitted into the placement.
Image& AddPicture(Node& parent, std::string_view path, const Placement& placement);

// Centred, and taking up that share of its parent.
Image& AddIcon(Node& parent, std::string_view icon, Color color, float share = 0.48f);

// A white icon on a coloured disc.
Node& AddBadge(Node& parent, std::string_view icon, Color color, const Placement& placement);

// The ring that marks a round button as the chosen one. It starts hidden.
Node& AddChosenRing(Node& face);

// Three dots that hop while the node is active.
Node& AddWaitDots(Node& parent, const Placement& placement = Placement::Centered({72, 16}));

}  // namespace coloring::kit
