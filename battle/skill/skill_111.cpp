// A long blast out of a red circle that strikes three times in blue rings.
#include "battle/skill/family/reach.h"

namespace battle::skill_111 {

constexpr reach_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 5,
               .glow = red_glow,
               .background_ring = unset,
               .still_ring = true,
               .spread_at = {skill_root, 0, root_origin}},
    .anim_name = "skill_27",
    .shui_w = 490,  // 40 more than the other skills take for this animation
    .hit = 1300,
    .end = 2500,
    .impacts = {.halo = "halo_b", .burst = "effect/eff_bo_yellow", .at = {700, 1100, 1500}},
    .shakes = {500, 1000, 1500},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  reach_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_111
