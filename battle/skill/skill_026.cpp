// A rippling shield of ice rises just in front of the caster and flares blue (`shield_skill`).
#include "battle/skill/show.h"

namespace battle::skill_026 {

constexpr circle_preset circle{
    .circle_form = form::flat,
    .circle_set = 1,
    .glow = blue_glow,
    .stay_time = 1800,
    .cast_prelude = ahead(30, -50),
    .base_scale = 1.5,
    .base_glow_scale = 1.3,
    .launch_flash_scale = {2, 2},
};

void obj_launch(user_data ud, double src_x, double src_y, double /*dst_x*/, double /*dst_y*/, double scale) {
  post_begin(ud);
  const double side = api_scene_hero_launch_get_side(ud);
  set_position(ud, api_my_skill_root(ud), {src_x + 50 * side, src_y});
  post_hit(ud, 800);
  post_end(ud, 2800);
  mofazhen(ud, circle, src_x, src_y, 1.5, 200);

  // The ripple lies to the right of the ice for both facings.
  add_animation(ud, {.anim_name = "skill_26_2",
                     .play_count = 6,
                     .draw_layer = 3,
                     .attach_delay = 600,
                     .at = {20, 0},
                     .scale = 2 * scale});
  const scene_obj ice_ani =
      add_animation(ud, {.anim_name = "skill_26_1", .attach_delay = 700, .at = {0, 0}, .scale = 2 * scale});
  const double ice_h = api_scene_obj_get_height(ud, ice_ani);
  flash_image(ud, {.image_name = "halo_b",
                   .attach_delay = 700,
                   .scale = 5,
                   .keys = {{0, 0}, {300, 0.8}, {600, 0.8}, {800, 0}}});
  speed_lines(ud, {.attach_delay = 700, .at = {0, -ice_h / 2}, .scale = 3 * scale});
  shake_pair(ud, 500);
}

}  // namespace battle::skill_026
