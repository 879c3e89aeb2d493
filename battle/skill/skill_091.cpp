// Ghosts of three kinds gather around the caster and dart at the opponent under a pink flash.
#include "battle/skill/family/ghost_swarm.h"

namespace battle::skill_091 {

constexpr ghost_swarm_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 4,
               .glow = pink_glow,
               .stay_time = 2200,
               .background_ring = unset,
               .still_ring = true,
               .spread_at = {skill_root, 0, root_origin}},
    .anim_names = {"skill_91_1", "skill_91_2", "skill_91_3"},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  ghost_swarm_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_091
