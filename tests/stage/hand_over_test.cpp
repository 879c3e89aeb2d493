// Handing a hidden body to an animation that stands in for it: whatever the keys and the steps, the body
// comes back at the first moment at which the stand-in is no longer drawn, and the stage neither stops nor
// stalls.
#include <chrono>
#include <cstdlib>
#include <functional>
#include <limits>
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
      EXPECT_THAT(host.faults(), IsEmpty());
    }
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
class program {
 public:
  explicit program(std::uint64_t seed) : seed_(seed) {}

  // What each way of stepping saw, moment by moment, and the faults.
  std::string play(double step) const {
    std::mt19937_64 draw(seed_);
    const auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(draw) < p; };
    const auto whole = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(draw); };
    const auto pick = [&](const std::vector<scene_obj>& from) {
      return from[static_cast<std::size_t>(whole(0, static_cast<int>(from.size()) - 1))];
    };
    const auto moment = [&] { return chance(0.5) ? whole(0, 60) * 5.0 : whole(0, 300000) / 1000.0; };
    const auto life = [&] {
      const double lives[] = {-1, 0, 30, 77.7, 150, 250, 1e18};
      return chance(0.05) ? -1e18 : lives[whole(0, 6)];
    };

    stage::host host(small_assets);
    std::vector<scene_obj> bodies, stand_ins;
    const auto some_call = [&](user_data ud) {
      for (int todo = whole(1, 2); todo > 0; --todo)
        bodies.push_back(hidden_body(ud, chance(0.8) ? at_once : moment()));
      for (int todo = whole(1, 3); todo > 0; --todo) {
        stand_ins.push_back(stand_in(ud, chance(0.6) ? 1 : endless, chance(0.7) ? at_once : moment()));
      }
      for (int todo = whole(4, 12); todo > 0; --todo) {
        switch (whole(0, 7)) {
          case 0:
          case 1:  // a hand-over, of a body or of another stand-in
            api_bind_animation_finish(ud, pick(stand_ins), chance(0.7) ? pick(bodies) : pick(stand_ins));
            break;
          case 2: {  // a clone, which keeps its original's play count
            const scene_obj original = chance(0.5) ? pick(stand_ins) : pick(bodies);
            const scene_obj copy = api_scene_obj_clone(ud, original);
            api_obj_addto_obj(ud, at_once, copy, api_my_skill_root(ud), 2);
            (chance(0.5) ? stand_ins : bodies).push_back(copy);
            break;
          }
          case 3: api_scene_obj_set_param(ud, pick(stand_ins), param::life, life()); break;
          case 4: {  // keys on "life", rising, gliding or jumping, looping or not
            const param_auto keys = api_auto_create(ud, auto_kind::param);
            const obj_param names[] = {param::life};
            api_auto_param_begin(ud, keys, names);
            double time = chance(0.3) ? moment() / 10 : 0;
            for (int n = whole(1, 4); n > 0; --n) {
              const double value = life();
              api_auto_param_add(ud, keys, time, chance(0.5) ? glide : jump, {&value, 1});
              time += chance(0.2) ? 0 : moment();
            }
            api_auto_param_end(ud, keys);
            api_obj_bind_auto(ud, chance(0.5) ? 0 : moment(), pick(stand_ins), keys);
            if (chance(0.4)) api_auto_set_loop(ud, keys, 1);
            break;
          }
          case 5: api_scene_obj_set_param(ud, pick(stand_ins), param::life, life()); break;
          case 6: post_end(ud, moment()); break;  // its show is released once nothing of it is seen
          case 7: play_keys(ud, pick(bodies), moment(), {param::visible}, {{0, 0, jump}}); break;
        }
      }
    };

    std::ostringstream seen;
    seen.precision(17);
    double next_call = 0;
    for (double look = 0; look <= 1500; look += 25) {
      while (next_call <= look) {
        reach(host, next_call, step);
        host.call(host.load(skill), "obj_launch", some_call);
        next_call += chance(0.5) ? 1e9 : moment();
      }
      reach(host, look, step);
      seen << look << ':';
      for (const stage::drawn& item : host.draw()) {
        seen << ' ' << item.look->name << item.corners()[0].x << ',' << item.corners()[0].y << '@'
             << item.age;
      }
      seen << '\n';
    }
    for (const stage::fault& fault : host.faults()) seen << describe(fault) << '\n';
    return seen.str();
  }

 private:
  std::uint64_t seed_;
};

TEST(HandOver, RandomProgramsDrawTheSameWhateverTheSteps) {
  const char* asked = std::getenv("BATTLE_HAND_OVER_PROGRAMS");
  const int programs = asked ? std::atoi(asked) : 1000;
  int with_faults = 0;
  int with_bodies_back = 0;
  for (int seed = 1; seed <= programs; ++seed) {
    const program it(static_cast<std::uint64_t>(seed));
    const std::string by_ms = it.play(1);
    ASSERT_EQ(by_ms, it.play(1000.0 / 60)) << "seed " << seed;
    ASSERT_EQ(by_ms, it.play(0)) << "seed " << seed;
    with_faults += by_ms.find("ms: ") != std::string::npos;
    with_bodies_back += by_ms.find("hero") != std::string::npos;
  }
  // Most programs bring a body back, and some misuse the stage, whose faults must match too.
  EXPECT_GT(with_bodies_back, programs / 2);
  EXPECT_GT(with_faults, 0);
}

}  // namespace
}  // namespace test
