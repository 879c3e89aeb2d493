// Ghosts gather around the caster and dart at the opponent under a green flash.
#include "battle/skill/family/ghost_swarm.h"

namespace battle::skill_010 {

constexpr ghost_swarm_skill show{
    .circle = {.circle_form = form::upright,
               .stay_time = 2600,
               .launch_flash_delay = 200,
               .launch_flash_keys = {{0, 0.5}, {300, 0.8}, {1200, 0.8}, {1400, 0}}},
    .anim_names = {"skill_10"},
    .draw_layer = 3,
    .flash_name = "halo_g2",
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  ghost_swarm_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_010
