/*
 * Finds the nodes that take a touch at a screen point, front first. CollectHits walks the tree and
 * tests each node it reaches, and RaycastAll then orders the hits by Rank.
 */
#include <algorithm>

#include "engine/gfx/graphic.h"
#include "engine/scene/scene.h"
#include "engine/widgets/pointer_system.h"
#include "engine/widgets/raycaster.h"
#include "engine/widgets/touch_area.h"

namespace coloring {
namespace {

bool TakesTouch(const Node& node, glm::vec2 point) {
  if (node.Components().empty() || !node.Contains(point)) return false;
  return std::ranges::any_of(node.Components(), [&](const std::unique_ptr<Component>& component) {
    if (!component->IsEnabled()) return false;
    if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
      // A miss here speaks for this graphic only; another component of the node can still take the
      // touch.
      return graphic->IsHitAt(node.WorldToLocal(point));
    }
    return dynamic_cast<const TouchArea*>(component.get()) != nullptr;
  });
}

// In tree order.
void CollectHits(Node& node, glm::vec2 point, std::vector<Node*>& hits) {
  if (!node.IsActiveInHierarchy() || node.IgnoresTouches()) return;
  if (TakesTouch(node, point)) hits.push_back(&node);
  // Outside a clipping node's bounds its whole subtree is skipped, though the node itself has been
  // tested by then.
  if (node.ClipsChildren() && !node.WorldBounds().Contains(point)) return;
  for (int i = 0; i < node.ChildCount(); ++i) CollectHits(node.Child(i), point, hits);
}

std::pair<int, Sorting> Rank(const Node* node) {
  const auto* raycaster = node->GetInParents<Raycaster>();
  // The priority is compared first and the sorting only breaks ties; a disabled raycaster counts
  // as 0.
  return {raycaster && raycaster->IsEnabled() ? raycaster->SortOrderPriority() : 0, node->GetSorting()};
}

}  // namespace

std::vector<Node*> PointerSystem::RaycastAll(glm::vec2 point) {
  std::vector<Node*> hits;
  CollectHits(Scene::Root(), point, hits);
  // Being stable, the sort keeps equal nodes in tree order, so the reversal puts a child before
  // its parent.
  std::stable_sort(hits.begin(), hits.end(), [](const Node* a, const Node* b) { return Rank(a) < Rank(b); });
  std::reverse(hits.begin(), hits.end());
  return hits;
}

Node* PointerSystem::Raycast(glm::vec2 point) {
  const std::vector<Node*> hits = RaycastAll(point);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace coloring
