#include "battle/skill/family/screen_band.h"

namespace battle {
namespace {

constexpr double band_delay = 550;  // the circle has just reached its full size

// Both facings hold the band at the screen's left edge, unmirrored. A caster on the right holds it by its
// right end, and counts on the host to stretch it to the right all the same.
void stream_band(user_data ud, std::string_view anim_name, double posy, double scale) {
  const double bool_side = api_scene_hero_launch_get_bool_side(ud);
  add_animation(ud, {.anim_name = anim_name,
                     .attach_delay = band_delay,
                     .at = in_scene(0, posy),
                     .anchor = {.gravityx = share(bool_side), .gravityy = share(0.5)},
                     .scale = scale_xy{60 * scale, 2 * scale}});
}

}  // namespace

void band_launch(user_data ud, const screen_band_skill& show, point release_point, point hurt_point,
                 double scale) {
  open_band(ud, show, release_point, scale);
  band_impact(ud, show, release_point, hurt_point);
}

void open_band(user_data ud, const screen_band_skill& show, point release_point, double scale) {
  open_show(ud, release_point, {.hit = show.hit, .end = show.end});
  mofazhen(ud, show.circle, 0, 0, 1.0, 200);
  stream_band(ud, show.anim_name, release_point.y, scale);
}

void band_impact(user_data ud, const screen_band_skill& show, point release_point, point hurt_point) {
  hit_effect_pair(ud, show.hit, {hurt_point.x, release_point.y}, "bao_zi", show.burst);
}

void band_target_anim(user_data ud, std::string_view anim_name, point at, double scale) {
  add_animation(ud, {.anim_name = anim_name,
                     .parent = mgr_root,
                     .draw_layer = 4,
                     .attach_delay = band_delay,
                     .at = in_scene(at),
                     .scale = 5 * scale});
}

void heavy_band_launch(user_data ud, const circle_preset& circle, point release_point, point hurt_point,
                       double scale) {
  const screen_band_skill show{
      .circle = circle,
      .anim_name = "skill_41",
      .hit = 1400,
      .end = 2800,
      .burst = "effect/eff_bo_yellow",
  };
  band_launch(ud, show, release_point, hurt_point, scale);
  shake_pair(ud, show.hit);

  const double bool_side = api_scene_hero_launch_get_bool_side(ud);
  const double shift = bool_side == 1 ? 120 : -20;  // each facing has its own: they are not mirror images
  add_animation(ud, {.anim_name = "skill_42",
                     .parent = mgr_root,
                     .draw_layer = 4,
                     .attach_delay = band_delay,
                     .at = in_scene(hurt_point.x + shift, release_point.y + 20),
                     .anchor = centred,
                     .scale = 3 * scale,
                     .mirror = bool_side});
}

}  // namespace battle
