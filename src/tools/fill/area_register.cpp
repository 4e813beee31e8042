/*
 * Hands out area ids and stamps them on the pixels; FreeId only proposes an id, and Add has to
 * follow to claim it.
 */
#include "tools/fill/area_register.h"

#include <algorithm>
#include <limits>

namespace coloring {

void AreaRegister::Reset(glm::ivec2 size) {
  _areas.assign(1, nullptr);
  _ids.assign(static_cast<std::size_t>(size.x) * size.y, 0);
  _width = size.x;
}

std::optional<AreaRegister::Id> AreaRegister::FreeId() {
  // The empty first slot counts in the size, so new ids run from 1 to 32767 before old ones are
  // reused.
  if (std::ssize(_areas) <= std::numeric_limits<Id>::max()) return static_cast<Id>(_areas.size());
  const auto gone = std::find(_areas.begin() + 1, _areas.end(), Handle<Object>());
  if (gone == _areas.end()) return std::nullopt;
  const auto id = static_cast<Id>(gone - _areas.begin());
  std::ranges::replace(_ids, id, Id{0});  // Or a tap there would recolour the id's next owner.
  return id;
}

void AreaRegister::Add(Id id, Handle<Object> area, std::span<const PixelRun> pixels) {
  // An id equal to the size is new and appends a slot; a lower one takes over its old slot.
  if (id == std::ssize(_areas)) _areas.emplace_back();
  _areas.at(id) = std::move(area);
  for (const PixelRun& run : pixels) {
    std::fill_n(&_ids[static_cast<std::size_t>(run.y) * _width + run.begin], run.end - run.begin, id);
  }
}

}  // namespace coloring
