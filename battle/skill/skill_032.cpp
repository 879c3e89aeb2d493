// A ball swells over a black hole at the opponent, in a pink flash.
#include "battle/skill/family/target_only.h"

namespace battle::skill_032 {

constexpr target_only_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 2,
               .glow = pink_glow,
               .launch_flash_scale = {1.8, 3}},
    .anim_names = {"skill_87", "skill_82"},
    .drop = 30,
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  target_only_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_032
