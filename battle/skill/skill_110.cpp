// Ghosts of three kinds gather around a long-glowing circle and dart at the opponent under a pink flash.
#include "battle/skill/family/ghost_swarm.h"

namespace battle::skill_110 {

constexpr ghost_swarm_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 4,
               .glow = pink_glow,
               .stay_time = 2800,
               .still_ring = true,
               .launch_flash_scale = {1.2, 2},
               .launch_flash_keys = {{0, 0.5}, {300, 0.8}, {1200, 0.8}, {1500, 0}}},
    .anim_names = {"skill_110_1", "skill_110_2", "skill_110_3"},
    .draw_layer = 3,
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  ghost_swarm_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_110
