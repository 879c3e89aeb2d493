/*
 * Checks the volleys of skills 48, 103 and 104, in which 51 puffs are each paired with a
 * projectile. Places and sizes are random, so the tests read the recorded results of the random
 * calls and work out from them where things must stand. Skill 104 sends its projectiles down from
 * above, and its scene must be the same for both facings.
 */
#include "tests/support/rehearsal.h"

namespace test {
namespace {

TEST(ProjectileVolley, QueuesAPuffAndAProjectileForEachOf51Steps) {
  // The 51 pairs account for 102 of the created objects; the rest belong to the other layers.
  for (const auto& [skillid, objects] : {std::pair{48, 112}, {103, 112}, {104, 120}}) {
    rehearsal show(skillid);
    EXPECT_THAT(show.calls("api_scene_obj_create"), SizeIs(objects));
    EXPECT_THAT(show.messages(),
                ElementsAre("0 begin", "1000 zhendong 3", "1000 zhendong 4", "1500 hit", "3200 end"));
  }
}

TEST(ProjectileVolley, ItsStartTurnsWithTheCasterAndItsEndDoesNot) {
  for (const double side : both_sides) {
    const launch how = facing(side);
    rehearsal show(48, how);
    const auto sizes = show.calls("api_get_random");
    const auto offsets = show.calls("script_random");
    const auto puffs = show.at(800, "skill_103_1");
    const auto arrived = show.at(1300, "skill_48");
    ASSERT_THAT(puffs, SizeIs(51));
    for (std::size_t i = 0; i < puffs.size(); ++i) {
      const double size = *sizes.at(i).result / 10;
      // Offsets are drawn in pairs, x then y, so step i owns results 2i and 2i + 1, while it has a
      // single size draw. One extra script_random call in between would shift the later pairs.
      const point offset{*offsets.at(2 * i).result, *offsets.at(2 * i + 1).result};
      EXPECT_THAT(puffs[i].middle, is_at(how.src.x + offset.x * side, how.dst.y + offset.y));
      EXPECT_THAT(puffs[i].scale, is_at(3 * size, 3 * size));
      EXPECT_EQ(puffs[i].mirrored, side < 0);
      // A projectile is held 30 px right of its middle.
      EXPECT_THAT(arrived.at(i).middle, is_at(how.dst.x + offset.x / 2 - 30, how.dst.y + offset.y / 2));
      EXPECT_THAT(arrived.at(i).scale, is_at(2 * size, 2 * size));
      EXPECT_EQ(arrived.at(i).mirrored, side < 0);
    }
    EXPECT_THAT(show.at(1899, "skill_48"), SizeIs(10));
    EXPECT_FALSE(show.shows(1900, "skill_48"));
  }
}

TEST(ProjectileVolley, TheRainFallsStraightInSlowWavesForBothFacings) {
  rehearsal show(104);
  rehearsal turned(104, {.side = -1});
  for (const char* asset : {"skill_103_1", "skill_104"}) {
    EXPECT_THAT(show.at(799, asset), SizeIs(11));
    // The two scenes can match only if both rehearsals get the same random draws.
    EXPECT_TRUE(same_scene(show.at(1300, asset), turned.at(1300, asset)));
  }
  const sight halfway = show.at(850, "skill_104").at(0);
  const sight landed = show.at(1100, "skill_104").at(0);
  // Result 1 is the first step's y draw, and a quarter of it counts. A draw of 40 gives 470 + 10 =
  // 480, and the halfway height from 260 is then 370, at an unchanged x.
  const double landing_y = 560 - 90 + *show.calls("script_random").at(1).result / 4;
  EXPECT_NEAR(landed.middle.y, landing_y, tolerance);
  EXPECT_THAT(halfway.middle, is_at(landed.middle.x, (260 + landing_y) / 2));

  EXPECT_EQ(show.only(1350, "halo_r").alpha, 1);
  EXPECT_FALSE(show.shows(1650, "halo_r"));
  EXPECT_EQ(show.only(2000, "halo_r").alpha, 1);
  EXPECT_THAT(show.at(2499, "skill_104"), SizeIs(10));
}

TEST(ProjectileVolley, TheSkyCircleLeavesItsFlashAtTheCaster) {
  rehearsal show(104);
  EXPECT_THAT(show.only(2600, "zhen2_1").middle, is_at(480, 220));
  const auto flashes = show.at(720, "halo_p");
  ASSERT_THAT(flashes, SizeIs(2));
  for (const sight& flash : flashes) EXPECT_THAT(flash.middle, is_at(160, 600));
}

}  // namespace
}  // namespace test
