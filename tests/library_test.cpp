// What holds for all the scripts together.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "tests/support/rehearsal.h"

namespace test {
namespace {

using battle::msg_name;
using battle::script;
using battle::script_kind;

// Bound while the program starts, before any test runs, so hero/hero_default must by then be in
// the catalogue with its hero entries.
const battle::hero_entries& steps = *battle::find_script("hero/hero_default")->hero;
// Must match the switch in hero_step: 0 to 11 have a case of their own and 12 lands on default.
// The sweep and the random battle pick numbers up to hero_step_count - 1, so a step added without
// raising this is not played.
constexpr int hero_step_count = 13;

// Keeps the catalogue's order, which fight relies on when it picks skills by index. The pointers
// lead into the catalogue, not to copies.
std::vector<const script*> scripts_of(script_kind kind) {
  std::vector<const script*> found;
  for (const script& entry : battle::catalogue()) {
    if (entry.kind == kind) found.push_back(&entry);
  }
  return found;
}

// Plays one hero step chosen by number, so that loops and random draws can reach them all. A
// number without a case plays obj_dead.
void hero_step(stage::host& host, stage::script_id hero, int which, point a, point b, double scale) {
  // Generic because the entries differ in their parameter lists.
  const auto call = [&](auto entry_point, auto... arguments) {
    host.call(hero, "step", entry_point, arguments...);
  };
  switch (which) {
    case 0: return call(steps.obj_idle);
    case 1: return call(steps.obj_enter, a.x, a.y, b.x, b.y, scale, 3);
    case 2: return call(steps.obj_aoe_out, a.x, a.y, scale);
    case 3: return call(steps.obj_move, a.x, a.y, b.x, b.y, scale, scale);
    case 4: return call(steps.obj_attack, a.x, a.y, scale, b.x, b.y);
    // The middle point has b's x and a's y: a = (10, 20) and b = (30, 40) give (10, 20), (30, 20),
    // (30, 40).
    case 5: return call(steps.obj_attack_win, a.x, a.y, b.x, a.y, b.x, b.y, scale);
    case 6: return call(steps.obj_attack_lost, a.x, a.y, b.x, a.y, b.x, b.y, scale);
    case 7: return call(steps.obj_attack_lost_to_near, a.x, a.y, b.x, b.y, scale);
    case 8: return call(steps.obj_skill, 1, a.x, a.y, scale);
    case 9: return call(steps.obj_new_skill, "punch", 1, a.x, a.y, scale);
    case 10: return call(steps.obj_hurt, 1, a.x, a.y, scale);
    case 11: return call(steps.obj_dodge);
    default: return call(steps.obj_dead, a.x, a.y, scale);
  }
}

// Every number of the draw list.
std::vector<double> numbers_drawn(stage::host& host) {
  // Flat, so that two scenes compare with ==. An item with four corners adds 12 numbers: 8
  // coordinates, alpha and three colour parts.
  std::vector<double> numbers;
  for (const stage::drawn& item : host.draw()) {
    for (const point corner : item.corners()) numbers.insert(numbers.end(), {corner.x, corner.y});
    numbers.insert(numbers.end(), {item.alpha, item.color[0], item.color[1], item.color[2]});
  }
  return numbers;
}

// Reports the first fault alone and does not end the test, so the caller's later checks still run.
void expect_no_fault(const stage::host& host) {
  if (!host.faults().empty()) ADD_FAILURE() << describe(host.faults().front());
}

TEST(Library, HoldsEveryScriptOnce) {
  // The set drops repeated paths, so it can match the catalogue's size only if no path occurs
  // twice.
  std::set<std::string_view> paths;
  for (const script& entry : battle::catalogue()) paths.insert(entry.script_path);
  EXPECT_THAT(paths, SizeIs(137));
  EXPECT_THAT(battle::catalogue(), SizeIs(137));

  // Pins the free ids exactly: 127 ids less these 15 gaps leave 112 skills. Filling a gap or
  // losing a skill changes the list.
  std::vector<int> gaps;
  for (int skillid = 1; skillid <= 127; ++skillid) {
    if (!battle::find_skill(skillid)) gaps.push_back(skillid);
  }
  EXPECT_THAT(gaps, ElementsAre(49, 51, 76, 77, 84, 85, 87, 90, 92, 93, 95, 107, 108, 117, 123));
}

// Takes one skill down the whole road, and gives the effect scripts that it started.
std::set<std::string_view> take_road(const script& skill, double side, double scale,
                                     const stage::settings& settings) {
  stage::host host(settings);
  const stage::duel heroes = host.set_scene(scale, side);
  // The scene has to come to rest before the snapshots, or they would hold a passing moment that
  // the end of the skill cannot match.
  host.play_out();
  const std::vector<double> scene_before = numbers_drawn(host);
  const stage::census alive_before = host.count();

  double launched_at = -1;
  std::map<msg_name, std::vector<double>> moments;
  std::set<std::string_view> effects;
  host.on_message = [&](const stage::message& it) {
    // Stands before the path filter, so the launch counts whichever script sends it. It must
    // arrive before the skill's begin: with -1 still in place, a begin at 700 would be recorded as
    // 701 and not 0.
    if (it.name == msg_name::skill) launched_at = it.time;
    if (it.script_path != skill.script_path) return;
    moments[it.name].push_back(it.time - launched_at);
    // The set holds views and is returned after the host is gone, so the text behind them must not
    // live in the host.
    if (it.name == msg_name::effect) effects.insert(it.text(3));
  };
  host.cast(skill, heroes);
  host.play_out();

  expect_no_fault(host);
  // Indexing the map gives an empty list for a message that did not come, so a missing begin, hit
  // or end fails its check here.
  EXPECT_THAT(moments[msg_name::begin], ElementsAre(0));
  EXPECT_THAT(moments[msg_name::hit], SizeIs(1));
  EXPECT_THAT(moments[msg_name::end], SizeIs(1));
  EXPECT_THAT(host.draw(), SizeIs(3));
  // Compared without tolerance: the heroes must be put back exactly, not nearly. The census after
  // it also counts what is alive but not drawn.
  EXPECT_EQ(numbers_drawn(host), scene_before);
  EXPECT_EQ(host.count(), alive_before);
  return effects;
}

// The parameter is the side, then the scale, in the order that Combine lists them. The skills are
// looped over inside the tests, so one case covers them all.
class EverySkill : public testing::TestWithParam<std::tuple<double, double>> {};
INSTANTIATE_TEST_SUITE_P(SidesAndScales, EverySkill,
                         testing::Combine(testing::ValuesIn(both_sides), testing::Values(0.8, 0.5)));

TEST_P(EverySkill, TakesTheRoadAndLeavesTheSceneAsItWas) {
  const auto [side, scale] = GetParam();
  for (const script* skill : scripts_of(script_kind::skill)) {
    for (const double launch_action : {0, 1, 2, 3, 11}) {
      for (const double bear_action : {0, 1, 2, 5}) {
        take_road(*skill, side, scale, {.launch_action = launch_action, .bear_action = bear_action});
        // The checks in take_road do not stop the test. This does, at the first bad combination of
        // the 20 for a skill, and names it.
        ASSERT_FALSE(HasFailure()) << skill->script_path << ", actions " << launch_action << " and "
                                   << bear_action;
      }
    }
  }
}

TEST_P(EverySkill, StartsItsOwnEffects) {
  // Keyed by effect, so a skill can stand in several lists: 13 is in four. Ids follow the
  // catalogue's order, and an effect that a skill starts twice counts once, because take_road
  // returns a set.
  const std::map<std::string_view, std::vector<int>> expected{
      {"bao_zi", {30, 41, 42, 44, 46, 59, 64, 66, 67, 68, 105, 106, 113, 115, 126}},
      {"halo2", {13, 53, 101, 122, 125}},
      {"halo2hit", {27, 28, 37, 70, 75, 78, 99, 102, 122}},
      {"halo3", {29, 35}},
      {"halo_b", {13, 18, 43, 86, 111}},
      {"halo_g", {24, 25, 73, 80, 96}},
      {"halo_r", {13, 63, 74, 79, 89, 97, 114, 116}},
      {"effect/eff_bo_yellow",
       {13, 27, 28, 30, 42, 46, 63, 64, 66, 67, 96, 99, 105, 106, 111, 112, 113, 125, 126}},
      {"effect/eff_bo_zi",
       {37, 41, 43, 44, 53, 59, 68, 70, 75, 78, 86, 89, 97, 101, 102, 109, 114, 115, 116, 122}},
      {"effect/eff_bo_06", {29, 35, 88}},
      {"effect/eff_bo_05", {18}},
  };
  const auto [side, scale] = GetParam();
  std::map<std::string_view, std::vector<int>> started_by;
  for (const script* skill : scripts_of(script_kind::skill)) {
    for (const std::string_view effect : take_road(*skill, side, scale, {}))
      started_by[effect].push_back(skill->skillid);
  }
  EXPECT_EQ(started_by, expected);
}

// A host that looks names up may be handed a value that no script sends.
TEST(Library, NamesOnlyWhatItKnows) {
  using battle::name_of;
  EXPECT_EQ(name_of(battle::obj_param::layer), "layer");
  EXPECT_EQ(name_of(battle::obj_kind::smart_obj), "smart_obj");
  EXPECT_EQ(name_of(battle::blend_factor::one), "one");
  EXPECT_EQ(name_of(msg_name::effect), "effect");
  // Braces turn a bare number into an enum value that need not be one of the enumerators. The
  // answer must then be an empty text.
  EXPECT_TRUE(name_of(battle::obj_param{19}).empty());
  EXPECT_TRUE(name_of(battle::obj_kind{5}).empty());
  EXPECT_TRUE(name_of(battle::blend_factor{2}).empty());
  EXPECT_TRUE(name_of(battle::auto_kind{1}).empty());
  EXPECT_TRUE(name_of(msg_name{255}).empty());
}

TEST(Library, BeginIsTheFirstCallOfEveryShow) {
  for (const script& entry : battle::catalogue()) {
    if (entry.hero) continue;
    stage::host host;
    const stage::duel heroes = host.add_heroes({}, {}, 1, 1);
    std::vector<stage::traced_call> calls;
    host.on_call = [&](const stage::traced_call& call) {
      // Calls made by obj_init are left out, since they would take the first place from the show's
      // own.
      if (call.entry != "obj_init") calls.push_back(call);
    };
    if (entry.obj_creat) host.start(entry);
    if (entry.obj_launch) host.launch(entry, heroes, {}, {}, 1);
    // A posted message has its delay and name as first arguments, so this asks for begin without
    // delay. A script that makes no call fails too, as at(0) throws.
    EXPECT_THAT(calls.at(0).args, ElementsAre(stage::traced_value(0.0), stage::traced_value("begin")))
        << entry.script_path;
  }
}

TEST(Library, EveryScriptSurvivesEmptyAssetsAndOddPoints) {
  struct trial {
    const char* what;
    launch how;
  };
  // Fields that a trial does not name keep the defaults of launch.
  const trial trials[] = {
      {"nothing odd", {}},
      {"assets of no size", {.settings = {.asset_size = stage::extent{0, 0}}}},
      {"no run time", {.side = -1, .settings = {.run_time = 0}}},
      {"run times past every end", {.settings = {.run_time = 9000}}},
      {"a screen of no size", {.settings = {.screen = {0, 0}}}},
      {"scale 0", {.scale = 0}},
      {"coinciding points", {.src = {320, 480}, .dst = {320, 480}}},
      {"points far off screen", {.src = {-1e9, 1e9}, .dst = {1e12, -1e12}, .side = -1}},
  };
  for (const auto& [what, how] : trials) {
    for (const script& entry : battle::catalogue()) {
      SCOPED_TRACE(std::string(entry.script_path) + " with " + what);
      stage::host host(how.settings);
      const stage::duel heroes = host.add_heroes(how.src, how.dst, how.scale, how.side);
      // Taken once the heroes stand, so that they belong to what must remain.
      const stage::census alive_before = host.count();

      if (entry.obj_creat) host.start(entry, how.dst, how.scale);
      if (entry.obj_launch) host.launch(entry, heroes, how.src, how.dst, how.scale);
      // All 13 steps start at the same moment on one hero, so they also run over each other.
      for (int which = 0; entry.hero && which < hero_step_count; ++which) {
        hero_step(host, heroes.caster, which, how.src, how.dst, how.scale);
      }
      // Looks for NaN and infinity at 0, 130 and so on up to 4940. Run times of 9000 reach past
      // that, so play_out has to finish the rest.
      for (; host.now() < 5000; host.step(130)) {
        ASSERT_TRUE(std::ranges::all_of(numbers_drawn(host), [](double it) { return std::isfinite(it); }));
      }
      host.play_out();
      expect_no_fault(host);
      // A backdrop stays in the scene once started, so the count rightly differs.
      if (entry.kind != script_kind::backdrop) {
        EXPECT_EQ(host.count(), alive_before);
      }
    }
  }
}

struct battle_record {
  // Holds the path as a view, so it must outlive the host that sent the message.
  std::vector<std::tuple<double, std::string_view, msg_name, std::array<battle::msg_arg, 8>>> messages;
  std::vector<std::vector<double>> scenes;
};

// Always the same battle: a new skill or hero step every few hundred ms, while the earlier ones still play.
battle_record fight(double longest_step, double launch_action) {
  const std::vector<const script*> skills = scripts_of(script_kind::skill);
  stage::random_stream plan(2026, 0);
  // Kept apart from plan because the number of strides depends on longest_step. Drawn from one
  // stream, they would shift the later choices and the two battles would differ.
  stage::random_stream strides(7, 0);

  stage::host host({.seed = 5, .launch_action = launch_action});
  const stage::duel pair = host.set_scene(0.8, 1);
  const stage::census alive_before = host.count();
  battle_record record;
  host.on_message = [&](const stage::message& it) {
    record.messages.emplace_back(it.time, it.script_path, it.name, it.argument_store);
  };

  for (int turn = 0; turn < 3000; ++turn) {
    const double turn_at = host.now() + plan.real(0, 400);
    while (host.now() < turn_at) {
      host.draw();
      // Capped at turn_at, so both kinds of stride reach the turn at exactly the same time. With
      // 100 ms left, a stride of 3000 becomes 100.
      host.advance_to(std::min(turn_at, host.now() + strides.real(0, longest_step)));
    }
    // Taken before the turn adds anything: turns 0, 10 up to 2990 give 300 scenes, and the end
    // adds one.
    if (turn % 10 == 0) record.scenes.push_back(numbers_drawn(host));

    const stage::duel heroes = plan.whole(0, 1) == 0 ? pair : stage::duel{pair.target, pair.caster};
    // Draws 0, 1 or 2, both ends included, so about two turns in three cast a skill.
    if (plan.whole(0, 2) > 0) {
      host.cast(*skills[static_cast<std::size_t>(plan.whole(0, std::ssize(skills) - 1))], heroes);
    } else {
      // Braces fix the order of the draws, x before y, which a function's arguments would not.
      const point a{plan.real(0, 640), plan.real(0, 960)};
      const point b{plan.real(0, 640), plan.real(0, 960)};
      hero_step(host, heroes.caster, static_cast<int>(plan.whole(0, hero_step_count - 1)), a, b, 0.5);
    }
  }
  host.play_out();
  record.scenes.push_back(numbers_drawn(host));
  expect_no_fault(host);
  EXPECT_EQ(host.count(), alive_before);
  return record;
}

TEST(Library, ALongBattleLeavesNothingBehindAndDoesNotDependOnTheSteps) {
  for (const double launch_action : {1, 11}) {
    const battle_record short_steps = fight(120, launch_action);
    const battle_record long_steps = fight(5000, launch_action);
    // Guards against two short records that agree because little happened.
    EXPECT_GT(short_steps.messages.size(), 20000U);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both long records.
    EXPECT_TRUE(short_steps.messages == long_steps.messages);
    EXPECT_TRUE(short_steps.scenes == long_steps.scenes);
  }
}

}  // namespace
}  // namespace test
