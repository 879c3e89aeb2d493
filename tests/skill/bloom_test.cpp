/*
 * Checks skills built from flowers, halos, circles and, for some, a volley of bolts. The bolts
 * take their start, their goal and their size from random draws, so the tests read the recorded
 * draws back and work out where a bolt must be. That ties them to the order in which the draws are
 * made: five script_random results for each bolt, one bolt after the other. The remaining tests
 * pin places that go by the screen, the caster or the opponent.
 */
#include "tests/support/rehearsal.h"

namespace test {
namespace {

constexpr std::string_view bolt = "skill_19_5";

TEST(Bloom, PlaysItsTimeline) {
  for (const auto& [skillid, halo] : {std::pair{19, "halo_b"}, {121, "halo_p"}}) {
    rehearsal show(skillid);
    EXPECT_THAT(show.messages(),
                ElementsAre("0 begin", "2200 zhendong 3", "2200 zhendong 4", "3400 zhendong 3",
                            "3400 zhendong 4", "3700 hit", "3700 zhendong 3", "3700 zhendong 4", "5000 end"));
    EXPECT_THAT(show.only(2600, halo).middle, is_at(160, 600));
    EXPECT_THAT(show.only(4000, halo).middle, is_at(480, 410));
    EXPECT_FALSE(show.shows(5000, halo));
  }
  EXPECT_TRUE(rehearsal(19).shows(4700, "zhen8_1"));
  EXPECT_FALSE(rehearsal(121).shows(4600, "zhen4_1"));
}

TEST(Bloom, TheFourthFlowerStaysToTheRight) {
  for (const double side : both_sides) {
    rehearsal show(19, facing(side));
    const sight flower = show.only(600, "skill_19_4");
    // The distance is +240 for both facings; it is not multiplied by side.
    EXPECT_NEAR(flower.middle.x - show.only(600, "skill_19_1").middle.x, 240, tolerance);
    EXPECT_FALSE(flower.mirrored);
  }
}

TEST(Bloom, BoltsCountTheRunTimeFromTheLaunchEvenPastTheEnd) {
  // 9000 lies well past the end message at 5000, and the bolts must still come.
  for (const double run_time : {0, 450, 9000}) {
    rehearsal show(19, {.settings = {.run_time = run_time}});
    // A run time of 0 has no earlier moment to look at.
    if (run_time > 0) {
      EXPECT_FALSE(show.shows(run_time - 1, bolt));
    }
    EXPECT_THAT(show.at(run_time, bolt), SizeIs(31));
    // The bolts end one by one: the first is gone 120 after the start, a single one is left at
    // 995, half faded, and none at 1020.
    EXPECT_THAT(show.at(run_time + 120, bolt), SizeIs(30));
    EXPECT_NEAR(show.only(run_time + 995, bolt).alpha, 0.5, tolerance);
    EXPECT_FALSE(show.shows(run_time + 1020, bolt));
  }
}

TEST(Bloom, EachBoltFliesByItsOwnDraws) {
  for (const double side : both_sides) {
    launch how = facing(side);
    how.scale = 0.5;
    how.settings.run_time = 1000;
    rehearsal show(121, how);
    const auto own = show.calls("script_random");
    const auto sizes = show.calls("api_get_random");
    ASSERT_THAT(own, SizeIs(31 * 5));
    ASSERT_THAT(sizes, SizeIs(31));
    // Skips the 150 draws of the first 30 bolts, so n counts within the five draws of the last
    // one.
    const auto last_bolts_draw = [&](std::size_t n) { return *own[30 * 5 + n].result; };

    const sight leaving = show.at(1000, bolt).back();
    // The draw is divided by 10 and multiplied by the scale of 0.5, hence 20. A draw of 14 would
    // give 0.7.
    const double size = *sizes.back().result / 20;
    EXPECT_THAT(leaving.middle, is_at(how.src.x + last_bolts_draw(0) / 2, 600 + last_bolts_draw(1) / 2));
    EXPECT_THAT(leaving.scale, is_at(size, size));
    EXPECT_THAT(show.at(1920, bolt).back().middle,
                is_at(how.src.x + (620 * side + last_bolts_draw(2)) / 2, 525 + last_bolts_draw(3) / 2));
  }
}

TEST(Bloom, TheLargeOneGoesByTheScreenAndTheFlashByTheOpponent) {
  rehearsal show(3, {.scale = 0.2, .settings = {.screen = {751, 1335}}});  // 0.2 draws it at its own size
  // The odd screen size makes both halves end in .5, so a centre rounded to whole pixels would
  // show up.
  EXPECT_THAT(show.only(600, "skill_3_3").foot, is_at(375.5, 667.5));
  EXPECT_THAT(show.only(1200, "halo_r").middle, is_at(480, 560));
  EXPECT_FALSE(show.shows(1400, "halo_r"));
}

TEST(Bloom, TheRaisedOneKeepsItsCircleLowAndNeverShakes) {
  rehearsal show(15);
  EXPECT_THAT(show.messages(), ElementsAre("0 begin", "1600 hit", "4400 end"));
  EXPECT_THAT(show.only(600, "skill_15_1").middle, is_at(160, 540));
  EXPECT_THAT(show.only(600, "skill_4_1").middle, is_at(160, 690));
  EXPECT_THAT(show.only(600, "zhen5_1").middle, is_at(160, 685));
}

}  // namespace
}  // namespace test
