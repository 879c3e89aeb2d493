/*
 * Plays skills 52 and 11 and checks what is drawn at chosen moments: eyes, emitter, circle and the
 * caster's shadow. The first three tests ask a rehearsal for sights, which come in drawing order,
 * so a later index lies over an earlier one. The last test drives a host itself, because it
 * launches three times at one pair of heroes and compares object counts before and after.
 */
#include "tests/support/rehearsal.h"

namespace test {
namespace {

TEST(GlaringEyes, OnePairFlaresOverTheOtherAndBothEndTogether) {
  for (const double side : both_sides) {
    rehearsal show(52, {.side = side});
    EXPECT_THAT(show.messages(), ElementsAre("0 begin", "800 hit", "2300 end"));
    const std::vector<sight> eyes = show.at(250, "green2");
    ASSERT_THAT(eyes, SizeIs(4));
    for (std::size_t i = 0; i < eyes.size(); ++i) {
      // Indices 2 and 3 are drawn over 0 and 1. Parity picks the place, so sight 3 is the flaring
      // copy at x 180, over the plain sight 1.
      const bool flares = i >= 2;
      EXPECT_THAT(eyes[i].middle, is_at(i % 2 == 0 ? 140 : 180, 600));
      EXPECT_THAT(eyes[i].scale, flares ? is_at(3, 3) : is_at(1, 1));
      EXPECT_NEAR(eyes[i].alpha, flares ? 0.5 : 1, tolerance);
    }
    EXPECT_FALSE(show.shows(500, "green2"));
  }
}

TEST(GlaringEyes, TheEmitterIsBriefAndTheCircleOutlastsTheEnd) {
  rehearsal show(11);
  const char* emitter = "partical/par_skill_011.xml";
  EXPECT_FALSE(show.shows(19, emitter));
  EXPECT_TRUE(show.shows(20, emitter));
  EXPECT_EQ(show.at(500).back().asset, "sudu_1");
  EXPECT_TRUE(show.shows(500, emitter));
  EXPECT_FALSE(show.shows(501, emitter));
  EXPECT_THAT(show.only(4500, "zhen12_1").middle, is_at(160, 820));
  EXPECT_FALSE(show.shows(4600, "zhen12_1"));
}

TEST(GlaringEyes, TheShadowSwellsOverAnUntouchedCaster) {
  rehearsal show(11);
  const std::vector<sight> heroes = show.at(150, "hero");
  ASSERT_THAT(heroes, SizeIs(3));
  const sight& caster = heroes[0];
  // The shadow is drawn right after the caster and so lies over it. Its 0.96 is 1.2 times the
  // caster's 0.8.
  const sight& shadow = heroes[1];
  EXPECT_THAT(caster.scale, is_at(0.8, 0.8));
  EXPECT_EQ(caster.alpha, 1);
  EXPECT_THAT(shadow.middle, is_at(caster.middle.x, caster.middle.y));
  EXPECT_THAT(shadow.scale, is_at(0.96, 0.96));
  EXPECT_NEAR(shadow.alpha, 0.2, tolerance);
  EXPECT_THAT(show.at(300, "hero"), SizeIs(2));
}

TEST(GlaringEyes, TheShadowNeverAnswersToBodyAndIsReleased) {
  stage::host host;
  const launch how;
  const stage::duel heroes = host.add_heroes(how.src, how.dst, how.scale, how.side);
  host.play_out();
  // Counted after the heroes have settled, so that whatever differs after the launches was left
  // behind by them.
  const stage::census at_rest = host.count();

  std::vector<double> bodies_found;
  host.on_call = [&](const stage::traced_call& call) {
    if (call.op == "api_scene_obj_find_child" && call.entry == "obj_launch")
      bodies_found.push_back(call.result.value());
  };
  // The second glare meets the first one's shadow while it shows, and the third meets two spent ones.
  for (const double pause : {100, 1000, 0}) {
    host.launch(*battle::find_skill(52), heroes, how.src, how.dst, how.scale);
    host.step(pause);
  }
  // Checked first because front() on the next line needs a non-empty list. Three finds for three
  // launches also mean one lookup per launch.
  ASSERT_THAT(bodies_found, SizeIs(3));
  EXPECT_THAT(bodies_found, testing::Each(bodies_found.front()));

  host.play_out();
  EXPECT_EQ(host.count(), at_rest);
  EXPECT_THAT(host.faults(), IsEmpty());
}

}  // namespace
}  // namespace test
