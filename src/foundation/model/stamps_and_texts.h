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

  // Numbers the records of a list read from a file 0, 1, 2... in drawing order, and sorts each list by it: by the saved
  // order, a stamp before a text of the same order, then by place in the list. So every record comes back, even from
  // a file whose orders repeat, fall below zero or leave gaps (a missing order reads as 0); lists written by the app
  // keep their orders.
  void NumberInDrawingOrder();
};

}  // namespace coloring
