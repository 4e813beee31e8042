/*
 * Holds the rules for promo popups as plain functions of their arguments, apart from the random
 * order. A caller gets the list for a moment from PromoListFor, mixes it with ShuffledEntries,
 * lets ChoosePromo pick from it and finally asks IsPromoDue whether the time has come.
 */
#include "ui/popups/promo_rules.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "foundation/helpers/strings.h"

namespace coloring {

std::vector<std::string> ShuffledEntries(std::string_view list) {
  std::vector<std::string> entries;
  for (const std::string& entry : Split(list, ',')) entries.emplace_back(Trim(entry));
  if (entries.size() < 2) return entries;
  for (std::string& entry : entries) entry.swap(entries[Random::Range(0, static_cast<int>(entries.size()))]);
  return entries;
}

// The result refers into remote, which must therefore outlive it.
const std::string& PromoListFor(PromoMoment moment, const RemoteDefinitions& remote) {
  switch (moment) {
    case PromoMoment::AppStart:
      return remote.popup_at_start;
    case PromoMoment::AppClose:
      return remote.popup_at_app_close;
    case PromoMoment::BackToCanvas:
      return remote.popup_at_back_to_index;
    case PromoMoment::InterstitialClose:
      return remote.popup_at_interstitial_close;
    case PromoMoment::BackFromOpenedAd:
      break;
  }
  return remote.popup_at_back_from_opened_ad;
}

bool IsPromotedAtAnyMoment(PopupType type, const RemoteDefinitions& remote) {
  using enum PromoMoment;
  return std::ranges::any_of(std::array{AppStart, AppClose, BackToCanvas, InterstitialClose, BackFromOpenedAd},
                             [&](PromoMoment moment) { return Contains(PromoListFor(moment, remote), NameOf(type)); });
}

std::optional<PopupType> ChoosePromo(const std::vector<std::string>& entries,
                                     const std::function<bool(PopupType)>& isAvailable) {
  for (const std::string& entry : entries) {
    const std::optional<PopupType> type = ParsePopupType(entry);
    // An unknown name thus works as a blank ticket: a list of one available popup and one unknown
    // word yields nothing in about half of the draws. An unavailable popup is merely skipped.
    if (!type || isAvailable(*type)) return type;
  }
  return std::nullopt;
}

bool IsPromoDue(PromoMoment moment, const PromoHistory& history, const RemoteDefinitions& remote) {
  // Both limits must be exceeded, not just reached: with a minimum of 60, second 60 is too early
  // and 61 is enough.
  if (history.secondsSinceFirstStart <= remote.min_seconds_before_first_promoscreen) return false;
  if (history.secondsSinceLastPromo <= remote.min_seconds_between_promoscreens) return false;
  if (moment != PromoMoment::AppStart) return true;
  // A frequency of 0 or less turns promos at the start off, and must be caught before the division
  // below.
  if (remote.start_freq <= 0 || history.startNumber <= remote.start_delay) return false;
  // With start_delay = 2 and start_freq = 3 the starts 3, 6 and 9 qualify: (6 - 2 - 1) % 3 is 0,
  // while start 4 leaves 1.
  return (history.startNumber - remote.start_delay - 1) % remote.start_freq == 0;
}

}  // namespace coloring
