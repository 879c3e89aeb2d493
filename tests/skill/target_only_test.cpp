/*
 * Checks skills 32 and 50, which are drawn at the opponent: their timelines, the layer order of
 * ball and flash, and the sizes at a launch scale of 0.5.
 */
#include <algorithm>

#include "tests/support/rehearsal.h"

namespace test {
namespace {

// What is drawn of these assets, back to front.
std::vector<std::string> order_of(rehearsal& show, double moment, const std::vector<std::string>& wanted) {
  std::vector<std::string> assets = show.assets_at(moment);
  // Erasing keeps the order and any repeats, so the comparison with the expected layers also fails
  // when one of them is drawn twice.
  std::erase_if(assets, [&](const std::string& asset) { return std::ranges::count(wanted, asset) == 0; });
  return assets;
}

TEST(TargetOnly, TheBallLiesOverTheBlackHoleAndUnderTheFlashForBothFacings) {
  for (const double side : both_sides) {
    const launch how = facing(side);
    rehearsal show(32, how);
    EXPECT_THAT(show.messages(), ElementsAre("0 begin", "1000 hit", "3200 end"));
    const std::vector<std::string> layers{"skill_87", "skill_82", "halo_p"};
    EXPECT_EQ(order_of(show, 1200, layers), layers);
    const sight ball = show.only(600, "skill_82");
    EXPECT_THAT(ball.middle, is_at(how.dst.x, how.dst.y + 30));
    EXPECT_THAT(ball.scale, is_at(3.2, 3.2));
    EXPECT_FALSE(ball.mirrored);
    EXPECT_NEAR(show.only(1400, "halo_p").alpha, 1, tolerance);
    EXPECT_FALSE(show.shows(1700, "halo_p"));
  }
}

TEST(TargetOnly, TheStandingBallHasItsFlashBehindItAtAFixedSize) {
  rehearsal show(50, {.scale = 0.5, .settings = {.run_time = 2000}});
  EXPECT_THAT(show.messages(), ElementsAre("0 begin", "1200 hit", "2800 end"));
  EXPECT_THAT(show.only(600, "skill_50").foot, is_at(480, 560));
  EXPECT_THAT(show.only(900, "sudu_1").scale, is_at(1.5, 1.5));

  std::vector<sight> seen = show.at(1700);
  // The caster stands at x 160 and the opponent at 480, so the cut at 400 drops what is drawn at
  // the caster.
  std::erase_if(seen, [](const sight& it) { return it.middle.x < 400 || it.asset == "hero"; });
  ASSERT_THAT(seen, SizeIs(3));
  // The list runs from back to front, so the first entry lies behind the other two.
  EXPECT_EQ(seen.front().asset, "halo_p");
  EXPECT_THAT(seen.front().scale, is_at(8, 8));
  EXPECT_NEAR(seen.front().alpha, 1, tolerance);
}

}  // namespace
}  // namespace test
