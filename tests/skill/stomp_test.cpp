/*
 * Checks skill 35: the order of its messages, then where its landing and circle are drawn for both
 * facings and how long the circle stays.
 */
#include "tests/support/rehearsal.h"

namespace test {
namespace {

TEST(Stomp, HitsAndThenBurstsAtTheCastersHeight) {
  EXPECT_THAT(rehearsal(35).messages(),
              ElementsAre("0 begin", "1000 zhendong 3", "1000 zhendong 4", "1200 hit",
                          "1200 effect 480 600 1 halo3 0 1 1 1",
                          "1200 effect 480 600 1 effect/eff_bo_06 0 1 1 1", "2800 end"));
}

TEST(Stomp, LandsBehindItsDustOnACircleThatOutlastsTheShow) {
  for (const double side : both_sides) {
    const launch how = facing(side);
    rehearsal show(35, how);
    EXPECT_EQ(show.assets_at(800).back(), "skill_35_1");
    EXPECT_THAT(show.only(800, "skill_35_2").middle, is_at(how.dst.x, how.dst.y + 30));
    // The caster's circle is gone by now.
    EXPECT_THAT(show.only(2799, "zhen6_1").middle, is_at(how.dst.x, how.dst.y + 30));
    // The end message comes at 2800, so the circle is still drawn 250 ms after it and is gone 300
    // ms after it.
    EXPECT_TRUE(show.shows(3050, "zhen6_1"));
    EXPECT_FALSE(show.shows(3100, "zhen6_1"));
  }
}

}  // namespace
}  // namespace test
