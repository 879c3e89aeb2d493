// A high volley of projectiles closes in on the opponent under a blue flash.
#include "battle/skill/family/projectile_volley.h"

namespace battle::skill_048 {

constexpr projectile_volley_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 1,
               .glow = blue_glow,
               .stay_time = 1700,
               .spread_at = {skill_root, 0, ahead(-30, 20)},
               .launch_flash_keys = {{0, 0}, {300, 0.8}, {900, 0.8}, {1300, 0}}},
    .projectile_name = "skill_48",
    .spread = {.random_x = {-10, 140}, .random_y = {-260, 60}},
    .flash_name = "halo_b",
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double /*scale*/) {
  projectile_volley_launch(ud, show, {src_x, src_y}, {dst_x, dst_y});
}

}  // namespace battle::skill_048
