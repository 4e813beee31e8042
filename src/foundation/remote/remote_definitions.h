// The remote keys with their built-in defaults. A field's name is its key's name, misspellings included.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "foundation/settings/build_settings.h"

namespace coloring {

// The initialisers hold until something overwrites them, and a key that is missing from the remote
// configuration leaves its field as it was. A new field needs an entry in the key table as well,
// or remote values cannot reach it.
struct RemoteDefinitions {
  // The numbers are all 64 bits wide because Key::field takes no other integer type; a plain int
  // field would not fit the variant.
  std::int64_t active_stamp_scenario = 1;
  std::int64_t active_individual_stamp_sequence_scenario = 1;
  std::int64_t inapp_review_maxtries = 3;
  std::int64_t inapp_review_enablefromsession = 1;
  std::int64_t start_delay = 2;
  std::int64_t start_freq = 2;
  std::int64_t min_seconds_before_first_promoscreen = 60;
  std::int64_t min_seconds_between_promoscreens = 120;
  std::int64_t min_memory_for_review = 1000;
  std::int64_t min_screenheight_for_review = 1000;
  std::int64_t seconds_before_first_video_ad = 60;
  std::int64_t seconds_between_interstitials = 30;
  std::int64_t max_zoomfactor = 7;
  std::int64_t popularCategory_scenario = 0;
  std::int64_t categorySequenceScenario = 0;
  std::int64_t coloringPagesInCatetorySequenceScenario = 0;

  // The texts are owned strings, as remote values are moved into them and have to outlive the
  // read.
  std::string interstitial_mode = "before";
  std::string analytics_services = "facebook,firebase";
  std::string analytics_mode = "max";
  std::string popup_at_start = "none";
  std::string popup_at_back_to_index = "Review";
  std::string popup_at_app_close = "SpecificApp";
  std::string popup_at_interstitial_close = "none";
  std::string popup_at_back_from_opened_ad = "none";
  // Braces are needed here: a std::string is not built implicitly from a string_view.
  std::string specific_app_packagename{kBuildSettings.promotedPackageId};
  std::string puzzle_package_name{kBuildSettings.puzzlePackageId};
  std::string popup_otherapps_mode = "5050";
  std::string popup_otherapp_singleapp;
  // While this is empty, unpacking returns at once and the single keys stand.
  std::string combinedCategoryScenarios;
  std::string inapp_review_moment = "finishscreen,whiledrawing";

  bool blankpage_activatestamptool = false;
  bool mystery_blacklines = false;
  bool save_as_raw = true;
  bool use_push_notifications_for_finish = true;
  bool use_push_notifications_for_new_pages = true;
  bool use_design_button_on_index = false;
  bool puzzle_button_active = true;
  bool popup_promo_once_per_session = true;
  bool OfferLineTool = true;
  bool UseFinishScreen = true;
  bool UsePopupForFinish = false;
  bool reviewDirectOpen = false;
  bool showSavedThumbsInCategories = true;
  bool showAskForSavePopup = true;
  bool block_reviews_badDevices = false;
  bool disable_saving_wait_panel = false;
  bool disable_DateBeforeNoAdsShownNewUsers = false;
  // These four switches and the three scenario numbers above are overwritten when
  // combinedCategoryScenarios holds a usable list.
  bool disable_PopularCategory = false;
  bool disable_DailyPagesCategory = false;
  bool disable_AllCategory = false;
  bool disable_NewCategory = false;

  struct Key {
    std::string_view name;
    // The order of the alternatives matters: the index also picks the type's name for the log, 0
    // for integer, 1 for string and 2 for boolean.
    std::variant<std::int64_t RemoteDefinitions::*, std::string RemoteDefinitions::*, bool RemoteDefinitions::*> field;
  };

  // Every field above, in order.
  static std::span<const Key> Keys();

  // Unpacks combinedCategoryScenarios over the seven keys it stands for.
  void ActivateCombinedScenarioSettings();

  // Does nothing in a release build.
  void SetBetaTestValues();
};

}  // namespace coloring
