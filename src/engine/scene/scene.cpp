/*
 * Holds the state behind the static Scene calls: the scenes, the index of names, the revision, the
 * root and the destroyed nodes. Nodes enter the index when constructed and leave it when they end,
 * so its raw pointers stay valid. A destroyed branch moves to the destroyed list and waits there
 * for FreeDestroyed.
 */
#include "engine/scene/scene.h"

#include <map>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/per_run.h"

namespace coloring {
namespace {

struct SceneEntry {
  Scene::Builder builder;
  Handle<Node> root;
};

struct SceneState {
  std::map<std::string, SceneEntry, std::less<>> scenes;
  std::map<std::string, std::vector<Node*>, std::less<>> nodesByName;
  std::uint64_t revision = 1;
  std::unique_ptr<Node> root;
  std::vector<std::unique_ptr<Node>> destroyed;
};
PerRun<SceneState> state;

// Both anchors lie on one point, so the size is the screen's whatever the parent measures.
Placement WholeScreen() { return {anchor::kBottomLeft, anchor::kBottomLeft, anchor::kBottomLeft, {}, Screen::Size()}; }

SceneEntry& Entry(std::string_view name) {
  const auto entry = state->scenes.find(name);
  if (entry == state->scenes.end()) throw std::invalid_argument("There is no scene " + std::string(name));
  return entry->second;
}

}  // namespace

Node& Scene::Root() {
  if (!state->root) {
    state->root = std::make_unique<Node>("Root");
    state->root->SetPlacement(WholeScreen());
    // The root has no parent whose AddChild would activate it, and until it is active nothing
    // below it can be.
    state->root->RefreshActivity();
  }
  return *state->root;
}

void Scene::Define(std::string name, Builder builder) { state->scenes[std::move(name)].builder = std::move(builder); }

void Scene::Load(std::string_view name) {
  SceneEntry& scene = Entry(name);
  // The handle empties when the scene's root is destroyed, so an unloaded scene can be built
  // again.
  if (scene.root) return;
  // Stored before the builder runs, so a nested Load of the same scene returns at once.
  scene.root = Root().AddInactiveChild(std::string(name), WholeScreen());
  scene.builder(*scene.root);
  scene.root->SetActive(true);
}

bool Scene::IsLoaded(std::string_view name) { return static_cast<bool>(Entry(name).root); }

void Scene::Unload(std::string_view name) {
  if (IsLoaded(name)) Entry(name).root->Destroy();
}

Node& Scene::AddUiRoot(Node& sceneRoot, std::string name) {
  Node& ui = sceneRoot.AddChild(std::move(name), Placement::Centered(Screen::UiSize()));
  // Children are measured in UI units: at 2 pixels per unit, one 100 wide covers 200 pixels.
  ui.SetScale(glm::vec2(Screen::PixelsPerUiUnit()));
  return ui;
}

Node* Scene::Find(std::string_view name) {
  const auto named = state->nodesByName.find(name);
  if (named == state->nodesByName.end()) return nullptr;
  for (Node* node : named->second) {
    if (node->IsActiveInHierarchy()) return node;
  }
  return nullptr;
}

std::uint64_t Scene::Revision() { return state->revision; }

void Scene::Invalidate() { ++state->revision; }

void Scene::FreeDestroyed() {
  while (!state->destroyed.empty()) std::exchange(state->destroyed, {}).clear();
}

void Scene::Index(Node& node) { state->nodesByName[node.Name()].push_back(&node); }

// Finding nothing is normal: SetName on a dead node comes here after EndSubtree has removed the
// entry.
void Scene::Unindex(Node& node) {
  const auto named = state->nodesByName.find(node.Name());
  if (named == state->nodesByName.end()) return;
  std::erase(named->second, &node);
  if (named->second.empty()) state->nodesByName.erase(named);
}

void Scene::Bury(std::unique_ptr<Node> node) { state->destroyed.push_back(std::move(node)); }

}  // namespace coloring
