/*
 * Checks storms blown by particle emitters from an upper corner of the screen, with the shakes,
 * the arm and the blasts that go with them. The emitters are picked out of the scene by the folder
 * in their asset names. The facing chooses the corner and the asset, and the screen width sets how
 * far right the right corner is. The other pictures are placed by the heroes instead.
 */
#include "tests/support/rehearsal.h"

namespace test {
namespace {

std::vector<sight> emitters_at(rehearsal& show, double moment) {
  std::vector<sight> seen = show.at(moment);
  // The prefix must be spelled just as the asset names spell it, or the list comes back empty and
  // the checks for an empty list pass for nothing.
  std::erase_if(seen, [](const sight& it) { return !it.asset.starts_with("partical/"); });
  return seen;
}

TEST(EdgeStorm, BlowsFromTheCastersCornerOfAnyScreen) {
  for (const int skillid : {5, 34, 72, 83, 99}) {
    for (const double scr_w : {640, 1125}) {
      for (const double side : both_sides) {
        SCOPED_TRACE(testing::Message() << "skill " << skillid << ", width " << scr_w << ", side " << side);
        launch how = facing(side);
        how.settings.screen.width = scr_w;
        rehearsal show(skillid, how);
        const std::vector<sight> emitters = emitters_at(show, 200);
        EXPECT_THAT(emitters, SizeIs(skillid == 99 ? 1 : 2));
        for (const sight& emitter : emitters) {
          // Facing right, the corner is (0, 0); facing left on a screen 1125 wide, it is (1125,
          // 0).
          EXPECT_THAT(emitter.middle, is_at(side > 0 ? 0 : scr_w, 0));
          // A storm from the right uses an asset of its own, with a name ending in _r.xml.
          EXPECT_EQ(emitter.asset.ends_with("_r.xml"), side < 0);
        }
      }
    }
  }
}

TEST(EdgeStorm, PassesOnBothSidesOfTheHeroesUntilAStopCountedFromTheLaunch) {
  for (const auto& [skillid, stop] : {std::pair{72, 2500}, std::pair{34, 3000}}) {
    rehearsal show(skillid);
    EXPECT_THAT(emitters_at(show, 199), IsEmpty());
    const std::vector<std::string> assets = show.assets_at(stop - 1);
    // front() and back() on an empty vector are undefined, so the test stops here if nothing is
    // drawn.
    ASSERT_FALSE(assets.empty());
    // Assets are listed in drawing order, so one emitter lies beneath everything else and the
    // other on top, with the heroes between them.
    EXPECT_EQ(assets.front(), "partical/shachen.xml");
    EXPECT_EQ(assets.back(), "partical/shitou.xml");
    EXPECT_THAT(emitters_at(show, stop), IsEmpty());
  }
}

TEST(EdgeStorm, ShakesThreeTimes) {
  EXPECT_THAT(rehearsal(83).messages(),
              ElementsAre("0 begin", "500 zhendong 3", "500 zhendong 4", "1500 hit", "1500 zhendong 3",
                          "1500 zhendong 4", "2500 zhendong 3", "2500 zhendong 4", "3200 end"));
}

TEST(EdgeStorm, TheArmMovesAsideOnlyWhenMirrored) {
  for (const double side : both_sides) {
    const launch how = facing(side);
    rehearsal show(5, how);
    const sight arm = show.only(600, "skill_5");
    // Facing left, the arm stands at 480 + 80 = 560, while the speed lines below stay at the
    // caster's own x.
    EXPECT_THAT(arm.middle, is_at(how.src.x + (side > 0 ? 0 : 80), 500));
    EXPECT_THAT(arm.scale, is_at(2.4, 2.4));
    EXPECT_EQ(arm.mirrored, side < 0);
    EXPECT_THAT(show.only(600, "sudu_1").middle, is_at(how.src.x, 500));
  }
}

TEST(EdgeStorm, TheBlastsRiseWithTheScaleButKeepTheirSize) {
  rehearsal near(99);
  EXPECT_THAT(near.effects(),
              ElementsAre("600 halo2hit", "600 effect/eff_bo_yellow", "1600 halo2hit",
                          "1600 effect/eff_bo_yellow", "2600 halo2hit", "2600 effect/eff_bo_yellow"));
  EXPECT_THAT(near.messages(), testing::Contains("600 effect 480 440 1 halo2hit 0 1 1 1"));
  EXPECT_THAT(rehearsal(99, {.scale = 0.5}).messages(),
              testing::Contains("600 effect 480 485 1 halo2hit 0 1 1 1"));
}

}  // namespace
}  // namespace test
