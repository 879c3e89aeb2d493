// What the hero does while it releases a skill. The skill's own show is its own script's.
#include "battle/body.h"
#include "battle/hero/hero_default.h"
#include "battle/messages.h"
#include "battle/objects.h"

namespace battle::hero_default {
namespace {

// Plays the hero's part in a cast as messages and key lists that are scheduled within one call.
// obj_skill picks a movement by the skill's launch action and runs it on the hero's body, while
// obj_new_skill hides that body and puts a one-shot attack animation in its place. Both go through
// begin_cast, whose result gives later steps the root to hang things on and the body to move.
// Delays count from the entry call and not from one another, so changing one time means checking
// the others of the same action.
struct hero {
  scene_obj root;
  scene_obj body;
};

// How every skill action starts: "begin", and "skill" with the attack point at the hero's size.
hero begin_cast(user_data ud, double skillid, double scale, double skill_delay = 0) {
  const scene_obj hero_root = api_my_root(ud);
  const scene_obj body = find_body(ud, hero_root);
  // Posted ahead of "skill" because messages due together arrive in posting order: with a
  // skill_delay of 0 the host still hears "begin" first.
  post_begin(ud);
  const point attack_point{api_scene_hero_get_attack(ud, skillid, attack_axis::x),
                           api_scene_hero_get_attack(ud, skillid, attack_axis::y)};
  // The attack point is given for scale 1, so it grows with the hero: (80, -40) at scale 1.5 goes
  // out as 120, -60, 1.5.
  const msg_arg arguments[] = {attack_point.x * scale, attack_point.y * scale, scale};
  api_post_msg(ud, skill_delay, msg_name::skill, arguments);
  return {hero_root, body};
}

// A single key at time 0 leaves nothing to glide from, so the body takes its rest pose at 400 ms.
// Only these four parameters are touched; a hidden body stays hidden.
void reset_body(user_data ud, scene_obj body) {
  play_keys(ud, body, 400, {param::posx, param::posy, param::scalex, param::scaley}, {{0, {0, 0, 1, 1}}});
}

// Three copies dart out, two toward the opponent and one away, hold their places and slip back in.
void body_clones(user_data ud, scene_obj hero_root, scene_obj original) {
  const double side = api_hero_get_side(ud);
  const auto fan_out = [&](int draw_layer, list_view<auto_key> path) {
    const scene_obj clone = add_clone(ud, original, hero_root, 2, draw_layer);
    play_keys(ud, clone, 2, {param::posx, param::posy, param::visible}, path);
  };
  // For a hero who faces left, this copy overshoots to -120 and settles at -104. Equal values at
  // 300, 800 and 2500 make it stand still in between. Times count from the bind at 2 ms, so the
  // last key falls at 3002, before the "end" that both callers post at 3200.
  fan_out(0, {{0, {0, 0, 1}},
              {295, {120 * side, 17, 1}},
              {300, {104 * side, 15, 1}},
              {800, {104 * side, 15, 1}},
              {2500, {104 * side, 15, 1}},
              {2550, {120 * side, 17, 1}},
              {3000, {0, 0, 0}}});
  fan_out(0, {{0, {0, 0, 1}},
              {150, {80 * side, 0, 1}},
              {170, {64 * side, 0, 1}},
              {800, {64 * side, 0, 1}},
              {2300, {64 * side, 0, 1}},
              {2350, {80 * side, 0, 1}},
              {2800, {0, 0, 0}}});
  // Layer 4 draws this copy in front, whereas the two in layer 0 lie behind whatever hangs in the
  // layers between.
  fan_out(4, {{0, {0, 0, 1}},
              {195, {-100 * side, 17, 1}},
              {200, {-66 * side, 15, 1}},
              {800, {-66 * side, 15, 1}},
              {2400, {-66 * side, 15, 1}},
              {2450, {-90 * side, 17, 1}},
              {2800, {0, 0, 0}}});
}

// Delays from the entry call. The recoil keys take 500 ms, so "end" waits for them only if it is
// at least recoil + 500: action 1 has 2200 against 2300, action 3 has 900 against 950.
struct recoil_times {
  double skill = 0;
  double shadow = 0;
  double recoil = 0;
  double end = 0;
};

// A shadow swells out of the body, which then jerks back and swings home.
void shadow_and_recoil(user_data ud, double skillid, double scale, recoil_times times) {
  const hero caster = begin_cast(ud, skillid, scale, times.skill);
  shadow_clone(ud, caster.body, caster.root, times.shadow);
  const double side = api_hero_get_side(ud);
  play_keys(ud, caster.body, times.recoil, {param::posx, param::posy},
            {{0, {0, 0}}, {100, {-40 * side, 0}}, {200, {20 * side, 0}}, {500, {0, 0}}});
  post_end(ud, times.end);
}

// The hero stands still.
void skill_action_0(user_data ud, double skillid, double scale) {
  reset_body(ud, begin_cast(ud, skillid, scale).body);
  post_end(ud, 2100);
}

void skill_action_1(user_data ud, double skillid, double scale) {
  shadow_and_recoil(ud, skillid, scale, {.skill = 500, .shadow = 1300, .recoil = 1700, .end = 2300});
}

// The body is thrown back and trembles, until 200 ms past the "end".
void skill_action_2(user_data ud, double skillid, double scale) {
  const hero caster = begin_cast(ud, skillid, scale);
  const double side = api_hero_get_side(ud);
  post_end(ud, 2000);
  // The first key puts the body back at half its width, and the width then swings around 1 until
  // it settles at 300. Two keys share the time 1200: the tremble reaches 3 * side, then the body
  // snaps home with no glide. Without that last key it would stay off its place.
  play_keys(ud, caster.body, 1000, {param::posx, param::posy, param::scalex},
            {
                {0, {-60 * side, 10, 0.5}},
                {150, {-40 * side, 0, 1.2}},
                {200, {20 * side, 0, 0.8}},
                {250, {-10 * side, 0, 1.1}},
                {300, {5 * side, 0, 1}},
                {400, {-5 * side, 0, 1}},
                {500, {3 * side, 0, 1}},
                {600, {3 * side, 0, 1}},
                {700, {-5 * side, 0, 1}},
                {800, {3 * side, 0, 1}},
                {900, {-5 * side, 0, 1}},
                {1000, {5 * side, 0, 1}},
                {1100, {-3 * side, 0, 1}},
                {1200, {3 * side, 0, 1}},
                {1200, {0, 0, 1}},
            });
}

void skill_action_3(user_data ud, double skillid, double scale) {
  shadow_and_recoil(ud, skillid, scale, {.skill = 0, .shadow = 200, .recoil = 400, .end = 950});
}

void skill_action_11(user_data ud, double skillid, double scale) {
  const hero caster = begin_cast(ud, skillid, scale);
  reset_body(ud, caster.body);
  body_clones(ud, caster.root, caster.body);
  post_end(ud, 3200);
}

}  // namespace

void obj_skill(user_data ud, double skillid, double /*posx*/, double /*posy*/, double scale) {
  const double launch_action = api_get_skill_data_launch_action(ud, skillid);
  if (launch_action == 1) return skill_action_1(ud, skillid, scale);
  if (launch_action == 2) return skill_action_2(ud, skillid, scale);
  if (launch_action == 3) return skill_action_3(ud, skillid, scale);
  if (launch_action == 11) return skill_action_11(ud, skillid, scale);
  // A launch action without a branch above, 0 included, ends up here.
  skill_action_0(ud, skillid, scale);
}

// The launch action decides less here than in obj_skill: only whether copies fan out and when
// "end" is due. The recoil and tremble of actions 1 to 3 are not played, since the animation
// stands in for the body.
void obj_new_skill(user_data ud, std::string_view attack_ani_name, double skillid, double /*posx*/,
                   double /*posy*/, double scale) {
  const double launch_action = api_get_skill_data_launch_action(ud, skillid);
  const hero caster = begin_cast(ud, skillid, scale);
  reset_body(ud, caster.body);
  play_keys(ud, caster.body, 0, {param::visible}, {{0, 0}});

  const scene_obj attack_smart_obj = api_scene_obj_create(ud, obj_kind::smart_obj);
  // Playing once matters: the body comes back when this animation ends, which an endless one would
  // not do.
  api_scene_smart_obj_init(ud, attack_smart_obj, obj_kind::animation, attack_ani_name, 1, 1);
  set_anchor(ud, attack_smart_obj, foot);
  set_scale(ud, attack_smart_obj, 1);
  api_scene_obj_set_param(ud, attack_smart_obj, param::roll, 0);
  api_scene_obj_set_param(ud, attack_smart_obj, param::life, no_limit);
  api_scene_obj_set_param(ud, attack_smart_obj, param::mirror, api_scene_hero_get_mirror(ud));
  api_obj_addto_obj(ud, 0, attack_smart_obj, caster.root, 2);

  if (launch_action == 11) {
    body_clones(ud, caster.root, attack_smart_obj);
    post_end(ud, 3200);
  } else {
    // An animation of 1200 ms puts the "end" at 1700.
    post_end(ud, api_get_ani_time(ud, attack_smart_obj) + 500);
  }
  api_bind_animation_finish(ud, attack_smart_obj, caster.body);
}

}  // namespace battle::hero_default
