/*
 * These tests check how lists of keys drive a parameter over time: gliding, jumping, looping, and
 * giving way to one another. Most of them put a dot on the stage with `move_dot`, bind lists to
 * it, and read its x at chosen moments with `expect_path`. A key's time counts from the moment its
 * list is bound, so an expected moment is the bind delay plus the key's time.
 */
#include "tests/support/workbench.h"

namespace test {
namespace {

using namespace battle;

// The keys move a dot along the x axis.
class Keys : public workbench {
 protected:
  // The dot starts at -1, a value that no list here sets, so reading -1 means that no key has
  // acted yet. The handle is kept in `dot` for tests that change it in a later call.
  void move_dot(const std::function<void(user_data, scene_obj)>& keys, double attach_delay = 0) {
    run([&](user_data ud) {
      dot = add_image(ud, {.image_name = "dot", .attach_delay = attach_delay, .at = {-1, 0}});
      keys(ud, dot);
    });
  }

  // Takes pairs of a moment and the x expected then. The tests list the moments in rising order,
  // as the host's clock runs.
  void expect_path(std::initializer_list<std::pair<double, double>> moments_and_x) {
    for (const auto& [moment, x] : moments_and_x)
      EXPECT_NEAR(only(moment).middle.x, x, tolerance) << "at " << moment;
  }

  scene_obj dot{};
};

// Bound at 100, the first key acts at 400. The jump holds 20 until 600 and then gives 50 at once.
// Of the two keys that fall on 700 the later one, 90, wins and stays.
TEST_F(Keys, GlideJumpAndWaitForTheirFirstKey) {
  move_dot([](user_data ud, scene_obj obj) {
    play_keys(ud, obj, 100, {param::posx}, {{300, 10}, {400, 20}, {500, 50, jump}, {600, 60}, {600, 90}});
  });
  expect_path(
      {{0, -1}, {399, -1}, {400, 10}, {450, 15}, {599, 20}, {600, 50}, {650, 55}, {700, 90}, {9000, 90}});
}

// The key at 50 follows one at 100, so it acts at 100 and replaces 10 by 30. The glide to 40 then
// runs from 100 to 200.
TEST_F(Keys, AFallingKeyActsAtItsPredecessorsTime) {
  move_dot([](user_data ud, scene_obj obj) {
    play_keys(ud, obj, 0, {param::posx}, {{0, 0}, {100, 10}, {50, 30}, {200, 40}});
  });
  expect_path({{50, 5}, {100, 30}, {150, 35}});
}

// The list is bound at 0 and the dot attached at 200, when a fifth of the 1000 ms has passed, so
// it first appears at 20.
TEST_F(Keys, CountFromTheBindAndNotFromTheAttach) {
  move_dot(
      [](user_data ud, scene_obj obj) {
        play_keys(ud, obj, 0, {param::posx}, {{0, 0}, {1000, 100}});
      },
      200);
  EXPECT_THAT(at(199), IsEmpty());
  expect_path({{200, 20}});
}

// The period is 733.33 ms, so 1100 ms are one and a half laps. After 3000 laps, which are 2200000
// ms, another 550 are three quarters of one. A period cut to 733 would be 1000 ms off by then.
TEST_F(Keys, ALoopKeepsItsPhaseOverAFractionalPeriod) {
  move_dot([](user_data ud, scene_obj obj) {
    loop_keys(ud, obj, 50, {param::posx}, {{0, 0}, {2200.0 / 3, 100}});
  });
  expect_path({{50 + 1100, 50}, {50 + 2200 * 1000 + 550, 75}});
}

// One list serves two images. At 50 the first has run for 50 ms and the second, bound at 30, for
// 20.
TEST_F(Keys, EachBindingHasItsOwnClock) {
  run([](user_data ud) {
    const param_auto slide = make_keys(ud, {param::posx}, {{0, 0}, {100, 100}});
    api_obj_bind_auto(ud, 0, add_image(ud, {.image_name = "early"}), slide);
    api_obj_bind_auto(ud, 30, add_image(ud, {.image_name = "late"}), slide);
  });
  const std::vector<sight> seen = at(50);
  ASSERT_THAT(seen, SizeIs(2));
  EXPECT_THAT(seen[0].middle, is_at(50, 0));
  EXPECT_THAT(seen[1].middle, is_at(20, 0));
}

// Both lists are open at once, and each must keep its own names and keys while the other is being
// filled.
TEST_F(Keys, TwoListsMayBeFilledByTurns) {
  move_dot([](user_data ud, scene_obj obj) {
    const auto begun = [&](obj_param name) {
      const param_auto list = api_auto_create(ud, auto_kind::param);
      api_auto_param_begin(ud, list, std::array{name});
      return list;
    };
    const param_auto across = begun(param::posx);
    const param_auto down = begun(param::posy);
    for (const double time : {0, 100, 200}) {
      api_auto_param_add(ud, across, time, glide, std::array{time});
      api_auto_param_add(ud, down, time, glide, std::array{-time});
    }
    for (const param_auto list : {across, down}) {
      api_auto_param_end(ud, list);
      api_obj_bind_auto(ud, 0, obj, list);
    }
  });
  EXPECT_THAT(only(50).middle, is_at(50, -50));
  EXPECT_THAT(only(150).middle, is_at(150, -150));
}

// Each list holds one constant that tells which is in force. From 100 the second call beats the
// first, bound at the same moment; it ends at 150 and the first at 200, after which the list bound
// at 0 is heard again.
TEST_F(Keys, TheLaterBindPointWinsThenTheLaterCall) {
  move_dot([](user_data ud, scene_obj obj) {
    play_keys(ud, obj, 100, {param::posx}, {{0, 1}, {100, 1}});
    play_keys(ud, obj, 100, {param::posx}, {{0, 2}, {50, 2}});
    play_keys(ud, obj, 0, {param::posx}, {{0, 3}, {300, 3}});
  });
  expect_path({{50, 3}, {120, 2}, {170, 1}, {250, 3}, {400, 3}});
}

// The list bound later ends at 200 and the other at 300. A single step to 1000 passes both ends
// and must still settle them by when they finish, not by when they were bound.
TEST_F(Keys, TheListThatFinishesLastLeavesItsValueEvenWithinOneStep) {
  move_dot([](user_data ud, scene_obj obj) {
    play_keys(ud, obj, 0, {param::posx}, {{0, 0}, {300, 3}});
    play_keys(ud, obj, 100, {param::posx}, {{0, 0}, {100, 1}});
  });
  expect_path({{1000, 3}});
}

// A set at 40 is overruled by the running list, which gives 5 at 50. Once the list has ended at
// 100, a set is the last word.
TEST_F(Keys, ASetHoldsAfterAListButNotDuringIt) {
  move_dot([](user_data ud, scene_obj obj) { play_keys(ud, obj, 0, {param::posx}, {{0, 0}, {100, 10}}); });
  const auto set_to_77 = [&](user_data ud) { api_scene_obj_set_param(ud, dot, param::posx, 77); };
  host.advance_to(40);
  run(set_to_77);
  expect_path({{50, 5}});
  host.advance_to(100);
  run(set_to_77);
  expect_path({{100, 77}, {500, 77}});
}

// At 499 the value is only 0.002, yet the dot is drawn in full. Visibility is a switch and does
// not fade.
TEST_F(Keys, AGlidingVisibleHidesOnlyAtZero) {
  move_dot([](user_data ud, scene_obj obj) { play_keys(ud, obj, 0, {param::visible}, {{0, 1}, {500, 0}}); });
  EXPECT_EQ(only(499).alpha, 1);
  EXPECT_THAT(at(500), IsEmpty());
}

}  // namespace
}  // namespace test
