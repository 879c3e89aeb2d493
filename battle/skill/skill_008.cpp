// Three tall pillars rise in front of the caster, out of a wide red circle.
#include "battle/skill/family/pillar.h"

namespace battle::skill_008 {

constexpr pillar_skill show{
    .circle = {.circle_form = form::flat,
               .circle_set = 10,
               .glow = red_glow,
               .background_ring = ring_place{1.3, {.y = 50}},
               .launch_flash_at = {mgr_root, 1, circle_centre},
               .launch_flash_scale = {4, 1.2},
               .launch_flash_delay = 200,
               .launch_flash_keys = {{0, 0.5}, {300, 0.8}, {900, 0.8}, {1100, 0}}},
    .circle_scale = 1.6,
    .pillars = {{.forward = 110, .drop = -30, .start_time = 800},
                {.forward = 150, .drop = 0, .start_time = 500},
                {.forward = 80, .drop = 70, .start_time = 700}},
    .pillar_scale = 1.2,
};

void obj_launch(user_data ud, double src_x, double src_y, double /*dst_x*/, double /*dst_y*/, double scale) {
  pillar_launch(ud, show, {src_x, src_y}, scale);
}

}  // namespace battle::skill_008
