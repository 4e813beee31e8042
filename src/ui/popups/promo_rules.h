// Which promotion a moment may show, and whether it is time for one.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ports/popup_layer.h"
#include "foundation/remote/remote_definitions.h"
#include "services/ports/promotions.h"

namespace coloring {

// The entries of a comma-separated remote list, trimmed and in random order.
std::vector<std::string> ShuffledEntries(std::string_view list);

const std::string& PromoListFor(PromoMoment moment, const RemoteDefinitions& remote);
bool IsPromotedAtAnyMoment(PopupType type, const RemoteDefinitions& remote);

// The first available popup of the entries. One that names no popup at all ends the search with nothing.
std::optional<PopupType> ChoosePromo(const std::vector<std::string>& entries,
                                     const std::function<bool(PopupType)>& isAvailable);

struct PromoHistory {
  std::int64_t secondsSinceFirstStart = 0;
  std::int64_t secondsSinceLastPromo = 0;
  int startNumber = 1;
};

bool IsPromoDue(PromoMoment moment, const PromoHistory& history, const RemoteDefinitions& remote);

}  // namespace coloring
