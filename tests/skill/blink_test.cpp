#include <cmath>

#include "tests/support/rehearsal.h"

namespace test {
namespace {

constexpr std::string_view puff = "skill_8_2";

point top_left_of(const sight& seen) { return {seen.left, seen.top}; }

// The hero who stands at the release point, if it is drawn.
std::vector<sight> caster_at(rehearsal& show, double moment, const launch& how = {}) {
  std::vector<sight> heroes = show.at(moment, "hero");
  // The heroes stand at x 160 and 480, so a reach of 100 px never takes in the opponent.
  std::erase_if(heroes, [&](const sight& hero) { return std::abs(hero.middle.x - how.src.x) > 100; });
  return heroes;
}

TEST(Blink, TheCasterIsHiddenAndComesBackAsItWas) {
  const struct {
    int skillid;
    double vanishes;
    double returns;
  } cases[] = {{23, 600, 3200}, {61, 50, 3000}, {94, 50, 2300}};
  for (const auto& [skillid, vanishes, returns] : cases) {
    for (const double side : both_sides) {
      SCOPED_TRACE(testing::Message() << skillid << " on side " << side);
      const launch how = facing(side);
      rehearsal show(skillid, how);
      const std::vector<sight> before = caster_at(show, vanishes - 1, how);
      // Must hold before the comparison below, which would mean nothing if the caster were already
      // missing here.
      ASSERT_THAT(before, SizeIs(1));
      for (const double moment : {vanishes, returns - 1}) {
        EXPECT_THAT(caster_at(show, moment, how), IsEmpty());
        // One hero is still drawn, so the opponent must not vanish along with the caster.
        EXPECT_THAT(show.at(moment, "hero"), SizeIs(1));
      }
      // The first puff must be over by now; the second starts 50 before the return, for example at
      // 3150 for a return at 3200.
      EXPECT_FALSE(show.shows(returns - 51, puff));
      EXPECT_TRUE(show.shows(returns - 50, puff));
      for (const double moment : {returns, returns + 200, 10000.0}) {
        EXPECT_TRUE(same_scene(before, caster_at(show, moment, how))) << moment;
      }
    }
  }
}

TEST(Blink, TheBlowLandsWithTheCaster) {
  rehearsal show(61);
  EXPECT_THAT(show.messages(), ElementsAre("0 begin", "3000 hit", "4500 end"));
  const sight upright = caster_at(show, 3000).at(0);
  const sight squashed = caster_at(show, 3100).at(0);
  EXPECT_THAT(squashed.scale, is_at(upright.scale.x, 0.9 * upright.scale.y));
  // A greater y is lower on the screen: the squashed caster sinks and does not shrink around its
  // middle.
  EXPECT_GT(squashed.middle.y, upright.middle.y);
}

TEST(Blink, TheStandInPlaysWhileTheCasterIsAwayWhateverTheFacingAndScale) {
  for (const launch& how : {launch{}, launch{.scale = 0.5, .side = -1}}) {
    rehearsal show(94, how);
    EXPECT_THAT(show.messages(), ElementsAre("0 begin", "1000 hit", "3800 end"));
    EXPECT_THAT(top_left_of(show.only(0, puff)), is_at(160, 700));
    EXPECT_FALSE(show.shows(49, "skill_94"));
    EXPECT_THAT(show.only(50, "skill_94").scale, is_at(2, 2));
    EXPECT_THAT(top_left_of(show.only(2250, puff)), is_at(180, 700));
    EXPECT_TRUE(show.shows(2299, "skill_94"));
    EXPECT_FALSE(show.shows(2300, "skill_94"));
  }
}

TEST(Blink, BothPuffsOfTheVanishingStrikeStandBehindTheCaster) {
  for (const double side : both_sides) {
    const launch how = facing(side);
    rehearsal show(23, how);
    for (const double moment : {600, 3150}) {
      // Behind means against the facing: x is 160 - 50 = 110 when facing right and 480 + 50 = 530
      // when facing left.
      EXPECT_THAT(top_left_of(show.only(moment, puff)), is_at(how.src.x - 50 * side, how.src.y + 130));
    }
  }
}

}  // namespace
}  // namespace test
