// The caster gathers power, and a blast strikes the opponent between a circle above and a circle below.
#include "battle/skill/show.h"

namespace battle::skill_004 {

constexpr circle_preset circle{
    .circle_form = form::flat,
    .circle_set = 9,
    .glow = blue_glow,
    .stay_time = 2600,
    .base_scale = 1.5,
    .base_glow_scale = 1.3,
    .launch_flash_scale = {2, 2},
};

// The second "magic circle", opened twice at the opponent. Its flash stays behind at the caster.
constexpr circle_preset mofazhen_1{
    .circle_form = form::flat,
    .circle_anchor = {skill_root, 4},
    .circle_set = 9,
    .glow = blue_glow,
    .stay_time = 1800,
    .base_scale = 1.5,
    .base_glow_scale = 1.3,
    .spread_at = {skill_root, 0, off_circle(0, 30)},
    .launch_flash_at = {skill_root, 2, root_origin},
    .launch_flash_scale = {2, 2},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  open_show(ud, {src_x, src_y}, {.hit = 1700, .end = 3200});
  const bool faces_left = api_scene_hero_launch_get_side(ud) == -1;
  mofazhen(ud, circle, src_x, src_y, 1.0, 200);
  mofazhen(ud, mofazhen_1, dst_x - src_x, 100, 1.2, 1200);
  mofazhen(ud, mofazhen_1, dst_x - src_x, -400, 1.2, 1100);

  // The power gathers on the caster.
  add_animation(ud, {.anim_name = "skill_4_1", .draw_layer = 3, .attach_delay = 600, .scale = 3 * scale});
  add_animation(ud, {.anim_name = "skill_4_2", .attach_delay = 600, .scale = 3 * scale});
  add_animation(ud, {.anim_name = "skill_26_2", .play_count = 5, .attach_delay = 600, .scale = 2 * scale});

  // The blast on the opponent. Only its upper part turns with the caster, and it shifts only when mirrored.
  add_animation(ud, {.anim_name = "skill_4_3",
                     .draw_layer = 3,
                     .attach_delay = 600,
                     .at = in_scene(faces_left ? dst_x - 350 : dst_x, dst_y - 120),
                     .scale = 4 * scale,
                     .mirror = only_if(faces_left, 1)});
  add_animation(
      ud,
      {.anim_name = "skill_4_4", .attach_delay = 600, .at = in_scene(dst_x, dst_y + 30), .scale = 4 * scale});
  flash_image(ud, {.image_name = "halo_r",
                   .attach_delay = 1400,
                   .at = in_scene(dst_x, dst_y - 100),
                   .scale = 8,
                   .bind_delay = 1800,
                   .keys = quick_flash});

  shake(ud, 1400, 1);
  shake(ud, 1400, 2);
  shake_pair(ud, 1700);
}

}  // namespace battle::skill_004
