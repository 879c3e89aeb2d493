/*
 * Puts a hero through the steps of its script and checks where the body stands, how it looks and
 * which messages it posts. Most tests use perform, which loads the hero, idles it and then calls
 * one step. Tests in which a later step meets what an earlier one left behind drive the host
 * through several calls. Many run for both sides, since some offsets turn with the side and others
 * must not. The last test joins a caster, a skill script and a target in one cast.
 */
#include "tests/support/rehearsal.h"

namespace test {
namespace {

using battle::user_data;

const battle::script& hero_script = *battle::find_script("hero/hero_default");
// Only a hero's script has these entries; for others the pointer is null. It is read from
// hero_script, which therefore has to be defined first.
const battle::hero_entries& steps = *hero_script.hero;
using hero_step = std::function<void(user_data)>;

// One step of a hero who idles at (320, 480), at scale 1.
rehearsal perform(const hero_step& step, double side = 1, const stage::settings& settings = {}) {
  return rehearsal(
      [=](stage::host& host) {
        const stage::script_id hero = host.load(hero_script, side);
        // A hero that is only loaded is not drawn, so without this most steps would have no
        // visible body to act on.
        host.call(hero, "obj_idle", steps.obj_idle);
        host.call(hero, "step", step);
      },
      settings);
}

// The last argument is the scale of the release. It is 0.5 while the body idles at 1, so a message
// shows which of the two was used.
const hero_step release_skill = [](user_data ud) { steps.obj_skill(ud, 1, 0, 0, 0.5); };
const hero_step release_new_skill = [](user_data ud) { steps.obj_new_skill(ud, "punch", 1, 0, 0, 0.5); };
const hero_step get_hurt = [](user_data ud) { steps.obj_hurt(ud, 1, 0, 0, 1); };

// Goals are places in the scene, so they are the same for both sides. Arrival and "end" are
// separate moments: the entry ends at 1200 but settles at 1300, and the won attack is back at 1400
// but ends at 2000.
TEST(Hero, EachStepArrivesWhereItShould) {
  struct journey {
    hero_step step;
    double arrives;
    point at;
    const char* last_message;
  };
  const journey cases[] = {
      {[](user_data ud) { steps.obj_enter(ud, 1, 2, 100, 700, 0.8, 2); }, 1300, {100, 700}, "1200 end"},
      {[](user_data ud) { steps.obj_move(ud, 1, 2, 200, 300, 0.5, 0.8); }, 500, {200, 300}, "500 end"},
      {[](user_data ud) { steps.obj_attack(ud, 1, 2, 0.8, 330, 440); }, 500, {330, 440}, "500 end"},
      {[](user_data ud) { steps.obj_attack_win(ud, 1, 2, 3, 4, 550, 660, 0.8); },
       1400,
       {550, 660},
       "2000 end"},
      {[](user_data ud) { steps.obj_attack_lost_to_near(ud, 1, 2, 170, 610, 0.8); },
       900,
       {170, 610},
       "2000 end"},
  };
  for (const double side : both_sides) {
    for (const journey& it : cases) {
      rehearsal show = perform(it.step, side);
      const sight body = show.only(it.arrives, "hero");
      EXPECT_THAT(body.foot, is_at(it.at.x, it.at.y));
      EXPECT_THAT(body.scale, is_at(0.8, 0.8));
      EXPECT_THAT(show.messages(), ElementsAre("0 begin", it.last_message));
      // Ten earlier the body must still look different, or `arrives` would not be the moment of
      // arrival.
      EXPECT_FALSE(same_scene(show.at(it.arrives - 10, "hero"), {body})) << "arrived early at " << it.at;
    }
  }
}

TEST(Hero, IsHiddenUntilItLandsBehindItsSilhouette) {
  EXPECT_THAT(rehearsal([](stage::host& host) { host.load(hero_script); }).at(0), IsEmpty());
  rehearsal show = perform([](user_data ud) { steps.obj_enter(ud, 0, 0, 100, 700, 1, 2); });
  EXPECT_THAT(show.at(999), IsEmpty());
  EXPECT_THAT(show.assets_at(1000), ElementsAre("attack_man_1"));
  EXPECT_THAT(show.assets_at(1100), ElementsAre("hero"));
  // At the "end" of the entry the body is still squashed to 0.9 of its height.
  EXPECT_THAT(show.only(1200, "hero").scale, is_at(1, 0.9));
}

TEST(Hero, LeavesAwayFromTheOpponentAndDiesWithoutABegin) {
  for (const double side : both_sides) {
    rehearsal out = perform([](user_data ud) { steps.obj_aoe_out(ud, 320, 9, 1); }, side);
    // Away from the opponent is against the side: x is 70 for side 1 and 570 for side -1. The 9 in
    // the call leaves y at 480, where the idle step put it.
    EXPECT_THAT(out.only(100, "hero").foot, is_at(320 - 250 * side, 480));
    EXPECT_THAT(out.at(200), IsEmpty());
  }
  rehearsal dead = perform([](user_data ud) { steps.obj_dead(ud, 50, 60, 1); });
  EXPECT_THAT(dead.messages(), ElementsAre("2 end"));
  EXPECT_THAT(dead.only(2, "hero").foot, is_at(50, 60));
  EXPECT_THAT(dead.at(3), IsEmpty());
}

TEST(Hero, ComesBackAfterLeavingOnlyByEntering) {
  stage::host host;
  const stage::script_id hero = host.load(hero_script);
  host.call(hero, "obj_idle", steps.obj_idle);
  host.call(hero, "obj_aoe_out", steps.obj_aoe_out, 320, 480, 1);
  host.play_out();
  // Idling alone must not bring back a hero that has left; the entry below does.
  host.call(hero, "obj_idle", steps.obj_idle);
  EXPECT_THAT(look_at(host), IsEmpty());
  host.call(hero, "obj_enter", steps.obj_enter, 0, 0, 100, 700, 1, 2);
  host.play_out();
  EXPECT_THAT(look_at(host), ElementsAre(testing::Field(&sight::foot, is_at(100, 700))));
}

TEST(Hero, WindsUpInRisingTime) {
  rehearsal attack = perform([](user_data ud) { steps.obj_attack(ud, 0, 0, 0.8, 0, 0); });
  rehearsal win = perform([](user_data ud) { steps.obj_attack_win(ud, 0, 0, 0, 0, 0, 0, 0.8); });
  // Only the width swings during the wind-up, and the height stays at 0.8. Two samples on each
  // attack pin the order of its keys.
  EXPECT_THAT(attack.only(50, "hero").scale, is_at(0.7, 0.8));
  EXPECT_THAT(attack.only(100, "hero").scale, is_at(0.9, 0.8));
  EXPECT_THAT(win.only(100, "hero").scale, is_at(1.0, 0.8));
  EXPECT_THAT(win.only(150, "hero").scale, is_at(0.8, 0.8));
}

TEST(Hero, ALostAttackLeavesTheBodyShrunkUntilItEntersAgain) {
  for (const double side : both_sides) {
    stage::host host;
    const stage::script_id hero = host.load(hero_script, side);
    host.call(hero, "obj_idle", steps.obj_idle);
    const std::vector<sight> at_rest = look_at(host);

    host.call(hero, "obj_attack_lost", steps.obj_attack_lost, 300, 400, 0, 0, 700, 100, 1);
    host.advance_to(400);
    const std::vector<sight> clash = look_at(host);
    ASSERT_THAT(clash, SizeIs(1 + 3));
    // The clash is called for (300, 400) and appears 100 higher, at the middle of a body 200 px
    // tall.
    EXPECT_THAT(clash[1].middle, is_at(300, 300));
    EXPECT_EQ(clash[1].mirrored, side == -1);

    host.play_out();
    // The body keeps the last values of its keys after the attack is over, so the entry has to
    // reset size and place to match the rest pose.
    EXPECT_THAT(look_at(host).at(0).scale, is_at(0.1, 0.1));
    EXPECT_NEAR(look_at(host).at(0).middle.x, 700, tolerance);
    host.call(hero, "obj_enter", steps.obj_enter, 0, 0, 320, 480, 1, 2);
    host.play_out();
    EXPECT_TRUE(same_scene(look_at(host), at_rest));
  }
}

TEST(Hero, TheLaunchActionChoosesTheSkillAction) {
  // Actions 1, 2, 3 and 11 have timings of their own. Any other number here ends at 2100, and 1.5
  // shows that the action is compared as it is and not cut down to 1.
  const std::tuple<double, const char*, const char*> cases[] = {
      {1, "500", "2300"}, {2, "0", "2000"},   {3, "0", "950"},   {11, "0", "3200"},
      {0, "0", "2100"},   {1.5, "0", "2100"}, {-1, "0", "2100"}, {12, "0", "2100"},
  };
  for (const auto& [action, skill_at, end_at] : cases) {
    rehearsal show = perform(release_skill, 1, {.launch_action = action, .attack_point = point{100, -200}});
    // The attack point is scaled by the release: 100 * 0.5 = 50 and -200 * 0.5 = -100.
    EXPECT_THAT(show.messages(), ElementsAre("0 begin", std::string(skill_at) + " skill 50 -100 0.5",
                                             std::string(end_at) + " end"));
  }
}

TEST(Hero, AllThreeClonesFanOutAroundTheBody) {
  for (const double side : both_sides) {
    std::vector<point> feet;
    for (const sight& seen : perform(release_skill, side, {.launch_action = 11}).at(1000))
      feet.push_back(seen.foot);
    // Listed from back to front. The x offsets turn with the side, so 424, 384, 320 and 254 become
    // 216, 256, 320 and 386, while y does not change.
    EXPECT_THAT(feet, ElementsAre(is_at(320 + 104 * side, 495), is_at(320 + 64 * side, 480), is_at(320, 480),
                                  is_at(320 - 66 * side, 495)));
  }
}

// A clone has the body's look, but none of the place or size that keys give the body at that moment.
TEST(Hero, ClonesStartFromTheBodysRestPose) {
  // Makes a show of two steps, the second called at `moment`, while keys of the first may still
  // hold the body.
  const auto then = [](const hero_step& first, double moment, const hero_step& second) {
    return [=](stage::host& host) {
      const stage::script_id hero = host.load(hero_script, 1);
      host.call(hero, "obj_idle", steps.obj_idle);
      host.call(hero, "first", first);
      host.advance_to(moment);
      host.call(hero, "second", second);
    };
  };

  // Knocked back by hurt action 2, the body is still away at the hurt's "end", where the shadow swells.
  rehearsal knocked(then(get_hurt, 1500, release_skill), {.launch_action = 3, .bear_action = 2});
  // This is 250 after the release at 1500.
  const std::vector<sight> heroes = knocked.at(1750, "hero");
  ASSERT_THAT(heroes, SizeIs(2));
  // The shadow is told apart by its transparency, so the test does not depend on which of the two
  // is drawn first.
  const sight& shadow = heroes[0].alpha < 1 ? heroes[0] : heroes[1];
  EXPECT_THAT(shadow.middle, is_at(320, 380));  // it swells about the middle of a body 200 px tall

  // Landing from its entry, the body is squashed at the "end", where the three clones fan out.
  const hero_step enter = [](user_data ud) { steps.obj_enter(ud, 0, 0, 320, 480, 1, 2); };
  // At 1200 the body is 0.9 high. A clone that copied that moment would fail the check for a scale
  // of 1.
  rehearsal landed(then(enter, 1200, release_skill), {.launch_action = 11});
  const std::vector<sight> fanned = landed.at(2000, "hero");
  ASSERT_THAT(fanned, SizeIs(4));
  for (const sight& clone : fanned) EXPECT_THAT(clone.scale, is_at(1, 1));
}

TEST(Hero, AnAttackAnimationStandsInForTheBodyUntilItEnds) {
  // The animation covers the moments from 0 up to but not including 700: "punch" is seen at 699
  // and the body again at 700. With a run time of 0 the body is not hidden at all.
  rehearsal show = perform(release_new_skill, -1, {.run_time = 700});
  EXPECT_EQ(show.messages().back(), "1200 end");
  EXPECT_THAT(show.assets_at(699), ElementsAre("punch"));
  EXPECT_THAT(show.only(699, "punch").foot, is_at(320, 480));
  EXPECT_TRUE(show.only(699, "punch").mirrored);
  EXPECT_THAT(show.assets_at(700), ElementsAre("hero"));
  EXPECT_THAT(perform(release_new_skill, 1, {.run_time = 0}).assets_at(0), ElementsAre("hero"));

  // An animation longer than its action does not delay the "end", which stays at action 11's 3200.
  // The three clones show the animation too.
  rehearsal fanned = perform(release_new_skill, 1, {.launch_action = 11, .run_time = 5000});
  EXPECT_EQ(fanned.messages().back(), "3200 end");
  EXPECT_THAT(fanned.at(1000, "punch"), SizeIs(4));
  EXPECT_THAT(fanned.assets_at(5000), ElementsAre("hero"));
}

TEST(Hero, TheBearActionChoosesTheHurtAction) {
  // The body is expected at 320 + fixed_x - away * side. Action 1 gives 350 for both sides, while
  // action 2 gives 100 for side 1 and 540 for side -1.
  struct reaction {
    double action;
    const char* end;
    double moment;
    double fixed_x, away;  // where the body is then
  };
  const reaction cases[] = {
      {1, "1500 end", 400, 30, 0}, {2, "1500 end", 400, 0, 220}, {5, "200 end", 50, 0, 50},
      {0, "0 end", 50, 0, 0},      {3, "0 end", 50, 0, 0},       {4, "0 end", 50, 0, 0},
      {1.5, "0 end", 50, 0, 0},    {6, "0 end", 50, 0, 0},
  };
  for (const double side : both_sides) {
    for (const reaction& it : cases) {
      SCOPED_TRACE(it.action);
      rehearsal show = perform(get_hurt, side, {.bear_action = it.action});
      EXPECT_THAT(show.messages(), ElementsAre("0 begin", it.end));
      const sight body = show.only(it.moment, "hero");
      EXPECT_NEAR(body.middle.x, 320 + it.fixed_x - it.away * side, tolerance);
      // The tint, seen as a low third component, must come with exactly those actions that move
      // the body. The others end at 0 and leave it as it was.
      EXPECT_EQ(body.color[2]<0.5, it.fixed_x + it.away> 0);
    }
  }
}

TEST(Road, LeadsFromTheCasterThroughTheScriptToTheTarget) {
  for (const double side : both_sides) {
    // Launch action 1 releases at 500, which is when the skill's script begins. The root's scale
    // of 0.5 turns the attack point into (50, -100) from the caster's feet.
    rehearsal show([=](stage::host& host) { host.cast(*battle::find_skill(69), host.set_scene(0.5, side)); },
                   {.launch_action = 1, .attack_point = point{100, -200}});
    EXPECT_THAT(show.messages("skill/skill_069"),
                ElementsAre("500 begin", "1000 zhendong 3", "1000 zhendong 4", "1300 hit", "3300 end"));
    const std::vector<sight> heroes = show.at(0, "hero");
    const point caster = heroes.at(0).foot;
    const point target = heroes.at(1).foot;
    EXPECT_GT((target.x - caster.x) * side, 0);
    EXPECT_THAT(show.only(1100, "zhen2_1").middle, is_at(caster.x + 50 * side, caster.y - 100));
    // The hurt point is the middle of the target's body, which is 200 px tall before the root's scale.
    EXPECT_THAT(show.only(1100, "skill_1").middle, is_at(target.x, target.y - 200 * 0.5 / 2 + 30));
    // By 1500, 200 after the "hit", the hero drawn last carries the tint of the hurt.
    EXPECT_THAT(show.at(1500, "hero").back().color, ElementsAre(1, 0.2, 0));
  }
}

}  // namespace
}  // namespace test
