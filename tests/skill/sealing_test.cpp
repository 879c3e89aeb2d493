/*
 * Checks the sealing skills 70, 75, 78 and 102, in which a jar stands at the screen's centre. In
 * three of them the opponent's body spins into the jar, vanishes and fades back in. The tests
 * measure that path against the body's place at rest, then compare whole scenes of heroes to show
 * that nothing is left changed. Skill 78 plays a puff instead and must not move the body.
 */
#include "tests/support/rehearsal.h"

namespace test {
namespace {

// The target is drawn after the caster.
sight target_at(rehearsal& show, double moment) {
  const std::vector<sight> heroes = show.at(moment, "hero");
  EXPECT_THAT(heroes, SizeIs(2)) << "at " << moment << " ms";
  // An empty sight stands in when the count is wrong, so the failure is reported and the test goes
  // on without reading past the list.
  return heroes.size() == 2 ? heroes.back() : sight{};
}

TEST(Sealing, TheJarAndTheBlowFollowTheScreenSize) {
  // The odd height gives a centre of 667.5, which shows that the half pixel is kept and not
  // rounded away.
  const launch how{.scale = 0.5, .settings = {.screen = {750, 1335}}};
  for (const int skillid : {70, 75, 78, 102}) {
    SCOPED_TRACE(skillid);
    rehearsal show(skillid, how);
    EXPECT_THAT(show.messages(), ElementsAre("0 begin", "1150 effect 375 667.5 1 halo2hit 0 1 1 1",
                                             "1150 effect 375 667.5 1 effect/eff_bo_zi 0 1 1 1", "1150 hit",
                                             "1300 zhendong 4", skillid == 78 ? "3200 end" : "4200 end"));
    EXPECT_FALSE(show.shows(49, "skill_87"));
    EXPECT_THAT(show.only(50, "skill_87").middle, is_at(375, 667.5));
    EXPECT_THAT(show.only(50, "skill_87").scale, is_at(3, 3));
  }
}

TEST(Sealing, TheCentreAnimationPlaysUnderTheJar) {
  for (const auto& [skillid, asset] : {std::pair{70, "skill_70"}, {102, "skill_102"}}) {
    rehearsal show(skillid);
    const std::vector<sight> scene = show.at(50);
    // Index 0 is the backmost sight, so the centre animation lies under the jar at index 1.
    EXPECT_EQ(scene.at(0).asset, asset);
    EXPECT_EQ(scene.at(1).asset, "skill_87");
    EXPECT_THAT(scene[0].middle, is_at(320, 480));
    EXPECT_THAT(scene[0].scale, is_at(6.4, 6.4));
  }
}

// The target's root carries the launch's scale, and that scales the body's path and size once more.
TEST(Sealing, TheBodySpinsAroundTheCentreAndIntoTheJar) {
  const struct {
    double moment;
    point from_centre;
  } path[] = {{450, {0, -300}},    {650, {-300, -30}}, {850, {0, 300}}, {1000, {250, 0}},
              {1100, {100, -200}}, {1200, {0, 40}},    {1600, {0, 40}}};
  for (const double side : both_sides) {
    for (const double scale : {1.0, 0.8, 0.5}) {
      SCOPED_TRACE(testing::Message() << "side " << side << ", scale " << scale);
      launch how = facing(side);
      how.scale = scale;
      how.settings = {.screen = {720, 1280}, .bear_action = 0};
      rehearsal show(75, how);
      // The body's own place at the start is the base for the path, because it need not be the
      // launch's target point.
      const point home = target_at(show, 0).middle;
      for (const auto& [moment, from_centre] : path) {
        // The step leads from the target point to the path point. At 450, with a target point of
        // (480, 560), it is (360 - 480, 640 - 300 - 560) = (-120, -220). At scale 0.5 the body
        // then stands (-60, -110) from home.
        const point step{360 + from_centre.x - how.dst.x, 640 + from_centre.y - how.dst.y};
        EXPECT_THAT(target_at(show, moment).middle, is_at(home.x + scale * step.x, home.y + scale * step.y))
            << moment;
      }
      EXPECT_NEAR(target_at(show, 200).scale.y, scale * scale, tolerance);
      EXPECT_NEAR(target_at(show, 225).roll, -54, tolerance);
      EXPECT_NEAR(target_at(show, 1200).roll, 0, tolerance);
      // The body has shrunk to 0.4 of its size by now. With the scale counted twice, 0.8 gives 0.4
      // * 0.64 = 0.256.
      EXPECT_NEAR(target_at(show, 1200).scale.y, 0.4 * scale * scale, tolerance);
      EXPECT_NEAR(target_at(show, 1450).alpha, 0.5, tolerance);
    }
  }
}

TEST(Sealing, TheBodyVanishesAndComesBackToRestUnderEveryHurtAction) {
  for (const int skillid : {70, 75, 102}) {
    for (const double bear_action : {0, 1, 2, 3, 4, 5}) {
      for (const double side : both_sides) {
        SCOPED_TRACE(testing::Message()
                     << "skill " << skillid << ", action " << bear_action << ", side " << side);
        launch how = facing(side);
        how.settings.bear_action = bear_action;
        rehearsal show(skillid, how);
        const std::vector<sight> at_rest = show.at(0, "hero");
        for (double moment = 1700; moment <= 3000; moment += 50) {
          // The caster is the first of the two, so this expects the caster unchanged and no target
          // at all through the whole stretch.
          EXPECT_TRUE(same_scene(show.at(moment, "hero"), {at_rest.front()})) << moment;
        }
        std::vector<sight> fading_in = at_rest;
        // Halfway through the fade the alpha alone differs from rest: place, size and roll must
        // already be restored, or the body would jump as it returns.
        fading_in.back().alpha = 0.5;
        EXPECT_TRUE(same_scene(show.at(3250, "hero"), fading_in));
        // 10000 lies far past the end message, to catch a change that comes in late.
        for (const double moment : {3500, 4200, 10000}) {
          EXPECT_TRUE(same_scene(show.at(moment, "hero"), at_rest)) << moment;
        }
      }
    }
  }
}

TEST(Sealing, ThePuffLeavesTheBodyAlone) {
  rehearsal show(78, {.scale = 0.5, .settings = {.bear_action = 0}});
  const std::vector<sight> at_rest = show.at(0, "hero");
  // The moments fall where the other skills have the body spinning, inside the jar, hidden or
  // fading in.
  for (const double moment : {450, 1200, 2000, 3100}) {
    EXPECT_TRUE(same_scene(show.at(moment, "hero"), at_rest)) << moment;
  }
  EXPECT_FALSE(show.shows(1149, "skill_8_2"));
  EXPECT_THAT(show.only(1150, "skill_8_2").middle, is_at(480, 560));
  EXPECT_THAT(show.only(1150, "skill_8_2").scale, is_at(2, 2));
}

}  // namespace
}  // namespace test
