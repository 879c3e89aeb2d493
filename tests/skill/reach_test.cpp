/*
 * Checks the skills whose blast stretches from the caster past the opponent. A table covers the
 * general rule for eleven skills, both facings and two scales. Later tests pin exact edges, the
 * influence of the picture's own size and the cases where a mirrored blast is placed differently.
 * Edges are compared as left and right on the screen, so the tests pick the one nearer the caster
 * by the facing.
 */
#include <cmath>
#include <utility>

#include "tests/support/rehearsal.h"

namespace test {
namespace {

TEST(Reach, StrikesTheOpponentAtTheCastersHeight) {
  EXPECT_THAT(rehearsal(27).effects(),
              ElementsAre("700 halo2hit", "700 effect/eff_bo_yellow", "1200 halo2hit",
                          "1200 effect/eff_bo_yellow", "1700 halo2hit", "1700 effect/eff_bo_yellow"));
  // An impact comes before the shake of the same moment.
  EXPECT_THAT(rehearsal(18, {.scale = 0.5}).messages(),
              ElementsAre("0 begin", "1000 effect 480 600 1 halo_b 0 1 1 1",
                          "1000 effect 480 600 1 effect/eff_bo_05 0 1 1 1", "1000 zhendong 3",
                          "1000 zhendong 4", "1200 hit", "2500 end"));
  EXPECT_THAT(rehearsal(21).effects(), IsEmpty());
}

TEST(Reach, RunsFromTheCasterPastTheOpponentForBothFacings) {
  const std::pair<int, const char*> reaches[] = {{21, "skill_27"},   {27, "skill_27"},  {28, "skill_28"},
                                                 {29, "skill_29"},   {63, "skill_63"},  {89, "skill_89"},
                                                 {97, "skill_114"},  {111, "skill_27"}, {114, "skill_114"},
                                                 {116, "skill_116"}, {125, "skill_27"}};
  for (const auto& [skillid, asset] : reaches) {
    for (const double side : both_sides) {
      for (const double scale : {0.8, 0.5}) {
        SCOPED_TRACE(testing::Message() << "skill " << skillid << ", side " << side << ", scale " << scale);
        launch how = facing(side);
        how.scale = scale;
        rehearsal show(skillid, how);
        EXPECT_FALSE(show.shows(599, asset));
        const sight blast = show.only(600, asset);
        // The tail is the edge on the caster's side and the tip is the far one, so they swap with
        // the facing.
        const double tail = side > 0 ? blast.left : blast.right;
        const double tip = side > 0 ? blast.right : blast.left;
        // A loose bound, because skills hold their pictures differently. With the caster at 160
        // and the opponent at 480, the tail may lie up to 160 px from the caster.
        EXPECT_NEAR(tail, how.src.x, std::abs(how.dst.x - how.src.x) / 2);
        // Multiplying by the side lets one comparison serve both facings. Facing left, a tip at
        // 150 past an opponent at 160 gives -10 * -1 = 10, which is above 0.
        EXPECT_GT((tip - how.dst.x) * side, 0);
        EXPECT_EQ(blast.mirrored, side < 0);
      }
    }
  }
}

TEST(Reach, GrowsFromItsPivotWhateverTheAssetMeasures) {
  const sight rightward = rehearsal(27).only(600, "skill_27");
  EXPECT_NEAR(rightward.left, 150, tolerance);
  EXPECT_NEAR(rightward.middle.y, 580, tolerance);
  EXPECT_THAT(rightward.scale, is_at(2.4, 2.4));

  launch how = facing(-1);
  // Facing left, the near edge is the right one, so growth is measured from there.
  EXPECT_NEAR(rehearsal(27, how).only(600, "skill_27").right, 470, tolerance);
  EXPECT_NEAR(rehearsal(29, how).only(600, "skill_29").middle.y, 600, tolerance);

  // Held 450 px into a picture 100 px wide, the mirrored blast grows leftward from the picture's own edge.
  how.settings.asset_size = stage::extent{100, 300};
  const sight narrow = rehearsal(27, how).only(600, "skill_27");
  // The right edge comes to 120. The grown width is 100 * 2.4 = 240, so the left edge lies at
  // -120, off the screen.
  EXPECT_NEAR(narrow.right, 470 - 450 + 100, tolerance);
  EXPECT_NEAR(narrow.left, 470 - 450 + 100 - 100 * 2.4, tolerance);
  // The height is the same as with the default picture, so the vertical hold does not depend on
  // the asset's height.
  EXPECT_NEAR(narrow.middle.y, 580, tolerance);
}

// Held 110 px into the picture, at (50, 520) facing right and 20 px left of the release point facing left,
// it grows toward the opponent from the edge that the hold leaves behind the caster.
TEST(Reach, HeldAtItsCentreGrowsTowardTheOpponent) {
  EXPECT_NEAR(rehearsal(18).only(600, "skill_18").left, 50 - 110, tolerance);
  // Facing left, the edge behind the caster is the right one: 460 + 110 = 570 here. Skill 119 is
  // held 30 px further left, which gives 540.
  EXPECT_NEAR(rehearsal(18, facing(-1)).only(600, "skill_18").right, 460 + 110, tolerance);
  EXPECT_NEAR(rehearsal(119, facing(-1)).only(600, "skill_119").right, 430 + 110, tolerance);
  EXPECT_NEAR(rehearsal(119, facing(-1)).only(600, "skill_119").middle.y, 520, tolerance);
}

TEST(Reach, TheSecondAnimationFallsShortWhenMirrored) {
  const sight rightward = rehearsal(63, {.scale = 0.5}).only(600, "skill_63_2");
  // Facing right, the animation is centred on the opponent at 480. Mirrored, its middle is at 360,
  // just 120 px from the release point at 480.
  EXPECT_THAT(rightward.middle, is_at(480, 600));
  EXPECT_THAT(rightward.scale, is_at(2.5, 2.5));
  EXPECT_FALSE(rightward.mirrored);

  const sight leftward = rehearsal(63, facing(-1)).only(600, "skill_63_2");
  EXPECT_THAT(leftward.middle, is_at(360, 600));
  EXPECT_TRUE(leftward.mirrored);
}

}  // namespace
}  // namespace test
