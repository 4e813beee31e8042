// The stamps of the open drawing: makes them, new or from their records, and knows which one is selected.
#pragma once

#include <vector>

#include "tools/placed/object_manager.h"
#include "tools/stamp/stamp_object.h"
#include "tools/stamp/stamp_rules.h"
#include "tools/stamp/stamp_sheets.h"

namespace coloring {

class StampDrawer;

class StampManager : public ObjectManager<StampManager, StampObject, StampEditor> {
 public:
  struct Config {
    Template stampTemplate;
    Handle<Node> StampContainerParent;
    Handle<StampDrawer> stampDrawer;
    glm::vec2 spawnGridEdges{0.2f, 0.8f};
  };

  static constexpr float MIN_STAMP_SIZE_SCREENWIDTH_PERCENTAGE = 0.2f;
  static constexpr float MAX_STAMP_SIZE_SCREENWIDTH_PERCENTAGE = 0.8f;

  static inline StaticEvent<> OnCreateStamp;

  explicit StampManager(const Config& config);

  StampDrawer& Drawer() const { return *_stampDrawer; }
  Node& StampContainerParent() const { return Container(); }

  // ---- Making stamps

  // A selected one, at that place on the screen or, for the zero position, on the spawn grid.
  void InstantiateStamp(const Sprite& sprite, glm::vec2 position);

  // Makes none, and is false, if the record names a stamp that the app does not have.
  bool InstantiateStamp(const StampSaveObject& record);

  glm::vec2 GetNextPositionOnSpawnGrid() { return _spawnGrid.Next(); }
  void ResetStampSpawnGrid() override { _spawnGrid.Reset(); }

  // From any sheet, whichever the palette offers; empty for an unknown name.
  Sprite GetSprite(std::string_view name);
  void LoadAllStampSprites() { _stampSprites = ListStampPictures(kStampFolder); }

  // ---- Selection

  StampObject* StampInEditMode() const { return Selected(); }
  bool IsStampInEditMode() const { return HasSelection(); }
  bool IsStampDragable() const { return IsDragable(); }
  void ActivateStampEditMode(StampObject& stamp) { Select(stamp); }
  void DeactivateStampEditMode(bool /*tappedGreenButtonInToolset*/, bool animation) { EndSelection(animation); }
  void DeactivateEditModeIfClickedOnNonUIObject(glm::vec2 position);

  bool IsStampUnderRaycast();
  StampObject* StampUnderRaycast() const { return LastHit(); }

  // ---- For the canvas

  void Deselect() override { DeactivateStampEditMode(false, true); }
  void DeselectIfTouchedOutside(glm::vec2 position) override { DeactivateEditModeIfClickedOnNonUIObject(position); }
  void SetPosition(glm::vec2 position) override;
  std::optional<StampSaveObject> RecordOf(const Node& child, int sortingOrder) const override;
  bool Replay(const StampSaveObject& record) override;

 private:
  void OnFocus(bool hasFocus) override;

  Handle<StampDrawer> _stampDrawer;
  SpawnGrid _spawnGrid;
  std::vector<StampPicture> _stampSprites;  // Listed at the first lookup.
};

}  // namespace coloring
