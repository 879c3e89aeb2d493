#include "battle/skill/family/reach.h"

namespace battle {
namespace {

anchor_points pivot_of(const reach_skill& show, double bool_side) {
  if (show.held_at == reach_form::edge) return edge_pivot(show.shui_w, bool_side);
  return {.gravityx = pixels(show.shui_w / 2), .gravityy = share(0.5)};
}

}  // namespace

void reach_launch(user_data ud, const reach_skill& show, point src, point dst, double scale) {
  reach_out(ud, show, src, scale);
  reach_strike(ud, show, src, dst);
}

void reach_out(user_data ud, const reach_skill& show, point src, double scale) {
  open_show(ud, src, {.hit = show.hit, .end = show.end});
  const double bool_side = api_scene_hero_launch_get_bool_side(ud);
  mofazhen(ud, show.circle, 0, 0, 1.0, 200);
  add_animation(ud, {.anim_name = show.anim_name,
                     .attach_delay = 600,
                     .at = {bool_side == 1 ? show.mirrored_x : show.at.x, show.at.y},
                     .anchor = pivot_of(show, bool_side),
                     .scale = 3 * scale,
                     .mirror = bool_side});
}

void reach_strike(user_data ud, const reach_skill& show, point src, point dst) {
  for (const double moment : show.impacts.at) {
    hit_effect_pair(ud, moment, {dst.x, src.y}, show.impacts.halo, show.impacts.burst);
  }
  shake_pairs(ud, show.shakes);
}

}  // namespace battle
