/*
 * Checks the skills that play particles and halos on a hero: the heals 24 and 80, the slow 73 and
 * the revival 25.
 */
#include "tests/support/rehearsal.h"

namespace test {
namespace {

TEST(SupportSpell, AHealPlaysItsTimeline) {
  rehearsal show(24);
  EXPECT_THAT(show.messages(),
              ElementsAre("0 begin", "300 effect 160 500 0.5 halo_g 0 1 1 1", "300 zhendong 3",
                          "300 zhendong 4", "500 effect 160 500 1 halo_g 0 1 1 1", "1000 hit", "2800 end"));
  EXPECT_THAT(show.only(600, "sudu_1").middle, is_at(160, 480));

  const struct {
    const char* file;
    double stop;
  } emitters[] = {{"partical/par_huixue1.xml", 1200}, {"partical/par_huixue2.xml", 1900}};
  // Each stop is the first moment without the emitter: both are there from 700, and they are gone
  // at 1200 and 1900.
  for (const auto& [file, stop] : emitters) {
    EXPECT_FALSE(show.shows(699, file));
    EXPECT_THAT(show.only(700, file).middle, is_at(160, 500));
    EXPECT_TRUE(show.shows(stop - 1, file));
    EXPECT_FALSE(show.shows(stop, file));
  }
}

TEST(SupportSpell, ASlowLeavesItsCircleAndHalosAtTheCaster) {
  for (const double side : both_sides) {
    const launch how = facing(side);
    rehearsal show(73, how);
    EXPECT_THAT(show.only(700, "partical/jiansu1.xml").middle, is_at(how.dst.x, how.dst.y));
    EXPECT_THAT(show.only(700, "sudu_1").middle, is_at(how.dst.x, how.dst.y - 120));
    EXPECT_THAT(show.only(700, "zhen6_1").middle, is_at(how.src.x, how.src.y));
    // Skill 24 puts its halos at the caster, so equal messages mean that this one's halos are
    // there too, while its particles are at the target.
    EXPECT_EQ(show.messages(), rehearsal(24, how).messages());
  }
}

TEST(SupportSpell, ARevivalFlashesOverACircleThatStaysLit) {
  rehearsal show(25);
  // Several halo_g2 can be drawn at 900, so one of them must match position, scale and alpha all
  // at once.
  const auto great_flash = testing::AllOf(testing::Field(&sight::middle, is_at(160, 600)),
                                          testing::Field(&sight::scale, is_at(8, 8)),
                                          testing::Field(&sight::alpha, testing::DoubleNear(0.9, tolerance)));
  EXPECT_THAT(show.at(900, "halo_g2"), testing::Contains(great_flash));
  EXPECT_NEAR(show.only(2220, "halo_g2").alpha, 0.8, tolerance);
  EXPECT_FALSE(show.shows(2520, "halo_g2"));
}

TEST(SupportSpell, TheHealWithAnAnimationHoldsItHigherWhenNearAndDelaysItsHalos) {
  rehearsal near(80);
  rehearsal far(80, {.scale = 0.5});
  EXPECT_THAT(near.only(0, "skill_80").middle, is_at(160, 420));
  EXPECT_THAT(far.only(0, "skill_80").middle, is_at(160, 450));
  EXPECT_THAT(far.only(0, "skill_80").scale, is_at(1.5, 1.5));
  // Both halos come 200 ms later than those of skill 24, at 500 and 700 against 300 and 500.
  EXPECT_THAT(near.effects(), ElementsAre("500 halo_g", "700 halo_g"));
}

}  // namespace
}  // namespace test
