/*
 * Decides what a person could see by walking the scene tree. ShownNodes() resolves the layout,
 * then goes down from the root's children and keeps what IsShown() accepts; the searches by name
 * and by text filter that result. IsShown(node) on its own takes the positions as they stand.
 * ScrollIntoView() climbs from a node through the lists around it.
 */
#include "harness/shown_nodes.h"

#include <fmt/core.h>

#include "engine/gfx/camera.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

namespace coloring {
namespace {

// The list that moves this node, if the node is its content.
ScrollView* ListOf(const Node& node) {
  ScrollView* list = node.Parent() ? node.Parent()->Get<ScrollView>() : nullptr;
  return list && &list->Content() == &node ? list : nullptr;
}

// An empty rectangle intersects nothing, so a node without size is judged by its centre instead.
bool Overlaps(const Rect& area, const Rect& bounds) {
  return bounds.IsEmpty() ? area.Contains(bounds.Center()) : !area.Intersection(bounds).IsEmpty();
}

void Collect(Node& node, std::vector<Handle<Node>>& shown) {
  // An inactive node ends the walk, for its children are inactive with it. One that is active but
  // not shown does not: a child may reach beyond its parent's bounds.
  if (!node.IsActiveInHierarchy()) return;
  if (IsShown(node)) shown.emplace_back(node);
  for (Node* child : node.Children()) Collect(*child, shown);
}

}  // namespace

bool IsShown(const Node& node) {
  const glm::vec2 scale = node.WorldScale();
  if (!node.IsActiveInHierarchy() || scale.x * scale.y == 0) return false;
  // Without a main camera, the layer rules nothing out.
  if (const Camera* camera = Camera::Main(); camera && !(camera->CullingMask() & node.Layer())) return false;

  Rect bounds = node.WorldBounds();
  for (const Node* above = &node; above; above = above->Parent()) {
    if (above->Opacity() <= 0) return false;
    if (above != &node && above->ClipsChildren() && !Overlaps(above->WorldBounds(), bounds)) return false;
    // From the content upwards, the list stands in for the node: a row scrolled far out of its
    // list counts as shown as long as the list is. The swap comes before the next step checks the
    // list's own clipping, which would reject such a row.
    if (const ScrollView* list = ListOf(*above)) bounds = list->GetNode().WorldBounds();
  }
  return Overlaps(Scene::Root().WorldBounds(), bounds);
}

bool IsShown(std::string_view name) { return !ShownNodes(name).empty(); }

std::vector<Handle<Node>> ShownNodes() {
  // What changed since the last frame, such as a popup that a close opened, is seen where that frame will place it.
  Layout::Resolve();
  std::vector<Handle<Node>> shown;
  for (Node* child : Scene::Root().Children()) Collect(*child, shown);
  return shown;
}

std::vector<Handle<Node>> ShownNodes(std::string_view name) {
  std::vector<Handle<Node>> named = ShownNodes();
  std::erase_if(named, [name](const Handle<Node>& node) { return node->Name() != name; });
  return named;
}

Node& ShownNode(std::string_view name) {
  const std::vector<Handle<Node>> named = ShownNodes(name);
  if (named.empty()) throw std::runtime_error(fmt::format("No node named '{}' is shown", name));
  return *named.front();
}

std::vector<std::string> ShownTexts() {
  std::vector<std::string> texts;
  for (const Handle<Node>& node : ShownNodes()) {
    if (const Label* label = node->Get<Label>(); label && label->IsEnabled()) texts.push_back(label->Text());
  }
  return texts;
}

bool ScrollIntoView(const Node& node) {
  const glm::vec2 before = node.Position();
  // The innermost list moves first, then the ones around it. The result compares positions, so a
  // list that had no need to move gives false and ReachNode() runs no extra frames.
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    if (ScrollView* list = ListOf(*above); list && list->IsEnabled()) {
      // A touch on a gliding list only stops it.
      list->StopMovement();
      list->ScrollIntoView(node);
    }
  }
  return !NearlyEqual(node.Position(), before);
}

}  // namespace coloring
