/*
 * Checks skills 7 and 20, which fire 51 shots, and skill 6, which fires one. Shot size and landing
 * point are random, so the test reads the recorded results of the random calls and works out from
 * them where circles and shots must be drawn. The single shot is checked against fixed offsets
 * from the heroes.
 */
#include <cmath>

#include "tests/support/rehearsal.h"

namespace test {
namespace {

TEST(StreakVolley, QueuesACircleAndAShotForEachOf51Steps) {
  for (const int skillid : {7, 20}) {
    rehearsal show(skillid);
    EXPECT_THAT(show.calls("api_scene_obj_create"), SizeIs(315));
    EXPECT_THAT(show.calls("api_auto_create"), SizeIs(367));
    EXPECT_THAT(show.messages(),
                ElementsAre("0 begin", "1000 zhendong 3", "1000 zhendong 4", "1500 hit", "4200 end"));
    EXPECT_FALSE(show.shows(599, "green"));
    // The counts fit five waves 50 ms apart: 11 shots from 600, then 10 more in each of the next
    // four, 11 + 4 * 10 = 51 by 801.
    EXPECT_THAT(show.at(649, "green"), SizeIs(11));
    EXPECT_THAT(show.at(699, "green"), SizeIs(21));
    EXPECT_THAT(show.at(801, "green"), SizeIs(51));
    EXPECT_THAT(show.at(1399, "green"), SizeIs(10));
    EXPECT_THAT(show.at(2999, "zhen6_1"), SizeIs(1 + 10));
    EXPECT_THAT(show.at(3000, "zhen6_1"), SizeIs(1));
  }
}

TEST(StreakVolley, EachShotFliesLevelToACircleOfHalfItsSize) {
  for (const double side : both_sides) {
    const launch how = facing(side);
    rehearsal show(7, how);
    const auto sizes = show.calls("api_get_random");
    const auto offsets = show.calls("script_random");
    const auto circles = show.at(1500, "zhen6_1");  // the caster's comes first
    ASSERT_THAT(sizes, SizeIs(51));
    ASSERT_THAT(offsets, SizeIs(102));
    ASSERT_THAT(circles, SizeIs(52));

    // The first five shots start 50 ms apart, so shot 2 leaves at 700 and at 1000 is 300 / 500 =
    // 0.6 of the way. From shot 5 on that start time no longer holds, as all 51 are out by 801.
    for (std::size_t i = 0; i < 5; ++i) {
      const double size = *sizes[i].result / 10;
      const point landing{how.dst.x + *offsets[2 * i].result, how.dst.y + *offsets[2 * i + 1].result};
      EXPECT_THAT(circles[i + 1].middle, is_at(landing.x, landing.y));
      EXPECT_THAT(circles[i + 1].scale, is_at(0.6 * size, size));

      // A shot is held 30 px right of its middle.
      const double way = (1000 - (600 + 50.0 * static_cast<double>(i))) / 500;
      const sight shot = show.at(1000, "green").at(i);
      EXPECT_THAT(shot.middle, is_at(std::lerp(how.src.x, landing.x, way) - 30, landing.y));
      EXPECT_THAT(shot.scale, is_at(2 * size, 2 * size));
      EXPECT_FALSE(shot.mirrored);
    }
  }
}

TEST(StreakVolley, TheSingleShotWaitsAndThenCrossesStretched) {
  for (const double side : both_sides) {
    const launch how = facing(side);
    rehearsal show(6, how);
    EXPECT_THAT(show.only(650, "green").middle, is_at(how.src.x, how.src.y + 40));
    const sight arrived = show.only(750, "green");
    EXPECT_THAT(arrived.middle, is_at(how.dst.x, how.src.y + 40));
    EXPECT_THAT(arrived.scale, is_at(6, 3));
    EXPECT_FALSE(show.shows(800, "green"));
    // Entry 0 is the caster's own circle, so the landing circle is entry 1, 60 px short of the
    // opponent.
    EXPECT_THAT(show.at(1050, "zhen6_1").at(1).middle, is_at(how.dst.x - 60 * side, how.src.y));

    const sight flash = show.at(1300, "halo_g2").back();
    EXPECT_THAT(flash.middle, is_at(how.dst.x, how.dst.y));
    EXPECT_NEAR(flash.alpha, 0.9, tolerance);
  }
}

}  // namespace
}  // namespace test
