/*
 * Checks a skill in which motes from two clouds run together at a point, where a ball forms, steps
 * aside and flies to the opponent. The motes are predicted from the recorded random draws, four
 * for each, near cloud first. Places that should ignore the facing, such as the step and the
 * rubble, are tested with both facings. A second skill shares the timeline of messages and adds a
 * mark at the target.
 */
#include <algorithm>
#include <cmath>

#include "tests/support/rehearsal.h"

namespace test {
namespace {

TEST(GatheringBall, StrikesWithTwoShakesOfOneKind) {
  for (const int skillid : {43, 86}) {
    EXPECT_THAT(rehearsal(skillid).messages(),
                ElementsAre("0 begin", "2000 effect 480 510 0.8 halo_b 0 1 1 1",
                            "2000 effect 480 510 0.8 effect/eff_bo_zi 0 1 1 1", "2000 hit", "2000 zhendong 3",
                            "2200 zhendong 3", "3500 end"));
  }
}

TEST(GatheringBall, MotesStartWhereTheirDrawsSayAndFadeIntoTheGatheringPoint) {
  rehearsal show(43);
  const auto draws = show.calls("script_random");
  ASSERT_THAT(draws, SizeIs(82 * 4));
  EXPECT_THAT(show.calls("api_get_random"), IsEmpty());

  const std::vector<sight> waiting = show.at(200, "dibao");
  const std::vector<sight> halfway = show.at(600, "dibao");
  ASSERT_THAT(waiting, SizeIs(82));
  ASSERT_THAT(halfway, SizeIs(82));
  for (std::size_t mote = 0; mote < 82; ++mote) {
    // The first 41 motes belong to the near cloud around y 600, the other 41 to the far cloud
    // around y 200.
    const bool is_far = mote >= 41;
    const double x = 160 + *draws[4 * mote].result;
    const double y = (is_far ? 200 : 600) + *draws[4 * mote + 1].result;
    const double scale = *draws[4 * mote + 2].result;
    EXPECT_EQ(scale < 1, is_far);
    // A whole number here would mean that the scale was drawn as an integer, which would lose the
    // sizes in between.
    EXPECT_NE(scale, std::round(scale));

    // Turns the making order into the drawing order: mote 0 is found at place 41, mote 41 at place
    // 0 and mote 81 at place 40.
    const std::size_t place = (mote + 41) % 82;  // the far cloud is made last and drawn first
    EXPECT_THAT(waiting[place].middle, is_at(x, y));
    // 600 is midway between the start at 200 and the end at 1000, so everything is averaged with
    // the gathering point (160, 200). A mote from (100, 640) is then at (130, 420), and a scale of
    // 2 has become 3.
    EXPECT_THAT(halfway[place].middle, is_at((x + 160) / 2, (y + 200) / 2));
    EXPECT_NEAR(halfway[place].scale.x, (scale + 4) / 2, tolerance);
    EXPECT_NEAR(halfway[place].alpha, 0.5, tolerance);
  }
  EXPECT_FALSE(show.shows(1000, "dibao"));

  const std::vector<std::string> assets = show.assets_at(600);
  // Of the 82 motes, 41 are drawn before the ball, so the far cloud lies behind it and the near
  // one in front.
  EXPECT_EQ(std::count(assets.begin(), std::ranges::find(assets, "skill_43"), "dibao"), 41);
}

TEST(GatheringBall, StepsLeftForBothFacingsAndLandsOnTheTarget) {
  for (const double side : both_sides) {
    const launch how = facing(side);
    rehearsal show(43, how);
    const auto corner_at = [&](double moment) {
      const sight ball = show.only(moment, "skill_43");
      return point{ball.left, ball.top};
    };
    EXPECT_THAT(show.only(800, "skill_43").scale, is_at(2.8, 2.8));
    EXPECT_THAT(corner_at(1700), is_at(how.src.x, 200));
    // The step is 20 px to the left and is not multiplied by side.
    EXPECT_THAT(corner_at(1800), is_at(how.src.x - 20, 200));
    EXPECT_NEAR(show.only(1850, "skill_43").roll, -90, tolerance);
    // The flight ends with the top left corner, not the middle, on the target, in the last moment
    // before the ball disappears.
    EXPECT_THAT(corner_at(2149), is_at(how.dst.x, how.dst.y));
    EXPECT_FALSE(show.shows(2150, "skill_43"));
  }
}

TEST(GatheringBall, RubbleComesFromTheBottomLeftOfAnyScreen) {
  for (const double side : both_sides) {
    launch how = facing(side);
    how.settings.screen = {750, 1334};
    rehearsal show(43, how);
    // The emitter's y is the screen height and its x stays 0 when the facing changes.
    EXPECT_THAT(show.only(1900, "partical/par_shitou.xml").middle, is_at(0, 1334));
    EXPECT_FALSE(show.shows(2900, "partical/par_shitou.xml"));
    EXPECT_THAT(show.only(2999, "partical/par_zi_quan.xml").middle, is_at(how.dst.x, how.dst.y));
  }
}

TEST(GatheringBall, TheMarkAtTheTargetIsLopsidedAndNeverMirrored) {
  for (const double side : both_sides) {
    const launch how = facing(side);
    const sight mark = rehearsal(86, how).only(900, "skill_86");
    // The middle is at 480 - 100 = 380 facing right and at 160 + 40 = 200 facing left. The offsets
    // differ in size, so multiplying one of them by side would not do.
    EXPECT_NEAR(mark.middle.x, how.dst.x + (side > 0 ? -100 : 40), tolerance);
    EXPECT_THAT(mark.scale, is_at(1.6, 1.6));
    EXPECT_FALSE(mark.mirrored);
  }
}

}  // namespace
}  // namespace test
