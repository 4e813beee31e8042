# What a publisher fills in. The defaults use reserved example domains, so they lead nowhere.
set(COLORING_PACKAGE_ID "com.example.coloringbook" CACHE STRING "The app's store id")
set(COLORING_PROMOTED_PACKAGE_ID "com.example.promoted" CACHE STRING "The store id of the promoted app")
set(COLORING_PUZZLE_PACKAGE_ID "com.example.puzzle" CACHE STRING "The store id of the puzzle app")
set(COLORING_DESIGN_EDITION_PACKAGE_ID "com.example.mandalas" CACHE STRING
    "The store id of the edition that always offers the mandala creator")

set(COLORING_PRIVACY_POLICY_URL "https://example.com/privacypolicy.php" CACHE STRING "The privacy policy")
set(COLORING_TERMS_URL "https://example.com/termsconditions.php" CACHE STRING "The terms and conditions")
set(COLORING_APP_PAGE_URL "https://example.com/store" CACHE STRING "The publisher's page for its apps")
set(COLORING_STORE_URL "https://store.example.com/details?id=" CACHE STRING "A store page, less the package id")

set(COLORING_ADS_APP_ID "example-ads-app" CACHE STRING "The app's id at the ads service")
set(COLORING_BANNER_AD_UNIT_ID "example-banner" CACHE STRING "The banner's ad unit")
set(COLORING_INTERSTITIAL_AD_UNIT_ID "example-interstitial" CACHE STRING "The interstitial's ad unit")
