// A long blast out of a lingering pink circle, with three evenly spaced purple bursts.
#include "battle/skill/family/reach.h"

namespace battle::skill_097 {

constexpr reach_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 13,
               .glow = pink_glow,
               .stay_time = 2600,
               .background_ring = unset,
               .spread_at = {skill_root, 0, root_origin}},
    .anim_name = "skill_114",
    .shui_w = 490,
    .hit = 1300,
    .end = 3200,
    .impacts = {.halo = "halo_r", .burst = "effect/eff_bo_zi", .at = {700, 1100, 1500}},
    .shakes = {500, 1000, 1500},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  reach_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_097
