/*
 * Checks the timing and placing of skills 13, 96 and 122, whose late events depend on the run_time
 * setting. Messages are compared as text that starts with the moment, and emitters are probed just
 * before and at both ends of their time. Later tests vary the screen size, the facing and a run
 * time long enough to push the hit past the end.
 */
#include "tests/support/rehearsal.h"

namespace test {
namespace {

TEST(GlowBlast, TheBlastComesJustBeforeTheAnimationEnds) {
  // A fixed run time makes the late moments predictable. The hit follows it by 1350 ms: 2350 here,
  // and 6350 in the later test that sets 5000.
  rehearsal show(13, {.settings = {.run_time = 1000}});
  EXPECT_THAT(show.messages(),
              ElementsAre("0 begin", "300 effect 160 480 0.5 halo_r 0 1 1 1",
                          "500 effect 160 480 1 halo_r 0 1 1 1", "2150 effect 480 560 2 halo2 0 1 1 1",
                          "2150 zhendong 3", "2150 zhendong 4", "2250 effect 480 560 0.8 halo_b 0 1 1 1",
                          "2350 effect 480 510 2 effect/eff_bo_yellow 0 1 1 1", "2350 hit", "4500 end"));
  EXPECT_THAT(show.only(1200, "skill_13_1").middle, is_at(480, 560));

  const struct {
    const char* file;
    double start, stop;
  } emitters[] = {
      {"partical/huoxing_up.xml", 200, 4000},      {"partical/par_huixue1_red.xml", 700, 4200},
      {"partical/par_huixue2_red.xml", 700, 4900},  // past "end"
      {"partical/par_shitou.xml", 2050, 3050},     {"partical/par_red_quan.xml", 2150, 3150},
  };
  for (const auto& [file, start, stop] : emitters) {
    SCOPED_TRACE(file);
    // An emitter shows from its start up to, but not including, its stop. The first one is seen at
    // 200 and 3999 and is absent at 199 and 4000.
    EXPECT_FALSE(show.shows(start - 1, file));
    EXPECT_TRUE(show.shows(start, file));
    EXPECT_TRUE(show.shows(stop - 1, file));
    EXPECT_FALSE(show.shows(stop, file));
  }
}

TEST(GlowBlast, SparksAndStonesComeFromTheScreensBottomLeftCorner) {
  for (const double side : both_sides) {
    for (const stage::extent screen : {stage::extent{640, 960}, stage::extent{750, 1334}}) {
      launch how = facing(side);
      how.settings = {.screen = screen, .run_time = 1000};
      rehearsal show(122, how);
      // Heights count downward, so x 0 with y equal to the screen height is the bottom left
      // corner. Two screen sizes show that the corner follows the setting.
      EXPECT_THAT(show.only(2150, "partical/huoxing_up.xml").middle, is_at(0, screen.height));
      EXPECT_THAT(show.only(2150, "partical/par_shitou.xml").middle, is_at(0, screen.height));
      EXPECT_THAT(show.only(2150, "partical/par_zi_quan.xml").middle, is_at(how.dst.x, how.dst.y));
    }
  }
}

TEST(GlowBlast, AHitAfterTheEndStillHurtsTheTarget) {
  const std::pair<int, std::string> cases[] = {{13, "6350"}, {96, "6150"}, {122, "6150"}};
  for (const auto& [skillid, hit_time] : cases) {
    SCOPED_TRACE(skillid);
    const rehearsal show(skillid, {.settings = {.run_time = 5000}});
    // A superset match leaves the other messages and the order open. What matters is that both the
    // end and the later hit are sent, and that the hero gets its begin at the hit's moment.
    EXPECT_THAT(show.messages(), testing::IsSupersetOf({std::string("4500 end"), hit_time + " hit"}));
    EXPECT_THAT(show.messages("hero/hero_default"), testing::Contains(hit_time + " begin"));
  }
}

TEST(GlowBlast, TheGreenSurgeStandsOnTheCastersSideOfTheOpponent) {
  for (const double side : both_sides) {
    const launch how = facing(side);
    const sight surge = rehearsal(96, how).only(1100, "skill_96");
    // Facing right, 340 is 140 px short of the opponent at 480.
    EXPECT_THAT(surge.middle, is_at(side > 0 ? 340 : 300, 760));
    EXPECT_THAT(surge.scale, is_at(3.2, 4.8));
    EXPECT_FALSE(surge.mirrored);
  }
}

}  // namespace
}  // namespace test
