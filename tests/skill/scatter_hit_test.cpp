/*
 * Replays skill 31 and matches its 21 blows against the recorded random draws, for both facings.
 */
#include "tests/support/rehearsal.h"

namespace test {
namespace {

TEST(ScatterHit, EachBlowFallsWhereAndWhenItsDrawsSay) {
  for (const double side : both_sides) {
    launch how = facing(side);
    how.scale = 0.5;
    how.settings.run_time = 2000;  // the first blow still plays when the last one falls
    rehearsal show(31, how);
    const auto draws = show.calls("script_random");
    const auto blows = show.at(1800, "skill_31");
    ASSERT_THAT(draws, SizeIs(63));
    ASSERT_THAT(blows, SizeIs(21));
    EXPECT_THAT(show.calls("api_get_random"), IsEmpty());

    // Facing left, the band of possible places starts 300 px further right.
    const double band_x = side > 0 ? how.dst.x : how.dst.x + 300;
    for (std::size_t i = 0; i < blows.size(); ++i) {
      EXPECT_THAT(blows[i].place, is_at(band_x + *draws[3 * i].result, how.dst.y + *draws[3 * i + 1].result));
      // Blow i owns draws 3i to 3i + 2: x, y and delay. Its start is the moment less its age, so a
      // delay draw of 200 means a start at 700 and an age of 1100 at 1800.
      EXPECT_EQ(1800 - blows[i].age, 500 + *draws[3 * i + 2].result);
      EXPECT_THAT(blows[i].scale, is_at(1, 1));
      EXPECT_EQ(blows[i].mirrored, side < 0);
    }
  }
}

}  // namespace
}  // namespace test
