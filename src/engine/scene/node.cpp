/*
 * Keeps the tree of nodes: who owns whom, which nodes are active and how a subtree ends. A parent
 * owns its children while _parent points back, so a move takes the node out with Detach and then
 * mends both ends. Whatever may switch a node on or off goes through RefreshActivity, which marks
 * the subtree and then settles its components. Scene is told of names, visible changes and nodes
 * that await release.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace coloring {

Node::Node(std::string name) : _name(std::move(name)) { Scene::Index(*this); }

void Node::SetName(std::string name) {
  // The index is keyed by name, so the entry has to go while the old name still stands.
  Scene::Unindex(*this);
  _name = std::move(name);
  if (IsAlive()) Scene::Index(*this);
}

Node& Node::AddChild(std::string name, const Placement& placement) {
  Node& child = AddInactiveChild(std::move(name), placement);
  child.SetActive(true);
  return child;
}

Node& Node::AddInactiveChild(std::string name, const Placement& placement) {
  Node& child = *_children.emplace_back(std::make_unique<Node>(std::move(name)));
  child._parent = this;
  child._activeSelf = false;
  child._placement = placement;
  // A child added to a dead node is ended at once, yet the caller still gets a valid reference.
  if (!IsAlive()) child.EndSubtree();
  return child;
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.push_back(child.get());
  return children;
}

Node* Node::FindDescendant(std::string_view name) const {
  for (const auto& child : _children) {
    if (Node* match = child->_name == name ? child.get() : child->FindDescendant(name)) return match;
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void Node::SetParent(Node& parent) {
  // Under its own descendant the node would be cut off from the root, in a ring that owns itself.
  if (_destroying || !_parent || parent.IsWithin(*this)) return;
  parent._children.push_back(Detach());
  _parent = &parent;
  ForgetGeometry();
  RefreshActivity();
}

int Node::SiblingIndex() const {
  if (!_parent) return 0;
  // From the back: the newest children are the ones that come and go.
  int index = _parent->ChildCount() - 1;
  while (&_parent->Child(index) != this) --index;
  return index;
}

void Node::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  index = std::clamp(index, 0, _parent->ChildCount() - 1);
  if (index == SiblingIndex()) return;
  std::unique_ptr<Node> self = Detach();
  // Detach made the list one shorter, so the largest clamped index is now its end: with A, B, C,
  // moving A to 2 leaves B, C and inserts behind C.
  siblings.insert(siblings.begin() + index, std::move(self));
}

void Node::SetAsLastSibling() {
  if (_parent) SetSiblingIndex(_parent->ChildCount() - 1);
}

// Leaves _parent as it was, since SetSiblingIndex stays under it; SetParent and Destroy replace it
// afterwards.
std::unique_ptr<Node> Node::Detach() {
  Invalidate();
  const auto place = _parent->_children.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  _parent->_children.erase(place);
  return self;
}

void Node::Destroy() {
  // Set before any hook runs, so a hook that calls Destroy again stops here, and MarkActivity
  // finds the node inactive.
  if (std::exchange(_destroying, true)) return;
  RefreshActivity();
  EndSubtree();
  if (!_parent) return;
  Scene::Bury(Detach());
  _parent = nullptr;
}

void Node::DestroyChildren() {
  const std::vector<Node*> children = Children();
  std::for_each(children.rbegin(), children.rend(), [](Node* child) { child->Destroy(); });
}

void Node::EndSubtree() {
  if (!IsAlive()) return;
  _destroying = true;
  // The node's own components go first, while the children they refer to are still there.
  for (std::size_t i = 0; i < _components.size(); ++i) {
    if (_components[i]->IsAlive()) _components[i]->Destroy();
  }
  for (Node* child : Children()) child->EndSubtree();
  Scene::Unindex(*this);
  EndLife();
}

void Node::SetActive(bool active) {
  if (std::exchange(_activeSelf, active) != active) RefreshActivity();
}

void Node::RefreshActivity() {
  // The whole subtree changes state before any hook runs, so a hook never sees it half switched.
  std::vector<Component*> affected;
  // Invalidate counts only on an active node: this call catches one being switched off, the call
  // after MarkActivity one being switched on.
  Invalidate();
  MarkActivity(affected);
  Invalidate();
  for (Component* component : affected) component->Settle();
}

void Node::MarkActivity(std::vector<Component*>& affected) {
  const bool active = _activeSelf && !_destroying && (!_parent || _parent->_activeInHierarchy);
  // Descendants build on this state, so it is stored before they are visited, and an unchanged
  // node ends the walk.
  if (std::exchange(_activeInHierarchy, active) == active) return;
  for (const auto& component : _components) affected.push_back(component.get());
  for (const auto& child : _children) child->MarkActivity(affected);
}

void Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *_components.emplace_back(std::move(component));
  added._node = this;
  Invalidate();
  added.Settle();
}

void Node::SetLayer(std::string_view objectLayer) { Assign(_layer, {Layers::Mask(objectLayer)}); }

LayerMask Node::Layer() const {
  if (_layer) return *_layer;
  return _parent ? _parent->Layer() : Layers::Mask(Layers::kDefault);
}

void Node::SetSorting(std::string_view sortingLayer, int order) {
  Assign(_sorting, {Sorting{Layers::SortingIndex(sortingLayer), order}});
}

// Pins the inherited sorting layer to this node, so later changes to an ancestor's sorting no
// longer reach it.
void Node::SetSortingOrder(int order) { Assign(_sorting, {Sorting{GetSorting().layer, order}}); }

Sorting Node::GetSorting() const {
  if (_sorting) return *_sorting;
  return _parent ? _parent->GetSorting() : Sorting{};
}

void Node::SetOpacity(float opacity) { Assign(_opacity, std::clamp(opacity, 0.f, 1.f)); }

void Node::SetClipsChildren(bool clips) { Assign(_clipsChildren, clips); }

void Node::Invalidate() const {
  if (_activeInHierarchy) Scene::Invalidate();
}

}  // namespace coloring
