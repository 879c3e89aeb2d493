/*
 * Checks skills that play an animation with a casting circle: where the two stand for both
 * facings, which of them the launch scale shrinks, and when the flash, shake and hit of skill 12
 * come.
 */
#include "tests/support/rehearsal.h"

namespace test {
namespace {

TEST(SingleAnim, StandsAlikeForBothFacingsWithItsCircleAtTheCaster) {
  for (const double side : both_sides) {
    const launch how = facing(side);
    rehearsal on_opponent(57, how);
    EXPECT_THAT(on_opponent.only(600, "skill_57").place, is_at(how.dst.x - 100, how.dst.y - 200));
    EXPECT_FALSE(on_opponent.only(600, "skill_57").mirrored);
    EXPECT_THAT(on_opponent.only(600, "zhen8_1").middle, is_at(how.src.x, how.src.y));

    rehearsal on_caster(54, how);
    EXPECT_THAT(on_caster.only(600, "skill_96").middle, is_at(how.src.x, how.src.y));
    EXPECT_THAT(on_caster.only(600, "zhen6_1").middle, is_at(how.src.x, how.src.y));
  }
}

TEST(SingleAnim, ShrinksFarAwayWhileItsCircleDoesNot) {
  rehearsal near(40);
  rehearsal far(40, {.scale = 0.5});
  EXPECT_THAT(near.only(600, "skill_40").scale, is_at(9.6, 9.6));
  // Half the launch scale takes 9.6 to 6 and not to 4.8, so the size does not fall in proportion
  // to the scale.
  EXPECT_THAT(far.only(600, "skill_40").scale, is_at(6, 6));
  EXPECT_TRUE(same_scene({near.only(600, "zhen1_1")}, {far.only(600, "zhen1_1")}));
}

TEST(SingleAnim, TheSlowSpellFlashesAndShakesBeforeItHits) {
  rehearsal show(12, {.scale = 0.5});
  EXPECT_THAT(show.messages(),
              ElementsAre("0 begin", "2000 zhendong 3", "2000 zhendong 4", "2500 hit", "3600 end"));
  EXPECT_FALSE(show.shows(1999, "halo_r"));
  // A millisecond before 2200 the animation must be absent, which pins its start between the shake
  // at 2000 and the hit at 2500.
  EXPECT_FALSE(show.shows(2199, "skill_12_3"));
  EXPECT_THAT(show.only(2200, "skill_12_3").middle, is_at(480, 560));
  const sight flash = show.only(2300, "halo_r");
  EXPECT_THAT(flash.middle, is_at(480, 410));
  EXPECT_THAT(flash.scale, is_at(5, 5));
  EXPECT_NEAR(flash.alpha, 0.9, tolerance);
  EXPECT_FALSE(show.shows(2500, "halo_r"));
}

}  // namespace
}  // namespace test
