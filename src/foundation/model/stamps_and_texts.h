// The stamps and text boxes of one drawing, as records.
#pragma once

#include <vector>

#include "foundation/model/stamp_save_object.h"
#include "foundation/model/text_save_object.h"

namespace coloring {

// The sorting orders count 0, 1, 2... across both lists, in drawing order.
struct StampsAndTexts {
  std::vector<StampSaveObject> stamps;
  std::vector<TextSaveObject> texts;

  // Counts on over the orders of lost records. A replay stops at the number of records, so a gap would cost the last.
  void CloseGapsInOrder();
};

}  // namespace coloring
