/*
 * Compares skills 74 and 79, which share two emitters and a circle but place and time them
 * differently. The first test launches at scale 0.5 to tell heights that follow the scale from
 * fixed ones, and the second finds the moment when each layer stops.
 */
#include "tests/support/rehearsal.h"

namespace test {
namespace {

constexpr const char* first_emitter = "partical/par_huixue1_red.xml";
constexpr const char* second_emitter = "partical/par_huixue2_red.xml";

TEST(CasterGlow, TheHalosSinkWithTheScaleAndOnlyOneSkillsEmittersFollowThem) {
  rehearsal following(74, {.scale = 0.5});
  EXPECT_THAT(following.messages(),
              ElementsAre("0 begin", "300 effect 160 525 0.5 halo_r 0 1 1 1",
                          "500 effect 160 525 1 halo_r 0 1 1 1", "1600 hit", "3200 end"));
  // The first emitter of skill 74 sits at the halos' own height, 525 at this scale, while that of
  // skill 79 stays at 500.
  EXPECT_THAT(following.only(700, first_emitter).middle, is_at(160, 525));

  rehearsal fixed(79, {.scale = 0.5});
  EXPECT_THAT(fixed.messages(),
              ElementsAre("0 begin", "300 effect 160 525 0.5 halo_r 0 1 1 1", "300 zhendong 3",
                          "300 zhendong 4", "500 effect 160 525 1 halo_r 0 1 1 1", "700 hit", "3300 end"));
  EXPECT_THAT(fixed.only(700, first_emitter).middle, is_at(160, 500));
  EXPECT_THAT(fixed.only(700, "skill_79").middle, is_at(160, 480));
}

TEST(CasterGlow, TheEmittersStopInTurnAndTheCircleGoesWithTheSecond) {
  const struct {
    int skillid;
    double first_stop, second_stop;
  } cases[] = {{74, 2200, 2700}, {79, 2900, 3200}};
  for (const auto& [skillid, first_stop, second_stop] : cases) {
    SCOPED_TRACE(skillid);
    rehearsal show(skillid);
    EXPECT_TRUE(show.shows(first_stop - 1, first_emitter));
    EXPECT_FALSE(show.shows(first_stop, first_emitter));
    // The second emitter and the circle share one stop moment, at which both are already gone. For
    // skill 74 they still show at 2699 and are absent at 2700.
    for (const char* asset : {second_emitter, "zhen5_0"}) {
      EXPECT_TRUE(show.shows(second_stop - 1, asset));
      EXPECT_FALSE(show.shows(second_stop, asset));
    }
  }
}

}  // namespace
}  // namespace test
