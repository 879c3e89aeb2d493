// A large animation plays twice above the opponent and to the left, whichever way the caster faces.
#include "battle/skill/family/single_anim.h"

namespace battle::skill_057 {

constexpr single_anim_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 8,
               .glow = blue_glow,
               .base_scale = 1.5,
               .base_glow_scale = 1.3,
               .launch_flash_scale = {1.8, 3},
               .launch_flash_keys = {{0, 0.5}, {300, 0.8}, {900, 0.8}, {1200, 0}}},
    .main_anim = {.anim_name = "skill_57", .play_count = 2, .size = 5, .off_target = {-100, -200}},
    .hit = 600,
    .end = 2500,
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  single_anim_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_057
