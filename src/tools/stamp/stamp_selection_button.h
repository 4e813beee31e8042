// One stamp in the palette. A tap drops it on the spawn grid; a drag brings it along under the finger.
#pragma once

#include "tools/placed/palette_button.h"
#include "tools/stamp/stamp_sheets.h"

namespace coloring {

class Image;

class StampSelectionButton : public PaletteButton {
 public:
  explicit StampSelectionButton(Handle<Image> stampImage) : _stampImage(std::move(stampImage)) {}

  // Names the node after the stamp. The button is blank until ShowPicture.
  void Initialize(StampPicture stamp, Handle<ScrollView> scrollView);
  void ShowPicture();
  const StampPicture& Stamp() const { return _stamp; }

  // Makes this the stamp that the stamp tool places next.
  void handleButtonSelected();

 private:
  void SetMotherTouched(bool touched) override;
  PlacedObject* SelectedObject() const override;
  void OnPressed() override;
  void OnTapped() override;
  void OnDraggedOut() override { ReportAdded(); }
  void ReportAdded() const;

  Handle<Image> _stampImage;
  StampPicture _stamp;
};

}  // namespace coloring
