/*
 * Ties the remote key names to the fields of RemoteDefinitions through one table of member
 * pointers, so that a setting can be read, written or logged by name whatever its type. The same
 * table supplies the names for the log when the combined scenario string is unpacked over its
 * fields. Unpacking overwrites what those fields held, so it has to run after the single keys have
 * been applied. The beta values are plain assignments that replace remote values too, so they have
 * to come later still.
 */
#include "foundation/remote/remote_definitions.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "foundation/helpers/strings.h"
#include "foundation/settings/app_settings.h"

namespace coloring {
namespace {

using Fields = RemoteDefinitions;

// The type of each member pointer selects the variant's alternative, and with it the type the
// value is read as. A field without an entry here keeps its default, because code that goes
// through Keys() never reaches it.
constexpr auto kKeys = std::to_array<RemoteDefinitions::Key>({
    {"active_stamp_scenario", &Fields::active_stamp_scenario},
    {"active_individual_stamp_sequence_scenario", &Fields::active_individual_stamp_sequence_scenario},
    {"inapp_review_maxtries", &Fields::inapp_review_maxtries},
    {"inapp_review_enablefromsession", &Fields::inapp_review_enablefromsession},
    {"start_delay", &Fields::start_delay},
    {"start_freq", &Fields::start_freq},
    {"min_seconds_before_first_promoscreen", &Fields::min_seconds_before_first_promoscreen},
    {"min_seconds_between_promoscreens", &Fields::min_seconds_between_promoscreens},
    {"min_memory_for_review", &Fields::min_memory_for_review},
    {"min_screenheight_for_review", &Fields::min_screenheight_for_review},
    {"seconds_before_first_video_ad", &Fields::seconds_before_first_video_ad},
    {"seconds_between_interstitials", &Fields::seconds_between_interstitials},
    {"max_zoomfactor", &Fields::max_zoomfactor},
    {"popularCategory_scenario", &Fields::popularCategory_scenario},
    {"categorySequenceScenario", &Fields::categorySequenceScenario},
    {"coloringPagesInCatetorySequenceScenario", &Fields::coloringPagesInCatetorySequenceScenario},
    {"interstitial_mode", &Fields::interstitial_mode},
    {"analytics_services", &Fields::analytics_services},
    {"analytics_mode", &Fields::analytics_mode},
    {"popup_at_start", &Fields::popup_at_start},
    {"popup_at_back_to_index", &Fields::popup_at_back_to_index},
    {"popup_at_app_close", &Fields::popup_at_app_close},
    {"popup_at_interstitial_close", &Fields::popup_at_interstitial_close},
    {"popup_at_back_from_opened_ad", &Fields::popup_at_back_from_opened_ad},
    {"specific_app_packagename", &Fields::specific_app_packagename},
    {"puzzle_package_name", &Fields::puzzle_package_name},
    {"popup_otherapps_mode", &Fields::popup_otherapps_mode},
    {"popup_otherapp_singleapp", &Fields::popup_otherapp_singleapp},
    {"combinedCategoryScenarios", &Fields::combinedCategoryScenarios},
    {"inapp_review_moment", &Fields::inapp_review_moment},
    {"blankpage_activatestamptool", &Fields::blankpage_activatestamptool},
    {"mystery_blacklines", &Fields::mystery_blacklines},
    {"save_as_raw", &Fields::save_as_raw},
    {"use_push_notifications_for_finish", &Fields::use_push_notifications_for_finish},
    {"use_push_notifications_for_new_pages", &Fields::use_push_notifications_for_new_pages},
    {"use_design_button_on_index", &Fields::use_design_button_on_index},
    {"puzzle_button_active", &Fields::puzzle_button_active},
    {"popup_promo_once_per_session", &Fields::popup_promo_once_per_session},
    {"OfferLineTool", &Fields::OfferLineTool},
    {"UseFinishScreen", &Fields::UseFinishScreen},
    {"UsePopupForFinish", &Fields::UsePopupForFinish},
    {"reviewDirectOpen", &Fields::reviewDirectOpen},
    {"showSavedThumbsInCategories", &Fields::showSavedThumbsInCategories},
    {"showAskForSavePopup", &Fields::showAskForSavePopup},
    {"block_reviews_badDevices", &Fields::block_reviews_badDevices},
    {"disable_saving_wait_panel", &Fields::disable_saving_wait_panel},
    {"disable_DateBeforeNoAdsShownNewUsers", &Fields::disable_DateBeforeNoAdsShownNewUsers},
    {"disable_PopularCategory", &Fields::disable_PopularCategory},
    {"disable_DailyPagesCategory", &Fields::disable_DailyPagesCategory},
    {"disable_AllCategory", &Fields::disable_AllCategory},
    {"disable_NewCategory", &Fields::disable_NewCategory},
});

// What the fields of combinedCategoryScenarios stand for: first the numbers, then the switches.
constexpr std::array kCombinedNumbers{&Fields::categorySequenceScenario,
                                      &Fields::coloringPagesInCatetorySequenceScenario,
                                      &Fields::popularCategory_scenario};
// The order is that of the values in the combined string, not that of kKeys: New comes before All
// here. Swapping two entries would send each value to the other's field.
constexpr std::array kCombinedSwitches{&Fields::disable_PopularCategory, &Fields::disable_DailyPagesCategory,
                                       &Fields::disable_NewCategory, &Fields::disable_AllCategory};

// The result of the search is dereferenced unchecked, so the field must have an entry in kKeys.
// Two variants are equal only if they hold the same alternative and the same member pointer.
std::string_view NameOf(const decltype(RemoteDefinitions::Key::field)& field) {
  return std::ranges::find(kKeys, field, &RemoteDefinitions::Key::field)->name;
}

}  // namespace

// The span views a constant table with static storage, so it stays valid for the whole run.
std::span<const RemoteDefinitions::Key> RemoteDefinitions::Keys() { return kKeys; }

void RemoteDefinitions::ActivateCombinedScenarioSettings() {
  if (combinedCategoryScenarios.empty()) return;
  std::string cleaned = ToLower(combinedCategoryScenarios);
  // Lowering the case has to come first, since capitals would be erased here. Spaces, quotes and
  // signs go as well: " 1, -2" becomes "1,2".
  std::erase_if(cleaned, [](char c) { return !Contains("abcdefghijklmnopqrstuvwxyz0123456789,.", {&c, 1}); });
  const std::vector<std::string> values = Split(cleaned, ',');
  // Three numbers and four switches make seven values. With any other count no field is touched,
  // because one value too few would shift those after it to the wrong fields.
  if (values.size() != kCombinedNumbers.size() + kCombinedSwitches.size()) {
    Log::Warning("UNUSABLE COMBINEDCATEGORY SCENARIO!{}", combinedCategoryScenarios);
    return;
  }

  Log::Info("CombinedSceneratioString: {}", cleaned);
  // The field is a member pointer of either type, so the one lambda serves the numbers and the
  // switches. It logs the text beside the value, which shows when a text was not understood.
  const auto set = [this](auto field, const std::string& text, auto value) {
    this->*field = value;
    Log::Info("{}: '{}' gives {}", NameOf(field), text, value);
  };
  // One iterator runs through both loops, so the switches begin at the fourth value.
  // "1,2,0,true,false,false,true" sets categorySequenceScenario to 1,
  // coloringPagesInCatetorySequenceScenario to 2 and popularCategory_scenario to 0, and switches
  // on disable_PopularCategory and disable_AllCategory.
  auto text = values.begin();
  // A text that does not parse sets its field to 0; it does not keep the earlier value.
  for (const auto field : kCombinedNumbers) {
    set(field, *text, ParseNumber<std::int64_t>(*text).value_or(0));
    ++text;
  }
  // Only "true" switches a field on. Anything else, "1" included, switches it off, even if the
  // field's own key had switched it on.
  for (const auto field : kCombinedSwitches) {
    set(field, *text, *text == "true");
    ++text;
  }
}

// Fields that are not assigned here, such as max_zoomfactor, keep the value they have.
void RemoteDefinitions::SetBetaTestValues() {
  if (!AppSettings::IsRunningAsBeta()) return;
  Log::Warning("REMOTEDEF: SET BETA VALUES! GUI2020");

  inapp_review_maxtries = 100;
  inapp_review_enablefromsession = 1;
  start_delay = 1;
  start_freq = 1;
  min_seconds_before_first_promoscreen = 1;
  min_seconds_between_promoscreens = 1;
  // Half the built-in 60 seconds, while the gap on the next line is twice the built-in 30.
  seconds_before_first_video_ad = 30;
  seconds_between_interstitials = 60;

  interstitial_mode = "before";
  popup_at_back_to_index = "Review";
  popup_otherapps_mode = "5050";
  popup_otherapp_singleapp.clear();
  inapp_review_moment = "finishscreen,whiledrawing";

  blankpage_activatestamptool = false;
  mystery_blacklines = false;
  use_design_button_on_index = false;
  popup_promo_once_per_session = false;
  OfferLineTool = false;
  UseFinishScreen = true;
  UsePopupForFinish = false;
  reviewDirectOpen = false;
  showSavedThumbsInCategories = true;
  disable_DateBeforeNoAdsShownNewUsers = true;
}

}  // namespace coloring
