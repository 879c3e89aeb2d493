// A long blast that strikes three times, and hurts the opponent only after the third.
#include "battle/skill/family/reach.h"

namespace battle::skill_028 {

constexpr reach_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 5,
               .glow = red_glow,
               .background_ring = unset,
               .still_ring = true,
               .base_scale = 1.5,
               .base_glow_scale = 1.3,
               .spread_at = {skill_root, 0, root_origin}},
    .anim_name = "skill_28",
    .shui_w = 450,
    .hit = 1800,
    .end = 2500,
    .impacts = {.halo = "halo2hit", .burst = "effect/eff_bo_yellow", .at = {700, 1100, 1700}},
    .shakes = {800, 1200, 1700},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  reach_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_028
