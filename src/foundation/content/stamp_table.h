// The built-in stamps. The generator draws exactly these, and the stamp palette offers them in these orders.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace coloring::content {

using NameList = std::span<const std::string_view>;

// Ties a sheet's name to its stamps. The list is a view, so the array behind it must outlive the
// row, as the constexpr arrays below do.
struct StampSheetRow {
  std::string_view name;
  NameList stamps;
};

// One numbered choice for the palette. Whether the names are sheets or stamps depends on the table
// that holds the row.
struct StampScenarioRow {
  int scenario;
  NameList names;
};

// In a sequence, starts a new segment of the palette.
inline constexpr std::string_view kStampDivider = "divider";

namespace stamps {

// A stamp bears the short name of its emoji. Saved drawings refer to it by that name alone, so names are unique across
// the sheets and never change.
inline constexpr auto kAnimals = std::to_array<std::string_view>({
    "cat",   "dog",         "rabbit",  "fox",    "panda_face",     "koala",         "lion_face", "tiger",
    "bear",  "monkey_face", "pig",     "cow",    "frog",           "hamster",       "mouse",     "unicorn",
    "horse", "chicken",     "penguin", "owl",    "hatching_chick", "hatched_chick", "bird",      "duck",
    "dove",  "butterfly",   "bee",     "beetle", "snail",          "bug",           "turtle",    "tropical_fish",
    "fish",  "blowfish",    "dolphin", "whale",  "octopus",        "crab",          "elephant",  "chipmunk",
    "sheep", "crocodile",   "dragon",  "feet",
});

// The order here is the order within the palette segment. A name added to a sheet reaches the
// sequences below by itself, because their sizes are computed from the sheets.
inline constexpr auto kNature = std::to_array<std::string_view>({
    "sunflower",
    "rose",
    "tulip",
    "hibiscus",
    "cherry_blossom",
    "blossom",
    "bouquet",
    "rosette",
    "four_leaf_clover",
    "seedling",
    "herb",
    "shamrock",
    "maple_leaf",
    "fallen_leaf",
    "mushroom",
    "cactus",
    "palm_tree",
    "deciduous_tree",
    "shell",
    "ocean",
    "rainbow",
    "sun_with_face",
    "sunny",
    "partly_sunny",
    "cloud",
    "cloud_rain",
    "umbrella",
    "droplet",
    "zap",
    "fire",
    "crescent_moon",
    "first_quarter_moon_with_face",
    "full_moon_with_face",
    "star",
    "comet",
    "earth_africa",
});

// The names icecream and ice_cream are two different stamps, so neither may be tidied into the
// other.
inline constexpr auto kFood = std::to_array<std::string_view>({
    "strawberry", "cherries",  "apple",      "green_apple", "pear",      "tangerine", "lemon",   "banana",
    "watermelon", "grapes",    "pineapple",  "kiwi",        "avocado",   "tomato",    "carrot",  "corn",
    "icecream",   "ice_cream", "shaved_ice", "doughnut",    "cookie",    "cake",      "custard", "chocolate_bar",
    "candy",      "lollipop",  "honey_pot",  "pancakes",    "croissant", "cheese",    "cooking", "pizza",
    "hamburger",  "fries",     "hotdog",     "taco",        "popcorn",   "sushi",
});

// The cat faces belong here under names of their own, apart from the plain cat among the animals.
inline constexpr auto kFaces = std::to_array<std::string_view>({
    "grinning",
    "smiley",
    "smile",
    "laughing",
    "joy",
    "blush",
    "slight_smile",
    "upside_down",
    "wink",
    "innocent",
    "heart_eyes",
    "kissing_heart",
    "yum",
    "stuck_out_tongue_winking_eye",
    "sunglasses",
    "nerd",
    "hugging",
    "thinking",
    "open_mouth",
    "sleeping",
    "cry",
    "cowboy",
    "smiley_cat",
    "heart_eyes_cat",
    "see_no_evil",
    "robot",
    "princess",
    "prince",
    "angel",
    "thumbsup",
    "v",
    "wave",
});

// The entry star2 is distinct from star in the nature sheet; the digit is part of the name that
// drawings store.
inline constexpr auto kParty = std::to_array<std::string_view>({
    "heart",        "yellow_heart",
    "green_heart",  "blue_heart",
    "purple_heart", "sparkling_heart",
    "two_hearts",   "revolving_hearts",
    "gift_heart",   "love_letter",
    "sparkles",     "star2",
    "dizzy",        "balloon",
    "tada",         "confetti_ball",
    "gift",         "birthday",
    "ribbon",       "crown",
    "gem",          "ring",
    "tophat",       "womans_hat",
    "eyeglasses",   "dress",
    "art",          "crayon",
    "notes",        "guitar",
    "drum",         "trumpet",
    "violin",       "game_die",
});

// Some names contain others, such as house and house_with_garden or airplane and airplane_small,
// so a lookup has to compare whole names.
inline constexpr auto kTravel = std::to_array<std::string_view>({
    "red_car",
    "blue_car",
    "taxi",
    "bus",
    "police_car",
    "fire_engine",
    "ambulance",
    "minibus",
    "tractor",
    "race_car",
    "bike",
    "scooter",
    "motor_scooter",
    "steam_locomotive",
    "train",
    "airplane",
    "airplane_small",
    "helicopter",
    "rocket",
    "satellite_orbital",
    "sailboat",
    "speedboat",
    "cruise_ship",
    "canoe",
    "anchor",
    "house_with_garden",
    "european_castle",
    "circus_tent",
    "ferris_wheel",
    "carousel_horse",
    "house",
    "fountain",
    "beach_umbrella",
    "vertical_traffic_light",
});

// Both snowman2 and snowman are stamps in their own right. Dropping the digit would make two
// entries share one name.
inline constexpr auto kWinter = std::to_array<std::string_view>({
    "snowman2",
    "snowman",
    "snowflake",
    "cloud_snow",
    "christmas_tree",
    "evergreen_tree",
    "santa",
    "mrs_claus",
    "deer",
    "candle",
    "ice_skate",
    "ski",
    "bell",
    "chestnut",
});

// One of the three seasonal sheets. They appear in the second scenario, not in the everyday lists.
inline constexpr auto kSpooky = std::to_array<std::string_view>({
    "jack_o_lantern",
    "ghost",
    "bat",
    "spider",
    "spider_web",
    "wolf",
    "crystal_ball",
    "alien",
    "space_invader",
    "new_moon_with_face",
});

// Football and soccer are separate stamps here, so the one name cannot stand in for the other.
inline constexpr auto kSports = std::to_array<std::string_view>({
    "soccer",
    "basketball",
    "football",
    "baseball",
    "tennis",
    "volleyball",
    "ping_pong",
    "badminton",
    "bowling",
    "dart",
    "athletic_shoe",
    "checkered_flag",
    "trophy",
    "first_place",
});

// The sheets' stamps one after another, with a divider between neighbouring sheets.
template <std::size_t... Sizes>
constexpr auto Sequence(const std::array<std::string_view, Sizes>&... sheets) {
  // Room for all stamps plus one divider fewer than there are sheets. Winter, Spooky and Sports
  // hold 14, 10 and 14 stamps, which with 2 dividers makes 40 entries. At least one sheet is
  // needed for the size to make sense.
  std::array<std::string_view, (Sizes + ...) + sizeof...(Sizes) - 1> sequence;
  // Every place starts as a divider, and the copies below leave exactly the places between sheets
  // untouched. No stamp may therefore be called divider.
  sequence.fill(kStampDivider);
  // Moves on by the sheet's size plus one, skipping the divider. For the seasonal sheets it is 0,
  // 15 and 26, so the dividers stay at 14 and 25.
  std::size_t start = 0;
  ((std::copy(sheets.begin(), sheets.end(), sequence.begin() + start), start += Sizes + 1), ...);
  return sequence;
}

// These must be spelled as in kStampSheets; the compiler does not check that they match. The order
// is the same as in kAnimalsFirst, so a change to one probably concerns the other. Scenarios 1 and
// 3 both use this list.
inline constexpr auto kEverydaySheets =
    std::to_array<std::string_view>({"Animals", "Party", "Nature", "Faces", "Food", "Travel"});
// Lists its sheets in the same order as kSeasonal joins them.
inline constexpr auto kSeasonalSheets = std::to_array<std::string_view>({"Winter", "Spooky", "Sports"});

// Six sheets with 218 stamps in all, and 5 dividers, give 223 entries. The first divider comes at
// index 44, after the animals.
inline constexpr auto kAnimalsFirst = Sequence(kAnimals, kParty, kNature, kFaces, kFood, kTravel);
inline constexpr auto kSeasonal = Sequence(kWinter, kSpooky, kSports);
// The same six sheets as in kAnimalsFirst, and so again 223 entries, but in another order: the
// first divider comes at index 32, after the faces.
inline constexpr auto kFacesFirst = Sequence(kFaces, kParty, kFood, kAnimals, kTravel, kNature);

}  // namespace stamps

// Each stamp array needs a row here to be found under its sheet's name. The order of these rows is
// independent of the palette orders above.
inline constexpr auto kStampSheets = std::to_array<StampSheetRow>({
    {"Animals", stamps::kAnimals},
    {"Nature", stamps::kNature},
    {"Food", stamps::kFood},
    {"Faces", stamps::kFaces},
    {"Party", stamps::kParty},
    {"Travel", stamps::kTravel},
    {"Winter", stamps::kWinter},
    {"Spooky", stamps::kSpooky},
    {"Sports", stamps::kSports},
});

// Names of sheets.
inline constexpr auto kStampSheetScenarios = std::to_array<StampScenarioRow>({
    {1, stamps::kEverydaySheets},
    {2, stamps::kSeasonalSheets},
    {3, stamps::kEverydaySheets},
});

// Names of stamps, and dividers.
inline constexpr auto kStampSequenceScenarios = std::to_array<StampScenarioRow>({
    {1, stamps::kAnimalsFirst},
    {2, stamps::kSeasonal},
    {3, stamps::kFacesFirst},
});

}  // namespace coloring::content
