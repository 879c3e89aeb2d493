// A second circle opens under the opponent, dust rises, and a stomp comes down on it (`stomp_skill`).
#include "battle/skill/show.h"

namespace battle::skill_035 {

constexpr circle_preset circle{.circle_form = form::upright, .base_scale = 0.9};

// "The foot's magic": the circle on which the stomp lands.
constexpr circle_preset xiangganjiaomofa{
    .circle_form = form::flat,
    .circle_set = 6,
    .glow = green_glow,
    .base_scale = 0.9,
    .spread_at = {mgr_root, 0, off_circle(0, 20)},
    .launch_flash_scale = {2, 0.6},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  const point ground{dst_x, dst_y + 30};

  open_show(ud, {src_x, src_y}, {.hit = 1200, .end = 2800});
  mofazhen(ud, circle, 0, 0, 1.2, 200);
  // The dust, in front of the stomp.
  add_animation(ud, {.anim_name = "skill_35_1",
                     .draw_layer = 3,
                     .attach_delay = 600,
                     .at = in_scene(dst_x, dst_y + 55),
                     .scale = 3 * scale});
  mofazhen(ud, xiangganjiaomofa, ground.x, ground.y, 1.2, 500);
  // The stomp.
  add_animation(
      ud, {.anim_name = "skill_35_2", .attach_delay = 700, .at = in_scene(ground), .scale = 2.5 * scale});
  speed_lines(ud, {.attach_delay = 800, .at = in_scene(dst_x, dst_y - 120), .scale = 3 * scale});
  hit_effect_pair(ud, 1200, {dst_x, src_y}, "halo3", "effect/eff_bo_06");  // at the caster's height
  shake_pair(ud, 1000);
}

}  // namespace battle::skill_035
