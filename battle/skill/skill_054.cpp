// A large animation plays on the caster, over a flat green circle.
#include "battle/skill/show.h"

namespace battle::skill_054 {

constexpr circle_preset circle{
    .circle_form = form::flat,
    .circle_set = 6,
    .glow = green_glow,
    .base_scale = 0.9,
    .launch_flash_at = {mgr_root, 0, circle_centre},
    .launch_flash_scale = {2, 0.6},
    .launch_flash_keys = {{0, 0.5}, {300, 0.8}, {900, 0.8}, {1200, 0}},
};

void obj_launch(user_data ud, double src_x, double src_y, double /*dst_x*/, double /*dst_y*/, double scale) {
  open_show(ud, {src_x, src_y}, {.hit = 1200, .end = 2800});
  mofazhen(ud, circle, src_x, src_y, 1.2, 200);
  add_animation(ud, {.anim_name = "skill_96", .attach_delay = 600, .scale = 4 * scale});
  shake_pair(ud, 1000);
}

}  // namespace battle::skill_054
