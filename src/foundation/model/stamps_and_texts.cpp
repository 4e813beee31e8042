#include "foundation/model/stamps_and_texts.h"

#include <algorithm>
#include <tuple>

namespace coloring {

void StampsAndTexts::NumberInDrawingOrder() {
  // The saved order, the kind (a stamp first) and the place in that kind's list.
  std::vector<std::tuple<int, int, std::size_t>> places;
  for (std::size_t i = 0; i < stamps.size(); ++i) places.emplace_back(stamps[i].sortingOrder, 0, i);
  for (std::size_t i = 0; i < texts.size(); ++i) places.emplace_back(texts[i].sortingOrder, 1, i);
  std::ranges::sort(places);

  int next = 0;
  for (const auto& [order, kind, index] : places) {
    int& renumbered = kind == 0 ? stamps[index].sortingOrder : texts[index].sortingOrder;
    renumbered = next++;
  }
  std::ranges::sort(stamps, {}, &StampSaveObject::sortingOrder);
  std::ranges::sort(texts, {}, &TextSaveObject::sortingOrder);
}

}  // namespace coloring
