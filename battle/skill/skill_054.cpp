// A large animation plays on the caster, over a flat green circle.
#include "battle/skill/family/single_anim.h"

namespace battle::skill_054 {

constexpr single_anim_skill show{
    .circle = {.circle_form = form::flat,
               .circle_set = 6,
               .glow = green_glow,
               .base_scale = 0.9,
               .launch_flash_at = {mgr_root, 0, circle_centre},
               .launch_flash_scale = {2, 0.6},
               .launch_flash_keys = {{0, 0.5}, {300, 0.8}, {900, 0.8}, {1200, 0}}},
    .circle_scale = 1.2,
    .main_anim = {.anim_name = "skill_96", .size = 4, .off_target = unset},
    .hit = 1200,
    .end = 2800,
    .shakes = {1000},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  single_anim_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_054
