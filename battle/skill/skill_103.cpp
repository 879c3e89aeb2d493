// A low volley of projectiles closes in on the opponent under a red flash.
#include "battle/skill/family/projectile_volley.h"

namespace battle::skill_103 {

constexpr projectile_volley_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 2,
               .glow = pink_glow,
               .stay_time = 1700,
               .launch_flash_keys = {{0, 0}, {300, 0.8}, {900, 0.8}, {1300, 0}}},
    .projectile_name = "skill_103_2",
    .spread = {.random_x = {-10, 140}, .random_y = {-30, 220}},
    .flash_name = "halo_r",
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double /*scale*/) {
  projectile_volley_launch(ud, show, {src_x, src_y}, {dst_x, dst_y});
}

}  // namespace battle::skill_103
