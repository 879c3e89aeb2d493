/*
 * Splits a reach into two halves that both count their times from the launch. The first posts the
 * show's times, opens the circle and adds the animation; the second posts what happens at the
 * opponent and needs nothing returned by the first.
 */
#include "battle/skill/family/reach.h"

namespace battle {
namespace {

anchor_points pivot_of(const reach_skill& show, double bool_side) {
  if (show.held_at == reach_form::edge) return edge_pivot(show.shui_w, bool_side);
  // The side has no say here: a shui_w of 600 puts the pivot at 300 for both facings.
  return {.gravityx = pixels(show.shui_w / 2), .gravityy = share(0.5)};
}

}  // namespace

void reach_launch(user_data ud, const reach_skill& show, point release_point, point hurt_point,
                  double scale) {
  reach_out(ud, show, release_point, scale);
  reach_strike(ud, show, release_point, hurt_point);
}

void reach_out(user_data ud, const reach_skill& show, point release_point, double scale) {
  open_show(ud, release_point, {.hit = show.hit, .end = show.end});
  const double bool_side = api_scene_hero_launch_get_bool_side(ud);
  mofazhen(ud, show.circle, 0, 0, 1.0, 200);
  // An unset mirrored_x follows the skill's own at.x, so an at.x of -40 alone serves both facings.
  add_animation(ud, {.anim_name = show.anim_name,
                     .attach_delay = 600,
                     .at = {bool_side == 1 ? show.mirrored_x : show.at.x, show.at.y},
                     .anchor = pivot_of(show, bool_side),
                     .scale = 3 * scale,
                     .mirror = bool_side});
}

void reach_strike(user_data ud, const reach_skill& show, point release_point, point hurt_point) {
  for (const double moment : show.impacts.at) {
    hit_effect_pair(ud, moment, {hurt_point.x, release_point.y}, show.impacts.halo, show.impacts.burst);
  }
  shake_pairs(ud, show.shakes);
}

}  // namespace battle
