/*
 * Checks skills 14, 45 and 58: the order and strength of the flashes at the blow, the centring of
 * the screen flash, and that the picture depends on the target's position alone.
 */
#include "tests/support/rehearsal.h"

namespace test {
namespace {

TEST(SkyCircle, BothFlashesPeakAtTheBlowOverTheCircle) {
  rehearsal show(14);
  EXPECT_THAT(show.messages(),
              ElementsAre("0 begin", "1700 hit", "1700 zhendong 3", "1700 zhendong 4", "2800 end"));
  EXPECT_THAT(show.only(250, "zhen11_1").middle, is_at(480, 210));
  EXPECT_THAT(show.only(250, "zhen11_1").scale, is_at(1.5, 0.6));

  const std::vector<sight> scene = show.at(1700);
  // The index size() - 2 is unsigned and would wrap round on a shorter scene, so the test has to
  // stop here first.
  ASSERT_GE(scene.size(), 2U);
  const sight& flash = scene[scene.size() - 2];
  EXPECT_EQ(flash.asset, "halo_r");
  EXPECT_THAT(flash.middle, is_at(480, 410));
  EXPECT_NEAR(flash.alpha, 0.9, tolerance);
  EXPECT_EQ(scene.back().asset, "skill_12");
  EXPECT_NEAR(scene.back().alpha, 0.9, tolerance);

  for (const double moment : {800, 2400}) EXPECT_FALSE(show.shows(moment, "skill_12"));
}

TEST(SkyCircle, TheScreenFlashStandsAtTheCentreOfAnyScreen) {
  for (const auto& [skillid, screen_flash] :
       {std::pair{14, "skill_12"}, std::pair{45, "skill_13"}, std::pair{58, "halo_b1"}}) {
    for (const double side : both_sides) {
      launch how = facing(side);
      EXPECT_THAT(rehearsal(skillid, how).only(1700, screen_flash).middle, is_at(320, 480));
      // Half of 1125 by 2001 is 562.5 by 1000.5, so the centre must not be rounded to whole
      // pixels.
      how.settings.screen = {1125, 2001};
      EXPECT_THAT(rehearsal(skillid, how).only(1700, screen_flash).middle, is_at(562.5, 1000.5));
    }
  }
}

TEST(SkyCircle, FollowsTheTargetAloneEvenOffTheScreen) {
  // The two launches differ in caster, scale and side, which changes the heroes themselves, so
  // they are taken out of a copy before the scenes are compared.
  const auto without_heroes = [](std::vector<sight> scene) {
    std::erase_if(scene, [](const sight& seen) { return seen.asset == "hero"; });
    return scene;
  };
  rehearsal one(45, {.dst = {300, 200}});
  rehearsal other(45, {.src = {500, 700}, .dst = {300, 200}, .scale = 0.5, .side = -1});
  EXPECT_THAT(one.only(1000, "zhen4_0").middle, is_at(300, -150));
  for (const double moment : {225, 1000, 2500}) {
    EXPECT_TRUE(same_scene(without_heroes(one.at(moment)), without_heroes(other.at(moment))));
  }
}

}  // namespace
}  // namespace test
