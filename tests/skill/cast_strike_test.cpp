/*
 * Checks skills made of a cast at the caster and a strike at the opponent. The run time in the
 * launch settings delays the strike, and some flashes with it, while the messages keep their
 * moments. Most tests walk a table of skills, because the start, place, mirroring and peak differ
 * from one to the next. The rest cover the cast's own place, the tint and the calls made for a
 * mirrored gust.
 */
#include <algorithm>

#include "tests/support/rehearsal.h"

namespace test {
namespace {

launch with_run_time(double run_time) { return {.settings = {.run_time = run_time}}; }

TEST(CastStrike, PlaysItsTimeline) {
  rehearsal show(22, with_run_time(500));
  EXPECT_THAT(show.messages(), ElementsAre("0 begin", "1300 hit", "1300 zhendong 3", "1300 zhendong 4",
                                           "1700 zhendong 3", "1700 zhendong 4", "2800 end"));
  EXPECT_FALSE(show.shows(599, "skill_22_1"));
  EXPECT_TRUE(show.shows(600, "skill_22_1"));
  // The strike starts one run time after the cast: 600 + 500 = 1100.
  EXPECT_FALSE(show.shows(1099, "skill_22_2"));
  EXPECT_TRUE(show.shows(1100, "skill_22_2"));
}

TEST(CastStrike, TheStrikeFollowsTheCastEvenPastTheEndAndTheMessagesStay) {
  const struct {
    int skillid;
    const char* strike;
    // With the run time of 3000 these are 600 + 3000, except the last, which comes 50 sooner.
    double starts;
  } cases[] = {
      {2, "skill_2_2", 3600}, {16, "skill_16_2", 3600}, {23, "skill_23_2", 3600}, {126, "skill_126", 3550}};
  for (const auto& [skillid, strike, starts] : cases) {
    SCOPED_TRACE(skillid);
    rehearsal slow(skillid, with_run_time(3000));
    EXPECT_FALSE(slow.shows(starts - 1, strike));
    EXPECT_TRUE(slow.shows(starts, strike));
    // Comparing a run time of 3000 with one of 0 shows that hits and shakes do not wait for the
    // strike.
    EXPECT_EQ(slow.messages(), rehearsal(skillid, with_run_time(0)).messages());
  }
}

TEST(CastStrike, TwoFlashesFollowTheCastAndOneKeepsItsMoment) {
  // The circle's own flash shows the same halo, but has faded by 1170.
  const struct {
    int skillid;
    const char* halo;
    double starts;
    // With the run time of 1500 used below, the flashes of 47 and 56 start 300 and 400 after it,
    // while that of 39 starts at 1000, before it has passed.
    double peak;
  } cases[] = {{39, "halo_r", 1000, 0.9}, {47, "halo_r", 1800, 1}, {56, "halo_g2", 1900, 1}};
  for (const auto& [skillid, halo, starts, peak] : cases) {
    SCOPED_TRACE(skillid);
    rehearsal show(skillid, with_run_time(1500));
    // Three quarters of the peak at 225 fits an even rise over 300; for a peak of 0.9 that is
    // 0.675. The earliest look is at 1225, after the circle's own flash has gone.
    EXPECT_NEAR(show.only(starts + 225, halo).alpha, 0.75 * peak, tolerance);
    EXPECT_NEAR(show.only(starts + 600, halo).alpha, peak, tolerance);
    EXPECT_FALSE(show.shows(starts + 900, halo));
  }
}

TEST(CastStrike, TheCastStartsBehindTheCasterAndReachesForward) {
  const sight rightward = rehearsal(22, facing(1)).only(600, "skill_22_1");
  const sight leftward = rehearsal(22, facing(-1)).only(600, "skill_22_1");
  // The edge behind the caster is the fixed one, 80 px back: the left edge facing right, the right
  // edge facing left. The picture's width therefore does not matter.
  EXPECT_NEAR(rightward.left, 160 - 80, tolerance);
  EXPECT_NEAR(leftward.right, 480 + 80, tolerance);
  EXPECT_FALSE(rightward.mirrored);
  EXPECT_TRUE(leftward.mirrored);
}

TEST(CastStrike, EachStrikeHasItsPlaceForBothFacings) {
  // From the hurt point, at scale 0.5, for pictures 100 px wide. The caster stands 40 px lower.
  const struct {
    int skillid;
    const char* strike;
    point rightward;
    point leftward;
    bool mirrors;
  } cases[] = {
      {2, "skill_2_2", {0, 30}, {0, 30}, false},
      {16, "skill_16_2", {-30, -110}, {-50, -110}, true},
      {17, "skill_17_2", {0, -25}, {-25, -80}, true},
      {22, "skill_22_2", {0, -60}, {-200, -60}, true},
      {23, "skill_23_2", {0, 90}, {-350, 90}, true},
      {56, "skill_56_2", {0, 40}, {-200, 40}, true},
      {98, "skill_test2", {0, 30}, {0, 30}, false},
      {126, "skill_126", {0, -80}, {300, -80}, true},  // held by its foot, 30 px below its middle
  };
  for (const auto& [skillid, strike, rightward, leftward, mirrors] : cases) {
    for (const double side : both_sides) {
      SCOPED_TRACE(testing::Message() << skillid << " on side " << side);
      launch how = facing(side);
      how.scale = 0.5;
      // A fixed picture size keeps the offsets in the table independent of the real pictures. The
      // foot is half of the 60 px height below the middle.
      how.settings.asset_size = {100, 60};
      const sight seen = rehearsal(skillid, how).only(1500, strike);
      // The two offsets are listed apart because they are not mirror images. Skill 22 facing left
      // lands at 160 - 200 = -40, off the left edge, but facing right exactly at the opponent's x.
      const point offset = side > 0 ? rightward : leftward;
      EXPECT_THAT(seen.place, is_at(how.dst.x + offset.x, how.dst.y + offset.y));
      // Skills 2 and 98 are never mirrored, whichever way the caster faces.
      EXPECT_EQ(seen.mirrored, mirrors && side < 0);
    }
  }
}

TEST(CastStrike, AGustSetsItsPivotAndMirrorOnlyWhenItFacesLeft) {
  const auto times_set = [](double side, const std::string& name) {
    // Counts the calls whose second argument is the given parameter name, over the whole rehearsal
    // and not for one object.
    return std::ranges::count_if(
        rehearsal(2, facing(side)).calls("api_scene_obj_set_param"),
        [&](const auto& call) { return std::get<std::string>(call.args[1]) == name; });
  };
  EXPECT_EQ(times_set(1, "mirror"), 0);
  EXPECT_EQ(times_set(-1, "mirror"), 1);
  // Compared with the other facing and not with a fixed number, since pivots are also set for
  // other reasons; facing left must add exactly one.
  EXPECT_EQ(times_set(-1, "gravityx"), times_set(1, "gravityx") + 1);
}

TEST(CastStrike, ATintColoursBothTheCastAndTheStrike) {
  rehearsal jet(98);
  EXPECT_THAT(jet.only(600, "skill_test").color, ElementsAre(0.8, 0.2, 0.4));
  EXPECT_THAT(jet.only(1500, "skill_test2").color, ElementsAre(0.8, 0.2, 0.4));
  rehearsal gust(124);
  EXPECT_THAT(gust.only(600, "skill_2_1").color, ElementsAre(0.9, 0.5, 0.9));
  EXPECT_THAT(gust.only(1500, "skill_2_2").color, ElementsAre(0.9, 0.5, 0.9));
}

TEST(CastStrike, TheSlashBurstsAtTheCastersHeightAndThenShakesTwiceAlike) {
  EXPECT_THAT(rehearsal(126).messages(),
              ElementsAre("0 begin", "1100 effect 480 600 1 bao_zi 0 1 1 1",
                          "1100 effect 480 600 1 effect/eff_bo_yellow 0 1 1 1", "1100 zhendong 3",
                          "1100 zhendong 3", "1300 hit", "2500 end"));
}

}  // namespace
}  // namespace test
