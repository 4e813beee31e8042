/*
 * Ends the selection in the stamp and text editors, skipping an editor that is not there.
 */
#include "canvas/ports/object_editors.h"

namespace coloring {

void DeselectStamp() {
  if (StampEditor* stamps = StampEditor::Find()) stamps->Deselect();
}

void DeselectText() {
  if (TextEditor* texts = TextEditor::Find()) texts->Deselect();
}

void DeselectStampAndText() {
  DeselectStamp();
  DeselectText();
}

}  // namespace coloring
