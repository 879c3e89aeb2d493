// A short blast above the caster's pink circle that hurts the opponent the moment it appears.
#include "battle/skill/family/reach.h"

namespace battle::skill_119 {

constexpr reach_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 4,
               .glow = pink_glow,
               .background_ring = unset,
               .still_ring = true,
               .base_scale = 1.5,
               .base_glow_scale = 1.3,
               .spread_at = {skill_root, 0, root_origin}},
    .anim_name = "skill_119",
    .held_at = reach_form::centre,
    .shui_w = 220,
    .at = {-110, -80},
    .mirrored_x = -50,  // left of the release point for both facings
    .hit = 600,
    .end = 2500,
    .shakes = {1000},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  reach_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_119
