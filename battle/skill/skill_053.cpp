// Motes close in above the target and burst four times, cast from a circle with a wide base.
#include "battle/skill/family/gathering_cloud.h"

namespace battle::skill_053 {

constexpr gathering_cloud_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 2,
               .glow = pink_glow,
               .cast_prelude = gathering_cloud_prelude,
               .background_ring = unset,
               .base_scale = 1.5,
               .base_glow_scale = 1.3,
               .spread_at = {skill_root, 0, circle_centre},
               .launch_flash_at = {skill_root, 2, circle_centre}},
    .mote_anim = "skill_95",
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double /*scale*/) {
  gathering_cloud_launch(ud, show, {src_x, src_y}, {dst_x, dst_y});
}

}  // namespace battle::skill_053
