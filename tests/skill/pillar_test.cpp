/*
 * Checks the three pillars of skills 8 and 65: the order they rise in, the order they are drawn
 * in, their places for both facings and their size at two launch scales. Moments just before and
 * at a rise show how many pillars stand by then.
 */
#include "tests/support/rehearsal.h"

namespace test {
namespace {

TEST(Pillar, RiseInTurnButAreDrawnBackToFront) {
  rehearsal show(8);
  EXPECT_THAT(show.messages(),
              ElementsAre("0 begin", "500 zhendong 3", "500 zhendong 4", "1200 hit", "2800 end"));
  EXPECT_FALSE(show.shows(499, "skill_8_1"));
  // The first to rise stands at y 600. At 800 it lies between the pillars at 570 and 670 in the
  // list, so drawing order follows height on the screen and not time.
  EXPECT_THAT(show.only(699, "skill_8_1").middle, is_at(310, 600));
  EXPECT_THAT(show.at(799, "skill_8_1"), SizeIs(2));

  const std::vector<sight> pillars = show.at(800, "skill_8_1");
  ASSERT_THAT(pillars, SizeIs(3));
  EXPECT_THAT(pillars[0].middle, is_at(270, 570));
  EXPECT_THAT(pillars[2].middle, is_at(240, 670));

  std::vector<std::string> assets = show.assets_at(800);
  // Other layers are dropped, but sudu_1 is kept to show that it is drawn over the pillars.
  std::erase_if(assets,
                [](const std::string& name) { return !name.starts_with("skill_") && name != "sudu_1"; });
  EXPECT_THAT(assets, ElementsAre("skill_8_1", "skill_8_2", "skill_8_1", "skill_8_2", "skill_8_1",
                                  "skill_8_2", "sudu_1"));
}

TEST(Pillar, ChangePlacesWithTheFacingUnflipped) {
  for (const double side : both_sides) {
    const launch how = facing(side);
    const std::vector<sight> pillars = rehearsal(65, how).at(800, "skill_8_1");
    ASSERT_THAT(pillars, SizeIs(3));
    EXPECT_THAT(pillars[0].middle, is_at(how.src.x - 80 * side, 600));
    EXPECT_THAT(pillars[1].middle, is_at(how.src.x + 80 * side, 595));
    EXPECT_THAT(pillars[2].middle, is_at(how.src.x, 650));
    EXPECT_FALSE(pillars[0].mirrored);
  }
}

TEST(Pillar, AreDrawnAtTheSquareOfTheirScaleNearAndFar) {
  // The sizes are 1.2 and 0.9 squared and stay the same at both launch scales, while sudu_1
  // follows the launch: 2.4 at 0.8 and 1.5 at 0.5.
  for (const auto& [skillid, size] : {std::pair{8, 1.44}, {65, 0.81}}) {
    for (const double scale : {0.8, 0.5}) {
      rehearsal show(skillid, {.scale = scale});
      EXPECT_THAT(show.only(600, "skill_8_1").scale, is_at(size, size));
      EXPECT_THAT(show.only(600, "skill_8_2").scale, is_at(size, size));
      EXPECT_THAT(show.only(600, "sudu_1").scale, is_at(3 * scale, 3 * scale));
    }
  }
}

}  // namespace
}  // namespace test
