// Three pink balls burst on the opponent with two shakes, while a long flash lights the caster.
#include "battle/skill/family/target_stack.h"

namespace battle::skill_062 {

constexpr target_stack_skill show{
    .circle = {.circle_form = form::upright,
               .launch_flash_at = {skill_root, 2, circle_centre},
               .launch_flash_scale = {1.8, 3},
               .launch_flash_keys = {{0, 0.5}, {300, 0.8}, {700, 0.8}, {1000, 0}}},
    .tint = color{1.0, 0.6, 0.9},
    .shakes = {600, 900},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  target_stack_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_062
