/*
 * Checks a skill in which two kinds of stones gather around the opponent, hold still and burst
 * apart again, with a flash in between. The recorded random draws are replayed in the order they
 * were made, to predict each stone's path.
 */
#include <cmath>

#include "tests/support/rehearsal.h"

namespace test {
namespace {

TEST(BurstCloud, StonesConvergeHoldAndLeaveTheWayTheyCame) {
  const launch how;
  rehearsal show(9, how);
  const auto draws = show.calls("script_random");
  // Two kinds, 51 stones of each and six draws a stone make 612.
  ASSERT_THAT(draws, SizeIs(2 * 51 * 6));

  // Runs on across both kinds, so the loops must visit them in the order in which their draws were
  // made, and each stone must take all six.
  std::size_t next = 0;
  const auto draw = [&] { return *draws[next++].result; };
  for (const char* asset : {"rock3", "rock4"}) {
    const auto starting = show.at(200, asset);
    const auto gathered = show.at(700, asset);
    EXPECT_TRUE(same_scene(gathered, show.at(1900, asset)));
    const auto bursting = show.at(2150, asset);
    for (std::size_t i = 0; i < 51; ++i) {
      // Braces evaluate their items from left to right, so x takes the earlier draw.
      const point start{draw(), draw()};
      const double size = draw();
      const point spot{how.dst.x + draw(), how.dst.y + draw()};
      const double roll = draw();
      EXPECT_THAT(starting.at(i).middle, is_at(how.dst.x + start.x, how.dst.y + start.y));
      EXPECT_THAT(starting.at(i).scale, is_at(size, size));
      EXPECT_THAT(gathered.at(i).middle, is_at(spot.x, spot.y));
      EXPECT_THAT(gathered.at(i).scale, is_at(1, 1));
      EXPECT_THAT(bursting.at(i).middle, is_at(spot.x + 4.5 * start.x, spot.y + 4.5 * start.y));
      EXPECT_NEAR(bursting.at(i).alpha, 0.5, tolerance);
      // Compares the angles modulo a full turn: 370 and 10 count as equal.
      EXPECT_NEAR(std::remainder(bursting.at(i).roll - roll, 360), 0, tolerance);
    }
  }
}

TEST(BurstCloud, TheFlashLightsOverTheNearStonesAndTheyLieOverTheFarOnes) {
  rehearsal show(9);
  EXPECT_EQ(show.at(1799).back().asset, "rock3");
  const sight flash = show.at(2000).back();
  EXPECT_EQ(flash.asset, "halo_r");
  EXPECT_THAT(flash.middle, is_at(480, 560));
  EXPECT_NEAR(flash.alpha, 0.9, tolerance);
  EXPECT_EQ(show.at(2200).back().asset, "rock3");
}

}  // namespace
}  // namespace test
