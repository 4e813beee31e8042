/*
 * Runs the layout groups and holds the geometry they share. Groups register on creation, and
 * Resolve arranges the enabled ones until the scene's revision settles or the passes run out.
 */
#include "engine/widgets/layout.h"

#include "engine/core/per_run.h"
#include "engine/scene/scene.h"

namespace coloring {
namespace {

// Each pass carries a change one group further up or down, so this is the deepest nesting that settles in a frame.
constexpr int kMaxPasses = 12;

PerRun<std::vector<Handle<LayoutGroup>>> groups;
PerRun<std::uint64_t> arrangedRevision;

glm::vec2 Total(const Insets& padding) { return {padding.left + padding.right, padding.top + padding.bottom}; }

}  // namespace

void Layout::Resolve() {
  // The revision is stored before the groups run, so a change made by any Arrange leaves the two
  // unequal and brings another pass.
  for (int pass = 0; pass < kMaxPasses && *arrangedRevision != Scene::Revision(); ++pass) {
    *arrangedRevision = Scene::Revision();
    // Groups that are gone must leave the list before the loop dereferences its handles.
    std::erase(*groups, nullptr);
    for (const Handle<LayoutGroup>& group : *groups) {
      if (group->IsActiveAndEnabled()) group->Arrange();
    }
  }
}

void LayoutGroup::OnCreate() { groups->emplace_back(this); }

std::vector<Node*> LayoutGroup::ArrangedChildren() const {
  std::vector<Node*> children = GetNode().Children();
  std::erase_if(children, [](const Node* child) {
    if (!child->IsActiveSelf()) return true;
    const auto* element = child->Get<LayoutElement>();
    return element && element->GetConfig().ignoreLayout;
  });
  return children;
}

glm::vec2 LayoutGroup::InnerSize(const Insets& padding) const {
  return glm::max(GetNode().Size() - Total(padding), 0.f);
}

void LayoutGroup::FitLength(Axis axis, float contentLength, const Insets& padding) {
  Node& node = GetNode();
  const Placement& placement = node.GetPlacement();
  // The anchors already give the node this much of its parent's size, so only the rest goes into
  // the delta: content of 300, padding of 20 and a span of 200 make 120. The node must have a
  // parent.
  const glm::vec2 anchorSpan = node.Parent()->Size() * (placement.anchorMax - placement.anchorMin);
  glm::vec2 sizeDelta = node.SizeDelta();
  sizeDelta[Along(axis)] = contentLength + (Total(padding) - anchorSpan)[Along(axis)];
  node.SetSizeDelta(sizeDelta);
}

glm::vec2 LayoutGroup::AlignedOffset(glm::vec2 spareRoom, glm::vec2 alignment) {
  // Alignment counts y from the bottom but offsets run down from the top, so y = 1 gives an offset
  // of 0.
  return spareRoom * glm::vec2(alignment.x, 1 - alignment.y);
}

void LayoutGroup::Place(Node& child, glm::vec2 offset, glm::vec2 size, const Insets& padding) {
  const glm::vec2 pivot = child.GetPlacement().pivot;
  const glm::vec2 bottomLeft{padding.left + offset.x, -padding.top - offset.y - size.y};
  child.SetPlacement({anchor::kTopLeft, anchor::kTopLeft, pivot, bottomLeft + size * pivot, size});
}

}  // namespace coloring
