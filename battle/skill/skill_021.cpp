// A long blast that reaches the opponent and shakes the screen three times, without impacts.
#include "battle/skill/family/reach.h"

namespace battle::skill_021 {

constexpr reach_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 5,
               .glow = red_glow,
               .background_ring = unset,
               .still_ring = true,
               .base_scale = 1.5,
               .base_glow_scale = 1.3,
               .spread_at = {skill_root, 0, root_origin}},
    .anim_name = "skill_27",
    .shui_w = 450,
    .hit = 1300,
    .end = 2500,
    .shakes = {500, 1000, 1500},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  reach_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_021
