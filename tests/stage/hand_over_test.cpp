// Handing a hidden body to an animation that stands in for it: whatever the keys and the steps, the body
// comes back at the first moment at which the stand-in is no longer drawn, and the stage neither stops nor
// stalls.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <sstream>

#include "battle/keys.h"
#include "battle/messages.h"
#include "tests/support/rehearsal.h"

namespace test {
namespace {

using namespace battle;

constexpr script skill{"test", script_kind::skill, [](user_data) {}, [](user_data) {}};
const stage::settings small_assets{.asset_size = stage::extent{100, 40}, .run_time = 200};
constexpr double largest = std::numeric_limits<double>::max();

scene_obj hidden_body(user_data ud, double attach_delay = at_once) {
  const scene_obj body = api_scene_obj_create(ud, obj_kind::smart_obj);
  api_scene_smart_obj_default_init(ud, body);
  api_scene_obj_set_param(ud, body, param::visible, 0);
  api_obj_addto_obj(ud, attach_delay, body, api_my_skill_root(ud), 2);
  return body;
}

scene_obj stand_in(user_data ud, int play_count, double attach_delay = at_once) {
  const scene_obj punch = api_scene_obj_create(ud, obj_kind::smart_obj);
  api_scene_smart_obj_init(ud, punch, obj_kind::animation, "punch", play_count, 1);
  api_obj_addto_obj(ud, attach_delay, punch, api_my_skill_root(ud), 2);
  return punch;
}

// Three ways to reach a moment: steps of 1 ms and of a frame, as far as they take a second, and one jump.
const double steps[] = {1, 1000.0 / 60, 0};

void reach(stage::host& host, double moment, double step) {
  if (step > 0) {
    while (host.now() + step <= std::min(moment, 1000.0)) {
      host.step(step);
      host.draw();
    }
  }
  host.advance_to(moment);
}

std::vector<std::string> assets(stage::host& host) {
  std::vector<std::string> seen;
  for (const stage::drawn& item : host.draw()) seen.push_back(item.look->name);
  return seen;
}

using call_body = std::function<void(user_data)>;

struct hand_over_case {
  const char* what;
  call_body first;  // at 0
  double later_at = 0;
  call_body later{};
  std::vector<std::pair<double, std::vector<std::string>>> drawn;
  std::optional<std::size_t> shows_left{};  // after the last moment
};

// Moments worked out by hand. Each holds for all three ways of stepping, and takes no longer for a far
// moment.
TEST(HandOver, BringsTheBodyBackWhenItsStandInEndsHoweverTheClockSteps) {
  scene_obj body{}, first{}, second{};
  const hand_over_case cases[] = {
      // The call that hands over is released at once; the wake-ups at its stand-ins' ends outlive it.
      {"a wake-up after the call that made it is gone",
       [&](user_data ud) {
         body = hidden_body(ud);
         first = stand_in(ud, 1);  // its life: 50, from 40 ms 100, from 90 ms 300
         play_keys(ud, first, 0, {param::life}, {{0, 50, jump}, {40, 100, jump}, {90, 300, jump}});
         second = stand_in(ud, 1);
         api_scene_obj_set_param(ud, second, param::life, 100);
       },
       0,
       [&](user_data ud) {
         api_bind_animation_finish(ud, first, body);
         api_bind_animation_finish(ud, second, body);
       },
       {{99, {"punch", "punch"}}, {100, {"hero", "punch"}}, {200, {"hero"}}}},
      // The body is hidden for S1, and S1 for S2. S1's life is 190 until 191 ms, and S2's 192.
      {"a chain whose inner stand-in ends first",
       [](user_data ud) {
         const scene_obj hero = hidden_body(ud);
         const scene_obj s1 = stand_in(ud, 1);
         api_scene_obj_set_param(ud, s1, param::visible, 0);
         const scene_obj s2 = stand_in(ud, 1);
         api_scene_obj_set_param(ud, s2, param::life, 192);
         api_bind_animation_finish(ud, s2, s1);
         api_bind_animation_finish(ud, s1, hero);
         play_keys(ud, s1, 0, {param::life}, {{0, 190, jump}, {191, 471, jump}});
       },
       0,
       {},
       {{189, {"punch"}}, {190, {"hero", "punch"}}, {192, {"hero"}}, {300, {"hero"}}}},
      // The later call hides a body for a stand-in of the first and ends at once, but its show stays until
      // the body is back.
      {"a show that ends before its body is handed back",
       [&](user_data ud) { first = stand_in(ud, 1); },
       10,
       [&](user_data ud) {
         api_bind_animation_finish(ud, first, hidden_body(ud));
         post_end(ud, 0);
       },
       {{199, {"punch"}}, {200, {"hero"}}, {1000, {"hero"}}}},
      // The later call makes S1, hidden, with a life of 300, hands the first call's body to it and S1 to the
      // first call's S2, and ends at once. S1 shows when S2 ends, and the body when S1 ends.
      {"a chain whose middle stand-in's show ends first",
       [&](user_data ud) {
         body = hidden_body(ud);
         first = stand_in(ud, 1);
       },
       10,
       [&](user_data ud) {
         const scene_obj s1 = stand_in(ud, endless);
         api_scene_obj_set_param(ud, s1, param::visible, 0);
         api_scene_obj_set_param(ud, s1, param::life, 300);
         api_bind_animation_finish(ud, s1, body);
         api_bind_animation_finish(ud, first, s1);
         post_end(ud, 0);
       },
       {{10, {"punch"}}, {199, {"punch"}}, {200, {"punch"}}, {309, {"punch"}}, {310, {"hero"}}}},
      // The later call makes only the stand-in, hidden, with a life of 300, and ends at once: its show stays
      // for the stand-in, which must not go with it before 310.
      {"a show that ends before the stand-in that it made",
       [&](user_data ud) { body = hidden_body(ud); },
       10,
       [&](user_data ud) {
         const scene_obj s1 = stand_in(ud, endless);
         api_scene_obj_set_param(ud, s1, param::visible, 0);
         api_scene_obj_set_param(ud, s1, param::life, 300);
         api_bind_animation_finish(ud, s1, body);
         post_end(ud, 0);
       },
       {{10, {}}, {309, {}}, {310, {"hero"}}}},
      // A show that ended and waited on a hand-over goes once the body is back and no longer seen, whether it
      // made the body or the stand-in; the first call's show keeps what it made for good. Here the later
      // call's body has a life of 300, so it is seen from 200 to 310.
      {"a show that waited on its body goes after the hand-back",
       [&](user_data ud) { first = stand_in(ud, 1); },
       10,
       [&](user_data ud) {
         const scene_obj hero = hidden_body(ud);
         api_scene_obj_set_param(ud, hero, param::life, 300);
         api_bind_animation_finish(ud, first, hero);
         post_end(ud, 0);
       },
       {{199, {"punch"}}, {200, {"hero"}}, {310, {}}, {1000, {}}},
       1},
      // The later call's stand-in plays from 10 to 210, and is cut short then.
      {"a show that waited on its stand-in goes after the hand-back",
       [&](user_data ud) { body = hidden_body(ud); },
       10,
       [&](user_data ud) {
         api_bind_animation_finish(ud, stand_in(ud, 1), body);
         post_end(ud, 0);
       },
       {{209, {"punch"}}, {210, {"hero"}}, {1000, {"hero"}}},
       1},
      // One show makes both and ends at once: it goes when the body's life ends at 300.
      {"a show that made both goes after the hand-back",
       [](user_data ud) {
         const scene_obj hero = hidden_body(ud);
         api_scene_obj_set_param(ud, hero, param::life, 300);
         api_bind_animation_finish(ud, stand_in(ud, 1), hero);
         post_end(ud, 0);
       },
       0,
       {},
       {{199, {"punch"}}, {200, {"hero"}}, {300, {}}, {1000, {}}},
       0},
      // A new init after the hand-over changes how long the stand-in plays, and so when the body is back.
      {"an endless stand-in made to play once",
       [](user_data ud) {
         const scene_obj hero = hidden_body(ud);
         const scene_obj punch = stand_in(ud, endless);
         api_scene_obj_set_param(ud, punch, param::life, 500);
         api_bind_animation_finish(ud, punch, hero);
         api_scene_smart_obj_init(ud, punch, obj_kind::animation, "punch", 1, 1);
       },
       0,
       {},
       {{199, {"punch"}}, {200, {"hero"}}, {500, {"hero"}}}},
      {"a stand-in that plays once made to play three times",
       [](user_data ud) {
         const scene_obj hero = hidden_body(ud);
         const scene_obj punch = stand_in(ud, 1);
         api_bind_animation_finish(ud, punch, hero);
         api_scene_smart_obj_init(ud, punch, obj_kind::animation, "punch", 3, 1);
       },
       0,
       {},
       {{200, {"punch"}}, {599, {"punch"}}, {600, {"hero"}}}},
      // Endless with no limit after the hand-over, until a later call makes it play once.
      {"an endless stand-in made to play once by a later call",
       [&](user_data ud) {
         const scene_obj hero = hidden_body(ud);
         first = stand_in(ud, endless);
         api_scene_obj_set_param(ud, first, param::life, 500);
         api_bind_animation_finish(ud, first, hero);
         api_scene_obj_set_param(ud, first, param::life, -1);
       },
       100,
       [&](user_data ud) { api_scene_smart_obj_init(ud, first, obj_kind::animation, "punch", 1, 1); },
       {{100, {"punch"}}, {199, {"punch"}}, {200, {"hero"}}, {600, {"hero"}}}},
      // A list that names "life" twice writes the later column, 300, and never the 100 of the first.
      {"a list that names life twice, bound after the hand-over",
       [](user_data ud) {
         const scene_obj hero = hidden_body(ud);
         const scene_obj punch = stand_in(ud, endless);
         api_scene_obj_set_param(ud, punch, param::life, 1000);
         api_bind_animation_finish(ud, punch, hero);
         loop_keys(ud, punch, 0, {param::life, param::life}, {{0, {100, 300}, jump}, {50, {100, 300}, jump}});
       },
       0,
       {},
       {{299, {"punch"}}, {300, {"hero"}}}},
      {"a list that names life twice, bound before the hand-over",
       [](user_data ud) {
         const scene_obj hero = hidden_body(ud);
         const scene_obj punch = stand_in(ud, endless);
         loop_keys(ud, punch, 0, {param::life, param::life}, {{0, {100, 300}, jump}, {50, {100, 300}, jump}});
         api_bind_animation_finish(ud, punch, hero);
       },
       0,
       {},
       {{299, {"punch"}}, {300, {"hero"}}}},
      // Its life is 1000 until 50 ms and 30 after, until the loop set after the hand-over makes each lap of
      // 50 ms start again at 1000: the age reaches it at 1000, not at 50.
      {"a list on life made to loop after the hand-over",
       [](user_data ud) {
         const scene_obj hero = hidden_body(ud);
         const scene_obj punch = stand_in(ud, endless);
         const param_auto keys = make_keys(ud, {param::life}, {{0, 1000, jump}, {50, 30, jump}});
         api_obj_bind_auto(ud, 0, punch, keys);
         api_bind_animation_finish(ud, punch, hero);
         api_auto_set_loop(ud, keys, 1);
       },
       0,
       {},
       {{50, {"punch"}}, {999, {"punch"}}, {1000, {"hero"}}}},
      // The later call loops a life of 400 and 30 on the first call's stand-in, which would end it at 60, and
      // ends at once. Its show goes at 10, and the list with it, having written 400: the end is at 400.
      {"a list on life released with a later show",
       [&](user_data ud) {
         body = hidden_body(ud);
         first = stand_in(ud, endless);
         api_scene_obj_set_param(ud, first, param::life, 500);
         api_bind_animation_finish(ud, first, body);
       },
       10,
       [&](user_data ud) {
         loop_keys(ud, first, 0, {param::life}, {{0, 400, jump}, {50, 30, jump}, {100, 30, jump}});
         post_end(ud, 0);
       },
       {{60, {"punch"}}, {399, {"punch"}}, {400, {"hero"}}}},
      // Its life loops at -1, which sets no limit: it never ends, and a step of ten million seconds is quick.
      {"an endless life that loops",
       [](user_data ud) {
         const scene_obj hero = hidden_body(ud);
         const scene_obj punch = stand_in(ud, endless);
         api_scene_obj_set_param(ud, punch, param::life, 100);
         api_bind_animation_finish(ud, punch, hero);
         loop_keys(ud, punch, 0, {param::life}, {{0, -1, jump}, {50, -1, jump}});
       },
       0,
       {},
       {{1e10, {"punch"}}}},
      // A lap of a billionth of a millisecond, far under the clock's grid: the life is 5 at every moment.
      {"a lap far under the grid",
       [](user_data ud) {
         const scene_obj hero = hidden_body(ud);
         const scene_obj punch = stand_in(ud, endless);
         api_scene_obj_set_param(ud, punch, param::life, 1000);
         api_bind_animation_finish(ud, punch, hero);
         loop_keys(ud, punch, 0, {param::life}, {{0, 5, jump}, {1e-9, 5, jump}});
       },
       0,
       {},
       {{5 - stage::tick, {"punch"}}, {5, {"hero"}}, {1e9, {"hero"}}}},
      // Each lap of 50 ms the life glides from 10^9 down to 1000 at 37.5 ms and holds there. The age first
      // reaches it in the lap from 1000 ms, at 1037.5: just before, the life is still far above 1037.
      {"a looping life that the age reaches after twenty laps",
       [](user_data ud) {
         const scene_obj hero = hidden_body(ud);
         const scene_obj punch = stand_in(ud, endless);
         api_scene_obj_set_param(ud, punch, param::life, 1e6);
         api_bind_animation_finish(ud, punch, hero);
         loop_keys(ud, punch, 0, {param::life}, {{0, 1e9}, {37.5, 1000}, {50, 5e8, jump}});
       },
       0,
       {},
       {{987.5, {"punch"}}, {1037.5 - stage::tick, {"punch"}}, {1037.5, {"hero"}}}},
      // Each lap of 50 ms after the first holds a life of 60 until 30 ms into it, then glides up to 1000.
      // In the first lap the life rises away from the age. In the second it holds 60, which the age
      // reaches at 60.
      {"a lap that holds its first key's life until that key comes round",
       [](user_data ud) {
         const scene_obj hero = hidden_body(ud);
         const scene_obj punch = stand_in(ud, endless);
         api_scene_obj_set_param(ud, punch, param::life, 1e6);
         api_bind_animation_finish(ud, punch, hero);
         loop_keys(ud, punch, 0, {param::life}, {{30, 60, jump}, {50, 1000}});
       },
       0,
       {},
       {{60 - stage::tick, {"punch"}}, {60, {"hero"}}}},
      // Laps of 150 ms: the first writes no life until 60 ms, then 100, and 10^9 from 90 ms. Each later lap
      // holds 100 from its start, so the age is past it as the second lap starts at 150, before the play
      // ends at 200.
      {"a lap that holds its first key's life from its start",
       [](user_data ud) {
         const scene_obj hero = hidden_body(ud);
         const scene_obj punch = stand_in(ud, 1);
         loop_keys(ud, punch, 0, {param::life}, {{60, 100, jump}, {90, 1e9, jump}, {150, 1e9, jump}});
         api_bind_animation_finish(ud, punch, hero);
       },
       0,
       {},
       {{150 - stage::tick, {"punch"}}, {150, {"hero"}}}},
      // Each lap of 200 ms holds 10^18 for 100 ms, then jumps to 30 and glides back up to 10^18. The age is
      // past the life only at the moment of the jump, and the stand-in ends there.
      {"a life that the age passes for one moment of a lap",
       [](user_data ud) {
         const scene_obj hero = hidden_body(ud);
         const scene_obj punch = stand_in(ud, endless);
         loop_keys(ud, punch, 0, {param::life}, {{0, 1e18, jump}, {100, 30, jump}, {200, 1e18}});
         api_bind_animation_finish(ud, punch, hero);
       },
       0,
       {},
       {{100 - stage::tick, {"punch"}}, {100, {"hero"}}, {150, {"hero"}}}},
      // Each lap of 10 ms has one point of the grid at which the life is 300: its key lasts half a tick, and
      // the next glides up from 10^18. The age reaches 300 there at 305. A search that looked at laps far off
      // first, where the grid's points lie too far apart to fall in that half tick, would miss it.
      {"a life that the grid meets once a lap",
       [](user_data ud) {
         const scene_obj hero = hidden_body(ud);
         const scene_obj punch = stand_in(ud, endless);
         loop_keys(ud, punch, 0, {param::life},
                   {{0, 1e9, jump}, {5, 300, jump}, {5 + stage::tick / 2, 1e18}, {10, 1e18}});
         api_bind_animation_finish(ud, punch, hero);
       },
       0,
       {},
       {{305 - stage::tick, {"punch"}}, {305, {"hero"}}}},
      // The same life, 0 after its one point of a lap, until a list bound at 312 sets 10^9. The lap from 310
      // is cut short before that point, and the end at 305 lies in the lap before it.
      {"a life that the grid meets once a lap, cut short",
       [](user_data ud) {
         const scene_obj hero = hidden_body(ud);
         const scene_obj punch = stand_in(ud, endless);
         loop_keys(ud, punch, 0, {param::life},
                   {{0, 1e9, jump}, {5, 300, jump}, {5 + stage::tick / 2, 0}, {10, 1e18}});
         play_keys(ud, punch, 312, {param::life}, {{0, 1e9, jump}});
         api_bind_animation_finish(ud, punch, hero);
       },
       0,
       {},
       {{305 - stage::tick, {"punch"}}, {305, {"hero"}}}},
      // Laps of 5.19 ms whose first key's life, 182125 laps less 1 ms, is held from each lap's start to 2 ms
      // in. At 945228.75 the list is at the start of lap 182125, where the age is past that life, and a list
      // bound a tick later writes 10^12 for 10^6 ms: the stand-in ends there. The lap's start worked out from
      // its number lies a fraction of a tick past that point, and must not make the search pass over it.
      {"a lap that starts a little before the guess of its start",
       [](user_data ud) {
         const scene_obj hero = hidden_body(ud);
         const scene_obj punch = stand_in(ud, endless);
         const double life = 182125 * 5.19 - 1;
         loop_keys(ud, punch, 0, {param::life}, {{1, life, jump}, {2, 1e12, jump}, {5.19, 1e12, jump}});
         play_keys(ud, punch, 945228.75 + stage::tick, {param::life}, {{0, 1e12, jump}, {1e6, 1e12, jump}});
         api_bind_animation_finish(ud, punch, hero);
       },
       0,
       {},
       {{945228.75 - stage::tick, {"punch"}}, {945228.75, {"hero"}}}},
      // A thousand keys half a millisecond apart, all 10^9 but for 40 from 300 to 300.5 ms: it ends at 300.
      {"a looping life of a thousand keys",
       [](user_data ud) {
         const scene_obj hero = hidden_body(ud);
         const scene_obj punch = stand_in(ud, endless);
         api_scene_obj_set_param(ud, punch, param::life, 1e6);
         api_bind_animation_finish(ud, punch, hero);
         const param_auto keys = api_auto_create(ud, auto_kind::param);
         const obj_param names[] = {param::life};
         api_auto_param_begin(ud, keys, names);
         for (int i = 0; i < 1000; ++i) {
           const double value = i == 600 ? 40 : 1e9;
           api_auto_param_add(ud, keys, i * 0.5, jump, {&value, 1});
         }
         api_auto_param_end(ud, keys);
         api_obj_bind_auto(ud, 0, punch, keys);
         api_auto_set_loop(ud, keys, 1);
       },
       0,
       {},
       {{300 - stage::tick, {"punch"}}, {300, {"hero"}}}},
      // Ten bodies for one stand-in whose life loops over ten thousand keys a millisecond apart, gliding from
      // 10^6 to 5 * 10^5 and back. The age first reaches it at 5 * 10^5 ms, in the lap from 499950: at 500001
      // the life is 5 * 10^5, and at 500000.99 still 505000. A later set moves nothing, and is quick too.
      {"ten bodies for a looping life of ten thousand keys",
       [&](user_data ud) {
         first = stand_in(ud, endless);
         const param_auto keys = api_auto_create(ud, auto_kind::param);
         const obj_param names[] = {param::life};
         api_auto_param_begin(ud, keys, names);
         for (int i = 0; i < 10000; ++i) {
           const double value = i % 2 == 0 ? 1e6 : 5e5;
           api_auto_param_add(ud, keys, i, glide, {&value, 1});
         }
         api_auto_param_end(ud, keys);
         api_obj_bind_auto(ud, 0, first, keys);
         api_auto_set_loop(ud, keys, 1);
         for (int i = 0; i < 10; ++i) api_bind_animation_finish(ud, first, hidden_body(ud));
       },
       100,
       [&](user_data ud) { api_scene_obj_set_param(ud, first, param::life, 1e6); },
       {{100, {"punch"}}, {500000.99, {"punch"}}, {500001, std::vector<std::string>(10, "hero")}}},
      // Each lap of 100 ms the life glides from 10^18 to -10^18. It is 0 half way, and before that far more
      // than
      // the age, so the stand-in ends 50 ms after its attach.
      {"a lap that glides from 10^18",
       [](user_data ud) {
         const scene_obj hero = hidden_body(ud);
         const scene_obj punch = stand_in(ud, endless);
         api_scene_obj_set_param(ud, punch, param::life, 0);
         api_bind_animation_finish(ud, punch, hero);
         loop_keys(ud, punch, 0, {param::life}, {{0, 1e18}, {100, -1e18}});
       },
       0,
       {},
       {{50 - stage::tick, {"punch"}}, {50, {"hero"}}}},
      // The life falls from 10^18 to 0 over a second, and the stand-in is attached at 100 ms: the age, 900 ms
      // then, only reaches the life where it is 0, at 1000 ms.
      {"a life that glides down from 10^18 onto a stand-in attached later",
       [](user_data ud) {
         const scene_obj hero = hidden_body(ud);
         const scene_obj punch = stand_in(ud, endless, 100);
         api_scene_obj_set_param(ud, punch, param::life, 1e18);
         api_bind_animation_finish(ud, punch, hero);
         play_keys(ud, punch, 0, {param::life}, {{0, 1e18}, {1000, 0}});
       },
       0,
       {},
       {{50, {}}, {999, {"punch"}}, {1000, {"hero"}}}},
      // The same from the largest number there is.
      {"a life that glides down from the largest number",
       [](user_data ud) {
         const scene_obj hero = hidden_body(ud);
         const scene_obj punch = stand_in(ud, endless);
         api_scene_obj_set_param(ud, punch, param::life, largest);
         api_bind_animation_finish(ud, punch, hero);
         play_keys(ud, punch, 0, {param::life}, {{0, largest}, {1000, 0}});
       },
       0,
       {},
       {{999, {"punch"}}, {1000, {"hero"}}}},
      // From 10^308 down to -10^308 the difference is more than the largest number, so the life is no number
      // or
      // less than 0, no limit, and the animation plays to its end.
      {"a life that overflows as it glides",
       [](user_data ud) {
         const scene_obj hero = hidden_body(ud);
         const scene_obj punch = stand_in(ud, 1);
         api_bind_animation_finish(ud, punch, hero);
         play_keys(ud, punch, 0, {param::life}, {{0, 1e308}, {100, -1e308}});
       },
       0,
       {},
       {{199, {"punch"}}, {200, {"hero"}}}},
      // With a life as long as the largest number it ends at the last moment of the clock, not before.
      {"a life of the largest number",
       [](user_data ud) {
         const scene_obj hero = hidden_body(ud);
         const scene_obj punch = stand_in(ud, endless);
         api_scene_obj_set_param(ud, punch, param::life, largest);
         api_bind_animation_finish(ud, punch, hero);
       },
       0,
       {},
       {{1e300, {"punch"}}, {largest, {"hero"}}}},
  };

  for (const hand_over_case& it : cases) {
    for (const double step : steps) {
      SCOPED_TRACE(testing::Message() << it.what << ", steps of " << step << " ms");
      stage::host host(small_assets);
      const auto called = std::chrono::steady_clock::now();
      host.call(host.load(skill), "first", it.first);
      const std::chrono::duration<double> call_took = std::chrono::steady_clock::now() - called;
      EXPECT_LT(call_took.count(), 1);
      bool later_called = !it.later;
      for (const auto& [moment, expected] : it.drawn) {
        if (!later_called && it.later_at <= moment) {
          reach(host, it.later_at, step);
          const auto later = std::chrono::steady_clock::now();
          host.call(host.load(skill), "later", it.later);
          const std::chrono::duration<double> later_took = std::chrono::steady_clock::now() - later;
          EXPECT_LT(later_took.count(), 1);
          later_called = true;
        }
        const auto started = std::chrono::steady_clock::now();
        reach(host, moment, step);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        EXPECT_THAT(assets(host), testing::ElementsAreArray(expected)) << "at " << moment << " ms";
        if (step == 0) {
          EXPECT_LT(took.count(), 1) << "to reach " << moment << " ms";
        }
      }
      if (it.shows_left) {
        EXPECT_EQ(host.count().shows, *it.shows_left) << "shows left";
      }
      EXPECT_THAT(host.faults(), IsEmpty());
    }
  }
}

// The hero's own look has no plays, so an animation that was to play once and is then given it is drawn on,
// and a stand-in given it after the hand-over keeps its body hidden for good. The feet tell them apart: the
// stand-ins stand at 300, the bodies at the root's point.
TEST(HandOver, TheHerosOwnLookNeverEnds) {
  for (const double step : steps) {
    SCOPED_TRACE(testing::Message() << "steps of " << step << " ms");
    stage::host host(small_assets);
    scene_obj later{};
    host.call(host.load(skill), "obj_launch", [&](user_data ud) {
      const scene_obj alone = stand_in(ud, 1);
      api_scene_smart_obj_default_init(ud, alone);
      const scene_obj punch = stand_in(ud, 1);
      api_scene_obj_set_param(ud, punch, param::posx, 300);
      api_bind_animation_finish(ud, punch, hidden_body(ud));
      api_scene_smart_obj_default_init(ud, punch);
      // Its life would end it at 100, until a later call gives it the hero's look.
      later = stand_in(ud, 1);
      api_scene_obj_set_param(ud, later, param::posx, 300);
      api_scene_obj_set_param(ud, later, param::life, 100);
      api_bind_animation_finish(ud, later, hidden_body(ud));
      api_scene_obj_set_param(ud, later, param::life, -1);
    });
    reach(host, 50, step);
    host.call(host.load(skill), "later", [&](user_data ud) { api_scene_smart_obj_default_init(ud, later); });
    for (const double moment : {199.0, 200.0, 1e6}) {
      reach(host, moment, step);
      std::vector<double> feet;
      for (const sight& seen : look_at(host)) feet.push_back(seen.foot.x);
      EXPECT_THAT(feet, ElementsAre(0, 300, 300)) << "at " << moment << " ms";
    }
    EXPECT_THAT(host.faults(), IsEmpty());
  }
}

TEST(HandOver, RefusesAnAnimationThatHasNoAttachOrCannotEnd) {
  stage::host host(small_assets);
  host.call(host.load(skill), "obj_launch", [](user_data ud) {
    const scene_obj hero = hidden_body(ud);
    const scene_obj loose = api_scene_obj_create(ud, obj_kind::smart_obj);
    api_scene_smart_obj_init(ud, loose, obj_kind::animation, "punch", 1, 1);
    api_bind_animation_finish(ud, loose, hero);
    // Endless, and its life becomes -1, no limit, before it could end it.
    const scene_obj endless_punch = stand_in(ud, endless);
    api_scene_obj_set_param(ud, endless_punch, param::life, 100);
    play_keys(ud, endless_punch, 0, {param::life}, {{50, -1, jump}});
    api_bind_animation_finish(ud, endless_punch, hero);
    // Attached later, and given a life by a list that starts later: both are taken.
    const scene_obj later = stand_in(ud, endless, 300);
    play_keys(ud, later, 100, {param::life}, {{0, 400, jump}});
    api_bind_animation_finish(ud, later, hero);
  });
  ASSERT_THAT(host.faults(), SizeIs(2));
  for (const stage::fault& fault : host.faults()) {
    EXPECT_EQ(fault.op, "api_bind_animation_finish");
    EXPECT_THAT(fault.cause, testing::HasSubstr("never ends"));
  }
  host.advance_to(699);
  EXPECT_THAT(assets(host), ElementsAre("punch", "punch"));  // the endless one and the later one
  host.advance_to(700);
  EXPECT_THAT(assets(host), ElementsAre("hero", "punch"));
}

// Random programs of hand-overs, played at each of the three ways of stepping, draw the same at every moment
// looked at and fault alike. BATTLE_HAND_OVER_PROGRAMS sets how many; a thousand by default.
//
// Each stand-in has a twin: an animation made beside it in the same call that gets the same play count,
// attach, sets, key lists and inits, but is never handed over and never a body. The twin plays on as the
// stand-in would have by itself, so the first moment from the hand-over at which the twin is not drawn is
// where the stand-in ends and its body comes back. Every placeholder has the same size here, so bodies stand
// at a "posx" of their own, and stand-ins and twins at a "posy" of their own, for the draw list to tell them
// apart from each other and from clones, which stand at 0.

// The "posx" of every stand-in and twin, which no body reaches.
constexpr long stand_ins_posx = 1000;

// Which of a program's bodies, stand-ins and twins are drawn at one moment, by their tags less 1.
struct sighting {
  double moment = 0;
  std::size_t calls = 0;  // made before it
  std::vector<char> bodies, stand_ins, twins;
  stage::census live{};
};

// What one play of a program made and saw. Tags count from 1; clones have none.
struct journal {
  struct body {
    double attached_at = 0;
    bool followed = true;  // no keys on its "visible", and handed only to stand-ins that have twins
  };
  struct hand_over {
    std::size_t call = 0;
    int stand_in = 0;
    int body = 0;  // none for a clone or a stand-in
  };
  struct init {
    std::size_t call = 0;
    int stand_in = 0;
  };
  std::vector<body> bodies;
  std::vector<double> stand_ins_attached_at;
  std::vector<char> looping_life;  // by stand-in: whether a list on its "life" was made to loop
  std::vector<double> call_moments;
  std::vector<hand_over> hand_overs;  // that the stage took, to stand-ins that have twins
  std::vector<init> inits;            // of stand-ins that have twins
  std::vector<sighting> sightings;    // before and after every call, at every look and every step
};

class program {
 public:
  explicit program(std::uint64_t seed) : seed_(seed) {}

  // What each way of stepping saw, call by call and look by look, and the faults. The notes, if asked for,
  // get everything else too.
  std::string play(double step, journal* notes = nullptr) const {
    journal own;  // the program keeps its counts in it, asked for or not
    return run(step, notes ? *notes : own, notes != nullptr, std::nullopt);
  }

  // What it shows at a moment after so many calls, and before the next, by one jump.
  sighting at(double moment, std::size_t calls) const {
    journal notes;
    run(0, notes, false, std::pair{moment, calls});
    return notes.sightings.back();
  }

 private:
  using stop = std::pair<double, std::size_t>;

  std::string run(double step, journal& notes, bool every_sighting, std::optional<stop> stop_at) const {
    std::mt19937_64 draw(seed_);
    const auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(draw) < p; };
    const auto whole = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(draw); };
    const auto moment = [&] { return chance(0.5) ? whole(0, 60) * 5.0 : whole(0, 300000) / 1000.0; };
    const auto life = [&] {
      const double lives[] = {-1, 0, 30, 77.7, 150, 250, 1e18};
      return chance(0.05) ? -1e18 : lives[whole(0, 6)];
    };

    if (every_sighting) notes.sightings.reserve(1200);
    stage::host host(small_assets);
    struct piece {
      scene_obj obj{};
      int tag = 0;
      std::optional<scene_obj> twin{};
    };
    std::vector<piece> bodies, stand_ins;
    const auto pick = [&](const std::vector<piece>& from, std::size_t among) {
      return from[static_cast<std::size_t>(whole(0, static_cast<int>(among) - 1))];
    };
    const auto pick_any = [&](const std::vector<piece>& from) { return pick(from, from.size()); };
    const auto attached_at = [&](double delay) {
      return host.now() + (delay == at_once ? 0 : stage::nearest_tick(delay));
    };
    const auto this_call = [&] { return notes.call_moments.size() - 1; };

    // Whatever a stand-in gets, its twin gets too.
    const auto to_both = [](const piece& it, const auto& act) {
      act(it.obj);
      if (it.twin) act(*it.twin);
    };
    const auto new_body = [&](user_data ud) {
      const double delay = chance(0.8) ? at_once : moment();
      const piece made{hidden_body(ud, delay), static_cast<int>(notes.bodies.size()) + 1};
      api_scene_obj_set_param(ud, made.obj, param::posx, made.tag);
      notes.bodies.push_back({attached_at(delay)});
      bodies.push_back(made);
      return made;
    };
    const auto new_stand_in = [&](user_data ud) {
      const int play_count = chance(0.6) ? 1 : endless;
      const double delay = chance(0.7) ? at_once : moment();
      piece made{stand_in(ud, play_count, delay), static_cast<int>(notes.stand_ins_attached_at.size()) + 1};
      made.twin = stand_in(ud, play_count, delay);
      to_both(made, [&](scene_obj it) { api_scene_obj_set_param(ud, it, param::posx, stand_ins_posx); });
      api_scene_obj_set_param(ud, made.obj, param::posy, made.tag);
      api_scene_obj_set_param(ud, *made.twin, param::posy, -made.tag);
      notes.stand_ins_attached_at.push_back(attached_at(delay));
      notes.looping_life.push_back(0);
      stand_ins.push_back(made);
    };
    const auto hand_over = [&](user_data ud, const piece& to, const piece& body, bool body_stands_in) {
      const std::size_t faults = host.faults().size();
      api_bind_animation_finish(ud, to.obj, body.obj);
      if (host.faults().size() != faults) return;
      const int body_tag = body_stands_in ? 0 : body.tag;
      if (to.twin) {
        notes.hand_overs.push_back({this_call(), to.tag, body_tag});
      } else if (body_tag > 0) {
        notes.bodies[static_cast<std::size_t>(body_tag) - 1].followed = false;
      }
    };
    // Keys on "life", rising, gliding or jumping, looping or not. A list that names it twice writes the
    // later column.
    const auto key_life = [&](user_data ud, bool named_twice) {
      const param_auto keys = api_auto_create(ud, auto_kind::param);
      const obj_param names[] = {param::life, param::life};
      api_auto_param_begin(ud, keys, {names, named_twice ? 2u : 1u});
      double time = chance(0.3) ? moment() / 10 : 0;
      for (int n = whole(1, 4); n > 0; --n) {
        const double values[] = {life(), life()};
        api_auto_param_add(ud, keys, time, chance(0.5) ? glide : jump, {values, named_twice ? 2u : 1u});
        time += chance(0.2) ? 0 : moment();
      }
      api_auto_param_end(ud, keys);
      const double delay = chance(0.5) ? 0 : moment();
      const piece to = pick_any(stand_ins);
      to_both(to, [&](scene_obj it) { api_obj_bind_auto(ud, delay, it, keys); });
      if (!chance(0.4)) return;
      api_auto_set_loop(ud, keys, 1);
      if (to.twin) notes.looping_life[static_cast<std::size_t>(to.tag) - 1] = 1;
    };
    const auto some_step = [&](user_data ud) {
      switch (whole(0, 9)) {
        case 0:
        case 1: {  // a hand-over, of a body or of another stand-in
          const piece to = pick_any(stand_ins);
          const bool of_stand_in = chance(0.3);
          hand_over(ud, to, pick_any(of_stand_in ? stand_ins : bodies), of_stand_in);
          break;
        }
        case 2: {  // a clone, which keeps its original's play count
          const scene_obj original = pick_any(chance(0.5) ? stand_ins : bodies).obj;
          const scene_obj copy = api_scene_obj_clone(ud, original);
          api_obj_addto_obj(ud, at_once, copy, api_my_skill_root(ud), 2);
          (chance(0.5) ? stand_ins : bodies).push_back({copy});
          break;
        }
        case 3:
        case 5: {
          const piece to = pick_any(stand_ins);
          const double value = life();
          to_both(to, [&](scene_obj it) { api_scene_obj_set_param(ud, it, param::life, value); });
          break;
        }
        case 4: key_life(ud, false); break;
        case 6: post_end(ud, moment()); break;  // its show is released once nothing of it is seen
        case 7: {
          const piece body = pick_any(bodies);
          play_keys(ud, body.obj, moment(), {param::visible}, {{0, 0, jump}});
          if (body.tag > 0) notes.bodies[static_cast<std::size_t>(body.tag) - 1].followed = false;
          break;
        }
        case 8: {  // a new init, before or after a hand-over, in this call or a later one
          const piece to = pick_any(stand_ins);
          const int play_counts[] = {1, 3, endless};
          const int choice = whole(0, 3);
          to_both(to, [&](scene_obj it) {
            if (choice == 3)
              return api_scene_smart_obj_default_init(ud, it);  // the hero's look, with no plays
            api_scene_smart_obj_init(ud, it, obj_kind::animation, "punch", play_counts[choice], 1);
          });
          if (to.twin) notes.inits.push_back({this_call(), to.tag});
          break;
        }
        case 9: key_life(ud, true); break;
      }
    };
    const auto some_call = [&](user_data ud) {
      for (int todo = whole(1, 2); todo > 0; --todo) new_body(ud);
      for (int todo = whole(1, 3); todo > 0; --todo) new_stand_in(ud);
      for (int todo = whole(4, 12); todo > 0; --todo) some_step(ud);
    };
    // A later call that hides a body for stand-ins of earlier calls and ends at once or soon after: its show
    // stays until the body is back.
    const auto hand_back_call = [&](user_data ud, std::size_t earlier) {
      const piece body = new_body(ud);
      for (int todo = whole(1, 2); todo > 0; --todo) hand_over(ud, pick(stand_ins, earlier), body, false);
      for (int todo = whole(0, 3); todo > 0; --todo) some_step(ud);
      post_end(ud, chance(0.5) ? 0 : moment() / 10);
    };

    const auto sight = [&] {
      const std::size_t made = notes.stand_ins_attached_at.size();
      sighting seen{host.now(),
                    notes.call_moments.size(),
                    std::vector<char>(notes.bodies.size()),
                    std::vector<char>(made),
                    std::vector<char>(made),
                    host.count()};
      for (const stage::drawn& item : host.draw()) {
        const stage::point corner = item.corners()[0];
        // A hero's look stands on its bottom edge, and an animation on its middle.
        const bool hero_look = item.look->name == stage::hero_asset;
        const bool stands_in = std::lround(corner.x) + 50 == stand_ins_posx;
        if (hero_look && !stands_in) {
          const long tag = std::lround(corner.x) + 50;
          if (tag > 0 && static_cast<std::size_t>(tag) <= seen.bodies.size()) seen.bodies[tag - 1] = 1;
        } else if ((hero_look || item.look->name == "punch") && stands_in) {
          const long tag = std::lround(corner.y) + (hero_look ? 40 : 20);
          if (tag > 0 && static_cast<std::size_t>(tag) <= made) seen.stand_ins[tag - 1] = 1;
          if (tag < 0 && static_cast<std::size_t>(-tag) <= made) seen.twins[-tag - 1] = 1;
        }
      }
      return seen;
    };
    bool stopped = false;
    // Goes to a moment as `reach` does, noting what each step shows, unless it would pass the stop.
    const auto go = [&](double to) {
      if (stop_at && notes.call_moments.size() == stop_at->second && stage::next_tick(to) >= stop_at->first) {
        host.advance_to(stop_at->first);
        notes.sightings.push_back(sight());
        stopped = true;
        return;
      }
      while (step > 0 && host.now() + step <= std::min(to, 1000.0)) {
        host.step(step);
        if (every_sighting) {
          notes.sightings.push_back(sight());
        } else {
          host.draw();
        }
      }
      host.advance_to(to);
    };

    std::string seen;
    const auto write = [&](double number) {
      char digits[32];
      seen.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
    };
    const auto look = [&](const char* what) {
      if (every_sighting) notes.sightings.push_back(sight());
      if (stop_at) return;
      seen += what;
      write(host.now());
      seen += ':';
      for (const stage::drawn& item : host.draw()) {
        seen += ' ';
        seen += item.look->name;
        write(item.corners()[0].x);
        seen += ',';
        write(item.corners()[0].y);
        seen += '@';
        write(item.age);
      }
      seen += '\n';
    };
    double next_call = 0;
    for (double moment_looked_at = 0; moment_looked_at <= 1500 && !stopped; moment_looked_at += 25) {
      while (next_call <= moment_looked_at && !stopped) {
        go(next_call);
        if (stopped) break;
        if (every_sighting) notes.sightings.push_back(sight());
        const std::size_t earlier = stand_ins.size();
        const bool hands_back = !notes.call_moments.empty() && earlier > 0 && chance(0.4);
        notes.call_moments.push_back(host.now());
        host.call(host.load(skill), "obj_launch", [&](user_data ud) {
          if (hands_back) {
            hand_back_call(ud, earlier);
          } else {
            some_call(ud);
          }
        });
        go(host.now());  // for what fell due in the call
        if (stopped) break;
        look("after a call at ");
        next_call += chance(0.35) ? 1e9 : moment();
      }
      if (stopped) break;
      go(moment_looked_at);
      if (!stopped) look("");
    }
    if (stop_at && !stopped) {
      host.advance_to(stop_at->first);
      notes.sightings.push_back(sight());
    }
    for (const stage::fault& fault : host.faults()) seen += describe(fault) + '\n';
    return seen;
  }

  std::uint64_t seed_;
};

// Follows each twinned stand-in through one play. It is free while nothing waits on it, waiting from a
// hand-over that the stage took, and ended once the stage has cut it short, until a new init frees it again.
// Free or waiting, it is drawn just where its twin is. A waiting one ends at the first sighting from its
// hand-over and its attach at which it is not drawn, and stays so. Where no list on its "life" loops, the end
// is the first moment from the sighting before at which it or its twin is not drawn, and a replay finds it by
// halves: neither may be drawn there, and the bodies that waited on it must come back there, or at their own
// attach. A looping life that the age reaches for less than a tick in each lap may be found laps late, so
// there the end is looked for only where the twin is drawn again at the sighting, and the twin must stop
// being drawn at it. Each body is drawn from its attach and the first end of its stand-ins on, and not
// before; one handed to a stand-in that has ended is back at once. Returns what went wrong, or nothing.
std::string against_twins(const program& replay, const journal& notes, int& bodies_back) {
  enum class phase : std::uint8_t { free, waiting, ended };
  struct follow {
    phase now = phase::free;
    double start = 0;         // the later of the first hand-over and the attach
    std::vector<int> bodies;  // waiting on it
  };
  std::vector<follow> stand_ins(notes.stand_ins_attached_at.size());
  constexpr std::size_t not_back = std::numeric_limits<std::size_t>::max();
  std::vector<std::size_t> back_from(notes.bodies.size(), not_back);  // the first sighting that must show it
  std::vector<char> seen_back(notes.bodies.size());
  std::map<std::pair<double, std::size_t>, sighting> replays;
  const auto at = [&](double moment, std::size_t calls) -> const sighting& {
    const auto [place, fresh] = replays.try_emplace({moment, calls});
    if (fresh) place->second = replay.at(moment, calls);
    return place->second;
  };

  std::size_t calls = 0, next_hand_over = 0, next_init = 0;
  for (std::size_t index = 0; index < notes.sightings.size(); ++index) {
    const sighting& seen = notes.sightings[index];
    const auto fault = [&](const auto&... parts) {
      std::ostringstream text;
      text.precision(17);
      text << "at " << seen.moment << " ms, after " << seen.calls << " calls: ";
      (text << ... << parts);
      return text.str();
    };

    // The earliest end found exactly for each body that is due back here, unless it is due by an end found
    // less exactly.
    std::vector<std::optional<double>> ends(notes.bodies.size());
    std::vector<char> inexact(notes.bodies.size());

    // A new init frees an ended stand-in for the whole of its call, and a hand-over to an ended one hands
    // the body back at once.
    for (; calls < seen.calls; ++calls) {
      for (; next_init < notes.inits.size() && notes.inits[next_init].call == calls; ++next_init) {
        follow& it = stand_ins[static_cast<std::size_t>(notes.inits[next_init].stand_in) - 1];
        if (it.now == phase::ended) it.now = phase::free;
      }
      for (; next_hand_over < notes.hand_overs.size() && notes.hand_overs[next_hand_over].call == calls;
           ++next_hand_over) {
        const journal::hand_over& given = notes.hand_overs[next_hand_over];
        const std::size_t to = static_cast<std::size_t>(given.stand_in) - 1;
        follow& it = stand_ins[to];
        if (it.now == phase::free) {
          it = {phase::waiting, std::max(notes.call_moments[calls], notes.stand_ins_attached_at[to]), {}};
        }
        if (given.body == 0) continue;
        if (it.now == phase::waiting) {
          it.bodies.push_back(given.body);
        } else {
          back_from[static_cast<std::size_t>(given.body) - 1] = index;
          inexact[static_cast<std::size_t>(given.body) - 1] = 1;
        }
      }
    }

    for (std::size_t j = 0; j < seen.stand_ins.size(); ++j) {
      const bool drawn = seen.stand_ins[j] != 0;
      const bool twin_drawn = seen.twins[j] != 0;
      follow& it = stand_ins[j];
      if (drawn && !twin_drawn) return fault("stand-in ", j + 1, " is drawn, and its twin is not");
      if (it.now == phase::ended && drawn) return fault("stand-in ", j + 1, " is drawn after its end");
      if (it.now != phase::waiting || seen.moment < it.start || drawn) {
        if (it.now != phase::ended && !drawn && twin_drawn) {
          return fault("stand-in ", j + 1, " is not drawn where its twin is, and nothing has ended it");
        }
        continue;
      }
      std::optional<double> exactly;
      // It ended since the sighting before. Where no time has passed since then, a call between them ended
      // it, and the sightings hold it there.
      const sighting& before = notes.sightings[index - 1];
      const bool looping_life = notes.looping_life[j] != 0;
      if (twin_drawn || (!looping_life && before.moment < seen.moment)) {
        const stage::grid_index from = stage::index_of(std::max(it.start, before.moment));
        const stage::grid_index found = stage::first_where(from, stage::index_of(seen.moment), [&](double m) {
          const sighting& then = at(m, seen.calls);
          return then.stand_ins[j] == 0 || (!looping_life && then.twins[j] == 0);
        });
        exactly = stage::point_at(found);
        const sighting& there = at(*exactly, seen.calls);
        if (there.stand_ins[j]) {
          return fault("stand-in ", j + 1, " is drawn at ", *exactly, " ms, where its twin is not");
        }
        // A show that waited on the hand-back may go at the same moment, and with it a list that gave the
        // twin its life there: only then may the twin be drawn where the stand-in ends.
        if (there.twins[j] && there.live == at(*exactly - stage::tick, seen.calls).live) {
          return fault("stand-in ", j + 1, " ends at ", *exactly, " ms, where its twin is drawn");
        }
        if (looping_life && found > from && !at(*exactly - stage::tick, seen.calls).twins[j]) {
          return fault("stand-in ", j + 1, " ends at ", *exactly, " ms, after its twin stopped being drawn");
        }
      }
      for (const int body : it.bodies) {
        const std::size_t b = static_cast<std::size_t>(body) - 1;
        if (back_from[b] < index) continue;
        if (!exactly) inexact[b] = 1;
        if (exactly && (!ends[b] || *exactly < *ends[b])) ends[b] = exactly;
        back_from[b] = index;
      }
      it = {phase::ended, 0, {}};
    }

    for (std::size_t b = 0; b < seen.bodies.size(); ++b) {
      if (!notes.bodies[b].followed) continue;
      const double attached_at = notes.bodies[b].attached_at;
      const bool due = back_from[b] <= index && seen.moment >= attached_at;
      if (due && !seen.bodies[b]) return fault("body ", b + 1, " is not back, though its stand-in has ended");
      if (!due && seen.bodies[b]) return fault("body ", b + 1, " is back before its stand-ins have ended");
      seen_back[b] |= static_cast<char>(due);
      // Where the sightings hid the end, the body comes back just there, or at its attach.
      if (!ends[b] || inexact[b]) continue;
      const double back = std::max(*ends[b], attached_at);
      if (back > seen.moment) continue;
      if (!at(back, seen.calls).bodies[b]) return fault("body ", b + 1, " is not back at ", back, " ms");
      if (at(back - stage::tick, seen.calls).bodies[b]) {
        return fault("body ", b + 1, " is back before ", back, " ms");
      }
    }
  }
  bodies_back += static_cast<int>(std::ranges::count(seen_back, 1));
  return {};
}

TEST(HandOver, RandomProgramsDrawTheSameWhateverTheSteps) {
  const char* asked = std::getenv("BATTLE_HAND_OVER_PROGRAMS");
  const int programs = asked ? std::atoi(asked) : 1000;
  int with_faults = 0;
  int with_bodies_back = 0;
  int bodies_back_with_twins = 0;
  for (int seed = 1; seed <= programs; ++seed) {
    const program it(static_cast<std::uint64_t>(seed));
    journal notes;
    const std::string by_ms = it.play(1, &notes);
    ASSERT_EQ(by_ms, it.play(1000.0 / 60)) << "seed " << seed;
    ASSERT_EQ(by_ms, it.play(0)) << "seed " << seed;
    const std::string failure = against_twins(it, notes, bodies_back_with_twins);
    EXPECT_EQ(failure, "") << "seed " << seed;
    with_faults += by_ms.find("ms: ") != std::string::npos;
    with_bodies_back += by_ms.find("hero") != std::string::npos;
  }
  // Most programs bring a body back, and some misuse the stage, whose faults must match too. The twins
  // vouch for many of the bodies that come back.
  EXPECT_GT(with_bodies_back, programs / 2);
  EXPECT_GT(with_faults, 0);
  EXPECT_GT(bodies_back_with_twins, programs / 2);
}

}  // namespace
}  // namespace test
