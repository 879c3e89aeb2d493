// A ball swells at the opponent, in a pink flash.
#include "battle/skill/family/target_only.h"

namespace battle::skill_082 {

constexpr target_only_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 2,
               .glow = pink_glow,
               .stay_time = 2500,
               .launch_flash_keys = {{0, 0.5}, {300, 0.8}, {1000, 0.8}, {1300, 0}}},
    .anim_names = {"skill_82"},
    .drop = 60,
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  target_only_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_082
