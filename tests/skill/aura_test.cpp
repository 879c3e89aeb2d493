/*
 * Checks skills that play an animation with speed lines and a circle: when each picture appears,
 * where it stands, and what the launch scale, facing and tint change. The tests rehearse a skill
 * by its number, then read its messages or the scene at a chosen moment. Where two launches or two
 * skills must look alike, same_scene compares them, so the expected values are not written out
 * twice.
 */
#include "tests/support/rehearsal.h"

namespace test {
namespace {

TEST(Aura, PlaysItsTimeline) {
  rehearsal show(1);
  EXPECT_THAT(show.messages(),
              ElementsAre("0 begin", "500 zhendong 3", "500 zhendong 4", "800 hit", "2800 end"));
  EXPECT_FALSE(show.shows(599, "skill_1"));
  EXPECT_THAT(show.only(600, "skill_1").middle, is_at(160, 620));
  EXPECT_THAT(show.only(600, "sudu_1").middle, is_at(160, 480));
}

TEST(Aura, TheStormAndItsSpeedLinesKeepTheirSizeFarAway) {
  rehearsal near(33);
  rehearsal far(33, {.scale = 0.5});
  EXPECT_THAT(near.only(750, "skill_33_1").scale, is_at(2, 2));
  // 1.25 is 2.5 times the launch scale of 0.5. The two pictures in the loop below stay at 2
  // although the scale differs.
  EXPECT_THAT(far.only(750, "skill_33_1").scale, is_at(1.25, 1.25));
  for (const char* asset : {"skill_33_2", "sudu_1"}) {
    EXPECT_FALSE(far.shows(749, asset));
    EXPECT_TRUE(same_scene(near.at(750, asset), far.at(750, asset)));
    EXPECT_THAT(far.only(750, asset).scale, is_at(2, 2));
  }
}

TEST(Aura, OnTheOpponentLeavesItsCircleAtTheCaster) {
  for (const double side : both_sides) {
    const launch how = facing(side);
    rehearsal show(69, how);
    EXPECT_THAT(show.only(600, "skill_1").middle, is_at(how.dst.x, how.dst.y + 30));
    EXPECT_THAT(show.only(600, "sudu_1").middle, is_at(how.dst.x, how.dst.y - 120));
    // Measured from src while the other two go by dst, so a circle that followed the animation to
    // the opponent would fail here.
    EXPECT_THAT(show.only(600, "zhen2_1").middle, is_at(how.src.x, how.src.y));
    EXPECT_FALSE(show.only(600, "skill_1").mirrored);
  }
}

TEST(Aura, TheTintColoursTheAnimationsButNotTheSpeedLines) {
  rehearsal storm(71);
  for (const char* asset : {"skill_33_1", "skill_33_2"}) {
    EXPECT_THAT(storm.only(750, asset).color, ElementsAre(0.7, 0.4, 0.4));
  }
  EXPECT_THAT(storm.only(750, "sudu_1").color, ElementsAre(1, 1, 1));
  EXPECT_TRUE(same_scene(rehearsal(127).at(600, "skill_1"), rehearsal(69).at(600, "skill_1")));
}

TEST(Aura, WithSpeedLinesAloneOpensAndClosesItsCircleEarly) {
  rehearsal show(118);
  EXPECT_THAT(show.only(300, "zhen4_0").scale, is_at(1.2, 0.36));
  EXPECT_THAT(show.only(600, "sudu_1").scale, is_at(2.4, 2.4));
  EXPECT_THAT(show.calls("api_scene_animation_init"), SizeIs(1));
  EXPECT_FALSE(show.shows(2600, "zhen4_0"));
  // 2550 is a last look shortly before the circle is gone at 2600.
  for (const double moment : {100, 700, 2550}) {
    EXPECT_TRUE(same_scene(show.at(moment), rehearsal(120).at(moment))) << moment;
  }
}

}  // namespace
}  // namespace test
