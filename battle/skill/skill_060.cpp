// Water shoots from a blue circle with a tall, lasting flash, and closes in a ball on the opponent.
#include "battle/skill/family/cast_strike.h"

namespace battle::skill_060 {

constexpr cast_strike_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 1,
               .glow = blue_glow,
               .base_scale = 1.5,
               .base_glow_scale = 1.3,
               .launch_flash_scale = {1.8, 3},
               .launch_flash_keys = {{0, 0.5}, {300, 0.8}, {900, 0.8}, {1200, 0}}},
    .hit = 1300,
    .end = 2800,
    .anim_name = "skill_22_1",
    .shui_w = 150,
    .setback = 80,
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  const double cast_end = cast_strike_launch(ud, show, {src_x, src_y}, scale);
  add_target_anim(ud, "skill_22_2",
                  {.attach_delay = cast_end,
                   .at = {dst_x, dst_y - 60},
                   .mirrored_at = point{dst_x - 200, dst_y - 60},
                   .scale = 2.5 * scale});
  shake_pairs(ud, {1300, 1700});
}

}  // namespace battle::skill_060
