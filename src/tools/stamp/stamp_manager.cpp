/*
 * Makes stamps in two ways: a new one from the palette is selected and enters the undo history,
 * while one from a record is only added. Records find their picture by sprite name in a list that
 * is loaded on first need. Selection itself is kept by ObjectManager.
 */
#include "tools/stamp/stamp_manager.h"

#include "engine/core/application.h"
#include "foundation/scene_layers.h"
#include "tools/stamp/stamp_drawer.h"

namespace coloring {

StampManager::StampManager(const Config& config)
    : ObjectManager(config.StampContainerParent, config.stampTemplate),
      _stampDrawer(config.stampDrawer),
      _spawnGrid(Screen::Size(), config.spawnGridEdges) {}

void StampManager::InstantiateStamp(const Sprite& sprite, glm::vec2 position) {
  if (!sprite) return;
  OnCreateStamp.Raise();
  StampObject& stamp = AddNewObject();
  // A position of exactly zero stands for none given, and the stamp goes to the next place on the
  // spawn grid.
  stamp.SetDefaultValues(sprite, position == glm::vec2(0) ? GetNextPositionOnSpawnGrid() : position);
  // Comes after the default values, so that the snapshot taken on selection already holds the
  // stamp's first pose.
  AdoptNew(stamp, UndoAction::CreateStamp);
}

bool StampManager::InstantiateStamp(const StampSaveObject& record) {
  const Sprite sprite = GetSprite(record.spriteName);
  // AddObject leaves the present selection alone. A record whose sprite is not found adds nothing
  // and gives false.
  if (sprite) AddObject().SetLoadedValues(sprite, record);
  return static_cast<bool>(sprite);
}

Sprite StampManager::GetSprite(std::string_view name) {
  if (_stampSprites.empty()) LoadAllStampSprites();
  const StampPicture* picture = FindStampPicture(_stampSprites, name);
  return picture ? picture->Load() : Sprite();
}

void StampManager::DeactivateEditModeIfClickedOnNonUIObject(glm::vec2 position) {
  if (IsOutsideSelected(position)) Deselect();
}

bool StampManager::IsStampUnderRaycast() { return HitsObjectOn(object_layer::kStamp); }

void StampManager::SetPosition(glm::vec2 position) {
  if (Selected()) Selected()->SetStampContainerPosition(position);
}

std::optional<StampSaveObject> StampManager::RecordOf(const Node& child, int sortingOrder) const {
  // Stamps and texts share the container, so a child may be of the other kind and then has no
  // record here.
  const StampObject* stamp = child.Get<StampObject>();
  return stamp ? std::optional(stamp->ToRecord(sortingOrder)) : std::nullopt;
}

bool StampManager::Replay(const StampSaveObject& record) { return Drawer().DrawFromObject(record); }

void StampManager::OnFocus(bool hasFocus) {
  // Losing the focus ends the edit, so that a change is recorded before the app goes to the
  // background.
  if (!hasFocus && Selected()) Selected()->DeactivateEditMode();
}

}  // namespace coloring
