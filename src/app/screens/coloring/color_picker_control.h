// The free colour picker: a saturation-value square, a hue strip, number fields, kept colours and the dropper.
#pragma once

#include "app/kit/dialog.h"
#include "ui/picker/color_picker.h"

namespace coloring {

// As the dialog's next row. `popup` turns invisible while the dropper waits, so that the drawing can be seen.
Tintkit::ColorPicker& AddColorPickerControl(kit::Dialog& dialog, Node& popup);

}  // namespace coloring
