/*
 * Checks two skills that play entirely at the caster, with one picture and a glow that shows
 * twice.
 */
#include "tests/support/rehearsal.h"

namespace test {
namespace {

TEST(CasterOnly, PlaysItsTimelineAtTheCasterWhateverTheFacingAndTarget) {
  for (const int skillid : {81, 100}) {
    // The second launch moves the target and turns the facing but leaves src alone, so one set of
    // expected places must fit both.
    for (const launch& how : {launch{.scale = 0.5}, launch{.dst = {20, 90}, .scale = 0.5, .side = -1}}) {
      rehearsal show(skillid, how);
      EXPECT_THAT(show.messages(), ElementsAre("0 begin", "1200 hit", "2800 end"));
      EXPECT_FALSE(show.shows(599, "skill_81"));
      EXPECT_THAT(show.only(600, "skill_81").foot, is_at(160, 600));
      EXPECT_FALSE(show.only(600, "skill_81").mirrored);
      for (const double moment : {1400, 2200}) {
        const sight glow = show.only(moment, "halo_r");
        EXPECT_THAT(glow.middle, is_at(160, 450));
        EXPECT_NEAR(glow.alpha, 0.8, tolerance);
      }
      EXPECT_FALSE(show.shows(2400, "halo_r"));
    }
  }
}

}  // namespace
}  // namespace test
