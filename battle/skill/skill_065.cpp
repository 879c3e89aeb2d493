// Three low pillars rise around the caster: ahead, below and behind.
#include "battle/skill/family/pillar.h"

namespace battle::skill_065 {

constexpr pillar_skill show{
    .circle = {.circle_form = form::flat,
               .launch_flash_at = {mgr_root, 0, circle_centre},
               .launch_flash_scale = {2, 0.6},
               .launch_flash_keys = {{0, 0.5}, {300, 0.8}, {1200, 0.8}, {1400, 0}}},
    .pillars = {{.forward = -80, .drop = 0, .start_time = 800},
                {.forward = 80, .drop = -5, .start_time = 500},
                {.forward = 0, .drop = 50, .start_time = 700}},
    .pillar_scale = 0.9,
};

void obj_launch(user_data ud, double src_x, double src_y, double /*dst_x*/, double /*dst_y*/, double scale) {
  pillar_launch(ud, show, {src_x, src_y}, scale);
}

}  // namespace battle::skill_065
