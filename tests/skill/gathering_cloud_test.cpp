/*
 * Checks skills in which motes gather at a point near the opponent while a circle plays at the
 * caster. One skill bursts four times around that point, and its whole message list is pinned. For
 * the other, the recorded random draws give each mote's start and the moment it appears, and the
 * test works out which motes are visible and where. The circle is checked for both facings.
 */
#include "tests/support/rehearsal.h"

namespace test {
namespace {

TEST(GatheringCloud, BurstsFourTimesAroundTheGatheringPoint) {
  rehearsal show(53);
  EXPECT_THAT(show.messages(), ElementsAreArray({
                                   "0 begin",
                                   "600 effect 400 460 0.8 halo2 0 1 1 1",
                                   "600 effect 400 460 1.5 effect/eff_bo_zi 0 1 1 1",
                                   "700 effect 520 500 0.8 halo2 0 1 1 1",
                                   "700 effect 520 500 1.6 effect/eff_bo_zi 0 1 1 1",
                                   "700 zhendong 3",
                                   "800 effect 480 420 1 halo2 0 1 1 1",
                                   "800 effect 480 420 1.4 effect/eff_bo_zi 0 1 1 1",
                                   "1000 effect 480 460 1.2 halo2 0 1 1 1",
                                   "1000 effect 480 460 1.7 effect/eff_bo_zi 0 1 1 1",
                                   "1000 hit",
                                   "2250 end",
                               }));
  // The particles stand where the last burst was, at (480, 460), and are gone by 1600.
  EXPECT_THAT(show.only(1599, "partical/par_zi1_quan.xml").middle, is_at(480, 460));
  EXPECT_FALSE(show.shows(1600, "partical/par_zi1_quan.xml"));
}

TEST(GatheringCloud, LateMotesJoinTheGatheringWhereItHasGot) {
  rehearsal show(101);
  const auto draws = show.calls("script_random");
  // Four draws a mote: an x and a y offset, a scale and the moment it appears.
  ASSERT_THAT(draws, SizeIs(102 * 4));

  std::vector<testing::Matcher<sight>> halfway;
  for (std::size_t mote = 0; mote < 102; ++mote) {
    const auto draw = [&](std::size_t i) { return *draws[4 * mote + i].result; };
    // A mote that appears after 750 is not on stage yet and must not be expected; one that appears
    // at exactly 750 is.
    if (draw(3) > 750) continue;
    // All motes share one movement, so a late one starts partway along it. At 750 each is halfway,
    // whenever it appeared: its offset is halved and its scale is midway to 1, so 0.4 gives 0.7.
    const double scale = (draw(2) + 1) / 2;
    halfway.push_back(
        testing::AllOf(testing::Field(&sight::middle, is_at(480 + draw(0) / 2, 460 + draw(1) / 2)),
                       testing::Field(&sight::scale, is_at(scale, scale))));
  }
  // Compared without regard to order, as only the set of visible motes matters here.
  EXPECT_THAT(show.at(750, "skill_101"), testing::UnorderedElementsAreArray(halfway));
  // More motes appear between 500 and 750, so the earlier moment must show fewer.
  EXPECT_LT(show.at(500, "skill_101").size(), halfway.size());
  for (const double moment : {1000, 1500, 2000}) EXPECT_FALSE(show.shows(moment, "skill_101"));
}

TEST(GatheringCloud, KeepsItsWholeCircleAtTheCaster) {
  for (const auto& [skillid, base] : {std::pair{53, "zhen2_3"}, std::pair{101, "zhen12_3"}}) {
    for (const double side : both_sides) {
      const launch how = facing(side);
      rehearsal show(skillid, how);
      // The prelude lies under the base and the base's glow.
      const std::vector<sight> bases = show.at(100, base);
      // Guards the indexing below: the prelude, the base and the glow share one picture and are
      // told apart only by their drawing order.
      ASSERT_THAT(bases, SizeIs(3));
      // The prelude lies 30 px behind the caster: at x 130 facing right and at 510 facing left.
      EXPECT_THAT(bases[0].middle, is_at(how.src.x - 30 * side, how.src.y));
      EXPECT_THAT(bases[1].middle, is_at(how.src.x, how.src.y));
      for (const char* glow : {"pinkcircle3", "halo_p"}) {
        EXPECT_THAT(show.only(400, glow).middle, is_at(how.src.x, how.src.y));
      }
    }
  }
}

}  // namespace
}  // namespace test
