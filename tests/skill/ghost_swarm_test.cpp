/*
 * Checks a swarm of sprites that wait behind the caster, gather around it, dart at a target point
 * and fade. The first sprite is followed through these stages by means of its recorded random
 * draws. Other tests count how the sprites are shared among three pictures and check that the
 * swarm is drawn last.
 */
#include "tests/support/rehearsal.h"

namespace test {
namespace {

TEST(GhostSwarm, ASpriteWaitsGathersDartsAndFades) {
  for (const double side : both_sides) {
    const launch how = facing(side);
    rehearsal show(10, how);
    const auto draws = show.calls("script_random");
    ASSERT_THAT(draws, SizeIs(31 * 5));
    // The draws come in fives, one set for each of the 31 sprites, so indexes 0 to 4 belong to the
    // first sprite.
    const auto draw = [&](std::size_t i) { return *draws[i].result; };
    const auto in_swarm = [&](double x, double y) {
      // Swarm places are offsets from the caster that grow with the scale, so each is multiplied
      // before it is added to src.
      return is_at(how.src.x + how.scale * x, how.src.y + how.scale * y);
    };
    const point target{520 * side, -40};
    // The fifth draw is a delay of the sprite's own; the later moments count from here and not
    // from 600.
    const double sets_off = 600 + draw(4);
    const auto first_sprite = [&](double moment) { return show.at(moment, "skill_10").at(0); };

    EXPECT_FALSE(show.shows(599, "skill_10"));
    const double size = how.scale * *show.calls("api_get_random").at(0).result / 10;
    EXPECT_THAT(first_sprite(600).scale, is_at(size, size));
    EXPECT_EQ(first_sprite(600).mirrored, side < 0);
    for (const double moment : {600.0, sets_off}) {
      EXPECT_THAT(first_sprite(moment).middle, in_swarm(-350 * side, 0));
    }
    // The place is the same at both moments: the sprite has arrived after 500 and holds still
    // until at least 900.
    for (const double moment : {sets_off + 500, sets_off + 900}) {
      EXPECT_THAT(first_sprite(moment).middle, in_swarm(draw(0), draw(1)));
    }
    for (const double moment : {sets_off + 1100, sets_off + 1750}) {
      EXPECT_THAT(first_sprite(moment).middle, in_swarm(target.x + draw(2), target.y + draw(3)));
    }
    EXPECT_NEAR(first_sprite(sets_off + 1750).alpha, 0.5, tolerance);
    EXPECT_FALSE(show.shows(3100, "skill_10"));

    const sight flash = show.only(2200, "halo_g2");
    // The flash stands on the bare target point, without the scatter that the sprite's draws add.
    EXPECT_THAT(flash.middle, in_swarm(target.x, target.y));
    EXPECT_NEAR(flash.alpha, 0.9, tolerance);
  }
}

TEST(GhostSwarm, ThreeKindsTakeTurns) {
  for (const int skillid : {91, 110}) {
    rehearsal show(skillid);
    const std::string kind = "skill_" + std::to_string(skillid) + "_";
    // Dealing 31 sprites out in turn gives the first kind one more than the others: 11, 10 and 10.
    EXPECT_THAT(show.at(600, kind + "1"), SizeIs(11));
    EXPECT_THAT(show.at(600, kind + "2"), SizeIs(10));
    EXPECT_THAT(show.at(600, kind + "3"), SizeIs(10));
  }
}

TEST(GhostSwarm, IsDrawnOverItsCircleOnEitherLayer) {
  for (const int skillid : {10, 36, 91, 110}) {
    // The last sight is the one drawn on top, so a circle drawn over the swarm would appear here
    // instead.
    EXPECT_THAT(rehearsal(skillid).at(700).back().asset, testing::StartsWith("skill_")) << skillid;
  }
}

}  // namespace
}  // namespace test
