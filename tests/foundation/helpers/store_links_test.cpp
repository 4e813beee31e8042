/*
 * Checks which ids the store link accepts and how the link is spelled.
 */
#include "foundation/helpers/store_links.h"

#include <gmock/gmock.h>

namespace coloring {
namespace {

TEST(StoreLink, OnlyAReverseDomainIdGoesIntoALink) {
  EXPECT_THAT(StoreLink("org.example.jigsaw_2", "CrossPromo_"),
              testing::Optional(
                  testing::StartsWith("market://details?id=org.example.jigsaw_2&referrer=utm_source%3DCrossPromo_")));
  // A part may not be empty or start with a digit, so org.2puzzle fails where jigsaw_2 passes.
  for (const char* id :
       {"", "puzzle", "org..puzzle", "org.puzzle.", "org.2puzzle", "../org.puzzle", "org.a&b=c", "-x.y"}) {
    EXPECT_EQ(StoreLink(id, "CrossPromo_"), std::nullopt) << id;
  }
}

}  // namespace
}  // namespace coloring
