/*
 * Checks skills that show something at both heroes at once: storms, a blast, circles and their
 * flashes. For each picture the tests pin which hero it belongs to and whether it turns with the
 * facing. Timelines are compared as whole message lists, so an extra or reordered message fails as
 * well as a missing one.
 */
#include "tests/support/rehearsal.h"

namespace test {
namespace {

TEST(DualSite, TheStormStrikesAtTheOpponentsXAndTheCastersHeight) {
  for (const int skillid : {30, 64}) {
    EXPECT_THAT(rehearsal(skillid).messages(),
                ElementsAre("0 begin", "700 effect 480 520 1 bao_zi 0 1 1 1",
                            "700 effect 480 520 1 effect/eff_bo_yellow 0 1 1 1", "700 zhendong 3",
                            "700 zhendong 4", "1200 hit", "1200 effect 480 520 1 bao_zi 0 1 1 1",
                            "1200 effect 480 520 1 effect/eff_bo_yellow 0 1 1 1",
                            "1800 effect 480 520 1 bao_zi 0 1 1 1",
                            "1800 effect 480 520 1 effect/eff_bo_yellow 0 1 1 1", "3700 end"));
  }
}

TEST(DualSite, OnlyTheStormOnTheCasterTurnsWithTheFacing) {
  for (const double side : both_sides) {
    launch how = facing(side);
    how.scale = 0.25;  // draws the storms at their own size
    rehearsal show(64, how);
    EXPECT_THAT(show.only(600, "skill_30_1").foot, is_at(how.dst.x, how.dst.y));
    EXPECT_FALSE(show.only(600, "skill_30_1").mirrored);
    EXPECT_THAT(show.only(600, "skill_30_4").foot, is_at(how.src.x, how.src.y));
    EXPECT_EQ(show.only(600, "skill_30_4").mirrored, side < 0);
    // Skill 30 has the storm at the opponent but not this second one at the caster.
    EXPECT_FALSE(rehearsal(30, how).shows(600, "skill_30_4"));
  }
}

TEST(DualSite, TheBlastShiftsOnlyWhenMirrored) {
  for (const double side : both_sides) {
    const launch how = facing(side);
    rehearsal show(4, how);
    // Facing left, the opponent is at x 160 and the blast is moved 350 further left, to -190.
    // Facing right, it stands at the opponent's x of 480.
    EXPECT_THAT(show.only(600, "skill_4_3").place, is_at(side > 0 ? 480 : -190, 440));
    EXPECT_EQ(show.only(600, "skill_4_3").mirrored, side < 0);
    EXPECT_THAT(show.only(600, "skill_4_4").middle, is_at(how.dst.x, 590));
  }
}

TEST(DualSite, TheCirclesAtTheOpponentFlashAtTheCasterAndOutliveTheShow) {
  rehearsal show(4);
  EXPECT_THAT(show.messages(), ElementsAre("0 begin", "1400 zhendong 1", "1400 zhendong 2", "1700 hit",
                                           "1700 zhendong 3", "1700 zhendong 4", "3200 end"));
  const auto at_caster = testing::Field(&sight::middle, is_at(160, 600));
  // Two flashes, one for each circle, both at the caster although the circles lie at the
  // opponent's x.
  EXPECT_THAT(show.at(1600, "halo_b"), ElementsAre(at_caster, at_caster));
  EXPECT_FALSE(show.shows(1799, "halo_r"));
  // Half lit at its very first moment, with nothing shown at 1799, so it does not rise from zero.
  EXPECT_NEAR(show.only(1800, "halo_r").alpha, 0.5, tolerance);
  EXPECT_THAT(show.at(3200, "zhen9_1"), ElementsAre(testing::Field(&sight::middle, is_at(480, 700)),
                                                    testing::Field(&sight::middle, is_at(480, 200))));
  // The end message came at 3200 with both circles still drawn; 100 later the upper one has gone
  // and the lower one remains.
  EXPECT_THAT(show.only(3300, "zhen9_1").middle, is_at(480, 700));
}

}  // namespace
}  // namespace test
