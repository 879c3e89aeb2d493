/*
 * Checks skills 38 and 62, which stack three balls on the opponent: their starts, place, size and
 * tint, and the shakes around the hit.
 */
#include "tests/support/rehearsal.h"

namespace test {
namespace {

TEST(TargetStack, PilesUpOnTheOpponentLastOneFirst) {
  const std::pair<const char*, double> starts[] = {
      {"skill_38_3", 400}, {"skill_38_2", 500}, {"skill_38_1", 600}};
  for (const double side : both_sides) {
    const launch how = facing(side);
    rehearsal show(38, how);
    for (const auto& [asset, start] : starts) {
      EXPECT_FALSE(show.shows(start - 1, asset));
      const sight ball = show.only(start, asset);
      EXPECT_THAT(ball.middle, is_at(how.dst.x, how.dst.y));
      EXPECT_THAT(ball.scale, is_at(2, 2));
      EXPECT_THAT(ball.color, ElementsAre(1, 1, 1));
      EXPECT_FALSE(ball.mirrored);
    }
  }
}

TEST(TargetStack, TintsAllThreeAndShakesTwice) {
  rehearsal show(62);
  for (const char* asset : {"skill_38_1", "skill_38_2", "skill_38_3"}) {
    // In skill 38 the last of the three starts at 600, so this is the first moment at which all of
    // them can be seen.
    EXPECT_THAT(show.only(600, asset).color, ElementsAre(1.0, 0.6, 0.9));
  }
  EXPECT_THAT(show.messages(), ElementsAre("0 begin", "600 zhendong 3", "600 zhendong 4", "800 hit",
                                           "900 zhendong 3", "900 zhendong 4", "2500 end"));
}

}  // namespace
}  // namespace test
