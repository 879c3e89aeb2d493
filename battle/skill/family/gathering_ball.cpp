/*
 * Builds a throw in two calls: the first stages everything that is seen, the second posts the hit,
 * the shakes and the end. Motes stream into a point above the caster while a ball swells there,
 * and the ball then flies to the hurt point. The parts do not wait for one another; they meet only
 * because their fixed times agree.
 */
#include "battle/skill/family/gathering_ball.h"

#include "battle/skill/family/gather_mote.h"

namespace battle {
namespace {

constexpr point gathering_point{0, -400};  // from the release point
// Must match the ball's flight, whose keys start at 1700 and end 300 ms later. The flight does not
// read this constant, so change both together.
constexpr double impact_time = 2000;

// All motes are attached by 200, the moment they set off, and they arrive at 1000, shortly after
// the ball has reached its final size at 900.
constexpr mote_gathering motes{
    .mote_kind = obj_kind::image,
    .mote_name = "dibao",
    .motes_per_cloud = 41,
    .scatter = 1000,
    .latest_attach = 200,
    .gathering_point = gathering_point,
    .gather_time = 200,
    .move_time = 800,
    .arrival_scale = 4,
};
// The near cloud surrounds the caster and passes before the ball; the far one surrounds the ball, behind it.
constexpr mote_cloud near_cloud{.min_scale = 1.1, .max_scale = 20, .draw_layer = 3};
constexpr mote_cloud far_cloud{
    .centre = gathering_point, .min_scale = 0.3, .max_scale = 0.9, .draw_layer = 1};

// Grows at the scene point `from` and flies to `to`.
void add_gather_ball(user_data ud, point from, point to) {
  const scene_obj gather_ball = create_animation(ud, "skill_43", endless);
  set_anchor(ud, gather_ball, top_left);
  api_scene_obj_set_param(ud, gather_ball, param::visible, 1);
  set_scale(ud, gather_ball, 0.2);
  set_position(ud, gather_ball, in_scene(from));
  attach(ud, 200, gather_ball, skill_root, 2);

  // Swells to 2.8 at 800 and settles at 2.6 by 900, then waits there until the flight begins at
  // 1700.
  play_keys(ud, gather_ball, 200, {param::scalex, param::scaley},
            {{0, {0.2, 0.2}}, {600, {2.8, 2.8}}, {700, {2.6, 2.6}}});
  // Draws back 20 px, runs level to the halfway x, and only then drops to the target, 100 ms for
  // each leg.
  play_keys(ud, gather_ball, 1700, {param::posx, param::posy},
            {
                {0, {from.x, from.y}},
                {100, {from.x - 20, from.y}},  // to the left for both facings
                {200, {(from.x + to.x) / 2, from.y}},
                {300, {to.x, to.y}},
            });
  // The spin covers the last 200 ms of the flight and stops on landing; the ball stays visible for
  // another 150 ms.
  play_keys(ud, gather_ball, 1800, {param::roll}, {{0, 0}, {200, 1080}});
  play_keys(ud, gather_ball, 2150, {param::visible}, {{0, 0}});
}

void burst(user_data ud, point hurt_point) {
  const point above_target{hurt_point.x, hurt_point.y - 50};
  post_effect(ud, impact_time, {.script_path = "halo_b", .at = above_target, .scale = 0.8});
  post_effect(ud, impact_time, {.script_path = "effect/eff_bo_zi", .at = above_target, .scale = 0.8});
  add_corner_emitter(ud, "partical/par_shitou.xml", 1900, 1000);  // rubble
  add_emitter(ud, {.emitter_file = "partical/par_zi_quan.xml",
                   .draw_layer = 3,
                   .attach_delay = impact_time,
                   .at = hurt_point,
                   .stop_time = 1000});
}

}  // namespace

void throw_gathering_ball(user_data ud, const circle_preset& circle, point release_point, point hurt_point) {
  begin_show(ud, release_point);
  mofazhen(ud, circle, release_point.x, release_point.y, 1.0, 200);
  gather_motes(ud, motes, near_cloud);
  gather_motes(ud, motes, far_cloud);
  // The ball takes a scene point, the motes one in the root's frame. Both name the same spot,
  // since the root stands at the release point.
  add_gather_ball(ud, {release_point.x, release_point.y + gathering_point.y}, hurt_point);
  burst(ud, hurt_point);
}

void finish_gathering_ball(user_data ud) {
  post_hit(ud, impact_time);
  shake(ud, impact_time, 3);
  shake(ud, impact_time + 200, 3);
  post_end(ud, 3500);
}

}  // namespace battle
