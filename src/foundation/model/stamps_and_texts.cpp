#include "foundation/model/stamps_and_texts.h"

#include <map>

namespace coloring {

void StampsAndTexts::CloseGapsInOrder() {
  std::map<int, std::vector<int*>> ordersByValue;
  for (StampSaveObject& stamp : stamps) ordersByValue[stamp.sortingOrder].push_back(&stamp.sortingOrder);
  for (TextSaveObject& text : texts) ordersByValue[text.sortingOrder].push_back(&text.sortingOrder);

  int next = 0;
  for (const auto& [value, orders] : ordersByValue) {
    if (value < 0) continue;
    for (int* order : orders) *order = next;
    ++next;
  }
}

}  // namespace coloring
