#include <cmath>
#include <set>

#include "battle/body.h"
#include "tests/support/workbench.h"

namespace test {
namespace {

using namespace battle;
using testing::AllOf;
using testing::HasSubstr;

using Clock = workbench;

// The clock goes from 690 to 720 in a single step. The hit is posted first but due last, so
// delivery must follow the due time and not the posting. The begin and end at 700 belong to the
// effect's own script, which starts and is heard within the same step.
TEST_F(Clock, OneStepHandlesAllThatIsDueInOrderEachAtItsOwnMoment) {
  std::vector<std::pair<double, msg_name>> delivered;
  // Recording now() shows that the clock stands at each message's own moment during delivery, and
  // not at 720, where the step ends.
  host.on_message = [&](const stage::message& it) { delivered.emplace_back(host.now(), it.name); };
  run([](user_data ud) {
    post_hit(ud, 710);
    shake(ud, 700, 3);
    post_effect(ud, 700, {.script_path = "effect/eff_bo_02"});
    // Due 1 ms after the step ends, so this one must be absent from the list below.
    post_end(ud, 721);
  });
  host.advance_to(690);
  host.step(30);

  using testing::Pair;
  EXPECT_THAT(delivered,
              ElementsAre(Pair(700, msg_name::zhendong), Pair(700, msg_name::effect),
                          Pair(700, msg_name::begin), Pair(700, msg_name::end), Pair(710, msg_name::hit)));
  EXPECT_EQ(only(720).age, 19);  // the burst is attached 1 ms after its effect starts
}

// A frame or two after 0, sums of delays would round otherwise than at 0, and let an "end" overtake a "hit".
TEST(ClockOnTheRoad, DeliversEverySkillsMessagesInOneOrderWheneverItsRoadStarts) {
  // Returns the order alone, since the times differ with the start. The check for faults matters
  // because a skipped call could drop the same message from both runs, and the orders would still
  // agree.
  const auto delivered = [](const script& skill, double start) {
    stage::host host;
    std::vector<std::string> order;
    host.on_message = [&](const stage::message& it) {
      order.push_back(std::string(it.script_path) + ' ' + std::string(name_of(it.name)));
    };
    host.advance_to(start);
    host.cast(skill, host.set_scene(0.8, 1));
    host.play_out();
    EXPECT_THAT(host.faults(), IsEmpty());
    return order;
  };
  for (const script& skill : catalogue()) {
    if (skill.kind != script_kind::skill) continue;
    for (const double start : {1000.0 / 60, 2000.0 / 60})
      EXPECT_EQ(delivered(skill, 0), delivered(skill, start)) << skill.script_path << " from " << start;
  }
}

// A show counts as released once the host's census is back at the one taken before it ran.
class Release : public workbench {
 protected:
  // Pins the release to within 0.001 ms. The first advance needs a moment that still lies ahead of
  // the host's clock.
  void expect_release_at(double moment) {
    host.advance_to(moment - 0.001);
    EXPECT_NE(host.count(), empty_stage);
    host.advance_to(moment);
    EXPECT_EQ(host.count(), empty_stage);
  }

  // Taken while the fixture is built, before a test runs anything. A test that means to leave
  // objects behind has to take it again after making them.
  stage::census empty_stage = host.count();
};

// The end comes at 0, but the animation is attached at 100 and plays twice for 200 ms each, so it
// can be seen until 500.
TEST_F(Release, WaitsForWhatCanStillBeSeen) {
  run([](user_data ud) {
    post_end(ud, 0);
    add_animation(ud, {.anim_name = "burst", .play_count = 2, .parent = mgr_root, .attach_delay = 100});
  });
  expect_release_at(500);
}

// Nothing is drawn here: a message still to be delivered is enough to keep the show after its end.
TEST_F(Release, WaitsForALateHit) {
  run([](user_data ud) {
    post_end(ud, 100);
    post_hit(ud, 900);
  });
  expect_release_at(900);
}

// The group's keys are bound at 200 and run for 400 ms, which gives 600. Neither the endless roll
// nor the ring's life of 2500 may put that off.
TEST_F(Release, WaitsForKeysButNotForLoopsOrAnUnseenLife) {
  run([](user_data ud) {
    post_end(ud, 100);
    const scene_obj group = add_group(ud, {});
    const scene_obj ring = add_image(ud, {.image_name = "ring", .parent = group, .life = 2500});
    loop_keys(ud, ring, 0, {param::roll}, {{0, 0}, {5000, 360}});
    // From 300 on the group has no width, and its last key leaves it so. The ring below it can
    // therefore not be seen again, whatever remains of its life.
    play_keys(ud, group, 200, {param::scalex}, {{0, 1}, {100, 0}, {400, 0}});
  });
  expect_release_at(600);
}

// The alpha is 0 at the start of each lap, yet the image must not be dropped as unseen. At 10050
// the loop is halfway through a lap of 100 ms, hence 0.5.
TEST_F(Release, KeepsWhatALoopBringsBack) {
  run([](user_data ud) {
    post_end(ud, 0);
    loop_keys(ud, add_image(ud, {.image_name = "pulse"}), 0, {param::alpha}, {{0, 0}, {100, 1}});
  });
  EXPECT_NEAR(only(10050).alpha, 0.5, tolerance);
}

// The image belongs to an earlier call that posts no end, so it outlives the second call, which
// only binds keys to it.
TEST_F(Release, TakesItsBindingsOffOthersObjectsAndLeavesTheirValues) {
  scene_obj post{};
  run([&](user_data ud) { post = add_image(ud, {.image_name = "post"}); });
  // The image stays for the whole test, so from here on the count that includes it stands for an
  // empty stage.
  empty_stage = host.count();
  run([&](user_data ud) {
    post_end(ud, 50);
    play_keys(ud, post, 0, {param::posx}, {{0, 0}, {100, 30}});
    loop_keys(ud, post, 0, {param::posy}, {{0, 0}, {400, 40}});
  });
  // The keys for posx finish at 100. The loop on posy does not hold the show and is taken off with
  // it.
  expect_release_at(100);
  // At 100 the loop had reached 100 / 400 of 40, which is 10. Were it still bound, y would be 30
  // by now.
  EXPECT_THAT(only(300).middle, is_at(30, 10));
}

// A hidden body, and an attack animation that stands in for it.
struct hand_over {
  scene_obj body{};
  scene_obj stand_in{};
};

hand_over hide_body(user_data ud) {
  const hand_over made{api_scene_obj_create(ud, obj_kind::smart_obj),
                       api_scene_obj_create(ud, obj_kind::smart_obj)};
  api_scene_smart_obj_default_init(ud, made.body);
  api_scene_obj_set_param(ud, made.body, param::visible, 0);
  attach(ud, at_once, made.body, skill_root, 2);
  api_scene_smart_obj_init(ud, made.stand_in, obj_kind::animation, "punch", 1, 1);
  attach(ud, at_once, made.stand_in, skill_root, 2);
  return made;
}

// The handles come from the first call and the bind from the second. The punch plays once for 200
// ms from its attach at 0, and the body must show at that very moment.
TEST_F(Release, WaitsForAHandedOverAnimationOfAnotherCall) {
  hand_over pair{};
  run([&](user_data ud) { pair = hide_body(ud); });
  run([&](user_data ud) { api_bind_animation_finish(ud, pair.stand_in, pair.body); });
  EXPECT_THAT(assets_at(199), ElementsAre("punch"));
  EXPECT_THAT(assets_at(200), ElementsAre("hero"));
}

TEST_F(Release, AHandedOverAnimationEndsByItsKeyedLifeWhetherOrNotItWasDrawn) {
  std::array<hand_over, 2> pairs{};
  run([&](user_data ud) {
    for (hand_over& pair : pairs) {
      pair = hide_body(ud);
      play_keys(ud, pair.stand_in, 0, {param::life}, {{0, 50}});
    }
  });
  run([&](user_data ud) { api_bind_animation_finish(ud, pairs[0].stand_in, pairs[0].body); });
  host.draw();
  run([&](user_data ud) { api_bind_animation_finish(ud, pairs[1].stand_in, pairs[1].body); });
  EXPECT_THAT(assets_at(49), ElementsAre("punch", "punch"));
  EXPECT_THAT(assets_at(50), ElementsAre("hero", "hero"));
}

// Keys and sets after the hand-over may bring the end forward or put it off; the body comes back at the end.
TEST(HandOver, TheBodyComesBackWhenTheStandInReallyEnds) {
  using step = std::function<void(user_data, const hand_over&)>;
  const auto bind = [](user_data ud, const hand_over& pair) {
    api_bind_animation_finish(ud, pair.stand_in, pair.body);
  };
  struct change {
    const char* what;
    step first;  // in the call that hides the body, after the hiding
    // When the later step runs. It has no effect if that step is empty.
    double later_at;
    step later;
    double ends;
  };
  const change cases[] = {
      {"no life", bind, 0, {}, 200},
      {"a life that a key shortens later",
       [&](user_data ud, const hand_over& pair) {
         bind(ud, pair);
         play_keys(ud, pair.stand_in, 0, {param::life}, {{100, 50}});
       },
       0,
       {},
       100},
      // From 300 at the attach the life falls as fast as the age grows: they meet at 150.
      {"a life that glides down",
       [&](user_data ud, const hand_over& pair) {
         bind(ud, pair);
         play_keys(ud, pair.stand_in, 0, {param::life}, {{0, 300}, {300, 0}});
       },
       0,
       {},
       150},
      // Each lap of 50 ms the life falls from 200 to 100. The age overtakes it in the third lap, at 400 / 3.
      {"a looping life",
       [&](user_data ud, const hand_over& pair) {
         // At 100 the third lap lifts the life back to 200 before the age has caught up with it.
         // From there 200 - 2 * (t - 100) = t gives 400 / 3.
         bind(ud, pair);
         loop_keys(ud, pair.stand_in, 0, {param::life}, {{0, 200}, {50, 100}});
       },
       0,
       {},
       400.0 / 3},
      {"a life set by a later call", bind, 30,
       [](user_data ud, const hand_over& pair) {
         // A life counts from the attach at 0 and not from the call at 30, so the end is at 80 and
         // not at 110.
         api_scene_obj_set_param(ud, pair.stand_in, param::life, 80);
       },
       80},
      {"a life that a later call puts off",
       [&](user_data ud, const hand_over& pair) {
         api_scene_obj_set_param(ud, pair.stand_in, param::life, 50);
         bind(ud, pair);
       },
       30,
       [](user_data ud, const hand_over& pair) {
         // Called at 30 and bound 10 ms later, the key acts at 40, just before the first life of
         // 50 would run out. The end first foreseen at 50 must not take place.
         play_keys(ud, pair.stand_in, 10, {param::life}, {{0, 120}});
       },
       120},
      // The call that hands over makes nothing else, and so waits only for its wake-ups.
      {"a life that earlier keys put off",
       [](user_data ud, const hand_over& pair) {
         api_scene_obj_set_param(ud, pair.stand_in, param::life, 50);
         // The life rises from 50 to 120 at 40, glides to 150 by 100 and stays there, so the age
         // meets it at 150.
         play_keys(ud, pair.stand_in, 0, {param::life}, {{40, 120}, {100, 150}});
       },
       30, bind, 150},
  };
  for (const change& it : cases) {
    SCOPED_TRACE(it.what);
    // Plays one case on the given host. The pair is local because its handles are made anew for
    // each host.
    const auto stage_it = [&](stage::host& host) {
      // The script only lends the calls something to be loaded from. What they do is given by the
      // callbacks.
      const script& entry_point = *find_script("halo");
      hand_over pair{};
      host.call(host.load(entry_point), "first", [&](user_data ud) {
        pair = hide_body(ud);
        it.first(ud, pair);
      });
      if (!it.later) return;
      host.advance_to(it.later_at);
      host.call(host.load(entry_point), "later", [&](user_data ud) { it.later(ud, pair); });
    };
    const auto assets = [](stage::host& host) {
      std::vector<std::string> seen;
      for (const sight& each : look_at(host)) seen.push_back(each.asset);
      return seen;
    };
    stage::host stepped({.asset_size = stage::extent{100, 40}, .run_time = 200});
    stage_it(stepped);
    // For "no life" this is 199.5, within the single play of 200 ms that the settings give each
    // animation.
    stepped.advance_to(it.ends - 0.5);
    EXPECT_THAT(assets(stepped), ElementsAre("punch"));
    stepped.advance_to(it.ends);
    EXPECT_THAT(assets(stepped), ElementsAre("hero"));
    // In the looping case this is about 163.3, in the lap begun at 150, where the life reads about
    // 173.3 and is above the age again. An end once reached has to stay reached.
    stepped.advance_to(it.ends + 30);  // where a looping life would bring the stand-in back
    EXPECT_THAT(assets(stepped), ElementsAre("hero"));

    // The second host is never stopped on the way, so the body's return cannot depend on the
    // moments at which the first one was asked to halt.
    stage::host played({.asset_size = stage::extent{100, 40}, .run_time = 200});
    stage_it(played);
    played.play_out();
    EXPECT_THAT(assets(played), ElementsAre("hero"));
    EXPECT_THAT(played.faults(), IsEmpty());
  }
}

using Faults = workbench;

// Each case makes one mistake in a call of its own. The mistake must be reported once, and both
// the rest of that call and the calls after it must go on as usual.
TEST_F(Faults, NameTheirCallWhichIsSkippedWhileTheShowPlaysOn) {
  faults_expected = true;
  scene_obj released{};
  param_auto released_list{};
  // The end at 0 lets the show be released during play_out, so both handles outlive what they name
  // and serve as stale ones below.
  run([&](user_data ud) {
    released = add_group(ud, {});
    released_list = make_keys(ud, {param::alpha}, {{0, 1}});
    post_end(ud, 0);
  });
  host.play_out();

  // The operation and the cause are sought as parts of the fault's text, so a cause need only be a
  // telling piece of it.
  struct misuse {
    const char* op;
    const char* cause;
    script_body body;
  };
  const auto loose_group = [](user_data ud) { return api_scene_obj_create(ud, obj_kind::group_obj); };
  const auto loose_smart_obj = [](user_data ud) { return api_scene_obj_create(ud, obj_kind::smart_obj); };
  const misuse cases[] = {
      {"api_scene_obj_get_width", "null", [](user_data ud) { api_scene_obj_get_width(ud, scene_obj{}); }},
      {"api_scene_obj_clone", "released",
       [&](user_data ud) {
         loose_group(ud);  // moves into the released slot
         // A live group now sits where the released one was, and the old handle must still be
         // refused instead of cloning the newcomer.
         api_scene_obj_clone(ud, released);
       }},
      {"api_obj_bind_auto", "released",
       [&](user_data ud) { api_obj_bind_auto(ud, 0, loose_group(ud), released_list); }},
      {"api_obj_addto_obj", "attached already",
       [](user_data ud) { attach(ud, 0, add_group(ud, {}), mgr_root, 0); }},
      {"api_obj_addto_obj", "under itself",
       [&](user_data ud) {
         const scene_obj top = loose_group(ud);
         // The new parent is itself a child of `top`, so this attach would close a ring in the
         // tree.
         attach(ud, 0, top, add_group(ud, {.parent = top}), 0);
       }},
      {"api_obj_addto_obj", "draw layer",
       [](user_data ud) { add_image(ud, {.image_name = "ring", .draw_layer = 5}); }},
      {"api_obj_addto_obj", "draw layer",
       [](user_data ud) { add_image(ud, {.image_name = "ring", .draw_layer = -1}); }},
      {"api_auto_param_add", "number of values",
       [](user_data ud) {
         // Two values are given for a list begun with a single parameter.
         make_keys(ud, {param::posx}, {{0, {1, 2}}});
       }},
      {"api_auto_param_add", "not finite",
       [](user_data ud) {
         make_keys(ud, {param::posx}, {{0, INFINITY}});
       }},
      {"api_obj_bind_auto", "not ended",
       [&](user_data ud) {
         const scene_obj obj = loose_group(ud);
         // The list is created but never ended, and only an ended list may be bound.
         api_obj_bind_auto(ud, 0, obj, api_auto_create(ud, auto_kind::param));
       }},
      {"api_scene_obj_set_param", "not finite", [](user_data ud) { add_group(ud, {.at = {.x = NAN}}); }},
      {"api_post_msg", "not finite", [](user_data ud) { post_hit(ud, NAN); }},
      {"api_post_msg", "do not fit", [](user_data ud) { api_post_msg(ud, 0, msg_name::effect, {}); }},
      {"api_post_msg", "\"halo9\"", [](user_data ud) { post_effect(ud, 0, {.script_path = "halo9"}); }},
      {"api_scene_obj_find_child", "\"body\"", [](user_data ud) { find_body(ud, api_my_skill_root(ud)); }},
      {"api_bind_animation_finish", "another kind",
       [&](user_data ud) { api_bind_animation_finish(ud, loose_group(ud), loose_smart_obj(ud)); }},
      {"api_bind_animation_finish", "another kind",
       [&](user_data ud) { api_bind_animation_finish(ud, loose_smart_obj(ud), loose_group(ud)); }},
      // A look that is not an animation: the smart object keeps none, and draws nothing.
      {"api_scene_smart_obj_init", "not an animation",
       [&](user_data ud) {
         const scene_obj attack = loose_smart_obj(ud);
         api_scene_smart_obj_init(ud, attack, obj_kind::image, "punch", 1, 1);
         attach(ud, at_once, attack, skill_root, 2);
       }},
      {"api_scene_smart_obj_init", "not an animation",
       [&](user_data ud) {
         const scene_obj attack = loose_smart_obj(ud);
         api_scene_smart_obj_init(ud, attack, obj_kind::smart_obj, "punch", 1, 1);
         attach(ud, at_once, attack, skill_root, 2);
       }},
      {"api_scene_hero_get_attack", "not finite",
       [](user_data ud) { api_scene_hero_get_attack(ud, NAN, attack_axis::x); }},
      {"api_get_skill_data_launch_action", "not finite",
       [](user_data ud) { api_get_skill_data_launch_action(ud, INFINITY); }},
      {"api_get_skill_data_bear_action", "not finite",
       [](user_data ud) { api_get_skill_data_bear_action(ud, NAN); }},
      // Names out of range, which would index past the end of a table.
      {"api_scene_obj_create", "out of range", [](user_data ud) { api_scene_obj_create(ud, obj_kind{5}); }},
      {"api_scene_obj_set_param", "out of range",
       [&](user_data ud) { api_scene_obj_set_param(ud, loose_group(ud), obj_param{obj_param_count}, 1); }},
      {"api_scene_obj_set_blend", "out of range",
       [&](user_data ud) {
         api_scene_obj_set_blend(ud, loose_group(ud), blend_factor{2}, blend_factor::one);
       }},
      {"api_scene_smart_obj_init", "out of range",
       [&](user_data ud) { api_scene_smart_obj_init(ud, loose_smart_obj(ud), obj_kind{9}, "punch", 1, 1); }},
      {"api_auto_create", "out of range", [](user_data ud) { api_auto_create(ud, auto_kind{1}); }},
      {"api_auto_param_begin", "out of range",
       [](user_data ud) {
         // The first name is valid and the second is not, so it is not enough to check the head of
         // the list.
         api_auto_param_begin(ud, api_auto_create(ud, auto_kind::param),
                              std::array{param::posx, obj_param{255}});
       }},
      {"api_auto_param_add", "out of range",
       [](user_data ud) {
         // The list is begun as it should be, which leaves the interpolation flag as the only
         // thing wrong.
         const param_auto list = api_auto_create(ud, auto_kind::param);
         api_auto_param_begin(ud, list, std::array{param::posx});
         api_auto_param_add(ud, list, 0, interp_flag{2}, std::array{1.0});
       }},
      {"api_post_msg", "out of range", [](user_data ud) { api_post_msg(ud, 0, msg_name{6}, {}); }},
      {"api_scene_hero_get_attack", "out of range",
       [](user_data ud) { api_scene_hero_get_attack(ud, 1, attack_axis{2}); }},
  };
  std::size_t count = 0;
  for (const misuse& it : cases) {
    run([&](user_data ud) {
      it.body(ud);
      // Comes after the mistake in the same call, so it appears only if the call went on past the
      // refused operation.
      add_image(ud, {.image_name = "afterwards"});
    });
    host.play_out();
    // Stops the test on a mismatch, because back() below needs a fault, and the running count
    // would be wrong for the cases that follow.
    ASSERT_THAT(host.faults(), SizeIs(++count)) << it.op << ": " << it.cause;
    EXPECT_THAT(describe(host.faults().back()),
                AllOf(HasSubstr("test"), HasSubstr(it.op), HasSubstr(it.cause)));
    // These calls post no end, so each case so far has left one "afterwards" on the stage. Objects
    // that were refused add nothing to that number.
    EXPECT_THAT(host.draw(), SizeIs(count));
  }
}

// The trace has to cope with a value that has no name to print. The arguments seen are the moment
// 0 and the bare number 6.
TEST_F(Faults, ANameOutOfRangeIsTracedAsItsNumber) {
  faults_expected = true;
  std::vector<stage::traced_value> traced;
  // Each traced call overwrites the one before, so the last call is what remains.
  host.on_call = [&](const stage::traced_call& call) { traced = call.args; };
  run([](user_data ud) { api_post_msg(ud, 0, msg_name{6}, {}); });
  EXPECT_THAT(traced, ElementsAre(stage::traced_value(0.0), stage::traced_value(6.0)));
}

// Attached at infinity, the object once counted as unattached, and the second attach made a ring of siblings.
TEST_F(Faults, AMomentThatOverflowsIsRefused) {
  faults_expected = true;
  host.advance_to(1e308);
  run([](user_data ud) {
    const scene_obj ring = create_image(ud, "ring");
    // 1e308 on top of a clock at 1e308 passes the largest double, about 1.8e308, and would become
    // infinity.
    attach(ud, 1e308, ring, skill_root, 2);
    // The refused attach must leave the ring free, so this one is accepted. Only the attach above
    // and the end below are faults, and the ring is drawn once.
    attach(ud, at_once, ring, skill_root, 2);
    post_end(ud, 1e308);
  });
  ASSERT_THAT(host.faults(), SizeIs(2));
  for (const stage::fault& fault : host.faults()) EXPECT_THAT(fault.cause, HasSubstr("overflows"));
  EXPECT_THAT(host.draw(), SizeIs(1));
}

using Random = workbench;

// With 200 draws from three whole numbers, missing one of them is all but impossible. The same
// script function yields whole numbers between -1 and 1 but real ones between 0.5 and 2.0.
TEST_F(Random, WholeDrawsReachBothBoundsAndRealOnesLieBetween) {
  std::set<double> hosts, wholes, reals;
  run([&](user_data ud) {
    for (int i = 0; i < 200; ++i) {
      hosts.insert(api_get_random(ud, 1, 3));
      wholes.insert(script_random(ud, -1, 1));
      reals.insert(script_random(ud, 0.5, 2.0));
    }
    // Equal bounds leave a single value and must not upset the draw.
    EXPECT_EQ(script_random(ud, 0, 0), 0);
  });
  EXPECT_THAT(hosts, ElementsAre(1, 2, 3));
  EXPECT_THAT(wholes, ElementsAre(-1, 0, 1));
  // A set of 200 means that no real draw was repeated, as would happen if they were rounded to a
  // coarse grid.
  EXPECT_THAT(reals, AllOf(SizeIs(200), testing::Each(AllOf(testing::Ge(0.5), testing::Le(2.0)))));
}

// The host's draws and the script's come from separate streams, and both are fixed by the seed.
TEST(RandomStreams, GoByTheSeedAloneAndDoNotDisturbEachOther) {
  const auto draws = [](std::uint64_t seed, int host_draws_before) {
    stage::host host({.seed = seed});
    std::pair<double, double> drawn;
    host.call(host.load(*find_script("halo")), "obj_creat", [&](user_data ud) {
      // Draws once more than the argument says, so that `first` is set even for 0. The wide range
      // makes a chance match between two streams unlikely.
      for (int i = 0; i <= host_draws_before; ++i) drawn.first = api_get_random(ud, 0, 1 << 30);
      drawn.second = script_random(ud, 0, 1 << 30);
    });
    return drawn;
  };
  EXPECT_EQ(draws(7, 0), draws(7, 0));
  // Six host draws instead of one must leave the script's next number as it was.
  EXPECT_EQ(draws(7, 0).second, draws(7, 5).second);
  EXPECT_NE(draws(7, 0).first, draws(7, 0).second);
  EXPECT_NE(draws(7, 0).first, draws(8, 0).first);
  EXPECT_NE(draws(7, 0).second, draws(8, 0).second);
}

}  // namespace
}  // namespace test
