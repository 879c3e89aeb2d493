/*
 * Plays skill 26 in a rehearsal and checks what is drawn, where and at which moments, for both
 * facings and two launch scales, along with its message timeline.
 */
#include "tests/support/rehearsal.h"

namespace test {
namespace {

TEST(Shield, StandsAheadOfTheCasterWithItsRippleAlwaysToTheRight) {
  for (const double side : both_sides) {
    const launch how = facing(side);
    rehearsal show(26, how);
    // The prelude is all of the circle that shows at 250 ms.
    const sight prelude = show.only(250, "zhen1_3");
    EXPECT_THAT(prelude.middle, is_at(how.src.x + 80 * side, 550));
    EXPECT_THAT(prelude.scale, is_at(1.17, 1.95));
    EXPECT_THAT(show.only(700, "zhen1_1").middle, is_at(how.src.x, 600));
    EXPECT_THAT(show.only(700, "skill_26_1").middle, is_at(how.src.x + 50 * side, 600));
    // Both cases are 50 * side + 20: the ripple is 20 px right of the shield's middle, so its
    // offset does not mirror with the facing.
    EXPECT_THAT(show.only(600, "skill_26_2").middle, is_at(how.src.x + (side > 0 ? 70 : -30), 600));
  }
}

TEST(Shield, SpeedLinesGoByTheUnscaledHeightOfTheIce) {
  for (const double scale : {0.8, 0.5}) {
    rehearsal show(26, {.scale = scale, .settings = {.asset_size = stage::extent{40, 101}}});
    // Half of the 101 px height above the caster's 600 gives 549.5 at either scale; a scaled
    // height would give two different values.
    EXPECT_THAT(show.only(700, "sudu_1").middle, is_at(210, 549.5));
  }
}

TEST(Shield, FlaresAfterTheHitAndOutlastsItsCircle) {
  rehearsal show(26);
  EXPECT_THAT(show.messages(),
              ElementsAre("0 begin", "500 zhendong 3", "500 zhendong 4", "800 hit", "2800 end"));
  EXPECT_NEAR(show.only(1300, "halo_b").alpha, 0.8, tolerance);
  EXPECT_FALSE(show.shows(1500, "halo_b"));
  EXPECT_THAT(show.only(2350, "zhen1_1").scale, is_at(1.5, 0.45));
  EXPECT_FALSE(show.shows(2450, "zhen1_1"));
}

}  // namespace
}  // namespace test
